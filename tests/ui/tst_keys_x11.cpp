// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every key press counts, however late the program handles it: the built
// program under its own Xvfb, with the X server repeating held keys as on a
// desktop, is held up (stopped and continued, as a busy machine or a suspend
// does) while keys are typed, stormed or held, and ends in the state the keys
// ask for. A hold of an adjust button that spans a stop ends at its release.

#include "forces.h"
#include "form_test_access.h"
#include "opener_log.h"
#include "x_session.h"

#include <QColorSpace>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

namespace {

// The two weights a picture shows, the lengths at 12 each.
struct TWeights {
    int load1 = 0;
    int load2 = 0;
    bool operator==(const TWeights& other) const = default;
};

QString described(const TWeights& w) {
    return QString("load 1 weight %1, load 2 weight %2").arg(w.load1).arg(w.load2);
}

// One tap of a key at a typing pace: down for 80 ms, then up for 80 ms.
QStringList taps(const QString& key, int count, double downS = 0.08, double upS = 0.08) {
    QStringList words;
    for (int i = 0; i < count; ++i) {
        words << "keydown" << key << "sleep" << QString::number(downS) << "keyup" << key << "sleep"
              << QString::number(upS);
    }
    return words;
}

// A shell command that runs xdotool with these words.
QString xdotool(const QStringList& words) {
    return words.isEmpty() ? QString(":") : "xdotool " + words.join(' ');
}

// The program stopped, that many taps typed, and the program continued while
// the next tap is down, as a user types on: one tap more in all.
QString stallWhileTyping(const QString& key, int taps, double downS, double upS) {
    return "\nkill -STOP $PROGRAM\n" + xdotool(::taps(key, taps, downS, upS)) +
           "\nxdotool keydown " + key + "\nkill -CONT $PROGRAM\n" +
           xdotool({"sleep", QString::number(downS), "keyup", key, "sleep", QString::number(upS)}) +
           '\n';
}

} // namespace

class TestKeysX11 : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void typedTapsThroughAStall_data();
    void typedTapsThroughAStall();
    void keyStorms_data();
    void keyStorms();
    void helpKeyHeldThroughAStall();
    void holdThatSpansAStop_data();
    void holdThatSpansAStop();
    void forcesKeyHeldActsOnce_data();
    void forcesKeyHeldActsOnce();

private:
    TWeights weightsShown(const QImage& shot) const;
    // Whether the picture shows the force view: an arrow's colour in it.
    bool forcesShown(const QImage& shot) const;
    // Runs the script (sh) on the display, $PROGRAM the program's process.
    void play(const QString& script);
    // The weights come to what is expected and stay there for longer than
    // the slowest wait of the repeat.
    void expectWeights(const TWeights& expected);

    // The value boxes of the two weights as the window draws them, by weight.
    QList<QImage> load1Boxes, load2Boxes;
    TXSession x;
    TOpenerLog opener; // notes what the program asks the desktop to open
    QProcess program;
    QString window;
    QRect client;
};

void TestKeysX11::initTestCase() {
    // The boxes drawn here, offscreen, are those the program draws on the X
    // server: the same fonts, the same face.
    TForm1 form;
    for (TSpeedButton* plus :
         {form.findChild<TSpeedButton*>("load1plus"), form.findChild<TSpeedButton*>("load2plus")}) {
        QList<QImage>& boxes = plus->objectName() == "load1plus" ? load1Boxes : load2Boxes;
        QWidget* box = form.findChild<QWidget*>(boxes == load1Boxes ? "load1label" : "load2label");
        for (int weight = 1; weight <= 25; ++weight) {
            boxes.append(box->grab().toImage().convertToFormat(QImage::Format_RGB32));
            QTest::mouseClick(plus, Qt::LeftButton);
        }
    }
    QVERIFY2(x.start(), qPrintable(x.error()));
    x.run({"xset", "r", "on"}); // a held key repeats, as on a desktop
}

void TestKeysX11::init() {
    cleanup(); // the last start, should it have failed
    opener.clear();
    window = x.launch(program, {ZERLINTH_PROGRAM}, 15000, opener.onPath(x.environment()));
    QVERIFY2(!window.isEmpty(), "the program showed no window");
    client = x.geometry(window);
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     return weightsShown(x.screenshot()) == TWeights{1, 1};
                 },
                 10000),
             "the window does not show weights of 1");
}

void TestKeysX11::cleanup() {
    x.run({"setxkbmap", "-layout", "us"}); // as the X server starts
    if (program.state() != QProcess::NotRunning) {
        ::kill(pid_t(program.processId()), SIGCONT);
        program.kill();
        program.waitForFinished(5000);
    }
}

