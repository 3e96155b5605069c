// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cable_words.h"

#include "number_format.h"
#include "scene.h"

#include <QCoreApplication>

#include <cmath>
#include <numbers>

QString adjustName(std::uint8_t code) {
    const TAdjustment step = cable::adjustmentOf(code);
    const QString n = QString::number(step.index);
    switch (step.quantity) {
    case TStepResult::length:
        if (step.delta > 0) {
            //: A button's name for a screen reader. Line: one straight piece of the cable, %1 its
            //: number
            return QCoreApplication::translate("cable_words", "lengthen line %1").arg(n);
        }
        //: A button's name for a screen reader. Line: one straight piece of the cable, %1 its
        //: number
        return QCoreApplication::translate("cable_words", "shorten line %1").arg(n);
    case TStepResult::load:
        if (step.delta > 0) {
            //: A button's name for a screen reader: it makes the weight of load %1 heavier. Load: a
            //: weight hanging from the cable
            return QCoreApplication::translate("cable_words", "increase load %1").arg(n);
        }
        //: A button's name for a screen reader: it makes the weight of load %1 lighter. Load: a
        //: weight hanging from the cable
        return QCoreApplication::translate("cable_words", "decrease load %1").arg(n);
    case TStepResult::nothing:
        break;
    }
    return {};
}

QString quantityWithValue(TStepResult quantity, std::size_t index, int value) {
    const QString n = QString::number(index);
    if (quantity == TStepResult::length) {
        //: A value box for a screen reader: line %1 of the cable is %2 units long (a whole number)
        return QCoreApplication::translate("cable_words", "line %1 length %2").arg(n).arg(value);
    }
    //: A value box for a screen reader: load %1 weighs %2 force units (a whole number)
    return QCoreApplication::translate("cable_words", "load %1 weight %2").arg(n).arg(value);
}

QString valueAtLimit(TStepResult quantity, std::size_t index, int value, TLimit limit) {
    const QString n = QString::number(index);
    switch (limit) {
    case TLimit::none:
        break;
    case TLimit::longest:
        //: Said where a held button stopped: line %1 is %2 units long, the most a line can be
        return QCoreApplication::translate("cable_words", "line %1 length %2, its longest")
            .arg(n)
            .arg(value);
    case TLimit::shortest:
        //: Said where a held button stopped: line %1 is %2 units long, the least a line can be
        return QCoreApplication::translate("cable_words", "line %1 length %2, its shortest")
            .arg(n)
            .arg(value);
    case TLimit::totalLongest:
        //: Said where a held button stopped: line %1 is %2 units long, and the three lengths add
        //: up to %3, the most they can
        return QCoreApplication::translate(
                   "cable_words",
                   "line %1 length %2; the three lines add up to %3, the longest the cable "
                   "can be")
            .arg(n)
            .arg(value)
            .arg(cable::maxTotalLength);
    case TLimit::totalShortest:
        //: Said where a held button stopped: line %1 is %2 units long, and the three lengths add
        //: up to %3, the least they can
        return QCoreApplication::translate(
                   "cable_words",
                   "line %1 length %2; the three lines add up to %3, the shortest the cable "
                   "can be")
            .arg(n)
            .arg(value)
            .arg(cable::minTotalLength);
    case TLimit::heaviest:
        //: Said where a held button stopped: load %1 weighs %2 force units, the most it can
        return QCoreApplication::translate("cable_words", "load %1 weight %2, its heaviest")
            .arg(n)
            .arg(value);
    case TLimit::lightest:
        //: Said where a held button stopped: load %1 weighs %2 force units, the least it can
        return QCoreApplication::translate("cable_words", "load %1 weight %2, its lightest")
            .arg(n)
            .arg(value);
    }
    return quantityWithValue(quantity, index, value);
}

