// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cable_words.h"

#include "number_format.h"
#include "scene.h"

#include <cmath>
#include <numbers>

QString adjustName(std::uint8_t code) {
    const TAdjustment step = cable::adjustmentOf(code);
    const QString n = QString::number(step.index);
    switch (step.quantity) {
    case TStepResult::length:
        return (step.delta > 0 ? QStringLiteral("lengthen line %1")
                               : QStringLiteral("shorten line %1"))
            .arg(n);
    case TStepResult::load:
        return (step.delta > 0 ? QStringLiteral("increase load %1")
                               : QStringLiteral("decrease load %1"))
            .arg(n);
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

QString quantityWithValue(TStepResult quantity, std::size_t index, int value) {
    const QString n = QString::number(index);
    return quantity == TStepResult::length ? QStringLiteral("line %1 length %2").arg(n).arg(value)
                                           : QStringLiteral("load %1 weight %2").arg(n).arg(value);
}

namespace {

QString oneDecimal(double value, const QLocale& locale) {
    return formatFixed(value, 1, locale);
}

// A line's slope from left to right, in degrees.
QString slopeWords(const TCableModel& m, std::size_t line, const QLocale& locale) {
    const double degrees = m.slope(line) * 180.0 / std::numbers::pi;
    const QString n = QString::number(line);
    if (std::fabs(degrees) < 0.05) {
        return QStringLiteral("line %1 is level").arg(n);
    }
    return (degrees > 0 ? QStringLiteral("line %1 runs down at %2 degrees")
                        : QStringLiteral("line %1 runs up at %2 degrees"))
        .arg(n, oneDecimal(std::fabs(degrees), locale));
}

} // namespace

QString describeCable(const TCableModel& m, const QLocale& locale) {
    const auto at = [&](std::size_t i) {
        return QStringLiteral("x %1, y %2")
            .arg(oneDecimal(m.loadPt[i].x, locale), oneDecimal(m.loadPt[i].y, locale));
    };
    QStringList sentences;
    sentences << QStringLiteral("Load 1 hangs at %1 and load 2 at %2, in units from the left "
                                "support, y downwards.")
                     .arg(at(1), at(2));
    sentences << QStringLiteral("From left to right, %1, %2 and %3.")
                     .arg(slopeWords(m, 1, locale), slopeWords(m, 2, locale),
                          slopeWords(m, 3, locale));
    sentences << QStringLiteral("All three lines pull sideways with %1; the tension in line 1 is "
                                "%2, in line 2 %3 and in line 3 %4, in force units.")
                     .arg(oneDecimal(m.horizontalPull(), locale), oneDecimal(m.force[1], locale),
                          oneDecimal(m.force[2], locale), oneDecimal(m.force[3], locale));
    const double lower = m.loadPt[1].y - m.loadPt[2].y;
    if (std::fabs(lower) < 0.05) {
        sentences << QStringLiteral("Both loads hang equally low.");
    } else {
        sentences << QStringLiteral("Load %1 hangs lower, by %2 units.")
                         .arg(lower > 0 ? 1 : 2)
                         .arg(oneDecimal(std::fabs(lower), locale));
    }
    // The picture's lower edge: the bottom of its last row of pixels.
    const double edge = (scene::height - 0.5 - scene::supportY) / double(scene::pixelsPerUnit);
    for (std::size_t i = 1; i <= 2; ++i) {
        if (scenePixel(m.loadPt[i].x, m.loadPt[i].y).y() >= scene::height) {
            const double under = std::max(0.1, m.loadPt[i].y - edge);
            sentences << QStringLiteral(
                             "Load %1 hangs below the picture, %2 units under its lower edge.")
                             .arg(i)
                             .arg(oneDecimal(under, locale));
        }
    }
    return sentences.join(u' ');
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
                       : QStringLiteral(
                             "the three lines add up to %1, the longest the cable can be")
                             .arg(cable::maxTotalLength);
        }
        return length <= cable::minLength
                   ? QStringLiteral("line %1 is at its shortest, %2").arg(n).arg(length)
                   : QStringLiteral("the three lines add up to %1, the shortest the cable can be")
                         .arg(cable::minTotalLength);
    }
    return {};
}

QString readoutWords(const TCableModel& m, const QLocale& locale) {
    const auto value = [&](double v) { return formatFloat(v, locale); };
    return QStringLiteral("Data shown: load 1 across %1, load 1 down %2, load 2 across %3, "
                          "load 2 down %4, tension in line 1 %5, tension in line 2 %6, "
                          "tension in line 3 %7.")
        .arg(value(m.loadPt[1].x), value(m.loadPt[1].y), value(m.loadPt[2].x), value(m.loadPt[2].y),
             value(m.force[1]), value(m.force[2]), value(m.force[3]));
}

QString readoutGoneWords() {
    return QStringLiteral("Data hidden.");
}

QString withReadoutGone(const QString& words) {
    return QStringLiteral("%1. Data hidden.").arg(words);
}

QString startingCableWords() {
    return QStringLiteral("Starting cable: all three lines %1 long, both weights %2.")
        .arg(cable::defaultLength)
        .arg(cable::defaultWeight);
}
