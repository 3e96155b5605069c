// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "background.h"
#include "canvas.h"

#include <QImage>
#include <QPoint>
#include <QRegion>
#include <QSize>

#include <vector>

struct TCableModel;
struct TForceView;

namespace scene {
// The scale and the frame of the picture: model (0, 0), the left support, is
// one unit in from the left edge and half a unit down from the top; the
// picture reaches one unit past the right support and 20 units down.
constexpr int pixelsPerUnit = 40;
constexpr int spanUnits = 25; // units between the supports
constexpr int leftSupportX = pixelsPerUnit;
constexpr int supportY = pixelsPerUnit / 2;
constexpr int rightSupportX = leftSupportX + spanUnits * pixelsPerUnit;
constexpr int width = rightSupportX + pixelsPerUnit + 1;  // 1081: x from -1 to 26 units
constexpr int height = supportY + 20 * pixelsPerUnit + 1; // 821: y from -0.5 to 20 units

// The grid: a line every half unit, darker every unit, darkest every five
// units from the supports' lines.
constexpr int gridStep = pixelsPerUnit / 2;
constexpr int darkGridStep = 5 * pixelsPerUnit;
// The axes (two pixels wide, red) run from the left support down and right
// to one unit short of the picture's right edge; a number for every unit sits
// labelRise pixels above its grid line, labelGap pixels right of it along
// the top and labelGap pixels left of the axis down the side.
constexpr int axisWidth = 2;
constexpr int labelFontHeight = 14;
constexpr int labelRise = 13;
constexpr int labelGap = 2;
constexpr int lastSideLabel = 20;

// A support: a black block round the support point with a white ring in it,
// tied by thick bars to the picture's side (or the top, above it).
constexpr int supportHalf = 10; // the block is twice this square
constexpr int ringRadius = 5;
constexpr int tieBarWidth = 5;

// The cable and each load: a hanger below the load point, then the weight's
// block with its number near its top.
constexpr int cableWidth = 2;
constexpr int hangerLength = 3 * pixelsPerUnit / 2;
constexpr int blockWidth = pixelsPerUnit;
constexpr int blockHeight = 3 * pixelsPerUnit / 2;
constexpr int weightNumberInset = 10; // from the block's top
constexpr int weightFontHeight = 20;
} // namespace scene

namespace scene {
// The picture of the scene is made by the current picture source, which
// gives a null image when memory is short. The default makes a 32-bit
// picture of the size asked for.
using TPictureSource = QImage (*)(QSize size);
QImage defaultPictureSource(QSize size);
// Sets the source and returns the one it replaces.
TPictureSource setPictureSource(TPictureSource source);

// The background is put back, and where the picture changed is handed to
// the screen, with this many of its device pixels to spare round the places
// of the moving parts as they were and are: one for the smoothing (or a fill
// widened to a device pixel) that reaches past a place as noted at a ratio
// of 1, and one for the screen, whose edges may fall a device pixel from the
// picture's where the scene area's corner lies between device pixels.
constexpr int changeSpare = 2;
// It is handed over in bands of this many rows, each the runs of columns the
// moving parts reach within its rows: about 13 rectangles and a seventh of
// the picture a step. On an X server (bench_x_press) bands of 32 rows
// (25 rectangles, a tenth) and of 128 (7, a fifth) made a press no quicker.
constexpr int changeBandRows = 64;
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

// The off-screen picture of the scene, 32 bits per pixel. It is made on the
// first paintScene; until then it is null. Its size is in logical pixels;
// the picture has ratio device pixels to each, for a screen of that pixel
// ratio, and is drawn at that resolution.
class TSceneMap {
public:
    explicit TSceneMap(QSize size = QSize(scene::width, scene::height), qreal ratio = 1.0);
    TSceneMap(const TSceneMap&) = delete;
    TSceneMap& operator=(const TSceneMap&) = delete;

    QSize size() const { return size_; }
    qreal ratio() const { return ratio_; }

    QImage image;

private:
    friend bool paintScene(TSceneMap& sceneMap, const TCableModel& model, const TForceView* forces);
    friend void showScene(TSceneMap& sceneMap, TSceneScreen& screen);

    QSize size_;
    qreal ratio_;
    TCanvas canvas_;                  // on the picture
    TBackground background_;          // the picture's pixels as the background left them
    TCanvasSettings afterBackground_; // the canvas's settings as the background left them
    std::vector<QRect> drawn_;        // where the moving parts on the picture lie
    QRegion unshown_; // where the picture differs from what the screen was last handed
};

// Brings the picture to a fresh drawing of the cable (drawScene), with the
// force view when one is given, and notes where it may differ from the last
// one: where the moving parts were and are.
// The background is drawn once, when the picture is made, and kept; each
// call puts its pixels back where the moving parts were and draws them anew
// over it, whole. False when memory for the picture is short or its painter
// refuses it: a picture not yet made is then left null and made again next
// time, one made before is left without the moving parts it cannot draw.
bool paintScene(TSceneMap& sceneMap, const TCableModel& model, const TForceView* forces = nullptr);
// Shows the picture on the screen at its (0, 0), covering whatever was drawn
// there; the screen is handed where the picture changed since it was last
// shown, the whole picture the first time. Nothing happens while there is
// no picture yet.
void showScene(TSceneMap& sceneMap, TSceneScreen& screen);

// The whole picture of the cable on any canvas, in its one order: the
// background, then the moving parts over it. Width and height are the
// picture's, in the scene's pixels.
void drawScene(TCanvas& canvas, const TCableModel& model, int width = scene::width,
               int height = scene::height, const TForceView* forces = nullptr);
// What never changes: the grid, then the supports. The canvas's settings
// start afresh.
void drawBackground(TCanvas& canvas, int width, int height);
// What moves with the cable, each over the last: the cable, the loads and,
// when one is given, the force view (laid out for a picture of this size).
// They start from the settings the background leaves (the loads' font
// colour is the grid's), and paint only within the places the canvas notes.
void drawMovingParts(TCanvas& canvas, const TCableModel& model, const TForceView* forces = nullptr);

void drawGrid(TCanvas& canvas, int width, int height);
void drawSupports(TCanvas& canvas, int width);
void drawCable(TCanvas& canvas, const TCableModel& model);
void drawLoads(TCanvas& canvas, const TCableModel& model);
