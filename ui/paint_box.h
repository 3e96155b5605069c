// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "readout.h"
#include "scene.h"

#include <QImage>
#include <QRegion>
#include <QWidget>

#include <functional>
#include <vector>

class QAction;
class QPainter;

// The scene area. It shows the scene picture it was last handed, without a
// copy of its own, and over it the readout, while it is shown. Handing it
// the next picture covers the readout and shows at once where the picture
// changed; a repaint of the area copies the exposed part of the picture
// again and writes the readout over it.
// Its drawing is in the scene's pixels; shown at a scale (on a screen too
// small for the window) the area is that much smaller, and the picture it is
// handed is made for that scale, so it still lands pixel for pixel.
//
// The area is the last stop of Tab: focused, it is described in words to
// assistive technology, and Space or Enter asks for the words to be spoken
// again. While the user moves by keyboard it shows the buttons' focus ring.
//
// Its context menu (the right button, the Menu key, Shift+F10) lists the
// actions added to it, with their shortcuts; one of them, checkable, may be
// its toggle, which assistive technology can trigger on the area itself.
class TPaintBox : public QWidget, public TSceneScreen {
    Q_OBJECT

public:
    TPaintBox(QSize sceneSize, QWidget* parent = nullptr);

    QSize sceneSize() const { return sceneSize_; }
    qreal scale() const { return scale_; }
    // Shows the scene at this scale from now on; the area's size follows.
    void setScale(qreal scale);
    // The area's own pixels of an area of the scene.
    QRect toArea(const QRect& inScene) const;

    void showPicture(const QImage& picture, const QRegion& changed) override;

    // Writes the readout over the picture, until the next picture comes.
    void showReadout(std::vector<TReadoutRow> rows);
    // The readout's rows while it is shown, else none.
    const std::vector<TReadoutRow>& readout() const { return readout_; }
    // The readout's rows as they read, in the area's pixels.
    std::vector<TReadoutLine> readoutLines() const;

    // The picture in words, made only when assistive technology asks.
    void setDescription(std::function<QString()> describe) { describe_ = std::move(describe); }
    QString description() const { return describe_ ? describe_() : QString(); }
    bool showsFocusRing() const;

    // The checkable action assistive technology toggles on the area.
    void setToggleAction(QAction* action) { toggleAction_ = action; }
    QAction* toggleAction() const { return toggleAction_; }

signals:
    // The readout came or went.
    void readoutChanged();
    // Space or Enter on the focused area: the user asks what it shows.
    void descriptionAsked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // The menu of the area's actions, at that place on the screen.
    void showMenu(const QPoint& at);
    // The area's pixels that show any of these pixels of the scene.
    QRegion covering(const QRegion& inScene) const;
    void copyPicture(QPainter& p, const QRegion& area) const;
    bool paintNow(const QRegion& changed);

    QSize sceneSize_;
    qreal scale_ = 1.0;
    const QImage* picture_ = nullptr;
    std::vector<TReadoutRow> readout_;
    QRect readoutArea_; // where the readout may have painted, in the scene's pixels
    std::function<QString()> describe_;
    QAction* toggleAction_ = nullptr;
};
