// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "help_page.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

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

QUrl helpPageUrl() {
    const QString page = installedDataFile(QStringLiteral("zerlinth/help/index.html"));
    return page.isEmpty() ? QUrl() : QUrl::fromLocalFile(QDir::cleanPath(page));
}

QIcon windowIcon() {
    QIcon icon;
    for (const int size : {48, 64, 128}) {
        const QString file = installedDataFile(
            QStringLiteral("icons/hicolor/%1x%1/apps/org.zerlinth.zerlinth.png").arg(size));
        if (!file.isEmpty()) {
            icon.addFile(file, QSize(size, size));
        }
    }
    return icon;
}
