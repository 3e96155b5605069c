// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scene.h"

#include "cable_model.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numeric>

#include <QList>
#include <utility>

namespace {

const QColor white(255, 255, 255);
const QColor black(0, 0, 0);
const QColor red(255, 0, 0);
const QColor silver(192, 192, 192);
const QColor darkGridBlue(0, 0, 192);       // every fifth unit from the supports
const QColor mediumGridBlue(128, 128, 255); // whole units
const QColor lightGridBlue(192, 192, 255);  // half units

// Colour of the grid line `offset` pixels from a support's line. `%`
// truncates, so the lines before the supports (x = 0, y = 0) are not dark.
const QColor& gridColour(int offset) {
    if (offset % scene::darkGridStep == 0) {
        return darkGridBlue;
    }
    return offset % scene::pixelsPerUnit == 0 ? mediumGridBlue : lightGridBlue;
}

static_assert(scene::spanUnits == cable::span, "the picture spans the cable's supports");

} // namespace

QPoint scenePixel(double x, double y) {
    // rint rounds ties to even in the default rounding mode.
    return QPoint(static_cast<int>(std::rint(scene::pixelsPerUnit * x)) + scene::leftSupportX,
                  static_cast<int>(std::rint(scene::pixelsPerUnit * y)) + scene::supportY);
}

namespace {
scene::TPictureSource pictureSource = scene::defaultPictureSource;
}

QImage scene::defaultPictureSource(QSize size) {
    // A null image, not an exception, when the memory cannot be had.
    return QImage(size, QImage::Format_RGB32);
}

scene::TPictureSource scene::setPictureSource(TPictureSource source) {
    return std::exchange(pictureSource, source);
}

TSceneMap::TSceneMap(QSize size, qreal ratio) : canvas(&image), size_(size), ratio_(ratio) {
    canvas.setScale(drawingScale());
}

qreal TSceneMap::drawingScale() const {
    return ratio_ < 1.0 ? ratio_ : 1.0;
}

QRect TSceneMap::deviceArea(const QRect& area) const {
    if (ratio_ == 1.0) {
        return area;
    }
    const int left = static_cast<int>(std::floor(area.left() * ratio_));
    const int top = static_cast<int>(std::floor(area.top() * ratio_));
    const int right = static_cast<int>(std::ceil((area.right() + 1) * ratio_));
    const int bottom = static_cast<int>(std::ceil((area.bottom() + 1) * ratio_));
    return QRect(left, top, right - left, bottom - top);
}

QImage TSceneMap::makePicture() const {
    const QRect device = deviceArea(QRect(QPoint(0, 0), size_));
    QImage picture = pictureSource(device.size());
    // Painting takes a picture's pixel ratio from 1 up; below, the canvas
    // scales its drawing instead (see drawingScale()).
    if (!picture.isNull() && ratio_ >= 1.0) {
        picture.setDevicePixelRatio(ratio_);
    }
    return picture;
}

void drawGrid(TCanvas& c, int W, int H) {
    using namespace scene;
    c.Brush().Color = white;
    c.Brush().Style = TBrushStyle::bsSolid;
    c.FillRect({0, 0, W, H});

    c.Pen().Width = 1;
    for (int x = 0; x < W; x += gridStep) {
        c.MoveTo(x, 0);
        c.Pen().Color = gridColour(x - leftSupportX);
        c.LineTo(x, H);
    }
    for (int y = 0; y < H; y += gridStep) {
        c.MoveTo(0, y);
        c.Pen().Color = gridColour(y - supportY);
        c.LineTo(W, y);
    }

    c.Pen().Width = axisWidth;
    c.Pen().Color = red;
    c.MoveTo(leftSupportX, supportY);
    c.LineTo(leftSupportX, H);
    c.MoveTo(leftSupportX, supportY);
    c.LineTo(W - pixelsPerUnit, supportY); // one unit short of the right edge

    c.Font().Style = TFontStyle::fsNormal;
    c.Font().Height = labelFontHeight;
    c.Font().Color = black;
    c.Font().Name = QStringLiteral("arial");
    c.Brush().Style = TBrushStyle::bsClear;
    for (int n = 0; n <= spanUnits; ++n) {
        c.TextOut(leftSupportX + n * pixelsPerUnit + labelGap, supportY - labelRise,
                  QString::number(n));
    }
    for (int n = 1; n <= lastSideLabel; ++n) {
        const QString t = QString::number(n);
        c.TextOut(leftSupportX - labelGap - c.TextWidth(t), supportY + n * pixelsPerUnit - labelRise, t);
    }
}

