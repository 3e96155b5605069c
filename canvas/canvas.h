// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QStaticText>
#include <QString>

#include <vector>

class QPaintDevice;

// The drawing surface of the scene and the window: pen, brush and font
// settings that persist from one drawing call to the next, and a small set of
// integer-pixel operations with exact meanings:
//  - LineTo paints from the pen position up to, but not including, (x, y);
//  - rectangles include their left and top edges and exclude right and bottom;
//  - Rectangle and Ellipse outline with the pen and fill with the brush;
//  - TextOut puts the top left of the character cell at (x, y);
//  - a font Height is the height of the character cell (ascent + descent) in pixels.
// Axis-aligned lines, fills and outlines are painted without smoothing, so
// their colours are exact; slanted lines of the cable and text are smoothed.
//
// Coordinates are logical pixels. On a device with a pixel ratio (a picture
// made for a screen of 2 device pixels to the pixel, say), fills and outlines
// cover whole device pixels: a logical edge at x lies at the device edge
// round(x * ratio), so a one-pixel line covers exactly the device pixels of
// its logical pixel; text, ellipses and slanted lines are drawn at the
// device's own resolution. At a ratio of 1 the two are the same.

namespace canvas {
// The typeface the window and the scene are drawn in; on Linux Liberation
// Sans serves it.
inline const QString typeface = QStringLiteral("Arial");
// A pen narrower than this draws this wide.
constexpr int narrowestPen = 1;

// Where a logical edge lands on a device of that pixel ratio: round(edge *
// ratio). The one rule for edges, of fills as of controls shown at a scale.
int deviceEdge(int logical, qreal ratio);
// The device pixels between the device edges of a logical area.
QRect devicePixels(const QRect& logical, qreal ratio);
} // namespace canvas

struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
};

enum class TBrushStyle { bsSolid, bsClear };
enum class TFontStyle { fsNormal, fsBold };

// Lines are solid.
struct TPen {
    int Width = 1;
    QColor Color = Qt::black;
};

struct TBrush {
    QColor Color = Qt::white;
    TBrushStyle Style = TBrushStyle::bsSolid;
};

struct TFont {
    QString Name = canvas::typeface;
    int Height = 13; // character cell, pixels
    TFontStyle Style = TFontStyle::fsNormal;
    QColor Color = Qt::black;
};

// Everything a drawing call inherits from the calls before it.
struct TCanvasSettings {
    TPen Pen;
    TBrush Brush;
    TFont Font;
    QPoint PenPos;
};

// The Qt font whose character cell (ascent + descent) is cellHeight pixels,
// or as near to it as whole pixel sizes allow. Looked up once per font.
QFont cellFont(const QString& name, int cellHeight, bool bold = false);

class TCanvas {
public:
    // Draws on the device; without one, it only measures (TextWidth) and
    // notes where it would paint.
    explicit TCanvas(QPaintDevice* device);
    ~TCanvas();
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    TPen& Pen() { return settings_.Pen; }
    TBrush& Brush() { return settings_.Brush; }
    TFont& Font() { return settings_.Font; }

    const TCanvasSettings& settings() const { return settings_; }
    void restore(const TCanvasSettings& settings) { settings_ = settings; }

    // Draws everything this many times larger (smaller, below 1) on the
    // device, by the rules above; for a surface shown at another size than
    // the one it is drawn for. Takes effect from the next drawing session.
    void setScale(qreal scale) { scale_ = scale; }

    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    void FillRect(const TRect& rect);
    void Rectangle(const TRect& rect);
    void Ellipse(int x1, int y1, int x2, int y2);
    void TextOut(int x, int y, const QString& text);
    int TextWidth(const QString& text);

    // Ends the drawing session, so that the device can be read, copied or
    // shown; the next operation starts a new one. Settings are kept.
    void release();
    // False when the device could not be painted on (a picture whose memory
    // could not be had, say) since the last release.
    bool painted() const { return !failed_; }

    // From now on, note the area of every operation, in logical pixels,
    // until takeDamage() hands the list over and stops noting. An area holds
    // what the operation paints at a ratio of 1 (a line's square ends and a
    // text's glyphs reaching past its advance included); smoothing and the
    // rounding to device pixels may reach a device pixel past it.
    void recordDamage();
    std::vector<QRect> takeDamage();

private:
    QPainter* painter();
    // While it lives, the painter draws within the device pixels given (and
    // one more each way) only; with no painter it does nothing.
    class TOwnClip {
    public:
        TOwnClip(QPainter* p, const QRect& devicePixels);
        ~TOwnClip();
        TOwnClip(const TOwnClip&) = delete;
        TOwnClip& operator=(const TOwnClip&) = delete;

    private:
        QPainter* p_;
    };
    // On a window whose region to paint is many rectangles, an operation that
    // may paint the area is drawn within it alone (painter()).
    TOwnClip ownClip(QPainter& p, const QRect& area) const;
    void fill(int left, int top, int width, int height, const QColor& color);
    void plotLine(QPoint from, QPoint to);
    void applyFont();
    int penWidth() const;
    // Notes the area of an operation while damage is recorded.
    void note(const QRect& area);
    void noteSlanted(QPoint from, QPoint to, int width);

    QPaintDevice* device_;
    QPainter painter_;
    bool failed_ = false;
    bool clipEachOperation_ = false; // see painter()
    qreal scale_ = 1.0;
    TCanvasSettings settings_;
    QFont appliedFont_;
    TFont appliedFontSettings_;
    int appliedHeight_ = 0; // the applied font's cell, measured once
    int appliedAscent_ = 0;
    bool fontApplied_ = false;
    // The texts last measured or drawn (weight numbers, axis numbers), for
    // the font settings they were measured in: their widths, and their
    // glyphs laid out once for drawing where device pixels are canvas
    // pixels.
    struct TMeasured {
        QString name;
        int height;
        TFontStyle style;
        QString text;
        int width;
        QStaticText laidOut;
        bool laid = false;
        int drawn = 0;
    };
    TMeasured& measured(const QString& text);
    std::vector<TMeasured> measured_;
    bool recording_ = false;
    std::vector<QRect> damage_;
};
