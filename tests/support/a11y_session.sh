#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Zerlinth developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a command on a private X server with a window manager, its own session
# bus and the accessibility bus on it, switched on as a screen reader switches
# it on, so that Qt's accessibility talks to AT-SPI as on a desktop.
set -euo pipefail
if [[ -z "${ZERLINTH_A11Y_SESSION:-}" ]]; then
    # A runtime folder of its own: the accessibility bus puts its socket there.
    ZERLINTH_A11Y_SESSION=$(mktemp -d)
    export ZERLINTH_A11Y_SESSION XDG_RUNTIME_DIR=$ZERLINTH_A11Y_SESSION
    trap 'rm -rf "$ZERLINTH_A11Y_SESSION"' EXIT
    dbus-run-session -- "$0" "$@"
    exit
fi

# The server picks a free display itself and tells its number.
displays=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$displays" 2>/dev/null &
server=$!
trap 'kill $server 2>/dev/null; rm -f "$displays"' EXIT
grep -q -m1 "[0-9]" < <(timeout 10 tail -f "$displays")
export DISPLAY=":$(head -n1 "$displays")"
dbus-update-activation-environment DISPLAY XDG_RUNTIME_DIR

# A window manager gives windows the focus as on a desktop.
openbox --sm-disable 2>/dev/null &
grep -q -m1 "_NET_SUPPORTING_WM_CHECK(WINDOW): window id" < <(timeout 10 stdbuf -oL xprop -root -spy)

bus=(dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus)
"${bus[@]}" org.a11y.Bus.GetAddress >/dev/null
"${bus[@]}" org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled \
    variant:boolean:true >/dev/null
export QT_QPA_PLATFORM=xcb
"$@"
