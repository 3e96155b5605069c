// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The force view: its arrows and its polygon against the statics of the
// cable's joints, worked out here from the loads' places and weights alone;
// its layout over a table of cables (labels in the picture and apart, the
// box clear of the cable, the loads and the readout); and its pixels.

#include "cable_fixture.h"
#include "cable_model.h"
#include "cable_sweep.h"
#include "canvas.h"
#include "forces.h"
#include "readout.h"
#include "scene.h"
#include "translations.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QTest>
#include <QTranslator>

#include <cmath>
#include <mutex>
#include <string>
#include <vector>

namespace {

TCableModel solved(int l1, int l2, int l3, int w1, int w2) {
    TCableModel m = cableWith(l1, l2, l3, w1, w2);
    if (!m.setLimits()) {
        qFatal("no equilibrium for %d,%d,%d / %d,%d", l1, l2, l3, w1, w2);
    }
    return m;
}

std::string number(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", v);
    return text;
}

// What the joints' statics say, from the places of the loads and the
// supports and the weights, with nothing the model or the view derived:
// each line runs straight between its two ends.
struct TJoints {
    TVector load[3];  // 1 and 2; the supports at (0, 0) and (span, 0)
    double weight[3]; // of loads 1 and 2
    TVector along[4]; // unit vector of lines 1..3 from left to right

