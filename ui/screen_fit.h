// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QMargins>
#include <QMetaObject>
#include <QObject>
#include <QSize>

#include <utility>
#include <vector>

class QScreen;
class QWidget;
class TPaintBox;

// The one place where the window is made to fit its screen. Where the
// screen's free area cannot hold the window (client area plus the frame a
// window manager adds), the window is shown whole at a smaller scale, chosen
// before it is made: every control at its scaled place with a font of the
// scaled size, the scene drawn for that scale, the size still fixed. Where
// it fits, the scale is 1 and nothing changes.

// Room the window manager's frame takes, in device pixels: a title bar and
// thin borders. The frame is not known before the window is shown, so this
// is what common desktops use, generously.
constexpr QMargins frameAllowance(8, 40, 8, 8);

// The largest scale, at most 1, at which a client area of clientDevicePixels
// (at scale 1) fits, with the frame allowance, a free area of that many
// device pixels; in whole hundredths.
double fittingScale(QSize clientDevicePixels, QSize freeDevicePixels);
// The largest scale, at most 1, at which a client area fits a window of the
// given size exactly, with no frame round it; in whole hundredths.
double scaleWithin(QSize client, QSize window);

// The scale for a window of that client size on that screen.
double windowScaleFor(const QScreen* screen, QSize client);

// Keeps the window fitted to its screen and to the size its window manager
// gives it. The controls are laid out in the window's own pixels
// (ui::places); shown at a scale, each is at its scaled place with its font
// (as built) at the scaled cell height, and the scene area shows its picture
// for that scale. On another screen, or when the screen's size or free area
// changes, the window takes the scale as at start-up, never above the
// largest one. A window manager that ignores the fixed size is followed: the
// window takes the size it is given, lays itself out at the scale that fits
// there, and paints its face over the rest.
class TScreenFit : public QObject {
    Q_OBJECT

public:
    // The window's fonts are taken as they are now, as built.
    TScreenFit(QWidget& window, TPaintBox& paintBox, qreal scale);

    qreal scale() const { return scale_; }
    // The largest scale the window is shown at on any screen: below 1 when
    // the user asked for a smaller window.
    void setLargestScale(qreal scale) { largestScale_ = scale; }
    // The scene's device pixels to its own: the scale times the pixel ratio
    // of the screen the window is on.
    qreal sceneRatio() const;
    // Centres the window, frame and all, in the free area of its screen.
    void placeOnScreen();
    // The window on another screen, or its screen changed size: the scale
    // right for it, the scene again where its ratio changed, and centred if
    // it no longer lies within the free area of any screen.
    void fitToScreen();

signals:
    // The scene must be drawn again at sceneRatio(): the scale or the
    // screen's pixel ratio changed.
    void sceneRatioChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Every control at its place and with its font at the scale, in a
    // window of that size (empty: the scaled client area).
    void presentAt(qreal scale, QSize windowSize = QSize());
    void watchScreen(QScreen* screen);
    // The window was given a size it did not ask for.
    void followGivenSize();
    // The window's own size at the scale, asked of the window manager.
    QSize fixedSizeAt(qreal scale) const;

    QWidget& window_;
    TPaintBox& paintBox_;
    qreal scale_ = 1.0;
    qreal largestScale_ = 1.0;
    qreal screenScale_ = 1.0; // the scale its screen allows
    qreal ratio_ = 0;         // the scene ratio last drawn for
    const QScreen* fittedTo_ = nullptr;
    std::vector<std::pair<QWidget*, QFont>> builtFonts_;
    QFont builtFont_;
    QMetaObject::Connection screenWatch_[2];
    bool framePlaced_ = false; // centred again once the frame was known
};
