// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "main_window.h"

#include "accessibility.h"
#include "cable_words.h"
#include "caption_fit.h"
#include "focus_ring.h"
#include "force_words.h"
#include "help_page.h"
#include "key_repeat.h"
#include "labels.h"
#include "number_format.h"
#include "paint_box.h"
#include "picture_export.h"
#include "picture_words.h"
#include "readout.h"
#include "scene.h"
#include "screen_fit.h"
#include "speed_button.h"
#include "start_checks.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QExposeEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QShortcut>
#include <QStandardPaths>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace {

// Made when used, so that they are in the language of the translation
// installed by then.
//: A button's caption, 97 pixels wide: shows the readout of data in the picture
QString showDataText() {
    return TForm1::tr("show data");
}
//: The same button's caption while the readout is shown: hides it again
QString hideDataText() {
    return TForm1::tr("hide data");
}

using ui::paintBoxRect;
using ui::placeOf;

// The forces key alone, as the keypad may send it too.
bool isForcesKey(const QKeyEvent* event) {
    return event->key() == ui::forcesKey && !(event->modifiers() & ~Qt::KeypadModifier);
}

// The font of the control of that name, as the layout table gives it.
QFont fontOf(std::string_view name) {
    const ui::TPlace place = ui::placeEntry(name);
    return cellFont(canvas::typeface, place.cell, place.bold);
}

// The window's own light face, whatever the desktop's palette: every role
// in every state, so that none of a dark palette comes through.
QPalette facePalette() {
    using namespace ui::colour;
    QPalette face;
    const std::pair<QPalette::ColorRole, QRgb> roles[] = {
        {QPalette::Window, ui::colour::face},
        {QPalette::WindowText, windowText},
        {QPalette::Button, ui::colour::face},
        {QPalette::ButtonText, windowText},
        {QPalette::Base, base},
        {QPalette::AlternateBase, alternateBase},
        {QPalette::Text, windowText},
        {QPalette::PlaceholderText, windowText},
        {QPalette::BrightText, light},
        {QPalette::Light, light},
        {QPalette::Midlight, midlight},
        {QPalette::Mid, mid},
        {QPalette::Dark, dark},
        {QPalette::Shadow, shadow},
        {QPalette::Highlight, highlight},
        {QPalette::HighlightedText, highlightedText},
        {QPalette::Link, blue},
        {QPalette::LinkVisited, fuchsia},
        {QPalette::ToolTipBase, toolTipBase},
        {QPalette::ToolTipText, windowText},
    };
    for (const auto& [role, rgb] : roles) {
        face.setColor(role, QColor(rgb));
    }
    return face;
}

// Puts a label in its place, with its text.
template <typename TLabel>
TLabel* placeLabel(TLabel* label, std::string_view name, const QString& text) {
    label->setText(text);
    label->setObjectName(QString::fromLatin1(name.data(), qsizetype(name.size())));
    label->setGeometry(placeOf(name));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QLabel* makeLabel(QWidget* parent, std::string_view name, const QString& text) {
    QLabel* label = placeLabel(new QLabel(parent), name, text);
    fitCaption(label);
    return label;
}

// A value box: a sunken frame with the number centred in it, labelled by its caption.
TStaticText* makeValueBox(QWidget* parent, QLabel* caption, std::string_view name,
                          const QString& text, TStepResult quantity, std::size_t index) {
    const bool length = quantity == TStepResult::length;
    auto* box = new TStaticText(quantity, index, length ? cable::minLength : cable::minWeight,
                                length ? cable::maxLength : cable::maxWeight, parent);
    placeLabel(box, name, text);
    caption->setBuddy(box);
    // Filling its own background (the window's colour), the box repaints
    // alone when its number changes; the window under it is left alone.
    box->setAutoFillBackground(true);
    box->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    box->setLineWidth(1);
    box->setAlignment(Qt::AlignCenter);
    box->setFont(fontOf(name));
    return box;
}

TSpeedButton* makeButton(QWidget* parent, std::string_view name, const QString& caption) {
    auto* button = new TSpeedButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name.data(), qsizetype(name.size())));
    button->setGeometry(placeOf(name));
    button->setFont(fontOf(name));
    button->setCaptionColor(QColor(ui::placeEntry(name).colour));
    button->setAutoFillBackground(true); // repaints alone when pressed and released
    return button;
}

} // namespace

// The adjust code a button stands for: the low byte of its Tag.
std::uint8_t adjustCode(const TSpeedButton& button) {
    return static_cast<std::uint8_t>(button.Tag() & 0xff);
}

