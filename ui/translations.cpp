// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

// Where the program's translations are built in.
QString programFile(const QString& language) {
    return QStringLiteral(":/i18n/zerlinth_%1.qm").arg(language);
}

// The translator is static because Qt keeps only a pointer to an installed one. The second static
// makes the load run once, on the first call; with no language found, or a failed load, the
// translator stays empty.
QTranslator& loadedTranslator() {
    static QTranslator translator;
    static const bool loaded = [] {
        const QString language = programLanguage();
        return !language.isEmpty() && loadProgramTranslation(translator, language);
    }();
    (void)loaded;
    return translator;
}

// Two characters starting with a capital, as in "DE", or three starting with a digit, as in "419".
bool isRegion(const QString& part) {
    return (part.size() == 2 && part.front().isUpper()) ||
           (part.size() == 3 && part.front().isDigit());
}

} // namespace

// Turns language tags into file name endings, most wanted first and without duplicates:
// "zh-Hant-TW" gives zh_Hant_TW, zh_TW, zh_Hant, zh, and "de-AT" followed by "de" gives just
// de_AT, de.
QStringList preferredLanguages(const QStringList& uiLanguages) {
    QStringList names;
    for (const QString& tag : uiLanguages) {
        const QStringList parts = QString(tag).replace(u'_', u'-').split(u'-', Qt::SkipEmptyParts);
        if (parts.isEmpty()) {
            continue;
        }
        const QString language = parts.front().toLower();
        if (language == QLatin1String("en") || language == QLatin1String("c") ||
            language == QLatin1String("posix")) {
            // Languages listed after English are not tried: "fr", "en", "de" gives only fr.
            break;
        }
        QString script, region;
        for (const QString& part : parts.mid(1)) {
            // A script counts only ahead of the region, as in "sr-Latn-RS".
            if (part.size() == 4 && script.isEmpty() && region.isEmpty()) {
                script = part;
            } else if (isRegion(part) && region.isEmpty()) {
                region = part;
            }
        }
        const QString withScript = script.isEmpty() ? QString() : language + u'_' + script;
        const QString withRegion = region.isEmpty() ? QString() : language + u'_' + region;
        const QString whole =
            script.isEmpty() || region.isEmpty() ? QString() : withScript + u'_' + region;
        for (const QString& name : {whole, withRegion, withScript, language}) {
            if (!name.isEmpty() && !names.contains(name)) {
                names.append(name);
            }
        }
    }
    return names;
}

// Returns an empty string when no name is accepted, which callers take as no translation.
QString firstLanguage(const std::function<bool(const QString&)>& has,
                      const QStringList& uiLanguages) {
    for (const QString& name : preferredLanguages(uiLanguages)) {
        if (has(name)) {
            return name;
        }
    }
    return {};
}

QString programLanguage() {
    // Looked up once, so the language stays the same for the whole run.
    static const QString language =
        firstLanguage([](const QString& name) { return QFile::exists(programFile(name)); });
    return language;
}

bool loadProgramTranslation(QTranslator& translator, const QString& language) {
    return translator.load(programFile(language));
}

const QTranslator& programTranslator() {
    return loadedTranslator();
}

// Needs the application object to exist, as translators are installed on it.
void installTranslations() {
    const QString language = programLanguage();
    if (language.isEmpty()) {
        return;
    }
    QCoreApplication::installTranslator(&loadedTranslator());
    // Qt's own texts (key names, its accessible actions) in the same language,
    // where Qt's translations are installed.
    auto* qt = new QTranslator(QCoreApplication::instance());
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // Loading by locale falls back to less specific files, so de_AT can be served by qtbase_de.
    if (qt->load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"), folder)) {
        QCoreApplication::installTranslator(qt);
    } else {
        delete qt;
    }
    // Depends on the chosen language alone, whether or not Qt's own texts were found.
    if (QLocale(language).textDirection() == Qt::RightToLeft) {
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    }
}
