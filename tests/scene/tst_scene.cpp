// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The scene picture: pixels of the grid, supports, cable and weights for
// solved cables, the mapping from model units to pixels, the background kept
// and put back, and the copy to the screen.

#include "background.h"
#include "cable_fixture.h"
#include "cable_model.h"
#include "forces.h"
#include "fresh_drawing.h"
#include "image_screen.h"
#include "scene.h"

#include <QImage>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

namespace {

TCableModel solved(int l1, int l2, int l3, int w1, int w2) {
    TCableModel m = cableWith(l1, l2, l3, w1, w2);
    if (!m.setLimits()) {
        qFatal("no equilibrium for %d,%d,%d / %d,%d", l1, l2, l3, w1, w2);
    }
    return m;
}

// Bounding box of the dark pixels (text, outlines) within a region.
QRect darkBox(const QImage& image, const QRect& region) {
    QRect box;
    for (int y = region.top(); y <= region.bottom(); ++y) {
        for (int x = region.left(); x <= region.right(); ++x) {
            if (qGray(image.pixel(x, y)) < 100) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return box;
}

QString describe(QRgb c) {
    return QString("(%1, %2, %3)").arg(qRed(c)).arg(qGreen(c)).arg(qBlue(c));
}

// Where two pictures first differ, device pixel by device pixel, in words;
// empty when they do not.
QString firstDifference(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) {
        return QString(": %1x%2 device pixels, not %3x%4")
            .arg(a.width())
            .arg(a.height())
            .arg(b.width())
            .arg(b.height());
    }
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) {
                return QString(": device pixel %1,%2 is %3, not %4")
                    .arg(x)
                    .arg(y)
                    .arg(describe(a.pixel(x, y)), describe(b.pixel(x, y)));
            }
        }
    }
    return {};
}

// The device pixel and the eight round it lie in the region.
bool withPixelToSpare(const QRegion& region, QPoint p) {
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (!region.contains(p + QPoint(dx, dy))) {
                return false;
            }
        }
    }
    return true;
}

QString cableText(const TCableModel& m) {
    return QString("%1,%2,%3 / %4,%5")
        .arg(m.lineLen[1])
        .arg(m.lineLen[2])
        .arg(m.lineLen[3])
        .arg(m.loadPt[1].weight)
        .arg(m.loadPt[2].weight);
}

} // namespace

class TestScene : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { scene::setPictureSource(scene::defaultPictureSource); }
    void pixels_data();
    void pixels();
    void gridAloneDarkAtSupportLine();
    void weightNumberCentredInBlock_data();
    void weightNumberCentredInBlock();
    void gridNumbers();
    void mappingRoundsHalfToEven_data();
    void mappingRoundsHalfToEven();
    void loadBelowPictureIsClippedNotMoved();
    void stepDrawnAsAfresh_data();
    void stepDrawnAsAfresh();
    void redrawMatchesFirstDrawing_data();
    void redrawMatchesFirstDrawing();
    void oneCableByAnyOrder_data();
    void oneCableByAnyOrder();
    void forceViewDrawnAsAfresh_data();
    void forceViewDrawnAsAfresh();
    void backgroundPutBackAsDrawn_data();
    void backgroundPutBackAsDrawn();
    void sharperAtRatioTwo();
    void noBlendedGridAtRatioOneAndAHalf();
    void showSceneHandsOverWhatChanged_data();
    void showSceneHandsOverWhatChanged();
    void noMemoryKeepsThePicture();
    void refusedPictureIsMadeAgain();
};

