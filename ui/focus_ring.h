// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRegion>

class QFocusEvent;
class QPainter;
class QWidget;

// The ring round the focused control, shown only while the user moves
// through the window by keyboard: from a Tab until the next press of a
// mouse button. A picture made with the mouse alone never has one.

// The control took the focus: by Tab the user moves by keyboard; coming
// back with the window keeps what the user was doing.
void noteFocusIn(QWidget* control, const QFocusEvent* event);
// A key acted on the focused control: the user moves by keyboard, so the
// ring shows there too (the control may have had the focus from the start).
void noteKeyUse(QWidget* control);
// A mouse button went down in the window: the ring goes.
void noteMousePress(QWidget* window);
bool showsFocusRing(const QWidget* control);
// Where the ring of the control lies, to be drawn again when it comes or goes.
QRegion focusRingArea(const QWidget* control);
// Two pixels in the highlight colour just inside the control's edge.
void drawFocusRing(QPainter& painter, const QWidget* control);
