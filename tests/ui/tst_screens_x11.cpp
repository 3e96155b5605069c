// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The built program on screens of many sizes and pixel densities, each a
// private X server with a window manager: the whole window, frame and all,
// lies on the screen, at full size where it fits and smaller where it does
// not, and its buttons work where they are drawn.

#include "main_window.h"
#include "x_session.h"

#include <QProcess>
#include <QTest>

class TestScreensX11 : public QObject {
    Q_OBJECT

private slots:
    void wholeWindowOnEveryScreen_data();
    void wholeWindowOnEveryScreen();
};

void TestScreensX11::wholeWindowOnEveryScreen_data() {
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QString>("scaleFactor"); // QT_SCALE_FACTOR, empty for none
    QTest::addColumn<QSize>("client");        // the client area in device pixels

    QTest::newRow("1280x1024 fits") << QSize(1280, 1024) << QString() << QSize(1109, 941);
    QTest::newRow("2560x2048 at 2 fits") << QSize(2560, 2048) << "2" << QSize(2218, 1882);
    // Smaller: 941 pixels high with the frame allowance do not fit, so 0.76 of it.
    QTest::newRow("1366x768") << QSize(1366, 768) << QString() << QSize(843, 715);
    QTest::newRow("1280x800") << QSize(1280, 800) << QString() << QSize(876, 743);
    QTest::newRow("1024x768") << QSize(1024, 768) << QString() << QSize(843, 715);
    QTest::newRow("1920x1080 at 1.5") << QSize(1920, 1080) << "1.5" << QSize(1215, 1031);
}

void TestScreensX11::wholeWindowOnEveryScreen() {
    QFETCH(QSize, screen);
    QFETCH(QString, scaleFactor);
    QFETCH(QSize, client);

    TXSession x(screen);
    QVERIFY2(x.start(), qPrintable(x.error()));
    QVERIFY2(x.startWindowManager(), qPrintable(x.error()));
    QProcessEnvironment env = x.environment();
    if (!scaleFactor.isEmpty()) {
        env.insert("QT_SCALE_FACTOR", scaleFactor);
    }
    QProcess program;
    const QString window = x.launch(program, {ZERLINTH_PROGRAM}, 15000, env);
    QVERIFY2(!window.isEmpty(), "the program showed no window");

    const QRect inside = x.geometry(window);
    QCOMPARE(inside.size(), client);
    QRect whole;
    QTRY_VERIFY_WITH_TIMEOUT(QRect(QPoint(0, 0), screen).contains(whole = x.frameGeometry(window)),
                             10000);
    QVERIFY2(whole.height() > client.height(), "the window has its title bar");

    // load1plus where it is drawn: its value box shows a new number.
    const double toDevice = double(client.width()) / ui::clientWidth;
    const auto onScreen = [&](const QRect& r) {
        return QRect(inside.topLeft() + r.topLeft() * toDevice, r.size() * toDevice);
    };
    const QRect valueBox = onScreen(ui::placeOf("load1label")).adjusted(2, 2, -2, -2);
    const QImage before = x.screenshot().copy(valueBox);
    x.click(onScreen(ui::adjustButtonRect(3)).center());
    QTRY_VERIFY_WITH_TIMEOUT(x.screenshot().copy(valueBox) != before, 10000);

    program.kill();
    program.waitForFinished(5000);
}

QTEST_GUILESS_MAIN(TestScreensX11)
#include "tst_screens_x11.moc"
