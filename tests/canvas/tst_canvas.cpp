// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The canvas: the pixel meanings the drawing relies on, on a small picture.

#include "canvas.h"

#include <QDebug>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QtMath>

#include <cmath>
#include <functional>

namespace {

const QRgb white = qRgb(255, 255, 255);
const QRgb black = qRgb(0, 0, 0);
const QRgb red = qRgb(255, 0, 0);

QImage blank(int w = 40, int h = 40) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(white);
    return image;
}

// The painted pixels of an image as a sorted list of points, for comparing
// with the pixels a shape should cover.
QList<QPoint> painted(const QImage& image) {
    QList<QPoint> out;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != white) {
                out.append(QPoint(x, y));
            }
        }
    }
    return out;
}

// A white picture of w by h pixels for a screen of the given ratio.
QImage blankAt(qreal ratio, int w = 40, int h = 40) {
    QImage image(qCeil(w * ratio), qCeil(h * ratio), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(white);
    return image;
}

QRect paintedBounds(const QImage& image) {
    QRect box;
    for (const QPoint& p : painted(image)) {
        box |= QRect(p, QSize(1, 1));
    }
    return box;
}

} // namespace

class TestCanvas : public QObject {
    Q_OBJECT

private slots:
    void lineToLeavesEndPointUnpainted_data();
    void lineToLeavesEndPointUnpainted();
    void wideLinesAreCentredAndReachPastTheirEnds();
    void fillRectAndRectangle();
    void ellipseStaysInsideItsBox();
    void textCellTopLeftAndHeight_data();
    void textCellTopLeftAndHeight();
    void textAsThePainterDrawsIt_data();
    void textAsThePainterDrawsIt();
    void settingsPersistAcrossSessions();
    void operationsAtRatioTwo();
    void fillsAtFractionalRatios_data();
    void fillsAtFractionalRatios();
    void linesKeepAPixelWhenDrawnSmaller();
    void operationsPaintWithinTheirNotedArea_data();
    void operationsPaintWithinTheirNotedArea();
    void fillsOnPicturesOfEveryLayout_data();
    void fillsOnPicturesOfEveryLayout();
};

void TestCanvas::lineToLeavesEndPointUnpainted_data() {
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<int>("pixels");

    QTest::newRow("right") << QPoint(5, 5) << QPoint(15, 5) << 10;
    QTest::newRow("left") << QPoint(15, 5) << QPoint(5, 5) << 10;
    QTest::newRow("down") << QPoint(5, 5) << QPoint(5, 15) << 10;
    QTest::newRow("up") << QPoint(5, 15) << QPoint(5, 5) << 10;
    QTest::newRow("slanted down right") << QPoint(2, 3) << QPoint(30, 12) << 28;
    QTest::newRow("slanted up left") << QPoint(30, 12) << QPoint(2, 3) << 28;
    QTest::newRow("steep") << QPoint(10, 2) << QPoint(13, 35) << 33;
}

void TestCanvas::lineToLeavesEndPointUnpainted() {
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(int, pixels);

    QImage image = blank();
    {
        TCanvas c(&image);
        c.Pen().Color = black;
        c.Pen().Width = 1;
        c.MoveTo(from.x(), from.y());
        c.LineTo(to.x(), to.y());
    }
    const QList<QPoint> got = painted(image);
    QCOMPARE(got.size(), pixels); // one pixel per step along the major axis
    QVERIFY(got.contains(from));
    QVERIFY(!got.contains(to));
    const QRect span(QPoint(std::min(from.x(), to.x()), std::min(from.y(), to.y())),
                     QPoint(std::max(from.x(), to.x()), std::max(from.y(), to.y())));
    QVERIFY(span.contains(paintedBounds(image)));
}

