// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "paint_box.h"

#include "canvas.h"
#include "focus_ring.h"
#include "key_repeat.h"

#include <QBackingStore>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPaintEvent>
#include <QPainter>
#include <QWindow>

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

QRegion TPaintBox::covering(const QRegion& inScene) const {
    if (scale_ == 1.0) {
        return inScene;
    }
    QRegion area;
    for (const QRect& r : inScene) {
        area += QRectF(QPointF(r.topLeft()) * scale_, QSizeF(r.size()) * scale_).toAlignedRect();
    }
    return area;
}

void TPaintBox::showPicture(const QImage& picture, const QRegion& changed) {
    const bool samePicture = picture_ == &picture;
    const bool hadReadout = !readout_.empty();
    picture_ = &picture;
    const QRegion area = samePicture ? covering(changed + readoutArea_) : QRegion(rect());
    readout_.clear();
    readoutArea_ = QRect();
    if (!paintNow(area)) {
        update(area);
    }
    if (hadReadout) {
        emit readoutChanged();
    }
}

void TPaintBox::showReadout(std::vector<TReadoutRow> rows) {
    readout_ = std::move(rows);
    readoutArea_ |= ::readoutArea(readout_);
    update(covering(readoutArea_));
    emit readoutChanged();
}

std::vector<TReadoutLine> TPaintBox::readoutLines() const {
    std::vector<TReadoutLine> lines = ::readoutLines(readout_);
    for (TReadoutLine& line : lines) {
        line.rect = toArea(line.rect);
    }
    return lines;
}

// The area's pixels of the picture copied one to one onto the device pixels
// under them: the picture's pixel (0, 0) on the device pixel where the
// area's top left corner lands, rounded, so that a repaint of any part puts
// each pixel where a repaint of all of it would. Each rectangle is copied
// under a clip of its own: clipped to the many rectangles of a region, a
// painter copies an image pixel by pixel, to one rectangle row by row, and
// makes clip spans for the region that it does not check it got. Where
// the area reaches past the picture (its edges rounded another way at a
// scale), and while there is no picture, it is white.
void TPaintBox::copyPicture(QPainter& p, const QRegion& area) const {
    const QTransform device = p.deviceTransform();
    const QPoint origin = QPointF(device.dx(), device.dy()).toPoint();
    p.setWorldTransform(QTransform::fromTranslate(origin.x(), origin.y()) * device.inverted() *
                        p.worldTransform());
    const QRect picture = picture_ && !picture_->isNull() ? picture_->rect() : QRect();
    for (const QRect& r : area) {
        const QRect source = canvas::devicePixels(r, devicePixelRatioF());
        p.setClipRect(source);
        const QRect shown = source & picture;
        if (!shown.isEmpty()) {
            p.drawImage(shown, *picture_, shown);
        }
        for (const QRect& rest : QRegion(source) - shown) {
            p.fillRect(rest, Qt::white);
        }
    }
}

// The area painted straight into the window's buffer and shown at once,
// without waiting for Qt's next repaint of the window, which paints the
// value boxes and buttons a step changed first. False where that repaint
// must do it: the window not shown, the focus ring to be drawn over the
// picture, the buffer not yet of the window's size, or refused.
bool TPaintBox::paintNow(const QRegion& changed) {
    const QRegion area = changed & rect();
    if (area.isEmpty()) {
        return true;
    }
    QWidget* top = window();
    QWindow* handle = top->windowHandle();
    QBackingStore* store = top->backingStore();
    if (!handle || !handle->isExposed() || !store || !isVisible() || showsFocusRing() ||
        store->size() != top->size()) {
        return false;
    }
    const QPoint at = mapTo(top, QPoint(0, 0));
    const QRegion inWindow = area.translated(at);
    store->beginPaint(inWindow);
    bool painted = false;
    if (QPaintDevice* device = store->paintDevice()) {
        QPainter p(device);
        if (p.isActive()) {
            p.translate(at);
            copyPicture(p, area);
            painted = true;
        }
    }
    store->endPaint();
    if (painted) {
        store->flush(inWindow, handle);
    }
    return painted;
}

// A painter the window's buffer refused paints nothing: the window says so
// (TForm1::cannotDraw).
void TPaintBox::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    if (!p.isActive()) {
        return;
    }
    copyPicture(p, event->region());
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
