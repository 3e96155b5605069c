// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "labels.h"

#include <QAccessible>
#include <QAccessibleValueChangeEvent>

TStaticText::TStaticText(const QString& quantity, int minimum, int maximum, QWidget* parent)
    : QLabel(parent), quantity_(quantity), minimum_(minimum), maximum_(maximum) {}

QString TStaticText::spoken() const {
    return quantity_ + u' ' + text();
}

void TStaticText::setValue(int value) {
    if (value == value_ && shown_) {
        return;
    }
    value_ = value;
    shown_ = true;
    setText(QString::number(value));
    setAccessibleName(spoken()); // announces the new name
    QAccessibleValueChangeEvent event(this, value);
    QAccessible::updateAccessibility(&event);
}