void TestScene::pixels_data() {
    QTest::addColumn<QList<int>>("config");
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<QColor>("colour");

    const QList<int> defaults{12, 12, 12, 1, 1};
    const QColor white(255, 255, 255), black(0, 0, 0), red(255, 0, 0), silver(192, 192, 192);
    const QColor dark(0, 0, 192), medium(128, 128, 255), light(192, 192, 255);
    auto row = [&](const char* name, QPoint p, QColor c) {
        QTest::newRow(name) << defaults << p << c;
    };

    row("dark column x=240", {240, 710}, dark);
    row("dark column x=1040", {1040, 710}, dark);
    row("x=0 is not dark", {0, 710}, medium);
    row("medium column x=80", {80, 710}, medium);
    row("light column x=60", {60, 710}, light);
    row("dark row y=220", {610, 220}, dark);
    row("dark row y=820", {610, 820}, dark);
    row("y=0 is not dark", {610, 0}, light);
    row("medium row y=60", {610, 60}, medium);
    row("light row y=40", {610, 40}, light);
    row("white between lines", {610, 710}, white);
    // The rows are drawn after the columns: where they cross, the row shows.
    row("crossing: dark row over a light column", {60, 220}, dark);
    row("crossing: medium row over a dark column", {240, 60}, medium);

    row("vertical axis", {40, 700}, red);
    row("vertical axis, 2 wide", {39, 700}, red);
    row("right of vertical axis", {41, 710}, white);
    row("horizontal axis", {610, 20}, red);
    row("horizontal axis, 2 wide", {610, 19}, red);
    row("below horizontal axis", {610, 21}, white);

    row("left support square", {31, 11}, black);
    row("left pin", {37, 20}, white);
    row("left pin above centre", {40, 17}, white);
    row("right support square", {1048, 28}, black);
    row("right pin", {1043, 20}, white);
    row("left tie bar", {15, 20}, black);
    row("left tie bar at the edge", {0, 20}, black);
    row("left tie bar 5 thick", {15, 22}, black);
    row("beside left tie bar", {15, 23}, white);
    row("left top bar at the top", {40, 0}, black);
    row("left top bar", {38, 5}, black);
    row("right tie bar at the edge", {1080, 20}, black);
    row("right top bar", {1042, 3}, black);

    row("hanger 1 top", {300, 424}, black);
    row("hanger 1 middle", {300, 450}, black);
    row("hanger 1, 2 wide", {299, 450}, black);
    row("beside hanger 1", {301, 450}, white);
    row("hanger 1 bottom", {300, 482}, black);
    row("hanger 2 middle", {780, 450}, black);
    row("block 1 outline left", {280, 530}, black);
    row("block 1 outline right", {319, 530}, black);
    row("block 1 outline bottom", {300, 542}, black);
    row("block 1 inside", {285, 530}, silver);
    row("below block 1", {301, 543}, white);
    row("left of block 1", {279, 530}, white);
    row("block 2 inside", {765, 530}, silver);
    row("level line 2", {540, 423}, black);

    const QList<int> heavy{12, 12, 12, 25, 1}; // load 1 at (3.892, 11.351)
    QTest::newRow("heavy: hanger 1") << heavy << QPoint(196, 500) << black;
    QTest::newRow("heavy: block 1 inside") << heavy << QPoint(180, 585) << silver;
}

void TestScene::pixels() {
    QFETCH(QList<int>, config);
    QFETCH(QPoint, pixel);
    QFETCH(QColor, colour);

    const TCableModel m = solved(config[0], config[1], config[2], config[3], config[4]);
    TSceneMap map;
    paintScene(map, m);
    QCOMPARE(map.image.format(), QImage::Format_RGB32);
    const QRgb got = map.image.pixel(pixel);
    QVERIFY2(got == colour.rgb(),
             qPrintable(describe(got) + " expected " + describe(colour.rgb())));
}

void TestScene::gridAloneDarkAtSupportLine() {
    QImage image(scene::width, scene::height, QImage::Format_RGB32);
    TCanvas c(&image);
    drawGrid(c, image.width(), image.height());
    c.release();
    QCOMPARE(image.pixel(40, 5), qRgb(0, 0, 192)); // above the axis, hidden later by the support
    QCOMPARE(image.pixel(5, 20), qRgb(0, 0, 192));
}

void TestScene::weightNumberCentredInBlock_data() {
    QTest::addColumn<int>("weight");
    QTest::newRow("1") << 1;
    QTest::newRow("25") << 25;
    QTest::newRow("8") << 8;
}

