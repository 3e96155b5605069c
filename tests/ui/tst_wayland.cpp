// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The built program on a Wayland compositor, with no window system named to
// Qt, as a desktop with qt6-wayland runs it: sway's headless backend, driven
// by a virtual keyboard. The window is drawn pixel for pixel as on X, stays
// fixed in size, fits its output; every key press makes one action, a held
// adjust button repeats on its schedule, F1 opens the help page once; a
// screen reader reads the same as on X; Ctrl+Q and the compositor's close end
// the program with status 0.

#include "canvas.h"
#include "form_test_access.h"
#include "opener_log.h"
#include "wayland_session.h"
#include "x_session.h"

#include <QColorSpace>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <csignal>
#include <functional>

namespace {

const QString appId = QStringLiteral("org.zerlinth.zerlinth");

// Taps of a key at a typing pace: down 80 ms, up 80 ms.
QStringList taps(const QString& key, int count, int downMs = 80, int upMs = 80) {
    QStringList words;
    for (int i = 0; i < count; ++i) {
        words << "-P" << key << "-s" << QString::number(downMs) << "-p" << key << "-s"
              << QString::number(upMs);
    }
    return words;
}

// Tabs, typed: two go from line1plus, which has the focus at start, to
// load1plus.
QStringList tabs(int count) {
    QStringList words;
    for (int i = 0; i < count; ++i) {
        words << "-k"
              << "Tab"
              << "-s"
              << "30";
    }
    return words;
}

// Held: a step at the press, then 550, 1050, 1500 ... ms after it.
int stepsWhileHeld(qint64 heldMs) {
    QList<int> stepTimes{0};
    for (int wait = ui::repeatFirstInterval - ui::repeatSpeedUp; stepTimes.size() < 30;
         wait = std::max(ui::repeatFastestInterval, wait - ui::repeatSpeedUp)) {
        stepTimes.append(stepTimes.last() + wait);
    }
    return int(
        std::count_if(stepTimes.begin(), stepTimes.end(), [&](int t) { return t < heldMs; }));
}

// What a screen reader reads of the running program, a line per object.
QString accessibleTree() {
    QProcess reader;
    reader.start("/usr/bin/python3", {ZERLINTH_ATSPI_TREE, "Zerlinth"});
    reader.waitForFinished(30000);
    return QString::fromUtf8(reader.readAllStandardOutput());
}

} // namespace

class TestWayland : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void drawnAsOnX_data();
    void drawnAsOnX();
    void typedTapsThroughAStall();
    void keyStorm();
    void heldButtonRepeats();
    void holdThatSpansAStop();
    void heldHelpKeyOpensThePageOnce();
    void readAsOnX();
    void sessionChoosesTheWindowSystem_data();
    void sessionChoosesTheWindowSystem();
    void closes_data();
    void closes();

private:
    // The program on the session's compositor, with the xdg-open that notes.
    QJsonObject launch(TWaylandSession& wayland);
    int load1WeightShown();
    void expectLoad1Weight(int weight);
    void close(int exitCode = 0);

    TWaylandSession wayland;
    QList<QImage> load1Boxes; // as the window draws them, by weight
    TOpenerLog opener;        // notes what the program asks the desktop to open
    QProcess program;
    QRect client; // in the output's logical pixels
};

void TestWayland::initTestCase() {
    // The boxes drawn here are those the program draws on Wayland: the same
    // fonts, the same face.
    TForm1 form;
    auto* plus = form.findChild<TSpeedButton*>("load1plus");
    for (int weight = 1; weight <= 25; ++weight) {
        load1Boxes.append(form.findChild<QWidget*>("load1label")
                              ->grab()
                              .toImage()
                              .convertToFormat(QImage::Format_RGB32));
        QTest::mouseClick(plus, Qt::LeftButton);
    }
    QVERIFY2(wayland.start(), qPrintable(wayland.error()));
}

void TestWayland::init() {
    opener.clear();
}

void TestWayland::cleanup() {
    if (program.state() != QProcess::NotRunning) {
        ::kill(pid_t(program.processId()), SIGCONT);
        program.kill();
        program.waitForFinished(5000);
    }
}

QJsonObject TestWayland::launch(TWaylandSession& session) {
    const QJsonObject window = session.launch(program, {ZERLINTH_PROGRAM}, appId, 15000,
                                              opener.onPath(session.environment()));
    client = session.geometry(window);
    return window;
}

int TestWayland::load1WeightShown() {
    const QRect box = ui::placeOf("load1label").translated(client.topLeft());
    return int(load1Boxes.indexOf(wayland.screenshot(box))) + 1;
}

