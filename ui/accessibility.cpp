// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessibility.h"

#include "labels.h"
#include "paint_box.h"
#include "speed_button.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeySequence>
#include <QPointer>
#include <QWindow>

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

// The status line's notice: what the last change did, in words.
class TNoticeAccessible : public QAccessibleInterface {
public:
    explicit TNoticeAccessible(TStatusLabel* label) : label_(label) {}

    bool isValid() const override { return label_; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return label_ ? label_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return label_ ? QAccessible::queryAccessibleInterface(label_) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name && label_ ? label_->announcement() : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        return label_ ? QRect(label_->mapToGlobal(QPoint(0, 0)), label_->size()) : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.readOnly = true;
        return s;
    }

private:
    QPointer<TStatusLabel> label_;
};

class TStatusAccessible : public QAccessibleWidget {
public:
    explicit TStatusAccessible(TStatusLabel* label)
        : QAccessibleWidget(label, QAccessible::StatusBar),
          notice_(QAccessible::registerAccessibleInterface(new TNoticeAccessible(label))) {}
    ~TStatusAccessible() override { QAccessible::deleteAccessibleInterface(notice_); }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            return static_cast<QLabel*>(widget())->text();
        }
        return QAccessibleWidget::text(t);
    }
    // The notice is there from the first thing it had to say.
    int childCount() const override {
        return static_cast<TStatusLabel*>(widget())->announcement().isEmpty() ? 0 : 1;
    }
    QAccessibleInterface* child(int index) const override {
        return index == 0 && childCount() == 1 ? QAccessible::accessibleInterface(notice_)
                                               : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return childCount() == 1 && child == QAccessible::accessibleInterface(notice_) ? 0 : -1;
    }
    QAccessibleInterface* notice() const { return QAccessible::accessibleInterface(notice_); }

private:
    QAccessible::Id notice_;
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
// it (the readout) is its children, a line of text for each row.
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

} // namespace

void installAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(accessibleFor);
        return true;
    }();
    (void)installed;
}
