// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Makes the window's own controls known to assistive technology (AT-SPI on
// Linux, through Qt's accessibility): the speed buttons as push buttons with
// a press action, the value boxes with their quantity and value, the status
// line as a status bar, and the scene area as a picture described in words,
// with the rows of any readout drawn over it as text. Installing it twice
// does nothing more.
void installAccessibility();