    explicit TJoints(const TCableModel& m) {
        const TVector left{0, 0}, right{cable::span, 0};
        load[1] = {m.loadPt[1].x, m.loadPt[1].y};
        load[2] = {m.loadPt[2].x, m.loadPt[2].y};
        weight[1] = m.loadPt[1].weight;
        weight[2] = m.loadPt[2].weight;
        const TVector ends[4] = {left, load[1], load[2], right};
        for (int i = 1; i <= 3; ++i) {
            const double dx = ends[i].x - ends[i - 1].x, dy = ends[i].y - ends[i - 1].y;
            const double length = std::hypot(dx, dy);
            along[i] = {dx / length, dy / length};
        }
    }
};

double cross(TVector a, TVector b) {
    return a.x * b.y - a.y * b.x;
}
double dot(TVector a, TVector b) {
    return a.x * b.x + a.y * b.y;
}
TVector vectorOf(QPointF from, QPointF to, double perForce) {
    return {(to.x() - from.x()) / perForce, (to.y() - from.y()) / perForce};
}

// Every arrow where the statics put it, to the view's scale: each starts at
// its load's pixel; the weight straight down, as long as the weight; each
// pull along its line, away from the load; and the three at a load add up to
// nothing, within tol force units. Empty when it holds.
std::string arrowFault(const TCableModel& m, const std::array<TForceArrow, 6>& arrows,
                       double perForce, double tol) {
    const TJoints j(m);
    std::string fault;
    for (int i = 1; i <= 2; ++i) {
        const QPointF pixel(scenePixel(m.loadPt[i].x, m.loadPt[i].y));
        TVector sum{0, 0};
        int seen = 0;
        for (const TForceArrow& a : arrows) {
            if (int(a.load) != i) {
                continue;
            }
            ++seen;
            const std::string what = "load " + std::to_string(i) + " arrow " +
                                     (a.line == 0 ? "weight" : "line " + std::to_string(a.line));
            if (a.base != pixel) {
                fault += what + " starts off the load's pixel; ";
            }
            const TVector v = vectorOf(a.base, a.tip, perForce);
            sum.x += v.x;
            sum.y += v.y;
            if (a.line == 0) {
                if (v.x != 0.0 || std::fabs(v.y - j.weight[i]) > 1e-9) {
                    fault += what + " is not the weight straight down; ";
                }
                continue;
            }
            // Away from the load: towards the line's other end.
            const TVector out = int(a.line) == i ? TVector{-j.along[a.line].x, -j.along[a.line].y}
                                                 : j.along[a.line];
            if (std::fabs(cross(v, out)) > tol || dot(v, out) <= 0.0) {
                fault += what + " is not along its line, away from the load (off by " +
                         number(cross(v, out)) + "); ";
            }
        }
        if (seen != 3) {
            fault += "load " + std::to_string(i) + " has " + std::to_string(seen) + " arrows; ";
        }
        if (std::hypot(sum.x, sum.y) > tol) {
            fault += "load " + std::to_string(i) + " is out of balance by " +
                     number(std::hypot(sum.x, sum.y)) + "; ";
        }
    }
    return fault;
}

// The polygon's points to a scale (pixels per force unit) against the
// statics: the load line straight down with the weights one under the other,
// each ray from the pole along its line, pointing back along the cable, and
// as long as that line's pulls at the loads (the arrows, to their scale).
std::string polygonFault(const TCableModel& m, QPointF top, QPointF joint, QPointF bottom,
                         QPointF pole, double perForce, const std::array<TForceArrow, 6>& arrows,
                         double arrowsPerForce, double tol) {
    const TJoints j(m);
    std::string fault;
    const TVector toJoint = vectorOf(top, joint, perForce);
    const TVector toBottom = vectorOf(joint, bottom, perForce);
    if (std::fabs(toJoint.x) > 1e-9 || std::fabs(toJoint.y - j.weight[1]) > 1e-9 ||
        std::fabs(toBottom.x) > 1e-9 || std::fabs(toBottom.y - j.weight[2]) > 1e-9) {
        fault += "the load line is not the weights one under the other; ";
    }
    const QPointF ends[4] = {{}, top, joint, bottom};
    for (std::size_t line = 1; line <= 3; ++line) {
        const TVector ray = vectorOf(pole, ends[line], perForce);
        if (std::fabs(cross(ray, j.along[line])) > tol || dot(ray, j.along[line]) >= 0.0) {
            fault += "ray " + std::to_string(line) + " is not along its line (off by " +
                     number(cross(ray, j.along[line])) + "); ";
        }
        for (const TForceArrow& a : arrows) {
            if (a.line == line) {
                const double pull =
                    std::hypot(a.tip.x() - a.base.x(), a.tip.y() - a.base.y()) / arrowsPerForce;
                if (std::fabs(std::hypot(ray.x, ray.y) - pull) > tol) {
                    fault += "ray " + std::to_string(line) + " is " +
                             number(std::hypot(ray.x, ray.y)) + " long, its line pulls with " +
                             number(pull) + "; ";
                }
            }
        }
    }
    // H: the pole's distance from the load line is every pull's sideways part.
    const double horizontal = (pole.x() - top.x()) / perForce;
    for (const TForceArrow& a : arrows) {
        if (a.line != 0 &&
            std::fabs(std::fabs(a.tip.x() - a.base.x()) / arrowsPerForce - horizontal) > tol) {
            fault += "H is not the sideways pull of line " + std::to_string(a.line) + "; ";
        }
    }
    return fault;
}

// The nice scales, in units of length per force unit, from small to large.
const std::vector<double>& niceScales() {
    static const std::vector<double> scales = [] {
        std::vector<double> out;
        for (int power = -6; power <= 2; ++power) {
            for (const double step : {1.0, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0, 8.0}) {
                out.push_back(step * std::pow(10.0, power));
            }
        }
        return out;
    }();
    return scales;
}

bool isNice(double v) {
    for (const double n : niceScales()) {
        if (std::fabs(v - n) <= 1e-12 * n) {
            return true;
        }
    }
    return false;
}

double nextNice(double v) {
    for (const double n : niceScales()) {
        if (n > v * (1 + 1e-9)) {
            return n;
        }
    }
    return v * 10;
}

bool inside(QPointF p) {
    return p.x() >= 0 && p.y() >= 0 && p.x() <= scene::width - 1 && p.y() <= scene::height - 1;
}

QPointF supportPixel(bool right) {
    return QPointF(right ? scene::rightSupportX : scene::leftSupportX, scene::supportY);
}

// The arrows' scale for the cable: a nice one; at it every weight's arrow
// ends no lower than its block's top and every arrow on a line that lies in
// the picture stays in it; at the next nice one something would not.
std::string arrowScaleFault(const TCableModel& m, const std::array<TForceArrow, 6>& arrows,
                            double lengthPerForce) {
    if (!isNice(lengthPerForce)) {
        return "scale " + number(lengthPerForce) + " is not a nice one; ";
    }
    const QPointF loads[3] = {{},
                              QPointF(scenePixel(m.loadPt[1].x, m.loadPt[1].y)),
                              QPointF(scenePixel(m.loadPt[2].x, m.loadPt[2].y))};
    const auto fits = [&](double factor) {
        for (const TForceArrow& a : arrows) {
            const QPointF tip = a.base + (a.tip - a.base) * factor;
            if (a.line == 0) {
                if (tip.y() - a.base.y() > scene::hangerLength + 1e-9) {
                    return false;
                }
                continue;
            }
            const QPointF start = a.line == 1 ? supportPixel(false) : loads[a.line - 1];
            const QPointF end = a.line == 3 ? supportPixel(true) : loads[a.line];
            if (inside(start) && inside(end) && !inside(tip)) {
                return false;
            }
        }
        return true;
    };
    std::string fault;
    if (!fits(1.0)) {
        fault += "an arrow runs over its block or out of the picture; ";
    }
    if (fits(nextNice(lengthPerForce) / lengthPerForce)) {
        fault += "scale " + number(lengthPerForce) + " is not the largest that fits; ";
    }
    return fault;
}

// The polygon's scale: nice, fitting polygonWidth by polygonHeight, and the
// largest that does.
std::string polygonScaleFault(const TForcePolygon& p, double lengthPerForce) {
    if (!isNice(lengthPerForce)) {
        return "polygon scale " + number(lengthPerForce) + " is not a nice one; ";
    }
    const auto fits = [&](double v) {
        const double s = v * scene::pixelsPerUnit;
        return p.pole.x * s <= forces::polygonWidth + 1e-9 &&
               p.bottom.y * s <= forces::polygonHeight + 1e-9;
    };
    std::string fault;
    if (!fits(lengthPerForce)) {
        fault += "the polygon does not fit its room; ";
    }
    if (fits(nextNice(lengthPerForce))) {
        fault += "polygon scale " + number(lengthPerForce) + " is not the largest that fits; ";
    }
    return fault;
}

// The places a layout must keep its labels and box off.
struct TPlaces {
    QRectF blocks[3];
    QRectF hangers[3];
    QLineF lines[4];
};

TPlaces placesOf(const TCableModel& m) {
    TPlaces p;
    QPointF ends[4] = {supportPixel(false), {}, {}, supportPixel(true)};
    for (int i = 1; i <= 2; ++i) {
        const QPointF q(scenePixel(m.loadPt[i].x, m.loadPt[i].y));
        ends[i] = q;
        p.blocks[i] = QRectF(q.x() - scene::blockWidth / 2, q.y() + scene::hangerLength,
                             scene::blockWidth, scene::blockHeight);
        p.hangers[i] = QRectF(q.x() - 1, q.y(), 2, scene::hangerLength);
    }
    for (int i = 1; i <= 3; ++i) {
        p.lines[i] = QLineF(ends[i - 1], ends[i]);
    }
    return p;
}

// Whether a line crosses a rectangle, sampled every half pixel.
bool crosses(const QLineF& line, const QRectF& r) {
    if (!QRectF(line.p1(), line.p2()).normalized().adjusted(-1, -1, 1, 1).intersects(r)) {
        return false;
    }
    const int steps = std::max(1, int(line.length() * 2));
    for (int k = 0; k <= steps; ++k) {
        if (r.contains(line.pointAt(double(k) / steps))) {
            return true;
        }
    }
    return false;
}

// Labels in the picture and apart, none over a load's block; every arrow
// whose tip is in the picture carries one; the box in the picture, clear of
// the cable, the loads, the readout and the arrows, its labels within it and
// apart. Empty when all holds.
std::string layoutFault(const TCableModel& m, const TForceView& v, const QRect& readout) {
    const QRect picture(0, 0, scene::width, scene::height);
    const TPlaces places = placesOf(m);
    std::string fault;
    std::vector<std::pair<std::string, QRect>> labels;
    for (const TForceArrow& a : v.arrows) {
        const std::string what = "load " + std::to_string(a.load) + " " +
                                 (a.line == 0 ? "weight" : "line " + std::to_string(a.line));
        if (inside(a.tip) && !a.label.shown) {
            fault += what + " has no label; ";
        }
        if (a.label.shown) {
            labels.push_back({what + " label", a.label.rect});
        }
    }
    labels.push_back({"the arrows' scale", v.scaleText.rect});
    labels.push_back({"the box", v.polygon.box});
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const auto& [what, r] = labels[i];
        if (!picture.contains(r)) {
            fault += what + " leaves the picture; ";
        }
        for (int k = 1; k <= 2; ++k) {
            if (QRectF(r).intersects(places.blocks[k])) {
                fault += what + " hides load " + std::to_string(k) + "'s number; ";
            }
        }
        if (r.intersects(readout)) {
            fault += what + " lies in the readout; ";
        }
        for (std::size_t o = 0; o < i; ++o) {
            if (r.intersects(labels[o].second)) {
                fault += what + " collides with " + labels[o].first + "; ";
            }
        }
    }
    const QRectF box(v.polygon.box);
    for (int i = 1; i <= 3; ++i) {
        if (crosses(places.lines[i], box)) {
            fault += "the box covers line " + std::to_string(i) + "; ";
        }
    }
    for (int k = 1; k <= 2; ++k) {
        if (box.intersects(places.hangers[k])) {
            fault += "the box covers load " + std::to_string(k) + "'s hanger; ";
        }
    }
    for (const TForceArrow& a : v.arrows) {
        if (crosses(QLineF(a.base, a.tip), box)) {
            fault += "the box covers an arrow; ";
        }
    }
    const TPolygonBox& p = v.polygon;
    const std::vector<std::pair<const char*, QRect>> inner{
        {"title", p.title.rect},   {"ray 1", p.rays[1].rect},       {"weight 1", p.weights[1].rect},
        {"ray 2", p.rays[2].rect}, {"weight 2", p.weights[2].rect}, {"ray 3", p.rays[3].rect},
        {"H", p.horizontal.rect},  {"scale", p.scaleText.rect}};
    for (std::size_t i = 0; i < inner.size(); ++i) {
        if (!p.box.adjusted(1, 1, -1, -1).contains(inner[i].second)) {
            fault += std::string("the box's ") + inner[i].first + " leaves it; ";
        }
        for (std::size_t o = 0; o < i; ++o) {
            if (inner[i].second.intersects(inner[o].second)) {
                fault += std::string("the box's ") + inner[i].first + " collides with its " +
                         inner[o].first + "; ";
            }
        }
    }
    // The column of labels keeps left of the load line, H below the polygon.
    for (const QRect& r :
         {p.rays[1].rect, p.rays[2].rect, p.rays[3].rect, p.weights[1].rect, p.weights[2].rect}) {
        if (r.right() >= p.top.x() - 1) {
            fault += "a label of the box lies over the load line; ";
        }
    }
    if (p.horizontal.rect.top() <= p.bottom.y()) {
        fault += "H's text is not below the polygon; ";
    }
    return fault;
}

