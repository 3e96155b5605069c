// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target: any byte string is a session of button presses on the
// cable model; a broken invariant stops the fuzzer with a crash.

#include "model_session.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (const char* fault = playModelSession(data, size)) {
        std::fprintf(stderr, "cable model: %s\n", fault);
        std::abort();
    }
    return 0;
}
