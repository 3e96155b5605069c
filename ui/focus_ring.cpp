// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "focus_ring.h"

#include <QFocusEvent>
#include <QPainter>
#include <QPen>
#include <QWidget>

namespace {
bool movingByKeyboard = false;
} // namespace

void noteFocusIn(QWidget* control, const QFocusEvent* event) {
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason) {
        movingByKeyboard = true;
    } else if (event->reason() != Qt::ActiveWindowFocusReason) {
        movingByKeyboard = false;
    }
    control->update(focusRingArea(control));
}

void noteMousePress(QWidget* window) {
    if (!movingByKeyboard) {
        return;
    }
    movingByKeyboard = false;
    if (QWidget* focused = window->window()->focusWidget()) {
        focused->update(focusRingArea(focused));
    }
}

bool showsFocusRing(const QWidget* control) {
    return movingByKeyboard && control->hasFocus();
}

QRegion focusRingArea(const QWidget* control) {
    const QRect all = control->rect();
    return QRegion(all) - QRegion(all.adjusted(2, 2, -2, -2));
}

void drawFocusRing(QPainter& p, const QWidget* control) {
    p.setPen(QPen(control->palette().color(QPalette::Highlight), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(control->rect()).adjusted(1, 1, -1, -1));
}
