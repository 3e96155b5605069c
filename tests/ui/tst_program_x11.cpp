// The built program under a real X server: it shows its window where it
// belongs, answers real mouse clicks and holds, and ends cleanly when closed.
// The test starts its own Xvfb, so it needs no display of its own.

#include "cable_model.h"
#include "scene.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr QSize screenSize(1280, 1024);
const QRgb silver = qRgb(192, 192, 192);

} // namespace

class TestProgramX11 : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void showsTheDefaultCableAndCloses();
    void clickAndHoldMoveTheCable();

private:
    QString run(const QStringList& command);
    QImage screenshot();
    QRect windowGeometry();
    QPoint scenePoint(QPoint inScene) const { return client.topLeft() + QPoint(8, 64) + inScene; }
    bool blocksAt(const QImage& shot, const TCableModel& model) const;
    void close();

    QProcess xvfb;
    QTemporaryDir runtimeDir;
    QProcessEnvironment env;
    QProcess program;
    QString window;
    QRect client;
};

void TestProgramX11::initTestCase() {
    for (const char* tool : {"Xvfb", "xdotool", "xwininfo", "import"}) {
        QVERIFY2(!QStandardPaths::findExecutable(tool).isEmpty(), tool);
    }
    // Xvfb picks a free display itself and writes its number once it is ready.
    xvfb.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    xvfb.start("Xvfb", {"-displayfd", "1", "-screen", "0",
                        QString("%1x%2x24").arg(screenSize.width()).arg(screenSize.height()),
                        "-nolisten", "tcp"});
    QVERIFY(xvfb.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(xvfb.canReadLine(), 15000);
    const QString display = ":" + QString::fromLatin1(xvfb.readLine()).trimmed();

    env = QProcessEnvironment::systemEnvironment();
    env.remove("QT_QPA_PLATFORM");
    env.remove("WAYLAND_DISPLAY");
    env.insert("DISPLAY", display);
    env.insert("XDG_RUNTIME_DIR", runtimeDir.path());
}

void TestProgramX11::cleanupTestCase() {
    xvfb.terminate();
    xvfb.waitForFinished(5000);
}

void TestProgramX11::init() {
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(ZERLINTH_PROGRAM, {});
    QVERIFY(program.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(
        !(window = run({"xdotool", "search", "--onlyvisible", "--name", "^Zerlinth$"})).isEmpty(),
        15000);
    window = window.section('\n', 0, 0);
    client = windowGeometry();
}

void TestProgramX11::cleanup() {
    if (program.state() != QProcess::NotRunning) {
        program.kill();
        program.waitForFinished(5000);
    }
}

QString TestProgramX11::run(const QStringList& command) {
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(command.first(), command.mid(1));
    p.waitForFinished(20000);
    return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
}

QImage TestProgramX11::screenshot() {
    QProcess p;
    p.setProcessEnvironment(env);
    p.start("import", {"-window", "root", "png:-"});
    p.waitForFinished(20000);
    return QImage::fromData(p.readAllStandardOutput(), "PNG").convertToFormat(QImage::Format_RGB32);
}

QRect TestProgramX11::windowGeometry() {
    const QString info = run({"xwininfo", "-id", window});
    auto field = [&](const char* name) {
        const QRegularExpression re(QString(name) + R"(:\s+(-?\d+))");
        return re.match(info).captured(1).toInt();
    };
    return QRect(field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"),
                 field("Height"));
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
    run({"xdotool", "windowfocus", "--sync", window});
    run({"xdotool", "key", "--clearmodifiers", "ctrl+q"});
    QVERIFY(program.waitForFinished(15000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
}

void TestProgramX11::showsTheDefaultCableAndCloses() {
    // No window manager under bare Xvfb: the client area is where the program put it.
    QCOMPARE(client.size(), QSize(1109, 941));
    QCOMPARE(client.topLeft(), QPoint((screenSize.width() - 1109) / 2, (screenSize.height() - 941) / 2));

    TCableModel model;
    model.resetModel();
    QImage shot;
    QTRY_VERIFY_WITH_TIMEOUT(blocksAt(shot = screenshot(), model), 10000);
    QCOMPARE(shot.pixel(client.topLeft() + QPoint(6, 62)), qRgb(0, 0, 0));        // frame
    QCOMPARE(shot.pixel(client.topLeft() + QPoint(1090, 886)), qRgb(96, 0, 0));
    QCOMPARE(shot.pixel(client.topLeft() + QPoint(96, 49)), qRgb(0, 0, 0));       // bar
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
