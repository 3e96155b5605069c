// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The cable model: adjustment steps, vector helpers, the bracket and the search.

#include "cable_fixture.h"
#include "cable_model.h"
#include "cable_sweep.h"
#include "reference_cable.h"

#include <QTest>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

// Tests a hanging cable of three lines and two loads by comparing it with worked values, with the
// statics of its joints and with a second search. Table rows supply lengths, weights or vectors,
// and the test slots build a model from them, run a step, a balance or a whole search, then read
// back its public fields. The two helpers return fault text rather than failing at once, so the
// large sweep can join their findings into one report per cable. TVector is registered as a
// metatype because the tables carry it as a column type.
Q_DECLARE_METATYPE(TVector)

namespace {

// Checks a solved cable against the statics of its joints, using only the
// load positions, the weights and the line forces: every line pulls along
// itself, each joint's forces sum to zero, and line 3 reaches the right
// support at its own length. Returns an empty string when it holds.
std::string equilibriumFault(const TCableModel& m, double tol) {
    // The model counts loads and lines from 1. The left support is the origin, y grows downwards
    // and the right support lies at (span, 0).
    const double x1 = m.loadPt[1].x, y1 = m.loadPt[1].y;
    const double x2 = m.loadPt[2].x, y2 = m.loadPt[2].y;
    const double w1 = m.loadPt[1].weight, w2 = m.loadPt[2].weight;
    const double L1 = m.lineLen[1], L2 = m.lineLen[2], L3 = m.lineLen[3];
    const double F1 = m.force[1], F2 = m.force[2], F3 = m.force[3];

    // Unit vectors along each line, left to right.
    const double d3x = cable::span - x2, d3y = -y2;
    const double u1x = x1 / L1, u1y = y1 / L1;
    const double u2x = (x2 - x1) / L2, u2y = (y2 - y1) / L2;
    const double len3 = std::hypot(d3x, d3y);
    const double u3x = d3x / len3, u3y = d3y / len3;

    const double h1 = F1 * u1x, h2 = F2 * u2x, h3 = F3 * u3x;
    // Sum of forces on each load, y downwards: the lines pull towards their
    // other ends, the weight pulls down.
    const double r1x = -F1 * u1x + F2 * u2x, r1y = -F1 * u1y + F2 * u2y + w1;
    const double r2x = -F2 * u2x + F3 * u3x, r2y = -F2 * u2y + F3 * u3y + w2;

    std::string fault;
    auto check = [&](const char* what, double v) {
        // The comparison is written as a negated "within tolerance" so that NaN, which fails any
        // ordered comparison, is reported as a fault instead of slipping through.
        if (!(std::fabs(v) <= tol)) {
            fault += std::string(what) + " off by " + std::to_string(v) + "; ";
        }
    };
    check("line 1 vs line 2 horizontal pull", h1 - h2);
    check("line 2 vs line 3 horizontal pull", h2 - h3);
    check("load 1 horizontal", r1x);
    check("load 1 vertical", r1y);
    check("load 2 horizontal", r2x);
    check("load 2 vertical", r2y);
    check("line 3 length", len3 - L3);
    // Balanced forces could also belong to lines that push. The checks above tie h2 and h3 to h1,
    // so the sign of h1 settles it for the three lines, and NaN fails here too.
    if (!(h1 > 0.0)) {
        fault += "cable not in tension; ";
    }
    return fault;
}

// Where a cable found by the model differs from the reference search.
std::string referenceFault(const TCableModel& m) {
    TReferenceCable r;
    // Assigning through the base reference copies the model's whole state into the reference
    // cable, so it has the same lengths and weights. solveByAngles() must come after this copy, or
    // its result would be overwritten and m compared with itself.
    static_cast<TCableModel&>(r) = m;
    r.solveByAngles();
    std::string fault;
    // Equal trial counts are demanded as well as equal positions, so a change that reaches the
    // same cable by a different number of trials is still reported.
    if (r.trials != m.trials) {
        fault +=
            "trials " + std::to_string(m.trials) + " against " + std::to_string(r.trials) + "; ";
    }
    const double gaps[] = {m.loadPt[1].x - r.loadPt[1].x, m.loadPt[1].y - r.loadPt[1].y,
                           m.loadPt[2].x - r.loadPt[2].x, m.loadPt[2].y - r.loadPt[2].y,
                           m.force[1] - r.force[1],       m.force[2] - r.force[2],
                           m.force[3] - r.force[3]};
    for (const double gap : gaps) {
        // The negated test catches NaN as well. The limit is far tighter than the one for the
        // statics, because two searches on the same input are compared here.
        if (!(std::fabs(gap) <= 1e-9)) {
            char text[32];
            // std::to_string prints six decimals and would show a gap of 2e-8 as 0.000000, so
            // three significant digits are printed instead. The first gap is enough to mark the
            // cable, hence the break.
            std::snprintf(text, sizeof text, "%.3g", gap);
            fault += std::string("differs from the reference by ") + text + "; ";
            break;
        }
    }
    return fault;
}

} // namespace