QString sentences(const QStringList& parts) {
    QStringList said;
    for (const QString& part : parts) {
        if (!part.isEmpty()) {
            said << part;
        }
    }
    // Full stops, question and exclamation marks, the ellipsis, and the
    // Arabic question mark.
    static const QString ends = QStringLiteral(".!?\u2026\u061f");
    for (qsizetype i = 0; i + 1 < said.size(); ++i) {
        if (!ends.contains(said[i].back())) {
            //: Makes what was said (%1), such as "load 1 weight 2", a sentence, before the next
            //: one: only the full stop of the language
            said[i] = QCoreApplication::translate("cable_words", "%1.").arg(said[i]);
        }
    }
    return said.join(u' ');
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
        //: Part of the picture's description: line %1 of the cable is horizontal
        return QCoreApplication::translate("cable_words", "line %1 is level").arg(n);
    }
    const QString angle = oneDecimal(std::fabs(degrees), locale);
    if (degrees > 0) {
        //: Part of the picture's description, going from left to right: line %1 slopes downwards by
        //: %2 degrees (a decimal number such as 12.5)
        return QCoreApplication::translate("cable_words", "line %1 runs down at %2 degrees")
            .arg(n, angle);
    }
    //: Part of the picture's description, going from left to right: line %1 slopes upwards by %2
    //: degrees (a decimal number such as 12.5)
    return QCoreApplication::translate("cable_words", "line %1 runs up at %2 degrees")
        .arg(n, angle);
}

} // namespace

QString describeCable(const TCableModel& m, const QString& status, const QLocale& locale) {
    const auto at = [&](std::size_t i) {
        //: Where a load hangs, put into the next sentence: x and y coordinates, decimal numbers
        //: such as 6.5
        return QCoreApplication::translate("cable_words", "x %1, y %2")
            .arg(oneDecimal(m.loadPt[i].x, locale), oneDecimal(m.loadPt[i].y, locale));
    };
    QStringList sentences;
    //: The first words of the picture's description: the lengths of lines 1 to 3 (%1 to %3) and
    //: the weights of loads 1 and 2 (%4, %5), whole numbers. The status line's word follows
    sentences << QCoreApplication::translate("cable_words",
                                             "Lines %1, %2 and %3 long, loads %4 and %5.")
                     .arg(m.lineLen[1])
                     .arg(m.lineLen[2])
                     .arg(m.lineLen[3])
                     .arg(m.loadPt[1].weight)
                     .arg(m.loadPt[2].weight);
    sentences << status;
    //: %1 and %2 are each a place such as "x 6.5, y 7.3"; the support is the fixed point the cable
    //: hangs from
    sentences << QCoreApplication::translate(
                     "cable_words", "Load 1 hangs at %1 and load 2 at %2, in units from the left "
                                    "support, y downwards.")
                     .arg(at(1), at(2));
    //: %1, %2 and %3 are the slopes of the three lines, such as "line 1 runs down at 45.0 degrees"
    sentences << QCoreApplication::translate("cable_words", "From left to right, %1, %2 and %3.")
                     .arg(slopeWords(m, 1, locale), slopeWords(m, 2, locale),
                          slopeWords(m, 3, locale));
    //: %1 is the horizontal pull that every line shares, %2 to %4 the tension in lines 1 to 3:
    //: decimal numbers such as 0.6
    sentences << QCoreApplication::translate(
                     "cable_words",
                     "All three lines pull sideways with %1; the tension in line 1 is "
                     "%2, in line 2 %3 and in line 3 %4, in force units.")
                     .arg(oneDecimal(m.horizontalPull(), locale), oneDecimal(m.force[1], locale),
                          oneDecimal(m.force[2], locale), oneDecimal(m.force[3], locale));
    const double lower = m.loadPt[1].y - m.loadPt[2].y;
    if (std::fabs(lower) < 0.05) {
        sentences << QCoreApplication::translate("cable_words", "Both loads hang equally low.");
    } else {
        //: %1 is 1 or 2, %2 a decimal number of length units such as 0.5
        sentences << QCoreApplication::translate("cable_words", "Load %1 hangs lower, by %2 units.")
                         .arg(lower > 0 ? 1 : 2)
                         .arg(oneDecimal(std::fabs(lower), locale));
    }
    // The picture's lower edge: the bottom of its last row of pixels.
    const double edge = (scene::height - 0.5 - scene::supportY) / double(scene::pixelsPerUnit);
    for (std::size_t i = 1; i <= 2; ++i) {
        if (scenePixel(m.loadPt[i].x, m.loadPt[i].y).y() >= scene::height) {
            const double under = std::max(0.1, m.loadPt[i].y - edge);
            //: %1 is 1 or 2, %2 a decimal number of length units such as 0.5
            sentences << QCoreApplication::translate(
                             "cable_words",
                             "Load %1 hangs below the picture, %2 units under its lower edge.")
                             .arg(i)
                             .arg(oneDecimal(under, locale));
        }
    }
    return ::sentences(sentences);
}

