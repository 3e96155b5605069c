// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessibility.h"

#include "labels.h"
#include "paint_box.h"
#include "speed_button.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QPointer>
#include <QWindow>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

class TButtonAccessible : public QAccessibleWidget {
public:
    explicit TButtonAccessible(TSpeedButton* button)
        : QAccessibleWidget(button, QAccessible::Button) {}

    TSpeedButton* button() const { return static_cast<TSpeedButton*>(widget()); }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return button()->caption();
        }
        if (t == QAccessible::Description) {
            return button()->description();
        }
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.pressed = button()->isDown();
        return s;
    }

    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& name) override {
        if (name == pressAction()) {
            button()->press();
        } else {
            QAccessibleWidget::doAction(name);
        }
    }

    QStringList keyBindingsForAction(const QString& name) const override {
        // The key's name as Qt gives it in the user's language ("Space" in English).
        return name == pressAction()
                   ? QStringList{QKeySequence(Qt::Key_Space).toString(QKeySequence::NativeText)}
                   : QStringList{};
    }
};

class TValueBoxAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit TValueBoxAccessible(TStaticText* box)
        : QAccessibleWidget(box, QAccessible::StaticText) {}

    TStaticText* box() const { return static_cast<TStaticText*>(widget()); }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            return box()->spoken();
        }
        if (t == QAccessible::Value) {
            return box()->text();
        }
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::ValueInterface) {
            return static_cast<QAccessibleValueInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(t);
    }

    QVariant currentValue() const override { return box()->value(); }
    // Increase and Decrease ask for the step the adjust buttons make.
    void setCurrentValue(const QVariant& value) override {
        const int wanted = value.toInt();
        if (wanted != box()->value()) {
            emit box()->stepAsked(wanted > box()->value() ? 1 : -1);
        }
    }
    QVariant maximumValue() const override { return box()->maximum(); }
    QVariant minimumValue() const override { return box()->minimum(); }
    QVariant minimumStepSize() const override { return 1; }
};

// The words of the status line's notice, as its one child: a screen reader
// takes a notice's words from the labels inside it, and keeps them to say
// again when asked.
class TNoticeWordsAccessible : public QAccessibleInterface {
public:
    explicit TNoticeWordsAccessible(TStatusLabel* label) : label_(label) {}

    bool isValid() const override { return label_; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return label_ ? label_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name && label_ ? label_->announcement() : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override { return noticeState(); }

    // Nothing of a notice is drawn: it is not on the screen, so that the
    // screen reader's review of the window finds the status line there.
    static QAccessible::State noticeState() {
        QAccessible::State s;
        s.readOnly = true;
        s.invisible = true;
        return s;
    }

private:
    QPointer<TStatusLabel> label_;
};

// The status line's notice: it appears (an ObjectShow event) whenever a
// change has something to say, and a screen reader speaks it then, whatever
// has the focus. It has no name of its own: its words are its child's.
class TNoticeAccessible : public QAccessibleInterface {
public:
    explicit TNoticeAccessible(TStatusLabel* label)
        : label_(label),
          words_(QAccessible::registerAccessibleInterface(new TNoticeWordsAccessible(label))) {}
    ~TNoticeAccessible() override { QAccessible::deleteAccessibleInterface(words_); }

    bool isValid() const override { return label_; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return label_ ? label_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return label_ ? QAccessible::queryAccessibleInterface(label_) : nullptr;
    }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::accessibleInterface(words_) : nullptr;
    }
    int childCount() const override { return 1; }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child == QAccessible::accessibleInterface(words_) ? 0 : -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text) const override { return {}; }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return TNoticeWordsAccessible::noticeState(); }

private:
    QPointer<TStatusLabel> label_;
    QAccessible::Id words_;
};

QAccessibleInterface* TNoticeWordsAccessible::parent() const {
    QAccessibleInterface* status = label_ ? QAccessible::queryAccessibleInterface(label_) : nullptr;
    return status ? status->child(0) : nullptr;
}

