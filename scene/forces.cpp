// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "forces.h"

#include "canvas.h"
#include "number_format.h"

#include <QCoreApplication>
#include <QHash>
#include <QRectF>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

TVector unit(TVector v) {
    const double length = vectorLength(v);
    return {v.x / length, v.y / length};
}

TVector scaled(TVector v, double f) {
    return {v.x * f, v.y * f};
}

QPointF pointOf(TVector v) {
    return QPointF(v.x, v.y);
}

QPointF loadPixel(const TCableModel& m, std::size_t i) {
    return QPointF(scenePixel(m.loadPt[i].x, m.loadPt[i].y));
}

// Where each line starts and ends in the picture: line 1 from the left
// support, line 3 to the right one.
QPointF lineEnd(const TCableModel& m, std::size_t line, bool right) {
    const std::size_t point = right ? line : line - 1; // 0 and 3 are the supports
    if (point == 0) {
        return QPointF(scene::leftSupportX, scene::supportY);
    }
    if (point == 3) {
        return QPointF(scene::rightSupportX, scene::supportY);
    }
    return loadPixel(m, point);
}

// Within the picture's pixels, from the first to the last.
bool inPicture(QPointF p, int width, int height) {
    return p.x() >= 0 && p.y() >= 0 && p.x() <= width - 1 && p.y() <= height - 1;
}

// How far from p, inside the picture, a ray in direction d may run before its
// tip leaves the picture.
double roomAlong(QPointF p, TVector d, int width, int height) {
    double room = std::numeric_limits<double>::infinity();
    if (d.x > 0) {
        room = std::min(room, (width - 1 - p.x()) / d.x);
    } else if (d.x < 0) {
        room = std::min(room, -p.x() / d.x);
    }
    if (d.y > 0) {
        room = std::min(room, (height - 1 - p.y()) / d.y);
    } else if (d.y < 0) {
        room = std::min(room, -p.y() / d.y);
    }
    return std::max(0.0, room);
}

// A scale written as a decimal number, with as few decimals as it needs and
// at least one: "1.5", "2.0", "0.25".
QString scaleNumber(TForceScale scale, const QLocale& locale) {
    int decimals = 1;
    while (decimals < 6) {
        const double shifted = scale.lengthPerForce * std::pow(10.0, decimals);
        if (std::fabs(shifted - std::round(shifted)) < 1e-6) {
            break;
        }
        ++decimals;
    }
    return formatFixed(scale.lengthPerForce, decimals, locale);
}

// ---- plane geometry on the picture's pixels ----

struct TSegment {
    QPointF a, b;
    double radius; // half the stroke's width
};

double pointToRect(QPointF p, const QRectF& r) {
    const double dx = std::max({r.left() - p.x(), 0.0, p.x() - r.right()});
    const double dy = std::max({r.top() - p.y(), 0.0, p.y() - r.bottom()});
    return std::sqrt(dx * dx + dy * dy);
}

double pointToSegment(QPointF p, QPointF a, QPointF b) {
    const QPointF ab = b - a;
    const double length2 = QPointF::dotProduct(ab, ab);
    double t = length2 > 0 ? QPointF::dotProduct(p - a, ab) / length2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    const QPointF off = p - (a + ab * t);
    return std::sqrt(QPointF::dotProduct(off, off));
}

// Whether the segment crosses the rectangle (Liang and Barsky's clipping).
bool segmentMeetsRect(QPointF a, QPointF b, const QRectF& r) {
    if (std::max(a.x(), b.x()) < r.left() || std::min(a.x(), b.x()) > r.right() ||
        std::max(a.y(), b.y()) < r.top() || std::min(a.y(), b.y()) > r.bottom()) {
        return false;
    }
    double t0 = 0.0, t1 = 1.0;
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x() - r.left(), r.right() - a.x(), a.y() - r.top(), r.bottom() - a.y()};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0) {
                return false;
            }
        } else {
            const double t = q[i] / p[i];
            if (p[i] < 0.0) {
                t0 = std::max(t0, t);
            } else {
                t1 = std::min(t1, t);
            }
            if (t0 > t1) {
                return false;
            }
        }
    }
    return true;
}

// A stroke, as wide as it is, meets the rectangle.
bool strokeMeetsRect(const TSegment& s, const QRectF& r) {
    return segmentMeetsRect(s.a, s.b, r.adjusted(-s.radius, -s.radius, s.radius, s.radius));
}

