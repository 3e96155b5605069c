// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "cable_model.h"
#include "scene.h"

#include <QColor>
#include <QLocale>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QString>

#include <array>
#include <optional>
#include <vector>

class TCanvas;

// The force view: at each load its weight and the pulls of its two lines as
// arrows to one force scale, and the force polygon of the cable in a box of
// its own. Laid out from the solved model (layoutForces), then drawn
// (drawForces) over the picture of the cable; all places are the scene's
// pixels, forces are in force units with y downwards, as in the model.
namespace forces {
// Colours unlike the black cable and the blue grid, also in lightness: the
// arrows and rays a vermilion (relative luminance 0.22, between the grid's
// darkest blue at 0.04 and its medium at 0.27, far from black), their
// numbers a darker shade of it (7:1 on white), the box's frame and H a grey.
inline const QColor arrowColour(213, 94, 0);
inline const QColor labelColour(150, 60, 0);
inline const QColor frameColour(96, 96, 96);

// An arrow's shaft and the two strokes of its head, at most headLength
// pixels back from the tip and headSpread pixels to either side.
constexpr int arrowWidth = 3;
constexpr int headWidth = 2;
constexpr int headLength = 10;
constexpr int headSpread = 5;
// The arrows' scale is 40 pixels times a nice number of units of length per
// force unit (1, 1.5, 2, 2.5, 3, 4, 5, 6 or 8 times a power of ten): the
// largest at which every weight's arrow ends no lower than the top of its
// block (so it runs along the hanger and never over the block and its number) and
// every arrow on a line that lies in the picture keeps its tip in the
// picture.

// A label: its text on a white ground, labelPad pixels wider each side and
// one pixel higher than the text's cell.
constexpr int labelFontHeight = 14;
constexpr int labelPad = 2;

// The polygon's box: its title, the polygon with the labels of its points
// to the left of the load line and H measured below it, and its scale.
constexpr int boxPad = 8;
constexpr int polygonWidth = 150;  // pixels at most from the load line to the pole
constexpr int polygonHeight = 130; // pixels at most of the load line
constexpr int boxClearance = 8;    // pixels the box keeps from the cable, loads and arrows
constexpr int boxStep = 20;        // the box's top left lies on this lattice of the picture
// The box and the scale's text stay off the grid's numbers along the top
// and the left side.
constexpr int firstFreeX = scene::leftSupportX + 4;
constexpr int firstFreeY = scene::supportY + 6;
} // namespace forces

// The forces on one load, in force units: its weight, straight down, and the
// pull of each of its two lines, along the line and away from the load.
// Load 1 meets lines 1 and 2, load 2 lines 2 and 3.
struct TLoadForces {
    TVector weight;
    TOneBased<TVector, 2> pull; // the line on the left, then the one on the right
};
// From the model's tensions and the directions of its lines.
TOneBased<TLoadForces, 2> loadForces(const TCableModel& model);

// The force polygon in force units: the load line from its top down through
// the weights, one under the other, to its bottom, at x = 0, and the pole at
// the horizontal pull H to its right. The rays from the pole to the top, the
// joint and the bottom lie along lines 1, 2 and 3.
struct TForcePolygon {
    TVector top, joint, bottom, pole;
};
TForcePolygon forcePolygon(const TCableModel& model);

// A scale: so many units of length (in the picture, 40 pixels each) for one
// force unit.
struct TForceScale {
    double lengthPerForce = 1.0;
    double pixelsPerForce() const { return lengthPerForce * scene::pixelsPerUnit; }
};
// The largest nice scale not above limit (lengths per force unit).
TForceScale niceScaleBelow(double limit);
// The arrows' scale for the cable in a picture of that size.
TForceScale arrowScale(const TCableModel& model, int width = scene::width,
                       int height = scene::height);
// The polygon's scale: the largest nice one at which it fits polygonWidth by
// polygonHeight.
TForceScale polygonScale(const TCableModel& model);

// A text placed in the picture: rect is its white ground, the text is
// written labelPad pixels in from its left and one down from its top.
struct TForceLabel {
    QString text;
    QRect rect;
    bool shown = false;
};

struct TForceArrow {
    std::size_t load = 1;
    std::size_t line = 0; // 0 for the weight
    TVector force;        // force units
    QPointF base, tip;    // the load's pixel, and the tip to scale
    TForceLabel label;    // its value, near it; not shown where the tip is off the picture
};

// The arrows at the loads to that scale, without their labels: load 1's
// weight and pulls, then load 2's.
std::array<TForceArrow, 6> forceArrows(const TCableModel& model, TForceScale scale);

struct TPolygonBox {
    QRect box;
    TForceScale scale;
    QPointF top, joint, bottom, pole; // pixels
    double measureY = 0.0;            // the line that measures H, below the polygon
    TForceLabel title, horizontal, scaleText;
    TOneBased<TForceLabel, 3> rays;    // each ray's line and tension, level with its end
    TOneBased<TForceLabel, 2> weights; // each weight, level with its middle
};

struct TForceView {
    bool valid = false; // false for a model without a valid balance: nothing to draw
    TForceScale scale;
    std::array<TForceArrow, 6> arrows; // load 1's weight and pulls, then load 2's
    TForceLabel scaleText;
    TPolygonBox polygon;
    // Everything the view may paint, generously.
    std::vector<QRect> places() const;
};

// What lies around the force view: the picture's size, the places it must
// leave free besides the cable and the loads (the readout's area), where the
// box was the last time (it stays there while it covers nothing), and the
// locale its numbers are written in.
struct TForceSurroundings {
    int width = scene::width;
    int height = scene::height;
    std::vector<QRect> keepClear;
    std::optional<QPoint> previousBox;
    QLocale locale;
};

TForceView layoutForces(const TCableModel& model, const TForceSurroundings& around);
// Draws the view over what the canvas holds, through the canvas's own
// operations; the settings it leaves are its own.
void drawForces(TCanvas& canvas, const TForceView& view);
