// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The built program on hostile systems, each a private X server: short of
// address space, with allocations that fail, asked for a scale below 1, on
// screens that change under it, without fonts. It either shows a whole
// window that is drawn and answers clicks, or refuses in one line on stderr
// with status 1; never a signal, never a black window that takes clicks.

#include "layout.h"
#include "x_session.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString noMemory = QStringLiteral("zerlinth: not enough memory to draw the window\n");

// How a start of the program ended: its window, or its exit and what it said.
struct TStart {
    QString window;
    bool exited = false;
    QProcess::ExitStatus status = QProcess::NormalExit;
    int exitCode = 0;
    QString err;

    QString seen() const {
        return exited ? QString("exit %1%2, stderr:\n%3")
                            .arg(exitCode)
                            .arg(status == QProcess::CrashExit ? " by a signal" : "")
                            .arg(err)
                      : QString("window %1, stderr:\n%2").arg(window, err);
    }
};

} // namespace

class TestHostileX11 : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void shortOfMemory_data();
    void shortOfMemory();
    void userScaleFactor_data();
    void userScaleFactor();
    void monitorOfAnotherRatio();
    void screenShrinks();
    void noFontsAtAll();

private:
    TStart start(TXSession& x, const QStringList& command, const QProcessEnvironment& env);
    // The window is drawn (not black) to its lower right corner, and a click
    // on load1plus where it is drawn shows a new weight.
    void expectWorkingWindow(TXSession& x, const QString& window);

    QProcess program;
};

void TestHostileX11::cleanup() {
    if (program.state() != QProcess::NotRunning) {
        program.kill();
        program.waitForFinished(5000);
    }
}

TStart TestHostileX11::start(TXSession& x, const QStringList& command,
                             const QProcessEnvironment& env) {
    program.setProcessEnvironment(env);
    program.start(command.first(), command.mid(1));
    TStart s;
    if (!program.waitForStarted()) {
        s.exited = true;
        s.exitCode = -1;
        return s;
    }
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 20000) {
        if (program.waitForFinished(200)) {
            s.exited = true;
            s.status = program.exitStatus();
            s.exitCode = program.exitCode();
            s.err = QString::fromLocal8Bit(program.readAllStandardError());
            return s;
        }
        if (!(s.window = x.findWindow("^Zerlinth$")).isEmpty()) {
            s.err = QString::fromLocal8Bit(program.readAllStandardError());
            return s;
        }
    }
    return s;
}

void TestHostileX11::expectWorkingWindow(TXSession& x, const QString& window) {
    const QRect client = x.geometry(window);
    const double toDevice = double(client.width()) / ui::clientWidth;
    const auto onScreen = [&](const QRect& r) {
        return QRect(client.topLeft() + r.topLeft() * toDevice, r.size() * toDevice);
    };
    const QRgb black = qRgb(0, 0, 0);
    // The face above the scene's frame and in the lower right corner, where
    // a window drawn too large or not at all is black.
    const QPoint face = client.topLeft() + QPoint(500, 58) * toDevice;
    const QPoint corner = client.bottomRight() - QPoint(3, 3);
    QImage shot;
    QTRY_VERIFY2_WITH_TIMEOUT((shot = x.screenshot()).pixel(face) != black &&
                                  shot.pixel(corner) != black,
                              qPrintable(QString("black at %1,%2 or %3,%4 of the window %5x%6")
                                             .arg(face.x())
                                             .arg(face.y())
                                             .arg(corner.x())
                                             .arg(corner.y())
                                             .arg(client.width())
                                             .arg(client.height())),
                              10000);
    if (QTest::currentTestFailed()) {
        return;
    }
    const QRect valueBox = onScreen(ui::placeOf("load1label")).adjusted(2, 2, -2, -2);
    const QImage before = shot.copy(valueBox);
    x.click(onScreen(ui::adjustButtonRect(3)).center());
    QTRY_VERIFY_WITH_TIMEOUT(x.screenshot().copy(valueBox) != before, 10000);
}

// Where the limit or the failing request meets the program depends on the
// machine, so each row allows both outcomes; today's the failures: a black
// window (230 MB), a signal in a library that got no memory (100 MB), a
// signal in Qt's painter (the first requests fail).
void TestHostileX11::shortOfMemory_data() {
    QTest::addColumn<QStringList>("limit");   // the command put before the program
    QTest::addColumn<QStringList>("failing"); // the allocation shim's settings, none for none

    for (const int megabytes : {80, 100, 110, 130, 170, 230, 300}) {
        QTest::addRow("address space %d MB", megabytes)
            << QStringList{"prlimit", QString("--as=%1").arg(megabytes * 1024LL * 1024)}
            << QStringList{};
    }
    for (const int after : {0, 1, 2, 4}) {
        QTest::addRow("from 256 KB after %d", after)
            << QStringList{} << QStringList{"ZERLINTH_FAIL_AFTER=" + QString::number(after)};
    }
    QTest::newRow("from 2 MB") << QStringList{}
                               << QStringList{"ZERLINTH_FAIL_AFTER=0",
                                              "ZERLINTH_FAIL_FROM=2097152"};
    // Without shared memory Qt allocates the window's buffer itself.
    QTest::newRow("from 256 KB, no shared memory")
        << QStringList{} << QStringList{"ZERLINTH_FAIL_AFTER=0", "QT_XCB_NO_MITSHM=1"};
}

