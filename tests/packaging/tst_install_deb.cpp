// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The Debian packages as a distribution builds them: dpkg-buildpackage on the
// checkout's files (tracked, and new ones not ignored), as in a fresh clone,
// with DEB_BUILD_OPTIONS=nocheck (this build's tests are the suite's own).
// Then the source package, the binary package's contents and relations, its
// documents, lintian on the upload, the manual page and the hardening.
// The packages stay in the build folder for tst_install_deb_system.

#include "package_tools.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace packaging;

namespace {

const QString sourceDir = ZERLINTH_SOURCE_DIR;
const QString version = ZERLINTH_VERSION;

QString firstMatch(const QString& dir, const QString& pattern) {
    const QStringList found = QDir(dir).entryList({pattern}, QDir::Files);
    return found.size() == 1 ? QDir(dir).filePath(found.first()) : QString();
}

} // namespace

class TestInstallDeb : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void sourcePackageIsTheCheckout();
    void binaryPackageHoldsTheProgram();
    void documentsAreDebians();
    void lintianFindsOnlyThePlaceholderAddress();
    void manualPageReads();
    void programIsHardened();

private:
    QDir out{ZERLINTH_PACKAGE_DIR};
    QStringList checkoutFiles;
    QString changes;
    QString dsc;
    QString deb;
};

void TestInstallDeb::initTestCase() {
    // The source is what git knows of the checkout (tests/CMakeLists.txt
    // registers this test only for one).
    const TRun top = runTool("git", {"-C", sourceDir, "rev-parse", "--show-toplevel"});
    QVERIFY2(top.exitCode == 0 &&
                 QDir(top.output.trimmed()).canonicalPath() == QDir(sourceDir).canonicalPath(),
             qPrintable("the package is made from a git checkout's files, and git does not know " +
                        sourceDir + " as one: " + top.output));
    const TRun listed = runTool(
        "git", {"-C", sourceDir, "ls-files", "-z", "--cached", "--others", "--exclude-standard"});
    QCOMPARE(listed.exitCode, 0);
    for (const QString& file : listed.output.split(QChar(0), Qt::SkipEmptyParts)) {
        const QFileInfo info(sourceDir + "/" + file);
        if (info.exists() || info.isSymLink()) { // not the ones deleted and not yet committed
            checkoutFiles.append(file);
        }
    }
    QVERIFY(checkoutFiles.contains("debian/control"));

    QVERIFY(out.removeRecursively() || !out.exists());
    QVERIFY(out.mkpath("zerlinth"));
    QFile list(out.filePath("files"));
    QVERIFY(list.open(QIODevice::WriteOnly));
    list.write(checkoutFiles.join(QChar(0)).toUtf8());
    list.close();
    const TRun packed = runTool("tar", {"-C", sourceDir, "--null", "-T", list.fileName(), "-cf",
                                        out.filePath("source.tar")});
    QVERIFY2(packed.exitCode == 0, qPrintable(packed.output));
    const TRun unpacked =
        runTool("tar", {"-C", out.filePath("zerlinth"), "-xf", out.filePath("source.tar")});
    QVERIFY2(unpacked.exitCode == 0, qPrintable(unpacked.output));

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // As many jobs as the suite has (nproc counts the cores this process may use).
    env.insert("DEB_BUILD_OPTIONS", "nocheck parallel=" + runTool("nproc", {}).output.trimmed());
    for (const char* name : {"MAKEFLAGS", "MFLAGS", "MAKELEVEL", "DESTDIR"}) {
        env.remove(name);
    }
    QElapsedTimer timer;
    timer.start();
    const TRun build =
        runTool("dpkg-buildpackage", {"-us", "-uc"}, out.filePath("zerlinth"), 15 * 60 * 1000, env);
    QFile log(out.filePath("build.log"));
    QVERIFY(log.open(QIODevice::WriteOnly));
    log.write(build.output.toUtf8());
    log.close();
    QVERIFY2(build.exitCode == 0,
             qPrintable("dpkg-buildpackage failed; its end (all of it in " + log.fileName() +
                        "):\n" + build.output.split('\n').mid(-40).join('\n')));
    qInfo("dpkg-buildpackage took %.0f s", timer.elapsed() / 1000.0);

    changes = firstMatch(out.path(), "zerlinth_" + version + "_*.changes");
    dsc = firstMatch(out.path(), "zerlinth_" + version + ".dsc");
    deb = firstMatch(out.path(), "zerlinth_" + version + "_*.deb");
    QVERIFY(!changes.isEmpty() && !dsc.isEmpty() && !deb.isEmpty());

    // The build's own tree is large and no longer needed; what was packed stays.
    QVERIFY(QDir(out.filePath("zerlinth")).removeRecursively());
    QFile::remove(out.filePath("source.tar"));
    const TRun extract = runTool("dpkg-deb", {"-x", deb, out.filePath("root")});
    QVERIFY2(extract.exitCode == 0, qPrintable(extract.output));
}

