#include "scene.h"

#include "cable_model.h"

#include <cmath>
#include <cstring>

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

TSceneMap::TSceneMap(int width, int height)
    : image(width, height, QImage::Format_RGB32), canvas(&image) {
    image.fill(white);
}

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

// Copies the backdrop back into the given areas of the picture.
void restoreAreas(QImage& image, const QImage& backdrop, const std::vector<QRect>& areas) {
    const QRect bounds = image.rect();
    uchar* dst = image.bits();
    const uchar* src = backdrop.constBits();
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

void paintScene(TSceneMap& sceneMap, const TCableModel& model) {
    TCanvas& c = sceneMap.canvas;
    QImage& image = sceneMap.image;
    c.release();
    if (!sceneMap.backdrop_) {
        drawGrid(c, image.width(), image.height());
        drawSupports(c, image.width());
        c.release();
        sceneMap.backdrop_ = TSceneMap::TBackdrop{image.copy(), c.settings()};
        sceneMap.damage_.clear();
    } else {
        const TSceneMap::TBackdrop& backdrop = *sceneMap.backdrop_;
        if (!image.isDetached()) {
            std::swap(image, sceneMap.spare_);
            std::swap(sceneMap.damage_, sceneMap.spareDamage_);
            if (image.isNull()) {
                image = backdrop.image.copy();
                sceneMap.damage_.clear();
            }
        }
        restoreAreas(image, backdrop.image, sceneMap.damage_);
        c.restore(backdrop.settings);
    }
    c.recordDamage();
    drawCable(c, model);
    drawLoads(c, model);
    sceneMap.damage_ = c.takeDamage();
    c.release();
}

void showScene(const TSceneMap& sceneMap, TCanvas& target) {
    target.Draw(0, 0, sceneMap.image);
}
