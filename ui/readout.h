// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "cable_model.h"

#include <QLocale>
#include <QRect>
#include <QString>

#include <vector>

class TCanvas;

// The data readout: the numbers behind the picture, written over the lower
// right of the scene area, a row each: a title ("load1", or none), the
// quantity's name ("x= ") and its value, right-aligned. In the scene's pixels.
namespace readout {
constexpr int titleX = 880;
constexpr int nameX = 940;
constexpr int valueRight = 1040;
constexpr int top = 660;
// Rows this far apart, each a character cell of the readout's font.
constexpr int rowHeight = 20;
// A title ends this far before the names begin; a longer one is written in
// a smaller font, as a caption too long for its box is.
constexpr int titleGap = 4;
constexpr int titleRoom = nameX - titleX - titleGap;
} // namespace readout

struct TReadoutRow {
    QString title;
    QString name;
    QString value;
};

// The seven rows: where each load is, and the tension in each line.
std::vector<TReadoutRow> readoutRows(const TCableModel& model, const QLocale& locale = QLocale());
// The cell height a title is written in: the readout's own, or a smaller
// one where the title would not end within its room otherwise.
int readoutTitleCell(const QString& title);
// Writes the rows in the readout's font over what the canvas holds.
void drawReadout(TCanvas& canvas, const std::vector<TReadoutRow>& rows);

// A row as it reads and where it lies, its texts joined left to right
// ("load1 x= 6.500").
struct TReadoutLine {
    QRect rect;
    QString text;
};
std::vector<TReadoutLine> readoutLines(const std::vector<TReadoutRow>& rows);
// Where the rows may paint.
QRect readoutArea(const std::vector<TReadoutRow>& rows);
