// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "canvas.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPaintDevice>
#include <QPen>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace {

// The pixel size whose cell is a given height in the typeface that serves
// "Arial" (Liberation Sans), for the heights the window and the scene use;
// with the cell that size really has where no size gives the exact one.
struct TKnownCell {
    int cellHeight;
    int pixelSize;
    int measuredCell;
};
constexpr TKnownCell knownCells[] = {
    {13, 12, 14}, {14, 12, 14}, {16, 14, 16}, {19, 17, 19},
    {20, 18, 20}, {21, 19, 21}, {24, 21, 23},
};

QFont sized(const QString& name, int pixelSize, bool bold) {
    QFont font(name);
    font.setBold(bold);
    font.setPixelSize(pixelSize);
    return font;
}

// Pixel sizes come in whole pixels and ascent and descent are each rounded,
// so not every cell height exists: prefer the sizes whose cell is exactly
// cellHeight, then the one whose unrounded cell is nearest to it.
QFont searchCellFont(const QString& name, int cellHeight, bool bold) {
    QFont best = sized(name, std::max(1, cellHeight / 2), bold);
    bool bestExact = false;
    double bestMiss = 1e9;
    for (int size = std::max(1, cellHeight / 2); size <= cellHeight; ++size) {
        const QFont font = sized(name, size, bold);
        const bool exact = QFontMetrics(font).height() == cellHeight;
        const double miss = std::abs(QFontMetricsF(font).height() - cellHeight);
        if ((exact && !bestExact) || (exact == bestExact && miss < bestMiss)) {
            best = font;
            bestExact = exact;
            bestMiss = miss;
        }
    }
    return best;
}

} // namespace

QFont cellFont(const QString& name, int cellHeight, bool bold) {
    static QHash<QString, QFont> cache;
    const QString key = name.toLower() + u'/' + QString::number(cellHeight) + (bold ? u'b' : u'n');
    if (auto it = cache.constFind(key); it != cache.constEnd()) {
        return *it;
    }
    // A known height is checked with one measurement; any other is first
    // tried at the size the typeface's proportions give. Only when the
    // measurement disagrees (another typeface serves the name) is every
    // size searched.
    const TKnownCell* known = std::find_if(std::begin(knownCells), std::end(knownCells),
                                           [&](const TKnownCell& k) { return k.cellHeight == cellHeight; });
    const bool isKnown = known != std::end(knownCells);
    const QFont guess = sized(name, isKnown ? known->pixelSize : std::max(1, qRound(cellHeight / 1.149)), bold);
    const int measured = QFontMetrics(guess).height();
    const QFont font = measured == (isKnown ? known->measuredCell : cellHeight)
                           ? guess
                           : searchCellFont(name, cellHeight, bold);
    cache.insert(key, font);
    return font;
}

TCanvas::TCanvas(QPaintDevice* device) : device_(device) {}

TCanvas::~TCanvas() {
    release();
}

void TCanvas::release() {
    if (painter_.isActive()) {
        painter_.end();
    }
}

void TCanvas::note(TCanvasOp::TKind kind, const QRect& box, const QString& text,
                   const QImage& picture) {
    noted_.push_back({kind, settings_, box, text, picture});
}

std::vector<TCanvasOp> TCanvas::takeNoted() {
    return std::exchange(noted_, {});
}

void TCanvas::play(const std::vector<TCanvasOp>& ops) {
    using K = TCanvasOp::TKind;
    for (const TCanvasOp& op : ops) {
        restore(op.settings);
        const QRect& b = op.box;
        switch (op.kind) {
        case K::lineTo:
            LineTo(b.left(), b.top());
            break;
        case K::fillRect:
            FillRect({b.left(), b.top(), b.left() + b.width(), b.top() + b.height()});
            break;
        case K::rectangle:
            Rectangle({b.left(), b.top(), b.left() + b.width(), b.top() + b.height()});
            break;
        case K::ellipse:
            Ellipse(b.left(), b.top(), b.left() + b.width(), b.top() + b.height());
            break;
        case K::textOut:
            TextOut(b.left(), b.top(), op.text);
            break;
        case K::draw:
            Draw(b.left(), b.top(), op.picture);
            break;
        }
    }
}

