// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "scene.h"

#include <QColor>
#include <QRect>

#include <cstdint>
#include <string_view>

// Where everything is in the window, in its own pixels, and how it is
// written: the one place, font and colour of every control and of the scene
// area (at a scale below 1, on a small screen, each is shown that much
// smaller). The window keeps its own light face and these colours whatever
// the desktop's palette, so the coloured captions read as they were made to.
namespace ui {

constexpr int clientWidth = 1109;
constexpr int clientHeight = 941;

// The window's colours, red, green, blue.
namespace colour {
constexpr QRgb face = qRgb(239, 239, 239);
constexpr QRgb windowText = qRgb(0, 0, 0);
constexpr QRgb frameDarkRed = qRgb(96, 0, 0); // the scene frame's bottom and right
constexpr QRgb blue = qRgb(0, 0, 255);
constexpr QRgb red = qRgb(255, 0, 0);
constexpr QRgb fuchsia = qRgb(255, 0, 255);
// The shades of the sunken value boxes and of a button raised or held, and
// the focus ring (highlight), as Qt's own light palette has them.
constexpr QRgb light = qRgb(255, 255, 255);
constexpr QRgb midlight = qRgb(202, 202, 202);
constexpr QRgb mid = qRgb(184, 184, 184);
constexpr QRgb dark = qRgb(159, 159, 159);
constexpr QRgb shadow = qRgb(118, 118, 118);
constexpr QRgb base = qRgb(255, 255, 255);
constexpr QRgb alternateBase = qRgb(247, 247, 247);
constexpr QRgb highlight = qRgb(48, 140, 198);
constexpr QRgb highlightedText = qRgb(255, 255, 255);
constexpr QRgb toolTipBase = qRgb(255, 255, 220);
} // namespace colour

// The window's own font: Arial with a cell 13 pixels high.
constexpr int windowCell = 13;

struct TPlace {
    std::string_view name;
    QRect rect;                       // left, top, width, height
    int cell = windowCell;            // the font's cell height, pixels
    bool bold = false;                // the font's weight
    QRgb colour = colour::windowText; // of the text
};

inline constexpr TPlace places[] = {
    {"PaintBox1", QRect(8, 64, scene::width, scene::height)}, // inside its frame
    {"msglabel", QRect(8, 896, 1081, 25), 16},
    {"Label1", QRect(48, 0, 27, 16)},
    {"line1label", QRect(46, 16, 50, 25), 21, true},
    {"line1plus", QRect(96, 16, 23, 25), 24, true},
    {"line1min", QRect(120, 16, 23, 25), 24, true},
    {"Label5", QRect(168, 0, 31, 16)},
    {"load1label", QRect(168, 16, 50, 25), 21, true},
    {"load1plus", QRect(218, 16, 23, 25), 24, true},
    {"load1min", QRect(242, 16, 23, 25), 24, true},
    {"Label2", QRect(296, 0, 27, 16)},
    {"line2label", QRect(294, 16, 50, 25), 21, true},
    {"line2plus", QRect(344, 16, 23, 25), 24, true},
    {"line2min", QRect(368, 16, 23, 25), 24, true},
    {"Label3", QRect(416, 0, 31, 16)},
    {"load2label", QRect(414, 16, 50, 25), 21, true},
    {"load2plus", QRect(464, 16, 23, 25), 24, true},
    {"load2min", QRect(488, 16, 23, 25), 24, true},
    {"Label4", QRect(536, 0, 27, 16)},
    {"line3label", QRect(534, 16, 50, 25), 21, true},
    {"line3plus", QRect(584, 16, 23, 25), 24, true},
    {"line3min", QRect(608, 16, 23, 25), 24, true},
    {"dataBtn", QRect(768, 20, 97, 33), 16, true, colour::blue},
    {"resetBtn", QRect(888, 20, 89, 33), 19, true, colour::red},
    {"helpBtn", QRect(1000, 20, 81, 33), 19, true, colour::fuchsia},
};

// The entry of the control of that name; an empty place for none.
constexpr TPlace placeEntry(std::string_view name) {
    for (const TPlace& place : places) {
        if (place.name == name) {
            return place;
        }
    }
    return TPlace{};
}

// The place of the control of that name; an empty rectangle for none.
constexpr QRect placeOf(std::string_view name) {
    return placeEntry(name).rect;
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
