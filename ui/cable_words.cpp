// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cable_words.h"

#include "scene.h"

QString adjustName(std::uint8_t code) {
    const TAdjustment step = cable::adjustmentOf(code);
    const QString n = QString::number(step.index);
    switch (step.quantity) {
    case TStepResult::length:
        return (step.delta > 0 ? QStringLiteral("lengthen line ") : QStringLiteral("shorten line ")) + n;
    case TStepResult::load:
        return (step.delta > 0 ? QStringLiteral("increase load ") : QStringLiteral("decrease load ")) + n;
    case TStepResult::nothing:
        break;
    }
    return {};
}

QString quantityName(TStepResult quantity, std::size_t index) {
    const QString n = QString::number(index);
    return quantity == TStepResult::length ? QStringLiteral("line %1 length").arg(n)
                                           : QStringLiteral("load %1 weight").arg(n);
}

namespace {

QString oneDecimal(double value, const QLocale& locale) {
    QString text = QString::number(value, 'f', 1);
    text.replace(u'.', locale.decimalPoint());
    return text == QStringLiteral("-0") + locale.decimalPoint() + u'0' ? text.mid(1) : text;
}

} // namespace

QString describeCable(const TCableModel& m, const QLocale& locale) {
    const auto at = [&](std::size_t i) {
        return QStringLiteral("x %1, y %2")
            .arg(oneDecimal(m.loadPt[i].x, locale), oneDecimal(m.loadPt[i].y, locale));
    };
    QString words = QStringLiteral("Load 1 hangs at %1 and load 2 at %2, in units from the left "
                                   "support, y downwards. Tension in line 1 %3, line 2 %4, "
                                   "line 3 %5.")
                        .arg(at(1), at(2), oneDecimal(m.force[1], locale),
                             oneDecimal(m.force[2], locale), oneDecimal(m.force[3], locale));
    for (std::size_t i = 1; i <= 2; ++i) {
        if (scenePixel(m.loadPt[i].x, m.loadPt[i].y).y() >= scene::height) {
            words += QStringLiteral(" Load %1 hangs below the picture.").arg(i);
        }
    }
    return words;
}

QString limitReached(const TCableModel& m, std::uint8_t code) {
    const TAdjustment step = cable::adjustmentOf(code);
    const QString n = QString::number(step.index);
    const bool up = step.delta > 0;
    if (step.quantity == TStepResult::load) {
        return up ? QStringLiteral("load %1 is at its heaviest, %2").arg(n).arg(cable::maxWeight)
                  : QStringLiteral("load %1 is at its lightest, %2").arg(n).arg(cable::minWeight);
    }
    if (step.quantity == TStepResult::length) {
        const int length = m.lineLen[step.index];
        if (up) {
            return length >= cable::maxLength
                       ? QStringLiteral("line %1 is at its longest, %2").arg(n).arg(length)
                       : QStringLiteral("the three lines add up to %1, the longest the cable can be")
                             .arg(cable::maxTotalLength);
        }
        return length <= cable::minLength
                   ? QStringLiteral("line %1 is at its shortest, %2").arg(n).arg(length)
                   : QStringLiteral("the three lines add up to %1, the shortest the cable can be")
                         .arg(cable::minTotalLength);
    }
    return {};
}
