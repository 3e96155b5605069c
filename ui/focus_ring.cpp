// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "focus_ring.h"

#include <QFocusEvent>
#include <QPainter>
#include <QPen>
#include <QVariant>
#include <QWidget>

namespace {

// Whether the user moves through the window by keyboard, kept by the window
// itself, so that every window starts without a ring.
const char* const movingByKeyboard = "zerlinthMovingByKeyboard";

// A window whose property was never set gives an invalid QVariant, which toBool() reads as false.
bool movesByKeyboard(const QWidget* control) {
    return control->window()->property(movingByKeyboard).toBool();
}

// True when that changed.
bool setMovingByKeyboard(QWidget* control, bool moving) {
    if (movesByKeyboard(control) == moving) {
        return false;
    }
    control->window()->setProperty(movingByKeyboard, moving);
    return true;
}

} // namespace

void noteFocusIn(QWidget* control, const QFocusEvent* event) {
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason) {
        setMovingByKeyboard(control, true);
    } else if (event->reason() != Qt::ActiveWindowFocusReason) {
        setMovingByKeyboard(control, false);
    }
    // Drawn again even when the mode stayed as it was: tabbing from one control to the next keeps
    // it true, yet the ring must appear here.
    control->update(focusRingArea(control));
}

void noteKeyUse(QWidget* control) {
    if (setMovingByKeyboard(control, true)) {
        control->update(focusRingArea(control));
    }
}

void noteMousePress(QWidget* window) {
    if (!setMovingByKeyboard(window, false)) {
        return;
    }
    // The press may land on another widget than the one wearing the ring, so the window is asked
    // for its focus widget, which can be null.
    if (QWidget* focused = window->window()->focusWidget()) {
        focused->update(focusRingArea(focused));
    }
}

bool showsFocusRing(const QWidget* control) {
    return control->hasFocus() && movesByKeyboard(control);
}

QRegion focusRingArea(const QWidget* control) {
    const QRect all = control->rect();
    return QRegion(all) - QRegion(all.adjusted(2, 2, -2, -2));
}

void drawFocusRing(QPainter& p, const QWidget* control) {
    p.setPen(QPen(control->palette().color(QPalette::Highlight), 2));
    p.setBrush(Qt::NoBrush);
    // The pen reaches one pixel to each side of its path, so a path one pixel in stays within the
    // two-pixel band of focusRingArea(); a wider pen would need a wider band there.
    p.drawRect(QRectF(control->rect()).adjusted(1, 1, -1, -1));
}
