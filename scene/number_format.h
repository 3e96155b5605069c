// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLocale>
#include <QString>

// Numbers as the scene writes them into the picture and the window writes
// and speaks them; here, below both, since the window links the scene.

// A value with a fixed number of decimals, rounded, at least one digit before
// the locale's decimal separator, a leading minus for negatives (never for a
// value that rounds to zero), no grouping. The digits are 0-9 and the minus
// is "-" whatever the locale's own digits; where the locale has digits of its
// own or the Arabic decimal mark (Arabic, Persian), the separator is the full
// stop, since the Arabic mark between the digits 0-9 reads as a thousands
// comma.
QString formatFixed(double value, int decimals, const QLocale& locale = QLocale());
// The readout's "#0.000": formatFixed with three decimals.
QString formatFloat(double value, const QLocale& locale = QLocale());
