// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The binary package that tst_install_deb built, on this very system: apt-get
// installs it, the menu entry's command opens the window on a private X
// server and closes it, and a purge leaves none of its files behind. It is
// registered only where asked for (ZERLINTH_TEST_SYSTEM_INSTALL, which
// ./test.sh turns on when run as root), and there it must run: it fails
// when it is not root, when a Zerlinth package is on the system already
// (which it leaves alone), or when there is no package to install. CTest
// runs it alone, since while it is installed the programs of the other tests
// would find its help page and icon.

#include "package_tools.h"
#include "x_session.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTest>

#include <unistd.h>

using namespace packaging;

namespace {

// dpkg's status of the package; empty when dpkg has never heard of it.
QString packageStatus() {
    const TRun query = runTool("dpkg-query", {"-W", "-f", "${Status}", "zerlinth"});
    return query.exitCode == 0 ? query.output.trimmed() : QString();
}

// apt waits a while for a lock that another apt or dpkg holds.
const QString lockWait = "-oDPkg::Lock::Timeout=120";

QProcessEnvironment aptEnvironment() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DEBIAN_FRONTEND", "noninteractive");
    return env;
}

} // namespace

class TestInstallDebSystem : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void installsStartsAndPurges();
    void cleanupTestCase();

private:
    QString deb;
    bool installedHere = false;
};

void TestInstallDebSystem::initTestCase() {
    QVERIFY2(geteuid() == 0, "installing a package needs root: run as root, or configure with "
                             "-DZERLINTH_TEST_SYSTEM_INSTALL=OFF");
    const QString status = packageStatus();
    QVERIFY2(status.isEmpty() || status == "unknown ok not-installed",
             qPrintable("a Zerlinth package is on this system already (" + status +
                        "), and the test leaves it alone: purge it first"));
    // CTest runs this after tst_install_deb, which leaves its package here.
    const QDir out(ZERLINTH_PACKAGE_DIR);
    const QStringList debs = out.entryList({"zerlinth_" ZERLINTH_VERSION "_*.deb"}, QDir::Files);
    QVERIFY2(debs.size() == 1, qPrintable(QString("%1 packages zerlinth_%2_*.deb in %3, not one "
                                                  "(tst_install_deb makes it)")
                                              .arg(debs.size())
                                              .arg(ZERLINTH_VERSION, out.path())));
    deb = out.absoluteFilePath(debs.first());
}

void TestInstallDebSystem::installsStartsAndPurges() {
    // As the README says: apt-get brings what it depends on, not what it recommends.
    installedHere = true;
    const TRun install =
        runTool("apt-get", {"install", "-y", "--no-install-recommends", lockWait, deb}, {},
                10 * 60 * 1000, aptEnvironment());
    QVERIFY2(install.exitCode == 0, qPrintable(install.output));
    QCOMPARE(packageStatus(), QString("install ok installed"));
    const QStringList files =
        runTool("dpkg-query", {"-L", "zerlinth"}).output.split('\n', Qt::SkipEmptyParts);
    QVERIFY(files.contains("/usr/bin/zerlinth"));

    // The menu's command, found where the desktop finds it.
    const QString entry =
        QString::fromUtf8(readFile("/usr/share/applications/" + appId + ".desktop"));
    const QRegularExpressionMatch exec =
        QRegularExpression("^Exec=(.+)$", QRegularExpression::MultilineOption).match(entry);
    QVERIFY2(exec.hasMatch(), qPrintable(entry));
    const QStringList command = QProcess::splitCommand(exec.captured(1));
    QCOMPARE(QStandardPaths::findExecutable(command.first()), QString("/usr/bin/zerlinth"));
    {
        TXSession x;
        QVERIFY2(x.start(), qPrintable(x.error()));
        QProcess program;
        const QString window = x.launch(program, command, 15000);
        QVERIFY2(!window.isEmpty(), "the installed program showed no window");
        QCOMPARE(x.geometry(window).size(), QSize(1109, 941));
        x.requestClose(window);
        QVERIFY(program.waitForFinished(15000));
        QCOMPARE(program.exitCode(), 0);
    }

    const TRun purge = runTool("apt-get", {"purge", "-y", lockWait, "zerlinth"}, {}, 10 * 60 * 1000,
                               aptEnvironment());
    QVERIFY2(purge.exitCode == 0, qPrintable(purge.output));
    installedHere = false;
    const QString status = packageStatus();
    QVERIFY2(status.isEmpty() || status == "unknown ok not-installed", qPrintable(status));
    QStringList left;
    for (const QString& file : files) {
        const QFileInfo info(file);
        if (info.exists() && !info.isDir()) {
            left.append(file);
        }
    }
    for (const char* dir : {"/usr/share/doc/zerlinth", "/usr/share/zerlinth"}) {
        if (QFileInfo::exists(dir)) {
            left.append(dir);
        }
    }
    QVERIFY2(left.isEmpty(), qPrintable("left after the purge: " + left.join(", ")));
}

// A failed run purges what it installed, so that the system is as it was.
void TestInstallDebSystem::cleanupTestCase() {
    if (installedHere) {
        runTool("apt-get", {"purge", "-y", lockWait, "zerlinth"}, {}, 10 * 60 * 1000,
                aptEnvironment());
    }
}

QTEST_GUILESS_MAIN(TestInstallDebSystem)
#include "tst_install_deb_system.moc"