QPainter& TCanvas::painter() {
    if (!painter_.isActive()) {
        painter_.begin(device_);
        if (scale_ != 1.0) {
            painter_.scale(scale_, scale_);
        }
    }
    return painter_;
}

void TCanvas::fill(int left, int top, int width, int height, const QColor& color) {
    if (width > 0 && height > 0) {
        if (device_) {
            QPainter& p = painter();
            const qreal ratio = scale_ * device_->devicePixelRatioF();
            if (ratio >= 1.0) {
                // Unsmoothed, a scaled fill covers the device pixels between
                // its rounded edges, whatever the device's pixel ratio.
                p.fillRect(left, top, width, height, color);
            } else {
                // Drawn smaller than the pixel, a fill keeps at least one
                // device pixel each way, so that no grid line vanishes.
                const auto edge = [ratio](int v) { return qRound(v * ratio); };
                const int x = edge(left), y = edge(top);
                const QRect device(x, y, std::max(1, edge(left + width) - x),
                                   std::max(1, edge(top + height) - y));
                const qreal toDevice = 1.0 / device_->devicePixelRatioF();
                p.save();
                p.setWorldTransform(QTransform::fromScale(toDevice, toDevice));
                p.fillRect(device, color);
                p.restore();
            }
        }
        damage(QRect(left, top, width, height));
    }
}

void TCanvas::recordDamage() {
    recording_ = true;
    damage_.clear();
}

std::vector<QRect> TCanvas::takeDamage() {
    recording_ = false;
    return std::exchange(damage_, {});
}

void TCanvas::damage(const QRect& rect) {
    if (recording_) {
        damage_.push_back(rect);
    }
}

