#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Zerlinth developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds Zerlinth and starts it.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"

./scripts/ensure_packages.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j "$(nproc)" >/dev/null

program=build/bin/zerlinth
if [[ ! -x $program ]]; then
    echo "zerlinth: the window is not built yet" >&2
    exit 1
fi
# Without a display the program says so in one line and ends.
exec "$program"