void TestWayland::expectLoad1Weight(int weight) {
    int shown = 0;
    QVERIFY2(QTest::qWaitFor([&] { return (shown = load1WeightShown()) == weight; }, 10000),
             qPrintable(QString("load 1 weight %1, not %2").arg(shown).arg(weight)));
    // And no step after: watched longer than the slowest wait of the repeat.
    QElapsedTimer watching;
    watching.start();
    while (watching.elapsed() < ui::repeatFirstInterval + 200) {
        QVERIFY2((shown = load1WeightShown()) == weight,
                 qPrintable(
                     QString("load 1 weight %1, %2 ms later").arg(shown).arg(watching.elapsed())));
    }
}

void TestWayland::close(int exitCode) {
    QVERIFY(program.waitForFinished(15000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), exitCode);
}

// On outputs of a few sizes and ratios, as on an X screen of the same: the
// window's size and every pixel of it, at the start, after steps out and
// back again; and it floats at its own size, which the compositor gives only
// a window that cannot be resized.
void TestWayland::drawnAsOnX_data() {
    QTest::addColumn<QSize>("output"); // device pixels
    QTest::addColumn<int>("ratio");
    QTest::addColumn<double>("scale"); // the window's, to fit

    QTest::newRow("1280x1024, fits") << QSize(1280, 1024) << 1 << 1.0;
    QTest::newRow("1366x768, smaller") << QSize(1366, 768) << 1 << 0.76;
    QTest::newRow("2560x2048 at 2, fits") << QSize(2560, 2048) << 2 << 1.0;
}

void TestWayland::drawnAsOnX() {
    QFETCH(QSize, output);
    QFETCH(int, ratio);
    QFETCH(double, scale);
    // In logical pixels.
    const QSize size =
        canvas::devicePixels(QRect(0, 0, ui::clientWidth, ui::clientHeight), scale).size();

    // The same keys on both: load 1 to 4, and back to 1.
    // From line1plus, which has the focus at start.
    const QList<QStringList> walk{{"Tab", "Tab", "space", "space", "space"},
                                  {"Tab", "space", "space", "space"}};
    const auto typed = [](const QStringList& keys) {
        QStringList words;
        for (const QString& key : keys) {
            words << "-k" << key << "-s"
                  << "80";
        }
        return words;
    };
    const auto settled = [](const std::function<QImage()>& shoot, QImage& shot) {
        QImage last;
        return QTest::qWaitFor(
            [&] {
                shot = shoot();
                const bool same = !shot.isNull() && shot == last;
                last = shot;
                return same;
            },
            15000);
    };

    QList<QImage> onX(3);
    {
        // A window manager makes the window active, as the compositor does,
        // so that the focus ring shows after Tab.
        TXSession x(output);
        QVERIFY2(x.start(), qPrintable(x.error()));
        QVERIFY2(x.startWindowManager(), qPrintable(x.error()));
        QProcessEnvironment env = x.environment();
        if (ratio != 1) {
            env.insert("QT_SCALE_FACTOR", QString::number(ratio));
        }
        QProcess onXProgram;
        const QString window = x.launch(onXProgram, {ZERLINTH_PROGRAM}, 15000, env);
        QVERIFY2(!window.isEmpty(), "the program showed no window on X");
        const QRect inside = x.geometry(window);
        QCOMPARE(inside.size(), size * ratio);
        const auto shoot = [&] {
            QImage shot = x.screenshot().copy(inside);
            shot.setColorSpace(QColorSpace());
            return shot;
        };
        QVERIFY(settled(shoot, onX[0]));
        for (int i = 0; i < walk.size(); ++i) {
            x.run(QStringList{"xdotool", "key", "--delay", "80"} + walk[i]);
            QVERIFY(settled(shoot, onX[i + 1]));
        }
        x.requestClose(window);
        QVERIFY(onXProgram.waitForFinished(15000));
    }
    QVERIFY2(onX[1] != onX[0], "the steps changed nothing on X");

    TWaylandSession session(output, ratio);
    QVERIFY2(session.start(), qPrintable(session.error()));
    QProcessEnvironment env = session.environment();
    const QJsonObject window = session.launch(program, {ZERLINTH_PROGRAM}, appId, 15000, env);
    QVERIFY2(!window.isEmpty(), "the program showed no window on Wayland");
    QCOMPARE(window.value("type").toString(), QString("floating_con"));
    const QRect inside = session.geometry(window);
    QCOMPARE(inside.size(), size);
    QVERIFY(QRect(QPoint(0, 0), output / ratio).contains(inside));
    const auto shoot = [&] { return session.screenshot(inside); };
    QImage shot;
    QVERIFY(settled(shoot, shot));
    QVERIFY2(shot == onX[0], "the first picture differs from X's");
    session.type(typed(walk[0]));
    QVERIFY(settled(shoot, shot));
    QVERIFY2(shot == onX[1], "the picture after steps out differs from X's");
    session.type(typed(walk[1]));
    QVERIFY(settled(shoot, shot));
    QVERIFY2(shot == onX[2], "the picture after steps back differs from X's");
    // Back at the start, the scene is as it was (the focus ring has moved).
    const QRect scene = canvas::devicePixels(ui::paintBoxRect, scale * ratio);
    QVERIFY2(shot.copy(scene) == onX[0].copy(scene),
             "back at the start, the scene is not the same");
    session.run({"swaymsg", QString("[app_id=\"%1\"] kill").arg(appId)});
    close();
}