double segmentToRect(const TSegment& s, const QRectF& r) {
    if (segmentMeetsRect(s.a, s.b, r)) {
        return 0.0;
    }
    double d = std::min(pointToRect(s.a, r), pointToRect(s.b, r));
    for (const QPointF corner : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()}) {
        d = std::min(d, pointToSegment(corner, s.a, s.b));
    }
    return std::max(0.0, d - s.radius);
}

double rectToRect(const QRectF& a, const QRectF& b) {
    const double dx = std::max({b.left() - a.right(), 0.0, a.left() - b.right()});
    const double dy = std::max({b.top() - a.bottom(), 0.0, a.top() - b.bottom()});
    return std::sqrt(dx * dx + dy * dy);
}

// Whether two rectangles share an area: QRectF's own test, without its care
// for rectangles of negative size, which these never are.
bool overlaps(const QRectF& a, const QRectF& b) {
    return a.left() < b.right() && b.left() < a.right() && a.top() < b.bottom() &&
           b.top() < a.bottom();
}

// What the force view must not cover (hard) and had better not (soft).
struct TObstacles {
    std::vector<TSegment> segments;
    std::vector<QRectF> rects;

    // The distance from the rectangle to the nearest of them, or, as soon as
    // one is found as near as floor, that one's.
    double distance(const QRectF& r,
                    double floor = -std::numeric_limits<double>::infinity()) const {
        double d = std::numeric_limits<double>::infinity();
        for (const QRectF& o : rects) {
            d = std::min(d, rectToRect(o, r));
            if (d <= floor) {
                return d;
            }
        }
        for (const TSegment& s : segments) {
            d = std::min(d, segmentToRect(s, r));
            if (d <= floor) {
                return d;
            }
        }
        return d;
    }
    bool meets(const QRectF& r) const {
        for (const QRectF& o : rects) {
            if (overlaps(o, r)) {
                return true;
            }
        }
        for (const TSegment& s : segments) {
            if (strokeMeetsRect(s, r)) {
                return true;
            }
        }
        return false;
    }
    int hits(const QRectF& r) const {
        int n = 0;
        for (const QRectF& o : rects) {
            n += overlaps(o, r);
        }
        for (const TSegment& s : segments) {
            n += strokeMeetsRect(s, r);
        }
        return n;
    }
};

// A load's block, with its number.
QRectF blockOf(QPointF load) {
    using namespace scene;
    return QRectF(load.x() - blockWidth / 2, load.y() + hangerLength, blockWidth, blockHeight);
}

// ---- texts ----

// The labels' texts measured, each once: a step changes a few numbers, and
// measuring a text costs more than laying out all the rest.
struct TFonts {
    TCanvas measure{nullptr};

    int width(const QString& text, bool bold) {
        static QHash<QString, int> widths[2];
        QHash<QString, int>& known = widths[bold];
        if (const auto it = known.constFind(text); it != known.constEnd()) {
            return *it;
        }
        if (known.size() >= 512) { // the numbers come and go
            known.clear();
        }
        measure.Font().Name = canvas::typeface;
        measure.Font().Height = forces::labelFontHeight;
        measure.Font().Style = bold ? TFontStyle::fsBold : TFontStyle::fsNormal;
        return *known.insert(text, measure.TextWidth(text));
    }
    // The label's ground for a text whose top left goes at (x, y).
    QSize groundOf(const QString& text, bool bold) {
        return QSize(width(text, bold) + 2 * forces::labelPad, forces::labelFontHeight + 2);
    }
};

QString rayText(std::size_t line, double tension, const QLocale& locale) {
    //: The force polygon in the picture: the ray of line %1 of the cable and its tension %2 (a
    //: decimal number such as 3.10). Keep it short: it stands beside the polygon
    return QCoreApplication::translate("readout", "line %1: %2")
        .arg(line)
        .arg(formatFixed(tension, 2, locale));
}

QString weightText(std::size_t load, int weight) {
    //: The force polygon in the picture: the piece of the load line that is the weight of load
    //: %1, and that weight %2 (a whole number). Keep it short: it stands beside the polygon
    return QCoreApplication::translate("readout", "load %1: %2").arg(load).arg(weight);
}

QString horizontalText(double pull, const QLocale& locale) {
    //: The force polygon in the picture: H, the horizontal pull that all lines share, measured
    //: from the load line to the pole; %1 a decimal number such as 0.64
    return QCoreApplication::translate("readout", "H = %1").arg(formatFixed(pull, 2, locale));
}

QString titleText() {
    //: The title of the box in the picture that holds the force polygon of the cable
    return QCoreApplication::translate("readout", "Force polygon");
}