template <typename TWords>
void TForm1::tell(TWords words, const std::vector<TStaticText*>& changed, bool pictureChanged) {
    if (!QAccessible::isActive()) {
        return;
    }
    TAnnouncement change{changed, {}, {}, words()};
    if (dataBtn->caption() != captionTold_) {
        captionTold_ = dataBtn->caption();
        change.renamed.push_back(dataBtn);
    }
    // The two buttons of a value box are described by its value.
    for (std::uint8_t code = 1; code <= adjustButtons_.size(); ++code) {
        if (std::find(changed.begin(), changed.end(), valueBox(code)) != changed.end()) {
            change.described.push_back(adjustButton(code));
        }
    }
    if (pictureChanged) {
        change.described.push_back(PaintBox1);
    }
    announce(msglabel, change);
}

TForm1::TForm1(QWidget* parent, qreal scale, const TLesson& lesson)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      lesson_(lesson) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Zerlinth"));
    setFixedSize(ui::clientWidth, ui::clientHeight);
    setFont(cellFont(canvas::typeface, ui::windowCell));
    setPalette(facePalette());
    setAutoFillBackground(true);

    installAccessibility();
    makeValueBoxes();
    makeAdjustButtons();
    makeCommandButtons();
    makePicture();
    makeStatusAndRepeat();

    auto* quit = new QShortcut(QKeySequence::Quit, this);
    connect(quit, &QShortcut::activated, this, &QWidget::close);

    // The first adjust button has the focus at start-up, so that a screen
    // reader says where the user is and Tab goes on from there; its ring
    // shows only once a key is used. A click gives the window itself the
    // focus, which no key acts on.
    setFocusPolicy(Qt::ClickFocus);
    for (TSpeedButton* button : findChildren<TSpeedButton*>()) {
        connect(button, &TSpeedButton::keyDown, button, [button] { noteKeyUse(button); });
    }
    adjustButton(1)->setFocus(Qt::OtherFocusReason);

    screenFit_ = new TScreenFit(*this, *PaintBox1, scale);
    connect(screenFit_, &TScreenFit::sceneRatioChanged, this, &TForm1::remakeSceneMap);
    FormCreate();
}

// The five value boxes, each under its caption.
void TForm1::makeValueBoxes() {
    //: The caption above the value box of line %1 (a straight piece of the cable), 27 pixels wide;
    //: no space before the number
    const QString lineCaption = tr("line%1");
    //: The caption above the value box of load %1 (a hanging weight), 31 pixels wide; no space
    //: before the number
    const QString loadCaption = tr("load%1");
    QLabel* Label1 = makeLabel(this, "Label1", lineCaption.arg(1));
    QLabel* Label5 = makeLabel(this, "Label5", loadCaption.arg(1));
    QLabel* Label2 = makeLabel(this, "Label2", lineCaption.arg(2));
    QLabel* Label3 = makeLabel(this, "Label3", loadCaption.arg(2));
    QLabel* Label4 = makeLabel(this, "Label4", lineCaption.arg(3));
    const auto length = TStepResult::length, load = TStepResult::load;
    line1label = makeValueBox(this, Label1, "line1label", QStringLiteral("9"), length, 1);
    load1label = makeValueBox(this, Label5, "load1label", QStringLiteral("1"), load, 1);
    line2label = makeValueBox(this, Label2, "line2label", QStringLiteral("9"), length, 2);
    load2label = makeValueBox(this, Label3, "load2label", QStringLiteral("1"), load, 2);
    line3label = makeValueBox(this, Label4, "line3label", QStringLiteral("9"), length, 3);
}

// The six adjust buttons, each a step of one value by its code, pressed by
// the mouse, a key or assistive technology through its value box.
void TForm1::makeAdjustButtons() {
    for (std::uint8_t code = 1; code <= adjustButtons_.size(); ++code) {
        const TAdjustment step = cable::adjustmentOf(code);
        TSpeedButton* button =
            makeButton(this, ui::adjustButtonNames[code - 1u],
                       step.delta > 0 ? QStringLiteral("+") : QStringLiteral("-"));
        adjustButtons_[code - 1u] = button;
        button->setAccessibleName(adjustName(code));
        // Each adjust button is described by what it changes, as it is now.
        const TStaticText* box = valueBox(code);
        button->setDescription([box] { return box->spoken(); });
        button->setTag(code);
        connect(button, &TSpeedButton::mouseDown, this, &TForm1::linePlusBtnMouseDown);
        connect(button, &TSpeedButton::mouseUp, this, &TForm1::linePlusBtnMouseUp);
        connect(button, &TSpeedButton::mouseLost, this, &TForm1::stopRepeat);
        connect(button, &TSpeedButton::keyDown, this,
                [this, button] { startRepeat(adjustCode(*button)); });
        connect(button, &TSpeedButton::keyUp, this, &TForm1::linePlusBtnMouseUp);
    }
    // A value box stepped by assistive technology steps as its button's press.
    for (std::uint8_t code = 1; code <= adjustButtons_.size(); code += 2) {
        connect(valueBox(code), &TStaticText::stepAsked, this, [this, code](int direction) {
            adjustButton(direction > 0 ? code : static_cast<std::uint8_t>(code + 1))->press();
        });
    }
}

