// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "help_page.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QUrl helpPageUrl() {
    const QString page = QStringLiteral("zerlinth/help/index.html");
    QString path = QStandardPaths::locate(QStandardPaths::GenericDataLocation, page);
    const QString candidates[] = {
        QStringLiteral(ZERLINTH_INSTALL_DATADIR "/") + page,
        QDir(QCoreApplication::applicationDirPath()).absoluteFilePath("../share/" + page),
    };
    for (const QString& candidate : candidates) {
        if (path.isEmpty() && QFileInfo(candidate).isFile()) {
            path = candidate;
        }
    }
    return path.isEmpty() ? QUrl() : QUrl::fromLocalFile(QDir::cleanPath(path));
}