TForceSurroundings around(const TCableModel& m) {
    TForceSurroundings a;
    a.keepClear.push_back(readoutArea(readoutRows(m)));
    return a;
}

QImage drawn(const TCableModel& m, const TForceView* view, qreal ratio = 1.0) {
    QImage image(QSize(scene::width, scene::height) * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    TCanvas c(&image);
    drawScene(c, m);
    if (view) {
        drawForces(c, *view);
    }
    c.release();
    return image;
}

} // namespace

class TestForces : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void loadForcesBalance();
    void everyReachableCableAgreesWithItsJoints();
    void cablesLaidOut_data();
    void cablesLaidOut();
    void layoutOverEveryLengthAtItsExtremeWeights();
    void boxStaysWhileItCoversNothing();
    void boxMovesOffWhatItWouldCover();
    void noViewWithoutABalance();
    void paintsOnlyWithinItsPlaces_data();
    void paintsOnlyWithinItsPlaces();
    void sharpAtEveryRatio_data();
    void sharpAtEveryRatio();
    void numbersInTheLocale();
    void labelsTranslated();
    void rightToLeftKeepsThePlaces();

private:
    QTranslator translator_;
};

void TestForces::cleanup() {
    QCoreApplication::removeTranslator(&translator_);
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}

// The starting cable by hand: load 1's weight 1 hangs on line 1 alone, line 2
// is level and carries H.
void TestForces::loadForcesBalance() {
    const TCableModel m = solved(12, 12, 12, 1, 1);
    const TOneBased<TLoadForces, 2> f = loadForces(m);
    QCOMPARE(f[1].weight.y, 1.0);
    QVERIFY(std::fabs(f[1].pull[1].y + 1.0) < 1e-3); // line 1 holds it all, up
    QVERIFY(std::fabs(f[1].pull[1].x + 0.644) < 1e-3);
    QVERIFY(std::fabs(f[1].pull[2].x - 0.644) < 1e-3);
    QVERIFY(std::fabs(f[1].pull[2].y) < 1e-3);
    QVERIFY(std::fabs(f[2].pull[2].x - 0.644) < 1e-3);
    const TForcePolygon p = forcePolygon(m);
    QVERIFY(std::fabs(p.pole.x - 0.644) < 1e-3);
    QVERIFY(std::fabs(p.pole.y - 1.0) < 1e-3); // level with the joint of the weights
    QCOMPARE(p.bottom.y, 2.0);
}

