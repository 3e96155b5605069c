// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "readout.h"

#include "canvas.h"
#include "caption_fit.h"
#include "number_format.h"

#include <QCoreApplication>
#include <QFontMetrics>

namespace {

void useReadoutFont(TCanvas& c) {
    c.Font().Name = canvas::typeface;
    c.Font().Height = readout::rowHeight;
    c.Font().Style = TFontStyle::fsBold;
    c.Font().Color = Qt::black;
    c.Brush().Style = TBrushStyle::bsClear;
}

} // namespace

std::vector<TReadoutRow> readoutRows(const TCableModel& m, const QLocale& locale) {
    std::vector<TReadoutRow> rows;
    for (std::size_t i = 1; i <= 2; ++i) {
        //: The readout drawn in the picture: the title of load %1's rows (a hanging weight), with
        //: no space before the number; at most 56 pixels wide in the readout's font
        const QString title = QCoreApplication::translate("readout", "load%1").arg(i);
        //: The readout: a load's x, from the left support, followed by its value
        const QString x = QCoreApplication::translate("readout", "x= ");
        //: The readout: a load's y, downwards from the supports, followed by its value
        const QString y = QCoreApplication::translate("readout", "y= ");
        rows.push_back({title, x, formatFloat(m.loadPt[i].x, locale)});
        rows.push_back({QString(), y, formatFloat(m.loadPt[i].y, locale)});
    }
    for (std::size_t i = 1; i <= 3; ++i) {
        //: The readout: the title of line %1's row (a straight piece of the cable), with no space
        //: before the number; at most 56 pixels wide in the readout's font
        const QString title = QCoreApplication::translate("readout", "line%1").arg(i);
        //: The readout: the tension (force) in a line, followed by its value
        const QString force = QCoreApplication::translate("readout", "F= ");
        rows.push_back({title, force, formatFloat(m.force[i], locale)});
    }
    return rows;
}

int readoutTitleCell(const QString& title) {
    const QFont font = cellFont(canvas::typeface, readout::rowHeight, true);
    return QFontMetrics(fittingFont(font, title, readout::titleRoom)).height();
}

void drawReadout(TCanvas& c, const std::vector<TReadoutRow>& rows) {
    useReadoutFont(c);
    int y = readout::top;
    for (const TReadoutRow& row : rows) {
        if (!row.title.isEmpty()) {
            // A smaller title stands on the row's foot, as its name and value do.
            const int cell = readoutTitleCell(row.title);
            c.Font().Height = cell;
            c.TextOut(readout::titleX, y + readout::rowHeight - cell, row.title);
            c.Font().Height = readout::rowHeight;
        }
        c.TextOut(readout::nameX, y, row.name);
        c.TextOut(readout::valueRight - c.TextWidth(row.value), y, row.value);
        y += readout::rowHeight;
    }
}

std::vector<TReadoutLine> readoutLines(const std::vector<TReadoutRow>& rows) {
    TCanvas measure(nullptr);
    useReadoutFont(measure);
    std::vector<TReadoutLine> lines;
    int y = readout::top;
    for (const TReadoutRow& row : rows) {
        const int left = row.title.isEmpty() ? readout::nameX : readout::titleX;
        const int right =
            std::max(readout::valueRight, readout::nameX + measure.TextWidth(row.name));
        const QString text = (row.title + u' ' + row.name + u' ' + row.value).simplified();
        lines.push_back({QRect(left, y, right - left, readout::rowHeight), text});
        y += readout::rowHeight;
    }
    return lines;
}

QRect readoutArea(const std::vector<TReadoutRow>& rows) {
    QRect area;
    TCanvas measure(nullptr);
    measure.recordDamage();
    drawReadout(measure, rows);
    for (const QRect& r : measure.takeDamage()) {
        area |= r;
    }
    return area;
}
