// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <vector>

class QWidget;
class TStaticText;
class TStatusLabel;

// Makes the window's own controls known to assistive technology (AT-SPI on
// Linux, through Qt's accessibility): the speed buttons as push buttons with
// a press action, the value boxes with their quantity and value, the status
// line as a status bar, and the scene area as a picture described in words,
// with the rows of any readout drawn over it as text. Installing it twice
// does nothing more.
void installAccessibility();

// What one change did, for assistive technology.
struct TAnnouncement {
    std::vector<TStaticText*> boxes; // the value boxes whose numbers changed
    std::vector<QWidget*> renamed;   // the controls whose names changed with it
    std::vector<QWidget*> described; // the controls whose descriptions changed with it
    QString words;                   // what the change said, for the status line's notice
};
// Tells assistive technology, while it listens, of one change: every event
// of it leaves from here, the value boxes' first, the words last, which
// the status line's notice says and keeps. A control that has the focus is
// told of its new name or description once the focus has left it.
void announce(TStatusLabel* status, const TAnnouncement& change);
