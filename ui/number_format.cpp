#include "number_format.h"

#include <cmath>

QString formatFloat(double value, const QLocale& locale) {
    // A value that rounds to zero reads 0.000, never -0.000.
    if (std::fabs(value) < 0.0005) {
        value = 0.0;
    }
    QLocale plain = locale;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    return plain.toString(value, 'f', 3);
}
