#pragma once

#include "canvas.h"

#include <QImage>
#include <QPoint>
#include <QRegion>
#include <QSize>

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

// Every full picture of the scene (the picture and its backdrop) is made by
// the current picture source, which gives a null image when memory is short.
// The default makes a 32-bit picture of the size asked for.
using TPictureSource = QImage (*)(QSize size);
QImage defaultPictureSource(QSize size);
// Sets the source and returns the one it replaces.
TPictureSource setPictureSource(TPictureSource source);
} // namespace scene

// Pixel of model point (x, y): (40 + 40·x, 20 + 40·y), halves rounded to even.
QPoint scenePixel(double x, double y);

// Where the scene is shown, the window's scene area: it is handed the
// picture to show from now on and where that differs from the picture it
// showed before. It may keep a reference to the picture until the next one.
class TSceneScreen {
public:
    virtual void showPicture(const QImage& picture, const QRegion& changed) = 0;

protected:
    ~TSceneScreen() = default;
};

// The off-screen picture of the scene, 32 bits per pixel, with its canvas.
// The picture is made on the first paintScene; until then it is null.
class TSceneMap {
public:
    explicit TSceneMap(QSize size = QSize(scene::width, scene::height));
    TSceneMap(const TSceneMap&) = delete;
    TSceneMap& operator=(const TSceneMap&) = delete;

    QSize size() const { return size_; }

    QImage image;
    TCanvas canvas;

private:
    friend bool paintScene(TSceneMap& sceneMap, const TCableModel& model);
    friend void showScene(TSceneMap& sceneMap, TSceneScreen& screen);

    // The grid and the supports do not depend on the cable: they are painted
    // once and kept, with the canvas settings they leave behind. A redraw
    // puts back the backdrop only where the last cable and loads were.
    struct TBackdrop {
        QImage image;
        TCanvasSettings settings;
    };
    QSize size_;
    std::optional<TBackdrop> backdrop_;
    std::vector<QRect> damage_; // where image differs from the backdrop
    QRegion unshown_;           // where image differs from what the screen was last handed
};

// Redraws the whole picture: grid, supports, cable, loads, each over the
// last. False, with the picture left as it was, when memory for it is short.
bool paintScene(TSceneMap& sceneMap, const TCableModel& model);
// Shows the picture on the screen at its (0, 0), covering whatever was drawn
// there. Nothing happens while there is no picture yet.
void showScene(TSceneMap& sceneMap, TSceneScreen& screen);

void drawGrid(TCanvas& canvas, int width, int height);
void drawSupports(TCanvas& canvas, int width);
void drawCable(TCanvas& canvas, const TCableModel& model);
void drawLoads(TCanvas& canvas, const TCableModel& model);