void TestCanvas::wideLinesAreCentredAndReachPastTheirEnds() {
    QImage image = blank();
    {
        TCanvas c(&image);
        c.Pen().Color = black;
        c.Pen().Width = 5;
        c.MoveTo(20, 10);
        c.LineTo(0, 10); // like the tie bar of the left support
        c.Pen().Width = 2;
        c.Pen().Color = red;
        c.MoveTo(30, 20);
        c.LineTo(30, 39);
    }
    // Five rows centred on y = 10, from x = 0 (the edge) to x = 22.
    QCOMPARE(paintedBounds(image.copy(0, 0, 25, 15)), QRect(0, 8, 23, 5));
    QCOMPARE(image.pixel(23, 10), white);
    // Width 2: the pixel column of the line and the one left of it.
    QCOMPARE(image.pixel(29, 25), red);
    QCOMPARE(image.pixel(30, 25), red);
    QCOMPARE(image.pixel(31, 25), white);
    QCOMPARE(image.pixel(28, 25), white);
    QCOMPARE(image.pixel(30, 19), red);
    QCOMPARE(image.pixel(30, 18), white);
}

void TestCanvas::fillRectAndRectangle() {
    QImage image = blank();
    {
        TCanvas c(&image);
        c.Brush().Color = red;
        c.FillRect({2, 3, 6, 8});
        c.Pen().Color = black;
        c.Pen().Width = 2;
        c.Rectangle({10, 10, 30, 35});
        c.Brush().Style = TBrushStyle::bsClear;
        c.FillRect({0, 0, 40, 40}); // a clear brush fills nothing
    }
    QCOMPARE(paintedBounds(image.copy(0, 0, 9, 9)), QRect(2, 3, 4, 5));
    QCOMPARE(image.pixel(5, 7), red);

    // Outline inside the box, two pixels wide; inside filled with the brush.
    QCOMPARE(paintedBounds(image.copy(9, 9, 31, 31)).translated(9, 9), QRect(10, 10, 20, 25));
    for (const QPoint p :
         {QPoint(10, 10), QPoint(11, 20), QPoint(29, 34), QPoint(28, 33), QPoint(20, 11)}) {
        QVERIFY2(image.pixel(p) == black, qPrintable(QString("%1,%2").arg(p.x()).arg(p.y())));
    }
    QCOMPARE(image.pixel(12, 12), red);
    QCOMPARE(image.pixel(27, 32), red);
}

void TestCanvas::ellipseStaysInsideItsBox() {
    QImage image = blank();
    {
        TCanvas c(&image);
        c.Pen().Color = black;
        c.Pen().Width = 1;
        c.Brush().Color = red;
        c.Ellipse(5, 5, 15, 15);
    }
    QCOMPARE(paintedBounds(image), QRect(5, 5, 10, 10));
    QCOMPARE(image.pixel(10, 10), red);
    QCOMPARE(image.pixel(5, 5), white); // the corners of the box stay clear
    QCOMPARE(image.pixel(14, 14), white);
}

void TestCanvas::textCellTopLeftAndHeight_data() {
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<int>("cell"); // what whole pixel sizes of the typeface allow
    QTest::newRow("grid numbers, 14") << 14 << false << 14;
    QTest::newRow("weights and readout, 20 bold") << 20 << true << 20;
    QTest::newRow("status, 16") << 16 << false << 16;
    QTest::newRow("value boxes, 21 bold") << 21 << true << 21;
    // No pixel size gives a 13 or 24 cell: the nearest unrounded cell wins.
    QTest::newRow("window, 13: no exact size") << 13 << false << 14;
    QTest::newRow("buttons, 24 bold: no exact size") << 24 << true << 23;
}

void TestCanvas::textCellTopLeftAndHeight() {
    QFETCH(int, height);
    QFETCH(bool, bold);
    QFETCH(int, cell);

    const QFont font = cellFont("Arial", height, bold);
    QCOMPARE(QFontMetrics(font).height(), cell);
    QCOMPARE(font.bold(), bold);

    QImage image = blank(80, 60);
    int width = 0;
    {
        TCanvas c(&image);
        c.Font().Height = height;
        c.Font().Style = bold ? TFontStyle::fsBold : TFontStyle::fsNormal;
        c.Font().Color = black;
        c.Brush().Style = TBrushStyle::bsClear;
        c.TextOut(10, 20, "Hg");
        width = c.TextWidth("Hg");
    }
    const QRect ink = paintedBounds(image);
    QVERIFY(width > 0);
    // The ink lies within the cell whose top left is (10, 20).
    QVERIFY2(QRect(10, 20, width + 1, cell).contains(ink), qPrintable(QString("ink %1,%2 %3x%4")
                                                                          .arg(ink.x())
                                                                          .arg(ink.y())
                                                                          .arg(ink.width())
                                                                          .arg(ink.height())));
    QVERIFY(ink.left() <= 12);
    QVERIFY(ink.top() <= 20 + height / 3); // capitals start near the top of the cell
}

