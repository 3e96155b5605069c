// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The built program on a desktop: Xvfb with a plain window manager, which
// frames windows and composites nothing, so whatever another window uncovers
// must be drawn again by its owner. The window is centred frame and all; the
// window system's requests to draw the scene area again hide the readout,
// our own redraws do not; a held button stops when its window goes away.

#include "main_window.h"
#include "opener_log.h"
#include "readout.h"
#include "x_session.h"

#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Places in the window (client area), from the window's layout.
const QPoint sceneOrigin = ui::paintBoxRect.topLeft();
// The readout's seven rows, with room round them.
const QRect readoutPlace = QRect(QPoint(readout::titleX, readout::top),
                                 QPoint(readout::valueRight, readout::top + 7 * readout::rowHeight))
                               .adjusted(-20, -10, 10, 0)
                               .translated(sceneOrigin);
const QRect dataButton = ui::placeOf("dataBtn");
const QRect load1Value = ui::placeOf("load1label");
const QPoint load1PlusCentre = ui::placeOf("load1plus").center();
const QPoint parking(600, 910); // over the status line, away from every button

} // namespace

class TestDesktopX11 : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void frameIsCentredOnTheScreen();
    void uncoveringTheSceneHidesTheReadout();
    void minimiseAndRestoreHideTheReadout();
    void ownRedrawsKeepTheReadout();
    void holdThroughMinimiseStopsTheRepeat();
    void heldHelpKeyOpensThePageOnce();

private:
    QImage crop(const QRect& inWindow) { return x.screenshot().copy(inWindow.translated(origin)); }
    QPoint at(QPoint inWindow) const { return origin + inWindow; }
    void showData();

    TXSession x;
    TOpenerLog opener; // notes what the program asks the desktop to open
    QProcess program;
    QString window;
    QPoint origin;
    QImage plainReadoutArea; // the scene there, without the readout
    QImage showDataButton;
};

void TestDesktopX11::initTestCase() {
    QVERIFY2(x.start(), qPrintable(x.error()));
    QVERIFY2(x.startWindowManager(), qPrintable(x.error()));
}

void TestDesktopX11::init() {
    opener.clear();
    window = x.launch(program, {ZERLINTH_PROGRAM}, 15000, opener.onPath(x.environment()));
    QVERIFY2(!window.isEmpty(), "the program showed no window");
    // Placed, framed and drawn: the window stays where it is, and so does its picture.
    QImage last;
    QPoint lastOrigin;
    QTRY_VERIFY_WITH_TIMEOUT(([&] {
                                 origin = x.geometry(window).topLeft();
                                 x.moveMouse(at(parking));
                                 const QImage now = crop(QRect(QPoint(0, 0), QSize(1109, 941)));
                                 const bool same = now == last && origin == lastOrigin;
                                 last = now;
                                 lastOrigin = origin;
                                 return same;
                             })(),
                             15000);
    plainReadoutArea = last.copy(readoutPlace);
    showDataButton = last.copy(dataButton);
}

void TestDesktopX11::cleanup() {
    if (program.state() != QProcess::NotRunning) {
        x.requestClose(window);
        if (!program.waitForFinished(10000)) {
            program.kill();
            program.waitForFinished(5000);
        }
    }
}

