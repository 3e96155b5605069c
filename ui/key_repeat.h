// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

class QKeyEvent;

// Tells the keyboard's own repeat of a held key from the user's presses and
// releases. Qt marks the repeat, but on X11 a held key repeats as a release
// and a press at the very same time, which Qt knows for a repeat only when it
// meets the two together; on a busy machine it often meets the release alone
// and takes both for new ones. So a release counts as the repeat's while the
// X server still holds the key down, and a press at the time of the key's
// last release is the repeat's.
class TKeyRepeat {
public:
    bool pressRepeats(const QKeyEvent* press) const;
    // Notes the release; true when it is the repeat's, not the user's.
    bool releaseRepeats(const QKeyEvent* release);

private:
    quint32 releasedKey_ = 0; // native scan code
    quint64 releasedAt_ = 0;
    bool released_ = false;
};