// Every cable the buttons can reach: its arrows and its polygon, each to its
// scale, against the statics of its joints, and the scales as chosen.
void TestForces::everyReachableCableAgreesWithItsJoints() {
    // Within the search's tolerance: the balance the model found is off by
    // less than it at each load, in force units.
    const double tol = cable::tolerance;
    std::mutex shortestLock;
    double shortest = 1e9; // the longest arrow of a cable, at its shortest
    QString shortestCable;
    const TSweep sweep = sweepReachableCables([&](int l1, int l2, int l3, int w1, int w2) {
        const TCableModel m = solved(l1, l2, l3, w1, w2);
        const TForceScale scale = arrowScale(m);
        const auto arrows = forceArrows(m, scale);
        const double k = scale.pixelsPerForce();
        std::string fault = arrowFault(m, arrows, k, tol);
        fault += arrowScaleFault(m, arrows, scale.lengthPerForce);
        const TForcePolygon p = forcePolygon(m);
        const TForceScale ps = polygonScale(m);
        const double s = ps.pixelsPerForce();
        const auto at = [&](TVector v) { return QPointF(v.x * s, v.y * s); };
        fault +=
            polygonFault(m, at(p.top), at(p.joint), at(p.bottom), at(p.pole), s, arrows, k, tol);
        fault += polygonScaleFault(p, ps.lengthPerForce);
        double longest = 0;
        for (const TForceArrow& a : arrows) {
            longest = std::max(longest, std::hypot(a.tip.x() - a.base.x(), a.tip.y() - a.base.y()));
        }
        const std::lock_guard<std::mutex> hold(shortestLock);
        if (longest < shortest) {
            shortest = longest;
            shortestCable =
                QString("lengths %1,%2,%3 weights %4,%5").arg(l1).arg(l2).arg(l3).arg(w1).arg(w2);
        }
        return fault;
    });
    QVERIFY2(sweep.firstFault.empty(), sweep.firstFault.c_str());
    QCOMPARE(sweep.passed, 5937500L);
    const QString seen =
        QString("the longest arrow of %1 is %2 pixels long").arg(shortestCable).arg(int(shortest));
    // Readable: no cable's longest arrow is shorter than three heads.
    QVERIFY2(int(shortest) >= 3 * forces::headLength, qPrintable(seen));
    qInfo("%s", qPrintable(seen));
}