void TestScene::weightNumberCentredInBlock() {
    QFETCH(int, weight);
    const TCableModel m = solved(12, 12, 12, weight, weight); // symmetric: both loads level
    TSceneMap map;
    paintScene(map, m);
    for (const int px : {300, 780}) {
        const int py = 423;
        const QRect inside(px - 18, py + 62, 36, 56); // the block less its outline
        const QRect ink = darkBox(map.image, inside);
        QVERIFY2(!ink.isEmpty(), "no number in the block");
        const double centre = ink.left() + ink.width() / 2.0;
        QVERIFY2(std::abs(centre - px) <= 2.0,
                 qPrintable(QString("number centred at %1, block at %2").arg(centre).arg(px)));
        QVERIFY(ink.top() >= py + 70);
        QVERIFY(ink.bottom() < py + 92); // within the 22-pixel cell below the top
        QVERIFY(ink.width() > (weight >= 10 ? 14 : 4));
    }
}

void TestScene::gridNumbers() {
    TSceneMap map;
    paintScene(map, solved(12, 12, 12, 1, 1));
    // Column numbers at the top, just right of their unit line: "10" at x = 442.
    const QRect ten = darkBox(map.image, QRect(441, 2, 20, 17));
    QVERIFY(!ten.isEmpty());
    QVERIFY2(ten.left() >= 442 && ten.left() <= 444, qPrintable(QString::number(ten.left())));
    QVERIFY(ten.top() >= 7 && ten.bottom() <= 7 + 14);
    // "25" at the top right: its second digit shows right of the support's square.
    const QRect twentyFive = darkBox(map.image, QRect(1050, 2, 31, 15));
    QVERIFY(!twentyFive.isEmpty());
    QVERIFY(twentyFive.right() < 1062);
    // Row numbers right-aligned against x = 38: "20" at the bottom left.
    const QRect twenty = darkBox(map.image, QRect(10, 800, 28, 21));
    QVERIFY(!twenty.isEmpty());
    QVERIFY2(twenty.right() >= 34 && twenty.right() <= 37,
             qPrintable(QString::number(twenty.right())));
    QVERIFY(twenty.top() >= 807);
    // "1" right-aligned, 13 pixels above its unit line at y = 60.
    const QRect one = darkBox(map.image, QRect(10, 44, 28, 15));
    QVERIFY(!one.isEmpty());
    QVERIFY(one.right() >= 33 && one.right() <= 37);
    QVERIFY(one.top() >= 47 && one.bottom() <= 60);
}

void TestScene::mappingRoundsHalfToEven_data() {
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<QPoint>("pixel");
    // Sixteenths are exact in binary, so 40·x is exactly a half here.
    QTest::newRow("supports") << 0.0 << 0.0 << QPoint(40, 20);
    QTest::newRow("right support") << 25.0 << 0.0 << QPoint(1040, 20);
    QTest::newRow("2.5 rounds down to 2") << 0.0625 << 0.0625 << QPoint(42, 22);
    QTest::newRow("7.5 rounds up to 8") << 0.1875 << 0.1875 << QPoint(48, 28);
    QTest::newRow("-2.5 rounds to -2") << -0.0625 << -0.0625 << QPoint(38, 18);
    QTest::newRow("default load 1") << 6.5 << 10.087 << QPoint(300, 423);
}

void TestScene::mappingRoundsHalfToEven() {
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(QPoint, pixel);
    QCOMPARE(scenePixel(x, y), pixel);
}