// Qt Test runs the private slots in the order declared and calls a slot's _data partner first to
// fill its table. Column names and types there must match the QFETCH lines of the test, since they
// are looked up by name at run time. A new test has to be declared here to be run.
class TestCableModel : public QObject {
    Q_OBJECT

private slots:
    void solvedCables_data();
    void solvedCables();
    void applyStepLimits_data();
    void applyStepLimits();
    void adjustSearchesAfterAChange();
    void reachableCables_data();
    void reachableCables();
    void splitForceCases_data();
    void splitForceCases();
    void clampCosineCases_data();
    void clampCosineCases();
    void cosineAngleCases_data();
    void cosineAngleCases();
    void balanceOfACablePlacedByHand_data();
    void balanceOfACablePlacedByHand();
    void everyReachableCableBalances();
    void searchEndsWhenToleranceCannotBeMet();
};

// Worked values, to three decimals; -1 marks a value the row does not check.
void TestCableModel::solvedCables_data() {
    // An empty list also means that the row leaves those values unchecked. The upper angle has no
    // such marker, so each row must give it.
    QTest::addColumn<QList<int>>("config"); // l1, l2, l3, w1, w2
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<int>("trials");
    QTest::addColumn<QList<double>>("loads"); // x1, y1, x2, y2
    QTest::addColumn<QList<double>>("forces");
    QTest::addColumn<QList<double>>("slopes"); // degrees below the horizontal, lines 1 to 3

    QTest::newRow("defaults 12,12,12 / 1,1")
        << QList<int>{12, 12, 12, 1, 1} << 0.493177 << 1.243307 << 13
        << QList<double>{6.500, 10.087, 18.500, 10.087} << QList<double>{1.190, 0.644, 1.190}
        << QList<double>{57.20, 0.0, -57.20};
    QTest::newRow("heavy load 1: 12,12,12 / 25,1")
        << QList<int>{12, 12, 12, 25, 1} << 0.493177 << 1.243307 << -1
        << QList<double>{3.892, 11.351, 14.744, 6.230} << QList<double>{22.748, 8.158, 8.632}
        << QList<double>{71.08, -25.26, -31.28};
    QTest::newRow("nearly taut: 24,1,1 / 1,1")
        << QList<int>{24, 1, 1, 1, 1} << 0.040003 << 0.070725 << -1
        << QList<double>{23.942, 1.667, 24.605, 0.919} << QList<double>{} << QList<double>{};
    QTest::newRow("line 1 may hang straight down: 16,17,17 / 1,1")
        << QList<int>{16, 17, 17, 1, 1} << -1.0 << std::numbers::pi / 2 << -1 << QList<double>{}
        << QList<double>{} << QList<double>{};
}

