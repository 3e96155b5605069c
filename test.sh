#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Zerlinth developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what is missing, builds Zerlinth and runs every test: first the
# release build, then the tests of the program's code once more built with
# AddressSanitizer and UndefinedBehaviorSanitizer, where any report fails the
# run. The lints, the package's tests, the translation gate and the reruns in
# other locales read files or repeat a run, and the walks of the real window
# on X and Wayland repeat the window test's walks offscreen pixel by pixel, so
# a sanitizer adds nothing to them there. Run as root, the release build's tests also install the Debian
# package on this system, start it and purge it again
# (tst_install_deb_system).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"

./scripts/ensure_packages.sh
jobs=$(nproc)
system_install=OFF
if [[ $(id -u) -eq 0 ]]; then
    system_install=ON
fi

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DZERLINTH_TEST_SYSTEM_INSTALL=$system_install
cmake --build build -j "$jobs"
(cd build && ctest --output-on-failure -j "$jobs")

# The sanitized pass is a second build and run: on fewer than four cores it
# would take the whole past a quarter of an hour, so there it runs only when
# asked for (ZERLINTH_SANITIZED_PASS=1).
if [[ $jobs -lt 4 && ${ZERLINTH_SANITIZED_PASS:-0} != 1 ]]; then
    echo "test.sh: the sanitized pass is left out on $jobs cores;" \
        "ZERLINTH_SANITIZED_PASS=1 ./test.sh runs it too"
    exit 0
fi
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZERLINTH_SANITIZE=ON
cmake --build build-sanitize -j "$jobs"
export ASAN_OPTIONS=detect_leaks=1
export LSAN_OPTIONS="suppressions=$PWD/tests/sanitizer/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
(cd build-sanitize && ctest --output-on-failure -j "$jobs" \
    --label-exclude 'lint|package|translation-gate|wayland' \
    --exclude-regex '^(tst_locales|tst_picture_x11)$')