void drawSupports(TCanvas& c, int W) {
    using namespace scene;
    for (const int X : {leftSupportX, rightSupportX}) {
        c.Brush().Color = black;
        c.Brush().Style = TBrushStyle::bsSolid;
        c.FillRect({X - supportHalf, supportY - supportHalf, X + supportHalf, supportY + supportHalf});

        c.Brush().Color = white;
        c.Pen().Color = white;
        c.Pen().Width = 1;
        c.Ellipse(X - ringRadius, supportY - ringRadius, X + ringRadius, supportY + ringRadius);

        // Thick bars tie the support to the picture's side and top.
        c.Pen().Width = tieBarWidth;
        c.Pen().Color = black;
        if (X == leftSupportX) {
            c.MoveTo(X - supportHalf, supportY);
            c.LineTo(0, supportY);
        } else {
            c.MoveTo(X + supportHalf, supportY);
            c.LineTo(W, supportY);
        }
        c.MoveTo(X, supportY - supportHalf);
        c.LineTo(X, 0);
    }
}

void drawCable(TCanvas& c, const TCableModel& model) {
    c.Pen().Width = scene::cableWidth;
    c.Pen().Color = black;
    c.Pen().Style = TPenStyle::psSolid;
    c.MoveTo(scene::leftSupportX, scene::supportY);
    for (std::size_t i = 1; i <= 2; ++i) {
        const QPoint p = scenePixel(model.loadPt[i].x, model.loadPt[i].y);
        c.LineTo(p.x(), p.y());
    }
    c.LineTo(scene::rightSupportX, scene::supportY);
}

void drawLoads(TCanvas& c, const TCableModel& model) {
    using namespace scene;
    c.Pen().Width = cableWidth;
    c.Pen().Color = black;
    c.Font().Name = QStringLiteral("arial");
    c.Font().Height = weightFontHeight;
    c.Font().Style = TFontStyle::fsBold; // the colour stays black from the grid
    for (std::size_t i = 1; i <= 2; ++i) {
        c.Brush().Style = TBrushStyle::bsSolid;
        c.Brush().Color = silver;
        const QPoint p = scenePixel(model.loadPt[i].x, model.loadPt[i].y);
        const int px = p.x();
        const int top = p.y() + hangerLength; // the block's

        c.MoveTo(px, p.y()); // the hanger
        c.LineTo(px, top);
        const int left = px - blockWidth / 2;
        c.Rectangle({left, top, left + blockWidth, top + blockHeight});

        const QString t = QString::number(model.loadPt[i].weight);
        c.Brush().Style = TBrushStyle::bsClear;
        c.TextOut(left + (blockWidth - c.TextWidth(t)) / 2, top + weightNumberInset, t);
    }
}

