// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>

// The cable between two supports: three weightless lines, two loads, and the
// search for the shape in which both loads are at rest.
//
// Model frame: the left support is the origin, the right support is at
// (span, 0), x grows to the right and y grows downwards, so everything that
// hangs has a positive y. Angles are radians from +x towards +y (a positive
// angle points below the horizontal). Lengths are in model units, weights and
// forces in force units.

namespace cable {

constexpr double span = 25.0;              // units between the two supports
constexpr int spanSquared = 625;           // span², for the integer tests of the bracket
constexpr double tolerance = 1e-4;         // force units: |imbalance| below this is equilibrium
constexpr double parallelThreshold = 1e-6; // |det| below this: two lines are parallel
// Every cable the adjust buttons can reach is found within this many trials.
constexpr int reachableTrials = 30;
// Trials at most per search: past 64 halvings a double bracket no longer
// shrinks, so more trials could only spin.
constexpr int maxTrials = 64;

constexpr std::uint8_t minLength = 1;
constexpr std::uint8_t maxLength = 24;
constexpr std::uint8_t minWeight = 1;
constexpr std::uint8_t maxWeight = 25;
constexpr int minTotalLength = 26; // one unit more than the span: the cable always sags
constexpr int maxTotalLength = 50;

constexpr std::uint8_t defaultLength = 12;
constexpr std::uint8_t defaultWeight = 1;

// True when the lengths and weights are ones the adjust buttons allow.
constexpr bool reachable(int l1, int l2, int l3, int w1, int w2) {
    const auto length = [](int l) { return l >= minLength && l <= maxLength; };
    const auto weight = [](int w) { return w >= minWeight && w <= maxWeight; };
    const int sum = l1 + l2 + l3;
    return length(l1) && length(l2) && length(l3) && sum >= minTotalLength &&
           sum <= maxTotalLength && weight(w1) && weight(w2);
}

} // namespace cable

struct TVector {
    double x = 0.0;
    double y = 0.0;
};

struct TLoadPoint {
    std::uint8_t weight = cable::defaultWeight;
    double x = 0.0; // joint position, model units
    double y = 0.0;
};

// A fixed array indexed from 1, so line 1 is lineLen[1] as in the statics.
template <typename T, std::size_t N> struct TOneBased {
    std::array<T, N> items{};

    T& operator[](std::size_t i) {
        assert(i >= 1 && i <= N);
        return items[i - 1];
    }
    const T& operator[](std::size_t i) const {
        assert(i >= 1 && i <= N);
        return items[i - 1];
    }
};

// What one adjustment step changed.
enum class TStepResult { nothing, length, load };

// What keeps an adjust button's step from changing anything: a line at its
// longest or shortest, the three lines together at theirs, a load at its
// heaviest or lightest. A line's own limit is named before that of the sum.
enum class TLimit { none, longest, shortest, totalLongest, totalShortest, heaviest, lightest };

// The step of one adjust button: which length or weight it changes, and by how much.
struct TAdjustment {
    TStepResult quantity = TStepResult::nothing;
    std::size_t index = 0; // line 1..3, or load 1..2
    int delta = 0;         // +1 or -1
};

namespace cable {
// The step of each button code (its Tag); code 0 is no button.
constexpr std::array<TAdjustment, 11> adjustments{{
    {},
    {TStepResult::length, 1, +1}, // line1plus
    {TStepResult::length, 1, -1}, // line1min
    {TStepResult::load, 1, +1},   // load1plus
    {TStepResult::load, 1, -1},   // load1min
    {TStepResult::length, 2, +1}, // line2plus
    {TStepResult::length, 2, -1}, // line2min
    {TStepResult::load, 2, +1},   // load2plus
    {TStepResult::load, 2, -1},   // load2min
    {TStepResult::length, 3, +1}, // line3plus
    {TStepResult::length, 3, -1}, // line3min
}};
// The step of a code; codes above 10 are no button either.
constexpr TAdjustment adjustmentOf(std::uint8_t code) {
    return code < adjustments.size() ? adjustments[code] : TAdjustment{};
}
} // namespace cable

// What a press of an adjust button did to the cable.
struct TStepOutcome {
    TStepResult changed = TStepResult::nothing;
    bool found = false;          // the search after the change found the equilibrium
    TLimit limit = TLimit::none; // why nothing changed, for a button at a limit
};

// Finds f and g with f·A + g·B = C and rescales A and B to f·A and g·B.
// Returns false, leaving A and B untouched, when A and B are (nearly) parallel.
bool splitForce(TVector& A, TVector& B, TVector C);
double vectorLength(TVector V);
void addVectors(TVector A, TVector B, TVector& out);
// A cosine held to [-1, 1], where rounding or a triangle that cannot close
// would leave it: above 1 is 1, and a value that is not at least -1, NaN
// included, is -1.
double clampCosine(double c);
// Law of cosines: the angle (0..pi) opposite side p1 in the triangle with
// sides p1, p2, p3. A triangle that cannot close gives 0 or pi.
double cosineAngle(double p1, double p2, double p3);

struct TCableModel {
    TOneBased<std::uint8_t, 3> lineLen{
        {cable::defaultLength, cable::defaultLength, cable::defaultLength}};
    TOneBased<TLoadPoint, 2> loadPt;
    // Line 1 from the left support to load 1, line 2 from load 1 to load 2,
    // line 3 from load 2 to the right support.
    TOneBased<TVector, 3> segment;
    // Sum of the two estimates of line 2's pull; zero at equilibrium.
    TVector imbalance;
    TOneBased<double, 3> force; // tension in each line
    bool validData = false;     // false after a balance that found two lines parallel
    double angleLow = 0.0;      // bracket of line 1's angle: flattest shape
    double angleHigh = 0.0;     // steepest shape
    int trials = 0;             // trial angles the last search placed

    // The limit that keeps the step of this code from changing anything
    // now; none when the step would change a value, and for codes of no button.
    TLimit limitOf(std::uint8_t code) const;
    // Applies the step of an adjust button's code (1..10); other codes do nothing.
    TStepResult applyStep(std::uint8_t code);
    // applyStep, then the search it calls for: setLimits after a length
    // changed, solve after a weight changed, none when nothing changed.
    TStepOutcome adjust(std::uint8_t code);

    // Places the cable with line 1 at angle a; line 3 always ends at the right support.
    void placeLines(double a);
    // Balances both loads for the cable as last placed and finds only the
    // imbalance, all that a trial of the search needs. validData is false
    // when two lines meet (nearly) parallel at a load.
    void findImbalance();
    // The same balance, and the tension in each line from it.
    void balanceForces();

    // Brackets line 1's angle from the lengths, then searches. True when found.
    bool setLimits();
    // Halves the bracket until |imbalance| < tol. False when two lines were
    // parallel at a load or the trials ran out; validData is then false.
    bool solve(double tol = cable::tolerance);
    // Back to the starting cable (all lines 12, both weights 1), solved.
    bool resetModel();

    // The angle of line i below the horizontal, radians, taken from left to
    // right: line 3 rises to the right support, so its angle is negative.
    double slope(std::size_t line) const;
    // The sideways pull of the cable as last balanced: at rest every line
    // carries the same, since nothing else pulls sideways at a load.
    double horizontalPull() const;

    int totalLength() const { return lineLen[1] + lineLen[2] + lineLen[3]; }
    bool reachable() const {
        return cable::reachable(lineLen[1], lineLen[2], lineLen[3], loadPt[1].weight,
                                loadPt[2].weight);
    }
};
