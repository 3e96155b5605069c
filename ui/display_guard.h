// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Keeps Qt's start-up from aborting the program when there is no usable
// display. While it lives, Qt's messages are held back; should Qt give up on
// every window system it tried, the program ends with status 1 and one line
// on stderr saying what was tried and what to do. Once the window is ready
// to be shown, release() hands the held messages on to the usual output, but
// for Qt's word that it has no Wayland platform when the user named no window
// system: Qt then opens the window through the X server, as it should. A
// start refused before that, with its own one line, drops them.
//
// In a GNOME Wayland session with its X server, and no window system named,
// the window opens on the X server: GNOME draws Wayland windows no title bar,
// and the one Qt draws instead offers to maximise a window of fixed size.
class TDisplayGuard {
public:
    TDisplayGuard();
    ~TDisplayGuard();
    TDisplayGuard(const TDisplayGuard&) = delete;
    TDisplayGuard& operator=(const TDisplayGuard&) = delete;

    void release();

    // Without any display named in the environment there is nothing to
    // try: the line to say, or an empty one when there is one.
    static QString missingDisplay();
};
