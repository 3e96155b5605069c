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

const QString appId = "org.zerlinth.zerlinth";

// Paths below the prefix that an installed Zerlinth must have.
const QStringList installedFiles{
    "bin/zerlinth",
    "share/zerlinth/help/index.html",
    "share/applications/" + appId + ".desktop",
    "share/metainfo/" + appId + ".metainfo.xml",
    "share/icons/hicolor/scalable/apps/" + appId + ".svg",
    "share/icons/hicolor/48x48/apps/" + appId + ".png",
    "share/icons/hicolor/256x256/apps/" + appId + ".png",
    "share/man/man1/zerlinth.1.gz",
    "share/doc/zerlinth/copyright",
    "share/doc/zerlinth/changelog.gz",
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
    void debianPackagePassesLintian();
    void repositoryFollowsReuse();
    void helpPageIsValidHtml();

private:
    void makePackage();

    QTemporaryDir prefix;
    QTemporaryDir out; // the package and what is unpacked from it
    QString deb;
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

// Not a hint from either validator, at their strictest.
void TestInstall::validatorsAcceptDesktopFiles() {
    const TRun desktop = runTool("desktop-file-validate",
                                 {prefix.filePath("share/applications/" + appId + ".desktop")});
    QVERIFY2(desktop.exitCode == 0 && desktop.output.trimmed().isEmpty(), qPrintable(desktop.output));
    const QString metainfoFile = prefix.filePath("share/metainfo/" + appId + ".metainfo.xml");
    const TRun metainfo = runTool("appstreamcli", {"validate", "--pedantic", "--no-net", metainfoFile});
    QVERIFY2(metainfo.exitCode == 0 && metainfo.output.trimmed().startsWith("✔ Validation was successful.") &&
                 metainfo.output.trimmed().endsWith("successful."),
             qPrintable(metainfo.output));

    // One version everywhere: the project's.
    QFile file(metainfoFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains("<release version=\"" ZERLINTH_VERSION "\""));
    const TRun man = runTool("sh", {"-c", "MANWIDTH=80 man -l " + prefix.filePath("share/man/man1/zerlinth.1.gz") + " | cat"});
    QVERIFY(man.output.contains("Zerlinth " ZERLINTH_VERSION));
    QFile help(prefix.filePath("share/zerlinth/help/index.html"));
    QVERIFY(help.open(QIODevice::ReadOnly));
    const QByteArray page = help.readAll();
    QVERIFY(page.contains("Zerlinth " ZERLINTH_VERSION ","));
    QVERIFY(page.contains("GNU General Public\nLicense, version 3"));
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

// The package, made once for the tests that read it.
void TestInstall::makePackage() {
    if (!deb.isEmpty()) {
        return;
    }
    const TRun cpack = runTool("cpack",
                               {"-G", "DEB", "-B", out.path(), "--config",
                                QString(ZERLINTH_BUILD_DIR) + "/CPackConfig.cmake"},
                               ZERLINTH_BUILD_DIR);
    QVERIFY2(cpack.exitCode == 0, qPrintable(cpack.output));
    const QStringList debs = QDir(out.path()).entryList({"zerlinth_*.deb"}, QDir::Files);
    QCOMPARE(debs.size(), 1);
    deb = out.filePath(debs.first());
}

void TestInstall::debianPackageHoldsTheProgram() {
    makePackage();
    QVERIFY(!deb.isEmpty());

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

// lintian finds nothing but the placeholder maintainer address, and the
// manual page reads as a manual page, without a warning from the formatter.
void TestInstall::debianPackagePassesLintian() {
    makePackage();
    QVERIFY(!deb.isEmpty());

    const TRun lintian = runTool("lintian", {"--tag-display-limit", "0", deb});
    QStringList findings;
    for (const QString& line : lintian.output.split('\n', Qt::SkipEmptyParts)) {
        const bool tag = line.startsWith("E: ") || line.startsWith("W: ");
        if (tag && !line.contains("bogus-mail-host")) {
            findings.append(line);
        }
    }
    QVERIFY2(findings.isEmpty(), qPrintable(findings.join('\n')));
    QVERIFY2(lintian.output.contains("bogus-mail-host"), "lintian did not run");

    const TRun extract = runTool("dpkg-deb", {"-x", deb, out.filePath("root")});
    QCOMPARE(extract.exitCode, 0);
    const TRun man = runTool("sh", {"-c", "MANWIDTH=80 man --warnings -l " +
                                              out.filePath("root/usr/share/man/man1/zerlinth.1.gz") + " 2>&1"});
    QCOMPARE(man.exitCode, 0);
    for (const char* section : {"NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "FILES", "EXIT STATUS"}) {
        QVERIFY2(man.output.contains(QString("\n") + section + "\n"), section);
    }
    QVERIFY(!man.output.contains("warning"));
    QVERIFY(man.output.contains("/usr/share/zerlinth/help/index.html"));
    QFile copyright(out.filePath("root/usr/share/doc/zerlinth/copyright"));
    QVERIFY(copyright.open(QIODevice::ReadOnly));
    QVERIFY(copyright.readAll().startsWith("Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"));
    const TRun elf = runTool("readelf", {"-d", out.filePath("root/usr/bin/zerlinth")});
    QVERIFY(!elf.output.contains("RUNPATH") && !elf.output.contains("RPATH"));
}

void TestInstall::repositoryFollowsReuse() {
    const TRun lint = runTool("reuse", {"--root", ZERLINTH_SOURCE_DIR, "lint"});
    QVERIFY2(lint.exitCode == 0, qPrintable(lint.output));
}

void TestInstall::helpPageIsValidHtml() {
    const TRun tidy = runTool("tidy", {"-q", "-e", prefix.filePath("share/zerlinth/help/index.html")});
    QVERIFY2(tidy.exitCode == 0 && tidy.output.trimmed().isEmpty(), qPrintable(tidy.output));
}

QTEST_GUILESS_MAIN(TestInstall)
#include "tst_install.moc"
