// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QUrl>

// The program's own files, looked up as desktop programs look up their data:
// in the XDG data folders (XDG_DATA_HOME, then XDG_DATA_DIRS), then under
// the install prefix the program was built for, then in share/ beside the
// executable's folder (the build tree, or an installed tree that was moved).

// The path of the data file (relative to a data folder); empty when none.
QString installedDataFile(const QString& relative);
// The help page of a language ("de"): zerlinth/help/de/index.html; the
// English one, zerlinth/help/index.html, for none.
QString helpPageFor(const QString& language);
// The help page in the first of the user's languages that has one (see
// translations.h), else the English one; empty when there is none.
QUrl helpPageUrl(const QStringList& uiLanguages = QLocale::system().uiLanguages());
// The window's icon, from the bitmaps installed for the desktop's menus;
// read from those files rather than looked up through the icon theme, whose
// index would stay in memory. Null when none is installed.
QIcon windowIcon();