QString polygonScaleText(TForceScale scale, const QLocale& locale) {
    //: The scale of the force polygon, written in its box: %1 is a decimal number such as 0.5
    //: or 2.0; a unit of length is one square of the picture's grid
    return QCoreApplication::translate("readout", "1 force unit = %1 units of length")
        .arg(scaleNumber(scale, locale));
}

QString arrowScaleText(TForceScale scale, const QLocale& locale) {
    //: The scale of the force arrows at the loads, written in the picture: %1 is a decimal
    //: number such as 0.5 or 2.0; a unit of length is one square of the picture's grid
    return QCoreApplication::translate("readout", "Force arrows: 1 force unit = %1 units of length")
        .arg(scaleNumber(scale, locale));
}

// ---- the polygon's box ----

constexpr int labelHeight = forces::labelFontHeight + 2;
constexpr int columnGap = 8; // from the labels to the load line
constexpr int tick = 5;      // the marks at the load line's points, and at H's ends

// Labels stacked in a column in their order, each as near its wish (the top
// it would like) as the others let it, none above lo: the least squares of
// the moves, found by pooling neighbours that would overlap.
std::vector<int> stacked(const std::vector<double>& wishes, int height, int lo) {
    struct TPool {
        double sum;
        int count;
        double top() const { return sum / count; }
    };
    std::vector<TPool> pools;
    for (std::size_t i = 0; i < wishes.size(); ++i) {
        // Shifted by the heights before it, the tops must only not go down.
        pools.push_back({wishes[i] - double(i) * height, 1});
        while (pools.size() > 1 && pools[pools.size() - 2].top() > pools.back().top()) {
            pools[pools.size() - 2].sum += pools.back().sum;
            pools[pools.size() - 2].count += pools.back().count;
            pools.pop_back();
        }
    }
    std::vector<int> tops;
    for (const TPool& pool : pools) {
        for (int k = 0; k < pool.count; ++k) {
            tops.push_back(int(std::lround(pool.top())) + int(tops.size()) * height);
        }
    }
    const int shift = std::max(0, lo - tops.front());
    for (int& t : tops) {
        t += shift;
    }
    return tops;
}

// The box with its top left at (0, 0), as large as what it holds.
void fillBox(TPolygonBox& p, const TCableModel& m, const TForcePolygon& polygon, TFonts& fonts,
             const QLocale& locale) {
    using namespace forces;
    const auto label = [&](const QString& text, bool bold, QPoint topLeft) {
        return TForceLabel{text, QRect(topLeft, fonts.groundOf(text, bold)), true};
    };
    p.title = label(titleText(), true, QPoint(boxPad, boxPad));

    // The column, top to bottom: line 1 at the top, load 1's weight, line 2
    // at the joint, load 2's weight, line 3 at the bottom; as wide as the
    // widest numbers they may hold (every digit is as wide as any other),
    // so the polygon keeps its place as the numbers change.
    std::array<TForceLabel, 5> column{
        label(rayText(1, m.force[1], locale), true, {}),
        label(weightText(1, m.loadPt[1].weight), true, {}),
        label(rayText(2, m.force[2], locale), true, {}),
        label(weightText(2, m.loadPt[2].weight), true, {}),
        label(rayText(3, m.force[3], locale), true, {}),
    };
    int columnWidth = 0;
    for (std::size_t i = 1; i <= 3; ++i) {
        columnWidth =
            std::max(columnWidth, fonts.groundOf(rayText(i, 88.88, locale), true).width());
    }
    for (std::size_t i = 1; i <= 2; ++i) {
        columnWidth = std::max(columnWidth, fonts.groundOf(weightText(i, 88), true).width());
    }

    const double s = p.scale.pixelsPerForce();
    const QPointF origin(boxPad + columnWidth + columnGap,
                         boxPad + labelHeight + 4 + labelHeight / 2);
    const auto place = [&](TVector v) { return origin + pointOf(scaled(v, s)); };
    p.top = place(polygon.top);
    p.joint = place(polygon.joint);
    p.bottom = place(polygon.bottom);
    p.pole = place(polygon.pole);

    const std::vector<double> levels{p.top.y(), (p.top.y() + p.joint.y()) / 2, p.joint.y(),
                                     (p.joint.y() + p.bottom.y()) / 2, p.bottom.y()};
    std::vector<double> wishes;
    for (const double y : levels) {
        wishes.push_back(y - labelHeight / 2.0);
    }
    const std::vector<int> tops = stacked(wishes, labelHeight, boxPad + labelHeight + 4);
    const int right = int(origin.x()) - columnGap;
    for (std::size_t i = 0; i < column.size(); ++i) {
        column[i].rect.moveTopRight(QPoint(right - 1, tops[i]));
    }
    p.rays[1] = column[0];
    p.weights[1] = column[1];
    p.rays[2] = column[2];
    p.weights[2] = column[3];
    p.rays[3] = column[4];

    // H measured below the polygon and its labels, its text centred below.
    p.measureY =
        std::max(p.bottom.y() + labelHeight / 2.0, double(column[4].rect.bottom() + 1)) + 8;
    p.horizontal = label(horizontalText(m.horizontalPull(), locale), true, {});
    QRect h = p.horizontal.rect;
    h.moveTop(int(std::ceil(p.measureY)) + tick + 2);
    h.moveLeft(std::max(boxPad, int(std::lround((p.top.x() + p.pole.x()) / 2 - h.width() / 2.0))));
    p.horizontal.rect = h;

    p.scaleText =
        label(polygonScaleText(p.scale, locale), false, QPoint(boxPad, h.top() + h.height() + 6));
    const int width = std::max({p.title.rect.right(), h.right(), p.scaleText.rect.right(),
                                int(std::ceil(p.pole.x())) + 4}) +
                      1 + boxPad;
    p.box = QRect(0, 0, width, p.scaleText.rect.bottom() + 1 + boxPad);
}