void TestForces::cablesLaidOut_data() {
    QTest::addColumn<QList<int>>("config");
    QTest::newRow("starting cable") << QList<int>{12, 12, 12, 1, 1};
    QTest::newRow("the example of the words") << QList<int>{10, 20, 8, 3, 5};
    QTest::newRow("steepest line") << QList<int>{13, 24, 13, 1, 25};
    QTest::newRow("flattest cable") << QList<int>{1, 24, 1, 20, 20};
    QTest::newRow("load below the picture") << QList<int>{24, 24, 2, 1, 25};
    QTest::newRow("weights 1") << QList<int>{20, 10, 15, 1, 1};
    QTest::newRow("weights 25") << QList<int>{12, 12, 12, 25, 25};
    QTest::newRow("weights 1 and 25") << QList<int>{12, 12, 12, 1, 25};
    QTest::newRow("sum 26, long line 1") << QList<int>{24, 1, 1, 25, 25};
    QTest::newRow("sum 26, long line 2") << QList<int>{1, 24, 1, 1, 1};
    QTest::newRow("sum 50, short line 2") << QList<int>{24, 2, 24, 25, 25};
    QTest::newRow("sum 50, short line 1") << QList<int>{2, 24, 24, 25, 1};
}

// Each cable of the table laid out beside its readout's area: the arrows and
// the polygon in pixels where the statics put them, and the labels and the
// box where they hide nothing.
void TestForces::cablesLaidOut() {
    QFETCH(QList<int>, config);
    const TCableModel m = solved(config[0], config[1], config[2], config[3], config[4]);
    const TForceSurroundings a = around(m);
    const TForceView v = layoutForces(m, a);
    QVERIFY(v.valid);
    const double k = v.scale.pixelsPerForce();
    std::string fault = arrowFault(m, v.arrows, k, cable::tolerance);
    fault += arrowScaleFault(m, v.arrows, v.scale.lengthPerForce);
    const TPolygonBox& p = v.polygon;
    fault += polygonFault(m, p.top, p.joint, p.bottom, p.pole, p.scale.pixelsPerForce(), v.arrows,
                          k, cable::tolerance);
    fault += layoutFault(m, v, a.keepClear.front());
    QVERIFY2(fault.empty(), fault.c_str());
    // The values the labels carry.
    for (const TForceArrow& arrow : v.arrows) {
        if (arrow.line != 0 && arrow.label.shown) {
            QCOMPARE(arrow.label.text, QString::number(m.force[arrow.line], 'f', 2));
        }
    }
    QCOMPARE(p.rays[2].text, QString("line 2: %1").arg(m.force[2], 0, 'f', 2));
    QCOMPARE(p.weights[1].text, QString("load 1: %1").arg(config[3]));
}

