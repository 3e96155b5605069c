// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "scene.h"

#include <QColor>
#include <QPainter>

// A screen for the scene that keeps its own copy of what it was shown,
// redrawn only where it was told the picture changed. It starts out magenta,
// so an area the scene forgot to hand over shows.
class TImageScreen : public TSceneScreen {
public:
    explicit TImageScreen(QSize size = QSize(scene::width, scene::height), qreal ratio = 1.0)
        : image(size * ratio, QImage::Format_RGB32) {
        image.setDevicePixelRatio(ratio);
        image.fill(QColor(255, 0, 255));
    }

    void showPicture(const QImage& picture, const QRegion& changed) override {
        ++shows;
        lastChanged = changed;
        QPainter p(&image);
        p.setClipRegion(changed);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(QPoint(0, 0), picture);
    }

    QImage image;
    QRegion lastChanged;
    int shows = 0;
};
