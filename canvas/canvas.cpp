// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "canvas.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHash>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPen>

#include <algorithm>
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

// Liberation Sans's line spacing (ascent, descent and line gap) over its
// size, 2355/2048: the first guess at the pixel size of a cell height that
// the table does not know.
constexpr double cellPerPixelSize = 1.149;
// The texts a canvas keeps measured: more than the picture's 48 (the axis
// numbers and two weights), so that it measures them again only after many
// weights have come and gone.
constexpr std::size_t keptTexts = 64;
// A slanted line is noted in pieces of this many rows, each as wide as the
// line reaches within them: close round the line, where its box would be
// mostly empty.
constexpr int slantPieceRows = 8;
// Glyphs reach this many pixels past their advance, either side.
constexpr int glyphOverhang = 2;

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

int canvas::deviceEdge(int logical, qreal ratio) {
    return qRound(logical * ratio);
}

QRect canvas::devicePixels(const QRect& logical, qreal ratio) {
    const int left = deviceEdge(logical.left(), ratio);
    const int top = deviceEdge(logical.top(), ratio);
    return QRect(left, top, deviceEdge(logical.left() + logical.width(), ratio) - left,
                 deviceEdge(logical.top() + logical.height(), ratio) - top);
}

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
    const TKnownCell* known =
        std::find_if(std::begin(knownCells), std::end(knownCells),
                     [&](const TKnownCell& k) { return k.cellHeight == cellHeight; });
    const bool isKnown = known != std::end(knownCells);
    const QFont guess =
        sized(name, isKnown ? known->pixelSize : std::max(1, qRound(cellHeight / cellPerPixelSize)),
              bold);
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
    failed_ = false;
}

int TCanvas::penWidth() const {
    return std::max(canvas::narrowestPen, settings_.Pen.Width);
}

// A painter that the device refused (no memory for its pixels, say) paints
// nothing, and the canvas says so.
//
// On a widget whose region to paint is many rectangles (the window round its
// controls: some 34 of them), Qt's painter makes clip spans for every row of
// the region times its rectangles, over half a megabyte for the window, and
// does not check that it got them. There each operation is drawn under a
// clip of its own area, whose spans are few.
QPainter* TCanvas::painter() {
    if (!device_) {
        return nullptr;
    }
    if (!painter_.isActive()) {
        if (failed_ || !painter_.begin(device_) || !painter_.isActive()) {
            failed_ = true;
            return nullptr;
        }
        clipEachOperation_ = device_->devType() == QInternal::Widget &&
                             painter_.paintEngine()->systemClip().rectCount() > 1;
        if (scale_ != 1.0) {
            painter_.scale(scale_, scale_);
        }
        // Each text runs in the direction of its own letters, as glyphs laid
        // out once do, whatever the window's direction: "x= " stays "x= " in
        // an Arabic readout, drawn the first time or again.
        painter_.setLayoutDirection(Qt::LayoutDirectionAuto);
    }
    return &painter_;
}

void TCanvas::note(const QRect& area) {
    if (recording_) {
        damage_.push_back(area);
    }
}

// A fill lands on the device pixels between its rounded edges; drawn smaller
// than the pixel, it keeps at least one device pixel each way, so that no
// grid line vanishes.
void TCanvas::fill(int left, int top, int width, int height, const QColor& color) {
    if (width <= 0 || height <= 0) {
        return;
    }
    const QRect area(left, top, width, height);
    note(area);
    QPainter* p = painter();
    if (!p) {
        return;
    }
    const qreal toDevice = device_->devicePixelRatioF();
    QRect device = canvas::devicePixels(area, scale_ * toDevice);
    device.setWidth(std::max(1, device.width()));
    device.setHeight(std::max(1, device.height()));
    const TOwnClip own = ownClip(*p, area);
    const QTransform world = p->worldTransform();
    p->setWorldTransform(QTransform::fromScale(1.0 / toDevice, 1.0 / toDevice));
    p->fillRect(device, color);
    p->setWorldTransform(world);
}

TCanvas::TOwnClip::TOwnClip(QPainter* p, const QRect& devicePixels) : p_(p) {
    if (!p_) {
        return;
    }
    // In device pixels, a pixel more each way than the area may reach.
    const qreal ratio = p->device()->devicePixelRatioF();
    p->save();
    const QTransform world = p->worldTransform();
    p->setWorldTransform(QTransform::fromScale(1.0 / ratio, 1.0 / ratio));
    p->setClipRect(devicePixels.adjusted(-1, -1, 1, 1));
    p->setWorldTransform(world);
}

TCanvas::TOwnClip::~TOwnClip() {
    if (p_) {
        p_->restore();
    }
}

TCanvas::TOwnClip TCanvas::ownClip(QPainter& p, const QRect& area) const {
    return TOwnClip(clipEachOperation_ ? &p : nullptr,
                    canvas::devicePixels(area, scale_ * device_->devicePixelRatioF()));
}

void TCanvas::recordDamage() {
    recording_ = true;
    damage_.clear();
}

std::vector<QRect> TCanvas::takeDamage() {
    recording_ = false;
    return std::exchange(damage_, {});
}

void TCanvas::MoveTo(int x, int y) {
    settings_.PenPos = QPoint(x, y);
}

