// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screen_fit.h"

#include "canvas.h"
#include "layout.h"
#include "paint_box.h"

#include <QEvent>
#include <QFontMetrics>
#include <QRegion>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace {

const QSize client(ui::clientWidth, ui::clientHeight);

// Whole hundredths, so that sizes come out the same on every run.
double hundredthsAtMostOne(double fits) {
    return fits >= 1.0 ? 1.0 : std::max(0.01, std::floor(fits * 100.0) / 100.0);
}

} // namespace

double fittingScale(QSize client, QSize free) {
    return scaleWithin(client, free.shrunkBy(frameAllowance));
}

double scaleWithin(QSize client, QSize window) {
    return hundredthsAtMostOne(std::min(double(window.width()) / client.width(),
                                        double(window.height()) / client.height()));
}

double windowScaleFor(const QScreen* screen, QSize client) {
    if (!screen) {
        return 1.0;
    }
    const qreal ratio = screen->devicePixelRatio();
    return fittingScale(client * ratio, screen->availableGeometry().size() * ratio);
}

TScreenFit::TScreenFit(QWidget& window, TPaintBox& paintBox, qreal scale)
    : QObject(&window), window_(window), paintBox_(paintBox), screenScale_(scale),
      fittedTo_(window.screen()), builtFont_(window.font()) {
    for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->testAttribute(Qt::WA_SetFont)) {
            builtFonts_.emplace_back(child, child->font());
        }
    }
    window.installEventFilter(this); // for its native window, once there is one
    if (scale != 1.0) {
        presentAt(scale);
    }
    ratio_ = sceneRatio();
    placeOnScreen(); // once more when the frame is known
}

qreal TScreenFit::sceneRatio() const {
    return scale_ * paintBox_.devicePixelRatioF();
}

QSize TScreenFit::fixedSizeAt(qreal scale) const {
    return canvas::devicePixels(QRect(QPoint(0, 0), client), scale).size();
}

// The layout is made in the window's own pixels; shown at a scale, each
// control's edges are rounded to the scaled pixel, so neighbours stay apart,
// and each font gets the scaled cell height of the font it was built with.
void TScreenFit::presentAt(qreal scale, QSize windowSize) {
    scale_ = scale;
    const auto scaled = [scale](const QRect& r) { return canvas::devicePixels(r, scale); };
    const auto scaledFont = [scale](const QFont& font) {
        return scale == 1.0 ? font
                            : cellFont(font.family(), qRound(QFontMetrics(font).height() * scale),
                                       font.bold());
    };
    for (QWidget* child : window_.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child != &paintBox_) {
            child->setGeometry(scaled(ui::placeOf(child->objectName().toStdString())));
        }
    }
    for (const auto& [child, built] : builtFonts_) {
        child->setFont(scaledFont(built));
    }
    window_.setFont(scaledFont(builtFont_));
    paintBox_.setScale(scale);
    paintBox_.move(scaled(ui::paintBoxRect).topLeft());
    window_.setFixedSize(windowSize.isEmpty() ? fixedSizeAt(scale) : windowSize);
}

void TScreenFit::placeOnScreen() {
    const QScreen* screen = window_.screen();
    if (!screen) {
        return;
    }
    QWindow* handle = window_.windowHandle();
    const QRect area = screen->availableGeometry();
    const QMargins frame = handle ? handle->frameMargins() : QMargins();
    const QSize whole = window_.size().grownBy(frame);
    // The frame's top left, never above or left of the free area.
    const QPoint topLeft(area.x() + std::max(0, (area.width() - whole.width()) / 2),
                         area.y() + std::max(0, (area.height() - whole.height()) / 2));
    // Shown, the native window is moved as it is: the widget's own move would
    // first give it back its fixed size, whatever size it was given since.
    if (handle && window_.isVisible()) {
        handle->setFramePosition(topLeft);
    } else {
        window_.move(topLeft);
    }
}

bool TScreenFit::eventFilter(QObject* watched, QEvent* event) {
    QWindow* handle = window_.windowHandle();
    if (watched == &window_) {
        if (event->type() == QEvent::WinIdChange && handle) {
            handle->installEventFilter(this);
            connect(handle, &QWindow::screenChanged, this, &TScreenFit::fitToScreen,
                    Qt::UniqueConnection);
            watchScreen(handle->screen());
        }
        return false;
    }
    if (watched != handle) {
        return false;
    }
    if (event->type() == QEvent::Expose && !framePlaced_ && handle->isExposed()) {
        framePlaced_ = true;
        placeOnScreen();
    } else if (event->type() == QEvent::Resize) {
        // Looked at once the window system is done, as a change of screen
        // passes through sizes of the old screen's pixels.
        QMetaObject::invokeMethod(this, &TScreenFit::followGivenSize, Qt::QueuedConnection);
    }
    return false;
}

void TScreenFit::watchScreen(QScreen* screen) {
    for (QMetaObject::Connection& watch : screenWatch_) {
        disconnect(watch);
    }
    if (screen) {
        screenWatch_[0] =
            connect(screen, &QScreen::availableGeometryChanged, this, &TScreenFit::fitToScreen);
        screenWatch_[1] =
            connect(screen, &QScreen::geometryChanged, this, &TScreenFit::fitToScreen);
    }
}

// As at start-up, the window takes the scale at which it fits the free area
// of its screen, up to the largest one. On a screen of another pixel ratio,
// or at another scale, the scene is made again and shown whole, as after any
// request to draw it. Moved back, the window is as it was.
void TScreenFit::fitToScreen() {
    QWindow* handle = window_.windowHandle();
    QScreen* screen = handle ? handle->screen() : window_.screen();
    watchScreen(screen);
    if (!screen) {
        return;
    }
    fittedTo_ = screen;
    screenScale_ = std::min(largestScale_, windowScaleFor(screen, client));
    if (screenScale_ != scale_ || window_.minimumSize() != fixedSizeAt(screenScale_)) {
        presentAt(screenScale_);
    }
    // Qt 6.4 keeps a window's device pixels when it moves to a screen of
    // another ratio; its size is asked for again in that screen's pixels.
    if (handle) {
        handle->resize(window_.size());
    }
    if (sceneRatio() != ratio_) {
        ratio_ = sceneRatio();
        emit sceneRatioChanged();
    }
    // It moves only when part of it lies off the free area of every screen.
    // Across screens of other ratios the native window knows best where it is.
    QRegion off(handle ? handle->frameGeometry() : window_.frameGeometry());
    for (const QScreen* sibling : screen->virtualSiblings()) {
        off -= sibling->availableGeometry();
    }
    if (!off.isEmpty()) {
        placeOnScreen();
    }
}

// A window manager that ignores the fixed size: given more room, the window
// takes it and its face fills the rest; given less, it lays itself out at the
// scale that fits, as on a small screen, so that every control is reachable.
void TScreenFit::followGivenSize() {
    const QWindow* handle = window_.windowHandle();
    if (!handle) {
        return;
    }
    if (handle->screen() != fittedTo_) {
        fitToScreen();
        return;
    }
    const QSize given = handle->size();
    if (given.isEmpty() || given == window_.minimumSize()) {
        return; // the size asked for
    }
    presentAt(std::min(screenScale_, scaleWithin(client, given)), given);
    if (sceneRatio() != ratio_) {
        ratio_ = sceneRatio();
        emit sceneRatioChanged();
    }
}