void TForm1::makeCommandButtons() {
    dataBtn = makeButton(this, "dataBtn", showDataText());
    //: A button's caption, 89 pixels wide: brings back the starting cable
    resetBtn = makeButton(this, "resetBtn", tr("reset"));
    //: A button's caption, 81 pixels wide: opens the help page
    helpBtn = makeButton(this, "helpBtn", tr("Help"));
    captionTold_ = dataBtn->caption();
    connect(dataBtn, &TSpeedButton::clicked, this, &TForm1::dataBtnClick);
    connect(resetBtn, &TSpeedButton::clicked, this, &TForm1::resetBtnClick);
    connect(helpBtn, &TSpeedButton::clicked, this, &TForm1::helpBtnClick);
}

// The scene area, with its name and description for a screen reader and its
// actions.
void TForm1::makePicture() {
    PaintBox1 = new TPaintBox(paintBoxRect.size(), this);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    PaintBox1->move(paintBoxRect.topLeft());
    //: The picture's name for a screen reader: the drawing of the cable with its loads
    PaintBox1->setAccessibleName(tr("the cable"));
    PaintBox1->setDescription([this] { return pictureWords(); });
    connect(PaintBox1, &TPaintBox::descriptionAsked, this,
            [this] { tell([this] { return pictureWords(); }, {}, false); });
    makePictureActions();
}

// The status line, and the timers of the held repeat.
void TForm1::makeStatusAndRepeat() {
    msglabel = placeLabel(new TStatusLabel(this), "msglabel", QString());
    msglabel->setFont(fontOf("msglabel"));

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setTimerType(Qt::PreciseTimer);
    connect(Timer1, &QTimer::timeout, this, &TForm1::repeatTick);
    heldUp_ = new QTimer(this);
    heldUp_->setSingleShot(true);
    heldUp_->setInterval(ui::repeatHeldUpWait);
    connect(heldUp_, &QTimer::timeout, this, &TForm1::stepAfterHoldUp);
}

std::unique_ptr<TSceneMap> TForm1::makeSceneMap() const {
    return std::make_unique<TSceneMap>(PaintBox1->sceneSize(), screenFit_->sceneRatio());
}

// The old picture stays, shown as it is, where the new one cannot be drawn.
void TForm1::remakeSceneMap() {
    std::unique_ptr<TSceneMap> remade = makeSceneMap();
    std::swap(sceneMap, remade);
    if (paintScene()) {
        PaintBox1Paint();
    } else {
        std::swap(sceneMap, remade);
    }
}

qreal TForm1::scale() const {
    return screenFit_->scale();
}

TForm1::~TForm1() = default; // frees sceneMap

void TForm1::FormCreate() {
    sceneMap = makeSceneMap();
    reportOutcome(startLesson(model_, lesson_));
    // The readout a lesson asks for comes once the window is up, and stays
    // through the window system's requests to draw the scene area while the
    // window is placed and framed, until the user first acts.
    if (lesson_.showData) {
        connect(this, &TForm1::firstExposed, this, &TForm1::showLessonReadout,
                Qt::QueuedConnection);
    }
    showValues();
    if (paintScene()) {
        showScene();
    }
}

bool TForm1::event(QEvent* event) {
    // The window system's requests to draw arrive at the native window.
    if (event->type() == QEvent::WinIdChange && windowHandle()) {
        windowHandle()->installEventFilter(this);
    }
    // The forces key comes to keyPressEvent as a press, wherever the focus
    // is in the window, where the keyboard's repeat of it held down is told
    // from a press; as the action's shortcut it would toggle at each repeat.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (isForcesKey(key)) {
            event->accept();
            return true;
        }
        shortcutKey_ = key->nativeScanCode();
    }
    return QWidget::event(event);
}

