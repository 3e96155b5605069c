// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The ten adjust buttons with their auto-repeat, and reset.

#include "form_test_access.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionToolButton>
#include <QTest>
#include <QWindow>

#include <functional>

using A = TFormTestAccess;

namespace {

// Looks a button up by its object name. A wrong name ends the whole run through qFatal rather than
// failing one test, so callers use the result without checking it for null.
TSpeedButton* button(TForm1& form, const char* name) {
    auto* b = form.findChild<TSpeedButton*>(name);
    if (!b) {
        qFatal("no button %s", name);
    }
    return b;
}

// The picture of a freshly reset model, painted straight into a scene map without a window. It is
// the reference against which the scene area is compared after a reset.
QImage defaultPicture() {
    TCableModel m;
    m.resetModel();
    TSceneMap map;
    paintScene(map, m);
    return map.image;
}

} // namespace

using TInterruption = std::function<void(TForm1&, TSpeedButton*, QWidget* other)>;
// Makes the function type storable in a QVariant, which a column of test data needs. The macro
// specialises a Qt template, so it has to stand outside the anonymous namespace.
Q_DECLARE_METATYPE(TInterruption)

class TestAdjustButtons : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs these slots in the order declared, and a slot with a _data partner once for
    // each row the partner adds. Every test makes its own TForm1, so none depends on what another
    // left behind.
    void clickStepsExactlyOnce_data();
    void clickStepsExactlyOnce();
    void rightButtonStepsLikeLeft();
    void looksAsAPainterDrawsThem_data();
    void looksAsAPainterDrawsThem();
    void releaseOffTheButtonStopsRepeat();
    void repeatSchedule();
    void repeatEndsWhenTheReleaseCannotCome_data();
    void repeatEndsWhenTheReleaseCannotCome();
    void secondMouseButtonGoesToTheHeldButton();
    void nothingChangesAtALimit();
    void bracketFollowsLengthsOnly();
    void resetHidesReadoutAndRestoresDefaults();
};

// Each row expects the starting values 12, 1, 12, 1, 12 with the button's own value moved by one.
// The two "at 1" rows expect no change, because a weight of 1 goes no lower.
void TestAdjustButtons::clickStepsExactlyOnce_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<QString>>("values"); // line1, load1, line2, load2, line3
    QTest::newRow("line1plus") << "line1plus" << QList<QString>{"13", "1", "12", "1", "12"};
    QTest::newRow("line1min") << "line1min" << QList<QString>{"11", "1", "12", "1", "12"};
    QTest::newRow("load1plus") << "load1plus" << QList<QString>{"12", "2", "12", "1", "12"};
    QTest::newRow("load1min at 1") << "load1min" << QList<QString>{"12", "1", "12", "1", "12"};
    QTest::newRow("line2plus") << "line2plus" << QList<QString>{"12", "1", "13", "1", "12"};
    QTest::newRow("line2min") << "line2min" << QList<QString>{"12", "1", "11", "1", "12"};
    QTest::newRow("load2plus") << "load2plus" << QList<QString>{"12", "1", "12", "2", "12"};
    QTest::newRow("load2min at 1") << "load2min" << QList<QString>{"12", "1", "12", "1", "12"};
    QTest::newRow("line3plus") << "line3plus" << QList<QString>{"12", "1", "12", "1", "13"};
    QTest::newRow("line3min") << "line3min" << QList<QString>{"12", "1", "12", "1", "11"};
}

void TestAdjustButtons::clickStepsExactlyOnce() {
    QFETCH(QString, name);
    QFETCH(QList<QString>, values);
    TForm1 form;
    TSpeedButton* b = button(form, qPrintable(name));
    QTest::mouseClick(b, Qt::LeftButton);
    QCOMPARE(A::values(form), values);
    // The form keeps the Tag of the button pressed last as an 8-bit code, hence the cast before
    // comparing.
    QCOMPARE(form.btnCode(), std::uint8_t(b->Tag()));
    // The click's press starts the repeat, so an idle timer here shows that its release stopped it
    // again.
    QVERIFY(!A::timer(form)->isActive());
    const TCableModel& m = form.cable();
    // The labels could be right while the model is not, so the model is compared as well. Its
    // lines and loads are counted from 1, as the labels are.
    const QList<QString> model{QString::number(m.lineLen[1]), QString::number(m.loadPt[1].weight),
                               QString::number(m.lineLen[2]), QString::number(m.loadPt[2].weight),
                               QString::number(m.lineLen[3])};
    QCOMPARE(model, values);
}