void TestCableModel::solvedCables() {
    QFETCH(QList<int>, config);
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(int, trials);
    QFETCH(QList<double>, loads);
    QFETCH(QList<double>, forces);
    QFETCH(QList<double>, slopes);

    TCableModel m = cableWith(config[0], config[1], config[2], config[3], config[4]);
    // setLimits() sets the angle bracket and runs the search as well, so the trials, positions and
    // forces read below are results of this one call.
    QVERIFY(m.setLimits());
    QVERIFY(m.validData);

    // Half a unit in the third decimal, which matches the rounding of the worked values in the
    // table.
    auto near3 = [](double actual, double expected) {
        return std::fabs(actual - expected) < 0.0005;
    };
    if (low >= 0) {
        QVERIFY2(std::fabs(m.angleLow - low) < 5e-7,
                 qPrintable(QString::number(m.angleLow, 'f', 7)));
    }
    QVERIFY2(std::fabs(m.angleHigh - high) < 5e-7,
             qPrintable(QString::number(m.angleHigh, 'f', 7)));
    if (trials >= 0) {
        QCOMPARE(m.trials, trials);
    }
    if (!loads.isEmpty()) {
        const QString seen = QString("loads (%1, %2) (%3, %4)")
                                 .arg(m.loadPt[1].x, 0, 'f', 4)
                                 .arg(m.loadPt[1].y, 0, 'f', 4)
                                 .arg(m.loadPt[2].x, 0, 'f', 4)
                                 .arg(m.loadPt[2].y, 0, 'f', 4);
        QVERIFY2(near3(m.loadPt[1].x, loads[0]) && near3(m.loadPt[1].y, loads[1]) &&
                     near3(m.loadPt[2].x, loads[2]) && near3(m.loadPt[2].y, loads[3]),
                 qPrintable(seen));
    }
    // The lists count from 0 and the model from 1, hence i + 1. An empty list skips the loop.
    for (int i = 0; i < forces.size(); ++i) {
        QVERIFY2(near3(m.force[static_cast<std::size_t>(i + 1)], forces[i]),
                 qPrintable(QString("force %1 is %2").arg(i + 1).arg(m.force[i + 1], 0, 'f', 4)));
    }
    for (int i = 0; i < slopes.size(); ++i) {
        const double degrees = m.slope(std::size_t(i + 1)) * 180.0 / std::numbers::pi;
        QVERIFY2(
            std::fabs(degrees - slopes[i]) < 0.01,
            qPrintable(QString("line %1 slopes %2 degrees").arg(i + 1).arg(degrees, 0, 'f', 3)));
    }
    // Every line carries the one sideways pull, each along its own slope.
    for (std::size_t i = 1; i <= 3; ++i) {
        const double sideways = m.force[i] * std::cos(m.slope(i));
        QVERIFY2(std::fabs(sideways - m.horizontalPull()) < 1e-3,
                 qPrintable(QString("line %1 pulls %2 sideways, not %3")
                                .arg(i)
                                .arg(sideways, 0, 'f', 4)
                                .arg(m.horizontalPull(), 0, 'f', 4)));
    }
}