// The window system asks for (part of) the window to be drawn again: it was
// uncovered, restored or shown again. Our own redraws never come this way.
bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    // The forces key as the shortcut (see makePictureActions): a press of
    // the key that triggered it, not released since, is the keyboard's
    // repeat, which the X server sends as presses alone.
    if (watched == forcesAction_ && event->type() == QEvent::Shortcut) {
        const bool repeat = shortcutKey_ != 0 && shortcutKey_ == shortcutHeld_;
        shortcutHeld_ = shortcutKey_;
        return repeat;
    }
    if (watched == windowHandle() && event->type() == QEvent::KeyRelease &&
        static_cast<QKeyEvent*>(event)->nativeScanCode() == shortcutHeld_ &&
        !static_cast<QKeyEvent*>(event)->isAutoRepeat()) {
        shortcutHeld_ = 0;
    }
    if (lessonReadout_ && watched == windowHandle() &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress)) {
        lessonReadout_ = false;
    }
    if (event->type() != QEvent::Expose || watched != windowHandle()) {
        return false;
    }
    if (!windowHandle()->isExposed()) {
        stopRepeat(); // unmapped: the release of a held button would not reach us
        return false;
    }
    if (!std::exchange(exposed_, true)) {
        emit firstExposed();
    }
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    const QRegion exposed = static_cast<QExposeEvent*>(event)->region();
    QT_WARNING_POP
    if (exposed.intersects(PaintBox1->geometry())) {
        PaintBox1Paint();
    }
    return false;
}

void TForm1::changeEvent(QEvent* event) {
    if ((event->type() == QEvent::WindowStateChange && isMinimized()) ||
        (event->type() == QEvent::ActivationChange && !isActiveWindow())) {
        stopRepeat();
        forgetHeldKeys(); // their releases go to another window
        shortcutHeld_ = 0;
    }
    QWidget::changeEvent(event);
}

void TForm1::hideEvent(QHideEvent* event) {
    stopRepeat();
    forgetHeldKeys();
    shortcutHeld_ = 0;
    QWidget::hideEvent(event);
}

// The scene area must be drawn again: the picture covers any readout.
// The readout's going is said only while the window is active: another
// window passing over it while the user works elsewhere says nothing there,
// and the data button and the picture tell it when the user comes back.
void TForm1::PaintBox1Paint() {
    showScene();
    if (lessonReadout_ && dataBtn->Tag() == 1) {
        showData();
        return;
    }
    if (resetDataBtn()) {
        tell([this] { return isActiveWindow() ? readoutGoneWords() : QString(); }, {}, false);
    }
}

// F1, wherever the focus is in the window, opens the help page, and the
// forces key shows or hides the force view: once, however long it is held.
void TForm1::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::HelpContents)) {
        event->accept();
        if (!pressRepeats(event)) {
            helpBtnClick();
        }
        return;
    }
    if (isForcesKey(event)) {
        event->accept();
        if (!pressRepeats(event)) {
            forcesAction_->trigger();
        }
        return;
    }
    QWidget::keyPressEvent(event);
}

void TForm1::keyReleaseEvent(QKeyEvent* event) {
    releaseRepeats(event);
    QWidget::keyReleaseEvent(event);
}

void TForm1::mousePressEvent(QMouseEvent* event) {
    noteMousePress(this);
    QWidget::mousePressEvent(event);
}

void TForm1::paintEvent(QPaintEvent*) {
    // On the screen (not grabbed into a picture), the window is drawn on Qt's buffer.
    if (isVisible() && !canBeDrawn(*this)) {
        if (!std::exchange(toldCannotDraw_, true)) {
            QMetaObject::invokeMethod(this, &TForm1::cannotDraw, Qt::QueuedConnection);
        }
        return;
    }
    TCanvas c(this);
    c.setScale(screenFit_->scale());
    // A two-pixel frame round the scene area: black top and left, dark red
    // bottom and right.
    const int x0 = paintBoxRect.left() - 2;
    const int y0 = paintBoxRect.top() - 2;
    const int x1 = paintBoxRect.left() + paintBoxRect.width() + 1;
    const int y1 = paintBoxRect.top() + paintBoxRect.height() + 1;
    c.Pen().Width = 1;
    for (int i = 0; i <= 1; ++i) {
        c.Pen().Color = Qt::black;
        c.MoveTo(x1 - i, y0 + i);
        c.LineTo(x0 + i, y0 + i);
        c.LineTo(x0 + i, y1 - i);
        c.Pen().Color = QColor(ui::colour::frameDarkRed);
        c.LineTo(x1 - i, y1 - i);
        c.LineTo(x1 - i, y0 + i);
    }
    // Bars under the three line values mark them as lines.
    c.Pen().Width = 3;
    c.Pen().Color = Qt::black;
    for (const std::string_view box : {"line1label", "line2label", "line3label"}) {
        const QRect value = placeOf(box);
        const int y = value.top() + value.height() + 8;
        c.MoveTo(value.left(), y);
        c.LineTo(value.left() + 100, y);
    }
}