// The box moved by that much.
void moveBox(TPolygonBox& p, QPoint by) {
    const QPointF f(by);
    p.box.translate(by);
    p.top += f;
    p.joint += f;
    p.bottom += f;
    p.pole += f;
    p.measureY += by.y();
    for (TForceLabel* l : {&p.title, &p.horizontal, &p.scaleText, &p.rays[1], &p.rays[2],
                           &p.rays[3], &p.weights[1], &p.weights[2]}) {
        l->rect.translate(by);
    }
}

// ---- labels of the arrows ----

// Where a label of that size lies when its edge is r pixels from p in
// direction v.
QRect besides(QPointF p, QPointF v, double r, QSize size) {
    const double hx = size.width() / 2.0, hy = size.height() / 2.0;
    double reach = std::numeric_limits<double>::infinity();
    if (std::fabs(v.x()) > 1e-9) {
        reach = std::min(reach, hx / std::fabs(v.x()));
    }
    if (std::fabs(v.y()) > 1e-9) {
        reach = std::min(reach, hy / std::fabs(v.y()));
    }
    const QPointF centre = p + v * (r + reach);
    return QRect(int(std::lround(centre.x() - hx)), int(std::lround(centre.y() - hy)), size.width(),
                 size.height());
}

// A search for a label's place among candidates offered best first: the
// first that meets nothing hard and nothing soft ends it; failing that, the
// first that meets nothing hard and the fewest soft things is kept.
class TPlaceSearch {
public:
    TPlaceSearch(const QRect& picture, const TObstacles& hard, const TObstacles& soft)
        : picture_(picture), hard_(hard), soft_(soft) {}

    // True when the search is over.
    bool offer(const QRect& c) {
        if (!picture_.contains(c) || hard_.meets(QRectF(c).adjusted(-1, -1, 1, 1))) {
            return false;
        }
        const int n = soft_.hits(QRectF(c));
        if (n < fewest_) {
            best = c;
            fewest_ = n;
        }
        return n == 0;
    }

    std::optional<QRect> best;

private:
    const QRect& picture_;
    const TObstacles& hard_;
    const TObstacles& soft_;
    int fewest_ = std::numeric_limits<int>::max();
};

// The places a label of an arrow may take, best first: beside its tip, past
// it, beside its shaft, and so on further out; then, for an arrow under a
// place kept clear, all round it further still.
void searchBesides(const TForceArrow& a, QSize size, TPlaceSearch& search) {
    QPointF d = a.tip - a.base;
    const double length = std::sqrt(QPointF::dotProduct(d, d));
    d = length > 0 ? d / length : QPointF(0, 1);
    const QPointF n(-d.y(), d.x());
    const double k = std::sqrt(0.5);
    for (const double r : {3.0, 10.0, 20.0, 34.0, 52.0}) {
        for (const QPointF v : {n, -n, d, (d + n) * k, (d - n) * k}) {
            if (search.offer(besides(a.tip, v, r, size))) {
                return;
            }
        }
        if (length > 30) {
            for (const double t : {0.6, 0.3}) {
                const QPointF p = a.base + (a.tip - a.base) * t;
                if (search.offer(besides(p, n, r, size)) || search.offer(besides(p, -n, r, size))) {
                    return;
                }
            }
        }
        if (search.offer(besides(a.tip, (n - d) * k, r, size)) ||
            search.offer(besides(a.tip, (-n - d) * k, r, size))) {
            return;
        }
    }
    if (search.best) {
        return;
    }
    for (double r = 70; r <= 250; r += 20) {
        for (int step = 0; step < 16; ++step) {
            const double angle = step * std::numbers::pi / 8;
            if (search.offer(besides(a.tip, QPointF(std::cos(angle), std::sin(angle)), r, size))) {
                return;
            }
        }
    }
}

} // namespace

