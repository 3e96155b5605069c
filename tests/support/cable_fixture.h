// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "cable_model.h"

// A cable with the given lengths and weights, not yet solved.
inline TCableModel cableWith(int l1, int l2, int l3, int w1, int w2) {
    TCableModel m;
    m.lineLen[1] = static_cast<std::uint8_t>(l1);
    m.lineLen[2] = static_cast<std::uint8_t>(l2);
    m.lineLen[3] = static_cast<std::uint8_t>(l3);
    m.loadPt[1].weight = static_cast<std::uint8_t>(w1);
    m.loadPt[2].weight = static_cast<std::uint8_t>(w2);
    return m;
}
