// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "number_format.h"

#include <cmath>

QString formatFloat(double value, const QLocale& locale) {
    // A value that rounds to zero reads 0.000, never -0.000.
    if (std::fabs(value) < 0.0005) {
        value = 0.0;
    }
    // Digits 0-9 and "-" in every locale; only the decimal separator is the user's.
    QString text = QString::number(value, 'f', 3);
    text.replace(u'.', locale.decimalPoint());
    return text;
}
