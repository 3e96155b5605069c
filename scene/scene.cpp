// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scene.h"

#include "cable_model.h"
#include "forces.h"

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
TSceneMap::TSceneMap(QSize size, qreal ratio) : size_(size), ratio_(ratio), canvas_(&image) {
    canvas_.setScale(ratio < 1.0 ? ratio : 1.0);
}

void drawScene(TCanvas& c, const TCableModel& model, int width, int height,
               const TForceView* forces) {
    drawBackground(c, width, height);
    drawMovingParts(c, model, forces);
}

void drawBackground(TCanvas& c, int width, int height) {
    c.restore(TCanvasSettings());
    drawGrid(c, width, height);
    drawSupports(c, width);
}

void drawMovingParts(TCanvas& c, const TCableModel& model, const TForceView* forces) {
    drawCable(c, model);
    drawLoads(c, model);
    if (forces) {
        drawForces(c, *forces);
    }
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

// A place of a moving part with scene::changeSpare device pixels to spare.
QRect spared(const QRect& place, qreal ratio) {
    const int spare = int(std::ceil(scene::changeSpare / ratio));
    return place.adjusted(-spare, -spare, spare, spare);
}

// Where two pictures differ at most: where either drew its moving parts (the
// places noted for each). Everything else is the background in both. In
// bands of rows, each the runs of columns the places reach within its rows,
// with the spare.
QRegion changedArea(std::initializer_list<const std::vector<QRect>*> drawings, const QRect& bounds,
                    qreal ratio) {
    const int bands = (bounds.height() + scene::changeBandRows - 1) / scene::changeBandRows;
    std::vector<std::vector<std::pair<int, int>>> runs(static_cast<std::size_t>(bands));
    for (const std::vector<QRect>* places : drawings) {
        for (const QRect& place : *places) {
            const QRect r = spared(place, ratio) & bounds;
            for (int band = r.top() / scene::changeBandRows;
                 !r.isEmpty() && band <= r.bottom() / scene::changeBandRows; ++band) {
                runs[std::size_t(band)].emplace_back(r.left(), r.right() + 1);
            }
        }
    }
    QRegion changed;
    for (int band = 0; band < bands; ++band) {
        std::vector<std::pair<int, int>>& inBand = runs[std::size_t(band)];
        std::sort(inBand.begin(), inBand.end());
        for (std::size_t i = 0; i < inBand.size();) {
            const int left = inBand[i].first;
            int right = inBand[i].second;
            for (++i; i < inBand.size() && inBand[i].first <= right; ++i) {
                right = std::max(right, inBand[i].second);
            }
            changed +=
                QRect(left, band * scene::changeBandRows, right - left, scene::changeBandRows) &
                bounds;
        }
    }
    return changed;
}

} // namespace

// Outside the places in drawn_ (with the spare) the picture is its
// background, pixel for pixel. Putting the background back over them leaves
// the background alone, and the moving parts are drawn over it whole, as a
// fresh drawing draws them over the background it has just drawn. Exact as
// long as every pixel a moving part paints lies within its place as noted,
// with the spare (tst_canvas, tst_scene).
bool paintScene(TSceneMap& sceneMap, const TCableModel& model, const TForceView* forces) {
    const QRect bounds(QPoint(0, 0), sceneMap.size_);
    const qreal ratio = sceneMap.ratio_;
    TCanvas& c = sceneMap.canvas_;
    if (sceneMap.image.isNull()) {
        QImage picture = pictureSource(canvas::devicePixels(bounds, ratio).size());
        if (picture.isNull()) {
            return false;
        }
        if (ratio >= 1.0) {
            picture.setDevicePixelRatio(ratio);
        }
        sceneMap.image = std::move(picture);
        drawBackground(c, bounds.width(), bounds.height());
        const bool painted = c.painted();
        c.release();
        if (!painted) {
            sceneMap.image = QImage();
            return false;
        }
        sceneMap.background_ = TBackground(sceneMap.image);
        sceneMap.afterBackground_ = c.settings();
        sceneMap.drawn_.clear();
        sceneMap.unshown_ = bounds;
    }

    for (const QRect& place : sceneMap.drawn_) {
        if (!sceneMap.background_.putBack(sceneMap.image,
                                          canvas::devicePixels(spared(place, ratio), ratio))) {
            return false; // the picture is null, and made again next time
        }
    }
    c.restore(sceneMap.afterBackground_);
    c.recordDamage();
    drawMovingParts(c, model, forces);
    std::vector<QRect> now = c.takeDamage();
    const bool painted = c.painted(); // if not, nothing was drawn over the background
    c.release();
    sceneMap.unshown_ += changedArea({&sceneMap.drawn_, &now}, bounds, ratio);
    sceneMap.drawn_ = std::move(now);
    return painted;
}

void showScene(TSceneMap& sceneMap, TSceneScreen& screen) {
    if (sceneMap.image.isNull()) {
        return;
    }
    screen.showPicture(sceneMap.image, std::exchange(sceneMap.unshown_, QRegion()));
}
