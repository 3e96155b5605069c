// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLocale>
#include <QString>

// A value as "#0.000": three decimals, rounded, at least one digit before the
// locale's decimal separator, a leading minus for negatives, no grouping. The
// digits are 0-9 and the minus is "-" whatever the locale's own digits.
QString formatFloat(double value, const QLocale& locale = QLocale());
