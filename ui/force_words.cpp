// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "force_words.h"

#include "forces.h"
#include "number_format.h"

#include <QCoreApplication>

#include <cmath>
#include <numbers>

namespace {

QString twoDecimals(double value, const QLocale& locale) {
    return formatFixed(value, 2, locale);
}

// A pull within this many degrees of the horizontal is level, of the
// vertical straight up or down: the slopes of the description read the
// same at one decimal.
constexpr double nearlyLevel = 0.05;
// Below this many degrees from the horizontal a pull goes "slightly" up or
// down; above steeply, it goes up or down and "slightly" to the side.
constexpr double slight = 20.0;
constexpr double steep = 80.0;

} // namespace

QString pullDirectionWords(TVector pull) {
    const double degrees =
        std::atan2(std::fabs(pull.y), std::fabs(pull.x)) * 180.0 / std::numbers::pi;
    const bool left = pull.x < 0, up = pull.y < 0; // y grows downwards
    if (degrees > 90.0 - nearlyLevel) {
        if (up) {
            //: How a line pulls a load, put into the sentence "pulling %1 with 3.10"
            return QCoreApplication::translate("cable_words", "straight up");
        }
        //: How a line pulls a load, put into the sentence "pulling %1 with 3.10"
        return QCoreApplication::translate("cable_words", "straight down");
    }
    if (degrees >= steep) {
        if (left) {
            if (up) {
                //: How a line pulls a load, put into the sentence "pulling %1 with 3.10": steeply
                //: up, a little to the left
                return QCoreApplication::translate("cable_words", "up and slightly to the left");
            }
            //: How a line pulls a load, put into the sentence "pulling %1 with 3.10": steeply down,
            //: a little to the left
            return QCoreApplication::translate("cable_words", "down and slightly to the left");
        }
        if (up) {
            //: How a line pulls a load, put into the sentence "pulling %1 with 3.10": steeply up, a
            //: little to the right
            return QCoreApplication::translate("cable_words", "up and slightly to the right");
        }
        //: How a line pulls a load, put into the sentence "pulling %1 with 3.10": steeply down, a
        //: little to the right
        return QCoreApplication::translate("cable_words", "down and slightly to the right");
    }
    if (degrees >= slight) {
        if (left) {
            if (up) {
                //: How a line pulls a load, put into the sentence "pulling %1 with 3.10": up at a
                //: slant, to the left
                return QCoreApplication::translate("cable_words", "up and to the left");
            }
            //: How a line pulls a load, put into the sentence "pulling %1 with 3.10": down at a
            //: slant, to the left
            return QCoreApplication::translate("cable_words", "down and to the left");
        }
        if (up) {
            //: How a line pulls a load, put into the sentence "pulling %1 with 3.10": up at a
            //: slant, to the right
            return QCoreApplication::translate("cable_words", "up and to the right");
        }
        //: How a line pulls a load, put into the sentence "pulling %1 with 3.10": down at a slant,
        //: to the right
        return QCoreApplication::translate("cable_words", "down and to the right");
    }
    if (degrees >= nearlyLevel) {
        if (left) {
            if (up) {
                //: How a line pulls a load, put into the sentence "pulling %1 with 3.10": mostly to
                //: the left, a little up
                return QCoreApplication::translate("cable_words", "to the left and slightly up");
            }
            //: How a line pulls a load, put into the sentence "pulling %1 with 3.10": mostly to the
            //: left, a little down
            return QCoreApplication::translate("cable_words", "to the left and slightly down");
        }
        if (up) {
            //: How a line pulls a load, put into the sentence "pulling %1 with 3.10": mostly to the
            //: right, a little up
            return QCoreApplication::translate("cable_words", "to the right and slightly up");
        }
        //: How a line pulls a load, put into the sentence "pulling %1 with 3.10": mostly to the
        //: right, a little down
        return QCoreApplication::translate("cable_words", "to the right and slightly down");
    }
    if (left) {
        //: How a line pulls a load, put into the sentence "pulling %1 with 3.10": level, to the
        //: left
        return QCoreApplication::translate("cable_words", "to the left");
    }
    //: How a line pulls a load, put into the sentence "pulling %1 with 3.10": level, to the right
    return QCoreApplication::translate("cable_words", "to the right");
}

QString forceBalanceWords(const TCableModel& m, const QLocale& locale) {
    const TOneBased<TLoadForces, 2> f = loadForces(m);
    QStringList sentences;
    for (std::size_t i = 1; i <= 2; ++i) {
        //: The balance at a load, in the picture's description while the forces are shown: load
        //: %1 with weight %2 (a whole number) hangs from line %3 and line %6; %4 and %7 are the
        //: ways they pull it (such as "up and to the left"), %5 and %8 their tensions (decimal
        //: numbers such as 3.10)
        sentences << QCoreApplication::translate(
                         "cable_words", "At load %1 the weight %2 is held by line %3, pulling %4 "
                                        "with %5, and line %6, pulling %7 with %8.")
                         .arg(QString::number(i), QString::number(m.loadPt[i].weight),
                              QString::number(i), pullDirectionWords(f[i].pull[1]),
                              twoDecimals(m.force[i], locale), QString::number(i + 1),
                              pullDirectionWords(f[i].pull[2]),
                              twoDecimals(m.force[i + 1], locale));
    }
    return sentences.join(u' ');
}

QString forcePolygonWords(const TCableModel& m, const QLocale& locale) {
    const int weights = m.loadPt[1].weight + m.loadPt[2].weight;
    const TForcePolygon polygon = forcePolygon(m);
    // The two shares are said so that they add up to the weights as said.
    const double left = std::round(polygon.pole.y * 100.0) / 100.0;
    //: The force polygon in the picture's description: %1 and %2 are the two weights and %3
    //: their sum (whole numbers); line 1 carries %4 of it, line 3 the rest, %5; every line pulls
    //: sideways with %6 (decimal numbers such as 2.92)
    return QCoreApplication::translate(
               "cable_words",
               "In the force polygon the weights %1 and %2 stand one under the other, %3 in all, "
               "and the rays from the pole along the three lines close it: line 1 carries %4 of "
               "the weight up to the left support, line 3 the other %5 up to the right support, "
               "and all three pull sideways with %6.")
        .arg(QString::number(m.loadPt[1].weight), QString::number(m.loadPt[2].weight),
             QString::number(weights), twoDecimals(left, locale),
             twoDecimals(weights - left, locale), twoDecimals(m.horizontalPull(), locale));
}

QString describeForces(const TCableModel& m, const QLocale& locale) {
    return forceBalanceWords(m, locale) + u' ' + forcePolygonWords(m, locale);
}

QString forcesShownWords() {
    //: Said when the force view appears in the picture: arrows of the forces at each load, and
    //: the force polygon in a box of its own
    return QCoreApplication::translate("cable_words",
                                       "Forces shown: arrows at the loads and the force polygon.");
}

QString forcesHiddenWords() {
    //: Said when the force view disappears from the picture
    return QCoreApplication::translate("cable_words", "Forces hidden.");
}
