// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The built program given a size it did not ask for, by a window manager
// that ignores its fixed size (matchbox makes every window as large as the
// screen allows) or by the X server told so directly (xdotool windowsize,
// as such a manager does): larger, the extra area is the window's face,
// never black; smaller, the window is laid out at the scale that fits, and
// every control works where it is drawn.

#include "canvas.h"
#include "layout.h"
#include "opener_log.h"
#include "screen_fit.h"
#include "x_session.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegion>
#include <QTemporaryDir>
#include <QTest>

class TestImposedSizeX11 : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void givenSize_data();
    void givenSize();

private:
    QProcess program;
};

void TestImposedSizeX11::cleanup() {
    if (program.state() != QProcess::NotRunning) {
        program.kill();
        program.waitForFinished(5000);
    }
}

void TestImposedSizeX11::givenSize_data() {
    QTest::addColumn<QString>("windowManager"); // none when empty
    QTest::addColumn<QList<QSize>>("sizes");    // given one after the other; none for the manager's
    QTest::addColumn<double>("scale");          // the layout's at the last size

    QTest::newRow("matchbox, larger") << "matchbox-window-manager" << QList<QSize>{} << 1.0;
    QTest::newRow("larger") << QString() << QList<QSize>{{1180, 980}} << 1.0;
    QTest::newRow("smaller") << QString() << QList<QSize>{{800, 600}} << 0.63;
    QTest::newRow("narrower") << QString() << QList<QSize>{{700, 941}} << 0.63;
    QTest::newRow("smaller, then larger again")
        << QString() << QList<QSize>{{800, 600}, {1180, 980}} << 1.0;
}

void TestImposedSizeX11::givenSize() {
    QFETCH(QString, windowManager);
    QFETCH(QList<QSize>, sizes);
    QFETCH(double, scale);

    TXSession x;
    QVERIFY2(x.start(), qPrintable(x.error()));
    if (!windowManager.isEmpty()) {
        QVERIFY2(x.startWindowManager(windowManager), qPrintable(x.error()));
    }
    const TOpenerLog opener; // notes what the program asks the desktop to open
    const QString window =
        x.launch(program, {ZERLINTH_PROGRAM}, 15000, opener.onPath(x.environment()));
    QVERIFY2(!window.isEmpty(), "the program showed no window");
    for (const QSize& size : sizes) {
        x.run({"xdotool", "windowsize", "--sync", window, QString::number(size.width()),
               QString::number(size.height())});
    }

    // Given the size, the window stays so and shows the same from then on.
    QRect client;
    QImage shot, last;
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     client = x.geometry(window);
                     shot = x.screenshot().copy(client);
                     const bool settled =
                         shot == last && (sizes.isEmpty() ? client.size() != QSize(1109, 941)
                                                          : client.size() == sizes.last());
                     last = shot;
                     return settled;
                 },
                 15000),
             qPrintable(QString("the window is %1 x %2").arg(client.width()).arg(client.height())));
    const QSize layout =
        canvas::devicePixels(QRect(0, 0, ui::clientWidth, ui::clientHeight), scale).size();
    QCOMPARE(scaleWithin(QSize(ui::clientWidth, ui::clientHeight), client.size()), scale);
    QVERIFY2(layout.width() <= client.width() && layout.height() <= client.height(),
             "the layout is cut off");

    // Outside the layout, the window's face; inside, its face above the
    // scene's frame (where a window drawn only in part is black).
    const QRgb face = ui::colour::face;
    const QRegion outside =
        QRegion(QRect(QPoint(0, 0), client.size())) - QRegion(QRect(QPoint(0, 0), layout));
    int black = 0, other = 0;
    for (const QRect& r : outside) {
        for (int y = r.top(); y <= r.bottom(); ++y) {
            for (int x0 = r.left(); x0 <= r.right(); ++x0) {
                const QRgb pixel = shot.pixel(x0, y);
                black += pixel == qRgb(0, 0, 0);
                other += pixel != face;
            }
        }
    }
    QVERIFY2(other == 0, qPrintable(QString("%1 pixels outside the layout are not the face, %2 "
                                            "of them black")
                                        .arg(other)
                                        .arg(black)));
    QCOMPARE(shot.pixel(QPoint(500, 58) * scale), face);

    // Every control where it is drawn.
    const auto at = [&](const char* name) {
        return canvas::devicePixels(ui::placeOf(name), scale).translated(client.topLeft());
    };
    const QRect load1 = at("load1label").adjusted(2, 2, -2, -2);
    const QImage load1Before = x.screenshot().copy(load1);
    x.click(at("load1plus").center());
    QVERIFY(QTest::qWaitFor([&] { return x.screenshot().copy(load1) != load1Before; }, 10000));
    const QImage dataBefore = x.screenshot().copy(at("dataBtn"));
    x.click(at("dataBtn").center());
    QVERIFY(QTest::qWaitFor([&] { return x.screenshot().copy(at("dataBtn")) != dataBefore; },
                            10000)); // "hide data"
    x.click(at("resetBtn").center());
    QVERIFY(QTest::qWaitFor([&] { return x.screenshot().copy(load1) == load1Before; }, 10000));
    x.click(at("helpBtn").center());
    QVERIFY(QTest::qWaitFor([&] { return opener.called(); }, 10000));
}

QTEST_GUILESS_MAIN(TestImposedSizeX11)
#include "tst_imposed_size_x11.moc"