// The layout for every set of lengths at the weights that spread the forces
// most (1 and 25 either way) and least (both 1, both 25).
void TestForces::layoutOverEveryLengthAtItsExtremeWeights() {
    long laidOut = 0;
    for (int l1 = 1; l1 <= 24; ++l1) {
        for (int l2 = 1; l2 <= 24; ++l2) {
            for (int l3 = 1; l3 <= 24; ++l3) {
                if (!cable::reachable(l1, l2, l3, 1, 1)) {
                    continue;
                }
                for (const auto& [w1, w2] : {std::pair{1, 25}, {25, 1}, {1, 1}, {25, 25}}) {
                    const TCableModel m = solved(l1, l2, l3, w1, w2);
                    const TForceSurroundings a = around(m);
                    const TForceView v = layoutForces(m, a);
                    const std::string fault = layoutFault(m, v, a.keepClear.front());
                    QVERIFY2(fault.empty(), qPrintable(QString("lengths %1,%2,%3 weights %4,%5: %6")
                                                           .arg(l1)
                                                           .arg(l2)
                                                           .arg(l3)
                                                           .arg(w1)
                                                           .arg(w2)
                                                           .arg(fault.c_str())));
                    ++laidOut;
                }
            }
        }
    }
    QCOMPARE(laidOut, 4 * 9500L);
}

// Step by step the box stays where it was as long as it covers nothing.
void TestForces::boxStaysWhileItCoversNothing() {
    TCableModel m = solved(12, 12, 12, 1, 1);
    TForceSurroundings a = around(m);
    const QPoint first = layoutForces(m, a).polygon.box.topLeft();
    a.previousBox = first;
    int moved = 0;
    for (int w = 2; w <= 6; ++w) {
        m.loadPt[1].weight = std::uint8_t(w);
        QVERIFY(m.solve());
        const TForceView v = layoutForces(m, a);
        if (v.polygon.box.topLeft() != first) {
            ++moved;
        }
    }
    QCOMPARE(moved, 0);
}

