// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "speed_button.h"

#include "caption_fit.h"
#include "focus_ring.h"
#include "key_repeat.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOptionToolButton>

namespace {

bool isPressKey(int key) {
    return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

TSpeedButton::TSpeedButton(const QString& caption, QWidget* parent)
    : QWidget(parent), captionText_(caption), captionColor_(palette().color(QPalette::ButtonText)) {
    setAttribute(Qt::WA_Hover);
    setContextMenuPolicy(Qt::PreventContextMenu); // a right press steps, it opens no menu
    setFocusPolicy(Qt::TabFocus);
}

void TSpeedButton::setCaption(const QString& caption) {
    if (caption == captionText_) {
        return;
    }
    captionText_ = caption;
    looks_.clear();
    laidOut_ = false;
    update();
}

QFont TSpeedButton::captionFont() const {
    return fittingFont(font(), captionText_, width() - 2 * ui::captionMargin);
}

void TSpeedButton::setCaptionColor(const QColor& color) {
    captionColor_ = color;
    looks_.clear();
    update();
}

bool TSpeedButton::showsFocusRing() const {
    return ::showsFocusRing(this);
}

// A fast second click arrives as a double click, which QWidget passes on
// here as a press; so every click of a quick series counts.
void TSpeedButton::mousePressEvent(QMouseEvent* event) {
    event->accept();
    noteMousePress(this);
    held_ |= event->button();
    update();
    emit mouseDown(event->button());
}

void TSpeedButton::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    held_ &= ~event->button();
    update();
    emit mouseUp(event->button());
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit clicked();
    }
}

void TSpeedButton::keyPressEvent(QKeyEvent* event) {
    if (!isPressKey(event->key()) || event->modifiers() & ~Qt::KeypadModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    // The keyboard's repeat of a held key, or a second key: the press is on.
    if (pressRepeats(event) || keyHeld_ != 0) {
        return;
    }
    keyHeld_ = event->key();
    update();
    emit keyDown();
}

void TSpeedButton::keyReleaseEvent(QKeyEvent* event) {
    const bool repeat = releaseRepeats(event); // whichever key it is, it is up
    if (event->key() != keyHeld_ || keyHeld_ == 0) {
        QWidget::keyReleaseEvent(event);
        return;
    }
    event->accept();
    if (repeat) {
        return;
    }
    keyHeld_ = 0;
    update();
    emit keyUp();
    emit clicked();
}

void TSpeedButton::press() {
    emit keyDown();
    emit keyUp();
    emit clicked();
}

void TSpeedButton::focusInEvent(QFocusEvent* event) {
    noteFocusIn(this, event);
    QWidget::focusInEvent(event);
}

void TSpeedButton::focusOutEvent(QFocusEvent* event) {
    if (keyHeld_ != 0) {
        keyHeld_ = 0;
        if (held_ == Qt::NoButton) {
            emit mouseLost();
        }
    }
    update();
    QWidget::focusOutEvent(event);
}

void TSpeedButton::dropPress() {
    if (isDown()) {
        held_ = Qt::NoButton;
        keyHeld_ = 0;
        update();
    }
}

void TSpeedButton::losePress() {
    if (isDown()) {
        dropPress();
        emit mouseLost();
    }
}

void TSpeedButton::hideEvent(QHideEvent* event) {
    losePress();
    QWidget::hideEvent(event);
}

void TSpeedButton::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange ||
        event->type() == QEvent::StyleChange) {
        looks_.clear();
        laidOut_ = false;
    }
    const bool lost = (event->type() == QEvent::EnabledChange && !isEnabled()) ||
                      (event->type() == QEvent::ActivationChange && !isActiveWindow());
    if (lost) {
        losePress();
    }
    QWidget::changeEvent(event);
}

void TSpeedButton::enterEvent(QEnterEvent* event) {
    hovered_ = true;
    update();
    QWidget::enterEvent(event);
}

void TSpeedButton::leaveEvent(QEvent* event) {
    hovered_ = false;
    update();
    QWidget::leaveEvent(event);
}

// Flat, the button is its caption, laid out once and drawn from its glyphs
// from then on. Raised under the pointer or sunken while held, its look in
// that state is drawn once, at the screen's pixel ratio, and copied from
// then on; a change of caption, colour, font, palette, style or size makes
// both anew.
void TSpeedButton::paintEvent(QPaintEvent*) {
    QStyleOptionToolButton option;
    option.initFrom(this);
    option.state |= QStyle::State_AutoRaise;
    option.state &= ~QStyle::State_HasFocus; // the ring below is ours
    const bool down = isDown();
    if (down) {
        option.state |= QStyle::State_Sunken;
    } else if (hovered_) {
        option.state |= QStyle::State_Raised;
    }
    const qreal ratio = devicePixelRatioF();
    if (ratio != looksRatio_) {
        looks_.clear();
        laidOut_ = false;
        looksRatio_ = ratio;
    }
    const auto drawCaption = [&](QPainter& p, int offset) {
        if (!laidOut_) {
            captionFont_ = captionFont();
            caption_.setText(captionText_);
            caption_.setTextFormat(Qt::PlainText);
            caption_.prepare(QTransform::fromScale(ratio, ratio), captionFont_);
            laidOut_ = true;
        }
        // Centred as a painter centres a text in a rectangle.
        const QFontMetricsF metrics(captionFont_);
        p.setFont(captionFont_);
        p.setPen(captionColor_);
        p.drawStaticText(QPointF((width() - metrics.horizontalAdvance(captionText_)) / 2 + offset,
                                 (height() - metrics.ascent() - metrics.descent()) / 2 + offset),
                         caption_);
    };
    QPainter p(this);
    if (!down && !hovered_) {
        drawCaption(p, 0);
    } else {
        const quint32 state = quint32(option.state);
        auto look = looks_.find(state);
        if (look == looks_.end()) {
            QPixmap pixmap(size() * ratio);
            pixmap.setDevicePixelRatio(ratio);
            pixmap.fill(palette().color(backgroundRole()));
            QPainter onLook(&pixmap);
            style()->drawPrimitive(QStyle::PE_PanelButtonTool, &option, &onLook, this);
            drawCaption(onLook, down ? 1 : 0);
            onLook.end();
            look = looks_.insert(state, pixmap);
        }
        p.drawPixmap(0, 0, *look);
    }
    if (showsFocusRing()) {
        drawFocusRing(p, this);
    }
}

void TSpeedButton::resizeEvent(QResizeEvent* event) {
    looks_.clear();
    laidOut_ = false;
    QWidget::resizeEvent(event);
}