void TestCanvas::textAsThePainterDrawsIt_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("1") << 1.0;
    QTest::newRow("1.25") << 1.25;
    QTest::newRow("1.5") << 1.5;
    QTest::newRow("2") << 2.0;
}

// Texts drawn twice, and once more after other texts, come out exactly as a
// painter draws them at the cell's baseline, whatever the ratio.
void TestCanvas::textAsThePainterDrawsIt() {
    QFETCH(qreal, ratio);
    const struct {
        int height;
        bool bold;
        const char* text;
        QPoint at;
    } texts[] = {
        {20, true, "1", {10, 5}},     {20, true, "24", {13, 31}},  {14, false, "12", {7, 60}},
        {20, true, "load1", {3, 88}}, {20, true, "x= ", {51, 88}}, {20, true, "10.087", {61, 117}},
        {21, true, "9", {90, 4}},     {14, false, "25", {95, 40}},
    };
    QImage canvasImage = blankAt(ratio, 160, 150);
    QImage painterImage = canvasImage.copy();
    TCanvas c(&canvasImage);
    c.Font().Color = black;
    c.Brush().Style = TBrushStyle::bsClear;
    QPainter p(&painterImage);
    p.setPen(black);
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& t : texts) {
            c.Font().Height = t.height;
            c.Font().Style = t.bold ? TFontStyle::fsBold : TFontStyle::fsNormal;
            c.TextOut(t.at.x(), t.at.y(), t.text);
            const QFont font = cellFont("arial", t.height, t.bold);
            p.setFont(font);
            p.drawText(QPoint(t.at.x(), t.at.y() + QFontMetrics(font).ascent()), t.text);
        }
    }
    c.release();
    p.end();
    QCOMPARE(canvasImage, painterImage);
}

void TestCanvas::settingsPersistAcrossSessions() {
    QImage image = blank();
    TCanvas c(&image);
    c.Pen().Color = red;
    c.Pen().Width = 1;
    c.MoveTo(3, 3);
    c.release();
    c.LineTo(8, 3); // pen position and colour survive the end of a session
    c.release();
    QCOMPARE(image.pixel(3, 3), red);
    QCOMPARE(image.pixel(7, 3), red);
    QCOMPARE(image.pixel(8, 3), white);
}

// At a ratio of 2 every logical pixel is a 2 by 2 block of device pixels.
void TestCanvas::operationsAtRatioTwo() {
    QImage image = blankAt(2);
    {
        TCanvas c(&image);
        c.Pen().Color = black;
        c.MoveTo(5, 5);
        c.LineTo(15, 5); // a one-pixel line: a band two device pixels high
        c.MoveTo(2, 30);
        c.LineTo(12, 35); // slanted: blocks along the line
        c.Brush().Color = red;
        c.FillRect({20, 10, 26, 14});
        c.Pen().Width = 2;
        c.Rectangle({28, 20, 38, 28});
    }
    QCOMPARE(paintedBounds(image.copy(0, 0, 80, 20)), QRect(10, 10, 20, 2));
    QCOMPARE(painted(image.copy(0, 0, 32, 20)).size(), 40);
    QCOMPARE(image.pixel(30, 10), white); // the end point stays unpainted
    QCOMPARE(paintedBounds(image.copy(40, 20, 20, 10)).translated(40, 20), QRect(40, 20, 12, 8));
    QCOMPARE(painted(image.copy(40, 20, 20, 10)).size(), 96);
    QCOMPARE(image.pixel(40, 20), red);
    QCOMPARE(image.pixel(51, 27), red);
    const QImage slanted = image.copy(0, 56, 40, 24);
    QCOMPARE(painted(slanted).size(), 40); // ten pixels, four device pixels each
    for (int y = 0; y < slanted.height(); y += 2) {
        for (int x = 0; x < slanted.width(); x += 2) {
            const QRgb c = slanted.pixel(x, y);
            QVERIFY(slanted.pixel(x + 1, y) == c && slanted.pixel(x, y + 1) == c &&
                    slanted.pixel(x + 1, y + 1) == c);
        }
    }
    // The outline: two logical pixels, four device pixels, inside the box.
    QCOMPARE(paintedBounds(image.copy(54, 38, 26, 20)).translated(54, 38), QRect(56, 40, 20, 16));
    QCOMPARE(image.pixel(59, 43), black);
    QCOMPARE(image.pixel(60, 44), red);
}