// Where the box was would now cover the cable: it goes where nothing is,
// and a place it was at before that is free again does not call it back.
void TestForces::boxMovesOffWhatItWouldCover() {
    const TCableModel m = solved(12, 12, 12, 1, 1);
    TForceSurroundings a = around(m);
    // Across line 2, level at y = 423, between the loads.
    a.previousBox = QPoint(400, 380);
    const TForceView v = layoutForces(m, a);
    QVERIFY(v.polygon.box.topLeft() != *a.previousBox);
    const std::string fault = layoutFault(m, v, a.keepClear.front());
    QVERIFY2(fault.empty(), fault.c_str());
    // From a free place it does not move.
    a.previousBox = v.polygon.box.topLeft();
    QCOMPARE(layoutForces(m, a).polygon.box, v.polygon.box);
}

void TestForces::noViewWithoutABalance() {
    TCableModel m = solved(12, 12, 12, 1, 1);
    m.validData = false;
    const TForceView v = layoutForces(m, around(m));
    QVERIFY(!v.valid);
    QVERIFY(v.places().empty());
    QCOMPARE(drawn(m, &v), drawn(m, nullptr));
}

void TestForces::paintsOnlyWithinItsPlaces_data() {
    QTest::addColumn<QList<int>>("config");
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("starting cable") << QList<int>{12, 12, 12, 1, 1} << 1.0;
    QTest::newRow("starting cable at 1.5") << QList<int>{12, 12, 12, 1, 1} << 1.5;
    QTest::newRow("example at 2") << QList<int>{10, 20, 8, 3, 5} << 2.0;
    QTest::newRow("load below the picture") << QList<int>{24, 24, 2, 1, 25} << 1.0;
    QTest::newRow("crowded at the right support") << QList<int>{24, 1, 1, 25, 25} << 1.25;
}

// Drawn over the picture, the view changes only pixels within the places it
// says it may paint, so that those places are all the screen needs again.
void TestForces::paintsOnlyWithinItsPlaces() {
    QFETCH(QList<int>, config);
    QFETCH(qreal, ratio);
    const TCableModel m = solved(config[0], config[1], config[2], config[3], config[4]);
    const TForceView v = layoutForces(m, around(m));
    const QImage plain = drawn(m, nullptr, ratio);
    const QImage with = drawn(m, &v, ratio);
    QRegion places;
    for (const QRect& r : v.places()) {
        places += canvas::devicePixels(r, ratio);
    }
    int changed = 0;
    for (int y = 0; y < plain.height(); ++y) {
        for (int x = 0; x < plain.width(); ++x) {
            if (plain.pixel(x, y) != with.pixel(x, y)) {
                ++changed;
                QVERIFY2(places.contains(QPoint(x, y)),
                         qPrintable(QString("device pixel %1,%2 changed outside").arg(x).arg(y)));
            }
        }
    }
    QVERIFY(changed > 1000);
}

void TestForces::sharpAtEveryRatio_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("1") << 1.0;
    QTest::newRow("1.5") << 1.5;
    QTest::newRow("2") << 2.0;
}

