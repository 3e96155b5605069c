// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "cable_model.h"

#include <array>
#include <cstdint>

// The cable a lesson starts with, as a teacher prepared it: the window opens
// with it (and with the readout or the force view shown, when asked).
// Without one it is the starting cable, the one reset brings back.
struct TLesson {
    std::array<std::uint8_t, 3> lengths{cable::defaultLength, cable::defaultLength,
                                        cable::defaultLength};
    std::array<std::uint8_t, 2> weights{cable::defaultWeight, cable::defaultWeight};
    bool showData = false;
    bool showForces = false;
};

// Gives the model the lesson's lengths and weights and searches its shape:
// true when found. For the starting cable this is resetModel().
inline bool startLesson(TCableModel& model, const TLesson& lesson) {
    for (std::size_t i = 1; i <= 3; ++i) {
        model.lineLen[i] = lesson.lengths[i - 1];
    }
    for (std::size_t i = 1; i <= 2; ++i) {
        model.loadPt[i].weight = lesson.weights[i - 1];
    }
    return model.setLimits();
}
