// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The built program under a real X server: it shows its window where it
// belongs, answers real mouse clicks and holds, and ends cleanly when closed.
// The test starts its own Xvfb, so it needs no display of its own.

#include "cable_model.h"
#include "main_window.h"
#include "scene.h"
#include "x_session.h"

#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QTest>

#include <algorithm>

namespace {

const QRgb silver = qRgb(192, 192, 192);

} // namespace

class TestProgramX11 : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY2(x.start(), qPrintable(x.error())); }
    void init();
    void cleanup();

    void showsTheDefaultCableAndCloses();
    void clickAndHoldMoveTheCable();
    void keysAloneMoveTheCable();

private:
    QString run(const QStringList& command) { return x.run(command); }
    QImage screenshot() { return x.screenshot(); }
    QPoint scenePoint(QPoint inScene) const {
        return client.topLeft() + ui::paintBoxRect.topLeft() + inScene;
    }
    bool blocksAt(const QImage& shot, const TCableModel& model) const;
    int load1WeightShown(const QImage& shot) const;
    void close();
    static int stepsWhileHeld(qint64 heldMs);
    void expectNoMoreSteps(int weight, QImage& shot);
    void holdAndExpectSteps(const QStringList& down, const QStringList& up, int pauseMs,
                            int weightBefore, QImage& shot);

    TXSession x;
    QProcess program;
    QString window;
    QRect client;
};

void TestProgramX11::init() {
    window = x.launch(program, {ZERLINTH_PROGRAM}, 15000);
    QVERIFY2(!window.isEmpty(), "the program showed no window");
    client = x.geometry(window);
}

void TestProgramX11::cleanup() {
    if (program.state() != QProcess::NotRunning) {
        program.kill();
        program.waitForFinished(5000);
    }
}

// Both weights' blocks are where the model puts them.
bool TestProgramX11::blocksAt(const QImage& shot, const TCableModel& model) const {
    for (std::size_t i = 1; i <= 2; ++i) {
        const QPoint p = scenePixel(model.loadPt[i].x, model.loadPt[i].y);
        for (const QPoint inBlock : {QPoint(-15, 65), QPoint(15, 65), QPoint(-15, 115)}) {
            const QPoint at = scenePoint(p + inBlock);
            if (!shot.rect().contains(at) || shot.pixel(at) != silver) {
                return false;
            }
        }
    }
    return true;
}

