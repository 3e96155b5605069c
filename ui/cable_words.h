// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "cable_model.h"
#include "labels.h"

#include <QLocale>
#include <QString>

#include <cstdint>

// The cable in words, for those who do not see the picture. Numbers are
// written with the digits 0-9 and the locale's decimal separator, as in the
// readout.

// What an adjust button does: "lengthen line 1", "decrease load 2".
QString adjustName(std::uint8_t code);
// A quantity with its value: "line 1 length 13".
QString quantityWithValue(TStepResult quantity, std::size_t index, int value);
// The same, with the limit it is at, when one keeps it from going further
// ("line 1 length 24, its longest"): where a held button stopped.
QString valueAtLimit(TStepResult quantity, std::size_t index, int value, TLimit limit);
// The picture in words: first the five settings and the status line's word,
// then where each load hangs, the slope of each line, the sideways pull they
// share, the tension in each, which load hangs lower, and whether a load
// hangs below the picture's lower edge, and by how much.
QString describeCable(const TCableModel& model, const QString& status,
                      const QLocale& locale = QLocale());
// Why the step of line or load `index` did nothing: the limit that holds
// ("line 1 is at its longest, 24"). Empty for none.
QString limitReached(TLimit limit, std::size_t index);
// The seven values of the readout, each with what it is.
QString readoutWords(const TCableModel& model, const QLocale& locale = QLocale());
// The readout went away.
QString readoutGoneWords();
// reset brought the starting cable back.
QString startingCableWords();
// Sentences said one after the other: each but the last that does not end
// in a full stop, question or exclamation mark of its own gets the
// language's full stop, so none ends in two; the last is as it was. Empty
// ones are left out.
QString sentences(const QStringList& parts);