// Twenty taps, the program stopped for a second and a half while they are
// typed: each tap is one step.
void TestWayland::typedTapsThroughAStall() {
    QVERIFY(!launch(wayland).isEmpty());
    wayland.type(tabs(2));
    QProcess shell;
    QProcessEnvironment env = wayland.environment();
    env.insert("PROGRAM", QString::number(program.processId()));
    shell.setProcessEnvironment(env);
    shell.start("sh", {"-c", "wtype " + taps("space", 20).join(' ') +
                                 " & sleep 0.8; kill -STOP $PROGRAM; sleep 1.5; "
                                 "kill -CONT $PROGRAM; wait"});
    QVERIFY(shell.waitForFinished(30000));
    expectLoad1Weight(21);
    wayland.type({"-M", "ctrl", "-k", "q", "-m", "ctrl"});
    close();
}

void TestWayland::keyStorm() {
    QVERIFY(!launch(wayland).isEmpty());
    wayland.type(tabs(2) + taps("space", 24, 5, 5));
    expectLoad1Weight(25);
    wayland.type({"-M", "ctrl", "-k", "q", "-m", "ctrl"});
    close();
}

// Space held on load1plus while the keyboard repeats it (Qt repeats a held
// key itself on Wayland): the steps of the repeat's schedule, and none after.
void TestWayland::heldButtonRepeats() {
    QVERIFY(!launch(wayland).isEmpty());
    wayland.type(tabs(2));
    QElapsedTimer clock;
    clock.start();
    wayland.type({"-P", "space", "-s", "1300", "-p", "space"});
    const qint64 longestHold = clock.elapsed();
    const int fewest = 1 + stepsWhileHeld(1300);
    const int most = 1 + stepsWhileHeld(longestHold);
    int shown = 0;
    QVERIFY2(QTest::qWaitFor([&] { return (shown = load1WeightShown()) >= fewest; }, 10000),
             qPrintable(QString("load 1 weight %1, not %2").arg(shown).arg(fewest)));
    QVERIFY2(shown <= most, qPrintable(QString("load 1 weight %1, above %2").arg(shown).arg(most)));
    expectLoad1Weight(shown);
    wayland.type({"-M", "ctrl", "-k", "q", "-m", "ctrl"});
    close();
}

// Space held on load1plus, the program stopped a moment after the press and
// the key let go while it is stopped: the step due meanwhile is not made.
void TestWayland::holdThatSpansAStop() {
    QVERIFY(!launch(wayland).isEmpty());
    wayland.type(tabs(2));
    QProcess shell;
    QProcessEnvironment env = wayland.environment();
    env.insert("PROGRAM", QString::number(program.processId()));
    shell.setProcessEnvironment(env);
    shell.start("sh", {"-c", "wtype -P space -s 1200 -p space & sleep 0.25; kill -STOP $PROGRAM; "
                             "sleep 2; kill -CONT $PROGRAM; wait"});
    QVERIFY(shell.waitForFinished(30000));
    expectLoad1Weight(2);
    wayland.type({"-M", "ctrl", "-k", "q", "-m", "ctrl"});
    close();
}

void TestWayland::heldHelpKeyOpensThePageOnce() {
    QVERIFY(!launch(wayland).isEmpty());
    wayland.type({"-P", "F1", "-s", "1500", "-p", "F1"});
    // Once a key after it has been taken, so has every repeat of F1.
    wayland.type(tabs(2) + taps("space", 1));
    expectLoad1Weight(2);
    const QByteArrayList pages = opener.lines();
    QCOMPARE(pages.size(), 1);
    QVERIFY2(pages[0].endsWith("help/index.html"), pages[0].constData());
    wayland.type({"-M", "ctrl", "-k", "q", "-m", "ctrl"});
    close();
}