// The weights the value boxes show; 0 for a box that shows none of them.
TWeights TestKeysX11::weightsShown(const QImage& shot) const {
    const auto shown = [&](const QList<QImage>& boxes, const char* name) {
        QImage box = shot.copy(ui::placeOf(name).translated(client.topLeft()));
        box.setColorSpace(QColorSpace()); // the screenshot's is the file's, not the window's
        return int(boxes.indexOf(box)) + 1;
    };
    return {shown(load1Boxes, "load1label"), shown(load2Boxes, "load2label")};
}

bool TestKeysX11::forcesShown(const QImage& shot) const {
    const QRect picture = ui::paintBoxRect.translated(client.topLeft());
    for (int row = picture.top(); row <= picture.bottom(); ++row) {
        for (int column = picture.left(); column <= picture.right(); ++column) {
            if (shot.pixel(column, row) == forces::arrowColour.rgb()) {
                return true;
            }
        }
    }
    return false;
}

void TestKeysX11::play(const QString& script) {
    QProcess shell;
    QProcessEnvironment env = x.environment();
    env.insert("PROGRAM", QString::number(program.processId()));
    shell.setProcessEnvironment(env);
    shell.setProcessChannelMode(QProcess::ForwardedChannels);
    shell.start("sh", {"-c", "set -e\n" + script});
    QVERIFY(shell.waitForFinished(60000));
    QCOMPARE(shell.exitCode(), 0);
}

void TestKeysX11::expectWeights(const TWeights& expected) {
    TWeights shown;
    // A screenshot takes a while: the wait is timed by the clock.
    QVERIFY2(
        QTest::qWaitFor([&] { return (shown = weightsShown(x.screenshot())) == expected; }, 10000),
        qPrintable(described(shown) + ", not " + described(expected)));
    QElapsedTimer watching;
    watching.start();
    while (watching.elapsed() < ui::repeatFirstInterval + 200) {
        const TWeights now = weightsShown(x.screenshot());
        QVERIFY2(now == expected,
                 qPrintable(QString("%1 after %2 ms").arg(described(now)).arg(watching.elapsed())));
    }
}

// Twenty taps, the program stopped for the middle ten (1.6 s) and handling
// them as the last five are typed, the first of them down as it goes on:
// each tap is one step.
void TestKeysX11::typedTapsThroughAStall_data() {
    QTest::addColumn<int>("tabs"); // to reach the button
    QTest::addColumn<QString>("key");
    QTest::addColumn<TWeights>("expected");

    // Tabs from line1plus, which has the focus at start.
    QTest::newRow("Space on load1plus") << 2 << "space" << TWeights{21, 1};
    QTest::newRow("Return on load2plus") << 6 << "Return" << TWeights{1, 21};
    QTest::newRow("keypad Enter on load1plus") << 2 << "KP_Enter" << TWeights{21, 1};
}

void TestKeysX11::typedTapsThroughAStall() {
    QFETCH(int, tabs);
    QFETCH(QString, key);
    QFETCH(TWeights, expected);

    x.run(QStringList{"xdotool", "key", "--delay", "50"} + QStringList(tabs, "Tab"));
    play(xdotool(taps(key, 5)) + stallWhileTyping(key, 10, 0.08, 0.08) + xdotool(taps(key, 4)));
    expectWeights(expected);
}

// Fast key storms, some through a stall, some with two keys at once.
void TestKeysX11::keyStorms_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<TWeights>("expected");

    const QString toLoad1Plus = "xdotool key --delay 20 Tab Tab\n"; // from line1plus
    QTest::newRow("24 taps of Space, 100 a second")
        << toLoad1Plus + xdotool(taps("space", 24, 0.005, 0.005)) << TWeights{25, 1};
    QTest::newRow("plus, minus and back, 50 a second")
        << toLoad1Plus + xdotool(taps("space", 15, 0.01, 0.01)) + "\nxdotool key Tab\n" +
               xdotool(taps("Return", 6, 0.01, 0.01)) + "\nxdotool key shift+Tab\n" +
               xdotool(taps("space", 3, 0.01, 0.01))
        << TWeights{13, 1};
    QStringList twoKeys;
    for (int i = 0; i < 5; ++i) {
        twoKeys << "keydown"
                << "space"
                << "keydown"
                << "Return"
                << "keyup"
                << "space"
                << "keyup"
                << "Return"
                << "sleep"
                << "0.05";
    }
    QTest::newRow("a second key while the first is down")
        << toLoad1Plus + xdotool(twoKeys) << TWeights{6, 1};
    QTest::newRow("a storm on two buttons through a stall")
        << toLoad1Plus + xdotool(taps("space", 4, 0.01, 0.02)) + "\nkill -STOP $PROGRAM\n" +
               xdotool(taps("space", 6, 0.02, 0.02)) +
               "\nxdotool key --delay 20 Tab Tab Tab Tab\n" +
               xdotool(taps("space", 7, 0.02, 0.02)) + "\nxdotool keydown space\n" +
               "kill -CONT $PROGRAM\nxdotool sleep 0.05 keyup space\n" +
               xdotool(taps("Return", 5, 0.03, 0.03))
        << TWeights{11, 14};
}

