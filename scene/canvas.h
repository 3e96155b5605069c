// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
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

struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
};

enum class TPenStyle { psSolid };
enum class TBrushStyle { bsSolid, bsClear };
enum class TFontStyle { fsNormal, fsBold };

struct TPen {
    int Width = 1;
    QColor Color = Qt::black;
    TPenStyle Style = TPenStyle::psSolid;
};

struct TBrush {
    QColor Color = Qt::white;
    TBrushStyle Style = TBrushStyle::bsSolid;
};

struct TFont {
    QString Name = QStringLiteral("Arial");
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

// One drawing operation as a canvas without a device notes it, with the
// settings it found, so that it can be played onto another canvas later.
struct TCanvasOp {
    enum class TKind { lineTo, fillRect, rectangle, ellipse, textOut, draw };
    TKind kind = TKind::lineTo;
    TCanvasSettings settings;
    QRect box; // the end point of a line or the top left of a text or picture, else the rectangle
    QString text;
    QImage picture;
};

// The Qt font whose character cell (ascent + descent) is cellHeight pixels,
// or as near to it as whole pixel sizes allow. Looked up once per font.
QFont cellFont(const QString& name, int cellHeight, bool bold = false);

class TCanvas {
public:
    // Draws on the device; without one, it only notes what it is asked to
    // draw (takeNoted), and TextWidth still measures.
    explicit TCanvas(QPaintDevice* device);
    ~TCanvas();
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;

    TPen& Pen() { return settings_.Pen; }
    TBrush& Brush() { return settings_.Brush; }
    TFont& Font() { return settings_.Font; }

    const TCanvasSettings& settings() const { return settings_; }

    // Draws everything this many times larger (smaller, below 1) on the
    // device, by the rules above; for a surface shown at another size than
    // the one it is drawn for. Takes effect from the next drawing session.
    void setScale(qreal scale) { scale_ = scale; }
    void restore(const TCanvasSettings& settings) { settings_ = settings; }

    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    void FillRect(const TRect& rect);
    void Rectangle(const TRect& rect);
    void Ellipse(int x1, int y1, int x2, int y2);
    void TextOut(int x, int y, const QString& text);
    int TextWidth(const QString& text);
    void Draw(int x, int y, const QImage& picture);

    // Ends the drawing session, so that the device can be read, copied or
    // shown; the next operation starts a new one. Settings are kept.
    void release();

    // From now on, note every area the operations may paint (generously:
    // smoothed edges and line ends included), until takeDamage() hands the
    // list over and stops noting.
    void recordDamage();
    std::vector<QRect> takeDamage();

    // The operations a canvas without a device noted since the last call.
    std::vector<TCanvasOp> takeNoted();
    // Draws noted operations on this canvas, each with its own settings.
    void play(const std::vector<TCanvasOp>& ops);

private:
    QPainter& painter();
    void fill(int left, int top, int width, int height, const QColor& color);
    void plotLine(QPoint from, QPoint to);
    void applyFont();
    void damage(const QRect& rect);
    void damageSlantedLine(QPointF a, QPointF b, double halfWidth);
    void note(TCanvasOp::TKind kind, const QRect& box, const QString& text = {},
              const QImage& picture = {});

    QPaintDevice* device_;
    QPainter painter_;
    qreal scale_ = 1.0;
    TCanvasSettings settings_;
    QFont appliedFont_;
    TFont appliedFontSettings_;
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
    std::vector<TCanvasOp> noted_;
};
