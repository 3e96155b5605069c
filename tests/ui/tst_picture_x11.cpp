// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The built program's picture on real X servers at the scales of common
// laptops, fractional ones where the window shrinks to fit among them: a
// walk of steps out and back shows again the very picture it started with,
// and the same cable reached by another order of steps is the same picture,
// as the screen shows them.

#include "layout.h"
#include "x_session.h"

#include <QProcess>
#include <QTemporaryFile>
#include <QTest>

#include <algorithm>

namespace {

// Load 1 heavier, the lines longer and shorter: no step meets a limit.
const QStringList walk{"load1plus", "line1plus", "load2plus", "line3min",
                       "load1plus", "line2plus", "load2plus", "line1min"};

QString opposite(QString name) {
    return name.endsWith("plus") ? name.replace("plus", "min") : name.replace("min", "plus");
}

} // namespace

class TestPictureX11 : public QObject {
    Q_OBJECT

private slots:
    void walkOutAndBackOnTheScreen_data();
    void walkOutAndBackOnTheScreen();
};

void TestPictureX11::walkOutAndBackOnTheScreen_data() {
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("dpi");             // Xft.dpi, 0 for none
    QTest::addColumn<QString>("scaleFactor"); // QT_SCALE_FACTOR, empty for none

    QTest::newRow("1280x1024") << QSize(1280, 1024) << 0 << QString();
    QTest::newRow("2560x2048 at 2") << QSize(2560, 2048) << 0 << "2";
    // 1.25 and 1.5 device pixels to the pixel, the window smaller to fit.
    QTest::newRow("1600x900 at 120 dpi") << QSize(1600, 900) << 120 << QString();
    QTest::newRow("1920x1080 at 144 dpi") << QSize(1920, 1080) << 144 << QString();
    QTest::newRow("1366x768 at 120 dpi") << QSize(1366, 768) << 120 << QString();
}

void TestPictureX11::walkOutAndBackOnTheScreen() {
    QFETCH(QSize, screen);
    QFETCH(int, dpi);
    QFETCH(QString, scaleFactor);

    TXSession x(screen);
    QVERIFY2(x.start(), qPrintable(x.error()));
    if (dpi > 0) {
        QTemporaryFile resources;
        QVERIFY(resources.open());
        resources.write(QString("Xft.dpi: %1\n").arg(dpi).toLatin1());
        resources.flush();
        x.run({"xrdb", "-merge", resources.fileName()});
        QVERIFY2(x.run({"xrdb", "-query"}).contains(QString::number(dpi)),
                 "xrdb did not take the resource");
    }
    QProcessEnvironment env = x.environment();
    if (!scaleFactor.isEmpty()) {
        env.insert("QT_SCALE_FACTOR", scaleFactor);
    }
    QProcess program;
    const QString window = x.launch(program, {ZERLINTH_PROGRAM}, 15000, env);
    QVERIFY2(!window.isEmpty(), "the program showed no window");

    // The window's pixels to the layout's, whatever its ratio and scale.
    const QRect inside = x.geometry(window);
    const double toDevice = double(inside.width()) / ui::clientWidth;
    qInfo("window %dx%d, %g device pixels to a pixel of the layout", inside.width(),
          inside.height(), toDevice);
    const auto onScreen = [&](const QRect& r) {
        return QRect(inside.topLeft() + r.topLeft() * toDevice, r.size() * toDevice);
    };
    // The scene area, a device pixel in from its rounded edges.
    const QRect scene = onScreen(ui::paintBoxRect).adjusted(1, 1, -1, -1);
    const auto shot = [&] { return x.screenshot().copy(scene); };
    // The picture once the server has done drawing it: two shots alike.
    const auto settled = [&] {
        QImage last = shot(), now;
        while ((now = shot()) != last) {
            last = now;
        }
        return now;
    };
    const auto press = [&](const QStringList& names) {
        for (const QString& name : names) {
            const QImage before = settled();
            x.click(onScreen(ui::placeOf(name.toStdString())).center());
            QTRY_VERIFY2_WITH_TIMEOUT(shot() != before, qPrintable(name + " changed nothing"),
                                      10000);
        }
    };

    QTRY_VERIFY_WITH_TIMEOUT(shot().pixel(scene.width() / 2, scene.height() / 2) != qRgb(0, 0, 0),
                             10000);
    const QImage first = settled();
    press(walk);
    const QImage far = settled();
    QStringList back;
    for (auto name = walk.crbegin(); name != walk.crend(); ++name) {
        back.append(opposite(*name));
    }
    press(back);
    QVERIFY2(settled() == first, "out and back, the picture is not the first one");

    // The far end again, the steps that add first.
    QStringList reordered = walk;
    std::stable_partition(reordered.begin(), reordered.end(),
                          [](const QString& name) { return name.endsWith("plus"); });
    QVERIFY(reordered != walk);
    press(reordered);
    QVERIFY2(settled() == far, "the same cable in another order is another picture");

    program.kill();
    program.waitForFinished(5000);
}

QTEST_GUILESS_MAIN(TestPictureX11)
#include "tst_picture_x11.moc"
