// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QWidget;

// What the program checks before and as it opens its window on a system
// short of memory, asked for an odd scale or without fonts, and the lines it
// prints then. Each line is one whole text, so that it can be translated.

namespace start {
// The fewest bits per pixel a display needs for Qt to draw the window on
// it: 15 and 16 (thousands of colours) and more work; 8 and fewer do not.
constexpr int fewestColourBits = 15;
// The smallest scale the window is drawn at when the user asks for one
// below 1: at half size the smallest captions (cells of 13 pixels) are 6 or
// 7 pixels high, as small as letters can be and still be told apart; a
// smaller window could only be guessed at.
constexpr double smallestUserScale = 0.5;
// Address space the program must find free at start-up, bytes: what it takes
// from there to its first picture at a pixel ratio of 2 (fonts, the window's
// buffer, the scene picture, Qt's threads), with room to spare. Below this a
// library that cannot get memory may end the program with a signal.
constexpr long long startupRoom = 64LL * 1024 * 1024;
} // namespace start

// Keeps the address space the program's threads take small: one malloc arena
// for all of them (glibc's), not 64 MB reserved per thread. Call first,
// before any thread is started.
void shareOneMallocArena();
// Whether the address space the program is allowed has room for start-up.
bool roomToStart();

// The user's own presentation scale, from QT_SCALE_FACTOR below 1, or a
// factor below 1 in QT_SCREEN_SCALE_FACTORS (for every screen or one named):
// Qt cannot paint at a pixel ratio below 1, so such a factor is taken out of
// the environment for Qt's start-up (a screen's becomes 1; putBack() returns
// both for the programs the window starts) and the window draws itself that
// much smaller instead, on whichever screen it is.
class TUserScale {
public:
    // Reads and, below 1, takes out the factor.
    TUserScale();
    // The scale the window may be drawn at, at most 1.
    double scale() const { return scale_; }
    // Below the smallest usable scale: the factor as given, else empty.
    QString tooSmall() const { return tooSmall_; }
    // Puts the factor back into the environment, once Qt has started.
    void putBack() const;

private:
    // A text's factor where it is below 1, else 1.
    double belowOne(const QByteArray& text);
    // The factor below 1 the variable gives, taken out for Qt; 1 if none.
    double takeGlobal();
    double takeScreens();

    double scale_ = 1.0;
    QByteArray givenGlobal_, givenScreens_;
    QString tooSmall_;
};

// True when no font at all can be found: every text would be empty boxes.
bool noFonts();

// Makes the window's buffer before the window is shown. Empty when the
// window can be drawn; else the line that says why not: the display has too
// few colours, or there was no memory for the buffer.
QString cannotDraw(QWidget& window);
// Whether the buffer Qt draws the window on can be painted.
bool canBeDrawn(const QWidget& window);
