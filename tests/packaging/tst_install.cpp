// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Zerlinth as an installed desktop program: the install tree, its desktop
// entry and AppStream file as the validators see them, the installed program
// finding its own help page; and debian/ in step with the rest of the project:
// its build dependencies with scripts/packages.txt, its copyright file with
// the REUSE facts, its changelog with the release. The Debian package itself
// is built and checked by tst_install_deb.

#include "package_tools.h"
#include "x_session.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace packaging;

namespace {

const QString sourceDir = ZERLINTH_SOURCE_DIR;

// Files the build of the package itself (debian/rules) cannot check: it runs
// in the unpacked source beside its own build files, which no REUSE header
// covers; the release build's run checks them in the checkout.
bool inPackageBuild() {
    return ZERLINTH_PACKAGE_BUILD;
}

QStringList packagesTxt() {
    QStringList names;
    for (const QString& line :
         QString::fromUtf8(readFile(sourceDir + "/scripts/packages.txt")).split('\n')) {
        const QString name = line.trimmed();
        if (!name.isEmpty() && !name.startsWith('#')) {
            names.append(name);
        }
    }
    return names;
}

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

class TestInstall : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void installTreeIsComplete();
    void validatorsAcceptDesktopFiles();
    void installedProgramOpensItsHelp();
    void repositoryFollowsReuse();
    void helpPageIsValidHtml();
    void buildDependsAreThePackagesList();
    void copyrightFileSaysWhatReuseSays();
    void changelogIsThisRelease();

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
    for (const QString& file : programFiles + (inPackageBuild() ? QStringList() : docFiles)) {
        QVERIFY2(QFile::exists(prefix.filePath(file)), qPrintable(file + " is not installed"));
    }
    if (!inPackageBuild()) {
        // The package's own documents, as they are in debian/.
        QCOMPARE(readFile(prefix.filePath("share/doc/zerlinth/copyright")),
                 readFile(sourceDir + "/debian/copyright"));
        const TRun changelog =
            runTool("gzip", {"-dc", prefix.filePath("share/doc/zerlinth/changelog.gz")});
        QCOMPARE(changelog.output.toUtf8(), readFile(sourceDir + "/debian/changelog"));
    }
    QVERIFY(QFileInfo(prefix.filePath("bin/zerlinth")).isExecutable());
    QImage icon(prefix.filePath("share/icons/hicolor/48x48/apps/" + appId + ".png"));
    QCOMPARE(icon.size(), QSize(48, 48));
}

