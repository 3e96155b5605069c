// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "start_checks.h"

#include "canvas.h"
#include "messages.h"

#include <QBackingStore>
#include <QFont>
#include <QFontInfo>
#include <QImage>
#include <QScreen>
#include <QWidget>
#include <QtGlobal>

#include <algorithm>

#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <sys/mman.h>

namespace {
const char* const scaleFactorVariable = "QT_SCALE_FACTOR";
const char* const screenFactorsVariable = "QT_SCREEN_SCALE_FACTORS";
} // namespace

void shareOneMallocArena() {
#ifdef __GLIBC__
    mallopt(M_ARENA_MAX, 1);
#endif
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
    const double scale = takeGlobal() * takeScreens();
    if (!tooSmall_.isEmpty()) {
        return;
    }
    if (!(scale >= start::smallestUserScale)) {
        tooSmall_ = QString::number(scale);
        return;
    }
    scale_ = scale;
}

// The factor a text gives where it is below 1 (or no number Qt could draw
// at, such as nan), noted as too small below the smallest usable scale; 1
// otherwise. Not a number: Qt passes over it. From 1 up Qt draws at that
// ratio.
double TUserScale::belowOne(const QByteArray& text) {
    bool number = false;
    const double factor = text.trimmed().toDouble(&number);
    if (!number || factor >= 1.0) {
        return 1.0;
    }
    if (!(factor >= start::smallestUserScale) && tooSmall_.isEmpty()) {
        tooSmall_ = QString::fromLocal8Bit(text.trimmed());
    }
    return factor;
}

double TUserScale::takeGlobal() {
    if (!qEnvironmentVariableIsSet(scaleFactorVariable)) {
        return 1.0;
    }
    const QByteArray given = qgetenv(scaleFactorVariable);
    const double factor = belowOne(given);
    if (factor != 1.0) {
        givenGlobal_ = given;
        qunsetenv(scaleFactorVariable);
    }
    return factor;
}

// "0.5", or "0.5;1", or "DP-1=0.5;HDMI-1=2": each factor below 1 becomes 1
// for Qt, and the smallest is the window's.
double TUserScale::takeScreens() {
    if (!qEnvironmentVariableIsSet(screenFactorsVariable)) {
        return 1.0;
    }
    const QByteArray given = qgetenv(screenFactorsVariable);
    QList<QByteArray> entries = given.split(';');
    double smallest = 1.0;
    bool replaced = false;
    for (QByteArray& entry : entries) {
        const qsizetype named = entry.indexOf('=');
        const QByteArray name = named < 0 ? QByteArray() : entry.left(named + 1);
        const double factor = belowOne(entry.mid(named + 1));
        if (factor == 1.0) {
            continue;
        }
        smallest = std::min(smallest, factor);
        entry = name + '1';
        replaced = true;
    }
    if (replaced) {
        givenScreens_ = given;
        qputenv(screenFactorsVariable, entries.join(';'));
    }
    return smallest;
}

void TUserScale::putBack() const {
    if (!givenGlobal_.isNull()) {
        qputenv(scaleFactorVariable, givenGlobal_);
    }
    if (!givenScreens_.isNull()) {
        qputenv(screenFactorsVariable, givenScreens_);
    }
}

// With no font at all, Qt still lists fontconfig's generic names (Sans
// Serif and the like), but no font serves any of them.
bool noFonts() {
    return QFontInfo(QFont(canvas::typeface)).family().isEmpty();
}

// Qt hands its paint device out only while a paint is begun.
QString cannotDraw(QWidget& window) {
    window.winId(); // the native window, and with it Qt's buffer for it
    QBackingStore* store = window.backingStore();
    bool drawable = false;
    if (store) {
        store->resize(window.size());
        store->beginPaint(QRegion());
        drawable = canBeDrawn(window);
        store->endPaint();
    }
    if (drawable) {
        return QString();
    }
    // Qt has no format for the pixels of a display with so few colours.
    const QScreen* screen = window.screen();
    if (screen && screen->depth() < start::fewestColourBits) {
        return tooFewColoursMessage(screen->depth());
    }
    return notEnoughMemoryMessage();
}

// Qt hands the window's painters its buffer's paint device; a buffer whose
// memory could not be had is a null image, on which nothing is painted.
bool canBeDrawn(const QWidget& window) {
    QBackingStore* store = window.backingStore();
    QPaintDevice* device = store ? store->paintDevice() : nullptr;
    if (!device || !device->paintEngine()) {
        return false;
    }
    return device->devType() != QInternal::Image || !static_cast<const QImage*>(device)->isNull();
}
