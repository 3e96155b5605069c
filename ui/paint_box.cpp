#include "paint_box.h"

#include <QPaintEvent>
#include <QPainter>

TPaintBox::TPaintBox(QSize size, QWidget* parent) : QWidget(parent) {
    setFixedSize(size);
    setAttribute(Qt::WA_OpaquePaintEvent);
    canvas_.recordDamage();
}

void TPaintBox::showPicture(const QImage& picture, const QRegion& changed) {
    const bool samePicture = picture_ == &picture;
    picture_ = &picture;
    update(samePicture ? changed + overArea_ : QRegion(rect()));
    over_.clear();
    overArea_ = QRegion();
    canvas_.takeNoted();
    canvas_.takeDamage();
    canvas_.recordDamage();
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
    update(area);
}

void TPaintBox::paintEvent(QPaintEvent*) {
    {
        QPainter p(this); // clipped to the area to repaint
        if (picture_ && !picture_->isNull()) {
            p.drawImage(QPoint(0, 0), *picture_);
        } else {
            p.fillRect(rect(), Qt::white);
        }
    }
    if (!over_.empty()) {
        TCanvas screen(this);
        screen.play(over_);
    }
}
