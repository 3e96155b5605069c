// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>

// Plays a byte string on a fresh cable as the window would: each byte is an
// adjust button's code (bytes from 0xF0 up press reset), with the search
// the model's adjust() runs after it. Returns
// nullptr when every invariant held throughout, otherwise what broke.
const char* playModelSession(const std::uint8_t* data, std::size_t size);
