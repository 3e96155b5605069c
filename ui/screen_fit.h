// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMargins>
#include <QSize>

class QScreen;

// The one place where the window is made to fit a small screen. Where the
// screen's free area cannot hold the window (client area plus the frame a
// window manager adds), the window is shown whole at a smaller scale, chosen
// before it is made: every control at its scaled place with a font of the
// scaled size, the scene drawn for that scale, the size still fixed. Where
// it fits, the scale is 1 and nothing changes.

// Room the window manager's frame takes, in device pixels: a title bar and
// thin borders. The frame is not known before the window is shown, so this
// is what common desktops use, generously.
constexpr QMargins frameAllowance(8, 40, 8, 8);

// The largest scale, at most 1, at which a client area of clientDevicePixels
// (at scale 1) fits, with the frame allowance, a free area of that many
// device pixels; in whole hundredths.
double fittingScale(QSize clientDevicePixels, QSize freeDevicePixels);

// The scale for a window of that client size on that screen.
double windowScaleFor(const QScreen* screen, QSize client);
