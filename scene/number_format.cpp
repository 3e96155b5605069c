// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "number_format.h"

#include <cmath>

QString formatFixed(double value, int decimals, const QLocale& locale) {
    // A value that rounds to zero reads 0.000, never -0.000.
    if (std::fabs(value) < 0.5 * std::pow(10.0, -decimals)) {
        value = 0.0;
    }
    QString text = QString::number(value, 'f', decimals);
    text.replace(u'.', locale.decimalPoint());
    return text;
}

QString formatFloat(double value, const QLocale& locale) {
    return formatFixed(value, 3, locale);
}
