// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The checkout as REUSE sees it: every file with its licence and copyright
// (reuse lint), and debian/copyright telling the same. Registered only for a
// git checkout (tests/CMakeLists.txt), whose ignored build folders REUSE
// leaves out.

#include "package_tools.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace packaging;

namespace {

const QString sourceDir = ZERLINTH_SOURCE_DIR;

// A pattern of a copyright file's Files field as a regular expression over
// the whole path: * is any text, slashes included, and ? one character.
QRegularExpression filesPattern(const QString& glob) {
    QString pattern;
    for (int i = 0; i < glob.size(); ++i) {
        const QChar c = glob[i];
        if (c == '\\' && i + 1 < glob.size()) {
            pattern += QRegularExpression::escape(QString(glob[++i]));
        } else if (c == '*') {
            pattern += ".*";
        } else if (c == '?') {
            pattern += '.';
        } else {
            pattern += QRegularExpression::escape(QString(c));
        }
    }
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern));
}

// A licence's name in a Debian copyright file as SPDX names it: "GPL-3.0+" is
// "GPL-3.0-or-later".
QString spdxLicence(const QString& debian) {
    return debian.endsWith('+') ? debian.chopped(1) + "-or-later" : debian;
}

// Its copyright holders, one a line, without the words that say "copyright".
QSet<QString> holders(const QString& text) {
    QSet<QString> lines;
    for (QString line : text.split('\n', Qt::SkipEmptyParts)) {
        line.remove(
            QRegularExpression("^\\s*(SPDX-FileCopyrightText:|Copyright)?\\s*(\\(C\\)|©)?\\s*"));
        if (!line.trimmed().isEmpty() && line.trimmed() != ".") {
            lines.insert(line.trimmed());
        }
    }
    return lines;
}

struct TReuseFile {
    QSet<QString> licences;
    QString copyright;
};

// What REUSE knows of each file of the project: its SPDX document, file by file.
QMap<QString, TReuseFile> reuseFacts(QString* error) {
    const TRun spdx = runTool("reuse", {"--root", sourceDir, "spdx"});
    if (spdx.exitCode != 0) {
        *error = spdx.output;
        return {};
    }
    QMap<QString, TReuseFile> files;
    QString file;
    bool inText = false;
    for (const QString& line : spdx.output.split('\n')) {
        if (inText) {
            files[file].copyright += '\n' + line;
        } else if (line.startsWith("FileName: ")) {
            file = line.mid(10);
            file.remove(QRegularExpression("^\\./"));
            files[file];
        } else if (line.startsWith("LicenseInfoInFile: ") && !file.isEmpty()) {
            files[file].licences.insert(line.mid(19).trimmed());
        } else if (line.startsWith("FileCopyrightText: ") && !file.isEmpty()) {
            files[file].copyright = line.mid(19);
            inText = true;
        }
        if (inText && files[file].copyright.contains("</text>")) {
            inText = false;
        }
    }
    for (TReuseFile& facts : files) {
        facts.copyright.remove(QRegularExpression("^<text>|</text>$"));
    }
    return files;
}

} // namespace

class TestReuse : public QObject {
    Q_OBJECT

private slots:
    void repositoryFollowsReuse();
    void copyrightFileSaysWhatReuseSays();
};

void TestReuse::repositoryFollowsReuse() {
    const TRun lint = runTool("reuse", {"--root", sourceDir, "lint"});
    QVERIFY2(lint.exitCode == 0, qPrintable(lint.output));
}

// debian/copyright tells what the REUSE files tell (.reuse/dep5 and the SPDX
// headers): each file's licence and copyright holders by the paragraph that
// matches it last, every paragraph the last match of some file, and the same
// project name and source.
void TestReuse::copyrightFileSaysWhatReuseSays() {
    QString error;
    const QMap<QString, TReuseFile> reuse = reuseFacts(&error);
    QVERIFY2(!reuse.isEmpty(), qPrintable(error));

    const QList<TParagraph> copyright = readParagraphs(sourceDir + "/debian/copyright");
    const QList<TParagraph> dep5 = readParagraphs(sourceDir + "/.reuse/dep5");
    QVERIFY(!copyright.isEmpty() && !dep5.isEmpty());
    QVERIFY(copyright.first().value("Format").startsWith(
        "https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"));
    for (const char* field : {"Upstream-Name", "Source"}) {
        QCOMPARE(copyright.first().value(field), dep5.first().value(field));
    }

    QList<TParagraph> files;
    QSet<QString> licences;
    for (const TParagraph& paragraph : copyright) {
        if (paragraph.contains("Files")) {
            files.append(paragraph);
        } else if (paragraph.contains("License")) {
            licences.insert(paragraph.value("License").section('\n', 0, 0));
        }
    }
    QStringList problems;
    QSet<int> used;
    for (auto file = reuse.begin(); file != reuse.end(); ++file) {
        int match = -1;
        for (int i = 0; i < files.size(); ++i) {
            for (const QString& glob :
                 files[i].value("Files").split(QRegularExpression("\\s+"), Qt::SkipEmptyParts)) {
                if (filesPattern(glob).match(file.key()).hasMatch()) {
                    match = i;
                }
            }
        }
        if (match < 0) {
            problems.append(file.key() + ": no paragraph of debian/copyright");
            continue;
        }
        used.insert(match);
        const QString licence = files[match].value("License").section('\n', 0, 0);
        if (QSet<QString>{spdxLicence(licence)} != file->licences) {
            problems.append(
                QString("%1: %2 in debian/copyright, %3 for REUSE")
                    .arg(file.key(), licence, QStringList(file->licences.values()).join(", ")));
        }
        if (holders(files[match].value("Copyright")) != holders(file->copyright)) {
            problems.append(QString("%1: copyright \"%2\" in debian/copyright, \"%3\" for REUSE")
                                .arg(file.key(), files[match].value("Copyright"), file->copyright));
        }
        if (!licences.contains(licence)) {
            problems.append(file.key() + ": debian/copyright has no text of " + licence);
        }
    }
    for (int i = 0; i < files.size(); ++i) {
        if (!used.contains(i)) {
            problems.append("debian/copyright: Files: " + files[i].value("Files") +
                            " is the last match of no file");
        }
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
}

QTEST_GUILESS_MAIN(TestReuse)
#include "tst_reuse.moc"
