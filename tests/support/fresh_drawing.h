// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "canvas.h"
#include "scene.h"

#include <QImage>

struct TCableModel;

// The picture of a cable drawn whole in one go, by drawScene, with the
// force view when one is given, on a new picture of the kind the scene map
// makes: its size in device pixels at the ratio, which the picture takes
// from 1 up and the canvas draws smaller below. What the scene map's
// picture must be, whatever it went through.
inline QImage freshDrawing(const TCableModel& model,
                           QSize size = QSize(scene::width, scene::height), qreal ratio = 1.0,
                           const TForceView* forces = nullptr) {
    QImage picture(canvas::devicePixels(QRect(QPoint(0, 0), size), ratio).size(),
                   QImage::Format_RGB32);
    if (ratio >= 1.0) {
        picture.setDevicePixelRatio(ratio);
    }
    TCanvas c(&picture);
    c.setScale(ratio < 1.0 ? ratio : 1.0);
    drawScene(c, model, size.width(), size.height(), forces);
    c.release();
    return picture;
}