TOneBased<TLoadForces, 2> loadForces(const TCableModel& m) {
    const TVector u1 = unit(m.segment[1]), u2 = unit(m.segment[2]), u3 = unit(m.segment[3]);
    TOneBased<TLoadForces, 2> f;
    f[1].weight = {0.0, double(m.loadPt[1].weight)};
    f[1].pull[1] = scaled(u1, -m.force[1]);
    f[1].pull[2] = scaled(u2, m.force[2]);
    f[2].weight = {0.0, double(m.loadPt[2].weight)};
    f[2].pull[1] = scaled(u2, -m.force[2]);
    f[2].pull[2] = scaled(u3, m.force[3]);
    return f;
}

TForcePolygon forcePolygon(const TCableModel& m) {
    const double w1 = m.loadPt[1].weight, w2 = m.loadPt[2].weight;
    // Line 1 pulls load 1 towards the left support; in the polygon its ray
    // runs from the pole to the top, so the pole lies line 1's tension along
    // line 1 from the top.
    return {{0.0, 0.0}, {0.0, w1}, {0.0, w1 + w2}, scaled(unit(m.segment[1]), m.force[1])};
}

TForceScale niceScaleBelow(double limit) {
    static const std::vector<double> nice = [] {
        std::vector<double> v;
        for (int power = 2; power >= -6; --power) {
            for (const double step : {8.0, 6.0, 5.0, 4.0, 3.0, 2.5, 2.0, 1.5, 1.0}) {
                v.push_back(step * std::pow(10.0, power));
            }
        }
        return v;
    }();
    for (const double v : nice) {
        if (v <= limit * (1.0 + 1e-12)) {
            return {v};
        }
    }
    return {nice.back()};
}

TForceScale arrowScale(const TCableModel& m, int width, int height) {
    const double heaviest = std::max(m.loadPt[1].weight, m.loadPt[2].weight);
    double limit = double(scene::hangerLength) / heaviest; // pixels per force unit
    const TOneBased<TLoadForces, 2> f = loadForces(m);
    for (std::size_t i = 1; i <= 2; ++i) {
        for (std::size_t side = 1; side <= 2; ++side) {
            const std::size_t line = i + side - 1;
            if (!inPicture(lineEnd(m, line, false), width, height) ||
                !inPicture(lineEnd(m, line, true), width, height)) {
                continue; // its line leaves the picture: so may the arrow
            }
            const TVector pull = f[i].pull[side];
            const double size = vectorLength(pull);
            limit = std::min(limit, roomAlong(loadPixel(m, i), unit(pull), width, height) / size);
        }
    }
    return niceScaleBelow(limit / scene::pixelsPerUnit);
}

TForceScale polygonScale(const TCableModel& m) {
    const double weights = m.loadPt[1].weight + m.loadPt[2].weight;
    const double limit =
        std::min(forces::polygonHeight / weights, forces::polygonWidth / m.horizontalPull());
    return niceScaleBelow(limit / scene::pixelsPerUnit);
}

std::array<TForceArrow, 6> forceArrows(const TCableModel& m, TForceScale scale) {
    const double k = scale.pixelsPerForce();
    const TOneBased<TLoadForces, 2> f = loadForces(m);
    std::array<TForceArrow, 6> arrows;
    std::size_t n = 0;
    for (std::size_t i = 1; i <= 2; ++i) {
        const QPointF base = loadPixel(m, i);
        const std::array<std::pair<std::size_t, TVector>, 3> each{
            {{0, f[i].weight}, {i, f[i].pull[1]}, {i + 1, f[i].pull[2]}}};
        for (const auto& [line, force] : each) {
            TForceArrow& a = arrows[n++];
            a.load = i;
            a.line = line;
            a.force = force;
            a.base = base;
            a.tip = base + pointOf(scaled(force, k));
        }
    }
    return arrows;
}

