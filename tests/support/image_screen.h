// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "canvas.h"
#include "scene.h"

#include <QColor>
#include <QPainter>

// A screen for the scene that keeps its own copy of what it was shown,
// copied only where it was told the picture changed: each rectangle's
// device pixels, as the picture's edges have them. It starts out magenta,
// so an area the scene forgot to hand over shows.
class TImageScreen : public TSceneScreen {
public:
    explicit TImageScreen(QSize size = QSize(scene::width, scene::height), qreal ratio = 1.0)
        : image(canvas::devicePixels(QRect(QPoint(0, 0), size), ratio).size(),
                QImage::Format_RGB32),
          ratio_(ratio) {
        image.fill(QColor(255, 0, 255));
    }

    void showPicture(const QImage& picture, const QRegion& changed) override {
        ++shows;
        lastChanged = changed;
        QPainter p(&image);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        for (const QRect& r : changed) {
            const QRect device = canvas::devicePixels(r, ratio_);
            p.drawImage(device, picture, device); // device pixels one to one
        }
    }

    QImage image; // device pixels
    QRegion lastChanged;
    int shows = 0;

private:
    qreal ratio_;
};