void TestCanvas::fillsAtFractionalRatios_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("1.25") << 1.25;
    QTest::newRow("1.5") << 1.5;
    QTest::newRow("1.75") << 1.75;
}

// Lines and fills cover whole device pixels in their own colour, from one
// rounded logical edge to the next, so neighbours neither gap nor overlap.
void TestCanvas::fillsAtFractionalRatios() {
    QFETCH(qreal, ratio);
    QImage image = blankAt(ratio);
    {
        TCanvas c(&image);
        c.Pen().Color = red;
        for (int x = 1; x < 40; x += 3) {
            c.MoveTo(x, 0);
            c.LineTo(x, 20);
        }
        c.Brush().Color = black;
        for (int x = 0; x < 40; ++x) {
            c.Brush().Color = x % 2 ? black : red;
            c.FillRect({x, 24, x + 1, 40});
        }
    }
    const int edgeRow = qRound(20 * ratio) - 1;
    for (int x = 0; x < image.width(); ++x) {
        // The logical pixel whose rounded edges hold this device pixel.
        int logical = 0;
        while (qRound((logical + 1) * ratio) <= x) {
            ++logical;
        }
        const QRgb line = logical % 3 == 1 ? red : white;
        QCOMPARE(image.pixel(x, 0), line);
        QCOMPARE(image.pixel(x, edgeRow), line);
        QCOMPARE(image.pixel(x, qRound(20 * ratio)), white); // the end point row stays white
        QCOMPARE(image.pixel(x, image.height() - 1), logical % 2 ? black : red);
    }
}

// Drawn at half size, a one-pixel line still covers a device pixel.
void TestCanvas::linesKeepAPixelWhenDrawnSmaller() {
    QImage image = blank(20, 20);
    {
        TCanvas c(&image);
        c.setScale(0.5);
        c.Pen().Color = red;
        for (int x = 0; x < 40; x += 4) {
            c.MoveTo(x + 1, 0); // odd pixels, whose edges both round to one device edge
            c.LineTo(x + 1, 40);
        }
    }
    for (int x = 0; x < 20; ++x) {
        QCOMPARE(image.pixel(x, 10), x % 2 ? red : white);
    }
}

void TestCanvas::operationsPaintWithinTheirNotedArea_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<qreal>("scale"); // drawn smaller than the pixel
    QTest::newRow("1") << 1.0 << 1.0;
    QTest::newRow("1.25") << 1.25 << 1.0;
    QTest::newRow("1.5") << 1.5 << 1.0;
    QTest::newRow("2") << 2.0 << 1.0;
    QTest::newRow("0.76, drawn smaller") << 1.0 << 0.76;
    QTest::newRow("0.9, drawn smaller at 1.25") << 1.0 << 0.9;
}