namespace {

using TOddPixels = std::vector<std::pair<int, QRgb>>; // column, colour

// Copies the given areas, in device pixels, of one picture into another of
// the same size; the source is 32-bit, or 8-bit with a colour table and
// beside it the pixels the table has no place for, row by row (row y's
// are odd[oddRows[y]] up to odd[oddRows[y + 1]]).
void copyAreas(QImage& image, const QImage& from, const std::vector<QRect>& areas,
               const TOddPixels& odd = {}, const std::vector<std::uint32_t>& oddRows = {}) {
    const QRect bounds = image.rect();
    uchar* dst = image.bits();
    const qsizetype stride = image.bytesPerLine();
    const uchar* src = from.constBits();
    const qsizetype fromStride = from.bytesPerLine();
    const bool indexed = from.format() == QImage::Format_Indexed8;
    std::array<QRgb, 256> table{};
    if (indexed) {
        const QList<QRgb> colours = from.colorTable();
        std::copy(colours.begin(), colours.end(), table.begin());
    }
    for (const QRect& area : areas) {
        const QRect r = area.intersected(bounds);
        if (r.isEmpty()) {
            continue;
        }
        for (int y = r.top(); y <= r.bottom(); ++y) {
            auto* out = reinterpret_cast<QRgb*>(dst + y * stride) + r.left();
            if (indexed) {
                const uchar* in = src + y * fromStride + r.left();
                const int width = r.width();
                int x = 0;
                // The backdrop is mostly long runs of one colour (paper,
                // grid lines): eight at a time where all eight are alike.
                for (; x + 8 <= width; x += 8) {
                    std::uint64_t eight;
                    std::memcpy(&eight, in + x, sizeof eight);
                    if (eight == in[x] * 0x0101010101010101ull) {
                        std::fill_n(out + x, 8, table[in[x]]);
                    } else {
                        for (int k = x; k < x + 8; ++k) {
                            out[k] = table[in[k]];
                        }
                    }
                }
                for (; x < width; ++x) {
                    out[x] = table[in[x]];
                }
                if (!oddRows.empty()) {
                    for (std::uint32_t i = oddRows[y]; i < oddRows[y + 1]; ++i) {
                        if (odd[i].first >= r.left() && odd[i].first <= r.right()) {
                            out[odd[i].first - r.left()] = odd[i].second;
                        }
                    }
                }
            } else {
                std::memcpy(out, reinterpret_cast<const QRgb*>(src + y * fromStride) + r.left(),
                            static_cast<std::size_t>(r.width()) * 4);
            }
        }
    }
}

// A backdrop as it is kept: see copyAreas().
struct TPacked {
    QImage image;
    TOddPixels odd;
    std::vector<std::uint32_t> oddRows;
};

// The runs of one colour in a row of 32-bit pixels, each handed to run(x,
// end, colour).
template <typename TRun> void forEachRun(const QRgb* in, int width, TRun run) {
    for (int x = 0; x < width;) {
        const QRgb c = in[x];
        int end = x + 1;
        // Four at a time through the long runs of paper and lines.
        const std::uint64_t two = std::uint64_t(c) << 32 | c;
        for (std::uint64_t a, b; end + 4 <= width; end += 4) {
            std::memcpy(&a, in + end, 8);
            std::memcpy(&b, in + end + 2, 8);
            if ((a ^ two) | (b ^ two)) {
                break;
            }
        }
        while (end < width && in[end] == c) {
            ++end;
        }
        run(x, end, c);
        x = end;
    }
}

// The backdrop in about a quarter of the memory, exactly as it is: an 8-bit
// picture with a colour table. When there are more than 256 colours (the
// smoothed axis numbers at a pixel ratio of 2 bring a few more), the 255
// commonest have places in the table and the pixels of the rest are kept
// beside it, as long as they are few; otherwise the backdrop stays as it is.
TPacked compact(const QImage& backdrop) {
    QImage indexed(backdrop.size(), QImage::Format_Indexed8);
    if (indexed.isNull()) {
        return {backdrop, {}, {}};
    }
    const int width = backdrop.width(), height = backdrop.height();
    const auto row = [&](int y) { return reinterpret_cast<const QRgb*>(backdrop.constScanLine(y)); };
    // Between the grid's rows of lines and numbers, a row is the row above
    // it once more.
    const auto sameAsAbove = [&](int y) {
        return y > 0 && std::memcmp(row(y), row(y - 1), std::size_t(width) * 4) == 0;
    };

    // The colours met so far, each with a number of its own, found through
    // a small open table by a hash of the colour.
    constexpr std::size_t maxColours = 4096;
    std::vector<std::uint32_t> hashed(2 * maxColours, 0); // number + 1, or 0: free
    std::vector<QRgb> colourOf;
    const auto numberOf = [&](QRgb c) -> int {
        std::size_t h = ((c * 2654435761u) >> 19) & (hashed.size() - 1);
        for (;; h = (h + 1) & (hashed.size() - 1)) {
            if (hashed[h] == 0) {
                if (colourOf.size() == maxColours) {
                    return -1;
                }
                colourOf.push_back(c);
                hashed[h] = std::uint32_t(colourOf.size());
                return int(colourOf.size()) - 1;
            }
            if (colourOf[hashed[h] - 1] == c) {
                return int(hashed[h]) - 1;
            }
        }
    };

    // The runs of every row unlike the one above it, as colour numbers and
    // lengths; then how many pixels of each colour there are.
    struct TRun {
        int colour, pixels;
    };
    std::vector<TRun> runs;
    std::vector<std::uint32_t> rowRuns; // row y's: runs[rowRuns[y]] on, or -1: as above
    rowRuns.reserve(std::size_t(height));
    bool tooMany = false;
    for (int y = 0; y < height && !tooMany; ++y) {
        if (sameAsAbove(y)) {
            rowRuns.push_back(std::uint32_t(-1));
            continue;
        }
        rowRuns.push_back(std::uint32_t(runs.size()));
        forEachRun(row(y), width, [&](int x, int end, QRgb c) {
            const int n = numberOf(c);
            tooMany = tooMany || n < 0;
            runs.push_back({n, end - x});
        });
    }
    if (tooMany) {
        return {backdrop, {}, {}};
    }
    std::vector<qint64> counts(colourOf.size(), 0);
    {
        std::uint32_t first = 0, last = 0; // the runs of the row last unlike the one above
        for (int y = 0; y < height; ++y) {
            if (rowRuns[std::size_t(y)] != std::uint32_t(-1)) {
                first = rowRuns[std::size_t(y)];
                std::size_t next = std::size_t(y) + 1;
                while (next < rowRuns.size() && rowRuns[next] == std::uint32_t(-1)) {
                    ++next;
                }
                last = next < rowRuns.size() ? rowRuns[next] : std::uint32_t(runs.size());
            }
            for (std::uint32_t i = first; i < last; ++i) {
                counts[std::size_t(runs[i].colour)] += runs[i].pixels;
            }
        }
    }
    std::vector<int> byCount(colourOf.size());
    std::iota(byCount.begin(), byCount.end(), 0);
    const bool fits = byCount.size() <= 256;
    const std::size_t places = fits ? byCount.size() : 255; // 255: the odd ones
    std::partial_sort(byCount.begin(), byCount.begin() + qsizetype(places), byCount.end(),
                      [&](int a, int b) { return counts[std::size_t(a)] > counts[std::size_t(b)]; });
    qint64 oddCount = 0;
    for (std::size_t i = places; i < byCount.size(); ++i) {
        oddCount += counts[std::size_t(byCount[i])];
    }
    if (oddCount > qint64(width) * height / 256) {
        return {backdrop, {}, {}};
    }
    QList<QRgb> colours;
    std::vector<int> place(colourOf.size(), 255); // by colour number
    for (std::size_t i = 0; i < places; ++i) {
        colours.append(colourOf[std::size_t(byCount[i])]);
        place[std::size_t(byCount[i])] = int(i);
    }
    if (!fits) {
        colours.append(0); // never shown: its pixels are the odd ones
    }

    TPacked packed{std::move(indexed), {}, {}};
    packed.odd.reserve(std::size_t(oddCount));
    if (!fits) {
        packed.oddRows.reserve(std::size_t(height) + 1);
    }
    for (int y = 0; y < height; ++y) {
        if (!fits) {
            packed.oddRows.push_back(std::uint32_t(packed.odd.size()));
        }
        uchar* out = packed.image.scanLine(y);
        const std::uint32_t first = rowRuns[std::size_t(y)];
        if (first == std::uint32_t(-1)) {
            std::memcpy(out, packed.image.constScanLine(y - 1), std::size_t(width));
            if (!fits) {
                const std::uint32_t from = packed.oddRows[std::size_t(y) - 1], to = packed.oddRows[std::size_t(y)];
                for (std::uint32_t i = from; i < to; ++i) {
                    packed.odd.push_back(packed.odd[i]);
                }
            }
            continue;
        }
        for (std::uint32_t i = first, x = 0; x < std::uint32_t(width); ++i) {
            const TRun run = runs[i];
            const int index = place[std::size_t(run.colour)];
            std::memset(out + x, index, std::size_t(run.pixels));
            if (index == 255 && !fits) {
                for (int k = 0; k < run.pixels; ++k) {
                    packed.odd.push_back({int(x) + k, colourOf[std::size_t(run.colour)]});
                }
            }
            x += std::uint32_t(run.pixels);
        }
    }
    if (!fits) {
        packed.oddRows.push_back(std::uint32_t(packed.odd.size()));
    }
    packed.image.setColorTable(colours);
    packed.image.setDevicePixelRatio(backdrop.devicePixelRatio());
    return packed;
}

// The region in a few coarse rectangles that cover it: per band of rows,
// the parts that lie close together side by side are merged. Copying a
// picture through a region of many small rectangles costs more than
// copying the few more pixels of some large ones. The runs of one band
// share its rows, so the region is made whole in one go rather than
// rectangle by rectangle.
QRegion coarsen(const std::vector<QRect>& areas, const QRect& bounds, int grow = 0) {
    constexpr int band = 32; // rows
    constexpr int gap = 32;  // pixels apart that stay apart
    struct TPart {
        int band, left, top, right, bottom;
    };
    std::vector<TPart> parts;
    parts.reserve(areas.size() + areas.size() / 2);
    for (const QRect& area : areas) {
        const int left = std::max(area.left() - grow, bounds.left());
        const int right = std::min(area.right() + grow, bounds.right());
        const int top = std::max(area.top() - grow, bounds.top());
        const int bottom = std::min(area.bottom() + grow, bounds.bottom());
        if (left > right || top > bottom) {
            continue;
        }
        for (int b = top / band; b * band <= bottom; ++b) {
            const int partTop = std::max(top, b * band), partBottom = std::min(bottom, b * band + band - 1);
            // A line's areas come one after the other down the line: most
            // join the part before them.
            if (!parts.empty()) {
                TPart& last = parts.back();
                if (last.band == b && left <= last.right + gap && right >= last.left - gap) {
                    last.left = std::min(last.left, left);
                    last.right = std::max(last.right, right);
                    last.top = std::min(last.top, partTop);
                    last.bottom = std::max(last.bottom, partBottom);
                    continue;
                }
            }
            parts.push_back({b, left, partTop, right, partBottom});
        }
    }
    std::sort(parts.begin(), parts.end(), [](const TPart& a, const TPart& b) {
        return a.band != b.band ? a.band < b.band : a.left < b.left;
    });
    std::vector<QRect> runs;
    runs.reserve(64);
    for (std::size_t i = 0; i < parts.size();) {
        const std::size_t first = runs.size();
        const TPart& start = parts[i];
        int top = start.top, bottom = start.bottom;
        int left = start.left, right = start.right;
        for (++i; i < parts.size() && parts[i].band == start.band; ++i) {
            const TPart& part = parts[i];
            if (part.left > right + gap) {
                runs.push_back(QRect(QPoint(left, 0), QPoint(right, 0)));
                left = part.left;
            }
            right = std::max(right, part.right);
            top = std::min(top, part.top);
            bottom = std::max(bottom, part.bottom);
        }
        runs.push_back(QRect(QPoint(left, 0), QPoint(right, 0)));
        for (std::size_t k = first; k < runs.size(); ++k) {
            runs[k].setTop(top);
            runs[k].setBottom(bottom);
        }
        // A band just under one with the same runs joins it, as a region
        // keeps itself.
        const std::size_t count = runs.size() - first;
        if (first >= count && runs[first - count].bottom() + 1 == top &&
            runs[first - 1].top() == runs[first - count].top() &&
            std::equal(runs.begin() + first, runs.end(), runs.begin() + (first - count),
                       [](const QRect& a, const QRect& b) { return a.left() == b.left() && a.right() == b.right(); }) &&
            (first == count || runs[first - count - 1].top() != runs[first - count].top())) {
            for (std::size_t k = first - count; k < first; ++k) {
                runs[k].setBottom(bottom);
            }
            runs.resize(first);
        }
    }
    QRegion coarse;
    coarse.setRects(runs.data(), static_cast<int>(runs.size()));
    return coarse;
}

} // namespace