void TestScene::loadBelowPictureIsClippedNotMoved() {
    const TCableModel m = solved(24, 24, 2, 1, 25);
    QVERIFY(m.loadPt[1].y > 21.0);
    TSceneMap map;
    paintScene(map, m);
    QCOMPARE(map.image.size(), QSize(scene::width, scene::height));

    // Line 1 runs off the bottom edge where its true slope puts it.
    const QPoint p1 = scenePixel(m.loadPt[1].x, m.loadPt[1].y);
    const double xAtBottom = 40 + (p1.x() - 40) * (820.0 - 20) / (p1.y() - 20);
    const QRect ink = darkBox(map.image, QRect(int(xAtBottom) - 3, 818, 7, 3));
    QVERIFY2(!ink.isEmpty(),
             qPrintable(QString("no cable near x = %1 at the bottom").arg(xAtBottom)));
    // Load 2, near the right support, is drawn in full.
    const QPoint p2 = scenePixel(m.loadPt[2].x, m.loadPt[2].y);
    QCOMPARE(map.image.pixel(p2.x() - 15, p2.y() + 65), qRgb(192, 192, 192));
}

// The background is drawn once and put back where the cable and loads were,
// they are drawn over it, and the screen is handed only what changed;
// whatever came before, the picture and the screen must be exactly what a
// fresh drawing of the whole picture gives.
void TestScene::redrawMatchesFirstDrawing_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("0.76, a small screen") << 0.76;
    QTest::newRow("0.9, 1.25 on a small screen") << 0.9;
    QTest::newRow("1") << 1.0;
    QTest::newRow("1.25") << 1.25;
    QTest::newRow("1.5") << 1.5;
    QTest::newRow("1.75") << 1.75;
    QTest::newRow("2") << 2.0;
}

// Steps that a redraw under a clip once got wrong: where a line of the cable
// ran along the edge of what was drawn again, its smoothing came out a shade
// different.
void TestScene::stepDrawnAsAfresh_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QList<int>>("before"); // l1, l2, l3, w1, w2
    QTest::addColumn<QList<int>>("after");
    QTest::newRow("load 2 lighter")
        << 1.0 << QList<int>{24, 19, 7, 4, 22} << QList<int>{24, 19, 7, 4, 21};
    QTest::newRow("load 2 heavier")
        << 1.0 << QList<int>{3, 21, 24, 9, 5} << QList<int>{3, 21, 24, 9, 6};
    QTest::newRow("load 2 lighter, a small screen")
        << 0.76 << QList<int>{22, 17, 9, 20, 11} << QList<int>{22, 17, 9, 20, 10};
}

void TestScene::stepDrawnAsAfresh() {
    QFETCH(qreal, ratio);
    QFETCH(QList<int>, before);
    QFETCH(QList<int>, after);
    const QSize size(scene::width, scene::height);
    TSceneMap map(size, ratio);
    QVERIFY(paintScene(map, solved(before[0], before[1], before[2], before[3], before[4])));
    const TCableModel m = solved(after[0], after[1], after[2], after[3], after[4]);
    QVERIFY(paintScene(map, m));
    const QImage fresh = freshDrawing(m, size, ratio);
    QVERIFY2(map.image == fresh, qPrintable(firstDifference(map.image, fresh)));
}

void TestScene::redrawMatchesFirstDrawing() {
    QFETCH(qreal, ratio);
    const QSize size(scene::width, scene::height);
    QRandomGenerator random(20261222);
    TSceneMap reused(size, ratio);
    TImageScreen screen(size, ratio);
    // Mostly single steps of the buttons, as a lesson goes, now and then a
    // cable anywhere.
    TCableModel m = solved(12, 12, 12, 1, 1);
    for (int round = 0; round < 120; ++round) {
        if (round % 10 == 0) {
            int l[3];
            do {
                for (int& v : l) {
                    v = random.bounded(1, 25);
                }
            } while (!cable::reachable(l[0], l[1], l[2], 1, 1));
            m = solved(l[0], l[1], l[2], random.bounded(1, 26), random.bounded(1, 26));
        } else {
            m.adjust(static_cast<std::uint8_t>(random.bounded(1, 11)));
        }

        QVERIFY(paintScene(reused, m));
        const bool shown = round % 3 != 0; // now and then two drawings come between shows
        if (shown) {
            showScene(reused, screen);
        }
        const QImage fresh = freshDrawing(m, size, ratio);
        const QString what = QString("round %1: %2").arg(round).arg(cableText(m));
        QVERIFY2(reused.image == fresh, qPrintable(what + firstDifference(reused.image, fresh)));
        if (shown) {
            QVERIFY2(firstDifference(screen.image, fresh).isEmpty(),
                     qPrintable(what + " on the screen" + firstDifference(screen.image, fresh)));
        }
    }
}