void TestCableModel::applyStepLimits_data() {
    QTest::addColumn<QList<int>>("before"); // l1, l2, l3, w1, w2
    QTest::addColumn<int>("code");
    QTest::addColumn<QList<int>>("after");
    QTest::addColumn<int>("result");
    QTest::addColumn<TLimit>("limit"); // what held the step, before it

    const int nothing = int(TStepResult::nothing);
    const int length = int(TStepResult::length);
    const int load = int(TStepResult::load);
    const TLimit none = TLimit::none;
    const QList<int> defaults{12, 12, 12, 1, 1};

    QTest::newRow("line1plus") << defaults << 1 << QList<int>{13, 12, 12, 1, 1} << length << none;
    QTest::newRow("line1min") << defaults << 2 << QList<int>{11, 12, 12, 1, 1} << length << none;
    QTest::newRow("load1plus") << defaults << 3 << QList<int>{12, 12, 12, 2, 1} << load << none;
    QTest::newRow("load1min at 1") << defaults << 4 << defaults << nothing << TLimit::lightest;
    QTest::newRow("line2plus") << defaults << 5 << QList<int>{12, 13, 12, 1, 1} << length << none;
    QTest::newRow("line2min") << defaults << 6 << QList<int>{12, 11, 12, 1, 1} << length << none;
    QTest::newRow("load2plus") << defaults << 7 << QList<int>{12, 12, 12, 1, 2} << load << none;
    QTest::newRow("load2min") << QList<int>{12, 12, 12, 1, 9} << 8 << QList<int>{12, 12, 12, 1, 8}
                              << load << none;
    QTest::newRow("line3plus") << defaults << 9 << QList<int>{12, 12, 13, 1, 1} << length << none;
    QTest::newRow("line3min") << defaults << 10 << QList<int>{12, 12, 11, 1, 1} << length << none;

    QTest::newRow("line 1 stops at 24")
        << QList<int>{24, 12, 12, 1, 1} << 1 << QList<int>{24, 12, 12, 1, 1} << nothing
        << TLimit::longest;
    QTest::newRow("line 3 stops at 1")
        << QList<int>{12, 14, 1, 1, 1} << 10 << QList<int>{12, 14, 1, 1, 1} << nothing
        << TLimit::shortest;
    QTest::newRow("sum 50: short line 3 cannot grow")
        << QList<int>{24, 24, 2, 1, 1} << 9 << QList<int>{24, 24, 2, 1, 1} << nothing
        << TLimit::totalLongest;
    QTest::newRow("sum 50 and line 1 at 24: its own limit is named")
        << QList<int>{24, 24, 2, 1, 1} << 1 << QList<int>{24, 24, 2, 1, 1} << nothing
        << TLimit::longest;
    // The limits are inclusive: 24 + 23 + 2 = 49 may still grow to 50, just as a sum of 27 may
    // shrink to 26 below.
    QTest::newRow("sum 49: line 3 grows to sum 50")
        << QList<int>{24, 23, 2, 1, 1} << 9 << QList<int>{24, 23, 3, 1, 1} << length << none;
    QTest::newRow("sum 26: long line 1 cannot shrink")
        << QList<int>{24, 1, 1, 1, 1} << 2 << QList<int>{24, 1, 1, 1, 1} << nothing
        << TLimit::totalShortest;
    QTest::newRow("sum 26 and line 2 at 1: its own limit is named")
        << QList<int>{24, 1, 1, 1, 1} << 6 << QList<int>{24, 1, 1, 1, 1} << nothing
        << TLimit::shortest;
    QTest::newRow("sum 27: line 1 shrinks to sum 26")
        << QList<int>{24, 2, 1, 1, 1} << 2 << QList<int>{23, 2, 1, 1, 1} << length << none;
    QTest::newRow("weight 1 stops at 25")
        << QList<int>{12, 12, 12, 25, 1} << 3 << QList<int>{12, 12, 12, 25, 1} << nothing
        << TLimit::heaviest;
    QTest::newRow("weight 2 stops at 25")
        << QList<int>{12, 12, 12, 1, 25} << 7 << QList<int>{12, 12, 12, 1, 25} << nothing
        << TLimit::heaviest;
    QTest::newRow("weight 2 stops at 1")
        << defaults << 8 << defaults << nothing << TLimit::lightest;
    // Codes outside 1 to 10 leave the cable as it was and name no limit, so a caller can tell them
    // from a step that was held back.
    QTest::newRow("code 0: no button yet") << defaults << 0 << defaults << nothing << none;
    QTest::newRow("code 11") << defaults << 11 << defaults << nothing << none;
    QTest::newRow("code 255") << defaults << 255 << defaults << nothing << none;
}