std::vector<TStaticText*> TForm1::showValues() {
    std::vector<TStaticText*> changed;
    const auto show = [&changed](TStaticText* box, int value) {
        if (box->setValue(value)) {
            changed.push_back(box);
        }
    };
    show(line1label, model_.lineLen[1]);
    show(line2label, model_.lineLen[2]);
    show(line3label, model_.lineLen[3]);
    show(load1label, model_.loadPt[1].weight);
    show(load2label, model_.loadPt[2].weight);
    return changed;
}

TStaticText* TForm1::valueBox(std::uint8_t code) const {
    const TAdjustment step = cable::adjustmentOf(code);
    if (step.quantity == TStepResult::load) {
        return step.index == 1 ? load1label : load2label;
    }
    return step.index == 1 ? line1label : step.index == 2 ? line2label : line3label;
}

// What a change did, in the words of the value it changed, followed by the
// status when that is not "OK" and by the readout's going, when it went.
QString TForm1::changeWords(const QString& words, bool readoutWent) const {
    return sentences({words, msglabel->status() == TStatus::ok ? QString() : msglabel->text(),
                      readoutWent ? readoutGoneWords() : QString()});
}

bool TForm1::resetDataBtn() {
    const bool shown = dataBtn->Tag() == 1;
    dataBtn->setTag(0);
    dataBtn->setCaption(showDataText());
    return shown;
}

// After every search the window starts: a found cable is drawn; otherwise
// the picture, the scene area and the readout button stay as they were.
bool TForm1::reportOutcome(bool found) {
    if (!found) {
        msglabel->setStatus(TStatus::limitsExceeded);
        return false;
    }
    if (!paintScene()) {
        return false;
    }
    showScene();
    msglabel->setStatus(TStatus::ok);
    return resetDataBtn();
}

// False, with the status saying so, when there was no memory for the
// picture: the last picture stays, and the next step tries again. The force
// view keeps its box where it was while that covers nothing.
bool TForm1::paintScene() {
    std::optional<TForceView> forces;
    if (forcesShown()) {
        forces = pictureForces(model_, forceBox_);
    }
    if (!::paintScene(*sceneMap, model_, forces ? &*forces : nullptr)) {
        msglabel->setStatus(TStatus::outOfMemory);
        return false;
    }
    if (forces && forces->valid) {
        forceBox_ = forces->polygon.box.topLeft();
    }
    forces_ = std::move(forces);
    return true;
}

bool TForm1::forcesShown() const {
    return forcesAction_->isChecked();
}

QString TForm1::pictureWords() const {
    const QString cable = describeCable(model_, msglabel->text());
    return forces_ && forces_->valid ? sentences({cable, describeForces(model_)}) : cable;
}

void TForm1::showScene() {
    ::showScene(*sceneMap, *PaintBox1);
}

TSpeedButton* TForm1::adjustButton(std::uint8_t code) const {
    return code >= 1 && code <= adjustButtons_.size() ? adjustButtons_[code - 1u] : nullptr;
}

void TForm1::linePlusBtnMouseDown() {
    if (const auto* button = qobject_cast<const TSpeedButton*>(sender())) {
        startRepeat(adjustCode(*button));
    }
}

// A release after the button held on past its first step says once more
// where the repeat ended, and the limit that holds there: while a key is
// held the screen reader cuts each step short as the keyboard repeats it.
void TForm1::linePlusBtnMouseUp() {
    const bool held = (Timer1->isActive() || heldUp_->isActive()) && repeatTicks_ > 0;
    endRepeat();
    if (held && valueBox(btnCode_)) {
        tell(
            [this] {
                const TAdjustment step = cable::adjustmentOf(btnCode_);
                const int value = step.quantity == TStepResult::load
                                      ? model_.loadPt[step.index].weight
                                      : model_.lineLen[step.index];
                return valueAtLimit(step.quantity, step.index, value, model_.limitOf(btnCode_));
            },
            {}, false);
    }
}