// Not a hint from either validator, at their strictest.
void TestInstall::validatorsAcceptDesktopFiles() {
    const TRun desktop = runTool("desktop-file-validate",
                                 {prefix.filePath("share/applications/" + appId + ".desktop")});
    QVERIFY2(desktop.exitCode == 0 && desktop.output.trimmed().isEmpty(),
             qPrintable(desktop.output));
    const QString metainfoFile = prefix.filePath("share/metainfo/" + appId + ".metainfo.xml");
    // Each issue, of any severity down to pedantic, is a line of its own that
    // begins with the severity's letter and the component's id, in every locale.
    const TRun metainfo =
        runTool("appstreamcli", {"validate", "--pedantic", "--no-net", metainfoFile});
    const QRegularExpression issue("^[A-Z]: " + QRegularExpression::escape(appId),
                                   QRegularExpression::MultilineOption);
    QVERIFY2(metainfo.exitCode == 0 && !metainfo.output.contains(issue),
             qPrintable(metainfo.output));

    // A software centre reads which input the program takes: mouse and keyboard
    // each work it whole.
    QTemporaryDir yaml;
    const TRun converted = runTool(
        "appstreamcli", {"convert", "--format=yaml", metainfoFile, yaml.filePath("component.yml")});
    QVERIFY2(converted.exitCode == 0, qPrintable(converted.output));
    const QString component = QString::fromUtf8(readFile(yaml.filePath("component.yml")));
    QVERIFY2(component.contains("Supports:\n- control: pointing\n- control: keyboard\n"),
             qPrintable(component));

    // One version everywhere: the project's.
    QFile file(metainfoFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains("<release version=\"" ZERLINTH_VERSION "\""));
    const TRun man =
        runTool("sh", {"-c", "MANWIDTH=80 man -l " +
                                 prefix.filePath("share/man/man1/zerlinth.1.gz") + " | cat"});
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

void TestInstall::repositoryFollowsReuse() {
    if (inPackageBuild()) {
        QSKIP("the package's build tree is no checkout; the release build checks it");
    }
    const TRun lint = runTool("reuse", {"--root", ZERLINTH_SOURCE_DIR, "lint"});
    QVERIFY2(lint.exitCode == 0, qPrintable(lint.output));
}

void TestInstall::helpPageIsValidHtml() {
    const TRun tidy =
        runTool("tidy", {"-q", "-e", prefix.filePath("share/zerlinth/help/index.html")});
    QVERIFY2(tidy.exitCode == 0 && tidy.output.trimmed().isEmpty(), qPrintable(tidy.output));
}

// debian/control's Build-Depends are what scripts/packages.txt installs, so
// that apt-get build-dep and ./run.sh or ./test.sh bring the same: a package
// added to one must be added to the other. Two differences are Debian's own:
// build-essential and the compilers and tools it depends on are in every
// Debian build and must not be named, and debhelper is named by its
// compatibility level, debhelper-compat.
void TestInstall::buildDependsAreThePackagesList() {
    const QStringList listed = packagesTxt();
    QVERIFY(!listed.isEmpty());
    QVERIFY2(QSet<QString>(listed.begin(), listed.end()).size() == listed.size(),
             "scripts/packages.txt names a package twice");

    const TRun essential = runTool("dpkg-query", {"-W", "-f", "${Depends}", "build-essential"});
    QVERIFY2(essential.exitCode == 0, qPrintable(essential.output));
    QSet<QString> implied{"build-essential"};
    for (const QString& name : relationNames(essential.output)) {
        implied.insert(name);
    }

    QSet<QString> wanted;
    for (const QString& name : listed) {
        if (!implied.contains(name)) {
            wanted.insert(name == "debhelper" ? "debhelper-compat" : name);
        }
    }
    const QList<TParagraph> control = readParagraphs(sourceDir + "/debian/control");
    QVERIFY(!control.isEmpty());
    QSet<QString> named;
    QStringList alternatives;
    for (const char* field : {"Build-Depends", "Build-Depends-Arch", "Build-Depends-Indep"}) {
        const QString relations = control.first().value(field);
        for (const QString& name : relationNames(relations)) {
            named.insert(name);
        }
        if (relations.contains('|')) {
            alternatives.append(field);
        }
    }
    QVERIFY2(alternatives.isEmpty(),
             "scripts/packages.txt installs one package, not one of a choice: " +
                 alternatives.join(", ").toUtf8());
    QVERIFY2(named.contains("debhelper-compat"), "debian/control does not name debhelper-compat");

    QStringList problems;
    for (const QString& name : wanted - named) {
        problems.append(name +
                        " is in scripts/packages.txt but not in debian/control's Build-Depends");
    }
    for (const QString& name : named - wanted) {
        problems.append(
            implied.contains(name)
                ? name + " is in every Debian build: debian/control must not name it"
                : name + " is in debian/control's Build-Depends but not in scripts/packages.txt");
    }
    problems.sort();
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
}

// debian/copyright tells what the REUSE files tell (.reuse/dep5 and the SPDX
// headers): each file's licence and copyright holders by the paragraph that
// matches it last, every paragraph the last match of some file, and the same
// project name and source.
void TestInstall::copyrightFileSaysWhatReuseSays() {
    if (inPackageBuild()) {
        QSKIP("the package's build tree is no checkout; the release build checks it");
    }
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

// The newest entry of debian/changelog, as dpkg reads it, is this release: the
// version and date of the top CMakeLists.txt (the build stops at configure
// time too when they differ), on the right day of the week.
void TestInstall::changelogIsThisRelease() {
    const QString changelog = sourceDir + "/debian/changelog";
    auto field = [&](const QString& name) {
        return runTool("dpkg-parsechangelog", {"-l", changelog, "-S", name}).output.trimmed();
    };
    QCOMPARE(field("Source"), QString("zerlinth"));
    QCOMPARE(field("Version"), QString(ZERLINTH_VERSION));
    const QString date = field("Date");
    const QDateTime released = QDateTime::fromString(date, Qt::RFC2822Date);
    QVERIFY2(released.isValid(), qPrintable(date));
    QCOMPARE(released.date().toString(Qt::ISODate), QString(ZERLINTH_RELEASE_DATE));
    QCOMPARE(date.left(3), QLocale::c().dayName(released.date().dayOfWeek(), QLocale::ShortFormat));
}

QTEST_GUILESS_MAIN(TestInstall)
#include "tst_install.moc"