// The status line: a status bar named by its text. Its description is the
// last thing a change said, so that a screen reader's command to read the
// status bar tells both.
class TStatusAccessible : public QAccessibleWidget {
public:
    explicit TStatusAccessible(TStatusLabel* label)
        : QAccessibleWidget(label, QAccessible::StatusBar),
          notice_(QAccessible::registerAccessibleInterface(new TNoticeAccessible(label))) {}
    ~TStatusAccessible() override { QAccessible::deleteAccessibleInterface(notice_); }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            return label()->text();
        }
        if (t == QAccessible::Description) {
            return label()->announcement();
        }
        return QAccessibleWidget::text(t);
    }
    // The notice is there from the first thing it had to say.
    int childCount() const override { return label()->announcement().isEmpty() ? 0 : 1; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 && childCount() == 1 ? QAccessible::accessibleInterface(notice_)
                                               : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return childCount() == 1 && child == QAccessible::accessibleInterface(notice_) ? 0 : -1;
    }

private:
    TStatusLabel* label() const { return static_cast<TStatusLabel*>(widget()); }

    QAccessible::Id notice_;
};

// The window: a frame named by its title, so that a screen reader finds the
// window's title and its status bar.
class TWindowAccessible : public QAccessibleWidget {
public:
    explicit TWindowAccessible(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}
};

// One row of text drawn over the scene, as a child of the scene.
class TDrawnLineAccessible : public QAccessibleInterface {
public:
    TDrawnLineAccessible(TPaintBox* box, const TReadoutLine& line) : box_(box), line_(line) {}

    bool isValid() const override { return box_; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return box_ ? box_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return box_ ? QAccessible::queryAccessibleInterface(box_) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? line_.text : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        return box_ ? QRect(box_->mapToGlobal(line_.rect.topLeft()), line_.rect.size()) : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.readOnly = true;
        return s;
    }

private:
    QPointer<TPaintBox> box_;
    TReadoutLine line_;
};

// The scene: a picture with a description in words. Whatever is drawn over
// it (the readout) is its children, a line of text for each row. Its toggle
// (the force view's) is an action of its own, named and described in the
// user's language as the menu entry is, with the entry's key.
class TSceneAccessible : public QAccessibleWidget {
public:
    explicit TSceneAccessible(TPaintBox* box) : QAccessibleWidget(box, QAccessible::Graphic) {
        addRows();
        changed_ = QObject::connect(box, &TPaintBox::readoutChanged, box, [this] { redrawn(); });
    }
    ~TSceneAccessible() override {
        QObject::disconnect(changed_);
        for (QAccessible::Id id : rows_) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Description) {
            return box()->description();
        }
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (box()->toggleAction()) {
            names.prepend(toggleAction());
        }
        return names;
    }
    void doAction(const QString& name) override {
        if (QAction* toggle = toggleOf(name)) {
            toggle->trigger();
        } else {
            QAccessibleWidget::doAction(name);
        }
    }
    QStringList keyBindingsForAction(const QString& name) const override {
        if (const QAction* toggle = toggleOf(name)) {
            return QStringList{toggle->shortcut().toString(QKeySequence::NativeText)};
        }
        return QAccessibleWidget::keyBindingsForAction(name);
    }
    // The entry's words without the mark of its menu key.
    QString localizedActionName(const QString& name) const override {
        const QAction* toggle = toggleOf(name);
        return toggle ? toggle->iconText() : QAccessibleWidget::localizedActionName(name);
    }
    QString localizedActionDescription(const QString& name) const override {
        const QAction* toggle = toggleOf(name);
        return toggle ? toggle->toolTip() : QAccessibleWidget::localizedActionDescription(name);
    }

    int childCount() const override { return int(rows_.size()); }
    QAccessibleInterface* child(int index) const override {
        return index >= 0 && index < childCount() ? QAccessible::accessibleInterface(rows_[index])
                                                  : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (std::size_t i = 0; i < rows_.size(); ++i) {
            if (QAccessible::accessibleInterface(rows_[i]) == child) {
                return int(i);
            }
        }
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        for (QAccessible::Id id : rows_) {
            QAccessibleInterface* row = QAccessible::accessibleInterface(id);
            if (row->rect().contains(x, y)) {
                return row;
            }
        }
        return nullptr;
    }

private:
    TPaintBox* box() const { return static_cast<TPaintBox*>(widget()); }
    QAction* toggleOf(const QString& name) const {
        return name == toggleAction() ? box()->toggleAction() : nullptr;
    }

    void addRows() {
        for (const TReadoutLine& line : box()->readoutLines()) {
            rows_.push_back(
                QAccessible::registerAccessibleInterface(new TDrawnLineAccessible(box(), line)));
        }
    }

    // The old rows go, the new ones come.
    void redrawn() {
        for (QAccessible::Id id : std::exchange(rows_, {})) {
            QAccessibleEvent gone(QAccessible::accessibleInterface(id),
                                  QAccessible::ObjectDestroyed);
            QAccessible::updateAccessibility(&gone);
            QAccessible::deleteAccessibleInterface(id);
        }
        addRows();
        for (QAccessible::Id id : rows_) {
            QAccessibleEvent made(QAccessible::accessibleInterface(id), QAccessible::ObjectCreated);
            QAccessible::updateAccessibility(&made);
        }
    }

    std::vector<QAccessible::Id> rows_;
    QMetaObject::Connection changed_;
};