void TestScene::oneCableByAnyOrder_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("0.76, a small screen") << 0.76;
    QTest::newRow("1") << 1.0;
    QTest::newRow("1.25") << 1.25;
    QTest::newRow("1.5") << 1.5;
    QTest::newRow("2") << 2.0;
}

// The same steps from the starting cable in other orders, one after another
// on one picture, end in the same picture: a fresh drawing of the cable they
// reach, whatever the picture showed before.
void TestScene::oneCableByAnyOrder() {
    QFETCH(qreal, ratio);
    const QSize size(scene::width, scene::height);
    // load1plus thrice, load2plus twice, line1plus, line3min twice, line2plus
    QList<std::uint8_t> steps{3, 3, 3, 7, 7, 1, 10, 10, 5};
    QList<QList<std::uint8_t>> orders{steps, QList<std::uint8_t>(steps.crbegin(), steps.crend())};
    std::sort(steps.begin(), steps.end());
    orders.append(steps);
    QRandomGenerator random(20261225);
    for (int shuffled = 0; shuffled < 3; ++shuffled) {
        std::shuffle(steps.begin(), steps.end(), random);
        orders.append(steps);
    }
    TSceneMap map(size, ratio);
    QImage first;
    for (const QList<std::uint8_t>& order : orders) {
        TCableModel m = solved(12, 12, 12, 1, 1);
        QVERIFY(paintScene(map, m));
        for (const std::uint8_t code : order) {
            QVERIFY(m.adjust(code).found);
            QVERIFY(paintScene(map, m));
        }
        const QImage fresh = freshDrawing(m, size, ratio);
        QVERIFY2(map.image == fresh, qPrintable(cableText(m) + firstDifference(map.image, fresh)));
        if (first.isNull()) {
            first = map.image.copy();
        }
        QVERIFY(map.image == first);
    }
}

void TestScene::forceViewDrawnAsAfresh_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("0.76, a small screen") << 0.76;
    QTest::newRow("1") << 1.0;
    QTest::newRow("1.25") << 1.25;
    QTest::newRow("1.5") << 1.5;
    QTest::newRow("2") << 2.0;
}

// The force view is a moving part as the cable is: shown, moved with the
// cable and hidden again, step after step, the picture is a fresh drawing
// of what it shows.
void TestScene::forceViewDrawnAsAfresh() {
    QFETCH(qreal, ratio);
    const QSize size(scene::width, scene::height);
    TSceneMap map(size, ratio);
    TCableModel m = solved(12, 12, 12, 1, 1);
    std::optional<QPoint> box;
    // load1plus, load2plus, line1plus, line3min, load1plus, line2plus, load2plus, line1min
    const std::uint8_t steps[] = {3, 7, 1, 10, 3, 5, 7, 2};
    for (std::size_t i = 0; i <= std::size(steps); ++i) {
        TForceSurroundings around;
        around.previousBox = box;
        const TForceView view = layoutForces(m, around);
        const TForceView* forces = i % 3 != 2 ? &view : nullptr; // hidden now and then
        QVERIFY(paintScene(map, m, forces));
        const QImage fresh = freshDrawing(m, size, ratio, forces);
        QVERIFY2(map.image == fresh,
                 qPrintable(QString("step %1, %2, the view %3: ")
                                .arg(i)
                                .arg(cableText(m), forces ? "shown" : "hidden") +
                            firstDifference(map.image, fresh)));
        box = view.polygon.box.topLeft();
        if (i < std::size(steps)) {
            QVERIFY(m.adjust(steps[i]).found);
        }
    }
}