void TestHostileX11::shortOfMemory() {
    QFETCH(QStringList, limit);
    QFETCH(QStringList, failing);
#ifdef ZERLINTH_SANITIZED
    QSKIP("AddressSanitizer reserves terabytes of address space and must be the first library "
          "loaded, so neither a limit nor a preloaded malloc can be put under it");
#endif
    TXSession x;
    QVERIFY2(x.start(), qPrintable(x.error()));
    QProcessEnvironment env = x.environment();
    if (!failing.isEmpty()) {
        env.insert("LD_PRELOAD", ZERLINTH_FAIL_ALLOC);
        for (const QString& setting : failing) {
            env.insert(setting.section('=', 0, 0), setting.section('=', 1));
        }
    }
    const TStart s = start(x, limit + QStringList{ZERLINTH_PROGRAM}, env);
    if (s.exited) {
        QVERIFY2(s.status == QProcess::NormalExit && s.exitCode == 1, qPrintable(s.seen()));
        QCOMPARE(s.err, noMemory);
        return;
    }
    QVERIFY2(!s.window.isEmpty(), "the program neither showed a window nor ended");
    expectWorkingWindow(x, s.window);
    QVERIFY2(QTest::currentTestFailed() || program.state() == QProcess::Running,
             qPrintable(s.seen()));
}

void TestHostileX11::userScaleFactor_data() {
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QString>("factor");
    QTest::addColumn<QSize>("client"); // empty: refused

    QTest::newRow("0.5") << QSize(2560, 1600) << "0.5" << QSize(555, 471);
    QTest::newRow("0.75") << QSize(2560, 1600) << "0.75" << QSize(832, 706);
    // The screen alone would take 0.76.
    QTest::newRow("0.75 on 1366x768") << QSize(1366, 768) << "0.75" << QSize(832, 706);
    QTest::newRow("0.6 on 1024x600, which holds 0.58")
        << QSize(1024, 600) << "0.6" << QSize(643, 546);
    QTest::newRow("0.49") << QSize(2560, 1600) << "0.49" << QSize();
    QTest::newRow("0.1") << QSize(2560, 1600) << "0.1" << QSize();
    QTest::newRow("0") << QSize(2560, 1600) << "0" << QSize();
    QTest::newRow("-2") << QSize(2560, 1600) << "-2" << QSize();
    // The same asked of every screen, or of one by its name.
    QTest::newRow("screens 0.5") << QSize(2560, 1600) << "QT_SCREEN_SCALE_FACTORS=0.5"
                                 << QSize(555, 471);
    QTest::newRow("screen by name 0.75")
        << QSize(2560, 1600) << "QT_SCREEN_SCALE_FACTORS=screen=0.75" << QSize(832, 706);
}

void TestHostileX11::userScaleFactor() {
    QFETCH(QSize, screen);
    QFETCH(QString, factor);
    QFETCH(QSize, client);

    TXSession x(screen);
    QVERIFY2(x.start(), qPrintable(x.error()));
    QProcessEnvironment env = x.environment();
    const bool named = factor.contains('=');
    env.insert(named ? factor.section('=', 0, 0) : "QT_SCALE_FACTOR",
               named ? factor.section('=', 1) : factor);
    const TStart s = start(x, {ZERLINTH_PROGRAM}, env);
    if (client.isEmpty()) {
        QVERIFY2(s.exited && s.status == QProcess::NormalExit && s.exitCode == 1,
                 qPrintable(s.seen()));
        QCOMPARE(
            s.err,
            QString("zerlinth: the scale factor %1 is too small to draw the window\n").arg(factor));
        return;
    }
    QVERIFY2(!s.window.isEmpty(), qPrintable(s.seen()));
    QCOMPARE(x.geometry(s.window).size(), client);
    expectWorkingWindow(x, s.window);
}