QAccessibleInterface* accessibleFor(const QString& className, QObject* object) {
    if (className == QLatin1String("TForm1")) {
        return new TWindowAccessible(static_cast<QWidget*>(object));
    }
    if (className == QLatin1String("TSpeedButton")) {
        return new TButtonAccessible(static_cast<TSpeedButton*>(object));
    }
    if (className == QLatin1String("TStaticText")) {
        return new TValueBoxAccessible(static_cast<TStaticText*>(object));
    }
    if (className == QLatin1String("TStatusLabel")) {
        return new TStatusAccessible(static_cast<TStatusLabel*>(object));
    }
    if (className == QLatin1String("TPaintBox")) {
        return new TSceneAccessible(static_cast<TPaintBox*>(object));
    }
    return nullptr;
}

void send(QAccessibleEvent&& event) {
    QAccessible::updateAccessibility(&event);
}

// Changes of a control's name or description, told when it has no focus.
// Orca 43 speaks such a change of the focused control, and Qt 6.4 hands it
// an object where the text belongs, so Orca logs "bad content sent to
// speak()" with a stack dump and says nothing; were the text delivered, the
// change would be said twice, once in the notice. So the change of a focused
// control is told once the focus has moved on, when it only refreshes what a
// screen reader knows of it.
struct TLaterChange {
    QPointer<QWidget> control;
    QAccessible::Event type;
};

std::vector<TLaterChange>& changedLater() {
    static std::vector<TLaterChange> changes;
    return changes;
}

void changed(QWidget* control, QAccessible::Event type) {
    if (!control->hasFocus()) {
        send(QAccessibleEvent(control, type));
        return;
    }
    const auto same = [&](const TLaterChange& c) { return c.control == control && c.type == type; };
    if (std::none_of(changedLater().begin(), changedLater().end(), same)) {
        changedLater().push_back({control, type});
    }
}

// After the focus moved, and after the event that says so.
void focusMoved() {
    QMetaObject::invokeMethod(
        qApp,
        [] {
            const std::vector<TLaterChange> changes = std::exchange(changedLater(), {});
            if (!QAccessible::isActive()) {
                return;
            }
            for (const TLaterChange& c : changes) {
                if (c.control) {
                    changed(c.control, c.type);
                }
            }
        },
        Qt::QueuedConnection);
}

} // namespace

void installAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(accessibleFor);
        QObject::connect(qApp, &QApplication::focusChanged, qApp, [] { focusMoved(); });
        return true;
    }();
    (void)installed;
}

void announce(TStatusLabel* status, const TAnnouncement& change) {
    if (!QAccessible::isActive()) {
        return;
    }
    // The name of a value box carries its value ("load 1 weight 2").
    for (TStaticText* box : change.boxes) {
        send(QAccessibleEvent(box, QAccessible::NameChanged));
        send(QAccessibleValueChangeEvent(box, box->value()));
    }
    for (QWidget* control : change.renamed) {
        changed(control, QAccessible::NameChanged);
    }
    for (QWidget* control : change.described) {
        changed(control, QAccessible::DescriptionChanged);
    }
    if (change.words.isEmpty() || !status) {
        return;
    }
    // The words change first, so that a reader that keeps them has the new
    // ones, and then the notice appears: a screen reader speaks it then.
    const bool first = status->announcement().isEmpty();
    status->setAnnouncement(change.words);
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(status);
    QAccessibleInterface* notice = bar ? bar->child(0) : nullptr;
    if (!notice) {
        return;
    }
    if (first) {
        send(QAccessibleEvent(notice, QAccessible::ObjectCreated));
        send(QAccessibleEvent(notice->child(0), QAccessible::ObjectCreated));
    }
    send(QAccessibleEvent(notice->child(0), QAccessible::NameChanged));
    send(QAccessibleEvent(bar, QAccessible::DescriptionChanged));
    send(QAccessibleEvent(notice, QAccessible::ObjectShow));
}
