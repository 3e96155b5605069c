// The built program under a real X server: it shows its window where it
// belongs, answers real mouse clicks and holds, and ends cleanly when closed.
// The test starts its own Xvfb, so it needs no display of its own.

#include "cable_model.h"
#include "scene.h"
#include "x_session.h"

#include <QImage>
#include <QProcess>
#include <QTest>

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

private:
    QString run(const QStringList& command) { return x.run(command); }
    QImage screenshot() { return x.screenshot(); }
    QPoint scenePoint(QPoint inScene) const { return client.topLeft() + QPoint(8, 64) + inScene; }
    bool blocksAt(const QImage& shot, const TCableModel& model) const;
    void close();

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

void TestProgramX11::clickAndHoldMoveTheCable() {
    const QImage before = screenshot();
    const QPoint load1plus = client.topLeft() + QPoint(218 + 11, 16 + 12);
    run({"xdotool", "mousemove", QString::number(load1plus.x()), QString::number(load1plus.y())});
    QTest::qWait(200);
    run({"xdotool", "click", "1"});
    TCableModel model;
    model.resetModel();
    model.applyStep(3);
    model.solve();
    QTRY_VERIFY_WITH_TIMEOUT(blocksAt(screenshot(), model), 10000);

    // Held for 1.3 s: steps at the press and 550 and 1050 ms after it.
    run({"xdotool", "mousedown", "1", "sleep", "1.3", "mouseup", "1"});
    QImage shot;
    int weight = 0;
    for (int attempt = 0; attempt < 50 && weight == 0; ++attempt) {
        shot = screenshot();
        for (int w = 1; w <= 25 && weight == 0; ++w) {
            TCableModel candidate;
            candidate.resetModel();
            candidate.loadPt[1].weight = static_cast<std::uint8_t>(w);
            candidate.solve();
            if (w >= 3 && blocksAt(shot, candidate)) {
                weight = w;
            }
        }
        if (weight == 0) {
            QTest::qWait(100);
        }
    }
    QCOMPARE(weight, 5);
    const QRect valueBox(client.topLeft() + QPoint(168, 16), QSize(50, 25));
    QVERIFY(shot.copy(valueBox) != before.copy(valueBox)); // the weight's box shows a new number
    const QRect line1Box(client.topLeft() + QPoint(46, 16), QSize(50, 25));
    QVERIFY(shot.copy(line1Box) == before.copy(line1Box));
    close();
}

QTEST_GUILESS_MAIN(TestProgramX11)
#include "tst_program_x11.moc"