std::vector<QRect> TForceView::places() const {
    std::vector<QRect> out;
    if (!valid) {
        return out;
    }
    const int reach = forces::headSpread + forces::arrowWidth + 2;
    for (const TForceArrow& a : arrows) {
        out.push_back(QRectF(a.base, a.tip)
                          .normalized()
                          .toAlignedRect()
                          .adjusted(-reach, -reach, reach, reach));
        if (a.label.shown) {
            out.push_back(a.label.rect);
        }
    }
    out.push_back(scaleText.rect);
    out.push_back(polygon.box);
    return out;
}

namespace {

void addCable(TObstacles& o, const TCableModel& m) {
    for (std::size_t line = 1; line <= 3; ++line) {
        o.segments.push_back(
            {lineEnd(m, line, false), lineEnd(m, line, true), scene::cableWidth / 2.0});
    }
}

void addSupports(TObstacles& o) {
    for (const int x : {scene::leftSupportX, scene::rightSupportX}) {
        o.rects.push_back(QRectF(x - scene::supportHalf, 0, 2 * scene::supportHalf,
                                 scene::supportY + scene::supportHalf));
    }
}

void addBlocks(TObstacles& o, const TCableModel& m) {
    for (std::size_t i = 1; i <= 2; ++i) {
        o.rects.push_back(blockOf(loadPixel(m, i)));
    }
}

void addKeptClear(TObstacles& o, const TForceSurroundings& around) {
    for (const QRect& r : around.keepClear) {
        o.rects.push_back(QRectF(r));
    }
}

// Where the force polygon's box goes: where it was, while that is still free
// of everything by forces::boxClearance; else, of the places on the lattice,
// the one furthest from everything, sought on every other place first, then
// among the neighbours of the best found, and on every place only where that
// is not free.
QPoint placeForBox(QSize boxSize, const TObstacles& around, const TForceSurroundings& picture) {
    using namespace forces;
    const QRect room(firstFreeX, firstFreeY, picture.width - 4 - firstFreeX,
                     picture.height - 4 - firstFreeY);
    const auto boxAt = [&](QPoint at) { return QRectF(QRect(at, boxSize)); };
    const std::optional<QPoint>& was = picture.previousBox;
    if (was && room.contains(QRect(*was, boxSize)) &&
        around.distance(boxAt(*was)) >= boxClearance) {
        return *was;
    }
    QPoint at;
    double widest = -1.0;
    const auto consider = [&](QPoint p) {
        if (!room.contains(QRect(p, boxSize))) {
            return;
        }
        const double d = around.distance(boxAt(p), widest);
        if (d > widest) {
            widest = d;
            at = p;
        }
    };
    const auto scan = [&](int step) {
        for (int y = (room.top() + boxStep - 1) / boxStep * boxStep;
             y + boxSize.height() <= room.bottom() + 1; y += step) {
            for (int x = (room.left() + boxStep - 1) / boxStep * boxStep;
                 x + boxSize.width() <= room.right() + 1; x += step) {
                consider(QPoint(x, y));
            }
        }
    };
    scan(2 * boxStep);
    const QPoint coarse = at;
    for (const int dy : {-boxStep, 0, boxStep}) {
        for (const int dx : {-boxStep, 0, boxStep}) {
            consider(coarse + QPoint(dx, dy));
        }
    }
    if (widest < boxClearance) {
        scan(boxStep);
    }
    return widest < 0 ? room.topLeft() : at; // a picture too small for the box: its corner
}

// Each arrow whose tip is in the picture gets its value beside it, off
// everything hard (each label placed joins them) and, where it can be, off
// everything soft.
void labelArrows(TForceView& view, const TCableModel& m, TObstacles& hard, const TObstacles& soft,
                 TFonts& fonts, const TForceSurroundings& around) {
    const QRect picture(0, 0, around.width, around.height);
    for (TForceArrow& a : view.arrows) {
        if (!inPicture(a.tip, around.width, around.height)) {
            continue;
        }
        const QString text = a.line == 0 ? QString::number(m.loadPt[a.load].weight)
                                         : formatFixed(vectorLength(a.force), 2, around.locale);
        const QSize size = fonts.groundOf(text, true);
        TPlaceSearch search(picture, hard, soft);
        searchBesides(a, size, search);
        if (search.best) {
            a.label = {text, *search.best, true};
            hard.rects.push_back(QRectF(*search.best));
        }
    }
}

// The arrows' scale in the first place from the left, off everything, along
// the foot of the picture, else its top, else any row from the top.
TForceLabel scaleLabel(TForceScale scale, const TObstacles& all, TFonts& fonts,
                       const TForceSurroundings& around) {
    using namespace forces;
    const QString words = arrowScaleText(scale, around.locale);
    const QSize size = fonts.groundOf(words, false);
    const TObstacles none;
    TPlaceSearch search(QRect(0, 0, around.width, around.height), all, none);
    const auto row = [&](int y) {
        for (int x = firstFreeX; x + size.width() <= around.width - 4; x += 10) {
            if (search.offer(QRect(QPoint(x, y), size))) {
                return true;
            }
        }
        return false;
    };
    const int foot = around.height - 4 - size.height();
    if (!row(foot) && !row(firstFreeY)) {
        for (int y = firstFreeY + 10; y + size.height() <= around.height && !row(y); y += 10) {
        }
    }
    return {words, search.best.value_or(QRect(QPoint(firstFreeX, foot), size)), true};
}

} // namespace

