// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Zerlinth as an installed desktop program: the install tree, its desktop
// entry and AppStream file as the validators see them, the installed program
// finding its own help page, and the Debian package's contents.

#include "x_session.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString appId = "org.zerlinth.Zerlinth";

// Paths below the prefix that an installed Zerlinth must have.
const QStringList installedFiles{
    "bin/zerlinth",
    "share/zerlinth/help/index.html",
    "share/applications/" + appId + ".desktop",
    "share/metainfo/" + appId + ".metainfo.xml",
    "share/icons/hicolor/scalable/apps/" + appId + ".svg",
    "share/icons/hicolor/48x48/apps/" + appId + ".png",
    "share/icons/hicolor/256x256/apps/" + appId + ".png",
};

struct TRun {
    int exitCode = -1;
    QString output;
};

TRun runTool(const QString& program, const QStringList& args, const QString& dir = {}) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    if (!dir.isEmpty()) {
        p.setWorkingDirectory(dir);
    }
    p.start(program, args);
    if (!p.waitForFinished(180000)) {
        return {-1, "did not finish: " + program};
    }
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromLocal8Bit(p.readAll())};
}

} // namespace

class TestInstall : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void installTreeIsComplete();
    void validatorsAcceptDesktopFiles();
    void installedProgramOpensItsHelp();
    void debianPackageHoldsTheProgram();

private:
    QTemporaryDir prefix;
};

void TestInstall::initTestCase() {
    QVERIFY(prefix.isValid());
    const TRun install =
        runTool("cmake", {"--install", ZERLINTH_BUILD_DIR, "--prefix", prefix.path()});
    QVERIFY2(install.exitCode == 0, qPrintable(install.output));
}

void TestInstall::installTreeIsComplete() {
    for (const QString& file : installedFiles) {
        QVERIFY2(QFile::exists(prefix.filePath(file)), qPrintable(file + " is not installed"));
    }
    QVERIFY(QFileInfo(prefix.filePath("bin/zerlinth")).isExecutable());
    QImage icon(prefix.filePath("share/icons/hicolor/48x48/apps/" + appId + ".png"));
    QCOMPARE(icon.size(), QSize(48, 48));
}

void TestInstall::validatorsAcceptDesktopFiles() {
    const TRun desktop = runTool("desktop-file-validate",
                                 {prefix.filePath("share/applications/" + appId + ".desktop")});
    QVERIFY2(desktop.exitCode == 0 && !desktop.output.contains("error:"),
             qPrintable(desktop.output));
    const TRun metainfo =
        runTool("appstreamcli", {"validate", "--no-net",
                                 prefix.filePath("share/metainfo/" + appId + ".metainfo.xml")});
    QVERIFY2(metainfo.exitCode == 0, qPrintable(metainfo.output));
}

// The installed program, under its own X server; the desktop's opener is
// replaced by a script that notes what it was asked to open.
void TestInstall::installedProgramOpensItsHelp() {
    TXSession x;
    QVERIFY2(x.start(), qPrintable(x.error()));
    QTemporaryDir opener;
    const QString log = opener.filePath("opened.txt");
    {
        QFile script(opener.filePath("xdg-open"));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write(QString("#!/bin/sh\necho \"$@\" >> '%1'\n").arg(log).toUtf8());
        script.close();
        script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
    }
    QProcessEnvironment env = x.environment();
    env.insert("PATH", opener.path() + ":" + env.value("PATH"));
    // The page is found where the desktop looks for data, as after a real install.
    QTemporaryDir dataHome;
    env.insert("XDG_DATA_HOME", dataHome.path());
    env.insert("XDG_DATA_DIRS", prefix.filePath("share"));

    QProcess program;
    const QString window = x.launch(program, {prefix.filePath("bin/zerlinth")}, 15000, env);
    QVERIFY2(!window.isEmpty(), "the installed program showed no window");
    const QRect client = x.geometry(window);
    QCOMPARE(client.size(), QSize(1109, 941));

    x.click(client.topLeft() + QPoint(1000 + 40, 20 + 16)); // Help
    const QString expected =
        QUrl::fromLocalFile(QDir(prefix.path()).canonicalPath() + "/share/zerlinth/help/index.html")
            .toString();
    QString opened;
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(log), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(([&] {
                                  QFile f(log);
                                  f.open(QIODevice::ReadOnly);
                                  return QString::fromUtf8(f.readAll()).trimmed();
                              })(),
                              expected, 5000);

    x.requestClose(window);
    QVERIFY(program.waitForFinished(15000));
    QCOMPARE(program.exitCode(), 0);
}

void TestInstall::debianPackageHoldsTheProgram() {
    QTemporaryDir out;
    const TRun cpack = runTool("cpack",
                               {"-G", "DEB", "-B", out.path(), "--config",
                                QString(ZERLINTH_BUILD_DIR) + "/CPackConfig.cmake"},
                               ZERLINTH_BUILD_DIR);
    QVERIFY2(cpack.exitCode == 0, qPrintable(cpack.output));
    const QStringList debs = QDir(out.path()).entryList({"zerlinth_*.deb"}, QDir::Files);
    QCOMPARE(debs.size(), 1);
    const QString deb = out.filePath(debs.first());

    const TRun contents = runTool("dpkg-deb", {"-c", deb});
    QCOMPARE(contents.exitCode, 0);
    for (const QString& file : installedFiles) {
        QVERIFY2(contents.output.contains("./usr/" + file),
                 qPrintable(file + " is not in the package"));
    }
    const TRun depends = runTool("dpkg-deb", {"-f", deb, "Depends"});
    for (const char* package : {"libqt6widgets6", "libqt6gui6", "fonts-liberation2", "xdg-utils"}) {
        QVERIFY2(depends.output.contains(package), qPrintable(depends.output));
    }
}

QTEST_GUILESS_MAIN(TestInstall)
#include "tst_install.moc"