// A screen reader reads the window on Wayland as on X: every object, its
// role, name, description, value and actions.
void TestWayland::readAsOnX() {
    QString onX;
    {
        TXSession x;
        QVERIFY2(x.start(), qPrintable(x.error()));
        QProcess onXProgram;
        const QString window = x.launch(onXProgram, {ZERLINTH_PROGRAM}, 15000);
        QVERIFY2(!window.isEmpty(), "the program showed no window on X");
        QVERIFY(
            QTest::qWaitFor([&] { return (onX = accessibleTree()).contains("the cable"); }, 15000));
        x.requestClose(window);
        QVERIFY(onXProgram.waitForFinished(15000));
    }
    QVERIFY(!launch(wayland).isEmpty());
    QString onWayland;
    QVERIFY2(QTest::qWaitFor([&] { return (onWayland = accessibleTree()).contains("the cable"); },
                             15000),
             qPrintable(onWayland));
    QCOMPARE(onWayland, onX);
    wayland.type({"-M", "ctrl", "-k", "q", "-m", "ctrl"});
    close();
}

// Wayland and X both there: on GNOME, which draws Wayland windows no title
// bar, the window opens on X, and the programs it starts choose their own;
// elsewhere, or when the user names Wayland, on Wayland.
void TestWayland::sessionChoosesTheWindowSystem_data() {
    QTest::addColumn<QString>("desktop");  // XDG_CURRENT_DESKTOP
    QTest::addColumn<QString>("platform"); // QT_QPA_PLATFORM, none when empty
    QTest::addColumn<bool>("onX");

    QTest::newRow("GNOME: on X") << "GNOME" << QString() << true;
    QTest::newRow("GNOME as Debian names it: on X") << "GNOME-Classic:GNOME" << QString() << true;
    QTest::newRow("another desktop: on Wayland") << "sway" << QString() << false;
    QTest::newRow("GNOME, Wayland asked for") << "GNOME"
                                              << "wayland" << false;
}

void TestWayland::sessionChoosesTheWindowSystem() {
    QFETCH(QString, desktop);
    QFETCH(QString, platform);
    QFETCH(bool, onX);

    TXSession x;
    QVERIFY2(x.start(), qPrintable(x.error()));
    const TOpenerLog told("[$QT_QPA_PLATFORM]"); // the window system the opener was given
    QProcessEnvironment env = told.onPath(wayland.environment());
    env.insert("DISPLAY", x.environment().value("DISPLAY"));
    env.insert("XDG_CURRENT_DESKTOP", desktop);
    if (!platform.isEmpty()) {
        env.insert("QT_QPA_PLATFORM", platform);
    }
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(ZERLINTH_PROGRAM, {});
    QString onXWindow;
    QJsonObject onWayland;
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     onXWindow = x.findWindow("^Zerlinth$");
                     onWayland = wayland.window(appId);
                     return !onXWindow.isEmpty() || onWayland.value("visible").toBool();
                 },
                 15000),
             "the program showed no window");
    QCOMPARE(!onXWindow.isEmpty(), onX);
    QCOMPARE(onWayland.isEmpty(), onX);
    if (onX) {
        x.run({"xdotool", "key", "F1"});
        QVERIFY(QTest::qWaitFor([&] { return told.called(); }));
        QCOMPARE(told.lines(), QByteArrayList{"[]"});
        x.requestClose(onXWindow);
    } else {
        QVERIFY(QTest::qWaitFor([&] { return wayland.window(appId).value("focused").toBool(); }));
        wayland.type({"-M", "ctrl", "-k", "q", "-m", "ctrl"});
    }
    close();
}

void TestWayland::closes_data() {
    QTest::addColumn<bool>("byCompositor"); // else Ctrl+Q
    QTest::newRow("Ctrl+Q") << false;
    QTest::newRow("closed by the compositor") << true;
}

void TestWayland::closes() {
    QFETCH(bool, byCompositor);
    QVERIFY(!launch(wayland).isEmpty());
    if (byCompositor) {
        wayland.run({"swaymsg", QString("[app_id=\"%1\"] kill").arg(appId)});
    } else {
        wayland.type({"-M", "ctrl", "-k", "q", "-m", "ctrl"});
    }
    close();
}

QTEST_MAIN(TestWayland)
#include "tst_wayland.moc"
