// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "key_repeat.h"

#include <QGuiApplication>
#include <QKeyEvent>

#include <xcb/xcb.h>

#include <cstdlib>

namespace {

// Whether the X server has the key down now; false away from X11.
bool keyIsDown(quint32 keycode) {
    const auto* x11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection || keycode == 0 || keycode > 255) {
        return false;
    }
    xcb_query_keymap_reply_t* keymap =
        xcb_query_keymap_reply(connection, xcb_query_keymap(connection), nullptr);
    if (!keymap) {
        return false;
    }
    const bool down = keymap->keys[keycode / 8] & (1u << (keycode % 8));
    std::free(keymap);
    return down;
}

} // namespace

bool TKeyRepeat::pressRepeats(const QKeyEvent* press) const {
    return press->isAutoRepeat() || (released_ && press->nativeScanCode() == releasedKey_ &&
                                     press->timestamp() == releasedAt_ && releasedAt_ != 0);
}

bool TKeyRepeat::releaseRepeats(const QKeyEvent* release) {
    released_ = true;
    releasedKey_ = release->nativeScanCode();
    releasedAt_ = release->timestamp();
    return release->isAutoRepeat() || keyIsDown(releasedKey_);
}
