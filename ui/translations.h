// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include <functional>

class QTranslator;

// The languages Zerlinth speaks besides English: each has a translation
// built into the program (":/i18n/zerlinth_<name>.qm") and a help page.

// The user's languages (as QLocale::uiLanguages() gives them, "pt-BR") in
// order of preference, each as the names a file of
// that language may have, most particular first ("pt_BR", "pt"), up to the
// first English one: English is the program's own language, so a language
// the user ranks below it is never used.
QStringList preferredLanguages(const QStringList& uiLanguages = QLocale::system().uiLanguages());
// The first of the preferred languages for which has(name) holds; empty for
// English (none does, or English comes first).
QString firstLanguage(const std::function<bool(const QString&)>& has,
                      const QStringList& uiLanguages = QLocale::system().uiLanguages());

// The program's translation for the user's languages, loaded once and kept
// for the whole run; empty, translating nothing, for English. Usable before
// the application exists, for the lines written to stderr.
const QTranslator& programTranslator();
// The language of that translation ("de", "pt_BR"), empty for English.
QString programLanguage();
// Loads the translation into a translator; false when that language has none.
bool loadProgramTranslation(QTranslator& translator, const QString& language);

// Installs the program's translation and Qt's own (qtbase, from Qt's
// translations folder) in the application, and sets the direction of its
// text: right to left for a language written so. Called before any text is
// made. English and languages without a translation install nothing and
// say nothing.
void installTranslations();