void TForm1::endRepeat() {
    Timer1->stop();
    heldUp_->stop();
}

void TForm1::startRepeat(std::uint8_t code) {
    btnCode_ = code;
    Timer1->setInterval(ui::repeatFirstInterval);
    limitTold_ = false;
    repeatTicks_ = 0;
    heldUp_->stop();
    Timer1Timer(); // a single click always makes exactly one step
    Timer1->start();
    sinceStep_.start();
}

// The held button will not be told of its release: the repeat ends here.
void TForm1::stopRepeat() {
    if (!Timer1->isActive() && !heldUp_->isActive()) {
        return;
    }
    endRepeat();
    if (TSpeedButton* held = adjustButton(btnCode_)) {
        held->dropPress();
    }
}

void TForm1::repeatTick() {
    // Another widget or a popup that took the mouse gets the release instead.
    const QWidget* grabber = QWidget::mouseGrabber();
    if (QApplication::activePopupWidget() || (grabber && grabber != adjustButton(btnCode_))) {
        stopRepeat();
        return;
    }
    // Late past a hold-up, the tick may come before the release the user made
    // meanwhile, still waiting to be read: the step waits for it.
    if (sinceStep_.elapsed() > Timer1->interval() + ui::repeatHeldUp) {
        Timer1->stop();
        heldUp_->start();
        return;
    }
    ++repeatTicks_;
    Timer1Timer();
    sinceStep_.start();
}

void TForm1::stepAfterHoldUp() {
    Timer1->start();
    ++repeatTicks_;
    Timer1Timer();
    sinceStep_.start();
}

void TForm1::Timer1Timer() {
    // At a limit nothing is searched, redrawn or shown; a screen reader is
    // told why, once a press.
    const TStepOutcome outcome = model_.adjust(btnCode_);
    if (outcome.changed != TStepResult::nothing) {
        const std::vector<TStaticText*> changed = showValues();
        const bool readoutWent = reportOutcome(outcome.found);
        limitTold_ = false;
        tell([&] { return changeWords(valueBox(btnCode_)->spoken(), readoutWent); }, changed);
    } else if (!limitTold_ && adjustButton(btnCode_)) {
        limitTold_ = true;
        tell([&] { return limitReached(outcome.limit, cable::adjustmentOf(btnCode_).index); }, {},
             false);
    }
    // Setting the interval of a running timer restarts its countdown.
    if (Timer1->interval() > ui::repeatFastestInterval) {
        Timer1->setInterval(Timer1->interval() - ui::repeatSpeedUp);
    }
}

void TForm1::dataBtnClick() {
    lessonReadout_ = false;
    switch (dataBtn->Tag()) {
    case 0:
        if (model_.validData) {
            showData();
            dataBtn->setTag(1);
            dataBtn->setCaption(hideDataText());
            msglabel->setStatus(TStatus::ok);
            tell([this] { return readoutWords(model_); });
        } else {
            msglabel->setStatus(TStatus::noData);
            tell([] { return statusText(TStatus::noData); });
        }
        break;
    case 1:
        showScene();
        resetDataBtn();
        tell([] { return readoutGoneWords(); }, {}, false);
        break;
    default:
        break;
    }
}

// As show data does: with a found cable the picture is drawn with the view
// or without it, the readout staying where it was shown (its numbers are
// still the cable's), and the status reads "OK"; without one there is
// nothing to draw the forces of, and the view stays as it was.
void TForm1::toggleForces() {
    if (!model_.validData) {
        forcesAction_->setChecked(!forcesAction_->isChecked());
        msglabel->setStatus(TStatus::noData);
        tell([] { return statusText(TStatus::noData); });
        return;
    }
    const bool readout = dataBtn->Tag() == 1;
    if (paintScene()) {
        showScene();
        if (readout) {
            showData();
        }
        msglabel->setStatus(TStatus::ok);
    }
    tell([this] {
        return changeWords(forcesShown() ? forcesShownWords() : forcesHiddenWords(), false);
    });
}

void TForm1::resetBtnClick() {
    const bool readoutWent = reportOutcome(model_.resetModel());
    const std::vector<TStaticText*> changed = showValues();
    if (paintScene()) {
        showScene();
    }
    tell([&] { return changeWords(startingCableWords(), readoutWent); }, changed);
}

