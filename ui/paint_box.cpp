// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "paint_box.h"

#include "focus_ring.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPaintEngine>
#include <QPainter>

#include <cmath>
#include <cstring>
#include <map>

TPaintBox::TPaintBox(QSize sceneSize, QWidget* parent) : QWidget(parent), sceneSize_(sceneSize) {
    setFixedSize(sceneSize);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::TabFocus);
    canvas_.recordDamage();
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
    if ((key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) &&
        !(event->modifiers() & ~Qt::KeypadModifier)) {
        event->accept();
        if (!keyRepeat_.pressRepeats(event)) {
            emit descriptionAsked();
        }
        return;
    }
    QWidget::keyPressEvent(event);
}

void TPaintBox::keyReleaseEvent(QKeyEvent* event) {
    keyRepeat_.releaseRepeats(event);
    QWidget::keyReleaseEvent(event);
}

void TPaintBox::mousePressEvent(QMouseEvent* event) {
    noteMousePress(this);
    QWidget::mousePressEvent(event);
}

void TPaintBox::setScale(qreal scale) {
    scale_ = scale;
    setFixedSize(toArea(QRect(QPoint(0, 0), sceneSize_)).size());
    update();
}

QRect TPaintBox::toArea(const QRect& r) const {
    if (scale_ == 1.0) {
        return r;
    }
    const QPoint topLeft(int(std::floor(r.left() * scale_)), int(std::floor(r.top() * scale_)));
    const QPoint end(int(std::ceil((r.right() + 1) * scale_)), int(std::ceil((r.bottom() + 1) * scale_)));
    return QRect(topLeft, end - QPoint(1, 1));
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
    const bool hadDrawing = !over_.empty();
    picture_ = &picture;
    update(samePicture ? toArea(changed + overArea_) : QRegion(rect()));
    over_.clear();
    overArea_ = QRegion();
    canvas_.takeNoted();
    canvas_.takeDamage();
    canvas_.recordDamage();
    if (hadDrawing) {
        emit drawingChanged();
    }
}

void TPaintBox::presentCanvas() {
    QRegion area;
    for (const QRect& r : canvas_.takeDamage()) {
        area += r;
    }
    canvas_.recordDamage();
    for (TCanvasOp& op : canvas_.takeNoted()) {
        over_.push_back(std::move(op));
    }
    overArea_ += area;
    update(toArea(area));
    emit drawingChanged();
}

std::vector<TPaintBox::TDrawnLine> TPaintBox::drawnLines() const {
    std::map<int, std::map<int, std::pair<QRect, QString>>> rows; // top, then left
    TCanvas measure(nullptr);
    for (const TCanvasOp& op : over_) {
        if (op.kind != TCanvasOp::TKind::textOut) {
            continue;
        }
        measure.restore(op.settings);
        const TFont& font = op.settings.Font;
        const int height =
            QFontMetrics(cellFont(font.Name, font.Height, font.Style == TFontStyle::fsBold)).height();
        const QRect cell(op.box.topLeft(), QSize(measure.TextWidth(op.text), height));
        rows[op.box.top()][op.box.left()] = {toArea(cell), op.text};
    }
    std::vector<TDrawnLine> lines;
    for (const auto& [top, texts] : rows) {
        TDrawnLine line;
        for (const auto& [left, text] : texts) {
            line.rect |= text.first;
            line.text += text.second + u' ';
        }
        line.text = line.text.simplified();
        lines.push_back(line);
    }
    return lines;
}

namespace {

// The picture under the painter when the picture's pixels can be put there
// row by row as they are: a picture of the same format and pixel ratio, met
// at whole device pixels. A plain copy, and none of the per-call work of a
// drawing, for each of the many small areas of a step.
QImage* directTarget(QPainter& p, const QImage& picture) {
    QPaintEngine* engine = p.paintEngine();
    QPaintDevice* device = engine ? engine->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image) {
        return nullptr;
    }
    auto* target = static_cast<QImage*>(device);
    const QTransform t = p.deviceTransform();
    const qreal ratio = picture.devicePixelRatio();
    if (target->format() != picture.format() || target->depth() != 32 || !target->isDetached() ||
        t.type() > QTransform::TxScale || t.m11() != ratio || t.m22() != ratio ||
        t.dx() != std::round(t.dx()) || t.dy() != std::round(t.dy())) {
        return nullptr;
    }
    return target;
}

// The source rows of the picture into the target, shifted by offset, within
// the target's bounds.
void copyRows(QImage& target, const QImage& picture, const QRect& source, QPoint offset) {
    const QRect into = source.intersected(picture.rect()).translated(offset).intersected(target.rect());
    if (into.isEmpty()) {
        return;
    }
    const QRect from = into.translated(-offset);
    // The target is its own (checked) and its painter is at work on it: it
    // is written in place, as the painter writes it, not detached first.
    uchar* out = const_cast<uchar*>(target.constBits()) + qsizetype(into.left()) * 4;
    const qsizetype outStride = target.bytesPerLine();
    const std::size_t bytes = std::size_t(into.width()) * 4;
    for (int y = 0; y < into.height(); ++y) {
        std::memcpy(out + (into.top() + y) * outStride, picture.constScanLine(from.top() + y) + from.left() * 4, bytes);
    }
}

} // namespace

void TPaintBox::paintEvent(QPaintEvent* event) {
    {
        QPainter p(this); // clipped to the area to repaint
        if (picture_ && !picture_->isNull() && picture_->devicePixelRatio() == devicePixelRatioF()) {
            // Only the parts asked for: a clipped copy of the whole picture
            // walks all of it.
            const qreal ratio = picture_->devicePixelRatio();
            const auto source = [ratio](const QRect& r) {
                // The picture's own pixels under r.
                return QRect(QPoint(qRound(r.left() * ratio), qRound(r.top() * ratio)),
                             QPoint(qRound((r.right() + 1) * ratio) - 1, qRound((r.bottom() + 1) * ratio) - 1));
            };
            if (QImage* target = directTarget(p, *picture_)) {
                const QPoint offset(qRound(p.deviceTransform().dx()), qRound(p.deviceTransform().dy()));
                for (const QRect& r : event->region()) {
                    copyRows(*target, *picture_, source(r), offset);
                }
            } else {
                for (const QRect& r : event->region()) {
                    p.drawImage(QPointF(r.topLeft()), *picture_, source(r));
                }
            }
        } else if (picture_ && !picture_->isNull()) {
            // Made for the scale the area is shown at: its pixels are the
            // screen's, one to one.
            const QSizeF shown = QSizeF(picture_->size()) / devicePixelRatioF();
            p.drawImage(QRectF(QPointF(0, 0), shown), *picture_, QRectF(picture_->rect()));
        } else {
            p.fillRect(rect(), Qt::white);
        }
    }
    if (!over_.empty()) {
        TCanvas screen(this);
        screen.setScale(scale_);
        screen.play(over_);
    }
    if (showsFocusRing()) {
        QPainter p(this);
        drawFocusRing(p, this);
    }
}
