#include "paint_box.h"

#include <QPaintEvent>
#include <QPainter>

TPaintBox::TPaintBox(QSize size, QWidget* parent)
    : QWidget(parent), picture_(size, QImage::Format_RGB32), canvas_(&picture_) {
    setFixedSize(size);
    setAttribute(Qt::WA_OpaquePaintEvent);
    picture_.fill(Qt::white);
}

void TPaintBox::paintEvent(QPaintEvent* event) {
    canvas_.release();
    QPainter p(this);
    p.drawImage(event->rect(), picture_, event->rect());
}
