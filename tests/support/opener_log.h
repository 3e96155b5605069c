// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArrayList>
#include <QFile>
#include <QProcessEnvironment>
#include <QTemporaryDir>

// The desktop's opener replaced for a test: an xdg-open of its own, first on
// the program's PATH, that opens nothing and notes one line a call (by
// default the address it was given; `said` may name other shell words, as
// "[$QT_QPA_PLATFORM]").
class TOpenerLog {
public:
    explicit TOpenerLog(const QString& said = "$@") {
        QFile script(dir_.filePath("xdg-open"));
        if (script.open(QIODevice::WriteOnly)) {
            script.write(QString("#!/bin/sh\necho \"%1\" >> '%2'\n").arg(said, log()).toUtf8());
            script.close();
            script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
        }
    }

    // env with the script found before the desktop's own opener.
    QProcessEnvironment onPath(QProcessEnvironment env) const {
        env.insert("PATH", dir_.path() + ':' + env.value("PATH"));
        return env;
    }
    QString log() const { return dir_.filePath("opened.txt"); }
    bool called() const { return QFile::exists(log()); }
    void clear() const { QFile::remove(log()); }
    // The lines noted so far, oldest first.
    QByteArrayList lines() const {
        QFile noted(log());
        if (!noted.open(QIODevice::ReadOnly)) {
            return {};
        }
        const QByteArray all = noted.readAll().trimmed();
        return all.isEmpty() ? QByteArrayList() : all.split('\n');
    }

private:
    QTemporaryDir dir_;
};
