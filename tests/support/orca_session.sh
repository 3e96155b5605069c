#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Zerlinth developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a command as a11y_session.sh does (a private X server, window manager,
# session and accessibility buses), as a user of its own when started as
# root. Orca refuses to start while another Orca of the same user runs, and
# the suite runs as root, where any other Orca (a developer's, another run of
# the test) would stop it: a system user made for this run alone, and removed
# after it, has no other Orca. Run as any other user, the command runs as
# that user, and the test fails with the reason if another Orca is there.
set -euo pipefail
session="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/a11y_session.sh"
if [[ $(id -u) -ne 0 ]]; then
    exec "$session" "$@"
fi

for tool in useradd userdel setpriv; do
    if ! command -v "$tool" >/dev/null; then
        echo "orca_session.sh: $tool is missing: it makes the user Orca runs as" >&2
        exit 1
    fi
done
# Users left by runs that were killed: the process they are named for is gone.
prefix=zerlinth-orca-
while IFS=: read -r name _; do
    if [[ $name == "$prefix"* ]] && ! kill -0 "${name#"$prefix"}" 2>/dev/null; then
        userdel "$name" 2>/dev/null || true
    fi
done </etc/passwd

user=$prefix$$
useradd --system --user-group --no-create-home --home-dir /nonexistent \
    --shell /usr/sbin/nologin "$user"
home=$(mktemp -d)
trap 'rm -rf "$home"; userdel "$user" 2>/dev/null || true' EXIT
chown "$user:" "$home"
for file in "$session" "$@"; do
    if [[ -e $file ]] && ! setpriv --reuid="$user" --regid="$user" --init-groups test -r "$file"; then
        echo "orca_session.sh: $user cannot read $file: the build and the sources must be readable by all" >&2
        exit 1
    fi
done
setpriv --reuid="$user" --regid="$user" --init-groups \
    env -u ZERLINTH_A11Y_SESSION -u XDG_RUNTIME_DIR HOME="$home" USER="$user" LOGNAME="$user" \
    "$session" "$@"
