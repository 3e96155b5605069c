// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The focus ring shows only while the user moves through the window by
// keyboard: a press of any mouse button anywhere in the window takes it away,
// and the focused control draws itself again without it. In the window the
// press also takes the focus to the window itself; the controls end the ring
// of their own accord too, where the press leaves the focus where it is.

#include "focus_ring.h"
#include "form_test_access.h"

#include <QApplication>
#include <QPaintEvent>
#include <QTest>

namespace {

// The areas a widget was asked to paint.
struct TPaints : QObject {
    QRegion painted;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            painted += static_cast<QPaintEvent*>(event)->region();
        }
        return false;
    }
};

} // namespace

class TestFocusRing : public QObject {
    Q_OBJECT

private slots:
    void mousePressTakesTheRingAway_data();
    void mousePressTakesTheRingAway();
    void pressedControlEndsTheRing_data();
    void pressedControlEndsTheRing();
};

void TestFocusRing::mousePressTakesTheRingAway_data() {
    QTest::addColumn<QString>("pressed"); // the control pressed, or the window itself
    QTest::addColumn<QPoint>("at");       // within it
    QTest::addColumn<Qt::MouseButton>("button");

    QTest::newRow("the focused button") << "load1plus" << QPoint(5, 5) << Qt::LeftButton;
    QTest::newRow("another button") << "resetBtn" << QPoint(5, 5) << Qt::LeftButton;
    QTest::newRow("a right press on a button") << "line3min" << QPoint(5, 5) << Qt::RightButton;
    QTest::newRow("the picture") << "PaintBox1" << QPoint(300, 300) << Qt::LeftButton;
    QTest::newRow("a value box") << "line2label" << QPoint(5, 5) << Qt::LeftButton;
    QTest::newRow("a caption") << "Label3" << QPoint(5, 5) << Qt::LeftButton;
    QTest::newRow("the window's face") << "Form1" << QPoint(700, 40) << Qt::LeftButton;
}

void TestFocusRing::mousePressTakesTheRingAway() {
    QFETCH(QString, pressed);
    QFETCH(QPoint, at);
    QFETCH(Qt::MouseButton, button);

    TForm1 form;
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    for (int i = 0; i < 2; ++i) { // from line1plus, which has the focus at start, to load1plus
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    auto* focused = form.findChild<TSpeedButton*>("load1plus");
    QCOMPARE(QApplication::focusWidget(), focused);
    QVERIFY(focused->showsFocusRing());

    QCoreApplication::processEvents(); // what the focus asked to paint, painted
    TPaints paints;
    focused->installEventFilter(&paints);
    QWidget* target = pressed == "Form1" ? &form : form.findChild<QWidget*>(pressed);
    QVERIFY(target);
    QTest::mousePress(target, button, {}, at);
    QVERIFY(!focused->showsFocusRing());
    QVERIFY(QTest::qWaitFor([&] { return (focusRingArea(focused) - paints.painted).isEmpty(); }));
    QTest::mouseRelease(target, button, {}, at);
    // Pressed by the mouse, no control takes the keyboard focus.
    for (const auto* control : form.findChildren<TSpeedButton*>()) {
        QVERIFY2(!control->showsFocusRing(), qPrintable(control->objectName()));
    }
}

// A window that takes no focus: a press on a control leaves the focus on
// the one reached by Tab, and the ring goes all the same.
void TestFocusRing::pressedControlEndsTheRing_data() {
    QTest::addColumn<bool>("onPicture"); // else on another button
    QTest::newRow("a press on a button") << false;
    QTest::newRow("a press on the picture") << true;
}

void TestFocusRing::pressedControlEndsTheRing() {
    QFETCH(bool, onPicture);
    QWidget window;
    window.setFocusPolicy(Qt::NoFocus);
    window.resize(200, 200);
    auto* focused = new TSpeedButton("+", &window);
    focused->setGeometry(0, 0, 23, 25);
    auto* other = new TSpeedButton("-", &window);
    other->setGeometry(30, 0, 23, 25);
    auto* picture = new TPaintBox(QSize(100, 100), &window);
    picture->move(0, 50);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    other->setFocus(Qt::OtherFocusReason);
    focused->setFocus(Qt::TabFocusReason);
    QVERIFY(focused->showsFocusRing());

    QCoreApplication::processEvents(); // what the focus asked to paint, painted
    TPaints paints;
    focused->installEventFilter(&paints);
    QWidget* target = onPicture ? static_cast<QWidget*>(picture) : other;
    QTest::mousePress(target, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(QApplication::focusWidget(), focused);
    QVERIFY(!focused->showsFocusRing());
    QVERIFY(QTest::qWaitFor([&] { return (focusRingArea(focused) - paints.painted).isEmpty(); }));
    QTest::mouseRelease(target, Qt::LeftButton, {}, QPoint(5, 5));
}

QTEST_MAIN(TestFocusRing)
#include "tst_focus_ring.moc"
