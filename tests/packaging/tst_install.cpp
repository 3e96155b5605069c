// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Zerlinth as an installed desktop program: the install tree, the installed
// program finding its own help page, one version and one address of the
// project everywhere, the AppStream entry's picture and links; and debian/ in
// step with the rest of the project: its build dependencies with
// scripts/packages.txt and with what the build and the tests use, its
// changelog with the release. The validators' word on the installed files is
// tst_validators', the REUSE facts are tst_reuse's, and the Debian package
// itself is built and checked by tst_install_deb.

#include "opener_log.h"
#include "package_tools.h"
#include "x_session.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QLibraryInfo>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

using namespace packaging;

namespace {

const QString sourceDir = ZERLINTH_SOURCE_DIR;
const QStringList languages = QString(ZERLINTH_LANGUAGES).split(u',');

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

// Who calls a tool or reads a file: the package's own tests (all but the
// lints and the Orca test, as debian/rules runs them), or only the
// developer's tests and tools (the lints, the Orca test and the packaging
// tests).
enum class TUser { PackageTests, Developer };

struct TUse {
    QString file;    // a command found on PATH, or an absolute path
    QString package; // the package named for it; empty: one every Debian build has
    TUser user;
    bool whereItRuns = false; // a package that brings nothing on some architectures
};

// What the tests and the developer's checks run or read, besides the program
// and the build's own files, and the package named for each: a test that
// calls a new tool names it here, and its package goes into
// scripts/packages.txt and, for the package's tests, into debian/control
// marked <!nocheck>. What the build uses comes from the build itself
// (ZERLINTH_BUILD_USES: CMake, the Qt packages' CMake files, Qt's
// translation tools, the X libraries).
const QList<TUse> testUses{
    {"Xvfb", "xvfb", TUser::PackageTests},
    {"xdotool", "xdotool", TUser::PackageTests},
    {"xdpyinfo", "x11-utils", TUser::PackageTests},
    {"xprop", "x11-utils", TUser::PackageTests},
    {"xwininfo", "x11-utils", TUser::PackageTests},
    {"xmessage", "x11-utils", TUser::PackageTests},
    {"xset", "x11-xserver-utils", TUser::PackageTests},
    {"xrandr", "x11-xserver-utils", TUser::PackageTests},
    {"setxkbmap", "x11-xkb-utils", TUser::PackageTests},
    {"/usr/share/X11/xkb/symbols/ara", "xkb-data", TUser::PackageTests},
    {"import", "imagemagick", TUser::PackageTests},
    {"xclip", "xclip", TUser::PackageTests},
    {"sway", "sway", TUser::PackageTests},
    {"wtype", "wtype", TUser::PackageTests},
    {"grim", "grim", TUser::PackageTests},
    {"matchbox-window-manager", "matchbox-window-manager", TUser::PackageTests},
    {"qt-plugins:platformthemes/libqgtk3.so", "qt6-gtk-platformtheme", TUser::PackageTests},
    {"qt-plugins:platforms/libqwayland-generic.so", "qt6-wayland", TUser::PackageTests},
    {"pdftotext", "poppler-utils", TUser::PackageTests},
    {"pdftoppm", "poppler-utils", TUser::PackageTests},
    {"openbox", "openbox", TUser::PackageTests},
    {"dbus-run-session", "dbus", TUser::PackageTests},
    {"dbus-send", "dbus", TUser::PackageTests},
    {"dbus-update-activation-environment", "dbus", TUser::PackageTests},
    {"/usr/libexec/at-spi-bus-launcher", "at-spi2-core", TUser::PackageTests},
    {"/usr/bin/python3", "python3-pyatspi", TUser::PackageTests},
    {"/usr/lib/python3/dist-packages/pyatspi/__init__.py", "python3-pyatspi", TUser::PackageTests},
    {"pgrep", "procps", TUser::PackageTests},
    {"pkill", "procps", TUser::PackageTests},
    {"valgrind", "valgrind-if-available", TUser::PackageTests, true},
    {"/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf", "fonts-liberation2",
     TUser::PackageTests},
    {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "fonts-dejavu-core", TUser::PackageTests},
    {"/usr/lib/locale/de_DE.utf8/LC_NUMERIC", "locales-all", TUser::PackageTests},
    {"/usr/lib/locale/ar_EG.utf8/LC_NUMERIC", "locales-all", TUser::PackageTests},
    {"prlimit", {}, TUser::PackageTests},
    {"timeout", {}, TUser::PackageTests},
    {"stdbuf", {}, TUser::PackageTests},
    {"gzip", {}, TUser::PackageTests},
    {"dpkg-parsechangelog", {}, TUser::PackageTests},
    {"orca", "orca", TUser::Developer},
    {"clang-format", "clang-format", TUser::Developer},
    {"tidy", "tidy", TUser::Developer},
    {"appstreamcli", "appstream", TUser::Developer},
    {"desktop-file-validate", "desktop-file-utils", TUser::Developer},
    {"reuse", "reuse", TUser::Developer},
    {"git", "git", TUser::Developer},
    // the Orca test's user of its own (orca_session.sh)
    {"useradd", "passwd", TUser::Developer},
    {"userdel", "passwd", TUser::Developer},
    {"setpriv", {}, TUser::Developer},
    {"dpkg-buildpackage", "dpkg-dev", TUser::Developer},
    {"dh", "debhelper", TUser::Developer},
    {"lintian", "lintian", TUser::Developer},
    {"hardening-check", "devscripts", TUser::Developer},
    {"man", "man-db", TUser::Developer},
    {"readelf", {}, TUser::Developer},
};

// A relation of a Build-Depends field: the package, and whether it is there
// only for the tests (<!nocheck>).
struct TBuildDepend {
    QString name;
    bool nocheck = false;
};

// The installed packages as dpkg knows them: what each depends on, and which
// real packages provide each virtual one.
class TPackageDb {
public:
    bool load(QString* error) {
        const TRun query =
            runTool("dpkg-query", {"-W", "-f",
                                   "${Package}\\t${db:Status-Abbrev}\\t${Essential}\\t${Provides}"
                                   "\\t${Depends}, ${Pre-Depends}\\n"});
        if (query.exitCode != 0) {
            *error = query.output;
            return false;
        }
        for (const QString& line : query.output.split('\n', Qt::SkipEmptyParts)) {
            const QStringList f = line.split('\t');
            if (f.size() != 5 || !f[1].startsWith("ii")) {
                continue;
            }
            installed_.insert(f[0]);
            if (f[2] == "yes") {
                essential_.insert(f[0]);
            }
            for (const QString& name : relationNames(f[3])) {
                providers_[name].insert(f[0]);
            }
            depends_[f[0]] = relationNames(f[4]);
        }
        return true;
    }