void TestProgramX11::close() {
    x.requestClose(window);
    QVERIFY(program.waitForFinished(15000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
}

void TestProgramX11::showsTheDefaultCableAndCloses() {
    // No window manager under bare Xvfb: the client area is where the program put it.
    QCOMPARE(client.size(), QSize(1109, 941));
    const QSize screen = x.screenSize();
    QCOMPARE(client.topLeft(), QPoint((screen.width() - 1109) / 2, (screen.height() - 941) / 2));

    TCableModel model;
    model.resetModel();
    QImage shot;
    QTRY_VERIFY_WITH_TIMEOUT(blocksAt(shot = screenshot(), model), 10000);
    QCOMPARE(shot.pixel(client.topLeft() + QPoint(6, 62)), qRgb(0, 0, 0)); // frame
    QCOMPARE(shot.pixel(client.topLeft() + QPoint(1090, 886)), qRgb(96, 0, 0));
    QCOMPARE(shot.pixel(client.topLeft() + QPoint(96, 49)), qRgb(0, 0, 0)); // bar
    close();
}

// The weight of load 1 whose blocks the screenshot shows, load 2 at weight
// 1; 0 when no weight fits.
int TestProgramX11::load1WeightShown(const QImage& shot) const {
    for (int w = 1; w <= 25; ++w) {
        TCableModel candidate;
        candidate.resetModel();
        candidate.loadPt[1].weight = static_cast<std::uint8_t>(w);
        candidate.solve();
        if (blocksAt(shot, candidate)) {
            return w;
        }
    }
    return 0;
}

// Held: a step at the press, then 550, 1050, 1500 ... ms after it.
int TestProgramX11::stepsWhileHeld(qint64 heldMs) {
    QList<int> stepTimes{0};
    for (int wait = ui::repeatFirstInterval - ui::repeatSpeedUp; stepTimes.size() < 30;
         wait = std::max(ui::repeatFastestInterval, wait - ui::repeatSpeedUp)) {
        stepTimes.append(stepTimes.last() + wait);
    }
    return int(
        std::count_if(stepTimes.begin(), stepTimes.end(), [&](int t) { return t < heldMs; }));
}

// Holds load1plus down for pauseMs with xdotool's down and up commands and
// checks load 1's weight, from weightBefore, against the schedule for the
// hold the X server saw: between the pause asked for and the time the whole
// command took. Then no step after the release.
void TestProgramX11::holdAndExpectSteps(const QStringList& down, const QStringList& up, int pauseMs,
                                        int weightBefore, QImage& shot) {
    QElapsedTimer clock;
    clock.start();
    run(QStringList{"xdotool"} + down + QStringList{"sleep", QString::number(pauseMs / 1000.0)} +
        up);
    const qint64 longestHold = clock.elapsed();
    const int fewest = weightBefore + stepsWhileHeld(pauseMs);
    const int most = weightBefore + stepsWhileHeld(longestHold);
    qInfo("held between %d and %lld ms: weight %d to %d", pauseMs, longestHold, fewest, most);
    int weight = 0;
    QTRY_VERIFY2_WITH_TIMEOUT((weight = load1WeightShown(screenshot())) >= fewest,
                              qPrintable(QString("weight %1").arg(weight)), 10000);
    QVERIFY2(weight <= most, qPrintable(QString("weight %1").arg(weight)));
    expectNoMoreSteps(weight, shot);
}

// No step after the release: watched longer than the slowest wait of the repeat.
void TestProgramX11::expectNoMoreSteps(int weight, QImage& shot) {
    QElapsedTimer watching;
    watching.start();
    while (watching.elapsed() < ui::repeatFirstInterval) {
        shot = screenshot();
        QCOMPARE(load1WeightShown(shot), weight);
    }
}

void TestProgramX11::clickAndHoldMoveTheCable() {
    const QImage before = screenshot();
    x.click(client.topLeft() + ui::adjustButtonRect(3).center()); // load1plus
    QTRY_COMPARE_WITH_TIMEOUT(load1WeightShown(screenshot()), 2, 10000);

    QImage shot;
    holdAndExpectSteps({"mousedown", "1"}, {"mouseup", "1"}, 1300, 2, shot);
    if (QTest::currentTestFailed()) {
        return;
    }
    const QRect valueBox = ui::placeOf("load1label").translated(client.topLeft());
    QVERIFY(shot.copy(valueBox) != before.copy(valueBox)); // the weight's box shows a new number
    const QRect line1Box = ui::placeOf("line1label").translated(client.topLeft());
    QVERIFY(shot.copy(line1Box) == before.copy(line1Box));
    close();
}

// The keyboard alone, with the X server repeating a held key as it does on
// a desktop: from line1plus, where the focus starts, Tab twice to load1plus;
// Space held for 1.2 s gives three steps (at 0, 550 and 1050 ms), and stops
// at its release.
void TestProgramX11::keysAloneMoveTheCable() {
    run({"xset", "r", "on"});
    run({"xdotool", "key", "--delay", "50", "Tab", "Tab"});
    QCOMPARE(1 + stepsWhileHeld(1200), 4);
    QImage shot;
    holdAndExpectSteps({"keydown", "space"}, {"keyup", "space"}, 1200, 1, shot);
    if (QTest::currentTestFailed()) {
        return;
    }
    close();
}

QTEST_GUILESS_MAIN(TestProgramX11)
#include "tst_program_x11.moc"
