// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "cable_model.h"

#include <QLocale>
#include <QString>

#include <cstdint>

// The cable in words, for those who do not see the picture.

// What an adjust button does: "lengthen line 1", "decrease load 2".
QString adjustName(std::uint8_t code);
// The quantity a value box shows: "line 1 length", "load 2 weight".
QString quantityName(TStepResult quantity, std::size_t index);
// Where each load hangs and the tension in each line, one decimal each, and
// whether a load hangs below the picture's lower edge.
QString describeCable(const TCableModel& model, const QLocale& locale = QLocale());
// Why the step of this button did nothing: the limit it reached.
QString limitReached(const TCableModel& model, std::uint8_t code);
