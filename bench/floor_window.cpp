// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The bare window as a program of its own, for bench_x_press to start on an
// X server beside Zerlinth: a mouse press in it refills its picture and
// repaints all of it.
//
//   floor_window [AREA...]
//
// With areas, a press hands over one of them instead of the whole picture,
// picked by where across the picture it lands (the picture cut into as many
// columns): picture:N is the picture as N strips a row apart, band:N a band
// of a tenth of the picture's rows as N pieces side by side, a pixel apart.
// The pieces are apart so that the region stays N rectangles: Qt joins
// rectangles that touch.

#include "floor_window.h"
#include "main_window.h"

#include <QApplication>
#include <QRect>
#include <QRegion>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

namespace {

std::optional<QRegion> pressArea(const char* given) {
    const QRect picture = ui::paintBoxRect;
    const bool band = std::strncmp(given, "band:", 5) == 0;
    if (!band && std::strncmp(given, "picture:", 8) != 0) {
        return std::nullopt;
    }
    const int pieces = std::atoi(std::strchr(given, ':') + 1);
    if (pieces < 1 || pieces > 200) {
        return std::nullopt;
    }
    QRegion area;
    for (int i = 0; i < pieces; ++i) {
        const int gap = i + 1 < pieces ? 1 : 0;
        if (band) {
            const int left = picture.left() + picture.width() * i / pieces;
            const int end = picture.left() + picture.width() * (i + 1) / pieces - gap;
            area += QRect(left, picture.top() + picture.height() * 9 / 20, end - left,
                          picture.height() / 10);
        } else {
            const int top = picture.top() + picture.height() * i / pieces;
            const int end = picture.top() + picture.height() * (i + 1) / pieces - gap;
            area += QRect(picture.left(), top, picture.width(), end - top);
        }
    }
    return area;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    std::vector<QRegion> areas;
    for (int i = 1; i < argc; ++i) {
        const std::optional<QRegion> area = pressArea(argv[i]);
        if (!area) {
            std::fprintf(stderr, "usage: floor_window [picture:N | band:N]...\n");
            return 2;
        }
        areas.push_back(*area);
    }
    TFloorWindow window;
    window.setWindowTitle(QStringLiteral("floor"));
    window.setPressAreas(areas);
    window.show();
    return app.exec();
}