QString limitReached(TLimit limit, std::size_t index) {
    const QString n = QString::number(index);
    switch (limit) {
    case TLimit::none:
        break;
    case TLimit::heaviest:
        //: Said when increasing load %1 does nothing: its weight is already %2, the most it can be
        return QCoreApplication::translate("cable_words", "load %1 is at its heaviest, %2")
            .arg(n)
            .arg(cable::maxWeight);
    case TLimit::lightest:
        //: Said when decreasing load %1 does nothing: its weight is already %2, the least it can be
        return QCoreApplication::translate("cable_words", "load %1 is at its lightest, %2")
            .arg(n)
            .arg(cable::minWeight);
    case TLimit::longest:
        //: Said when lengthening line %1 does nothing: it is already %2 units long, the most it can
        //: be
        return QCoreApplication::translate("cable_words", "line %1 is at its longest, %2")
            .arg(n)
            .arg(cable::maxLength);
    case TLimit::shortest:
        //: Said when shortening line %1 does nothing: it is already %2 units long, the least it can
        //: be
        return QCoreApplication::translate("cable_words", "line %1 is at its shortest, %2")
            .arg(n)
            .arg(cable::minLength);
    case TLimit::totalLongest:
        //: Said when lengthening a line does nothing: the sum of the three lengths is already %1
        return QCoreApplication::translate(
                   "cable_words", "the three lines add up to %1, the longest the cable can be")
            .arg(cable::maxTotalLength);
    case TLimit::totalShortest:
        //: Said when shortening a line does nothing: the sum of the three lengths is already %1
        return QCoreApplication::translate(
                   "cable_words", "the three lines add up to %1, the shortest the cable can be")
            .arg(cable::minTotalLength);
    }
    return {};
}

QString readoutWords(const TCableModel& m, const QLocale& locale) {
    const auto value = [&](double v) { return formatFloat(v, locale); };
    //: Said when the readout appears. x and y: where a load is, as the readout writes them (x from
    //: the left support, y downwards); tension: the force along a line. All seven are decimal
    //: numbers such as 6.500
    return QCoreApplication::translate(
               "cable_words", "Data shown: load 1 x %1, load 1 y %2, load 2 x %3, load 2 y %4, "
                              "tension in line 1 %5, tension in line 2 %6, tension in line 3 %7.")
        .arg(value(m.loadPt[1].x), value(m.loadPt[1].y), value(m.loadPt[2].x), value(m.loadPt[2].y),
             value(m.force[1]), value(m.force[2]), value(m.force[3]));
}

QString readoutGoneWords() {
    //: Said when the readout of data disappears from the picture
    return QCoreApplication::translate("cable_words", "Data hidden.");
}

QString startingCableWords() {
    //: Said after reset: %1 is each line's length in units, %2 each load's weight (whole numbers)
    return QCoreApplication::translate("cable_words",
                                       "Starting cable: all three lines %1 long, both weights %2.")
        .arg(cable::defaultLength)
        .arg(cable::defaultWeight);
}
