// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "key_repeat.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QList>

#include <X11/XKBlib.h>

namespace {
// Tells new presses from repeats by one list of held keys: a first press enters its key, the
// user's release removes it, and forgetHeldKeys() empties the list.
QList<int> heldKeys; // by Qt's key, which stays the same whatever keymap sends it
} // namespace

bool repeatAsPressesAlone() {
    const auto* x11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11) {
        return true;
    }
    Bool supported = False;
    return x11->display() && XkbSetDetectableAutoRepeat(x11->display(), True, &supported) &&
           supported;
}

bool pressRepeats(const QKeyEvent* press) {
    if (press->isAutoRepeat()) {
        return true;
    }
    if (heldKeys.contains(press->key())) {
        return true;
    }
    heldKeys.append(press->key());
    return false;
}

bool releaseRepeats(const QKeyEvent* release) {
    // A marked release leaves the key listed, so an unmarked press after it still counts as a
    // repeat.
    if (release->isAutoRepeat()) {
        return true;
    }
    heldKeys.removeAll(release->key());
    return false;
}

void forgetHeldKeys() {
    heldKeys.clear();
}
