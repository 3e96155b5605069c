// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The built program where its window cannot work, each time for another
// reason: a display of too few colours, an X server without its keyboard
// extension, a Wayland session without Qt's Wayland platform. It refuses in
// one line that says the real reason, and nothing else, with status 1. A
// Wayland session with an X server beside it opens the window through that,
// and says nothing.

#include "x_session.h"

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A display number that nothing uses.
int freeDisplay() {
    for (int n = 900; n < 999; ++n) {
        if (!QFile::exists(QString("/tmp/.X11-unix/X%1").arg(n)) &&
            !QFile::exists(QString("/tmp/.X%1-lock").arg(n))) {
            return n;
        }
    }
    return 999;
}

// The program with Qt's plugins but for its Wayland platform, as on a system
// without qt6-wayland: a copy of it beside a qt.conf that names a plugin
// folder of links to all the others.
QString withoutWaylandPlatform(const QTemporaryDir& dir) {
    const QDir plugins(QLibraryInfo::path(QLibraryInfo::PluginsPath));
    QDir(dir.path()).mkpath("bin");
    QDir(dir.path()).mkpath("plugins/platforms");
    for (const QString& folder : plugins.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (folder != "platforms" && !folder.startsWith("wayland")) {
            QFile::link(plugins.filePath(folder), dir.filePath("plugins/" + folder));
        }
    }
    const QDir platforms(plugins.filePath("platforms"));
    for (const QString& plugin : platforms.entryList(QDir::Files)) {
        if (!plugin.contains("wayland")) {
            QFile::link(platforms.filePath(plugin), dir.filePath("plugins/platforms/" + plugin));
        }
    }
    QFile conf(dir.filePath("bin/qt.conf"));
    if (!conf.open(QIODevice::WriteOnly)) {
        return {};
    }
    conf.write(QString("[Paths]\nPlugins = %1\n").arg(dir.filePath("plugins")).toUtf8());
    const QString program = dir.filePath("bin/zerlinth");
    return QFile::copy(ZERLINTH_PROGRAM, program) ? program : QString();
}

} // namespace

class TestRefusalsX11 : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void refusedForTheRealReason_data();
    void refusedForTheRealReason();
    void waylandSessionWithoutThePlatformOpensOnX();

private:
    // Only what a desktop session started from a terminal would give, and the
    // settings.
    QProcessEnvironment bareEnvironment(const QStringList& settings) const;

    QTemporaryDir runtime;
    QProcess program;
    QProcess proxy;
};

void TestRefusalsX11::cleanup() {
    for (QProcess* process : {&program, &proxy}) {
        if (process->state() != QProcess::NotRunning) {
            process->terminate();
            if (!process->waitForFinished(5000)) {
                process->kill();
                process->waitForFinished(5000);
            }
        }
    }
}

