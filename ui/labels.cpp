// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "labels.h"

#include "cable_words.h"

#include <QAccessible>
#include <QAccessibleValueChangeEvent>

TStaticText::TStaticText(TStepResult quantity, std::size_t index, int minimum, int maximum,
                         QWidget* parent)
    : QLabel(parent), quantity_(quantity), index_(index), minimum_(minimum), maximum_(maximum) {}

QString TStaticText::quantity() const {
    return quantityName(quantity_, index_);
}

QString TStaticText::spoken() const {
    return quantityWithValue(quantity_, index_, value_);
}

void TStaticText::setValue(int value) {
    if (value == value_ && shown_) {
        return;
    }
    value_ = value;
    shown_ = true;
    setText(QString::number(value));
    // The name carries the value ("load 1 weight 2").
    if (QAccessible::isActive()) {
        QAccessibleEvent named(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&named);
        QAccessibleValueChangeEvent changed(this, value);
        QAccessible::updateAccessibility(&changed);
    }
}

// The notice is the status line's one child (see accessibility.cpp), there
// from the first thing it says. Its words change first, so that a reader
// that keeps names has the new ones, and then it shows itself: a screen
// reader speaks a notice as it appears.
void TStatusLabel::announce(const QString& words) {
    if (!QAccessible::isActive() || words.isEmpty()) {
        return;
    }
    const bool first = announcement_.isEmpty();
    announcement_ = words;
    QAccessibleInterface* status = QAccessible::queryAccessibleInterface(this);
    QAccessibleInterface* notice = status ? status->child(0) : nullptr;
    if (!notice) {
        return;
    }
    if (first) {
        QAccessibleEvent made(notice, QAccessible::ObjectCreated);
        QAccessible::updateAccessibility(&made);
    }
    QAccessibleEvent named(notice, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    QAccessibleEvent shown(notice, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}
