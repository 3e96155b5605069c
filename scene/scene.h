#pragma once

#include "canvas.h"

#include <QImage>
#include <QPoint>

#include <optional>
#include <vector>

struct TCableModel;

namespace scene {
constexpr int width = 1081; // pixels: x from -1 to 26 units
constexpr int height = 821; // pixels: y from -0.5 to 20 units
constexpr int pixelsPerUnit = 40;
constexpr int leftSupportX = 40; // pixel of the left support, model (0, 0)
constexpr int supportY = 20;
constexpr int rightSupportX = leftSupportX + 25 * pixelsPerUnit;
} // namespace scene

// Pixel of model point (x, y): (40 + 40·x, 20 + 40·y), halves rounded to even.
QPoint scenePixel(double x, double y);

// The off-screen picture of the scene, 32 bits per pixel, with its canvas.
class TSceneMap {
public:
    TSceneMap(int width = scene::width, int height = scene::height);
    TSceneMap(const TSceneMap&) = delete;
    TSceneMap& operator=(const TSceneMap&) = delete;

    QImage image;
    TCanvas canvas;

private:
    friend void paintScene(TSceneMap& sceneMap, const TCableModel& model);

    // The grid and the supports do not depend on the cable: they are painted
    // once and kept, with the canvas settings they leave behind. A redraw
    // puts back the backdrop only where the last cable and loads were.
    struct TBackdrop {
        QImage image;
        TCanvasSettings settings;
    };
    std::optional<TBackdrop> backdrop_;
    std::vector<QRect> damage_; // where image differs from the backdrop

    // While image is still shared with the screen, the next picture is drawn
    // into a second buffer instead of copying the shared one.
    QImage spare_;
    std::vector<QRect> spareDamage_;
};

// Redraws the whole picture: grid, supports, cable, loads, each over the last.
void paintScene(TSceneMap& sceneMap, const TCableModel& model);
// Copies the picture onto a screen canvas at its (0, 0), covering whatever was
// drawn there.
void showScene(const TSceneMap& sceneMap, TCanvas& target);

void drawGrid(TCanvas& canvas, int width, int height);
void drawSupports(TCanvas& canvas, int width);
void drawCable(TCanvas& canvas, const TCableModel& model);
void drawLoads(TCanvas& canvas, const TCableModel& model);
