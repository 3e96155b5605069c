// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "cable_model.h"

#include <QLocale>
#include <QString>

// The force view in words, for those who do not see the picture. Forces
// have two decimals, in the locale's decimal separator.

// Which way a pull goes, as seen in the picture (y downwards): "up and to
// the left", "to the right and slightly up".
QString pullDirectionWords(TVector pull);
// The balance at each load: its weight and the two lines that hold it, each
// with the way it pulls and how hard.
QString forceBalanceWords(const TCableModel& model, const QLocale& locale = QLocale());
// How the force polygon closes: the weights one under the other, the share
// of them that each outer line carries up to its support, and the
// horizontal pull that all three share.
QString forcePolygonWords(const TCableModel& model, const QLocale& locale = QLocale());
// What the picture's description adds while the force view is on: the
// balance at each load, then the polygon.
QString describeForces(const TCableModel& model, const QLocale& locale = QLocale());
// The force view came on, or went away.
QString forcesShownWords();
QString forcesHiddenWords();
