#include "speed_button.h"

#include <QMouseEvent>
#include <QStyleOptionToolButton>
#include <QStylePainter>

TSpeedButton::TSpeedButton(const QString& caption, QWidget* parent)
    : QWidget(parent), caption_(caption), captionColor_(palette().color(QPalette::ButtonText)) {
    setAttribute(Qt::WA_Hover);
    setContextMenuPolicy(Qt::PreventContextMenu); // a right press steps, it opens no menu
    setFocusPolicy(Qt::NoFocus);
}

void TSpeedButton::setCaption(const QString& caption) {
    caption_ = caption;
    update();
}

void TSpeedButton::setCaptionColor(const QColor& color) {
    captionColor_ = color;
    update();
}

// A fast second click arrives as a double click, which QWidget passes on
// here as a press; so every click of a quick series counts.
void TSpeedButton::mousePressEvent(QMouseEvent* event) {
    event->accept();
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

void TSpeedButton::dropPress() {
    if (isDown()) {
        held_ = Qt::NoButton;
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

void TSpeedButton::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionToolButton option;
    option.initFrom(this);
    option.state |= QStyle::State_AutoRaise;
    const bool down = isDown();
    if (down) {
        option.state |= QStyle::State_Sunken;
    } else if (hovered_) {
        option.state |= QStyle::State_Raised;
    }
    // Flat until the pointer is over it, sunken while held.
    if (down || hovered_) {
        p.drawPrimitive(QStyle::PE_PanelButtonTool, option);
    }
    p.setFont(font());
    p.setPen(captionColor_);
    p.drawText(rect().translated(down ? 1 : 0, down ? 1 : 0), Qt::AlignCenter, caption_);
}
