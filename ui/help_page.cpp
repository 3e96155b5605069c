#include "help_page.h"

#include <QCoreApplication>
#include <QDir>

QUrl helpPageUrl() {
    const QDir bin(QCoreApplication::applicationDirPath());
    return QUrl::fromLocalFile(
        QDir::cleanPath(bin.absoluteFilePath(QStringLiteral("../share/zerlinth/help/index.html"))));
}
