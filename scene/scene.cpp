#include "scene.h"

#include "cable_model.h"

#include <cmath>
#include <cstring>
#include <utility>

namespace {

const QColor white(255, 255, 255);
const QColor black(0, 0, 0);
const QColor red(255, 0, 0);
const QColor silver(192, 192, 192);
const QColor darkGridBlue(0, 0, 192);       // every fifth unit from the supports
const QColor mediumGridBlue(128, 128, 255); // whole units
const QColor lightGridBlue(192, 192, 255);  // half units

constexpr int gridStep = 20; // pixels: half a unit

// Colour of the grid line `offset` pixels from a support's line. `%`
// truncates, so the lines before the supports (x = 0, y = 0) are not dark.
const QColor& gridColour(int offset) {
    if (offset % 200 == 0) {
        return darkGridBlue;
    }
    return offset % 40 == 0 ? mediumGridBlue : lightGridBlue;
}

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

TSceneMap::TSceneMap(QSize size) : canvas(&image), size_(size) {}

void drawGrid(TCanvas& c, int W, int H) {
    c.Brush().Color = white;
    c.Brush().Style = TBrushStyle::bsSolid;
    c.FillRect({0, 0, W, H});

    c.Pen().Width = 1;
    for (int x = 0; x < W; x += gridStep) {
        c.MoveTo(x, 0);
        c.Pen().Color = gridColour(x - scene::leftSupportX);
        c.LineTo(x, H);
    }
    for (int y = 0; y < H; y += gridStep) {
        c.MoveTo(0, y);
        c.Pen().Color = gridColour(y - scene::supportY);
        c.LineTo(W, y);
    }

    c.Pen().Width = 2;
    c.Pen().Color = red;
    c.MoveTo(scene::leftSupportX, scene::supportY);
    c.LineTo(scene::leftSupportX, H);
    c.MoveTo(scene::leftSupportX, scene::supportY);
    c.LineTo(W - 40, scene::supportY);

    c.Font().Style = TFontStyle::fsNormal;
    c.Font().Height = 14;
    c.Font().Color = black;
    c.Font().Name = QStringLiteral("arial");
    c.Brush().Style = TBrushStyle::bsClear;
    for (int n = 0; n <= 25; ++n) {
        c.TextOut(40 * n + 42, 7, QString::number(n));
    }
    for (int n = 1; n <= 20; ++n) {
        const QString t = QString::number(n);
        c.TextOut(38 - c.TextWidth(t), 40 * n + 7, t);
    }
}

void drawSupports(TCanvas& c, int W) {
    for (const int X : {scene::leftSupportX, scene::rightSupportX}) {
        c.Brush().Color = black;
        c.Brush().Style = TBrushStyle::bsSolid;
        c.FillRect({X - 10, 10, X + 10, 30});

        c.Brush().Color = white;
        c.Pen().Color = white;
        c.Pen().Width = 1;
        c.Ellipse(X - 5, 15, X + 5, 25);

        // Thick bars tie the support to the picture's side and top.
        c.Pen().Width = 5;
        c.Pen().Color = black;
        if (X == scene::leftSupportX) {
            c.MoveTo(30, 20);
            c.LineTo(0, 20);
        } else {
            c.MoveTo(X + 10, 20);
            c.LineTo(W, 20);
        }
        c.MoveTo(X, 10);
        c.LineTo(X, 0);
    }
}

void drawCable(TCanvas& c, const TCableModel& model) {
    c.Pen().Width = 2;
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
    c.Pen().Width = 2;
    c.Pen().Color = black;
    c.Font().Name = QStringLiteral("arial");
    c.Font().Height = 20;
    c.Font().Style = TFontStyle::fsBold; // the colour stays black from the grid
    for (std::size_t i = 1; i <= 2; ++i) {
        c.Brush().Style = TBrushStyle::bsSolid;
        c.Brush().Color = silver;
        const QPoint p = scenePixel(model.loadPt[i].x, model.loadPt[i].y);
        const int px = p.x();
        const int py = p.y();

        c.MoveTo(px, py); // the hanger
        c.LineTo(px, py + 60);
        c.Rectangle({px - 20, py + 60, px + 20, py + 120}); // the weight, 40 by 60

        const QString t = QString::number(model.loadPt[i].weight);
        c.Brush().Style = TBrushStyle::bsClear;
        c.TextOut(px - 20 + (40 - c.TextWidth(t)) / 2, py + 70, t);
    }
}

namespace {

// Copies the given areas of one picture into another of the same size.
void copyAreas(QImage& image, const QImage& from, const std::vector<QRect>& areas) {
    const QRect bounds = image.rect();
    uchar* dst = image.bits();
    const uchar* src = from.constBits();
    const qsizetype stride = image.bytesPerLine();
    for (const QRect& area : areas) {
        const QRect r = area.intersected(bounds);
        if (r.isEmpty()) {
            continue;
        }
        const qsizetype offset = r.left() * 4;
        const std::size_t bytes = static_cast<std::size_t>(r.width()) * 4;
        for (int y = r.top(); y <= r.bottom(); ++y) {
            std::memcpy(dst + y * stride + offset, src + y * stride + offset, bytes);
        }
    }
}

} // namespace

bool paintScene(TSceneMap& sceneMap, const TCableModel& model) {
    TCanvas& c = sceneMap.canvas;
    QImage& image = sceneMap.image;
    c.release();
    if (!sceneMap.backdrop_) {
        // The first drawing: the backdrop, then the picture as a copy of it.
        // Nothing is changed until both pictures could be had.
        QImage backdrop = pictureSource(sceneMap.size_);
        QImage picture = image.isNull() ? pictureSource(sceneMap.size_) : image;
        if (backdrop.isNull() || picture.isNull()) {
            return false;
        }
        TCanvas b(&backdrop);
        b.restore(c.settings());
        drawGrid(b, backdrop.width(), backdrop.height());
        drawSupports(b, backdrop.width());
        b.release();
        const QRect all(QPoint(0, 0), sceneMap.size_);
        copyAreas(picture, backdrop, {all});
        image = picture;
        sceneMap.backdrop_ = TSceneMap::TBackdrop{backdrop, b.settings()};
        sceneMap.unshown_ = all;
    } else {
        copyAreas(image, sceneMap.backdrop_->image, sceneMap.damage_);
        for (const QRect& area : sceneMap.damage_) {
            sceneMap.unshown_ += area;
        }
    }
    c.restore(sceneMap.backdrop_->settings);
    c.recordDamage();
    drawCable(c, model);
    drawLoads(c, model);
    sceneMap.damage_ = c.takeDamage();
    for (const QRect& area : sceneMap.damage_) {
        sceneMap.unshown_ += area;
    }
    c.release();
    return true;
}

void showScene(TSceneMap& sceneMap, TSceneScreen& screen) {
    if (sceneMap.image.isNull()) {
        return;
    }
    screen.showPicture(sceneMap.image, sceneMap.unshown_.intersected(sceneMap.image.rect()));
    sceneMap.unshown_ = QRegion();
}