// Two monitors side by side, the right one of ratio 2 (by its name, as
// QT_SCREEN_SCALE_FACTORS gives it): moved there the window is drawn whole,
// smaller in its pixels than its 2218 x 1882 would be, and answers clicks;
// moved back it is as it was.
void TestHostileX11::monitorOfAnotherRatio() {
    TXSession x(QSize(2560, 1024));
    QVERIFY2(x.start(), qPrintable(x.error()));
    x.run({"xrandr", "--setmonitor", "L", "1280/338x1024/270+0+0", "screen"});
    x.run({"xrandr", "--setmonitor", "R", "1280/338x1024/270+1280+0", "none"});
    QVERIFY2(x.run({"xrandr", "--listmonitors"}).startsWith("Monitors: 2"),
             "the X server made no monitors");
    QProcessEnvironment env = x.environment();
    env.insert("QT_SCREEN_SCALE_FACTORS", "L=1;R=2");
    const TStart s = start(x, {ZERLINTH_PROGRAM}, env);
    QVERIFY2(!s.window.isEmpty(), qPrintable(s.seen()));
    QCOMPARE(x.geometry(s.window).size(), QSize(1109, 941));

    x.run({"xdotool", "windowmove", s.window, "1300", "10"});
    // 1024 pixels high hold 0.51 of the window at ratio 2.
    QTRY_COMPARE_WITH_TIMEOUT(x.geometry(s.window).size(), QSize(1132, 960), 10000);
    QCOMPARE(x.geometry(s.window).topLeft(), QPoint(1300, 10));
    expectWorkingWindow(x, s.window);
    if (QTest::currentTestFailed()) {
        return;
    }

    x.run({"xdotool", "windowmove", s.window, "50", "10"});
    QTRY_COMPARE_WITH_TIMEOUT(x.geometry(s.window).size(), QSize(1109, 941), 10000);
    QCOMPARE(x.geometry(s.window).topLeft(), QPoint(50, 10));
    expectWorkingWindow(x, s.window);
    if (QTest::currentTestFailed()) {
        return;
    }

    // Hanging off the right monitor, it is centred on it.
    x.run({"xdotool", "windowmove", s.window, "1700", "10"});
    QTRY_COMPARE_WITH_TIMEOUT(
        x.geometry(s.window),
        QRect(QPoint(1280 + (1280 - 1132) / 2, (1024 - 960) / 2), QSize(1132, 960)), 10000);
}

// The screen goes from 1280 x 1024 to 800 x 600 while the program runs, and back.
void TestHostileX11::screenShrinks() {
    TXSession x(QSize(1280, 1024));
    QVERIFY2(x.start(), qPrintable(x.error()));
    const TStart s = start(x, {ZERLINTH_PROGRAM}, x.environment());
    QVERIFY2(!s.window.isEmpty(), qPrintable(s.seen()));
    QCOMPARE(x.geometry(s.window), QRect(85, 41, 1109, 941));

    x.run({"xrandr", "--newmode", "small", "40", "800", "840", "968", "1056", "600", "601", "605",
           "628"});
    x.run({"xrandr", "--addmode", "screen", "small"});
    x.run({"xrandr", "--output", "screen", "--mode", "small", "--fb", "800x600"});
    QVERIFY2(x.run({"xdpyinfo"}).contains("800x600 pixels"), "the screen did not shrink");
    // 0.58 of it fits with room for a frame; it stays where it lies whole.
    QTRY_COMPARE_WITH_TIMEOUT(x.geometry(s.window).size(), QSize(643, 546), 10000);
    QVERIFY(QRect(0, 0, 800, 600).contains(x.geometry(s.window)));
    expectWorkingWindow(x, s.window);
    if (QTest::currentTestFailed()) {
        return;
    }

    x.run({"xrandr", "--output", "screen", "--mode", "1280x1024", "--fb", "1280x1024"});
    QTRY_COMPARE_WITH_TIMEOUT(x.geometry(s.window).size(), QSize(1109, 941), 10000);
    expectWorkingWindow(x, s.window);
}

// Fontconfig with no font folders: one line names the package, and the
// program runs on.
void TestHostileX11::noFontsAtAll() {
    TXSession x;
    QVERIFY2(x.start(), qPrintable(x.error()));
    QTemporaryDir dir;
    QFile config(dir.filePath("fonts.conf"));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write(
        "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig/>\n");
    config.close();
    QProcessEnvironment env = x.environment();
    env.insert("FONTCONFIG_FILE", config.fileName());
    TStart s = start(x, {ZERLINTH_PROGRAM}, env);
    QVERIFY2(!s.window.isEmpty(), qPrintable(s.seen()));
    QTRY_VERIFY_WITH_TIMEOUT(
        (s.err += QString::fromLocal8Bit(program.readAllStandardError()))
            .contains("zerlinth: no fonts found; install the package fonts-liberation2\n"),
        10000);
    QCOMPARE(s.err.count("zerlinth: "), 1);
    QVERIFY(program.state() == QProcess::Running);
}

QTEST_GUILESS_MAIN(TestHostileX11)
#include "tst_hostile_x11.moc"
