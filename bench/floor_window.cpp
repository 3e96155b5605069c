// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The bare window as a program of its own, for bench_x_press to start on an
// X server beside Zerlinth: a mouse press in it refills its picture and
// repaints all of it.
//
//   floor_window                    a press hands over the whole picture
//   floor_window --pieces N         ... as N strips, a row apart
//   floor_window --pieces N --band  a band of a tenth of the picture's rows,
//                                   as N pieces side by side, a pixel apart
//
// The pieces are a pixel apart so that the region stays N rectangles: Qt
// joins rectangles that touch.

#include "floor_window.h"
#include "main_window.h"
#include "scene.h"

#include <QApplication>
#include <QRect>
#include <QRegion>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

QRegion pressArea(int pieces, bool band) {
    const QRect picture = ui::paintBoxRect;
    QRegion area;
    if (band) {
        const int top = picture.top() + picture.height() * 9 / 20;
        const int height = picture.height() / 10;
        for (int i = 0; i < pieces; ++i) {
            const int left = picture.left() + picture.width() * i / pieces;
            const int end =
                picture.left() + picture.width() * (i + 1) / pieces - (i + 1 < pieces ? 1 : 0);
            area += QRect(left, top, end - left, height);
        }
    } else {
        for (int i = 0; i < pieces; ++i) {
            const int top = picture.top() + picture.height() * i / pieces;
            const int end =
                picture.top() + picture.height() * (i + 1) / pieces - (i + 1 < pieces ? 1 : 0);
            area += QRect(picture.left(), top, picture.width(), end - top);
        }
    }
    return area;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    int pieces = 0;
    bool band = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--pieces") == 0 && i + 1 < argc) {
            pieces = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--band") == 0) {
            band = true;
        } else {
            std::fprintf(stderr, "usage: floor_window [--pieces N [--band]]\n");
            return 2;
        }
    }
    TFloorWindow window;
    window.setWindowTitle(QStringLiteral("floor"));
    if (pieces > 0) {
        window.setPressArea(pressArea(pieces, band));
    }
    window.show();
    return app.exec();
}