void TCanvas::LineTo(int x, int y) {
    const QPoint from = settings_.PenPos;
    const QPoint to(x, y);
    settings_.PenPos = to;
    if (from == to) {
        return;
    }
    const TPen& pen = settings_.Pen;
    const int w = penWidth();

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
        return;
    }
    if (from.x() == to.x()) {
        const int y0 = std::min(from.y(), to.y()) + lo;
        const int y1 = std::max(from.y(), to.y()) + lo + w;
        fill(from.x() + lo, y0, w, y1 - y0, pen.Color);
        return;
    }
    // Slanted wide lines (the cable) are smoothed; their square ends
    // overlap at a joint, so consecutive lines meet without a notch.
    const QRect area = QRect(from, to).normalized().adjusted(-w, -w, w, w);
    noteSlanted(from, to, w);
    QPainter* p = painter();
    if (!p) {
        return;
    }
    const double centre = (w % 2) * 0.5;
    p->setRenderHint(QPainter::Antialiasing, true);
    p->setPen(QPen(pen.Color, w, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    {
        const TOwnClip own = ownClip(*p, area);
        p->drawLine(QPointF(from) + QPointF(centre, centre), QPointF(to) + QPointF(centre, centre));
    }
    p->setRenderHint(QPainter::Antialiasing, false);
}

// A slanted line of that width, piece by piece of rows. Every point of its
// outline lies within the width of its centre (a square end's corner half
// the width times the square root of 2 from the end point), so within each
// piece of rows the outline reaches no further than the centre does a width
// above and below, and a width more.
void TCanvas::noteSlanted(QPoint from, QPoint to, int w) {
    if (!recording_) {
        return;
    }
    const QPoint top = from.y() < to.y() ? from : to;
    const QPoint bottom = from.y() < to.y() ? to : from;
    const double slope = double(bottom.x() - top.x()) / (bottom.y() - top.y());
    const auto centreAt = [&](int row) {
        return top.x() + slope * std::clamp(row - top.y(), 0, bottom.y() - top.y());
    };
    for (int row = top.y() - w; row < bottom.y() + w; row += slantPieceRows) {
        const int end = std::min(row + slantPieceRows, bottom.y() + w);
        const double a = centreAt(row - w), b = centreAt(end + w);
        const int left = int(std::floor(std::min(a, b))) - w;
        const int right = int(std::ceil(std::max(a, b))) + w;
        note(QRect(left, row, right - left, end - row));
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
    fill(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top, settings_.Brush.Color);
}

void TCanvas::Rectangle(const TRect& r) {
    const int width = r.Right - r.Left;
    const int height = r.Bottom - r.Top;
    if (width <= 0 || height <= 0) {
        return;
    }
    FillRect(r);
    // The outline lies inside the rectangle, as wide as the pen.
    const int w = std::min({penWidth(), width, height});
    const QColor& c = settings_.Pen.Color;
    fill(r.Left, r.Top, width, w, c);
    fill(r.Left, r.Bottom - w, width, w, c);
    fill(r.Left, r.Top + w, w, height - 2 * w, c);
    fill(r.Right - w, r.Top + w, w, height - 2 * w, c);
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    // The pen is centred on the outline: between device pixels it reaches a
    // little past the box.
    const int w = penWidth();
    const QRect area = QRect(QPoint(x1, y1), QPoint(x2, y2)).adjusted(-w, -w, w, w);
    note(area);
    QPainter* p = painter();
    if (!p) {
        return;
    }
    p->setPen(QPen(settings_.Pen.Color, w));
    if (settings_.Brush.Style == TBrushStyle::bsSolid) {
        p->setBrush(settings_.Brush.Color);
    } else {
        p->setBrush(Qt::NoBrush);
    }
    const TOwnClip own = ownClip(*p, area);
    p->drawEllipse(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
}

void TCanvas::applyFont() {
    const TFont& f = settings_.Font;
    if (!fontApplied_ || f.Name != appliedFontSettings_.Name ||
        f.Height != appliedFontSettings_.Height || f.Style != appliedFontSettings_.Style) {
        appliedFont_ = cellFont(f.Name, f.Height, f.Style == TFontStyle::fsBold);
        const QFontMetrics metrics(appliedFont_);
        appliedHeight_ = metrics.height();
        appliedAscent_ = metrics.ascent();
        appliedFontSettings_ = f;
        fontApplied_ = true;
    }
}

void TCanvas::TextOut(int x, int y, const QString& text) {
    applyFont();
    TMeasured& m = measured(text);
    const int advance = m.width;
    settings_.PenPos = QPoint(x + advance, y);
    if (settings_.Brush.Style == TBrushStyle::bsSolid) {
        fill(x, y, advance, appliedHeight_, settings_.Brush.Color);
    }
    const QRect area(x - glyphOverhang, y, advance + 2 * glyphOverhang, appliedHeight_);
    note(area);
    QPainter* p = painter();
    if (!p) {
        return;
    }
    p->setFont(appliedFont_);
    p->setPen(settings_.Font.Color);
    const QTransform toDevice = p->deviceTransform();
    const TOwnClip own = ownClip(*p, area);
    // A text drawn again (a weight number, step after step) is drawn from
    // glyphs laid out once; they land on the very pixels the text would,
    // though not so between device pixels, where it is laid out anew each
    // time.
    if (m.drawn++ > 0 && toDevice.type() <= QTransform::TxTranslate &&
        toDevice.dx() == std::round(toDevice.dx()) && toDevice.dy() == std::round(toDevice.dy())) {
        if (!m.laid) {
            m.laidOut = QStaticText(text);
            m.laidOut.setTextFormat(Qt::PlainText);
            m.laidOut.prepare(QTransform(), appliedFont_);
            m.laid = true;
        }
        p->drawStaticText(QPoint(x, y), m.laidOut);
    } else {
        p->drawText(QPoint(x, y + appliedAscent_), text);
    }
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
    if (measured_.size() == keptTexts) {
        measured_.clear();
    }
    const int width = QFontMetrics(appliedFont_).horizontalAdvance(text);
    return measured_.emplace_back(
        TMeasured{f.Name, f.Height, f.Style, text, width, QStaticText(), false, 0});
}
