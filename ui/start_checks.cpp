// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "start_checks.h"

#include "canvas.h"

#include <QFont>
#include <QFontInfo>
#include <QtGlobal>

#include <malloc.h>
#include <sys/mman.h>

namespace {
const char* const scaleFactorVariable = "QT_SCALE_FACTOR";
} // namespace

void shareOneMallocArena() {
    mallopt(M_ARENA_MAX, 1);
}

// The room is mapped and given back at once: mapping counts against the
// address space limit as any later use would, but costs no memory.
bool roomToStart() {
    void* room = mmap(nullptr, start::startupRoom, PROT_READ | PROT_WRITE,
                      MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (room == MAP_FAILED) {
        return false;
    }
    munmap(room, start::startupRoom);
    return true;
}

TUserScale::TUserScale() {
    if (!qEnvironmentVariableIsSet(scaleFactorVariable)) {
        return;
    }
    const QByteArray given = qgetenv(scaleFactorVariable);
    bool number = false;
    const double factor = given.trimmed().toDouble(&number);
    // Not a number: Qt passes over it. From 1 up Qt draws at that ratio.
    if (!number || factor >= 1.0) {
        return;
    }
    given_ = given;
    qunsetenv(scaleFactorVariable);
    if (!(factor >= start::smallestUserScale)) {
        tooSmall_ = QString::fromLocal8Bit(given);
        return;
    }
    scale_ = factor;
}

void TUserScale::putBack() const {
    if (!given_.isNull()) {
        qputenv(scaleFactorVariable, given_);
    }
}

// With no font at all, Qt still lists fontconfig's generic names (Sans
// Serif and the like), but no font serves any of them.
bool noFonts() {
    return QFontInfo(QFont(canvas::typeface)).family().isEmpty();
}