    bool installed(const QString& name) const { return installed_.contains(name); }
    const QSet<QString>& essential() const { return essential_; }

    // The packages and everything they depend on, each choice of a
    // dependency that is installed, and whoever provides a virtual one.
    QSet<QString> closure(const QSet<QString>& roots) const {
        QSet<QString> found;
        QStringList queue(roots.begin(), roots.end());
        while (!queue.isEmpty()) {
            const QString name = queue.takeLast();
            QSet<QString> real = providers_.value(name);
            if (installed_.contains(name)) {
                real.insert(name);
            }
            for (const QString& package : real) {
                if (!found.contains(package)) {
                    found.insert(package);
                    queue.append(depends_.value(package));
                }
            }
        }
        return found;
    }

    // The packages a file belongs to: by its path, or, for a link that no
    // package has (an alternative), the real file's.
    QStringList owners(const QString& file) const {
        const QString real = QFileInfo(file).canonicalFilePath();
        // With /usr merged, dpkg may know a file of /usr/bin by its old /bin path.
        const QRegularExpression usr("^/usr");
        for (const QString& path :
             {file, QString(file).remove(usr), real, QString(real).remove(usr)}) {
            const TRun search = runTool("dpkg-query", {"-S", path});
            if (search.exitCode != 0) {
                continue;
            }
            QStringList names;
            for (const QString& line : search.output.split('\n', Qt::SkipEmptyParts)) {
                if (line.endsWith(": " + path) && !line.startsWith("diversion ")) {
                    for (const QString& owner : line.chopped(path.size() + 2).split(", ")) {
                        names.append(owner.section(':', 0, 0));
                    }
                }
            }
            if (!names.isEmpty()) {
                return names;
            }
        }
        return {};
    }

private:
    QSet<QString> installed_;
    QSet<QString> essential_;
    QMap<QString, QSet<QString>> providers_;
    QMap<QString, QStringList> depends_;
};

// A file by its path, a plugin of Qt's by "qt-plugins:" and its place among
// Qt's plugins, a program by its name on the PATH.
QString resolved(const QString& file) {
    const QLatin1String plugins("qt-plugins:");
    if (file.startsWith(plugins)) {
        return resolved(QLibraryInfo::path(QLibraryInfo::PluginsPath) + u'/' +
                        file.mid(plugins.size()));
    }
    return file.startsWith('/') ? (QFileInfo::exists(file) ? file : QString())
                                : QStandardPaths::findExecutable(file);
}

// The address of one of the project's places, as the AppStream entry gives it.
QString appStreamUrl(const QString& metainfo, const QString& type) {
    QXmlStreamReader xml(readFile(metainfo));
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("url") &&
            xml.attributes().value("type") == type) {
            return xml.readElementText();
        }
    }
    return {};
}

} // namespace

