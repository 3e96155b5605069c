// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QKeySequence>
#include <QSize>
#include <QString>

namespace ui {
// The key that shows and hides the force view, wherever the focus is in the
// window; none of the window's other keys, and no key a screen reader takes
// for itself without its own modifier.
constexpr Qt::Key forcesKey = Qt::Key_F;
} // namespace ui

// The words of the picture's actions: the entries of its menu, the titles
// and choices of their dialogs, and what the status line and the screen
// reader say when an action is done or fails. Made when used, in the
// language installed by then.

QString copyActionText();
QString saveActionText();
QString printActionText();
// The checkable entry that shows and hides the force view, and what it
// does, for assistive technology.
QString forcesActionText();
QString forcesActionDescription();

QString saveDialogTitle();
// The choices of the save dialog: PNG at the screen's own pixels, at twice
// and four times as many, each with its size in pixels; and SVG.
QString pngOnScreenFilter(QSize pixels);
QString pngTwiceFilter(QSize pixels);
QString pngFourTimesFilter(QSize pixels);
QString svgFilter();
QString printDialogTitle();

QString pictureCopiedText();
// The file's name, without its folder.
QString savedToText(const QString& fileName);
// Why, as writeFailureWords() says it.
QString notSavedText(const QString& fileName, const QString& why);
QString saveCancelledText();
QString noPrinterText();
QString printedText(const QString& printer);
QString printedToText(const QString& fileName);
QString notPrintedToText(const QString& fileName, const QString& why);
QString notPrintedText(const QString& printer);
QString printCancelledText();
QString pictureNoMemoryText();
