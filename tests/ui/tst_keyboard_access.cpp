// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window without a mouse: keys on the real window, and what assistive
// technology is told through Qt's accessibility.

#include "cable_words.h"
#include "force_words.h"
#include "form_test_access.h"
#include "help_page.h"
#include "url_catcher.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QExposeEvent>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QShortcut>
#include <QTest>

using A = TFormTestAccess;

namespace {

const QStringList buttonOrder{"line1plus", "line1min",  "load1plus", "load1min",  "line2plus",
                              "line2min",  "load2plus", "load2min",  "line3plus", "line3min",
                              "dataBtn",   "resetBtn",  "helpBtn"};
// The buttons from left to right, then the picture below them.
const QStringList tabOrder = buttonOrder + QStringList{"PaintBox1"};

QString focusedName() {
    QWidget* w = QApplication::focusWidget();
    return w ? w->objectName() : QString();
}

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

// Tabs on from where the focus is to the named button or the picture.
void tabTo(TForm1& form, const QString& name) {
    for (int i = 0; i <= tabOrder.size() && focusedName() != name; ++i) {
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
    // A notice's words are those of its one child.
    static void record(QAccessibleEvent* e) {
        QAccessibleInterface* about = e->accessibleInterface();
        if (about && about->role() == QAccessible::Notification && about->childCount() == 1) {
            about = about->child(0);
        }
        entries.append({e->object(), e->type(), e->child(),
                        about ? about->text(QAccessible::Name) : QString()});
    }
    // The events of the control, in order.
    static QList<QAccessible::Event> of(QObject* o) {
        QList<QAccessible::Event> types;
        for (const TEntry& e : entries) {
            if (e.object == o) {
                types.append(e.type);
            }
        }
        return types;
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
    // The listener, the help page's catcher and the path go, passed or failed.
    void cleanup() {
        TEventLog::stop();
        QDesktopServices::unsetUrlHandler("file");
        qputenv("PATH", path_);
        scene::setPictureSource(scene::defaultPictureSource);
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
    void aHeldButtonSaysWhereItEnded();
    void changesAreAnnounced();
    void aFocusedControlIsToldOfChangesOnceLeft();
    void readoutGoneIsSaidOnlyInTheActiveWindow();
    void helpSaysItOpensThePage();
    void forcesKeyShowsAndHidesTheView();
    void forcesAreAnActionOfThePicture();

private:
    const QByteArray path_ = qgetenv("PATH");
};

// From the first adjust button, which has the focus at start.
void TestKeyboardAccess::tabWalksTheButtonsInLayoutOrder() {
    TForm1 form;
    showActive(form);
    QCOMPARE(focusedName(), QString("line1plus"));

    QStringList forward{focusedName()};
    for (int i = 1; i < tabOrder.size(); ++i) {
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

// At start the first adjust button has the focus but no ring, so the
// window looks as it always did; a key used there shows it.
void TestKeyboardAccess::focusRingOnlyWhileMovingByKeyboard() {
    TForm1 form;
    showActive(form);
    TSpeedButton* line1plus = button(form, "line1plus");
    TSpeedButton* load1plus = button(form, "load1plus");
    const QImage plain = load1plus->grab().toImage();
    const QImage plainLine1 = line1plus->grab().toImage();
    QVERIFY(line1plus->hasFocus());
    for (const QString& name : buttonOrder) {
        QVERIFY2(!button(form, name)->showsFocusRing(), qPrintable(name));
    }
    QTest::keyClick(line1plus, Qt::Key_Space);
    QCOMPARE(A::values(form)[0], QString("13"));
    QVERIFY(line1plus->showsFocusRing());
    QVERIFY(line1plus->grab().toImage() != plainLine1);
    QTest::mouseClick(&form, Qt::LeftButton, {}, QPoint(700, 30));
    QVERIFY(!line1plus->showsFocusRing());
    QCOMPARE(line1plus->grab().toImage(), plainLine1);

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
    // The window is a frame named by its title, and its tree reaches them all.
    QAccessibleInterface* window = accessible(&form);
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), QString("Zerlinth"));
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
    // First the settings and the status line's word: the overview.
    QCOMPARE(start,
             QString("Lines 12, 12 and 12 long, loads 1 and 1. OK. Load 1 hangs at x 6.5, y "
                     "10.1 and load 2 at x 18.5, y 10.1, in units from the left support, y "
                     "downwards. From left to right, line 1 runs down at 57.2 degrees, line 2 "
                     "is level and line 3 runs up at 57.2 degrees. All three lines pull "
                     "sideways with 0.6; the tension in line 1 is 1.2, in line 2 0.6 and in "
                     "line 3 1.2, in force units. Both loads hang equally low."));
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
    QVERIFY2(low.startsWith("Lines 21, 4 and 24 long, loads 5 and 1. OK. "), qPrintable(low));
    // The status word as the status line has it, whatever it says.
    A::reportOutcome(form, false);
    QVERIFY2(scene->text(QAccessible::Description)
                 .startsWith("Lines 21, 4 and 24 long, loads 5 and 1. error: limits exceeded. "
                             "Load 1 hangs at "),
             qPrintable(scene->text(QAccessible::Description)));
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
    QTest::addColumn<QString>("released"); // said when the held key is let go

    QTest::newRow("a line at its longest") << QList<int>{24, 12, 12, 1, 1} << "line1plus"
                                           << "line 1 is at its longest, 24"
                                           << "line 1 length 24, its longest";
    QTest::newRow("a line at its shortest") << QList<int>{12, 1, 24, 1, 1} << "line2min"
                                            << "line 2 is at its shortest, 1"
                                            << "line 2 length 1, its shortest";
    QTest::newRow("the lines at their longest together")
        << QList<int>{20, 18, 12, 1, 1} << "line3plus"
        << "the three lines add up to 50, the longest the cable can be"
        << "line 3 length 12; the three lines add up to 50, the longest the cable can be";
    QTest::newRow("the lines at their shortest together")
        << QList<int>{12, 7, 7, 1, 1} << "line3min"
        << "the three lines add up to 26, the shortest the cable can be"
        << "line 3 length 7; the three lines add up to 26, the shortest the cable can be";
    QTest::newRow("a line at its longest and the lines at theirs")
        << QList<int>{24, 24, 2, 1, 1} << "line2plus"
        << "line 2 is at its longest, 24"
        << "line 2 length 24, its longest";
    QTest::newRow("a load at its heaviest") << QList<int>{12, 12, 12, 25, 1} << "load1plus"
                                            << "load 1 is at its heaviest, 25"
                                            << "load 1 weight 25, its heaviest";
    QTest::newRow("a load at its lightest") << QList<int>{12, 12, 12, 1, 1} << "load2min"
                                            << "load 2 is at its lightest, 1"
                                            << "load 2 weight 1, its lightest";
}

// A press that changes nothing says which limit holds, once, however long
// it is held; let go, it says the value with the limit that holds it, since
// a screen reader cuts short what is said while a key repeats.
void TestKeyboardAccess::limitsAreTold() {
    QFETCH(QList<int>, cable);
    QFETCH(QString, button);
    QFETCH(QString, words);
    QFETCH(QString, released);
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
    QCOMPARE(TEventLog::notices(), (QStringList{words, released}));
    QCOMPARE(A::status(form), QString("OK")); // the visible status as it was

    // A single press says the limit once, and nothing more when let go.
    TEventLog::entries.clear();
    QTest::keyClick(::button(form, button), Qt::Key_Space);
    QCOMPARE(TEventLog::notices(), QStringList{words});
    TEventLog::stop();
}

// Held on past its first step, a button says once more where it stopped
// when it is let go, by key or mouse; a single press says its value once;
// a press the window lost (another window took it) says nothing more.
void TestKeyboardAccess::aHeldButtonSaysWhereItEnded() {
    TForm1 form;
    showActive(form);
    tabTo(form, "load1plus");
    TSpeedButton* load1plus = button(form, "load1plus");
    TEventLog::listen();
    QTest::keyPress(load1plus, Qt::Key_Space);
    for (int tick = 0; tick < 3; ++tick) {
        A::repeatTick(form);
    }
    QTest::keyRelease(load1plus, Qt::Key_Space);
    QCOMPARE(TEventLog::notices(),
             (QStringList{"load 1 weight 2", "load 1 weight 3", "load 1 weight 4",
                          "load 1 weight 5", "load 1 weight 5"}));

    TEventLog::entries.clear();
    QTest::keyClick(load1plus, Qt::Key_Space);
    QCOMPARE(TEventLog::notices(), QStringList{"load 1 weight 6"});

    // Held into the limit by the mouse: the limit once, and where it ended.
    A::model(form).loadPt[1].weight = 24;
    TEventLog::entries.clear();
    QTest::mousePress(load1plus, Qt::LeftButton);
    A::repeatTick(form);
    A::repeatTick(form);
    QTest::mouseRelease(load1plus, Qt::LeftButton);
    QCOMPARE(TEventLog::notices(), (QStringList{"load 1 weight 25", "load 1 is at its heaviest, 25",
                                                "load 1 weight 25, its heaviest"}));

    TEventLog::entries.clear();
    QTest::mousePress(button(form, "load1min"), Qt::LeftButton);
    A::repeatTick(form);
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitFor([&] { return !A::timer(form)->isActive(); }));
    QCOMPARE(TEventLog::notices(), (QStringList{"load 1 weight 24", "load 1 weight 23"}));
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
    // The status bar: named by the status line, described by the last
    // notice, whose words are its child's, so that a screen reader keeps
    // them; nothing of the notice is drawn, where the status line is.
    QAccessibleInterface* status = accessible(form.findChild<QLabel*>("msglabel"));
    QCOMPARE(status->text(QAccessible::Name), QString("OK"));
    QCOMPARE(status->text(QAccessible::Description), QString("load 1 weight 2"));
    QCOMPARE(status->childCount(), 1);
    QAccessibleInterface* notice = status->child(0);
    QCOMPARE(notice->role(), QAccessible::Notification);
    QCOMPARE(notice->text(QAccessible::Name), QString());
    QCOMPARE(notice->childCount(), 1);
    QCOMPARE(notice->child(0)->role(), QAccessible::StaticText);
    QCOMPARE(notice->child(0)->text(QAccessible::Name), QString("load 1 weight 2"));
    QCOMPARE(notice->child(0)->parent(), notice);
    QCOMPARE(status->indexOfChild(notice), 0);
    for (QAccessibleInterface* part : {notice, notice->child(0)}) {
        QVERIFY(part->state().invisible);
        QVERIFY(part->rect().isEmpty());
    }

    // The readout in words, and its rows in the picture.
    TEventLog::entries.clear();
    QTest::mouseClick(A::dataBtn(form), Qt::LeftButton);
    QVERIFY(TEventLog::has(A::dataBtn(form), QAccessible::NameChanged));
    const auto created =
        std::count_if(TEventLog::entries.begin(), TEventLog::entries.end(),
                      [](const auto& e) { return e.type == QAccessible::ObjectCreated; });
    QCOMPARE(created, 7);
    const QString readout = TEventLog::notices().value(0);
    // Where the loads are in the readout's own x and y.
    QVERIFY2(QRegularExpression(
                 "^Data shown: load 1 x \\d+\\.\\d{3}, load 1 y \\d+\\.\\d{3}, "
                 "load 2 x \\d+\\.\\d{3}, load 2 y \\d+\\.\\d{3}, tension in "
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
    // A sentence that ends in its own full stop is joined without another.
    TEventLog::entries.clear();
    QTest::mouseClick(button(form, "load2plus"), Qt::LeftButton);
    QTest::mouseClick(A::dataBtn(form), Qt::LeftButton);
    QTest::mouseClick(button(form, "resetBtn"), Qt::LeftButton);
    QCOMPARE(TEventLog::notices().mid(2),
             QStringList{"Starting cable: all three lines 12 long, both weights 1. Data hidden."});
    TEventLog::stop();

    // A status other than OK is said after the value, as its own sentence;
    // the status bar is described by the notice too.
    scene::setPictureSource([](QSize) { return QImage(); });
    TForm1 starved;
    showActive(starved);
    TEventLog::listen();
    QTest::mouseClick(button(starved, "load2plus"), Qt::LeftButton);
    QCOMPARE(TEventLog::notices(), QStringList{"load 2 weight 2. error: out of memory"});
    QCOMPARE(accessible(starved.findChild<QLabel*>("msglabel"))->text(QAccessible::Description),
             QString("load 2 weight 2. error: out of memory"));
    TEventLog::stop();
}

// A change of the focused button's description, or of the data button's
// name as it is pressed, is told once the focus has moved on, after the
// focus event; the notice says the change meanwhile. The other buttons
// are told at once.
void TestKeyboardAccess::aFocusedControlIsToldOfChangesOnceLeft() {
    TForm1 form;
    showActive(form);
    tabTo(form, "load1plus");
    TSpeedButton* load1plus = button(form, "load1plus");
    TEventLog::listen();
    QTest::keyClick(load1plus, Qt::Key_Space);
    QCoreApplication::processEvents();
    QVERIFY(!TEventLog::has(load1plus, QAccessible::DescriptionChanged));
    QVERIFY(TEventLog::has(button(form, "load1min"), QAccessible::DescriptionChanged));
    QCOMPARE(accessible(load1plus)->text(QAccessible::Description), QString("load 1 weight 2"));
    QTest::keyClick(load1plus, Qt::Key_Space); // told once, however often it changed
    QTest::keyClick(load1plus, Qt::Key_Tab);
    QTRY_VERIFY(TEventLog::has(load1plus, QAccessible::DescriptionChanged));
    QCOMPARE(TEventLog::of(load1plus).count(QAccessible::DescriptionChanged), 1);
    const auto at = [](QObject* o, QAccessible::Event type) {
        return std::find_if(TEventLog::entries.begin(), TEventLog::entries.end(),
                            [&](const auto& e) { return e.object == o && e.type == type; }) -
               TEventLog::entries.begin();
    };
    QVERIFY(at(button(form, "load1min"), QAccessible::Focus) <
            at(load1plus, QAccessible::DescriptionChanged));

    tabTo(form, "dataBtn");
    TEventLog::entries.clear();
    QTest::keyClick(A::dataBtn(form), Qt::Key_Space);
    QCoreApplication::processEvents();
    QCOMPARE(A::dataBtn(form)->caption(), QString("hide data"));
    QVERIFY(!TEventLog::has(A::dataBtn(form), QAccessible::NameChanged));
    QTest::keyClick(A::dataBtn(form), Qt::Key_Tab);
    QTRY_VERIFY(TEventLog::has(A::dataBtn(form), QAccessible::NameChanged));
    QVERIFY(at(button(form, "resetBtn"), QAccessible::Focus) <
            at(A::dataBtn(form), QAccessible::NameChanged));
    TEventLog::stop();
}

// The readout goes whenever the picture is drawn again; that it went is said
// when the window is the user's, not while the user works in another.
void TestKeyboardAccess::readoutGoneIsSaidOnlyInTheActiveWindow() {
    TForm1 form;
    showActive(form);
    const auto expose = [&] {
        QExposeEvent event{QRegion(700, 600, 200, 100)};
        QCoreApplication::sendEvent(form.windowHandle(), &event);
    };
    TEventLog::listen();
    QTest::mouseClick(A::dataBtn(form), Qt::LeftButton);
    expose();
    QCOMPARE(A::dataBtn(form)->caption(), QString("show data"));
    QCOMPARE(TEventLog::notices().mid(1), QStringList{"Data hidden."});

    QTest::mouseClick(A::dataBtn(form), Qt::LeftButton);
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    TEventLog::entries.clear();
    expose();
    QCOMPARE(A::dataBtn(form)->caption(), QString("show data"));
    QCOMPARE(A::paintBox(form)->readoutLines().size(), 0u);
    QCOMPARE(TEventLog::notices(), QStringList{});
    QVERIFY(TEventLog::has(A::dataBtn(form), QAccessible::NameChanged)); // its caption is told
    TEventLog::stop();
}

// Help says it opens the page, and that no browser could be started when
// none could.
void TestKeyboardAccess::helpSaysItOpensThePage() {
    TUrlCatcher catcher;
    QDesktopServices::setUrlHandler("file", &catcher, "open");
    TForm1 form;
    showActive(form);
    TEventLog::listen();
    QTest::mouseClick(button(form, "helpBtn"), Qt::LeftButton);
    QCOMPARE(catcher.urls.size(), 1);
    QCOMPARE(TEventLog::notices(), QStringList{"Opening the help page."});

    // Without a handler, nor a program on the path to open the page with.
    QDesktopServices::unsetUrlHandler("file");
    qputenv("PATH", "/nonexistent");
    TEventLog::entries.clear();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Unable to detect a launcher"));
    QTest::mouseClick(button(form, "helpBtn"), Qt::LeftButton);
    QCOMPARE(TEventLog::notices(),
             QStringList{"Opening the help page. No web browser could be started."});
    TEventLog::stop();
}

// F shows and hides the force view wherever the focus is, once a press
// however long it is held, and says so; F with a modifier does nothing,
// and no other key or shortcut of the window is F.
void TestKeyboardAccess::forcesKeyShowsAndHidesTheView() {
    TForm1 form;
    showActive(form);
    for (QAction* action : form.findChildren<QAction*>()) {
        const bool forces = action->text() == "Show &forces";
        QVERIFY2(action->shortcuts().contains(QKeySequence(Qt::Key_F)) == forces,
                 qPrintable(action->text()));
    }
    for (QShortcut* shortcut : form.findChildren<QShortcut*>()) {
        QVERIFY(!shortcut->keys().contains(QKeySequence(Qt::Key_F)));
    }
    const QList<QString> values = A::values(form);
    const QString shown = "Forces shown: arrows at the loads and the force polygon.";
    const QString hidden = "Forces hidden.";
    TEventLog::listen();
    QStringList heard;
    for (const QString& where : QStringList{"line1plus", "dataBtn", "PaintBox1", "window"}) {
        if (where == "window") {
            QTest::mouseClick(&form, Qt::LeftButton, {}, QPoint(700, 30)); // the window takes it
            QCOMPARE(QApplication::focusWidget(), &form);
        } else {
            tabTo(form, where);
        }
        const bool before = form.forcesShown();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F);
        QVERIFY2(form.forcesShown() != before, qPrintable("F on " + where));
        heard << (before ? hidden : shown);
    }
    QCOMPARE(TEventLog::notices(), heard);
    QCOMPARE(A::values(form), values);
    QCOMPARE(A::dataBtn(form)->caption(), QString("show data"));

    // Held, by the keyboard's marked repeat or by presses alone, it acts once.
    tabTo(form, "load1plus");
    QWidget* focused = QApplication::focusWidget();
    const bool before = form.forcesShown();
    holdKey(focused, Qt::Key_F);
    QCOMPARE(form.forcesShown(), !before);
    QTest::keyPress(focused, Qt::Key_F);
    for (int i = 0; i < 20; ++i) {
        QTest::keyPress(focused, Qt::Key_F);
        QCOMPARE(form.forcesShown(), before);
    }
    QTest::keyRelease(focused, Qt::Key_F);
    QCOMPARE(form.forcesShown(), before);
    for (const Qt::KeyboardModifier modifier :
         {Qt::ControlModifier, Qt::AltModifier, Qt::ShiftModifier, Qt::MetaModifier}) {
        QTest::keyClick(focused, Qt::Key_F, modifier);
        QCOMPARE(form.forcesShown(), before);
    }
    QCOMPARE(TEventLog::notices().size(), heard.size() + 2);
    QCOMPARE(A::values(form), values);
    TEventLog::stop();
}

// The picture's keyboard stop has the view as a toggle action, named and
// described as the menu entry, with its key; while the view is on, the
// picture's description adds the balance at each load and the polygon.
void TestKeyboardAccess::forcesAreAnActionOfThePicture() {
    TForm1 form;
    showActive(form);
    QAccessibleInterface* scene = accessible(A::paintBox(form));
    QAccessibleActionInterface* actions = scene->actionInterface();
    QVERIFY(actions);
    const QString toggle = QAccessibleActionInterface::toggleAction();
    QVERIFY(actions->actionNames().contains(toggle));
    QCOMPARE(actions->localizedActionName(toggle), QString("Show forces"));
    QCOMPARE(actions->localizedActionDescription(toggle),
             QString("Shows or hides the arrows of the forces at the loads and the force polygon"));
    QCOMPARE(actions->keyBindingsForAction(toggle), QStringList{"F"});
    const QString plain = scene->text(QAccessible::Description);
    QCOMPARE(plain, describeCable(form.cable(), "OK"));

    TEventLog::listen();
    actions->doAction(toggle);
    QVERIFY(form.forcesShown());
    QVERIFY(TEventLog::has(A::paintBox(form), QAccessible::DescriptionChanged));
    QCOMPARE(TEventLog::notices(),
             QStringList{"Forces shown: arrows at the loads and the force polygon."});
    const QString withForces = scene->text(QAccessible::Description);
    QCOMPARE(withForces, plain + ' ' + describeForces(form.cable()));
    QVERIFY2(withForces.contains("At load 1 the weight 1 is held by line 1, pulling up and to the "
                                 "left with 1.19, and line 2, pulling to the right with 0.64."),
             qPrintable(withForces));
    QVERIFY2(withForces.contains("In the force polygon the weights 1 and 1 stand one under the "
                                 "other, 2 in all"),
             qPrintable(withForces));
    // Each step describes the view of the new cable.
    QTest::mouseClick(button(form, "load1plus"), Qt::LeftButton);
    QVERIFY2(scene->text(QAccessible::Description).contains("At load 1 the weight 2 is held"),
             qPrintable(scene->text(QAccessible::Description)));
    actions->doAction(toggle);
    QVERIFY(!form.forcesShown());
    QCOMPARE(TEventLog::notices().last(), QString("Forces hidden."));
    QCOMPARE(scene->text(QAccessible::Description), describeCable(form.cable(), "OK"));
    TEventLog::stop();
}

QTEST_MAIN(TestKeyboardAccess)
#include "tst_keyboard_access.moc"
