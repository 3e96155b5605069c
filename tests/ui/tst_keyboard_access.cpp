// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window without a mouse: keys on the real window, and what assistive
// technology is told through Qt's accessibility.

#include "form_test_access.h"
#include "help_page.h"
#include "url_catcher.h"

#include <QAccessible>
#include <QApplication>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QTest>

using A = TFormTestAccess;

namespace {

const QStringList buttonOrder{"line1plus", "line1min",  "load1plus", "load1min", "line2plus",
                              "line2min",  "load2plus", "load2min",  "line3plus", "line3min",
                              "dataBtn",   "resetBtn",  "helpBtn"};

TSpeedButton* button(TForm1& form, const QString& name) {
    auto* b = form.findChild<TSpeedButton*>(name);
    if (!b) {
        qFatal("no button %s", qPrintable(name));
    }
    return b;
}

// The window shown and active, as a user at the keyboard has it.
void showActive(TForm1& form) {
    form.show();
    form.activateWindow();
    if (!QTest::qWaitForWindowActive(&form)) {
        qFatal("the window did not become active");
    }
}

// Tabs from the start of the window to the named button.
void tabTo(TForm1& form, const QString& name) {
    for (int i = 0; i <= buttonOrder.indexOf(name); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    if (QApplication::focusWidget() != button(form, name)) {
        qFatal("Tab did not reach %s", qPrintable(name));
    }
}

// What the keyboard sends while a key is held: release and press again,
// both marked as its own repeat.
void keyboardRepeat(QWidget* w, Qt::Key key) {
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, QString(), true);
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(w, &up);
    QApplication::sendEvent(w, &down);
}

QString focusedName() {
    QWidget* w = QApplication::focusWidget();
    return w ? w->objectName() : QString();
}

QAccessibleInterface* accessible(QObject* o) { return QAccessible::queryAccessibleInterface(o); }

// Every accessibility event of the window, as a screen reader would get it.
struct TEventLog {
    struct TEntry {
        QObject* object;
        QAccessible::Event type;
        int child;
    };
    static inline QList<TEntry> entries;
    static void record(QAccessibleEvent* e) { entries.append({e->object(), e->type(), e->child()}); }
    static bool has(QObject* o, QAccessible::Event type) {
        return std::any_of(entries.begin(), entries.end(),
                           [&](const TEntry& e) { return e.object == o && e.type == type; });
    }
};

} // namespace

class TestKeyboardAccess : public QObject {
    Q_OBJECT

private slots:
    // Runs on a desktop's accessibility bus: there Qt tells its events.
    void initTestCase() { QVERIFY(QTest::qWaitFor([] { return QAccessible::isActive(); })); }
    void tabWalksTheButtonsInLayoutOrder();
    void pressKeysStepLikeAMousePress_data();
    void pressKeysStepLikeAMousePress();
    void focusLeavingStopsAKeyHeldRepeat();
    void keysClickTheOtherButtons();
    void focusRingOnlyWhileMovingByKeyboard();
    void buttonsArePushButtonsWithAPressAction();
    void valueBoxesAndStatusAreRead();
    void sceneIsDescribedInWords();
    void changesAreAnnounced();
};

void TestKeyboardAccess::tabWalksTheButtonsInLayoutOrder() {
    TForm1 form;
    showActive(form);
    QVERIFY(!qobject_cast<TSpeedButton*>(QApplication::focusWidget())); // none at start

    QStringList forward;
    for (int i = 0; i < buttonOrder.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        forward.append(focusedName());
    }
    QCOMPARE(forward, buttonOrder);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(focusedName(), QString("line1plus")); // round again

    QStringList back;
    for (int i = 0; i < buttonOrder.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        back.prepend(focusedName());
    }
    QCOMPARE(back, buttonOrder);
    QCOMPARE(A::values(form), (QList<QString>{"12", "1", "12", "1", "12"})); // moving steps nothing
}