// Each operation, drawn alone, paints only within the device pixels of the
// area it notes and one more all round (smoothing, a fill widened to a
// device pixel): what the scene's changed area is made of.
void TestCanvas::operationsPaintWithinTheirNotedArea() {
    QFETCH(qreal, ratio);
    QFETCH(qreal, scale);
    const std::function<void(TCanvas&)> operations[] = {
        [](TCanvas& c) {
            c.FillRect({3, 4, 17, 9});
        },
        [](TCanvas& c) {
            c.Rectangle({20, 30, 60, 50});
        },
        [](TCanvas& c) { c.Ellipse(35, 15, 45, 25); },
        [](TCanvas& c) { // one pixel wide, slanted: pixel by pixel
            c.Pen().Width = 1;
            c.MoveTo(2, 57);
            c.LineTo(70, 41);
        },
        [](TCanvas& c) { // the cable: smoothed, square ends
            c.MoveTo(10, 10);
            c.LineTo(61, 47);
        },
        [](TCanvas& c) { // steep, the other way
            c.MoveTo(66, 3);
            c.LineTo(61, 55);
        },
        [](TCanvas& c) { // the tie bars: five wide
            c.Pen().Width = 5;
            c.MoveTo(30, 20);
            c.LineTo(0, 20);
        },
        [](TCanvas& c) { c.TextOut(21, 27, QStringLiteral("25")); },
        [](TCanvas& c) {
            c.Font().Height = 14;
            c.Font().Style = TFontStyle::fsNormal;
            c.TextOut(5, 40, QStringLiteral("Wj17"));
        },
    };
    int op = 0;
    for (const auto& operation : operations) {
        QImage image = blankAt(ratio * scale, 80, 60);
        if (scale != 1.0) { // the picture's pixels are the canvas's scaled ones
            image.setDevicePixelRatio(1.0);
        }
        TCanvas c(&image);
        c.setScale(scale);
        c.Pen().Width = 2;
        c.Pen().Color = black;
        c.Brush().Color = red;
        c.Font().Height = 20;
        c.Font().Style = TFontStyle::fsBold;
        c.recordDamage();
        operation(c);
        const std::vector<QRect> noted = c.takeDamage();
        c.release();
        QRegion allowed;
        for (const QRect& r : noted) {
            allowed += canvas::devicePixels(r, ratio * scale).adjusted(-1, -1, 1, 1);
        }
        const QList<QPoint> ink = painted(image);
        QVERIFY2(!ink.isEmpty(), qPrintable(QString("operation %1 painted nothing").arg(op)));
        for (const QPoint& p : ink) {
            QVERIFY2(allowed.contains(p),
                     qPrintable(QString("operation %1 paints device pixel %2,%3 outside %4")
                                    .arg(op)
                                    .arg(p.x())
                                    .arg(p.y())
                                    .arg(QDebug::toString(allowed.boundingRect()))));
        }
        ++op;
    }
}

void TestCanvas::fillsOnPicturesOfEveryLayout_data() {
    QTest::addColumn<QImage::Format>("format");
    QTest::newRow("RGB32") << QImage::Format_RGB32;
    QTest::newRow("ARGB32") << QImage::Format_ARGB32;
    QTest::newRow("ARGB32 premultiplied") << QImage::Format_ARGB32_Premultiplied;
    QTest::newRow("RGBA8888, bytes in another order") << QImage::Format_RGBA8888;
    QTest::newRow("RGBX8888") << QImage::Format_RGBX8888;
    QTest::newRow("BGR888, 24 bits") << QImage::Format_BGR888;
}

// Lines and fills, narrow and wide, come out in their own colours whatever
// the layout of the picture's pixels (the scene's picture is RGB32; an
// exported one may be any): no channels swapped.
void TestCanvas::fillsOnPicturesOfEveryLayout() {
    QFETCH(QImage::Format, format);
    QImage image(40, 40, format);
    image.fill(Qt::white);
    const QColor orange(255, 128, 0), teal(0, 128, 192);
    {
        TCanvas c(&image);
        c.Pen().Color = orange;
        c.MoveTo(3, 0);
        c.LineTo(3, 40); // one pixel wide, down the picture
        c.Brush().Color = teal;
        c.FillRect({5, 5, 40, 20}); // wide
    }
    QCOMPARE(image.pixelColor(3, 30), orange);
    QCOMPARE(image.pixelColor(30, 10), teal);
    QCOMPARE(image.pixelColor(30, 30), QColor(Qt::white));
}

QTEST_MAIN(TestCanvas)
#include "tst_canvas.moc"
