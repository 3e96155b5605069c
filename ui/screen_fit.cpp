// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screen_fit.h"

#include <QScreen>

#include <algorithm>
#include <cmath>

double fittingScale(QSize client, QSize free) {
    const QSize room = free.shrunkBy(frameAllowance);
    const double fits =
        std::min(double(room.width()) / client.width(), double(room.height()) / client.height());
    // Whole hundredths, so that sizes come out the same on every run.
    return fits >= 1.0 ? 1.0 : std::max(0.01, std::floor(fits * 100.0) / 100.0);
}

double windowScaleFor(const QScreen* screen, QSize client) {
    if (!screen) {
        return 1.0;
    }
    const qreal ratio = screen->devicePixelRatio();
    return fittingScale(client * ratio, screen->availableGeometry().size() * ratio);
}
