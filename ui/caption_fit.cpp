// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "caption_fit.h"

#include "canvas.h"

#include <QFontMetricsF>
#include <QLabel>

#include <cmath>

// Shrinks a caption's font until its text fits a pixel width; fitCaption applies the result to a
// label.
QFont fittingFont(const QFont& font, const QString& text, int width) {
    const auto fits = [&](const QFont& f) {
        return QFontMetricsF(f).horizontalAdvance(text) <= width;
    };
    if (fits(font)) {
        return font;
    }
    // A font 9 pixels high tries 8, 7, then 6, which is returned even if still too wide.
    for (int cell = QFontMetrics(font).height() - 1; cell >= ui::smallestCaptionCell; --cell) {
        const QFont smaller = cellFont(font.family(), cell, font.bold());
        if (fits(smaller) || cell == ui::smallestCaptionCell) {
            return smaller;
        }
    }
    return font;
}

void fitCaption(QLabel* label) {
    // Starts from the label's current font, so a caption once shrunk does not grow back for a
    // shorter text.
    const QFont fitting = fittingFont(label->font(), label->text(), label->width());
    if (fitting != label->font()) {
        label->setFont(fitting);
    }
}