class TestInstall : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void installTreeIsComplete();
    void installedProgramOpensItsHelp();
    void oneVersionEverywhere();
    void manualPageNamesEveryHelpPage();
    void appStreamShowsTheScreenshot();
    void oneAddressEverywhere();
    void buildDependsAreInstalledByTheScripts();
    void buildDependsAreWhatBuildAndTestsUse();
    void changelogIsThisRelease();

private:
    QString metainfoFile() const {
        return prefix.filePath("share/metainfo/" + appId + ".metainfo.xml");
    }
    QList<TBuildDepend> buildDepends();

    QTemporaryDir prefix;
};

void TestInstall::initTestCase() {
    QVERIFY(prefix.isValid());
    const TRun install =
        runTool("cmake", {"--install", ZERLINTH_BUILD_DIR, "--prefix", prefix.path()});
    QVERIFY2(install.exitCode == 0, qPrintable(install.output));
}

void TestInstall::installTreeIsComplete() {
    QStringList files = programFiles;
    for (const QString& language : languages) {
        files << "share/zerlinth/help/" + language + "/index.html";
    }
    if (!ZERLINTH_PACKAGE_BUILD) { // debhelper installs them itself
        files << docFiles;
    }
    for (const QString& file : files) {
        QVERIFY2(QFile::exists(prefix.filePath(file)), qPrintable(file + " is not installed"));
    }
    if (!ZERLINTH_PACKAGE_BUILD) {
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

// The installed program, under its own X server; the desktop's opener is
// replaced by a script that notes what it was asked to open.
void TestInstall::installedProgramOpensItsHelp() {
    TXSession x;
    QVERIFY2(x.start(), qPrintable(x.error()));
    const TOpenerLog opener;
    QProcessEnvironment env = opener.onPath(x.environment());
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
    QTRY_COMPARE_WITH_TIMEOUT(opener.lines(), QByteArrayList{expected.toUtf8()}, 10000);

    x.requestClose(window);
    QVERIFY(program.waitForFinished(15000));
    QCOMPARE(program.exitCode(), 0);
}

// The project's version in the AppStream entry, the manual page and the help page.
void TestInstall::oneVersionEverywhere() {
    QVERIFY(readFile(metainfoFile()).contains("<release version=\"" ZERLINTH_VERSION "\""));
    const TRun man = runTool("gzip", {"-dc", prefix.filePath("share/man/man1/zerlinth.1.gz")});
    QVERIFY2(man.output.contains(
                 QRegularExpression("^\\.TH ZERLINTH 1 \\S+ \"Zerlinth " +
                                        QRegularExpression::escape(ZERLINTH_VERSION) + "\"",
                                    QRegularExpression::MultilineOption)),
             qPrintable(man.output.left(400)));
    const QByteArray page = readFile(prefix.filePath("share/zerlinth/help/index.html"));
    QVERIFY(page.contains("Zerlinth " ZERLINTH_VERSION ","));
    QVERIFY(page.contains("GNU General Public\nLicense, version 3"));
}

// FILES names the English help page and each translation's.
void TestInstall::manualPageNamesEveryHelpPage() {
    const TRun man = runTool("gzip", {"-dc", prefix.filePath("share/man/man1/zerlinth.1.gz")});
    QCOMPARE(man.exitCode, 0);
    const QString files = man.output.section("\n.SH FILES\n", 1).section("\n.SH ", 0, 0);
    QVERIFY2(!files.isEmpty(), "the manual page has no FILES");
    QStringList pages{"/zerlinth/help/index.html"};
    for (const QString& language : languages) {
        pages << "/zerlinth/help/" + language + "/index.html";
    }
    for (const QString& page : pages) {
        QVERIFY2(files.contains(
                     QRegularExpression("^\\.I /\\S*" + QRegularExpression::escape(page) + "$",
                                        QRegularExpression::MultilineOption)),
                 qPrintable(page + " is not in FILES:\n" + files));
    }
}

// A software centre shows the README's picture, with its caption in each
// language, at the size the picture has.
void TestInstall::appStreamShowsTheScreenshot() {
    QXmlStreamReader xml(readFile(metainfoFile()));
    int screenshots = 0;
    QString image, width, height;
    QSet<QString> captions;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            continue;
        }
        if (xml.name() == QLatin1String("screenshot")) {
            ++screenshots;
            QCOMPARE(xml.attributes().value("type").toString(), QString("default"));
        } else if (xml.name() == QLatin1String("caption")) {
            captions.insert(xml.attributes().value("xml:lang").toString());
        } else if (xml.name() == QLatin1String("image")) {
            width = xml.attributes().value("width").toString();
            height = xml.attributes().value("height").toString();
            image = xml.readElementText();
        }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(screenshots, 1);
    QVERIFY2(image.endsWith("/docs/screenshot.png"), qPrintable(image));
    const QSize size = QImageReader(sourceDir + "/docs/screenshot.png").size();
    QCOMPARE(QSize(width.toInt(), height.toInt()), size);
    QSet<QString> expected{QString()};
    for (const QString& language : languages) {
        expected.insert(language);
    }
    QCOMPARE(captions, expected);
}

// One address of the project, a placeholder until it has one, in the
// AppStream entry, debian/control, debian/copyright and .reuse/dep5; its
// repository and its bug tracker there.
void TestInstall::oneAddressEverywhere() {
    const QString home = appStreamUrl(metainfoFile(), "homepage");
    QVERIFY2(home.startsWith("https://") && home.endsWith('/'), qPrintable(home));
    const QList<TParagraph> control = readParagraphs(sourceDir + "/debian/control");
    QVERIFY(!control.isEmpty());
    QCOMPARE(control.first().value("Homepage"), home);
    for (const char* field : {"Vcs-Browser", "Vcs-Git"}) {
        QVERIFY2(control.first().value(field).startsWith(home), field);
    }
    QVERIFY(control.first().value("Vcs-Git").endsWith(".git"));
    QVERIFY(appStreamUrl(metainfoFile(), "bugtracker").startsWith(home));
    for (const char* file : {"/debian/copyright", "/.reuse/dep5"}) {
        const QList<TParagraph> header = readParagraphs(sourceDir + file);
        QVERIFY(!header.isEmpty());
        QVERIFY2(header.first().value("Source") == home, file);
    }
}

QList<TBuildDepend> TestInstall::buildDepends() {
    const QList<TParagraph> control = readParagraphs(sourceDir + "/debian/control");
    QList<TBuildDepend> relations;
    if (control.isEmpty()) {
        return relations;
    }
    for (const char* field : {"Build-Depends", "Build-Depends-Arch", "Build-Depends-Indep"}) {
        for (const QString& relation :
             control.first().value(field).split(',', Qt::SkipEmptyParts)) {
            const QString restriction =
                QRegularExpression("<([^>]*)>").match(relation).captured(1).trimmed();
            for (const QString& name : relationNames(relation)) {
                relations.append({name, restriction == "!nocheck"});
            }
            if (relation.contains('|')) {
                relations.append({"|", false}); // a choice, which the scripts cannot install
            }
        }
    }
    return relations;
}

// Every Build-Depends is installed by ./run.sh and ./test.sh, so that what
// apt-get build-dep brings a developer has already: each one is in
// scripts/packages.txt (debhelper by its compatibility level, debhelper-compat
// in debian/control), with no choice between two, and none is one that every
// Debian build has (build-essential and what it brings), which Debian wants
// left unnamed.
void TestInstall::buildDependsAreInstalledByTheScripts() {
    const QStringList listed = packagesTxt();
    QVERIFY(!listed.isEmpty());
    QVERIFY2(QSet<QString>(listed.begin(), listed.end()).size() == listed.size(),
             "scripts/packages.txt names a package twice");
    TPackageDb db;
    QString error;
    QVERIFY2(db.load(&error), qPrintable(error));
    QVERIFY2(db.installed("build-essential"), "build-essential is not installed");
    const QSet<QString> implied = db.closure({"build-essential"});

    const QList<TBuildDepend> relations = buildDepends();
    QVERIFY(!relations.isEmpty());
    QStringList problems;
    bool compat = false;
    for (const TBuildDepend& relation : relations) {
        if (relation.name == "|") {
            problems << "debian/control's Build-Depends offer a choice; the scripts install one "
                        "package, not one of a choice";
        } else if (relation.name == "debhelper-compat") {
            compat = true;
        } else if (implied.contains(relation.name)) {
            problems << relation.name +
                            " is in every Debian build: debian/control must not name it";
        } else if (!listed.contains(relation.name)) {
            problems << relation.name +
                            " is in debian/control's Build-Depends but not in scripts/packages.txt";
        }
    }
    if (!compat) {
        problems << "debian/control does not name debhelper-compat";
    } else if (!listed.contains("debhelper")) {
        problems << "debhelper is not in scripts/packages.txt";
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
}

// Build-Depends are what the package's build and its own tests use, no more
// and no less: each file the build uses comes from a Build-Depends without
// <!nocheck> (or with what it depends on), or from what every Debian build
// has; each tool the package's tests run comes from the package named for it
// in testUses, which is in Build-Depends; each Build-Depends without
// <!nocheck> is the very package of a file the build uses, and each with it
// is named for a tool of the package's tests. What only the developer's
// checks use is in scripts/packages.txt.
void TestInstall::buildDependsAreWhatBuildAndTestsUse() {
    TPackageDb db;
    QString error;
    QVERIFY2(db.load(&error), qPrintable(error));
    const QSet<QString> implied = db.closure(QSet<QString>{"build-essential"} + db.essential());
    QSet<QString> forBuild, forTests;
    for (const TBuildDepend& relation : buildDepends()) {
        if (relation.name != "debhelper-compat") {
            (relation.nocheck ? forTests : forBuild).insert(relation.name);
        }
    }
    const QStringList listed = packagesTxt();
    QStringList problems;

    // The build's own files, as CMake found them.
    const QSet<QString> buildHas = db.closure(forBuild) + implied;
    QSet<QString> buildOwners;
    const QStringList buildUses = QString(ZERLINTH_BUILD_USES).split(',', Qt::SkipEmptyParts);
    QVERIFY2(buildUses.size() > 5, ZERLINTH_BUILD_USES);
    for (const QString& file : buildUses) {
        const QStringList owners = db.owners(file);
        if (owners.isEmpty()) {
            problems << "the build uses " + file + ", which no package has";
            continue;
        }
        buildOwners += QSet<QString>(owners.begin(), owners.end());
        bool declared = false;
        for (const QString& owner : owners) {
            declared = declared || buildHas.contains(owner);
        }
        if (!declared) {
            problems << QString("the build uses %1 of %2, which no Build-Depends without "
                                "<!nocheck> brings")
                            .arg(file, owners.join(", "));
        }
    }
    for (const QString& name : forBuild - buildOwners) {
        problems << name + " is in Build-Depends without <!nocheck>, yet the build uses none of "
                           "its files: mark it <!nocheck> if the tests need it, or leave it out";
    }

    // What the tests run and read.
    QSet<QString> namedForTests;
    for (const TUse& use : testUses) {
        const bool packageTest = use.user == TUser::PackageTests;
        if (!use.package.isEmpty()) {
            if (packageTest) {
                namedForTests.insert(use.package);
                if (!forTests.contains(use.package) && !forBuild.contains(use.package)) {
                    problems << QString("the package's tests use %1: %2 is not in Build-Depends")
                                    .arg(use.file, use.package);
                }
            }
            if (!listed.contains(use.package)) {
                problems << QString("the tests use %1: %2 is not in scripts/packages.txt")
                                .arg(use.file, use.package);
            }
        }
        if (!packageTest && ZERLINTH_PACKAGE_BUILD) {
            continue; // the package's build has only what its own tests use
        }
        const QString file = resolved(use.file);
        if (file.isEmpty()) {
            if (!(use.whereItRuns && db.installed(use.package))) {
                problems << QString("%1 is not installed (%2)")
                                .arg(use.file, use.package.isEmpty() ? "every Debian system has it"
                                                                     : use.package);
            }
            continue;
        }
        const QSet<QString> from = use.package.isEmpty() ? implied : db.closure({use.package});
        const QStringList owners = db.owners(file);
        bool brought = false;
        for (const QString& owner : owners) {
            brought = brought || from.contains(owner);
        }
        if (!brought) {
            problems << QString("%1 is of %2, which %3 does not bring")
                            .arg(file, owners.isEmpty() ? "no package" : owners.join(", "),
                                 use.package.isEmpty() ? "every Debian build" : use.package);
        }
    }
    for (const QString& name : forTests - namedForTests) {
        problems << name + " is in Build-Depends with <!nocheck>, yet no test of the package uses "
                           "it (tst_install's testUses)";
    }
    problems.sort();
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