// A step changes its value unless a limit holds, and the model names the
// limit that holds; adjust() tells it too.
void TestCableModel::applyStepLimits() {
    QFETCH(QList<int>, before);
    QFETCH(int, code);
    QFETCH(QList<int>, after);
    QFETCH(int, result);
    QFETCH(TLimit, limit);

    TCableModel m = cableWith(before[0], before[1], before[2], before[3], before[4]);
    const auto c = static_cast<std::uint8_t>(code);
    QCOMPARE(m.limitOf(c), limit);
    // Copied before applyStep() changes m, so that both ways of stepping start from the same
    // cable.
    TCableModel adjusted = m;
    QCOMPARE(int(m.applyStep(c)), result);
    const QList<int> now{m.lineLen[1], m.lineLen[2], m.lineLen[3], m.loadPt[1].weight,
                         m.loadPt[2].weight};
    QCOMPARE(now, after);
    const TStepOutcome outcome = adjusted.adjust(c);
    QCOMPARE(int(outcome.changed), result);
    QCOMPARE(outcome.limit, limit);
}

// adjust() searches after every change, with the bracket recomputed for a
// length only, and does nothing when the step did nothing.
void TestCableModel::adjustSearchesAfterAChange() {
    TCableModel m;
    QVERIFY(m.resetModel());
    // Kept to show later that 24 changes of weight leave the bracket alone, since it depends on
    // the lengths and the span.
    const double low = m.angleLow, high = m.angleHigh;
    for (int i = 0; i < 24; ++i) {
        const double y2 = m.loadPt[2].y;
        const TStepOutcome outcome = m.adjust(7);
        QCOMPARE(outcome.changed, TStepResult::load);
        QVERIFY(outcome.found);
        QVERIFY(m.loadPt[2].y > y2); // solved again, a heavier load 2 hangs lower
    }
    QCOMPARE(m.loadPt[2].weight, std::uint8_t(25));
    // No search can leave a count of -1, so finding it unchanged after the refused step proves
    // that none was run.
    m.trials = -1;
    QCOMPARE(m.adjust(7).changed, TStepResult::nothing);
    QCOMPARE(m.trials, -1); // no search
    QCOMPARE(m.angleLow, low);
    QCOMPARE(m.angleHigh, high);

    // Twelve presses of line1plus reach 24; the thirteenth does nothing.
    for (int i = 0; i < 12; ++i) {
        const double before = m.angleLow;
        const TStepOutcome outcome = m.adjust(1);
        QCOMPARE(outcome.changed, TStepResult::length);
        QVERIFY(outcome.found);
        QVERIFY(m.angleLow != before);
    }
    QCOMPARE(m.lineLen[1], std::uint8_t(24));
    QCOMPARE(m.adjust(1).changed, TStepResult::nothing);
}

// Each refused row breaks a single rule, so it fails for that reason alone. Length 0, for example,
// comes with 24 and 12, whose sum of 36 is allowed. A sum of 25 equals the span, which leaves the
// cable no slack to hang.
void TestCableModel::reachableCables_data() {
    QTest::addColumn<QList<int>>("config");
    QTest::addColumn<bool>("reachable");
    QTest::newRow("defaults") << QList<int>{12, 12, 12, 1, 1} << true;
    QTest::newRow("sum 26") << QList<int>{24, 1, 1, 1, 1} << true;
    QTest::newRow("sum 25: taut") << QList<int>{23, 1, 1, 1, 1} << false;
    QTest::newRow("sum 50") << QList<int>{24, 24, 2, 25, 25} << true;
    QTest::newRow("sum 51") << QList<int>{24, 24, 3, 1, 1} << false;
    QTest::newRow("length 25") << QList<int>{25, 12, 12, 1, 1} << false;
    QTest::newRow("length 0") << QList<int>{0, 24, 12, 1, 1} << false;
    QTest::newRow("weight 26") << QList<int>{12, 12, 12, 26, 1} << false;
    QTest::newRow("weight 0") << QList<int>{12, 12, 12, 1, 0} << false;
}

void TestCableModel::reachableCables() {
    QFETCH(QList<int>, config);
    QFETCH(bool, reachable);
    QCOMPARE(cable::reachable(config[0], config[1], config[2], config[3], config[4]), reachable);
}