void TestKeysX11::keyStorms() {
    QFETCH(QString, script);
    QFETCH(TWeights, expected);
    play(script);
    expectWeights(expected);
}

// F1 held still, the X server repeating it, the program stopped for a
// second in the middle: the help page opens once.
void TestKeysX11::helpKeyHeldThroughAStall() {
    play("xdotool keydown F1 sleep 0.8\nkill -STOP $PROGRAM\nxdotool sleep 1\n"
         "kill -CONT $PROGRAM\nxdotool sleep 0.8 keyup F1");
    // Once a click after the key has been taken, so has every repeat of it.
    x.click(client.topLeft() + ui::adjustButtonRect(3).center()); // load1plus
    expectWeights({2, 1});
    const QByteArrayList pages = opener.lines();
    QCOMPARE(pages.size(), 1);
    QVERIFY2(pages[0].endsWith("help/index.html"), pages[0].constData());
}

// load1plus held, the program stopped a moment after the press and the
// button let go while it is stopped, then a second later continued: the
// step due meanwhile is not made, as the release came first.
void TestKeysX11::holdThatSpansAStop_data() {
    QTest::addColumn<QString>("press");
    QTest::addColumn<QString>("release");
    QTest::newRow("mouse") << "mousedown 1"
                           << "mouseup 1";
    QTest::newRow("Space") << "keydown space"
                           << "keyup space";
}

void TestKeysX11::holdThatSpansAStop() {
    QFETCH(QString, press);
    QFETCH(QString, release);
    if (press.startsWith("key")) {
        x.run({"xdotool", "key", "--delay", "50", "Tab", "Tab"}); // from line1plus to load1plus
    } else {
        x.moveMouse(client.topLeft() + ui::adjustButtonRect(3).center());
    }
    play(QString("xdotool %1 sleep 0.25\nkill -STOP $PROGRAM\nxdotool sleep 0.2 %2 sleep 1\n"
                 "kill -CONT $PROGRAM")
             .arg(press, release));
    expectWeights({2, 1});
}

// The forces key held, the X server repeating it, three times over: the
// view comes, goes and comes again, once a hold. On an Arabic keyboard,
// whose key F writes the letter beh, it comes from the layout's Latin group
// as the shortcut, not as a press of F.
void TestKeysX11::forcesKeyHeldActsOnce_data() {
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("key");
    QTest::newRow("English keyboard") << "us"
                                      << "f";
    QTest::newRow("Arabic keyboard, Latin second") << "ara,us"
                                                   << "Arabic_beh";
}

void TestKeysX11::forcesKeyHeldActsOnce() {
    QFETCH(QString, layout);
    QFETCH(QString, key);
    // The window has the keyboard's focus, as on a desktop, where the
    // window's shortcuts apply.
    x.run({"xdotool", "windowfocus", "--sync", window});
    x.run({"setxkbmap", "-layout", layout});
    QVERIFY(!forcesShown(x.screenshot()));
    for (int hold = 1; hold <= 3; ++hold) {
        play(xdotool({"keydown", key, "sleep", "1.2", "keyup", key}));
        const bool expected = hold % 2 == 1;
        QVERIFY2(QTest::qWaitFor([&] { return forcesShown(x.screenshot()) == expected; }, 10000),
                 qPrintable(QString("after hold %1 the forces are %2")
                                .arg(hold)
                                .arg(expected ? "hidden" : "shown")));
        QElapsedTimer watching;
        watching.start();
        while (watching.elapsed() < ui::repeatFirstInterval) {
            QVERIFY2(forcesShown(x.screenshot()) == expected,
                     qPrintable(QString("hold %1: changed again after %2 ms")
                                    .arg(hold)
                                    .arg(watching.elapsed())));
        }
    }
}

QTEST_MAIN(TestKeysX11)
#include "tst_keys_x11.moc"