// A slanted line as bands of a few rows, each as wide as the line's outline
// (square ends included) reaches within the band's rows, and a pixel more
// on every side for the smoothing.
void TCanvas::damageSlantedLine(QPointF a, QPointF b, double halfWidth) {
    if (!recording_) {
        return;
    }
    constexpr int band = 4;
    const QPointF d = b - a;
    const QPointF along = d * (halfWidth / std::hypot(d.x(), d.y()));
    const QPointF across(-along.y(), along.x());
    const std::array<QPointF, 4> outline{a - along + across, b + along + across, b + along - across,
                                         a - along - across};
    double top = outline[0].y(), bottom = top;
    for (const QPointF& p : outline) {
        top = std::min(top, p.y());
        bottom = std::max(bottom, p.y());
    }
    for (int y = static_cast<int>(std::floor(top)) - 1; y <= bottom; y += band) {
        // The outline's reach within the rows y-1 .. y+band, one more each way.
        const double from = y - 1.0, to = y + band + 1.0;
        double left = 1e9, right = -1e9;
        for (std::size_t i = 0; i < outline.size(); ++i) {
            const QPointF p = outline[i], q = outline[(i + 1) % outline.size()];
            if (p.y() >= from && p.y() <= to) {
                left = std::min(left, p.x());
                right = std::max(right, p.x());
            }
            for (const double edge : {from, to}) {
                if ((p.y() - edge) * (q.y() - edge) < 0) {
                    const double x = p.x() + (q.x() - p.x()) * (edge - p.y()) / (q.y() - p.y());
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        }
        if (left <= right) {
            const int l = static_cast<int>(std::floor(left)) - 1;
            const int r = static_cast<int>(std::ceil(right)) + 1;
            damage_.push_back(QRect(l, y, r - l + 1, band));
        }
    }
}

void TCanvas::MoveTo(int x, int y) {
    settings_.PenPos = QPoint(x, y);
}

void TCanvas::LineTo(int x, int y) {
    if (!device_) {
        note(TCanvasOp::TKind::lineTo, QRect(x, y, 0, 0));
    }
    const QPoint from = settings_.PenPos;
    const QPoint to(x, y);
    settings_.PenPos = to;
    if (from == to) {
        return;
    }
    const TPen& pen = settings_.Pen;
    const int w = pen.Width < 1 ? 1 : pen.Width;

    if (w == 1) {
        plotLine(from, to);
        return;
    }
    // Wide pens have square ends reaching half the width past both end
    // points; the line is centred on the pixels it runs through.
    const int lo = -(w / 2);
    if (from.y() == to.y()) {
        const int x0 = std::min(from.x(), to.x()) + lo;
        const int x1 = std::max(from.x(), to.x()) + lo + w;
        fill(x0, from.y() + lo, x1 - x0, w, pen.Color);
    } else if (from.x() == to.x()) {
        const int y0 = std::min(from.y(), to.y()) + lo;
        const int y1 = std::max(from.y(), to.y()) + lo + w;
        fill(from.x() + lo, y0, w, y1 - y0, pen.Color);
    } else {
        // Slanted wide lines (the cable) are smoothed; their square ends
        // overlap at a joint, so consecutive lines meet without a notch.
        const double centre = (w % 2) * 0.5;
        const QPointF a(from.x() + centre, from.y() + centre);
        const QPointF b(to.x() + centre, to.y() + centre);
        if (device_) {
            QPainter& p = painter();
            p.setRenderHint(QPainter::Antialiasing, true);
            p.setPen(QPen(pen.Color, w, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
            p.drawLine(a, b);
            p.setRenderHint(QPainter::Antialiasing, false);
        }
        damageSlantedLine(a, b, w / 2.0);
    }
}

// One-pixel line from `from` up to, not including, `to`.
void TCanvas::plotLine(QPoint from, QPoint to) {
    const QColor& color = settings_.Pen.Color;
    if (from.y() == to.y()) {
        const int x0 = from.x() < to.x() ? from.x() : to.x() + 1;
        fill(x0, from.y(), std::abs(to.x() - from.x()), 1, color);
        return;
    }
    if (from.x() == to.x()) {
        const int y0 = from.y() < to.y() ? from.y() : to.y() + 1;
        fill(from.x(), y0, 1, std::abs(to.y() - from.y()), color);
        return;
    }
    // Bresenham, stepping along the major axis.
    const int dx = std::abs(to.x() - from.x());
    const int dy = -std::abs(to.y() - from.y());
    const int sx = from.x() < to.x() ? 1 : -1;
    const int sy = from.y() < to.y() ? 1 : -1;
    int err = dx + dy;
    QPoint p = from;
    while (p != to) {
        fill(p.x(), p.y(), 1, 1, color);
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            p.rx() += sx;
        }
        if (e2 <= dx) {
            err += dx;
            p.ry() += sy;
        }
    }
}

void TCanvas::FillRect(const TRect& r) {
    if (settings_.Brush.Style == TBrushStyle::bsClear) {
        return;
    }
    if (!device_) {
        note(TCanvasOp::TKind::fillRect, QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top));
    }
    fill(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top, settings_.Brush.Color);
}

void TCanvas::Rectangle(const TRect& r) {
    const int width = r.Right - r.Left;
    const int height = r.Bottom - r.Top;
    if (!device_) {
        note(TCanvasOp::TKind::rectangle, QRect(r.Left, r.Top, width, height));
        damage(QRect(r.Left, r.Top, width, height));
        return;
    }
    if (width <= 0 || height <= 0) {
        return;
    }
    FillRect(r);
    // The outline lies inside the rectangle, as wide as the pen.
    const int w = std::min({settings_.Pen.Width < 1 ? 1 : settings_.Pen.Width, width, height});
    const QColor& c = settings_.Pen.Color;
    fill(r.Left, r.Top, width, w, c);
    fill(r.Left, r.Bottom - w, width, w, c);
    fill(r.Left, r.Top + w, w, height - 2 * w, c);
    fill(r.Right - w, r.Top + w, w, height - 2 * w, c);
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    damage(QRect(QPoint(x1, y1), QPoint(x2, y2)));
    if (!device_) {
        note(TCanvasOp::TKind::ellipse, QRect(x1, y1, x2 - x1, y2 - y1));
        return;
    }
    QPainter& p = painter();
    p.setPen(QPen(settings_.Pen.Color, settings_.Pen.Width < 1 ? 1 : settings_.Pen.Width));
    if (settings_.Brush.Style == TBrushStyle::bsSolid) {
        p.setBrush(settings_.Brush.Color);
    } else {
        p.setBrush(Qt::NoBrush);
    }
    p.drawEllipse(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
}

void TCanvas::applyFont() {
    const TFont& f = settings_.Font;
    if (!fontApplied_ || f.Name != appliedFontSettings_.Name ||
        f.Height != appliedFontSettings_.Height || f.Style != appliedFontSettings_.Style) {
        appliedFont_ = cellFont(f.Name, f.Height, f.Style == TFontStyle::fsBold);
        appliedFontSettings_ = f;
        fontApplied_ = true;
    }
}

void TCanvas::TextOut(int x, int y, const QString& text) {
    if (!device_) {
        note(TCanvasOp::TKind::textOut, QRect(x, y, 0, 0), text);
    }
    applyFont();
    const QFontMetrics metrics(appliedFont_);
    TMeasured& m = measured(text);
    const int advance = m.width;
    if (settings_.Brush.Style == TBrushStyle::bsSolid) {
        fill(x, y, advance, metrics.height(), settings_.Brush.Color);
    }
    if (device_) {
        QPainter& p = painter();
        p.setFont(appliedFont_);
        p.setPen(settings_.Font.Color);
        const QTransform toDevice = p.deviceTransform();
        // A text drawn again (a weight number, step after step) is drawn
        // from glyphs laid out once; they land on the very pixels the text
        // would, though not so between device pixels, where it is laid out
        // anew each time.
        if (m.drawn++ > 0 && toDevice.type() <= QTransform::TxTranslate &&
            toDevice.dx() == std::round(toDevice.dx()) && toDevice.dy() == std::round(toDevice.dy())) {
            if (!m.laid) {
                m.laidOut = QStaticText(text);
                m.laidOut.setTextFormat(Qt::PlainText);
                m.laidOut.prepare(QTransform(), appliedFont_);
                m.laid = true;
            }
            p.drawStaticText(QPoint(x, y), m.laidOut);
        } else {
            p.drawText(QPoint(x, y + metrics.ascent()), text);
        }
    }
    // Glyphs may reach a little past their advance.
    damage(QRect(x - 2, y, advance + 4, metrics.height()));
    settings_.PenPos = QPoint(x + advance, y);
}

int TCanvas::TextWidth(const QString& text) {
    applyFont();
    return measured(text).width;
}

TCanvas::TMeasured& TCanvas::measured(const QString& text) {
    const TFont& f = settings_.Font;
    for (TMeasured& m : measured_) {
        if (m.height == f.Height && m.style == f.Style && m.text == text && m.name == f.Name) {
            return m;
        }
    }
    if (measured_.size() == 64) { // the readout's numbers come and go
        measured_.clear();
    }
    const int width = QFontMetrics(appliedFont_).horizontalAdvance(text);
    return measured_.emplace_back(TMeasured{f.Name, f.Height, f.Style, text, width, QStaticText(), false, 0});
}

void TCanvas::Draw(int x, int y, const QImage& picture) {
    damage(QRect(QPoint(x, y), picture.size()));
    if (!device_) {
        note(TCanvasOp::TKind::draw, QRect(x, y, 0, 0), {}, picture);
        return;
    }
    painter().drawImage(QPoint(x, y), picture);
}