// splitForce() writes c as a multiple of a plus a multiple of b and stores the two parts back into
// a and b. Nearly parallel vectors cannot be split, and both must then keep their values.
void TestCableModel::splitForceCases_data() {
    QTest::addColumn<TVector>("a");
    QTest::addColumn<TVector>("b");
    QTest::addColumn<TVector>("c");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<TVector>("aAfter");
    QTest::addColumn<TVector>("bAfter");

    QTest::newRow("axes") << TVector{1, 0} << TVector{0, 1} << TVector{2, 3} << true
                          << TVector{2, 0} << TVector{0, 3};
    // (0, 2) is 1 * (1, 1) plus -1 * (1, -1), so b comes back reversed. The determinants of this
    // row and of the axes row have opposite signs and both split, so it is the size that counts
    // against the threshold.
    QTest::newRow("slanted pair") << TVector{1, 1} << TVector{1, -1} << TVector{0, 2} << true
                                  << TVector{1, 1} << TVector{-1, 1};
    QTest::newRow("parallel: untouched") << TVector{1, 0} << TVector{2, 0} << TVector{0, 1} << false
                                         << TVector{1, 0} << TVector{2, 0};
    QTest::newRow("opposite: untouched") << TVector{3, 4} << TVector{-6, -8} << TVector{0, 1}
                                         << false << TVector{3, 4} << TVector{-6, -8};
    // det = 1e-6 exactly is not below the threshold.
    QTest::newRow("det at threshold splits") << TVector{1, 0} << TVector{0, -1e-6} << TVector{1, 0}
                                             << true << TVector{1, 0} << TVector{0, 0};
    QTest::newRow("det below threshold: untouched")
        << TVector{1, 0} << TVector{0, -9e-7} << TVector{1, 1} << false << TVector{1, 0}
        << TVector{0, -9e-7};
}

void TestCableModel::splitForceCases() {
    QFETCH(TVector, a);
    QFETCH(TVector, b);
    QFETCH(TVector, c);
    QFETCH(bool, ok);
    QFETCH(TVector, aAfter);
    QFETCH(TVector, bAfter);

    // The call overwrites a and b, which are local copies made by QFETCH, so the table row itself
    // stays as it was.
    QCOMPARE(splitForce(a, b, c), ok);
    QCOMPARE(a.x, aAfter.x);
    QCOMPARE(a.y, aAfter.y);
    // A zero part of a vector with a negative component can come out as minus zero; adding 0.0
    // turns that into plain zero.
    QCOMPARE(b.x + 0.0, bAfter.x);
    QCOMPARE(b.y + 0.0, bAfter.y);
    // Whatever the individual parts are, together they must give back c. After a refused split a
    // and b are still the inputs, so the sum would mean nothing.
    if (ok) {
        TVector sum;
        addVectors(a, b, sum);
        QCOMPARE(sum.x, c.x);
        QCOMPARE(sum.y, c.y);
    }
}

void TestCableModel::clampCosineCases_data() {
    QTest::addColumn<double>("c");
    QTest::addColumn<double>("held");

    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("inside stays") << 0.25 << 0.25;
    QTest::newRow("1 stays") << 1.0 << 1.0;
    QTest::newRow("-1 stays") << -1.0 << -1.0;
    // The nearest double above 1 stands for the overshoot that rounding can leave in a computed
    // cosine. std::acos would return NaN for it.
    QTest::newRow("rounded above 1") << std::nextafter(1.0, 2.0) << 1.0;
    QTest::newRow("rounded below -1") << std::nextafter(-1.0, -2.0) << -1.0;
    QTest::newRow("infinity") << inf << 1.0;
    QTest::newRow("minus infinity") << -inf << -1.0;
    // NaN must not pass through, because it would spread into each angle and position worked out
    // from it. As -1 it becomes a definite angle of pi.
    QTest::newRow("NaN: -1") << std::numeric_limits<double>::quiet_NaN() << -1.0;
}

void TestCableModel::clampCosineCases() {
    QFETCH(double, c);
    QFETCH(double, held);
    QCOMPARE(clampCosine(c), held);
}