// A native source package (the project is its own upstream, with no tarball
// of its own) that holds the checkout: every file, and nothing from a build.
void TestInstallDeb::sourcePackageIsTheCheckout() {
    const QList<TParagraph> fields = readParagraphs(dsc);
    QVERIFY(!fields.isEmpty());
    QCOMPARE(fields.first().value("Format"), QString("3.0 (native)"));
    QCOMPARE(fields.first().value("Source"), QString("zerlinth"));
    QCOMPARE(fields.first().value("Version"), version);
    QVERIFY(fields.first().value("Build-Depends").contains("debhelper-compat (= 13)"));

    const TRun listed = runTool("tar", {"-tf", out.filePath("zerlinth_" + version + ".tar.xz")});
    QCOMPARE(listed.exitCode, 0);
    QSet<QString> packed;
    for (QString entry : listed.output.split('\n', Qt::SkipEmptyParts)) {
        if (!entry.endsWith('/')) {
            packed.insert(entry.section('/', 1));
        }
    }
    QSet<QString> expected;
    for (const QString& file : checkoutFiles) {
        if (!file.section('/', -1).startsWith(".git")) { // dpkg-source leaves git's files out
            expected.insert(file);
        }
    }
    QStringList missing = QStringList((expected - packed).values());
    QStringList extra = QStringList((packed - expected).values());
    QVERIFY2(missing.isEmpty(), qPrintable("not in the source package: " + missing.join(", ")));
    QVERIFY2(extra.isEmpty(),
             qPrintable("in the source package but no source: " + extra.join(", ")));
}

void TestInstallDeb::binaryPackageHoldsTheProgram() {
    const TRun contents = runTool("dpkg-deb", {"-c", deb});
    QCOMPARE(contents.exitCode, 0);
    for (const QString& file : programFiles + docFiles) {
        QVERIFY2(contents.output.contains("./usr/" + file + "\n"),
                 qPrintable(file + " is not in the package"));
    }
    QCOMPARE(runTool("dpkg-deb", {"-f", deb, "Version"}).output.trimmed(), version);
    QCOMPARE(runTool("dpkg-deb", {"-f", deb, "Section"}).output.trimmed(), QString("science"));

    // The libraries dpkg-shlibdeps finds, libqt6gui6 with Qt's X11 platform
    // among them; the typefaces of the picture and of the Arabic texts; the
    // opener of the help page. Qt's Wayland platform is recommended.
    const QStringList depends =
        relationNames(runTool("dpkg-deb", {"-f", deb, "Depends"}).output.trimmed());
    for (const char* package : {"libqt6core6", "libqt6gui6", "libqt6widgets6", "fonts-liberation2",
                                "fonts-dejavu-core", "xdg-utils"}) {
        QVERIFY2(depends.contains(package), qPrintable(depends.join(", ")));
    }
    QVERIFY2(!depends.contains("qt6-qpa-plugins"), qPrintable(depends.join(", ")));
    const QStringList recommends =
        relationNames(runTool("dpkg-deb", {"-f", deb, "Recommends"}).output.trimmed());
    QVERIFY2(recommends.contains("qt6-wayland"), qPrintable(recommends.join(", ")));
}