QProcessEnvironment TestRefusalsX11::bareEnvironment(const QStringList& settings) const {
    QProcessEnvironment env;
    env.insert("PATH", qEnvironmentVariable("PATH"));
    // Qt's own lines on stderr, as in a terminal, not in the system's log.
    env.insert("QT_FORCE_STDERR_LOGGING", "1");
    env.insert("HOME", runtime.path());
    env.insert("XDG_RUNTIME_DIR", runtime.path());
    for (const char* sanitizer : {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"}) {
        if (qEnvironmentVariableIsSet(sanitizer)) {
            env.insert(sanitizer, qEnvironmentVariable(sanitizer));
        }
    }
    for (const QString& setting : settings) {
        env.insert(setting.section('=', 0, 0), setting.section('=', 1));
    }
    return env;
}

void TestRefusalsX11::refusedForTheRealReason_data() {
    QTest::addColumn<QString>("display");      // "depth 8", "no XKEYBOARD" or "Wayland"
    QTest::addColumn<QStringList>("mentions"); // what the line says
    QTest::addColumn<QStringList>("blames");   // what it must not blame

    QTest::newRow("a display of 8 bits per pixel")
        << "depth 8" << QStringList{"8 bits per pixel", "at least 15"} << QStringList{"memory"};
    QTest::newRow("an X server without its keyboard extension")
        << "no XKEYBOARD" << QStringList{"XKEYBOARD"} << QStringList{"no X server answers"};
    QTest::newRow("a Wayland session without Qt's Wayland platform")
        << "Wayland" << QStringList{"\"wayland-zerlinth\"", "qt6-wayland", "DISPLAY"}
        << QStringList{"QT_QPA_PLATFORM"};
}

void TestRefusalsX11::refusedForTheRealReason() {
    QFETCH(QString, display);
    QFETCH(QStringList, mentions);
    QFETCH(QStringList, blames);

    TXSession x(QSize(1280, 1024), display == "depth 8" ? 8 : 24);
    QTemporaryDir copy;
    QString command = ZERLINTH_PROGRAM;
    QProcessEnvironment env;
    if (display == "Wayland") {
        command = withoutWaylandPlatform(copy);
        QVERIFY(!command.isEmpty());
        env = bareEnvironment({"WAYLAND_DISPLAY=wayland-zerlinth"});
    } else {
        QVERIFY2(x.start(), qPrintable(x.error()));
        env = bareEnvironment({"DISPLAY=" + x.environment().value("DISPLAY")});
    }
    if (display == "no XKEYBOARD") {
        const int listen = freeDisplay();
        proxy.start("/usr/bin/python3", {ZERLINTH_NO_XKB_PROXY, QString::number(listen),
                                         x.environment().value("DISPLAY").mid(1)});
        QVERIFY(proxy.waitForReadyRead(10000));
        QCOMPARE(proxy.readLine().trimmed(), QByteArray("ready"));
        env.insert("DISPLAY", QString(":%1").arg(listen));
        // The proxy hides the extension indeed.
        QProcess xdpyinfo;
        xdpyinfo.setProcessEnvironment(env);
        xdpyinfo.setProcessChannelMode(QProcess::MergedChannels);
        xdpyinfo.start("xdpyinfo", {"-ext", "XKEYBOARD"});
        QVERIFY(xdpyinfo.waitForFinished(10000));
        QVERIFY(xdpyinfo.readAll().contains("XKEYBOARD extension not supported"));
    }

    program.setProcessEnvironment(env);
    program.start(command, {});
    QVERIFY(program.waitForFinished(30000));
    const QString err = QString::fromLocal8Bit(program.readAllStandardError());
    const QString seen = QString("exit %1, stderr:\n%2").arg(program.exitCode()).arg(err);
    QVERIFY2(program.exitStatus() == QProcess::NormalExit, qPrintable(seen));
    QVERIFY2(program.exitCode() == 1, qPrintable(seen));
    QVERIFY2(err.endsWith('\n') && err.count('\n') == 1, qPrintable(seen));
    QVERIFY2(err.startsWith("zerlinth: "), qPrintable(seen));
    for (const QString& mention : mentions) {
        QVERIFY2(err.contains(mention), qPrintable(seen));
    }
    for (const QString& blame : blames) {
        QVERIFY2(!err.contains(blame), qPrintable(seen));
    }
}

// GNOME's Wayland session without qt6-wayland: Qt takes Xwayland, and the
// program says nothing of the platform it did not find.
void TestRefusalsX11::waylandSessionWithoutThePlatformOpensOnX() {
    TXSession x;
    QVERIFY2(x.start(), qPrintable(x.error()));
    QTemporaryDir copy;
    const QString command = withoutWaylandPlatform(copy);
    QVERIFY(!command.isEmpty());
    const QProcessEnvironment env = bareEnvironment(
        {"DISPLAY=" + x.environment().value("DISPLAY"), "WAYLAND_DISPLAY=wayland-zerlinth",
         "XDG_SESSION_TYPE=wayland", "XDG_CURRENT_DESKTOP=GNOME"});
    // Written to a file: all of it, however the window ends.
    const QString errFile = runtime.filePath("stderr.txt");
    program.setStandardErrorFile(errFile);
    program.setProcessEnvironment(env);
    program.start(command, {});
    QVERIFY(program.waitForStarted());
    QString window;
    QVERIFY2(
        QTest::qWaitFor([&] { return !(window = x.findWindow("^Zerlinth$")).isEmpty(); }, 15000),
        qPrintable(QString::fromLocal8Bit(program.readAllStandardError())));
    x.requestClose(window);
    QVERIFY(program.waitForFinished(15000));
    QCOMPARE(program.exitCode(), 0);
    QFile said(errFile);
    QVERIFY(said.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromLocal8Bit(said.readAll()), QString());
}

QTEST_GUILESS_MAIN(TestRefusalsX11)
#include "tst_refusals_x11.moc"