// The angle lies opposite p1, between p2 and p3, by the law of cosines. For 5, 3, 4 the cosine is
// (9 + 16 - 25) / 24 = 0, a right angle.
void TestCableModel::cosineAngleCases_data() {
    QTest::addColumn<double>("p1");
    QTest::addColumn<double>("p2");
    QTest::addColumn<double>("p3");
    QTest::addColumn<double>("angle");

    const double pi = std::numbers::pi;
    QTest::newRow("right angle 5,3,4") << 5.0 << 3.0 << 4.0 << pi / 2;
    QTest::newRow("equilateral") << 2.0 << 2.0 << 2.0 << pi / 3;
    // The cosine is (25 + 9 - 1) / 30 = 1.1, which is clamped to 1 and gives 0. In the next row (9
    // + 16 - 81) / 24 = -2.33 is clamped to -1 and gives pi.
    QTest::newRow("cannot close, too short: 0") << 1.0 << 5.0 << 3.0 << 0.0;
    QTest::newRow("cannot close, too long: pi") << 9.0 << 3.0 << 4.0 << pi;
    QTest::newRow("flat, closes exactly: pi") << 7.0 << 3.0 << 4.0 << pi;
    QTest::newRow("no triangle at all: NaN clamps to pi") << 0.0 << 0.0 << 0.0 << pi;
}

void TestCableModel::cosineAngleCases() {
    QFETCH(double, p1);
    QFETCH(double, p2);
    QFETCH(double, p3);
    QFETCH(double, angle);
    const double got = cosineAngle(p1, p2, p3);
    QVERIFY2(std::fabs(got - angle) < 1e-12, qPrintable(QString::number(got, 'g', 17)));
}

// Lines set by hand, left to right, worked on paper. A trial's balance finds
// the imbalance and leaves the forces alone; the full balance finds both.
// Two lines in one direction at a load cannot carry its weight.
void TestCableModel::balanceOfACablePlacedByHand_data() {
    QTest::addColumn<QList<double>>("lines"); // x, y of lines 1 to 3
    QTest::addColumn<QList<int>>("weights");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<TVector>("imbalance");
    QTest::addColumn<QList<double>>("forces");

    const double root2 = std::sqrt(2.0), root5 = std::sqrt(5.0);
    QTest::newRow("at rest: 45 degrees, flat, 45 degrees")
        << QList<double>{1, 1, 1, 0, 1, -1} << QList<int>{1, 1} << true << TVector{0, 0}
        << QList<double>{root2, 1, root2};
    QTest::newRow("load 1 too heavy for that shape")
        << QList<double>{1, 1, 1, 0, 1, -1} << QList<int>{2, 1} << true << TVector{-1, 0}
        << QList<double>{root5, 1.5, root5};
    QTest::newRow("lines 1 and 2 in one direction")
        << QList<double>{12, 0, 1, 0, 12, 10} << QList<int>{1, 1} << false << TVector{}
        << QList<double>{};
    QTest::newRow("lines 2 and 3 in one direction")
        << QList<double>{6, 8, 2, -1, 4, -2} << QList<int>{1, 1} << false << TVector{}
        << QList<double>{};
}