void TestKeyboardAccess::pressKeysStepLikeAMousePress_data() {
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("Space") << Qt::Key_Space;
    QTest::newRow("Return") << Qt::Key_Return;
    QTest::newRow("keypad Enter") << Qt::Key_Enter;
}

void TestKeyboardAccess::pressKeysStepLikeAMousePress() {
    QFETCH(Qt::Key, key);
    TForm1 form;
    showActive(form);
    tabTo(form, "load1plus");
    TSpeedButton* b = button(form, "load1plus");
    QTimer* timer = A::timer(form);

    QTest::keyPress(b, key);
    QCOMPARE(A::values(form)[1], QString("2")); // one step at once
    QVERIFY(b->isDown());
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 550);

    A::repeatTick(form);
    QCOMPARE(A::values(form)[1], QString("3"));
    QCOMPARE(timer->interval(), 500);
    // The keyboard's own repeat neither steps nor starts the schedule again.
    for (int i = 0; i < 20; ++i) {
        keyboardRepeat(b, key);
    }
    QCOMPARE(A::values(form)[1], QString("3"));
    QCOMPARE(timer->interval(), 500);
    QVERIFY(timer->isActive());

    QTest::keyRelease(b, key);
    QVERIFY(!timer->isActive());
    QVERIFY(!b->isDown());
    QCOMPARE(A::values(form)[1], QString("3"));

    QTest::keyClick(b, key); // a tap is a single step
    QCOMPARE(A::values(form)[1], QString("4"));
    QVERIFY(!timer->isActive());
}

void TestKeyboardAccess::focusLeavingStopsAKeyHeldRepeat() {
    TForm1 form;
    showActive(form);
    tabTo(form, "line2plus");
    QTest::keyPress(button(form, "line2plus"), Qt::Key_Space);
    QVERIFY(A::timer(form)->isActive());

    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitFor([&] { return !A::timer(form)->isActive(); }));
    QCOMPARE(A::values(form)[2], QString("13"));
    QVERIFY(!button(form, "line2plus")->isDown());
}

