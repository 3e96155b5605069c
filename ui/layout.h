// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "scene.h"

#include <QRect>

#include <cstdint>
#include <string_view>

// Where everything is in the window, in its own pixels: the one place of
// every control and of the scene area (at a scale below 1, on a small
// screen, each is shown that much smaller).
namespace ui {

constexpr int clientWidth = 1109;
constexpr int clientHeight = 941;

struct TPlace {
    std::string_view name;
    QRect rect; // left, top, width, height
};

inline constexpr TPlace places[] = {
    {"PaintBox1", QRect(8, 64, scene::width, scene::height)}, // inside its frame
    {"msglabel", QRect(8, 896, 1081, 25)},
    {"Label1", QRect(48, 0, 27, 16)},
    {"line1label", QRect(46, 16, 50, 25)},
    {"line1plus", QRect(96, 16, 23, 25)},
    {"line1min", QRect(120, 16, 23, 25)},
    {"Label5", QRect(168, 0, 31, 16)},
    {"load1label", QRect(168, 16, 50, 25)},
    {"load1plus", QRect(218, 16, 23, 25)},
    {"load1min", QRect(242, 16, 23, 25)},
    {"Label2", QRect(296, 0, 27, 16)},
    {"line2label", QRect(294, 16, 50, 25)},
    {"line2plus", QRect(344, 16, 23, 25)},
    {"line2min", QRect(368, 16, 23, 25)},
    {"Label3", QRect(416, 0, 31, 16)},
    {"load2label", QRect(414, 16, 50, 25)},
    {"load2plus", QRect(464, 16, 23, 25)},
    {"load2min", QRect(488, 16, 23, 25)},
    {"Label4", QRect(536, 0, 27, 16)},
    {"line3label", QRect(534, 16, 50, 25)},
    {"line3plus", QRect(584, 16, 23, 25)},
    {"line3min", QRect(608, 16, 23, 25)},
    {"dataBtn", QRect(768, 20, 97, 33)},
    {"resetBtn", QRect(888, 20, 89, 33)},
    {"helpBtn", QRect(1000, 20, 81, 33)},
};

// The place of the control of that name; an empty rectangle for none.
constexpr QRect placeOf(std::string_view name) {
    for (const TPlace& place : places) {
        if (place.name == name) {
            return place.rect;
        }
    }
    return QRect();
}

constexpr QRect paintBoxRect = placeOf("PaintBox1");

// The adjust buttons by their codes, 1 (line1plus) to 10 (line3min).
inline constexpr std::string_view adjustButtonNames[] = {
    "line1plus", "line1min",  "load1plus", "load1min",  "line2plus",
    "line2min",  "load2plus", "load2min",  "line3plus", "line3min",
};
constexpr QRect adjustButtonRect(std::uint8_t code) {
    return code >= 1 && code <= std::size(adjustButtonNames) ? placeOf(adjustButtonNames[code - 1])
                                                             : QRect();
}

} // namespace ui