// Whatever the desktop makes of it, nothing is shown here; without a page
// there is nothing to hand over. A screen reader is told what happens.
void TForm1::helpBtnClick() {
    const QUrl page = helpPageUrl();
    const bool opened = !page.isEmpty() && QDesktopServices::openUrl(page);
    tell(
        [&] {
            if (page.isEmpty()) {
                //: Said when Help is pressed but the help page was not installed with the program
                return tr("The help page is not installed.");
            }
            //: Said when Help is pressed: the help page opens in the web browser
            const QString opening = tr("Opening the help page.");
            //: Said after "Opening the help page." when the desktop could not start a web
            //: browser
            return opened ? opening : sentences({opening, tr("No web browser could be started.")});
        },
        {}, false);
}

// The numbers behind the picture, in the lower right of the scene area.
void TForm1::showData() {
    PaintBox1->showReadout(readoutRows(model_));
}

void TForm1::showLessonReadout() {
    dataBtnClick();
    lessonReadout_ = dataBtn->Tag() == 1;
}

// Adding an action to the picture is one line here: its words, its keys
// (the desktop's for its kind, or {QKeySequence(...)}) and what it does.
// The force view's entry, after a separator, carries a check mark; its key
// is shown in the menu but reaches the window as a press (see event()). On
// a keyboard whose layout has no F, as Arabic has none, the key comes as
// the shortcut, from the layout's Latin group, once however long held.
void TForm1::makePictureActions() {
    using keys = QKeySequence;
    addPictureAction(copyActionText(), keys::keyBindings(keys::Copy), &TForm1::copyPicture);
    addPictureAction(saveActionText(), keys::keyBindings(keys::Save), &TForm1::savePicture);
    addPictureAction(printActionText(), keys::keyBindings(keys::Print), &TForm1::printPicture);
    auto* separator = new QAction(PaintBox1);
    separator->setSeparator(true);
    PaintBox1->addAction(separator);
    forcesAction_ =
        addPictureAction(forcesActionText(), {keys(ui::forcesKey)}, &TForm1::toggleForces);
    forcesAction_->setCheckable(true);
    forcesAction_->setAutoRepeat(false);
    forcesAction_->installEventFilter(this);
    forcesAction_->setChecked(lesson_.showForces);
    forcesAction_->setToolTip(forcesActionDescription());
    PaintBox1->setToggleAction(forcesAction_);
}

QAction* TForm1::addPictureAction(const QString& text, const QList<QKeySequence>& keys,
                                  void (TForm1::*act)()) {
    auto* action = new QAction(text, PaintBox1);
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    action->setShortcutVisibleInContextMenu(true);
    connect(action, &QAction::triggered, this, act);
    PaintBox1->addAction(action);
    return action;
}

void TForm1::report(const QString& words) {
    msglabel->setReport(words);
    tell([&words] { return words; }, {}, false);
}

void TForm1::report(TStatus status) {
    msglabel->setStatus(status);
    tell([status] { return statusText(status); }, {}, false);
}

QImage TForm1::pictureOnScreen() const {
    return pictureImage(model_, PaintBox1->readout(), PaintBox1->scale(),
                        PaintBox1->devicePixelRatioF(), forcesDrawn());
}

// The folder of the last picture saved, else the user's pictures, else the
// home folder.
QString TForm1::pictureFolder() const {
    if (!saveFolder_.isEmpty()) {
        return saveFolder_;
    }
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return !pictures.isEmpty() && QFileInfo(pictures).isDir() ? pictures : QDir::homePath();
}

// An image for documents, and the numbers as text for a word processor or
// a spreadsheet.
void TForm1::copyPicture() {
    if (!model_.validData) {
        report(TStatus::noData);
        return;
    }
    const QImage image = pictureOnScreen();
    if (image.isNull()) {
        report(pictureNoMemoryText());
        return;
    }
    auto* mime = new QMimeData;
    mime->setImageData(image);
    mime->setText(pictureText(model_));
    QGuiApplication::clipboard()->setMimeData(mime);
    report(pictureCopiedText());
}

