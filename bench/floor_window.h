// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The floor the window is measured against: a bare Qt window of the same
// size with three labels (so fonts load as in any window) and a picture of
// the scene's size that a press refills and repaints whole.

#include "main_window.h"
#include "scene.h"

#include <QImage>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

class TFloorWindow : public QWidget {
public:
    TFloorWindow() {
        setFixedSize(ui::clientWidth, ui::clientHeight);
        for (int i = 0; i < 3; ++i) {
            auto* label = new QLabel(QStringLiteral("label %1").arg(i), this);
            label->move(48 + 120 * i, 0);
        }
        picture_ = QImage(QSize(scene::width, scene::height) * devicePixelRatioF(), QImage::Format_RGB32);
        picture_.setDevicePixelRatio(devicePixelRatioF());
        picture_.fill(Qt::white);
    }
    // What a press does here: a new picture, all of it shown.
    void press() {
        shade_ = shade_ == 255 ? 254 : 255;
        picture_.fill(QColor(shade_, shade_, shade_));
        update(QRect(ui::paintBoxRect.topLeft(), QSize(scene::width, scene::height)));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.drawImage(ui::paintBoxRect.topLeft(), picture_);
    }

private:
    QImage picture_;
    int shade_ = 255;
};