void TestDesktopX11::showData() {
    x.click(at(dataButton.center()));
    x.moveMouse(at(parking));
    QTRY_VERIFY_WITH_TIMEOUT(crop(readoutPlace) != plainReadoutArea, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(crop(dataButton) != showDataButton, 10000); // "hide data"
}

void TestDesktopX11::frameIsCentredOnTheScreen() {
    const QSize screen = x.screenSize();
    QRect frame;
    const auto offCentre = [&] {
        frame = x.frameGeometry(window);
        return std::max(std::abs(frame.x() + frame.width() / 2.0 - screen.width() / 2.0),
                        std::abs(frame.y() + frame.height() / 2.0 - screen.height() / 2.0));
    };
    QTRY_VERIFY2_WITH_TIMEOUT(offCentre() <= 1.0,
                              qPrintable(QString("frame at %1,%2, %3 x %4")
                                             .arg(frame.x())
                                             .arg(frame.y())
                                             .arg(frame.width())
                                             .arg(frame.height())),
                              10000);
    QVERIFY(frame.size() != QSize(1109, 941)); // the manager did frame it
    QCOMPARE(x.geometry(window).size(), QSize(1109, 941));
}

void TestDesktopX11::uncoveringTheSceneHidesTheReadout() {
    showData();
    // Another window over the middle of the scene area, away from the readout.
    const QPoint coverAt = at(QPoint(300, 300));
    QProcess cover;
    cover.setProcessEnvironment(x.environment());
    cover.setStandardErrorFile(QProcess::nullDevice());
    cover.start("xmessage", {"-title", "zerlinth-cover", "-geometry",
                             QString("300x200+%1+%2").arg(coverAt.x()).arg(coverAt.y()), "cover"});
    QVERIFY(cover.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(!x.findWindow("^zerlinth-cover$").isEmpty(), 10000);
    const QRect covered(QPoint(400, 400), QSize(50, 50)); // within the cover
    const QImage before = crop(covered);
    QTRY_VERIFY_WITH_TIMEOUT(crop(covered) != before || crop(readoutPlace) != plainReadoutArea,
                             10000);
    QCOMPARE(crop(readoutPlace) == plainReadoutArea, false); // still shown while covered
    cover.terminate();
    QVERIFY(cover.waitForFinished(10000));

    QTRY_VERIFY_WITH_TIMEOUT(crop(readoutPlace) == plainReadoutArea, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(crop(dataButton) == showDataButton, 10000);
}

void TestDesktopX11::minimiseAndRestoreHideTheReadout() {
    showData();
    x.run({"xdotool", "windowminimize", "--sync", window});
    QTRY_VERIFY_WITH_TIMEOUT(x.run({"xwininfo", "-id", window}).contains("IsUnMapped"), 10000);
    x.run({"xdotool", "windowactivate", "--sync", window});
    QTRY_VERIFY_WITH_TIMEOUT(x.run({"xwininfo", "-id", window}).contains("IsViewable"), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(crop(readoutPlace) == plainReadoutArea, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(crop(dataButton) == showDataButton, 10000);
}

// Hovering a button redraws it; the readout and its button stay.
void TestDesktopX11::ownRedrawsKeepTheReadout() {
    showData();
    const QRect plus = ui::adjustButtonRect(3); // load1plus
    const QImage flat = crop(plus);
    x.moveMouse(at(load1PlusCentre));
    QTRY_VERIFY_WITH_TIMEOUT(crop(plus) != flat, 10000); // raised under the pointer
    x.moveMouse(at(parking));
    QTRY_VERIFY_WITH_TIMEOUT(crop(plus) == flat, 10000);
    QVERIFY(crop(readoutPlace) != plainReadoutArea);
    QVERIFY(crop(dataButton) != showDataButton);
}

// load1plus held, the window minimised, the button let go while the window
// is away, the window back: the value stays where it was, however long.
void TestDesktopX11::holdThroughMinimiseStopsTheRepeat() {
    const QImage valueBefore = crop(load1Value);
    x.moveMouse(at(load1PlusCentre));
    x.run({"xdotool", "mousedown", "1"});
    QTRY_VERIFY_WITH_TIMEOUT(crop(load1Value) != valueBefore, 10000);
    x.run({"xdotool", "windowminimize", "--sync", window});
    x.run({"xdotool", "mouseup", "1"});
    x.moveMouse(at(parking));
    x.run({"xdotool", "windowactivate", "--sync", window});
    QTRY_VERIFY_WITH_TIMEOUT(x.run({"xwininfo", "-id", window}).contains("IsViewable"), 10000);

    // Longer than the slowest step of the repeat (550 ms), twice over.
    const QRect watched = QRect(QPoint(0, 0), QSize(1109, 941));
    QImage still;
    QTRY_VERIFY_WITH_TIMEOUT(!(still = crop(watched)).isNull(), 10000);
    QElapsedTimer watching;
    watching.start();
    int looks = 0;
    while (watching.elapsed() < 1200) {
        const QImage now = crop(watched);
        QVERIFY2(now.copy(load1Value) == still.copy(load1Value),
                 qPrintable(QString("load 1 changed %1 ms after the window came back")
                                .arg(watching.elapsed())));
        QVERIFY(now == still);
        ++looks;
    }
    qInfo("the window stayed still through %d screenshots in %lld ms", looks, watching.elapsed());
}

// F1 held down, with the X server repeating it, opens the help page once.
void TestDesktopX11::heldHelpKeyOpensThePageOnce() {
    x.run({"xset", "r", "on"});
    x.run({"xdotool", "keydown", "F1", "sleep", "1.5", "keyup", "F1"});
    // Once a click after the key has been taken, so has every repeat of it.
    const QImage valueBefore = crop(load1Value);
    x.click(at(load1PlusCentre));
    x.moveMouse(at(parking));
    QTRY_VERIFY_WITH_TIMEOUT(crop(load1Value) != valueBefore, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(opener.called(), 10000);
    const QByteArrayList pages = opener.lines();
    QCOMPARE(pages.size(), 1);
    QVERIFY2(pages[0].endsWith("help/index.html"), pages[0].constData());
}

QTEST_GUILESS_MAIN(TestDesktopX11)
#include "tst_desktop_x11.moc"
