// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "number_format.h"

#include <cmath>

namespace {

// The Arabic decimal mark, U+066B: the locale's separator in Arabic and
// Persian, but between digits 0-9 it reads as a thousands comma.
constexpr char16_t arabicDecimalMark = u'\u066B';

// The decimal separator beside the digits 0-9: the locale's own, except
// where the locale writes digits of its own, which are replaced by 0-9, or
// the Arabic decimal mark; there it is the full stop, as glibc's ar_EG and
// fa_IR write it. A locale with the digits 0-9 and a comma, such as ar_MA,
// keeps its comma.
QString decimalSeparator(const QLocale& locale) {
    const QString point = locale.decimalPoint();
    if (locale.zeroDigit() != QStringLiteral("0") || point.contains(arabicDecimalMark)) {
        return QStringLiteral(".");
    }
    return point;
}

} // namespace

QString formatFixed(double value, int decimals, const QLocale& locale) {
    // A value that rounds to zero reads 0.000, never -0.000.
    if (std::fabs(value) < 0.5 * std::pow(10.0, -decimals)) {
        value = 0.0;
    }
    QString text = QString::number(value, 'f', decimals);
    text.replace(u'.', decimalSeparator(locale));
    return text;
}

QString formatFloat(double value, const QLocale& locale) {
    return formatFixed(value, 3, locale);
}
