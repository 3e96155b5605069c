// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scene.h"

#include "cable_model.h"

#include <algorithm>
#include <cmath>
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

// Painting takes a picture's pixel ratio from 1 up; below, the canvas
// draws smaller instead.
TSceneMap::TSceneMap(QSize size, qreal ratio)
    : size_(size), ratio_(ratio), canvas_(&image), measure_(nullptr) {
    canvas_.setScale(ratio < 1.0 ? ratio : 1.0);
}

void drawScene(TCanvas& c, const TCableModel& model, int width, int height) {
    c.restore(TCanvasSettings());
    drawGrid(c, width, height);
    drawSupports(c, width);
    drawCable(c, model);
    drawLoads(c, model);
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
    c.Font().Name = canvas::typeface;
    c.Brush().Style = TBrushStyle::bsClear;
    for (int n = 0; n <= spanUnits; ++n) {
        c.TextOut(leftSupportX + n * pixelsPerUnit + labelGap, supportY - labelRise,
                  QString::number(n));
    }
    for (int n = 1; n <= lastSideLabel; ++n) {
        const QString t = QString::number(n);
        c.TextOut(leftSupportX - labelGap - c.TextWidth(t),
                  supportY + n * pixelsPerUnit - labelRise, t);
    }
}

void drawSupports(TCanvas& c, int W) {
    using namespace scene;
    for (const int X : {leftSupportX, rightSupportX}) {
        c.Brush().Color = black;
        c.Brush().Style = TBrushStyle::bsSolid;
        c.FillRect(
            {X - supportHalf, supportY - supportHalf, X + supportHalf, supportY + supportHalf});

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
    c.Font().Name = canvas::typeface;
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

// A run of columns [left, right).
struct TRun {
    int left, right;
};
using TRuns = std::vector<TRun>;

// Two lists of runs, each sorted and apart, as one: runs that overlap or
// touch become one.
void addTo(TRuns& runs, const TRuns& more, TRuns& spare) {
    spare.clear();
    std::merge(runs.begin(), runs.end(), more.begin(), more.end(), std::back_inserter(spare),
               [](const TRun& x, const TRun& y) { return x.left < y.left; });
    runs.clear();
    for (const TRun& run : spare) {
        if (!runs.empty() && run.left <= runs.back().right) {
            runs.back().right = std::max(runs.back().right, run.right);
        } else {
            runs.push_back(run);
        }
    }
}

// Sorted runs of one band of rows, those that overlap or lie so close that
// the gap between them would copy fewer pixels than one more rectangle
// costs joined into one; handed to out, with what they cost.
template <typename TOut> long bandOf(const TRuns& runs, int rows, long cost, TOut out) {
    long total = 0;
    for (std::size_t i = 0; i < runs.size();) {
        TRun run = runs[i];
        for (++i; i < runs.size() && long(runs[i].left - run.right) * rows < cost; ++i) {
            run.right = std::max(run.right, runs[i].right);
        }
        total += long(run.right - run.left) * rows + cost;
        out(run);
    }
    return total;
}

// The places a drawing may paint, as a region of a few rectangles that covers
// them: the picture cut into bands of rows, each band the runs of columns the
// places reach within its rows. Of all such cuts (in steps of a few rows),
// the one that costs least: the pixels it covers and, for each rectangle,
// scene::rectangleCost device pixels more.
QRegion coarsen(const std::vector<QRect>& places, const QRect& bounds, qreal ratio) {
    constexpr int step = 16;                                        // rows
    constexpr int tallest = 16;                                     // steps in one band
    const long cost = long(scene::rectangleCost / (ratio * ratio)); // in logical pixels
    const int steps = (bounds.height() + step - 1) / step;
    std::vector<TRuns> reach(static_cast<std::size_t>(steps));
    for (const QRect& place : places) {
        const QRect r = place.intersected(bounds);
        if (r.isEmpty()) {
            continue;
        }
        for (int f = (r.top() - bounds.top()) / step; f <= (r.bottom() - bounds.top()) / step;
             ++f) {
            reach[std::size_t(f)].push_back({r.left(), r.right() + 1});
        }
    }
    for (TRuns& runs : reach) {
        std::sort(runs.begin(), runs.end(),
                  [](const TRun& x, const TRun& y) { return x.left < y.left; });
        std::size_t kept = 0;
        for (const TRun& run : runs) {
            if (kept > 0 && run.left <= runs[kept - 1].right) {
                runs[kept - 1].right = std::max(runs[kept - 1].right, run.right);
            } else {
                runs[kept++] = run;
            }
        }
        runs.resize(kept);
    }
    TRuns spare, band;
    const auto rowsOf = [&](int first, int end) {
        return std::min(end * step, bounds.height()) - first * step;
    };
    // least[j]: the cheapest cut of the first j steps; from[j]: where its last band begins.
    std::vector<long> least(std::size_t(steps) + 1, 0);
    std::vector<int> from(std::size_t(steps) + 1, 0);
    for (int j = 1; j <= steps; ++j) {
        least[std::size_t(j)] = -1;
        band.clear();
        for (int i = j - 1; i >= std::max(0, j - tallest); --i) {
            addTo(band, reach[std::size_t(i)], spare);
            const long c =
                least[std::size_t(i)] + bandOf(band, rowsOf(i, j), cost, [](const TRun&) {});
            if (least[std::size_t(j)] < 0 || c < least[std::size_t(j)]) {
                least[std::size_t(j)] = c;
                from[std::size_t(j)] = i;
            }
        }
    }
    std::vector<QRect> rects;
    for (int j = steps; j > 0; j = from[std::size_t(j)]) {
        const int i = from[std::size_t(j)];
        band.clear();
        for (int f = i; f < j; ++f) {
            addTo(band, reach[std::size_t(f)], spare);
        }
        const int top = bounds.top() + i * step, rows = rowsOf(i, j);
        const std::size_t first = rects.size();
        bandOf(band, rows, cost, [&](const TRun& run) {
            rects.push_back(QRect(run.left, top, run.right - run.left, rows));
        });
        std::reverse(rects.begin() + qsizetype(first), rects.end());
    }
    std::reverse(rects.begin(), rects.end()); // top to bottom, left to right
    QRegion region;
    region.setRects(rects.data(), int(rects.size()));
    return region;
}

} // namespace

bool paintScene(TSceneMap& sceneMap, const TCableModel& model) {
    const QRect bounds(QPoint(0, 0), sceneMap.size_);
    // Where the cable and loads will be: drawn once without a device.
    TCanvas& measure = sceneMap.measure_;
    measure.restore(TCanvasSettings());
    measure.recordDamage();
    drawCable(measure, model);
    drawLoads(measure, model);
    std::vector<QRect> now = measure.takeDamage();

    QRegion changed;
    if (sceneMap.image.isNull()) {
        QImage picture = pictureSource(canvas::devicePixels(bounds, sceneMap.ratio_).size());
        if (picture.isNull()) {
            return false;
        }
        if (sceneMap.ratio_ >= 1.0) {
            picture.setDevicePixelRatio(sceneMap.ratio_);
        }
        sceneMap.image = std::move(picture);
        changed = bounds;
    } else {
        // What is drawn again takes in, round the cable and loads, the device
        // pixels their smoothing may reach and one more: the canvas draws a
        // smoothed line exactly as afresh only where it lies so far within
        // the clip. The supports' rings, smoothed too, where the cable meets
        // them, are drawn again whole.
        const int margin = int(std::ceil(1.5 / sceneMap.ratio_));
        std::vector<QRect> places;
        places.reserve(sceneMap.drawn_.size() + now.size() + 2);
        for (const int x : {scene::leftSupportX, scene::rightSupportX}) {
            places.push_back(QRect(x - scene::ringRadius, scene::supportY - scene::ringRadius,
                                   2 * scene::ringRadius + 1, 2 * scene::ringRadius + 1));
        }
        places.insert(places.end(), sceneMap.drawn_.begin(), sceneMap.drawn_.end());
        places.insert(places.end(), now.begin(), now.end());
        for (QRect& place : places) {
            place.adjust(-margin, -margin, margin, margin);
        }
        changed = coarsen(places, bounds, sceneMap.ratio_);
    }

    TCanvas& c = sceneMap.canvas_;
    if (changed != QRegion(bounds)) {
        c.setClip(changed);
    }
    drawScene(c, model, sceneMap.size_.width(), sceneMap.size_.height());
    const bool painted = c.painted();
    c.release();
    if (!painted) {
        return false;
    }
    sceneMap.drawn_ = std::move(now);
    sceneMap.unshown_ += changed;
    return true;
}

void showScene(TSceneMap& sceneMap, TSceneScreen& screen) {
    if (sceneMap.image.isNull()) {
        return;
    }
    const QRect bounds(QPoint(0, 0), sceneMap.size_);
    QRegion handed = sceneMap.unshown_;
    // Where a logical edge falls inside a device pixel, the screen may round
    // the region to device pixels another way than the picture's edges are:
    // each part is handed over a pixel larger.
    if (sceneMap.ratio_ != std::floor(sceneMap.ratio_)) {
        QRegion grown;
        for (const QRect& r : handed) {
            grown += r.adjusted(-1, -1, 1, 1).intersected(bounds);
        }
        handed = grown;
    }
    screen.showPicture(sceneMap.image, handed);
    sceneMap.unshown_ = QRegion();
}