TForceView layoutForces(const TCableModel& m, const TForceSurroundings& around) {
    TForceView view;
    if (!m.validData) {
        return view;
    }
    view.valid = true;
    view.scale = arrowScale(m, around.width, around.height);
    view.arrows = forceArrows(m, view.scale);

    // The box leaves free the cable, the loads with their blocks and
    // hangers, the supports, the arrows and the places kept clear.
    TObstacles solid;
    addCable(solid, m);
    addBlocks(solid, m);
    for (std::size_t i = 1; i <= 2; ++i) {
        const QPointF p = loadPixel(m, i);
        solid.rects.push_back(QRectF(p.x() - 1, p.y(), 2, scene::hangerLength));
    }
    addSupports(solid);
    addKeptClear(solid, around);
    for (const TForceArrow& a : view.arrows) {
        solid.segments.push_back({a.base, a.tip, double(forces::headSpread)});
    }
    TFonts fonts;
    TPolygonBox& box = view.polygon;
    box.scale = polygonScale(m);
    fillBox(box, m, forcePolygon(m), fonts, around.locale);
    moveBox(box, placeForBox(box.box.size(), solid, around));

    // The labels keep off each other, the blocks with their numbers, the box
    // and the places kept clear, and where they can the arrows, the cable,
    // the supports and the grid's numbers along the top and the left.
    TObstacles hard;
    addBlocks(hard, m);
    hard.rects.push_back(QRectF(box.box));
    addKeptClear(hard, around);
    // A label over the cable hides the shape the lesson is about: the cable
    // counts twice against a place, an arrow or a support once.
    TObstacles soft;
    for (const TForceArrow& a : view.arrows) {
        soft.segments.push_back({a.base, a.tip, double(forces::headSpread)});
    }
    addCable(soft, m);
    addCable(soft, m);
    addSupports(soft);
    soft.rects.push_back(QRectF(0, 0, around.width, scene::supportY + 2));
    soft.rects.push_back(QRectF(0, 0, scene::leftSupportX - 1, around.height));
    labelArrows(view, m, hard, soft, fonts, around);

    TObstacles all = hard; // with the labels now
    all.segments = soft.segments;
    all.rects.insert(all.rects.end(), solid.rects.begin(), solid.rects.end());
    view.scaleText = scaleLabel(view.scale, all, fonts, around);
    return view;
}