// The desktop's file dialog offers each kind of file; the kind of the name
// chosen decides (a name without .png or .svg is given the kind's). The
// picture is the one shown when the user asked: a dialog over the scene
// area, once gone, is an uncovering that takes the readout away.
void TForm1::savePicture() {
    if (!model_.validData) {
        report(TStatus::noData);
        return;
    }
    const std::vector<TReadoutRow> readout = PaintBox1->readout();
    const std::optional<TForceView> forces = forces_;
    const TForceView* shown = forces ? &*forces : nullptr;
    struct TKind {
        QString filter;
        TPictureFormat format;
        qreal scale;
        qreal deviceRatio;
    };
    const qreal screenRatio = PaintBox1->devicePixelRatioF();
    const auto pixels = [](qreal ratio) {
        return canvas::devicePixels(QRect(0, 0, scene::width, scene::height), ratio).size();
    };
    const std::vector<TKind> kinds{
        {pngOnScreenFilter(pixels(PaintBox1->scale() * screenRatio)), TPictureFormat::png,
         PaintBox1->scale(), screenRatio},
        {pngTwiceFilter(pixels(2)), TPictureFormat::png, 1.0, 2.0},
        {pngFourTimesFilter(pixels(4)), TPictureFormat::png, 1.0, 4.0},
        {svgFilter(), TPictureFormat::svg, 1.0, 1.0},
    };
    const auto kindOf = [&](const QString& filter) {
        const auto kind = std::find_if(kinds.begin(), kinds.end(),
                                       [&](const TKind& k) { return k.filter == filter; });
        return kind == kinds.end() ? kinds.front() : *kind;
    };
    const auto suffixOf = [](const TKind& kind) {
        return kind.format == TPictureFormat::svg ? QStringLiteral("svg") : QStringLiteral("png");
    };
    QStringList filters;
    for (const TKind& kind : kinds) {
        filters << kind.filter;
    }
    const TKind proposed = kindOf(saveFilter_);
    QFileDialog dialog(this, saveDialogTitle(), pictureFolder());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(proposed.filter);
    dialog.setDefaultSuffix(suffixOf(proposed));
    dialog.selectFile(pictureBaseName(model_) + u'.' + suffixOf(proposed));
    // Another kind chosen, the name proposed takes its suffix.
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& filter) {
        const TKind kind = kindOf(filter);
        dialog.setDefaultSuffix(suffixOf(kind));
        const QString typed = dialog.selectedFiles().value(0);
        if (pictureFormatOf(typed) != TPictureFormat::unknown) {
            dialog.selectFile(QFileInfo(typed).completeBaseName() + u'.' + suffixOf(kind));
        }
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        report(saveCancelledText());
        return;
    }
    const TKind kind = kindOf(dialog.selectedNameFilter());
    QString path = dialog.selectedFiles().constFirst();
    TPictureFormat format = pictureFormatOf(path);
    if (format == TPictureFormat::unknown) {
        path += u'.' + suffixOf(kind);
        format = kind.format;
    }
    const bool asKind = format == kind.format;
    const QByteArray bytes =
        format == TPictureFormat::svg
            ? pictureSvg(model_, readout, shown)
            : pngBytes(pictureImage(model_, readout, asKind ? kind.scale : PaintBox1->scale(),
                                    asKind ? kind.deviceRatio : screenRatio, shown));
    const QString name = QFileInfo(path).fileName();
    if (bytes.isEmpty()) {
        report(pictureNoMemoryText());
        return;
    }
    if (const TWriteResult written = writeWhole(path, bytes); !written.ok()) {
        report(notSavedText(name, writeFailureWords(path, written)));
        return;
    }
    saveFolder_ = QFileInfo(path).absolutePath();
    saveFilter_ = dialog.selectedNameFilter();
    report(savedToText(name));
}

// The desktop's print dialog. Without a printer it offers a PDF file, named
// for the cable, in the folder pictures are saved in. The picture is the one
// shown when the user asked, as for saving.
void TForm1::printPicture() {
    if (!model_.validData) {
        report(TStatus::noData);
        return;
    }
    const std::vector<TReadoutRow> readout = PaintBox1->readout();
    const std::optional<TForceView> forces = forces_;
    const TForceView* shown = forces ? &*forces : nullptr;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(pictureBaseName(model_));
    if (QPrinterInfo::availablePrinters().isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(
            QDir(pictureFolder()).filePath(pictureBaseName(model_) + QStringLiteral(".pdf")));
        report(noPrinterText());
    }
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(printDialogTitle());
    if (dialog.exec() != QDialog::Accepted) {
        report(printCancelledText());
        return;
    }
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        const QString path = printer.outputFileName();
        const QString name = QFileInfo(path).fileName();
        const TWriteResult written = printPictureToPdf(printer, path, model_, readout, shown);
        report(written.ok() ? printedToText(name)
                            : notPrintedToText(name, writeFailureWords(path, written)));
        return;
    }
    report(::printPicture(printer, model_, readout, shown) ? printedText(printer.printerName())
                                                           : notPrintedText(printer.printerName()));
}