void TestAdjustButtons::rightButtonStepsLikeLeft() {
    TForm1 form;
    TSpeedButton* b = button(form, "line1plus");
    for (const Qt::MouseButton mouse : {Qt::RightButton, Qt::MiddleButton}) {
        QTest::mousePress(b, mouse);
        QVERIFY(A::timer(form)->isActive());
        QTest::mouseRelease(b, mouse);
        QVERIFY(!A::timer(form)->isActive());
    }
    QCOMPARE(A::values(form).first(), QString("14"));
}

void TestAdjustButtons::releaseOffTheButtonStopsRepeat() {
    TForm1 form;
    form.show();
    // The native window exists and takes events only once the form is shown, and windowHandle()
    // would be null before that.
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QWindow* window = form.windowHandle();
    TSpeedButton* b = button(form, "load1plus");
    // The centre is in the coordinates of the button's parent. It serves as a position in the
    // window because the two have the same origin.
    const QPoint onButton = b->geometry().center();
    // The events go to the window, not to the button, so that Qt itself decides which widget
    // receives them. The release over the scene must still reach the button that took the press.
    QTest::mousePress(window, Qt::LeftButton, {}, onButton);
    QVERIFY(b->isDown());
    QVERIFY(A::timer(form)->isActive());
    QTest::mouseMove(window, QPoint(600, 500));
    QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(600, 500)); // over the scene
    QVERIFY(!b->isDown());
    QVERIFY(!A::timer(form)->isActive());
    // The weight went from 1 to 2 at the press, and neither the move nor the release added a step.
    QCOMPARE(A::values(form)[1], QString("2"));
}

// Holding load2plus from weight 1: a step at the press, then one at each tick;
// every tick shortens the wait for the next by 50 ms, down to 200.
void TestAdjustButtons::repeatSchedule() {
    TForm1 form;
    QTimer* timer = A::timer(form);
    TSpeedButton* b = button(form, "load2plus");
    QTest::mousePress(b, Qt::LeftButton);
    QCOMPARE(A::values(form)[3], QString("2"));
    QCOMPARE(timer->interval(), 550);

    // The first wait is the one set by the press, the others those set by the ticks: 550 less
    // seven times 50 is 200, and there it stays.
    const QList<int> expectedWaits{550, 500, 450, 400, 350, 300, 250, 200, 200, 200};
    QList<int> waits{timer->interval()};
    QList<int> stepTimes{0}; // ms after the press at which each step is made
    int weightAtStep24 = 0;
    // Step 1 was the press, so this loop makes steps 2 to 30 by calling the tick itself, without
    // waiting. After step n the weight is n + 1, until the limit of 25 is reached at step 24.
    for (int step = 2; step <= 30; ++step) {
        // Read before the tick, which sets a shorter interval for the step after it.
        stepTimes.append(stepTimes.last() + timer->interval());
        form.Timer1Timer(); // the tick the timer would deliver
        waits.append(timer->interval());
        if (step == 23) {
            QCOMPARE(A::values(form)[3], QString("24"));
        }
        if (step == 24) {
            weightAtStep24 = form.cable().loadPt[2].weight;
        }
    }
    QCOMPARE(waits.mid(0, expectedWaits.size()), expectedWaits);
    QCOMPARE(waits.last(), 200);
    QCOMPARE(stepTimes.mid(0, 9), (QList<int>{0, 550, 1050, 1500, 1900, 2250, 2550, 2800, 3000}));
    // The ninth step comes at 3000 ms, and the fifteen after it follow 200 ms apart: 3000 + 15 *
    // 200 = 6000.
    QCOMPARE(stepTimes[23], 6000); // the 24th step
    QCOMPARE(weightAtStep24, 25);
    QCOMPARE(A::values(form)[3], QString("25")); // and stays
    // Reaching the limit does not end the repeat: the last six ticks changed nothing, yet the
    // timer runs on until the release.
    QVERIFY(timer->isActive());

    QTest::mouseRelease(b, Qt::LeftButton);
    QVERIFY(!timer->isActive());
    QTest::mousePress(button(form, "load2min"), Qt::LeftButton); // a new press starts afresh
    QCOMPARE(timer->interval(), 550);
    QCOMPARE(A::values(form)[3], QString("24"));
    QTest::mouseRelease(button(form, "load2min"), Qt::LeftButton);
}