void TestKeyboardAccess::keysClickTheOtherButtons() {
    TUrlCatcher catcher;
    QDesktopServices::setUrlHandler("file", &catcher, "open");
    TForm1 form;
    showActive(form);

    tabTo(form, "dataBtn");
    QTest::keyClick(button(form, "dataBtn"), Qt::Key_Return);
    QCOMPARE(A::dataBtn(form)->caption(), QString("hide data"));
    QCOMPARE(A::paintBox(form)->drawnLines().size(), 7u);

    QTest::keyClick(button(form, "dataBtn"), Qt::Key_Space);
    QCOMPARE(A::dataBtn(form)->caption(), QString("show data"));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(focusedName(), QString("line3min"));
    QTest::keyClick(button(form, "line3min"), Qt::Key_Space);
    QCOMPARE(A::values(form)[4], QString("11"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(focusedName(), QString("resetBtn"));
    QTest::keyClick(button(form, "resetBtn"), Qt::Key_Space);
    QCOMPARE(A::values(form)[4], QString("12"));

    QVERIFY(catcher.urls.isEmpty());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    QCOMPARE(catcher.urls, QList<QUrl>{helpPageUrl()});
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(button(form, "helpBtn"), Qt::Key_Return);
    QCOMPARE(catcher.urls.size(), 2);
    QDesktopServices::unsetUrlHandler("file");
}

void TestKeyboardAccess::focusRingOnlyWhileMovingByKeyboard() {
    TForm1 form;
    showActive(form);
    TSpeedButton* load1plus = button(form, "load1plus");
    const QImage plain = load1plus->grab().toImage();
    for (const QString& name : buttonOrder) {
        QVERIFY2(!button(form, name)->showsFocusRing(), qPrintable(name));
    }

    tabTo(form, "load1plus");
    QVERIFY(load1plus->showsFocusRing());
    QVERIFY(load1plus->grab().toImage() != plain);

    // A click ends moving by keyboard: the ring goes, the picture is as before.
    QTest::mouseClick(button(form, "load2plus"), Qt::LeftButton);
    QVERIFY(!load1plus->showsFocusRing());
    QVERIFY(!button(form, "load2plus")->showsFocusRing());
    QCOMPARE(load1plus->grab().toImage(), plain);
    QCOMPARE(A::values(form)[3], QString("2"));
}

void TestKeyboardAccess::buttonsArePushButtonsWithAPressAction() {
    TForm1 form;
    showActive(form);
    const QStringList names{"lengthen line 1", "shorten line 1", "increase load 1",
                            "decrease load 1", "lengthen line 2", "shorten line 2",
                            "increase load 2", "decrease load 2", "lengthen line 3",
                            "shorten line 3",  "show data",      "reset",
                            "Help"};
    QStringList heard;
    for (const QString& name : buttonOrder) {
        QAccessibleInterface* a = accessible(button(form, name));
        QVERIFY(a);
        QCOMPARE(a->role(), QAccessible::Button);
        QVERIFY2(a->state().focusable, qPrintable(name));
        QVERIFY(a->actionInterface());
        QVERIFY(a->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        heard.append(a->text(QAccessible::Name));
    }
    QCOMPARE(heard, names);
    // The window's tree reaches them all.
    QAccessibleInterface* window = accessible(&form);
    int buttons = 0;
    for (int i = 0; i < window->childCount(); ++i) {
        buttons += window->child(i)->role() == QAccessible::Button;
    }
    QCOMPARE(buttons, 13);

    // The press action steps once, without a repeat.
    accessible(button(form, "load1plus"))->actionInterface()->doAction(
        QAccessibleActionInterface::pressAction());
    QCOMPARE(A::values(form)[1], QString("2"));
    QVERIFY(!A::timer(form)->isActive());
    QCOMPARE(accessible(button(form, "load1plus"))->text(QAccessible::Description),
             QString("load 1 weight 2"));

    accessible(A::dataBtn(form))->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(accessible(A::dataBtn(form))->text(QAccessible::Name), QString("hide data"));
}

void TestKeyboardAccess::valueBoxesAndStatusAreRead() {
    TForm1 form;
    showActive(form);
    const QStringList boxes{"line1label", "load1label", "line2label", "load2label", "line3label"};
    const QStringList spoken{"line 1 length 12", "load 1 weight 1", "line 2 length 12",
                             "load 2 weight 1", "line 3 length 12"};
    const QStringList captions{"Label1", "Label5", "Label2", "Label3", "Label4"};
    for (int i = 0; i < boxes.size(); ++i) {
        QAccessibleInterface* a = accessible(form.findChild<QLabel*>(boxes[i]));
        QCOMPARE(a->text(QAccessible::Name), spoken[i]);
        QVERIFY(a->valueInterface());
        QCOMPARE(a->valueInterface()->currentValue().toInt(), i % 2 ? 1 : 12);
        const auto labelledBy = a->relations(QAccessible::Label);
        QCOMPARE(labelledBy.size(), 1);
        QCOMPARE(labelledBy.first().first->object()->objectName(), captions[i]);
    }
    QAccessibleInterface* status = accessible(form.findChild<QLabel*>("msglabel"));
    QCOMPARE(status->role(), QAccessible::StatusBar);
    QCOMPARE(status->text(QAccessible::Name), QString("OK"));
}

void TestKeyboardAccess::sceneIsDescribedInWords() {
    TForm1 form;
    showActive(form);
    QAccessibleInterface* scene = accessible(A::paintBox(form));
    QCOMPARE(scene->role(), QAccessible::Graphic);
    QCOMPARE(scene->text(QAccessible::Name), QString("the cable"));
    const QString start = scene->text(QAccessible::Description);
    for (const char* number : {"x 6.5, y 10.1", "x 18.5, y 10.1", "line 1 1.2, line 2 0.6"}) {
        QVERIFY2(start.contains(number), qPrintable(start));
    }
    QVERIFY(!start.contains("below"));
    QCOMPARE(scene->childCount(), 0);

    // The readout's rows, as drawn.
    QTest::mouseClick(A::dataBtn(form), Qt::LeftButton);
    QStringList rows;
    for (int i = 0; i < scene->childCount(); ++i) {
        QAccessibleInterface* row = scene->child(i);
        QCOMPARE(row->role(), QAccessible::StaticText);
        QVERIFY(scene->rect().contains(row->rect()));
        QCOMPARE(scene->indexOfChild(row), i);
        rows.append(row->text(QAccessible::Name));
    }
    QCOMPARE(rows.size(), 7);
    QCOMPARE(rows[0], QString("load1 x= 6.500"));
    QCOMPARE(rows[1], QString("y= 10.087"));
    QVERIFY(rows[5].startsWith("line2 F= "));
    QTest::mouseClick(A::dataBtn(form), Qt::LeftButton);
    QCOMPARE(scene->childCount(), 0);

    // A heavy load at the end of a long line hangs below the picture.
    TCableModel& m = A::model(form);
    m.lineLen.items = {20, 4, 24};
    m.loadPt[1].weight = 5;
    m.loadPt[2].weight = 1;
    QTest::mouseClick(button(form, "line1plus"), Qt::LeftButton);
    QVERIFY2(scene->text(QAccessible::Description).contains("Load 1 hangs below the picture."),
             qPrintable(scene->text(QAccessible::Description)));
    QTest::mouseClick(button(form, "resetBtn"), Qt::LeftButton);
    QCOMPARE(scene->text(QAccessible::Description), start);
}

void TestKeyboardAccess::changesAreAnnounced() {
    TForm1 form;
    showActive(form);
    TEventLog::entries.clear();
    QAccessible::installUpdateHandler(&TEventLog::record);

    QTest::mouseClick(button(form, "load1plus"), Qt::LeftButton);
    QObject* load1 = form.findChild<QLabel*>("load1label");
    QVERIFY(TEventLog::has(load1, QAccessible::ValueChanged));
    QVERIFY(!TEventLog::has(form.findChild<QLabel*>("load2label"), QAccessible::ValueChanged));
    QVERIFY(TEventLog::has(A::paintBox(form), QAccessible::DescriptionChanged));

    // The readout's rows come and go with it.
    TEventLog::entries.clear();
    QTest::mouseClick(A::dataBtn(form), Qt::LeftButton);
    QVERIFY(TEventLog::has(A::dataBtn(form), QAccessible::NameChanged));
    const auto created = std::count_if(TEventLog::entries.begin(), TEventLog::entries.end(),
                                       [](const auto& e) { return e.type == QAccessible::ObjectCreated; });
    QCOMPARE(created, 7);

    // A step at a limit changes nothing to see, but says why.
    TEventLog::entries.clear();
    QTest::mouseClick(button(form, "load2min"), Qt::LeftButton);
    QCOMPARE(A::values(form)[3], QString("1"));
    QObject* status = form.findChild<QLabel*>("msglabel");
    QVERIFY(TEventLog::has(status, QAccessible::DescriptionChanged));
    QCOMPARE(accessible(status)->text(QAccessible::Description), QString("load 2 is at its lightest, 1"));
    QVERIFY(accessible(button(form, "load2min"))->text(QAccessible::Description).contains("lightest"));
    QCOMPARE(A::status(form), QString("OK")); // the visible status as it was

    // The next step that does change something takes the word back.
    QTest::mouseClick(button(form, "load2plus"), Qt::LeftButton);
    QCOMPARE(accessible(status)->text(QAccessible::Description), QString());
    QAccessible::installUpdateHandler(nullptr);
}

QTEST_MAIN(TestKeyboardAccess)
#include "tst_keyboard_access.moc"
