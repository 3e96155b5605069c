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
#include <QRegularExpression>
#include <QTest>

using A = TFormTestAccess;

namespace {

const QStringList buttonOrder{"line1plus", "line1min",  "load1plus", "load1min",  "line2plus",
                              "line2min",  "load2plus", "load2min",  "line3plus", "line3min",
                              "dataBtn",   "resetBtn",  "helpBtn"};
// The buttons from left to right, then the picture below them.
const QStringList tabOrder = buttonOrder + QStringList{"PaintBox1"};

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

// Tabs from the start of the window to the named button or the picture.
void tabTo(TForm1& form, const QString& name) {
    for (int i = 0; i <= tabOrder.indexOf(name); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    if (QApplication::focusWidget() != form.findChild<QWidget*>(name)) {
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

// A key held down while the keyboard repeats it, then let go.
void holdKey(QWidget* w, Qt::Key key) {
    QTest::keyPress(w, key);
    for (int i = 0; i < 20; ++i) {
        keyboardRepeat(w, key);
    }
    QTest::keyRelease(w, key);
}

QString focusedName() {
    QWidget* w = QApplication::focusWidget();
    return w ? w->objectName() : QString();
}

QAccessibleInterface* accessible(QObject* o) {
    return QAccessible::queryAccessibleInterface(o);
}

// Every accessibility event of the window, as a screen reader would get it.
struct TEventLog {
    struct TEntry {
        QObject* object;
        QAccessible::Event type;
        int child;
        QString name; // of what the event is about, when it was sent
    };
    static inline QList<TEntry> entries;
    static void record(QAccessibleEvent* e) {
        QAccessibleInterface* about = e->accessibleInterface();
        entries.append({e->object(), e->type(), e->child(),
                        about ? about->text(QAccessible::Name) : QString()});
    }
    static bool has(QObject* o, QAccessible::Event type) {
        return std::any_of(entries.begin(), entries.end(),
                           [&](const TEntry& e) { return e.object == o && e.type == type; });
    }
    // What the status line's notice said, in order: a screen reader speaks
    // a notice as it shows.
    static QStringList notices() {
        QStringList said;
        for (const TEntry& e : entries) {
            if (e.type == QAccessible::ObjectShow && !e.object) {
                said.append(e.name);
            }
        }
        return said;
    }
    // Listens from now on, with nothing heard yet.
    static void listen() {
        entries.clear();
        QAccessible::installUpdateHandler(&record);
    }
    static void stop() { QAccessible::installUpdateHandler(nullptr); }
};

} // namespace

class TestKeyboardAccess : public QObject {
    Q_OBJECT

private slots:
    // Runs on a desktop's accessibility bus: there Qt tells its events.
    void initTestCase() {
        QVERIFY(QTest::qWaitFor([] { return QAccessible::isActive(); }));
    }
    // The listener and the help page's catcher go, passed or failed.
    void cleanup() {
        TEventLog::stop();
        QDesktopServices::unsetUrlHandler("file");
    }
    void tabWalksTheButtonsInLayoutOrder();
    void pressKeysStepLikeAMousePress_data();
    void pressKeysStepLikeAMousePress();
    void focusLeavingStopsAKeyHeldRepeat();
    void keysClickTheOtherButtons();
    void heldKeyRepeatedAsPressesActsOnce();
    void focusRingOnlyWhileMovingByKeyboard();
    void buttonsArePushButtonsWithAPressAction();
    void valueBoxesAndStatusAreRead();
    void sceneIsDescribedInWords();
    void pictureIsAKeyboardStop();
    void limitsAreTold_data();
    void limitsAreTold();
    void changesAreAnnounced();
};

void TestKeyboardAccess::tabWalksTheButtonsInLayoutOrder() {
    TForm1 form;
    showActive(form);
    QVERIFY(!qobject_cast<TSpeedButton*>(QApplication::focusWidget())); // none at start

    QStringList forward;
    for (int i = 0; i < tabOrder.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        forward.append(focusedName());
    }
    QCOMPARE(forward, tabOrder);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(focusedName(), QString("line1plus")); // round again

    QStringList back;
    for (int i = 0; i < tabOrder.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        back.prepend(focusedName());
    }
    QCOMPARE(back, tabOrder);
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

    // Held, each acts once.
    tabTo(form, "dataBtn");
    holdKey(button(form, "dataBtn"), Qt::Key_Return);
    QCOMPARE(A::dataBtn(form)->caption(), QString("hide data"));
    QCOMPARE(A::paintBox(form)->readoutLines().size(), 7u);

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
    holdKey(button(form, "helpBtn"), Qt::Key_Return);
    QCOMPARE(catcher.urls.size(), 2);
    QDesktopServices::unsetUrlHandler("file");
}

// The X server repeats a held key as presses alone, unmarked, with no
// release between: a press of a key that is down already is the repeat's,
// whichever control it reaches. F1 acts at its first press, a button at its
// release, each once; and a key that went up on another control is up.
void TestKeyboardAccess::heldKeyRepeatedAsPressesActsOnce() {
    TUrlCatcher catcher;
    QDesktopServices::setUrlHandler("file", &catcher, "open");
    TForm1 form;
    showActive(form);
    const auto key = [&](QEvent::Type type, Qt::Key k, ulong time) {
        QKeyEvent event(type, k, Qt::NoModifier);
        event.setTimestamp(time);
        QApplication::sendEvent(QApplication::focusWidget(), &event);
    };
    key(QEvent::KeyPress, Qt::Key_F1, 1000);
    for (ulong at = 1600; at < 2600; at += 40) {
        key(QEvent::KeyPress, Qt::Key_F1, at);
    }
    key(QEvent::KeyRelease, Qt::Key_F1, 2700);
    QCOMPARE(catcher.urls.size(), 1);
    key(QEvent::KeyPress, Qt::Key_F1, 3000); // pressed again
    key(QEvent::KeyRelease, Qt::Key_F1, 3100);
    QCOMPARE(catcher.urls.size(), 2);
    QDesktopServices::unsetUrlHandler("file");

    QTest::mouseClick(button(form, "line1plus"), Qt::LeftButton);
    QCOMPARE(A::values(form)[0], QString("13"));
    tabTo(form, "dataBtn");
    key(QEvent::KeyPress, Qt::Key_Space, 5000);
    for (ulong at = 5600; at < 6000; at += 40) {
        key(QEvent::KeyPress, Qt::Key_Space, at);
    }
    QVERIFY(button(form, "dataBtn")->isDown());
    QCOMPARE(A::dataBtn(form)->caption(), QString("show data"));
    key(QEvent::KeyRelease, Qt::Key_Space, 6100);
    QVERIFY(!button(form, "dataBtn")->isDown());
    QCOMPARE(A::dataBtn(form)->caption(), QString("hide data"));

    // Held on show data while Tab moves on: the repeat reaches reset and
    // does nothing there; let go and pressed again, it resets.
    key(QEvent::KeyPress, Qt::Key_Space, 7000);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(focusedName(), QString("resetBtn"));
    for (ulong at = 7600; at < 8000; at += 40) {
        key(QEvent::KeyPress, Qt::Key_Space, at);
    }
    QCOMPARE(A::values(form)[0], QString("13"));
    key(QEvent::KeyRelease, Qt::Key_Space, 8100);
    key(QEvent::KeyPress, Qt::Key_Space, 9000);
    key(QEvent::KeyRelease, Qt::Key_Space, 9100);
    QCOMPARE(A::values(form)[0], QString("12"));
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
    const QStringList names{"lengthen line 1",
                            "shorten line 1",
                            "increase load 1",
                            "decrease load 1",
                            "lengthen line 2",
                            "shorten line 2",
                            "increase load 2",
                            "decrease load 2",
                            "lengthen line 3",
                            "shorten line 3",
                            "show data",
                            "reset",
                            "Help"};
    QStringList heard;
    for (const QString& name : buttonOrder) {
        QAccessibleInterface* a = accessible(button(form, name));
        QVERIFY(a);
        QCOMPARE(a->role(), QAccessible::Button);
        QVERIFY2(a->state().focusable, qPrintable(name));
        QVERIFY(a->actionInterface());
        QVERIFY(a->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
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
    accessible(button(form, "load1plus"))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(A::values(form)[1], QString("2"));
    QVERIFY(!A::timer(form)->isActive());
    QCOMPARE(accessible(button(form, "load1plus"))->text(QAccessible::Description),
             QString("load 1 weight 2"));

    accessible(A::dataBtn(form))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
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
    QCOMPARE(start,
             QString("Load 1 hangs at x 6.5, y 10.1 and load 2 at x 18.5, y 10.1, in units "
                     "from the left support, y downwards. From left to right, line 1 runs "
                     "down at 57.2 degrees, line 2 is level and line 3 runs up at 57.2 "
                     "degrees. All three lines pull sideways with 0.6; the tension in line 1 "
                     "is 1.2, in line 2 0.6 and in line 3 1.2, in force units. Both loads "
                     "hang equally low."));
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

    // A heavy load at the end of a long line hangs below the picture, the
    // other one higher, and the lines slope every way.
    TCableModel& m = A::model(form);
    m.lineLen.items = {20, 4, 24};
    m.loadPt[1].weight = 5;
    m.loadPt[2].weight = 1;
    QTest::mouseClick(button(form, "line1plus"), Qt::LeftButton);
    const QString low = scene->text(QAccessible::Description);
    for (const char* words :
         {"line 1 runs down at 73.3 degrees, line 2 runs up at 24.2 degrees and "
          "line 3 runs up at 50.3 degrees.",
          "Load 1 hangs lower, by 1.6 units.",
          "Load 1 hangs below the picture, 0.1 units under its lower edge."}) {
        QVERIFY2(low.contains(words), qPrintable(low));
    }
    QVERIFY2(!low.contains("Load 2 hangs below"), qPrintable(low));
    QTest::mouseClick(button(form, "resetBtn"), Qt::LeftButton);
    QCOMPARE(scene->text(QAccessible::Description), start);
}

// The last stop of Tab: described when it takes the focus, again on Space
// or Enter, with the buttons' ring while the user moves by keyboard.
void TestKeyboardAccess::pictureIsAKeyboardStop() {
    TForm1 form;
    showActive(form);
    TPaintBox* picture = A::paintBox(form);
    const QImage plain = A::shownScene(form);
    QVERIFY(accessible(picture)->state().focusable);

    TEventLog::listen();
    tabTo(form, "PaintBox1");
    QVERIFY(accessible(picture)->state().focused);
    QVERIFY(TEventLog::has(picture, QAccessible::Focus));
    QVERIFY(picture->showsFocusRing());
    const QImage ringed = A::shownScene(form);
    const QRgb highlight = picture->palette().color(QPalette::Highlight).rgb();
    for (const QPoint at : {QPoint(5, 0), QPoint(1, 400), QPoint(600, 820), QPoint(1080, 5)}) {
        QCOMPARE(ringed.pixel(at), highlight);
    }
    // Inside the ring the picture is as it was.
    QCOMPARE(ringed.copy(2, 2, ringed.width() - 4, ringed.height() - 4),
             plain.copy(2, 2, plain.width() - 4, plain.height() - 4));

    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
        QTest::keyClick(picture, key);
    }
    const QString words = accessible(picture)->text(QAccessible::Description);
    QCOMPARE(TEventLog::notices(), (QStringList{words, words}));
    keyboardRepeat(picture, Qt::Key_Space); // a held key asks once
    QCOMPARE(TEventLog::notices().size(), 2);
    TEventLog::stop();

    // A press of the mouse ends moving by keyboard: the picture is as before.
    QTest::mouseClick(&form, Qt::LeftButton, {}, QPoint(700, 30));
    QVERIFY(!picture->showsFocusRing());
    QCOMPARE(A::shownScene(form), plain);
}

void TestKeyboardAccess::limitsAreTold_data() {
    QTest::addColumn<QList<int>>("cable"); // l1, l2, l3, w1, w2
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("words");

    QTest::newRow("a line at its longest") << QList<int>{24, 12, 12, 1, 1} << "line1plus"
                                           << "line 1 is at its longest, 24";
    QTest::newRow("a line at its shortest") << QList<int>{12, 1, 24, 1, 1} << "line2min"
                                            << "line 2 is at its shortest, 1";
    QTest::newRow("the lines at their longest together")
        << QList<int>{20, 18, 12, 1, 1} << "line3plus"
        << "the three lines add up to 50, the longest the cable can be";
    QTest::newRow("the lines at their shortest together")
        << QList<int>{12, 7, 7, 1, 1} << "line3min"
        << "the three lines add up to 26, the shortest the cable can be";
    QTest::newRow("a load at its heaviest") << QList<int>{12, 12, 12, 25, 1} << "load1plus"
                                            << "load 1 is at its heaviest, 25";
    QTest::newRow("a load at its lightest") << QList<int>{12, 12, 12, 1, 1} << "load2min"
                                            << "load 2 is at its lightest, 1";
}

// A press that changes nothing says which limit holds, once, however long
// it is held; a held press that runs into a limit says so when it gets there.
void TestKeyboardAccess::limitsAreTold() {
    QFETCH(QList<int>, cable);
    QFETCH(QString, button);
    QFETCH(QString, words);
    TForm1 form;
    showActive(form);
    TCableModel& m = A::model(form);
    m.lineLen.items = {std::uint8_t(cable[0]), std::uint8_t(cable[1]), std::uint8_t(cable[2])};
    m.loadPt[1].weight = std::uint8_t(cable[3]);
    m.loadPt[2].weight = std::uint8_t(cable[4]);
    m.setLimits();

    TEventLog::listen();
    tabTo(form, button);
    QTest::keyPress(::button(form, button), Qt::Key_Space);
    for (int tick = 0; tick < 5; ++tick) {
        A::repeatTick(form);
    }
    QTest::keyRelease(::button(form, button), Qt::Key_Space);
    QCOMPARE(TEventLog::notices(), QStringList{words});
    QCOMPARE(A::status(form), QString("OK")); // the visible status as it was
    TEventLog::stop();
}

// Every change is told in words a screen reader speaks, one notice a step.
void TestKeyboardAccess::changesAreAnnounced() {
    TForm1 form;
    showActive(form);
    TEventLog::listen();

    QTest::mouseClick(button(form, "load1plus"), Qt::LeftButton);
    QObject* load1 = form.findChild<QLabel*>("load1label");
    QVERIFY(TEventLog::has(load1, QAccessible::ValueChanged));
    QVERIFY(!TEventLog::has(form.findChild<QLabel*>("load2label"), QAccessible::ValueChanged));
    QVERIFY(TEventLog::has(A::paintBox(form), QAccessible::DescriptionChanged));
    QVERIFY(TEventLog::has(button(form, "load1min"), QAccessible::DescriptionChanged));
    QCOMPARE(accessible(button(form, "load1min"))->text(QAccessible::Description),
             QString("load 1 weight 2"));
    QCOMPARE(TEventLog::notices(), QStringList{"load 1 weight 2"});
    QAccessibleInterface* status = accessible(form.findChild<QLabel*>("msglabel"));
    QCOMPARE(status->childCount(), 1);
    QCOMPARE(status->child(0)->role(), QAccessible::Notification);
    QCOMPARE(status->child(0)->text(QAccessible::Name), QString("load 1 weight 2"));

    // The readout in words, and its rows in the picture.
    TEventLog::entries.clear();
    QTest::mouseClick(A::dataBtn(form), Qt::LeftButton);
    QVERIFY(TEventLog::has(A::dataBtn(form), QAccessible::NameChanged));
    const auto created =
        std::count_if(TEventLog::entries.begin(), TEventLog::entries.end(),
                      [](const auto& e) { return e.type == QAccessible::ObjectCreated; });
    QCOMPARE(created, 7);
    const QString readout = TEventLog::notices().value(0);
    QVERIFY2(QRegularExpression(
                 "^Data shown: load 1 across \\d+\\.\\d{3}, load 1 down \\d+\\.\\d{3}, "
                 "load 2 across \\d+\\.\\d{3}, load 2 down \\d+\\.\\d{3}, tension in "
                 "line 1 \\d+\\.\\d{3}, tension in line 2 \\d+\\.\\d{3}, tension in line 3 "
                 "\\d+\\.\\d{3}\\.$")
                 .match(readout)
                 .hasMatch(),
             qPrintable(readout));
    // A step takes the readout away, and says so.
    QTest::mouseClick(button(form, "load1plus"), Qt::LeftButton);
    QCOMPARE(TEventLog::notices().mid(1), QStringList{"load 1 weight 3. Data hidden."});

    TEventLog::entries.clear();
    QTest::mouseClick(A::dataBtn(form), Qt::LeftButton);
    QTest::mouseClick(A::dataBtn(form), Qt::LeftButton);
    QTest::mouseClick(button(form, "resetBtn"), Qt::LeftButton);
    QCOMPARE(
        TEventLog::notices().mid(1),
        (QStringList{"Data hidden.", "Starting cable: all three lines 12 long, both weights 1."}));
    TEventLog::stop();
}

QTEST_MAIN(TestKeyboardAccess)
#include "tst_keyboard_access.moc"
