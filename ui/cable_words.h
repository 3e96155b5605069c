// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "cable_model.h"

#include <QLocale>
#include <QString>

#include <cstdint>

// The cable in words, for those who do not see the picture. Numbers are
// written with the digits 0-9 and the locale's decimal separator, as in the
// readout.

// What an adjust button does: "lengthen line 1", "decrease load 2".
QString adjustName(std::uint8_t code);
// The quantity a value box shows: "line 1 length", "load 2 weight".
QString quantityName(TStepResult quantity, std::size_t index);
// A quantity with its value: "line 1 length 13".
QString quantityWithValue(TStepResult quantity, std::size_t index, int value);
// The picture in words: where each load hangs, the slope of each line, the
// sideways pull they share, the tension in each, which load hangs lower, and
// whether a load hangs below the picture's lower edge, and by how much.
QString describeCable(const TCableModel& model, const QLocale& locale = QLocale());
// Why the step of this button did nothing: the limit that holds.
QString limitReached(const TCableModel& model, std::uint8_t code);
// The seven values of the readout, each with what it is.
QString readoutWords(const TCableModel& model, const QLocale& locale = QLocale());
// The readout went away.
QString readoutGoneWords();
// What a change said, and that it took the readout with it.
QString withReadoutGone(const QString& words);
// reset brought the starting cable back.
QString startingCableWords();
