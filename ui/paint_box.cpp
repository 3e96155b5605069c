// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "paint_box.h"

#include "canvas.h"
#include "focus_ring.h"
#include "key_repeat.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPaintEvent>
#include <QPainter>

TPaintBox::TPaintBox(QSize sceneSize, QWidget* parent) : QWidget(parent), sceneSize_(sceneSize) {
    setFixedSize(sceneSize);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::TabFocus);
}

bool TPaintBox::showsFocusRing() const {
    return ::showsFocusRing(this);
}

void TPaintBox::focusInEvent(QFocusEvent* event) {
    noteFocusIn(this, event);
    QWidget::focusInEvent(event);
}

void TPaintBox::focusOutEvent(QFocusEvent* event) {
    update(focusRingArea(this));
    QWidget::focusOutEvent(event);
}

void TPaintBox::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        event->accept();
        showMenu(mapToGlobal(rect().center())); // where the Menu key opens it
        return;
    }
    if ((key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) &&
        !(event->modifiers() & ~Qt::KeypadModifier)) {
        event->accept();
        if (!pressRepeats(event)) {
            emit descriptionAsked();
        }
        return;
    }
    QWidget::keyPressEvent(event);
}

void TPaintBox::keyReleaseEvent(QKeyEvent* event) {
    releaseRepeats(event);
    QWidget::keyReleaseEvent(event);
}

void TPaintBox::mousePressEvent(QMouseEvent* event) {
    noteMousePress(this);
    QWidget::mousePressEvent(event);
}

void TPaintBox::contextMenuEvent(QContextMenuEvent* event) {
    if (actions().isEmpty()) {
        QWidget::contextMenuEvent(event);
        return;
    }
    event->accept();
    showMenu(event->globalPos());
}

void TPaintBox::showMenu(const QPoint& at) {
    if (actions().isEmpty()) {
        return;
    }
    QMenu menu(this);
    menu.addActions(actions());
    menu.exec(at);
}

void TPaintBox::setScale(qreal scale) {
    scale_ = scale;
    setFixedSize(toArea(QRect(QPoint(0, 0), sceneSize_)).size());
    update();
}

QRect TPaintBox::toArea(const QRect& r) const {
    return scale_ == 1.0 ? r : canvas::devicePixels(r, scale_);
}

QRegion TPaintBox::toArea(const QRegion& inScene) const {
    if (scale_ == 1.0) {
        return inScene;
    }
    QRegion area;
    for (const QRect& r : inScene) {
        area += toArea(r);
    }
    return area;
}

void TPaintBox::showPicture(const QImage& picture, const QRegion& changed) {
    const bool samePicture = picture_ == &picture;
    const bool hadReadout = !readout_.empty();
    picture_ = &picture;
    update(samePicture ? toArea(changed + readoutArea_) : QRegion(rect()));
    readout_.clear();
    readoutArea_ = QRect();
    if (hadReadout) {
        emit readoutChanged();
    }
}

void TPaintBox::showReadout(std::vector<TReadoutRow> rows) {
    readout_ = std::move(rows);
    readoutArea_ |= ::readoutArea(readout_);
    update(toArea(readoutArea_));
    emit readoutChanged();
}

std::vector<TReadoutLine> TPaintBox::readoutLines() const {
    std::vector<TReadoutLine> lines = ::readoutLines(readout_);
    for (TReadoutLine& line : lines) {
        line.rect = toArea(line.rect);
    }
    return lines;
}

// The exposed parts of the picture, copied as they are: each part's device
// pixels from the picture's same pixels, which are the screen's one to one
// (the picture is made for the area's scale and the screen's ratio). Each is
// copied under a clip of its own rectangle: clipped to the many rectangles
// of the region, a painter copies an image pixel by pixel, to one rectangle
// row by row.
//
// A painter the window's buffer refused paints nothing: the window says so
// (TForm1::cannotDraw). Without a picture the area is white, each rectangle
// under a clip of its own, as Qt's clip spans of a region of many are not
// checked for.
void TPaintBox::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    if (!p.isActive()) {
        return;
    }
    const bool shown = picture_ && !picture_->isNull();
    const qreal ratio = devicePixelRatioF();
    for (const QRect& r : event->region()) {
        p.setClipRect(r);
        if (!shown) {
            p.fillRect(r, Qt::white);
            continue;
        }
        const QRect source = canvas::devicePixels(r, ratio);
        p.drawImage(QRectF(QPointF(source.topLeft()) / ratio, QSizeF(source.size()) / ratio),
                    *picture_, QRectF(source));
    }
    p.end();
    if (!readout_.empty()) {
        TCanvas screen(this);
        screen.setScale(scale_);
        drawReadout(screen, readout_);
    }
    if (showsFocusRing()) {
        QPainter ring(this);
        if (ring.isActive()) {
            ring.setClipRegion(focusRingArea(this));
            drawFocusRing(ring, this);
        }
    }
}