namespace {

QPoint pixelOf(QPointF p) {
    return QPoint(int(std::lround(p.x())), int(std::lround(p.y())));
}

void line(TCanvas& c, QPointF from, QPointF to) {
    const QPoint a = pixelOf(from), b = pixelOf(to);
    c.MoveTo(a.x(), a.y());
    c.LineTo(b.x(), b.y());
}

void drawArrow(TCanvas& c, const TForceArrow& a) {
    using namespace forces;
    QPointF d = a.tip - a.base;
    const double length = std::hypot(d.x(), d.y());
    if (length < 0.5) {
        return;
    }
    d /= length;
    const QPointF n(-d.y(), d.x());
    c.Pen().Color = arrowColour;
    c.Pen().Width = arrowWidth;
    line(c, a.base, a.tip);
    // The head, shorter on a short arrow.
    const double back = std::min(double(headLength), length * 0.4);
    const double side = back * headSpread / headLength;
    c.Pen().Width = headWidth;
    line(c, a.tip, a.tip - d * back + n * side);
    line(c, a.tip, a.tip - d * back - n * side);
}

void drawLabel(TCanvas& c, const TForceLabel& label, bool bold, const QColor& colour,
               bool ground = true) {
    if (!label.shown) {
        return;
    }
    if (ground) {
        c.Brush().Style = TBrushStyle::bsSolid;
        c.Brush().Color = Qt::white;
        c.FillRect({label.rect.left(), label.rect.top(), label.rect.left() + label.rect.width(),
                    label.rect.top() + label.rect.height()});
    }
    c.Brush().Style = TBrushStyle::bsClear;
    c.Font().Name = canvas::typeface;
    c.Font().Height = forces::labelFontHeight;
    c.Font().Style = bold ? TFontStyle::fsBold : TFontStyle::fsNormal;
    c.Font().Color = colour;
    c.TextOut(label.rect.left() + forces::labelPad, label.rect.top() + 1, label.text);
}

// A dashed line along x or y: three pixels drawn, three left.
void dashed(TCanvas& c, QPoint from, QPoint to) {
    const int dx = (to.x() > from.x()) - (to.x() < from.x());
    const int dy = (to.y() > from.y()) - (to.y() < from.y());
    const int length = std::max(std::abs(to.x() - from.x()), std::abs(to.y() - from.y()));
    for (int s = 0; s < length; s += 6) {
        const int e = std::min(length, s + 3);
        c.MoveTo(from.x() + dx * s, from.y() + dy * s);
        c.LineTo(from.x() + dx * e, from.y() + dy * e);
    }
}

void drawPolygon(TCanvas& c, const TPolygonBox& p) {
    using namespace forces;
    c.Pen().Width = 1;
    c.Pen().Color = frameColour;
    c.Brush().Style = TBrushStyle::bsSolid;
    c.Brush().Color = Qt::white;
    c.Rectangle(
        {p.box.left(), p.box.top(), p.box.left() + p.box.width(), p.box.top() + p.box.height()});
    drawLabel(c, p.title, true, Qt::black, false);

    const QPoint top = pixelOf(p.top), joint = pixelOf(p.joint), bottom = pixelOf(p.bottom);
    const QPoint pole = pixelOf(p.pole);
    // The marks of the load line's points, and H: measured from below the
    // load line to below the pole, dashed up to the pole.
    const int measure = int(std::ceil(p.measureY));
    for (const QPoint q : {top, joint, bottom}) {
        c.MoveTo(q.x() - tick, q.y());
        c.LineTo(q.x(), q.y());
    }
    c.MoveTo(top.x(), measure);
    c.LineTo(pole.x(), measure);
    for (const int x : {top.x(), pole.x()}) {
        c.MoveTo(x, measure - tick);
        c.LineTo(x, measure + tick + 1);
    }
    dashed(c, QPoint(top.x(), bottom.y() + 3), QPoint(top.x(), measure - tick));
    dashed(c, QPoint(pole.x(), pole.y() + 4), QPoint(pole.x(), measure - tick));

    c.Pen().Color = arrowColour;
    c.Pen().Width = 2;
    for (const QPoint q : {top, joint, bottom}) {
        c.MoveTo(pole.x(), pole.y());
        c.LineTo(q.x(), q.y());
    }
    c.Pen().Width = arrowWidth;
    c.MoveTo(top.x(), top.y());
    c.LineTo(bottom.x(), bottom.y());
    c.Pen().Width = 1;
    c.Brush().Style = TBrushStyle::bsSolid;
    c.Brush().Color = arrowColour;
    c.Ellipse(pole.x() - 3, pole.y() - 3, pole.x() + 4, pole.y() + 4);

    for (std::size_t i = 1; i <= 3; ++i) {
        drawLabel(c, p.rays[i], true, labelColour, false);
    }
    for (std::size_t i = 1; i <= 2; ++i) {
        drawLabel(c, p.weights[i], true, labelColour, false);
    }
    drawLabel(c, p.horizontal, true, labelColour, false);
    drawLabel(c, p.scaleText, false, frameColour, false);
}

} // namespace

void drawForces(TCanvas& c, const TForceView& view) {
    if (!view.valid) {
        return;
    }
    for (const TForceArrow& a : view.arrows) {
        drawArrow(c, a);
    }
    for (const TForceArrow& a : view.arrows) {
        drawLabel(c, a.label, true, forces::labelColour);
    }
    drawLabel(c, view.scaleText, false, forces::frameColour);
    drawPolygon(c, view.polygon);
}
