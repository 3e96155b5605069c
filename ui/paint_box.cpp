#include "paint_box.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>

#include <map>

TPaintBox::TPaintBox(QSize size, QWidget* parent) : QWidget(parent) {
    setFixedSize(size);
    setAttribute(Qt::WA_OpaquePaintEvent);
    canvas_.recordDamage();
}

void TPaintBox::showPicture(const QImage& picture, const QRegion& changed) {
    const bool samePicture = picture_ == &picture;
    const bool hadDrawing = !over_.empty();
    picture_ = &picture;
    update(samePicture ? changed + overArea_ : QRegion(rect()));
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
    update(area);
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
        rows[op.box.top()][op.box.left()] = {cell, op.text};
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
