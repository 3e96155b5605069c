// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "canvas.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPen>
#include <QtMath>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <type_traits>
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

// The pixels two rectangles share, worked out here: a fill meets every part
// of the clip, and a grid line has fewer pixels in a part than a call costs.
QRect common(const QRect& a, const QRect& b) {
    return QRect(QPoint(std::max(a.left(), b.left()), std::max(a.top(), b.top())),
                 QPoint(std::min(a.right(), b.right()), std::min(a.bottom(), b.bottom())));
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
        sized(name, isKnown ? known->pixelSize : std::max(1, qRound(cellHeight / 1.149)), bold);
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
    clip_ = QRegion();
    clipBounds_ = QRect();
    deviceClip_ = QRegion();
    deviceParts_.clear();
    failed_ = false;
}

int TCanvas::penWidth() const {
    return std::max(canvas::narrowestPen, settings_.Pen.Width);
}

void TCanvas::setClip(const QRegion& logical) {
    clip_ = logical;
    clipBounds_ = logical.boundingRect();
    deviceClip_ = QRegion();
    deviceParts_.clear();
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

bool TCanvas::reaches(const QRect& area) {
    if (recording_) {
        damage_.push_back(area);
    }
    return clip_.isEmpty() || (clipBounds_.intersects(area) && clip_.intersects(area));
}

// A fill lands on the device pixels between its rounded edges; drawn smaller
// than the pixel, it keeps at least one device pixel each way, so that no
// grid line vanishes. Under a clip it is cut to the device pixels of each
// part it meets.
void TCanvas::fill(int left, int top, int width, int height, const QColor& color) {
    const QRect area(left, top, width, height);
    if (width <= 0 || height <= 0 || !reaches(area)) {
        return;
    }
    QPainter* p = painter();
    if (!p) {
        return;
    }
    const qreal ratio = scale_ * device_->devicePixelRatioF();
    QRect device = canvas::devicePixels(area, ratio);
    device.setWidth(std::max(1, device.width()));
    device.setHeight(std::max(1, device.height()));
    // On a 32-bit picture the pixels are written straight into its rows: a
    // painter's fill costs more to set up than a grid line has pixels.
    if (auto* picture =
            device_->devType() == QInternal::Image ? static_cast<QImage*>(device_) : nullptr;
        picture && picture->depth() == 32 && color.alpha() == 255) {
        uchar* const bits = picture->bits();
        const qsizetype stride = picture->bytesPerLine();
        const QRect whole = picture->rect();
        const auto write = [&, rgb = color.rgb()](const QRect& pixels) {
            const QRect r = common(pixels, whole);
            if (r.isEmpty()) {
                return;
            }
            auto* row = reinterpret_cast<QRgb*>(bits + r.top() * stride) + r.left();
            const qsizetype step = stride / qsizetype(sizeof(QRgb));
            if (r.width() == 1) { // a grid line down the picture
                for (int y = r.top(); y <= r.bottom(); ++y, row += step) {
                    *row = rgb;
                }
                return;
            }
            for (int y = r.top(); y <= r.bottom(); ++y, row += step) {
                std::fill_n(row, r.width(), rgb);
            }
        };
        if (clip_.isEmpty()) {
            write(device);
        } else {
            if (deviceParts_.empty()) {
                for (const QRect& part : clip_) {
                    deviceParts_.push_back(canvas::devicePixels(part, ratio));
                }
            }
            for (const QRect& part : deviceParts_) {
                write(common(part, device));
            }
        }
        return;
    }
    const TOwnClip own = ownClip(*p, area);
    if (ratio >= 1.0 && clip_.isEmpty()) {
        // Unsmoothed, a scaled fill covers the device pixels between its
        // rounded edges, whatever the device's pixel ratio.
        p->fillRect(area, color);
        return;
    }
    const qreal toDevice = 1.0 / device_->devicePixelRatioF();
    const QTransform world = p->worldTransform();
    p->setWorldTransform(QTransform::fromScale(toDevice, toDevice));
    if (clip_.isEmpty()) {
        p->fillRect(device, color);
    } else {
        for (const QRect& part : clip_) {
            if (const QRect cut = canvas::devicePixels(part, ratio).intersected(device);
                !cut.isEmpty()) {
                p->fillRect(cut, color);
            }
        }
    }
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

template <typename TDraw> void TCanvas::drawn(QPainter& p, const QRect& area, TDraw draw) {
    const TOwnClip own = ownClip(p, area);
    draw();
}

// Within the parts of the clip the area meets, in device pixels: a plain
// rectangle where it meets one, a region where it meets more. Text, whose
// glyphs a region clips only to its bounds, is drawn once within each part
// instead; the parts are apart, so each pixel is still drawn once.
template <typename TDraw>
void TCanvas::clipped(QPainter& p, const QRect& area, bool text, TDraw draw) {
    if (clip_.isEmpty()) {
        drawn(p, area, draw);
        return;
    }
    const qreal ratio = device_->devicePixelRatioF();
    const QTransform toDevice = QTransform::fromScale(1.0 / ratio, 1.0 / ratio);
    // Each clip set afresh from a saved painter: a painter that had a clip
    // and let go of it clips a region later to its bounds only.
    const auto within = [&](const auto& pixels) {
        p.save();
        const QTransform world = p.worldTransform();
        p.setWorldTransform(toDevice);
        if constexpr (std::is_same_v<std::decay_t<decltype(pixels)>, QRect>) {
            p.setClipRect(pixels);
        } else {
            p.setClipRegion(pixels);
        }
        p.setWorldTransform(world);
        draw();
        p.restore();
    };
    QRegion parts;
    QRect single;
    int met = 0;
    for (const QRect& part : clip_) {
        if (!part.intersects(area)) {
            continue;
        }
        const QRect pixels = canvas::devicePixels(part, scale_ * ratio);
        if (text) {
            within(pixels);
        } else if (++met == 1) {
            single = pixels;
        } else {
            parts += pixels;
        }
    }
    if (met == 1) {
        within(single);
    } else if (met > 1) {
        within(parts + single);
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

// A slanted line as bands of a few rows, each as wide as the line's outline
// (square ends included) reaches within the band's rows, and a pixel more
// on every side for the smoothing.
std::vector<QRect> TCanvas::slantedBands(QPointF a, QPointF b, double halfWidth) {
    std::vector<QRect> bands;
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
            bands.push_back(QRect(l, y, r - l + 1, band));
        }
    }
    return bands;
}

// The device pixels of the area, and one more all round for the smoothing
// at their edges, are within the clip's, as far as they lie on the device.
// The clip's device pixels are kept as bands of rows, each with its runs of
// columns, as a region keeps them: the rows of the area must be covered by
// bands whose runs cover its columns.
bool TCanvas::insideClip(const QRect& area) const {
    const qreal ratio = scale_ * device_->devicePixelRatioF();
    if (deviceClip_.isEmpty()) {
        for (const QRect& part : clip_) {
            deviceClip_ += canvas::devicePixels(part, ratio);
        }
    }
    const QRect onDevice = device_->devType() == QInternal::Image
                               ? static_cast<const QImage*>(device_)->rect()
                               : QRect(0, 0, qCeil(device_->width() * device_->devicePixelRatioF()),
                                       qCeil(device_->height() * device_->devicePixelRatioF()));
    const QRect r = canvas::devicePixels(area, ratio).adjusted(-1, -1, 1, 1).intersected(onDevice);
    if (r.isEmpty()) {
        return true;
    }
    int row = r.top(); // the first row not yet known to be covered
    for (const QRect& part : deviceClip_) {
        if (part.bottom() < row) {
            continue;
        }
        if (part.top() > row) {
            return false;
        }
        if (part.left() <= r.left() && part.right() >= r.right()) {
            row = part.bottom() + 1;
            if (row > r.bottom()) {
                return true;
            }
        }
    }
    return false;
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
    const double centre = (w % 2) * 0.5;
    const QPointF a(from.x() + centre, from.y() + centre);
    const QPointF b(to.x() + centre, to.y() + centre);
    const std::vector<QRect> bands = slantedBands(a, b, w / 2.0);
    if (recording_) {
        damage_.insert(damage_.end(), bands.begin(), bands.end());
    }
    const int reach = w / 2 + 2;
    const QRect box = QRect(from, to).normalized().adjusted(-reach, -reach, reach, reach);
    if (!clip_.isEmpty() && !(clipBounds_.intersects(box) && clip_.intersects(box))) {
        return;
    }
    QPainter* p = painter();
    if (!p) {
        return;
    }
    p->setRenderHint(QPainter::Antialiasing, true);
    p->setPen(QPen(pen.Color, w, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    const bool inside =
        clip_.isEmpty() ||
        std::all_of(bands.begin(), bands.end(), [this](const QRect& r) { return insideClip(r); });
    if (inside) {
        drawn(*p, box, [&] { p->drawLine(a, b); });
    } else {
        clipped(*p, box, false, [&] { p->drawLine(a, b); });
    }
    p->setRenderHint(QPainter::Antialiasing, false);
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
    const QRect area(QPoint(x1, y1), QPoint(x2, y2));
    if (!reaches(area)) {
        return;
    }
    QPainter* p = painter();
    if (!p) {
        return;
    }
    p->setPen(QPen(settings_.Pen.Color, penWidth()));
    if (settings_.Brush.Style == TBrushStyle::bsSolid) {
        p->setBrush(settings_.Brush.Color);
    } else {
        p->setBrush(Qt::NoBrush);
    }
    const QRect box(x1, y1, x2 - x1 - 1, y2 - y1 - 1);
    if (clip_.isEmpty() || insideClip(area)) {
        drawn(*p, area, [&] { p->drawEllipse(box); });
    } else {
        clipped(*p, area, false, [&] { p->drawEllipse(box); });
    }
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
    // Glyphs may reach a little past their advance.
    const QRect area(x - 2, y, advance + 4, appliedHeight_);
    if (!reaches(area)) {
        return;
    }
    QPainter* p = painter();
    if (!p) {
        return;
    }
    p->setFont(appliedFont_);
    p->setPen(settings_.Font.Color);
    const QTransform toDevice = p->deviceTransform();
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
        clipped(*p, area, true, [&] { p->drawStaticText(QPoint(x, y), m.laidOut); });
    } else {
        clipped(*p, area, true, [&] { p->drawText(QPoint(x, y + appliedAscent_), text); });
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
    if (measured_.size() == 64) { // the readout's numbers come and go
        measured_.clear();
    }
    const int width = QFontMetrics(appliedFont_).horizontalAdvance(text);
    return measured_.emplace_back(
        TMeasured{f.Name, f.Height, f.Style, text, width, QStaticText(), false, 0});
}
