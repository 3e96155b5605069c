// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The floor the window is measured against: a bare Qt window of the same
// size with three labels (so fonts load as in any window) and a picture of
// the scene's size that a press (press(), or a mouse press in the window)
// refills and repaints whole.

#include "main_window.h"
#include "scene.h"

#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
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
        update(pressArea_);
    }
    // What a press hands to the screen, in the window's pixels: the whole
    // picture unless set otherwise, for trying other shapes of region.
    void setPressArea(const QRegion& area) { pressArea_ = area; }

protected:
    // A quick second press arrives as a double click, which QWidget passes
    // on here as a press too.
    void mousePressEvent(QMouseEvent*) override { press(); }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.drawImage(ui::paintBoxRect.topLeft(), picture_);
    }

private:
    QImage picture_;
    QRegion pressArea_{ui::paintBoxRect};
    int shade_ = 255;
};
