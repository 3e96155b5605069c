// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QString>

class QLabel;

namespace ui {
// Room a button leaves free each side of its caption, in pixels: its raised
// and sunken frames are drawn there.
constexpr int captionMargin = 2;
// No caption is made smaller than this cell height, in pixels.
constexpr int smallestCaptionCell = 6;
} // namespace ui

// The font in which the text fits the width: the font itself where it fits
// (every English caption does), else the same typeface and weight, a pixel
// of cell height smaller at a time, until it fits. A translated caption longer
// than its box keeps its place that way.
QFont fittingFont(const QFont& font, const QString& text, int width);
// Gives the label the fitting font of its text and width, where its own font
// is too wide.
void fitCaption(QLabel* label);
