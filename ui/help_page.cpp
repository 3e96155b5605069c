// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "help_page.h"

#include "translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

// Finds installed data files by relative path and builds the help page's URL and the window's icon
// from what it finds. The first match wins, and a failed search gives an empty string, which the
// callers test for. The application object must exist first, as applicationDirPath() depends on
// it.
QString installedDataFile(const QString& relative) {
    if (const QString found = QStandardPaths::locate(QStandardPaths::GenericDataLocation, relative);
        !found.isEmpty()) {
        return found;
    }
    const QString candidates[] = {
        QStringLiteral(ZERLINTH_INSTALL_DATADIR "/") + relative,
        QDir(QCoreApplication::applicationDirPath()).absoluteFilePath("../share/" + relative),
    };
    for (const QString& candidate : candidates) {
        if (QFileInfo(candidate).isFile()) {
            return QDir::cleanPath(candidate);
        }
    }
    return {};
}

QString helpPageFor(const QString& language) {
    return language.isEmpty() ? QStringLiteral("zerlinth/help/index.html")
                              : QStringLiteral("zerlinth/help/%1/index.html").arg(language);
}

QUrl helpPageUrl(const QStringList& uiLanguages) {
    const QString language = firstLanguage(
        [](const QString& name) { return !installedDataFile(helpPageFor(name)).isEmpty(); },
        uiLanguages);
    // Looked up again because the test above keeps no path; with no page found, the URL stays
    // empty rather than being made from an empty path.
    const QString page = installedDataFile(helpPageFor(language));
    return page.isEmpty() ? QUrl() : QUrl::fromLocalFile(QDir::cleanPath(page));
}

QIcon windowIcon() {
    QIcon icon;
    for (const int size : {48, 64, 128}) {
        const QString file = installedDataFile(
            QStringLiteral("icons/hicolor/%1x%1/apps/org.zerlinth.zerlinth.png").arg(size));
        // A missing size is skipped, so the icon holds just the bitmaps found.
        if (!file.isEmpty()) {
            icon.addFile(file, QSize(size, size));
        }
    }
    return icon;
}