// The straight parts (the weights' arrows, the load line, the box's frame
// and grounds) cover whole device pixels in their own colours, at any ratio.
void TestForces::sharpAtEveryRatio() {
    QFETCH(qreal, ratio);
    const TCableModel m = solved(12, 12, 12, 1, 1);
    const TForceView v = layoutForces(m, around(m));
    const QImage image = drawn(m, &v, ratio);
    const auto at = [&](QPointF p) {
        return image.pixel(int(std::floor((p.x() + 0.5) * ratio)),
                           int(std::floor((p.y() + 0.5) * ratio)));
    };
    // Load 1's weight, down its hanger from (300, 423): three pixels wide.
    for (const int dx : {-1, 0, 1}) {
        QCOMPARE(at(QPointF(300 + dx, 423 + 30)), forces::arrowColour.rgb());
    }
    QCOMPARE(at(QPointF(302, 453)), qRgb(255, 255, 255)); // no smear beside it
    // The load line half way down, and the box's frame and ground.
    const TPolygonBox& p = v.polygon;
    QCOMPARE(at(QPointF(p.top.x(), (p.top.y() + p.joint.y()) / 2)), forces::arrowColour.rgb());
    QCOMPARE(at(QPointF(p.box.left(), p.box.center().y())), forces::frameColour.rgb());
    QCOMPARE(at(QPointF(p.box.left() + 1, p.box.center().y())), qRgb(255, 255, 255));
    QCOMPARE(at(QPointF(p.box.right(), p.box.top() + 3)), forces::frameColour.rgb());
    // At device pixel accuracy: nothing of the load line's colour bleeds
    // into the device pixels next to it.
    const int left = int(std::floor((p.top.x() - 1) * ratio)) - 1;
    const int y = int(std::floor((p.top.y() + p.joint.y()) / 2 * ratio));
    QCOMPARE(image.pixel(left, y), qRgb(255, 255, 255));
}

// Numbers with the locale's decimal separator, the digits 0-9.
void TestForces::numbersInTheLocale() {
    const TCableModel m = solved(10, 20, 8, 3, 5);
    TForceSurroundings a = around(m);
    a.locale = QLocale(QLocale::German, QLocale::Germany);
    const TForceView german = layoutForces(m, a);
    QCOMPARE(german.arrows[1].label.text, QString("3,10"));
    QCOMPARE(german.polygon.horizontal.text, QString("H = 1,06"));
    QCOMPARE(german.polygon.scaleText.text, QString("1 force unit = 0,4 units of length"));
    a.locale = QLocale(QLocale::Arabic, QLocale::Egypt);
    const TForceView arabic = layoutForces(m, a);
    // Arabic with the digits 0-9 takes the full stop, as glibc's ar_EG does.
    QCOMPARE(arabic.arrows[1].label.text, QString("3.10"));
    QVERIFY2(arabic.scaleText.text.contains("0.3") && !arabic.scaleText.text.contains(u'\u066B'),
             qPrintable(arabic.scaleText.text));
}

// In another language the texts are its own, and the layout still hides
// nothing.
void TestForces::labelsTranslated() {
    QVERIFY(loadProgramTranslation(translator_, "de"));
    QCoreApplication::installTranslator(&translator_);
    const TCableModel m = solved(10, 20, 8, 3, 5);
    TForceSurroundings a = around(m);
    a.locale = QLocale(QLocale::German, QLocale::Germany);
    const TForceView v = layoutForces(m, a);
    QVERIFY2(!v.polygon.title.text.contains("Force"), qPrintable(v.polygon.title.text));
    QVERIFY2(v.polygon.rays[1].text.endsWith("3,10") && !v.polygon.rays[1].text.startsWith("line"),
             qPrintable(v.polygon.rays[1].text));
    QVERIFY2(!v.scaleText.text.contains("units"), qPrintable(v.scaleText.text));
    const std::string fault = layoutFault(m, v, a.keepClear.front());
    QVERIFY2(fault.empty(), fault.c_str());
}

// Right to left, the picture stays a coordinate drawing: the same places,
// the same pixels.
void TestForces::rightToLeftKeepsThePlaces() {
    const TCableModel m = solved(10, 20, 8, 3, 5);
    const TForceView ltr = layoutForces(m, around(m));
    const QImage before = drawn(m, &ltr);
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    const TForceView rtl = layoutForces(m, around(m));
    QCOMPARE(rtl.polygon.box, ltr.polygon.box);
    QCOMPARE(rtl.scaleText.rect, ltr.scaleText.rect);
    for (std::size_t i = 0; i < ltr.arrows.size(); ++i) {
        QCOMPARE(rtl.arrows[i].label.rect, ltr.arrows[i].label.rect);
    }
    QCOMPARE(drawn(m, &rtl), before);
}

QTEST_MAIN(TestForces)
#include "tst_forces.moc"