// The copyright file and changelog in /usr/share/doc are debian/'s.
void TestInstallDeb::documentsAreDebians() {
    const QString doc = out.filePath("root/usr/share/doc/zerlinth/");
    QCOMPARE(readFile(doc + "copyright"), readFile(sourceDir + "/debian/copyright"));
    const TRun changelog = runTool("gzip", {"-dc", doc + "changelog.gz"});
    QCOMPARE(changelog.output.toUtf8(), readFile(sourceDir + "/debian/changelog"));
}

// lintian on the whole upload (source, binary and debug packages, the
// .changes and .buildinfo), with its informational and pedantic tags too,
// finds nothing but the placeholder maintainer address.
void TestInstallDeb::lintianFindsOnlyThePlaceholderAddress() {
    const TRun lintian = runTool(
        "lintian", {"-I", "--pedantic", "--tag-display-limit", "0", changes}, {}, 10 * 60 * 1000);
    QStringList findings;
    const QRegularExpression tag("^[A-Z]: [^:]+: (\\S+)"); // "E: zerlinth source: a-tag ..."
    for (const QString& line : lintian.output.split('\n', Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch m = tag.match(line);
        if (m.hasMatch() && !m.captured(1).startsWith("bogus-mail-host")) {
            findings.append(line);
        }
    }
    QVERIFY2(findings.isEmpty(), qPrintable(findings.join('\n')));
    QVERIFY2(
        lintian.output.contains("zerlinth source: bogus-mail-host") &&
            lintian.output.contains("zerlinth: bogus-mail-host"),
        qPrintable("lintian did not check the source and the binary package:\n" + lintian.output));
}

// It reads as a manual page, without a warning from the formatter.
void TestInstallDeb::manualPageReads() {
    const TRun man =
        runTool("sh", {"-c", "MANWIDTH=80 man --warnings -l " +
                                 out.filePath("root/usr/share/man/man1/zerlinth.1.gz") + " 2>&1"});
    QCOMPARE(man.exitCode, 0);
    for (const char* section :
         {"NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "FILES", "EXIT STATUS"}) {
        QVERIFY2(man.output.contains(QString("\n") + section + "\n"), section);
    }
    QVERIFY2(!man.output.contains("warning"), qPrintable(man.output));
    const QString files = man.output.section("\nFILES\n", 1).section("\nEXIT STATUS\n", 0, 0);
    QStringList pages{"/usr/share/zerlinth/help/index.html"};
    for (const QString& language : QString(ZERLINTH_LANGUAGES).split(u',')) {
        pages << "/usr/share/zerlinth/help/" + language + "/index.html";
    }
    for (const QString& page : pages) {
        QVERIFY2(files.contains(page), qPrintable(page + " is not in FILES:\n" + files));
        QVERIFY2(QFile::exists(out.filePath("root" + page)), qPrintable(page));
    }
    QVERIFY(man.output.contains("Zerlinth " + version));
}

// Built with dpkg-buildflags' hardening: a position-independent program with
// stack protection, fortified functions, read-only relocations bound at
// start-up, and no run path. Debian 12's dpkg-buildflags has no control-flow
// protection yet (its "branch" feature came with dpkg 1.22), so that one is
// not asked for.
void TestInstallDeb::programIsHardened() {
    const QString program = out.filePath("root/usr/bin/zerlinth");
    const TRun check = runTool("hardening-check", {"--nocfprotection", program});
    QVERIFY2(check.exitCode == 0, qPrintable(check.output));
    for (const char* line : {"Position Independent Executable: yes", "Stack protected: yes",
                             "Fortify Source functions: yes", "Read-only relocations: yes",
                             "Immediate binding: yes"}) {
        QVERIFY2(check.output.contains(line), qPrintable(check.output));
    }
    const TRun elf = runTool("readelf", {"-d", program});
    QCOMPARE(elf.exitCode, 0);
    QVERIFY(!elf.output.contains("RUNPATH") && !elf.output.contains("RPATH"));
}

QTEST_GUILESS_MAIN(TestInstallDeb)
#include "tst_install_deb.moc"