void TestScene::backgroundPutBackAsDrawn_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QImage::Format>("format");
    const QImage::Format rgb32 = QImage::Format_RGB32;
    QTest::newRow("0.76, a small screen") << 0.76 << rgb32;
    QTest::newRow("1") << 1.0 << rgb32;
    QTest::newRow("1.25") << 1.25 << rgb32;
    QTest::newRow("2") << 2.0 << rgb32;
    QTest::newRow("1.5, 3 bytes a pixel") << 1.5 << QImage::Format_RGB888;
    QTest::newRow("1, 8 pixels a byte") << 1.0 << QImage::Format_Mono;
}

// What is put back is what was drawn, pixel for pixel, and only there (and
// in the bytes it shares with it, in a picture of 8 pixels a byte).
void TestScene::backgroundPutBackAsDrawn() {
    QFETCH(qreal, ratio);
    QFETCH(QImage::Format, format);
    QImage drawn(canvas::devicePixels(QRect(0, 0, scene::width, scene::height), ratio).size(),
                 format);
    if (ratio >= 1.0) {
        drawn.setDevicePixelRatio(ratio);
    }
    {
        TCanvas c(&drawn);
        c.setScale(ratio < 1.0 ? ratio : 1.0);
        drawBackground(c, scene::width, scene::height);
    }
    const TBackground background(drawn);
    QImage picture = drawn.copy();
    picture.invertPixels();
    const QImage inverted = picture.copy();
    // Across a row of numbers, a support and the axes, from an odd column.
    const QRect area(17, 9, 301, 45);
    QVERIFY(background.putBack(picture, area));
    const int shared = format == QImage::Format_Mono ? 7 : 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const bool inside = area.contains(x, y);
            const bool outside = !area.adjusted(-shared, 0, shared, 0).contains(x, y);
            const QRgb expected = inside ? drawn.pixel(x, y) : inverted.pixel(x, y);
            if ((inside || outside) && picture.pixel(x, y) != expected) {
                QFAIL(qPrintable(QString("device pixel %1,%2 is %3, not %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(describe(picture.pixel(x, y)), describe(expected))));
            }
        }
    }
    QVERIFY(background.putBack(picture, picture.rect().adjusted(-5, -5, 5, 5)));
    QVERIFY2(picture == drawn, qPrintable(firstDifference(picture, drawn)));
}

void TestScene::showSceneHandsOverWhatChanged_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("0.76, a small screen") << 0.76;
    QTest::newRow("1") << 1.0;
    QTest::newRow("1.25") << 1.25;
    QTest::newRow("2") << 2.0;
}

// The screen is handed the whole picture first, then where it changed: every
// device pixel that changed, with a device pixel to spare all round for the
// screen's own rounding, and less than a fifth of the picture.
void TestScene::showSceneHandsOverWhatChanged() {
    QFETCH(qreal, ratio);
    const QSize size(scene::width, scene::height);
    TSceneMap map(size, ratio);
    TImageScreen screen(size, ratio);
    showScene(map, screen);
    QCOMPARE(screen.shows, 0); // no picture yet

    TCableModel m = solved(12, 12, 12, 1, 1);
    QVERIFY(paintScene(map, m));
    showScene(map, screen);
    QCOMPARE(screen.lastChanged, QRegion(0, 0, scene::width, scene::height));
    showScene(map, screen);
    QVERIFY(screen.lastChanged.isEmpty());

    QRandomGenerator random(20261224);
    for (int step = 0; step < 40; ++step) {
        const QImage before = map.image.copy();
        TCableModel next = m;
        if (!next.adjust(static_cast<std::uint8_t>(random.bounded(1, 11))).found) {
            continue;
        }
        m = next;
        QVERIFY(paintScene(map, m));
        showScene(map, screen);
        QRegion handed;
        long area = 0;
        for (const QRect& r : screen.lastChanged) {
            const QRect device = canvas::devicePixels(r, ratio);
            handed += device;
            area += long(device.width()) * device.height();
        }
        const long whole = long(map.image.width()) * map.image.height();
        QVERIFY2(area < whole / 5, qPrintable(QString("step %1: %2 of %3 device pixels handed over")
                                                  .arg(step)
                                                  .arg(area)
                                                  .arg(whole)));
        for (int y = 0; y < map.image.height(); ++y) {
            for (int x = 0; x < map.image.width(); ++x) {
                if (map.image.pixel(x, y) != before.pixel(x, y) &&
                    !withPixelToSpare(handed, QPoint(x, y))) {
                    QFAIL(qPrintable(QString("step %1: device pixel %2,%3 changed but was not "
                                             "handed over with a pixel to spare")
                                         .arg(step)
                                         .arg(x)
                                         .arg(y)));
                }
            }
        }
    }
}

