// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the packaging tests share: the files an installed Zerlinth has, a way
// to run a tool and keep what it printed, and a reader for Debian's control
// files (debian/control, debian/copyright, a .dsc).

#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace packaging {

inline const QString appId = "org.zerlinth.zerlinth";

// Paths below the prefix that an installed Zerlinth must have.
inline const QStringList programFiles{
    "bin/zerlinth",
    "share/zerlinth/help/index.html",
    "share/applications/" + appId + ".desktop",
    "share/metainfo/" + appId + ".metainfo.xml",
    "share/icons/hicolor/scalable/apps/" + appId + ".svg",
    "share/icons/hicolor/48x48/apps/" + appId + ".png",
    "share/icons/hicolor/256x256/apps/" + appId + ".png",
    "share/man/man1/zerlinth.1.gz",
};
// The package's documents, debian/copyright and debian/changelog: installed by
// CMake, or by debhelper in the package's own build.
inline const QStringList docFiles{
    "share/doc/zerlinth/copyright",
    "share/doc/zerlinth/changelog.gz",
};

struct TRun {
    int exitCode = -1;
    QString output;
};

// Runs the program to its end (or timeoutMs) with standard output and error together.
inline TRun runTool(const QString& program, const QStringList& args, const QString& dir = {},
                    int timeoutMs = 180000,
                    const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment()) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.setProcessEnvironment(env);
    if (!dir.isEmpty()) {
        p.setWorkingDirectory(dir);
    }
    p.start(program, args);
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished();
        return {-1, "did not finish: " + program + " " + args.join(' ') + "\n" +
                        QString::fromLocal8Bit(p.readAll())};
    }
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromLocal8Bit(p.readAll())};
}

inline QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One paragraph of a deb822 file: field name to value, the continuation lines
// kept as lines below the first.
using TParagraph = QMap<QString, QString>;

inline QList<TParagraph> readParagraphs(const QString& path) {
    QList<TParagraph> paragraphs;
    TParagraph current;
    QString field;
    const QStringList lines = QString::fromUtf8(readFile(path)).split('\n');
    for (const QString& line : lines) {
        if (line.startsWith('#')) {
            continue;
        }
        if (line.trimmed().isEmpty()) {
            if (!current.isEmpty()) {
                paragraphs.append(current);
            }
            current.clear();
            field.clear();
        } else if (line.startsWith(' ') || line.startsWith('\t')) {
            if (!field.isEmpty()) {
                current[field] += '\n' + line.trimmed();
            }
        } else if (const int colon = line.indexOf(':'); colon > 0) {
            field = line.left(colon);
            current[field] = line.mid(colon + 1).trimmed();
        }
    }
    if (!current.isEmpty()) {
        paragraphs.append(current);
    }
    return paragraphs;
}

// The package names of a relation field ("a (>= 1), b [amd64] | c" gives a,
// b and c), each alternative named once.
inline QStringList relationNames(const QString& field) {
    QStringList names;
    for (const QString& item : field.split(QRegularExpression("[,|]"), Qt::SkipEmptyParts)) {
        QString name = item;
        name.remove(QRegularExpression("\\([^)]*\\)|\\[[^]]*\\]|<[^>]*>"));
        name = name.trimmed().section(':', 0, 0);
        if (!name.isEmpty()) {
            names.append(name);
        }
    }
    return names;
}

} // namespace packaging
