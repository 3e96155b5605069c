#pragma once

#include <QLocale>
#include <QString>

// A value as "#0.000": three decimals, rounded, at least one digit before the
// locale's decimal separator, a leading minus for negatives, no grouping.
QString formatFloat(double value, const QLocale& locale = QLocale());