// With no memory for the picture, nothing is drawn, the last picture stays,
// and the next drawing that gets memory works.
void TestScene::noMemoryKeepsThePicture() {
    TSceneMap map;
    const auto refuse = [](QSize) { return QImage(); };
    scene::setPictureSource(refuse);
    const bool firstWithout = paintScene(map, solved(12, 12, 12, 1, 1));
    scene::setPictureSource(scene::defaultPictureSource);
    QVERIFY(!firstWithout);
    QVERIFY(map.image.isNull());

    QVERIFY(paintScene(map, solved(12, 12, 12, 1, 1)));
    const QImage good = map.image.copy();
    scene::setPictureSource(refuse);
    const bool later = paintScene(map, solved(12, 12, 12, 25, 1)); // needs no new picture
    scene::setPictureSource(scene::defaultPictureSource);
    QVERIFY(later);
    QVERIFY(map.image != good);
}

// A picture its painter refuses (here one of a format nothing paints on) is
// not kept: the drawing fails, and the next one makes a picture afresh.
void TestScene::refusedPictureIsMadeAgain() {
    TSceneMap map;
    scene::setPictureSource([](QSize size) { return QImage(size, QImage::Format_Indexed8); });
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("QPainter::begin: .*"));
    const bool refused = paintScene(map, solved(12, 12, 12, 1, 1));
    scene::setPictureSource(scene::defaultPictureSource);
    QVERIFY(!refused);
    QVERIFY(map.image.isNull());

    // Its background is kept from the picture made afresh, step after step.
    TCableModel m = solved(12, 12, 12, 2, 1);
    for (const std::uint8_t code : {3, 1, 7, 10}) { // load1plus, line1plus, load2plus, line3min
        QVERIFY(paintScene(map, m));
        QCOMPARE(map.image.format(), QImage::Format_RGB32);
        const QImage fresh = freshDrawing(m);
        QVERIFY2(map.image == fresh, qPrintable(cableText(m) + firstDifference(map.image, fresh)));
        QVERIFY(m.adjust(code).found);
    }
}

