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

#include <algorithm>
#include <cstddef>
#include <vector>

class TFloorWindow : public QWidget {
public:
    TFloorWindow() {
        setFixedSize(ui::clientWidth, ui::clientHeight);
        for (int i = 0; i < 3; ++i) {
            auto* label = new QLabel(QStringLiteral("label %1").arg(i), this);
            label->move(48 + 120 * i, 0);
        }
        picture_ =
            QImage(QSize(scene::width, scene::height) * devicePixelRatioF(), QImage::Format_RGB32);
        picture_.setDevicePixelRatio(devicePixelRatioF());
        picture_.fill(Qt::white);
    }
    // What a press does here: a new picture, shown through one of the press
    // areas (all of it, unless other areas were set).
    void press(std::size_t area = 0) {
        shade_ = shade_ == 255 ? 254 : 255;
        picture_.fill(QColor(shade_, shade_, shade_));
        update(pressAreas_[area % pressAreas_.size()]);
    }
    // What a press hands to the screen, in the window's pixels: the whole
    // picture unless set otherwise, for trying other shapes of region. With
    // several areas a mouse press picks one by where it lands: the picture
    // is cut into as many columns, left to right.
    void setPressAreas(const std::vector<QRegion>& areas) {
        if (!areas.empty()) {
            pressAreas_ = areas;
        }
    }

protected:
    // A quick second press arrives as a double click, which QWidget passes
    // on here as a press too.
    void mousePressEvent(QMouseEvent* event) override {
        const qreal across =
            (event->position().x() - ui::paintBoxRect.left()) / ui::paintBoxRect.width();
        press(std::size_t(std::clamp(across, 0.0, 0.999) * qreal(pressAreas_.size())));
    }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.drawImage(ui::paintBoxRect.topLeft(), picture_);
    }

private:
    QImage picture_;
    std::vector<QRegion> pressAreas_{QRegion(ui::paintBoxRect)};
    int shade_ = 255;
};