bool paintScene(TSceneMap& sceneMap, const TCableModel& model) {
    TCanvas& c = sceneMap.canvas;
    QImage& image = sceneMap.image;
    c.release();
    if (!sceneMap.backdrop_) {
        // The first drawing: the backdrop on the picture, kept packed before
        // the cable goes on. Nothing is changed until both could be had.
        QImage picture = image.isNull() ? sceneMap.makePicture() : image;
        if (picture.isNull()) {
            return false;
        }
        TCanvas b(&picture);
        b.setScale(sceneMap.drawingScale());
        b.restore(c.settings());
        drawGrid(b, sceneMap.size_.width(), sceneMap.size_.height());
        drawSupports(b, sceneMap.size_.width());
        b.release();
        TPacked packed = compact(picture);
        if (packed.image.constBits() == picture.constBits()) {
            // Not packed: a 32-bit copy of its own.
            packed.image = sceneMap.makePicture();
            if (packed.image.isNull()) {
                return false;
            }
            copyAreas(packed.image, picture, {picture.rect()});
        }
        image = picture;
        sceneMap.backdrop_ = TSceneMap::TBackdrop{std::move(packed.image), std::move(packed.odd),
                                                  std::move(packed.oddRows), b.settings()};
        sceneMap.unshown_ = {QRect(QPoint(0, 0), sceneMap.size_)};
    } else {
        std::vector<QRect> device;
        device.reserve(sceneMap.damage_.size());
        for (const QRect& area : sceneMap.damage_) {
            device.push_back(sceneMap.deviceArea(area));
        }
        copyAreas(image, sceneMap.backdrop_->image, device, sceneMap.backdrop_->odd, sceneMap.backdrop_->oddRows);
        sceneMap.unshown_.insert(sceneMap.unshown_.end(), sceneMap.damage_.begin(),
                                 sceneMap.damage_.end());
    }
    c.restore(sceneMap.backdrop_->settings);
    c.recordDamage();
    drawCable(c, model);
    drawLoads(c, model);
    sceneMap.damage_ = c.takeDamage();
    sceneMap.unshown_.insert(sceneMap.unshown_.end(), sceneMap.damage_.begin(),
                             sceneMap.damage_.end());
    if (sceneMap.unshown_.size() > 4096) { // many drawings and no show: keep it small
        const QRegion coarse = coarsen(sceneMap.unshown_, QRect(QPoint(0, 0), sceneMap.size_));
        sceneMap.unshown_.assign(coarse.begin(), coarse.end());
    }
    c.release();
    return true;
}

void showScene(TSceneMap& sceneMap, TSceneScreen& screen) {
    if (sceneMap.image.isNull()) {
        return;
    }
    const QRect bounds(QPoint(0, 0), sceneMap.size_);
    // Where a logical edge falls inside a device pixel, the screen's rounding
    // of the region to device pixels must not leave out a touched one: each
    // area is handed over a pixel larger.
    const int grow = sceneMap.ratio_ != std::floor(sceneMap.ratio_) ? 1 : 0;
    screen.showPicture(sceneMap.image, coarsen(sceneMap.unshown_, bounds, grow));
    sceneMap.unshown_.clear();
}
