// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QKeyEvent;

// Tells the keyboard's own repeat of a held key from the user's presses by
// the key events alone, their order and Qt's mark, never by asking whether
// the key is down when the event is handled (which, handled late, says
// nothing of when it was). A press of a key that is down already, pressed
// and not released since, is the repeat's; so is any event Qt marks as
// one. One keyboard serves the whole program: a key pressed on one control
// and released on another is released all the same.
//
// On X11 the server is asked to repeat a held key as presses alone, without
// the release it would otherwise send before each (XKB's detectable
// auto-repeat): every release is then the user's, however late it is
// handled. On Wayland Qt makes the repeat itself and marks it.

// Asks the X server for the repeat as presses alone. False where it cannot
// be had: an X server without its keyboard extension (XKEYBOARD). True away
// from X11.
bool repeatAsPressesAlone();

// Notes a press of a key the control acts on; true when it is the
// keyboard's repeat of the key held down, not a new press.
bool pressRepeats(const QKeyEvent* press);
// Notes a release; true when it is the repeat's (Qt marks it), not the user's.
bool releaseRepeats(const QKeyEvent* release);
// The window lost the keyboard: the releases of keys held now go elsewhere.
void forgetHeldKeys();