// At a ratio of 2 the picture is the same, each pixel a block of four,
// except that text, the supports' rings and the cable are drawn finer.
void TestScene::sharperAtRatioTwo() {
    const TCableModel m = solved(12, 12, 12, 1, 1);
    TSceneMap one;
    TSceneMap two(QSize(scene::width, scene::height), 2.0);
    QVERIFY(paintScene(one, m));
    QVERIFY(paintScene(two, m));
    QCOMPARE(two.image.size(), QSize(2 * scene::width, 2 * scene::height));
    QCOMPARE(two.image.devicePixelRatio(), 2.0);

    const QList<QRgb> plain{qRgb(255, 255, 255), qRgb(0, 0, 192), qRgb(128, 128, 255),
                            qRgb(192, 192, 255), qRgb(255, 0, 0), qRgb(0, 0, 0),
                            qRgb(192, 192, 192)};
    const QImage& a = one.image;
    const auto inPlainSurroundings = [&](int x, int y) {
        for (int dy = -2; dy <= 2; ++dy) {
            for (int dx = -2; dx <= 2; ++dx) {
                const QPoint p(x + dx, y + dy);
                if (a.rect().contains(p) && !plain.contains(a.pixel(p))) {
                    return false;
                }
            }
        }
        return true;
    };
    const QList<QRect> rings{QRect(34, 14, 12, 12), QRect(1034, 14, 12, 12)};
    long compared = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (!inPlainSurroundings(x, y) ||
                std::any_of(rings.begin(), rings.end(),
                            [&](const QRect& r) { return r.contains(x, y); })) {
                continue;
            }
            ++compared;
            if (two.image.pixel(2 * x, 2 * y) != a.pixel(x, y) ||
                two.image.pixel(2 * x + 1, 2 * y + 1) != a.pixel(x, y)) {
                QFAIL(qPrintable(QString("pixel %1,%2: %3 at ratio 1, %4 at ratio 2")
                                     .arg(x)
                                     .arg(y)
                                     .arg(describe(a.pixel(x, y)))
                                     .arg(describe(two.image.pixel(2 * x, 2 * y)))));
            }
        }
    }
    QVERIFY(compared > long(a.width()) * a.height() * 9 / 10);

    // Text and cable are not pixels doubled: some aligned block of four differs within.
    const auto hasFinerDetail = [&](const QRect& logical) {
        for (int y = 2 * logical.top(); y < 2 * (logical.bottom() + 1); y += 2) {
            for (int x = 2 * logical.left(); x < 2 * (logical.right() + 1); x += 2) {
                const QRgb c = two.image.pixel(x, y);
                if (two.image.pixel(x + 1, y) != c || two.image.pixel(x, y + 1) != c ||
                    two.image.pixel(x + 1, y + 1) != c) {
                    return true;
                }
            }
        }
        return false;
    };
    QVERIFY(hasFinerDetail(QRect(80, 5, 12, 18)));  // the axis number 1
    QVERIFY(hasFinerDetail(QRect(10, 45, 30, 18))); // the axis number 1 down the side
    const QPoint load1 = scenePixel(m.loadPt[1].x, m.loadPt[1].y);
    QVERIFY(hasFinerDetail(QRect(load1 + QPoint(-12, 68), QSize(24, 22)))); // the weight's number
    QVERIFY(hasFinerDetail(QRect((QPoint(40, 20) + load1) / 2, QSize(8, 8)))); // the cable
}

// At 1.5 device pixels to the pixel every grid line and axis is whole device
// pixels of its own colour: no colour in the grid but the grid's own.
void TestScene::noBlendedGridAtRatioOneAndAHalf() {
    QImage image(QSize(scene::width, scene::height) * 1.5, QImage::Format_RGB32);
    image.setDevicePixelRatio(1.5);
    TCanvas c(&image);
    drawGrid(c, scene::width, scene::height);
    drawSupports(c, scene::width);
    c.release();
    const QList<QRgb> grid{qRgb(255, 255, 255), qRgb(0, 0, 192), qRgb(128, 128, 255),
                           qRgb(192, 192, 255), qRgb(255, 0, 0), qRgb(0, 0, 0)};
    QSet<int> widths;
    for (int y = 45; y < image.height(); ++y) {    // below the numbers along the top
        for (int x = 60; x < image.width(); ++x) { // right of those down the side
            QVERIFY2(grid.contains(image.pixel(x, y)),
                     qPrintable(QString("device pixel %1,%2: %3")
                                    .arg(x)
                                    .arg(y)
                                    .arg(describe(image.pixel(x, y)))));
        }
    }
    // Each grid line one or two device pixels wide.
    for (int x = 60, run = 0; x < image.width(); ++x) {
        if (image.pixel(x, 100) != qRgb(255, 255, 255)) {
            ++run;
        } else if (run > 0) {
            widths.insert(std::exchange(run, 0));
        }
    }
    QVERIFY(!widths.isEmpty());
    QVERIFY(QSet<int>({1, 2}).contains(widths));
}

QTEST_MAIN(TestScene)
#include "tst_scene.moc"