// Each row is a function that takes the form, the held button and a second window, and does the
// one thing that keeps the release from coming.
void TestAdjustButtons::repeatEndsWhenTheReleaseCannotCome_data() {
    QTest::addColumn<TInterruption>("interrupt");
    QTest::newRow("window hidden")
        << TInterruption([](TForm1& f, TSpeedButton*, QWidget*) { f.hide(); });
    QTest::newRow("window minimised")
        << TInterruption([](TForm1& f, TSpeedButton*, QWidget*) { f.showMinimized(); });
    QTest::newRow("window deactivated")
        << TInterruption([](TForm1&, TSpeedButton*, QWidget* other) {
               other->show();
               QApplication::setActiveWindow(other);
           });
    QTest::newRow("button disabled")
        << TInterruption([](TForm1&, TSpeedButton* b, QWidget*) { b->setEnabled(false); });
    QTest::newRow("button hidden")
        << TInterruption([](TForm1&, TSpeedButton* b, QWidget*) { b->hide(); });
    // This row delivers a tick itself. The weight must be the same afterwards, so the tick has to
    // end the repeat without making its step.
    QTest::newRow("mouse taken by another window")
        << TInterruption([](TForm1& f, TSpeedButton*, QWidget* other) {
               other->show();
               other->grabMouse();
               A::repeatTick(f); // the next tick finds the mouse gone
           });
}

// Whatever takes the held button's release away ends the repeat at once:
// no step comes after it, and the button is no longer held.
void TestAdjustButtons::repeatEndsWhenTheReleaseCannotCome() {
    QFETCH(TInterruption, interrupt);
    TForm1 form;
    QWidget other;
    other.resize(100, 100);
    form.show();
    // The form must be the active window before the press, or the row that deactivates it would
    // have nothing to take away.
    QApplication::setActiveWindow(&form);
    QVERIFY(QTest::qWaitForWindowActive(&form));
    TSpeedButton* b = button(form, "load1plus");
    QTest::mousePress(b, Qt::LeftButton);
    // The press took the weight from 1 to 2 and this tick takes it to 3, the value that must still
    // stand after the interruption.
    form.Timer1Timer(); // the repeat is under way
    QCOMPARE(A::values(form)[1], QString("3"));
    QVERIFY(A::timer(form)->isActive());

    interrupt(form, b, &other);
    // Only the row in which the other window takes the mouse has a grab to give back; in the
    // others this does nothing.
    other.releaseMouse();
    QVERIFY(!A::timer(form)->isActive());
    QVERIFY(!b->isDown());
    QCOMPARE(A::values(form)[1], QString("3"));
}

// A press of another mouse button while one is held goes to the held button
// and steps again; letting go of either ends the repeat.
void TestAdjustButtons::secondMouseButtonGoesToTheHeldButton() {
    TForm1 form;
    TSpeedButton* b = button(form, "line3plus");
    QTest::mousePress(b, Qt::LeftButton);
    QTest::mousePress(b, Qt::RightButton);
    // Both presses stepped: 12 to 13 with the left button, then 14 with the right.
    QCOMPARE(A::values(form)[4], QString("14"));
    QVERIFY(A::timer(form)->isActive());
    QCOMPARE(A::timer(form)->interval(), 550); // started afresh
    QTest::mouseRelease(b, Qt::RightButton);
    QVERIFY(!A::timer(form)->isActive());
    QTest::mouseRelease(b, Qt::LeftButton);
    QVERIFY(!b->isDown());
}

void TestAdjustButtons::nothingChangesAtALimit() {
    TForm1 form;
    TSpeedButton* line2min = button(form, "line2min");
    for (int i = 0; i < 10; ++i) {
        QTest::mouseClick(line2min, Qt::LeftButton);
    }
    QCOMPARE(A::values(form), (QList<QString>{"12", "1", "2", "1", "12"})); // sum 26
    QLabel* status = form.findChild<QLabel*>("msglabel");
    // A text the form would not write itself, so that any new report, even an "OK", would show.
    status->setText("earlier");
    // The key changes whenever the image is drawn on or replaced, so it also catches a repaint
    // that ends in the same pixels.
    const qint64 picture = A::sceneMap(form).cacheKey();

    QTest::mousePress(line2min, Qt::LeftButton);
    for (int tick = 0; tick < 5; ++tick) {
        form.Timer1Timer();
    }
    QTest::mouseRelease(line2min, Qt::LeftButton);
    QCOMPARE(A::values(form), (QList<QString>{"12", "1", "2", "1", "12"}));
    QCOMPARE(status->text(), QString("earlier"));
    QCOMPARE(A::sceneMap(form).cacheKey(), picture);
}