void TestCableModel::balanceOfACablePlacedByHand() {
    QFETCH(QList<double>, lines);
    QFETCH(QList<int>, weights);
    QFETCH(bool, valid);
    QFETCH(TVector, imbalance);
    QFETCH(QList<double>, forces);

    // The lengths of 12 do not match the segments set below. The expected values follow from the
    // segments and weights alone.
    TCableModel m = cableWith(12, 12, 12, weights[0], weights[1]);
    for (std::size_t i = 1; i <= 3; ++i) {
        m.segment[i] = {lines[2 * qsizetype(i) - 2], lines[2 * qsizetype(i) - 1]};
        m.force[i] = -1.0; // not yet found
    }
    // Both balances start from the same cable, with the copy taken before either one changes
    // anything.
    TCableModel trial = m;
    trial.findImbalance();
    m.balanceForces();

    QCOMPARE(trial.validData, valid);
    QCOMPARE(m.validData, valid);
    for (std::size_t i = 1; i <= 3; ++i) {
        // The forces in the table are positive, so -1 still standing here shows that
        // findImbalance() wrote none, whether or not the cable was valid.
        QCOMPARE(trial.force[i], -1.0);
    }
    // Refused rows give no expected forces, so reading on would index an empty list.
    if (!valid) {
        return;
    }
    for (const TCableModel* balanced : {&trial, &m}) {
        QVERIFY2(std::fabs(balanced->imbalance.x - imbalance.x) < 1e-12 &&
                     std::fabs(balanced->imbalance.y - imbalance.y) < 1e-12,
                 qPrintable(QString("imbalance (%1, %2)")
                                .arg(balanced->imbalance.x, 0, 'g', 17)
                                .arg(balanced->imbalance.y, 0, 'g', 17)));
    }
    for (std::size_t i = 1; i <= 3; ++i) {
        QVERIFY2(std::fabs(m.force[i] - forces[qsizetype(i) - 1]) < 1e-12,
                 qPrintable(QString("force %1 is %2").arg(i).arg(m.force[i], 0, 'g', 17)));
    }
}

// Every cable the buttons can reach: each length 1..24 with the sum 26..50,
// each weight 1..25. Each must be found within the trials the model promises,
// be at rest by the statics of its joints, and be the cable the reference
// search finds, in as many trials.
void TestCableModel::everyReachableCableBalances() {
    // Atomic, so that the running maximum stays right if the sweep calls the lambda from several
    // threads at once. The lambda shares nothing else.
    std::atomic<int> worstTrials{0};
    const TSweep sweep = sweepReachableCables([&](int l1, int l2, int l3, int w1, int w2) {
        TCableModel m = cableWith(l1, l2, l3, w1, w2);
        // A failed search leaves no solved cable to examine, so the further checks are skipped.
        if (!m.setLimits()) {
            return std::string("not found; ");
        }
        // The search stops at a tolerance and not at an exact solution, so the joints are allowed
        // a small remainder.
        std::string fault = equilibriumFault(m, 1e-3);
        if (m.trials > cable::reachableTrials) {
            fault += "needed " + std::to_string(m.trials) + " trials; ";
        }
        fault += referenceFault(m);
        int worst = worstTrials;
        // A failed exchange reloads worst with the value now stored. If 12 is to be written and
        // another thread has just stored 14, the next test finds 12 > 14 false and the loop ends,
        // so the maximum never drops.
        while (m.trials > worst && !worstTrials.compare_exchange_weak(worst, m.trials)) {
        }
        return fault;
    });
    QVERIFY2(sweep.firstFault.empty(), sweep.firstFault.c_str());
    // The count proves that no cable was left out, which an empty fault text alone would not. Of
    // the 24 * 24 * 24 = 13824 length triples, 2300 sum to 25 or less and 2024 to 51 or more. That
    // leaves 9500, times 625 pairs of weights.
    QCOMPARE(sweep.passed, 5937500L);
    qInfo("worst case: %d trials", worstTrials.load());
}

void TestCableModel::searchEndsWhenToleranceCannotBeMet() {
    TCableModel m;
    QVERIFY(m.resetModel());
    QVERIFY(!m.solve(-1.0)); // no length is below zero
    // The search must give up at its cap instead of running on, and must mark the cable as not
    // valid.
    QCOMPARE(m.trials, cable::maxTrials);
    QVERIFY(!m.validData);

    // The next real search starts afresh.
    QVERIFY(m.solve());
    QVERIFY(m.validData);
    // The same count as for the default cable in the table. The failed search must leave neither
    // its trial count nor a narrowed bracket behind, since solve() is called here without
    // setLimits().
    QCOMPARE(m.trials, 13);
}

// The model needs no event loop, so this main creates no application object. The .moc include has
// to follow the class, because a Q_OBJECT class defined in a .cpp file gets its meta-object code
// from there.
QTEST_APPLESS_MAIN(TestCableModel)
#include "tst_cable_model.moc"
