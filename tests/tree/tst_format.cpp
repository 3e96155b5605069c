// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every C and C++ file of the tree is as clang-format lays it out with the
// tree's own .clang-format: a row per file, failing with the first line that
// differs.

#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

namespace {

const QString sourceDir = ZERLINTH_SOURCE_DIR;

// The folders of the program, its tests, benchmarks and tools; build trees
// and the package's own build folder lie outside them.
const QStringList folders = {"model", "reference", "canvas", "scene", "ui",
                             "tests", "bench",     "fuzz",   "tools"};

} // namespace

class TestFormat : public QObject {
    Q_OBJECT

private slots:
    void filesAreFormatted_data();
    void filesAreFormatted();
};

void TestFormat::filesAreFormatted_data() {
    QTest::addColumn<QString>("path");
    int files = 0;
    for (const QString& folder : folders) {
        QDirIterator it(sourceDir + '/' + folder, {"*.cpp", "*.h", "*.c"}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QTest::newRow(qPrintable(path.mid(sourceDir.size() + 1))) << path;
            ++files;
        }
    }
    QVERIFY(files > 50);
}

void TestFormat::filesAreFormatted() {
    QFETCH(QString, path);
    const QString tool = QStandardPaths::findExecutable("clang-format");
    QVERIFY2(!tool.isEmpty(), "clang-format is not installed");
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();

    QProcess format;
    format.start(tool,
                 {"--style=file:" + sourceDir + "/.clang-format", "--assume-filename=" + path});
    QVERIFY(format.waitForStarted());
    format.write(text);
    format.closeWriteChannel();
    QVERIFY(format.waitForFinished(60000));
    QCOMPARE(format.exitCode(), 0);
    const QByteArray laidOut = format.readAllStandardOutput();
    if (laidOut != text) {
        const QList<QByteArray> have = text.split('\n'), want = laidOut.split('\n');
        qsizetype line = 0;
        while (line < have.size() && line < want.size() && have[line] == want[line]) {
            ++line;
        }
        QFAIL(qPrintable(
            QString("line %1 is laid out otherwise; clang-format gives:\n%2")
                .arg(line + 1)
                .arg(QString::fromUtf8(line < want.size() ? want[line] : QByteArray()))));
    }
}

QTEST_APPLESS_MAIN(TestFormat)
#include "tst_format.moc"