void TestAdjustButtons::bracketFollowsLengthsOnly() {
    TForm1 form;
    // A reference to the form's own model, which follows the clicks below; the values to compare
    // with are therefore copied first.
    const TCableModel& m = form.cable();
    const double low = m.angleLow, high = m.angleHigh;
    const double y1 = m.loadPt[1].y;

    // A weight leaves the bracket of angles alone but moves the load, whereas a length, further
    // down, must move both ends of the bracket.
    QTest::mouseClick(button(form, "load1plus"), Qt::LeftButton);
    QCOMPARE(m.angleLow, low);
    QCOMPARE(m.angleHigh, high);
    QVERIFY(m.loadPt[1].y != y1); // solved again

    QTest::mouseClick(button(form, "line3plus"), Qt::LeftButton);
    QVERIFY(m.angleLow != low);
    QVERIFY(m.angleHigh != high);
    QVERIFY(m.validData);
    QCOMPARE(A::status(form), QString("OK"));
}

// Changes a length, a weight and the readout first, so that the reset has something of each to
// undo.
void TestAdjustButtons::resetHidesReadoutAndRestoresDefaults() {
    TForm1 form;
    QTest::mouseClick(button(form, "line1plus"), Qt::LeftButton);
    QTest::mouseClick(button(form, "load2plus"), Qt::LeftButton);
    QTest::mouseClick(A::dataBtn(form), Qt::LeftButton);
    QCOMPARE(A::dataBtn(form)->caption(), QString("hide data"));

    QTest::mouseClick(button(form, "resetBtn"), Qt::LeftButton);
    QCOMPARE(A::values(form), (QList<QString>{"12", "1", "12", "1", "12"}));
    QCOMPARE(A::dataBtn(form)->caption(), QString("show data"));
    QCOMPARE(A::dataBtn(form)->Tag(), 0);
    QCOMPARE(A::status(form), QString("OK"));
    // QImage compares size and format as well as pixels, which is why shownScene converts what it
    // grabs.
    QVERIFY(A::shownScene(form) == defaultPicture());
}

void TestAdjustButtons::looksAsAPainterDrawsThem_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("down");
    // These five cover each caption colour the test knows, with two of the black adjust buttons
    // among them.
    for (const char* name : {"load1plus", "line3min", "dataBtn", "resetBtn", "helpBtn"}) {
        QTest::addRow("%s, flat", name) << QString(name) << false;
        QTest::addRow("%s, held", name) << QString(name) << true;
    }
}

// The looks a button keeps are the ones a painter draws: the style's panel
// when held, and the caption centred in the button, one pixel lower and
// further right when held.
void TestAdjustButtons::looksAsAPainterDrawsThem() {
    QFETCH(QString, name);
    QFETCH(bool, down);
    TForm1 form;
    TSpeedButton* b = form.findChild<TSpeedButton*>(name);
    QVERIFY(b);
    if (down) {
        QTest::mousePress(b, Qt::RightButton); // steps, or shows nothing, and holds
    }
    // Grabbed while the button is still held, and in the same format as the image drawn below,
    // since the comparison is exact.
    const QImage kept = b->grab().toImage().convertToFormat(QImage::Format_RGB32);

    QImage drawn(b->size(), QImage::Format_RGB32);
    drawn.fill(b->palette().color(b->backgroundRole()));
    {
        // The painter lives in a block of its own, so that it has finished with the image before
        // the comparison.
        QPainter p(&drawn);
        if (down) {
            QStyleOptionToolButton option;
            option.initFrom(b);
            option.state |= QStyle::State_AutoRaise | QStyle::State_Sunken;
            // The option takes over the widget's state, and a focused button would otherwise have
            // its panel drawn with focus.
            option.state &= ~QStyle::State_HasFocus;
            b->style()->drawPrimitive(QStyle::PE_PanelButtonTool, &option, &p, b);
        }
        p.setFont(b->font());
        p.setPen(name == "dataBtn"    ? QColor(0, 0, 255)
                 : name == "resetBtn" ? QColor(255, 0, 0)
                 : name == "helpBtn"  ? QColor(255, 0, 255)
                                      : QColor(0, 0, 0));
        p.drawText(b->rect().translated(down ? 1 : 0, down ? 1 : 0), Qt::AlignCenter, b->caption());
    }
    QCOMPARE(kept, drawn);
    if (down) {
        QTest::mouseRelease(b, Qt::RightButton);
    }
}

QTEST_MAIN(TestAdjustButtons)
#include "tst_adjust_buttons.moc"
