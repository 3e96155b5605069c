// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cable_model.h"

#include <cmath>
#include <numbers>

bool splitForce(TVector& A, TVector& B, TVector C) {
    const double det = B.x * A.y - A.x * B.y;
    if (std::fabs(det) < cable::parallelThreshold) {
        return false;
    }
    const double perDet = 1.0 / det;
    const double f = (B.x * C.y - C.x * B.y) * perDet;
    const double g = (C.x * A.y - A.x * C.y) * perDet;
    A.x *= f;
    A.y *= f;
    B.x *= g;
    B.y *= g;
    return true;
}

double vectorLength(TVector V) {
    return std::sqrt(V.x * V.x + V.y * V.y);
}

void addVectors(TVector A, TVector B, TVector& out) {
    out.x = A.x + B.x;
    out.y = A.y + B.y;
}

double clampCosine(double c) {
    if (c > 1.0) {
        return 1.0;
    }
    return c >= -1.0 ? c : -1.0;
}

double cosineAngle(double p1, double p2, double p3) {
    return std::acos(clampCosine((p2 * p2 + p3 * p3 - p1 * p1) / (2.0 * p2 * p3)));
}

TLimit TCableModel::limitOf(std::uint8_t code) const {
    const TAdjustment step = cable::adjustmentOf(code);
    const bool up = step.delta > 0;
    if (step.quantity == TStepResult::load) {
        const std::uint8_t weight = loadPt[step.index].weight;
        if (up ? weight >= cable::maxWeight : weight <= cable::minWeight) {
            return up ? TLimit::heaviest : TLimit::lightest;
        }
    } else if (step.quantity == TStepResult::length) {
        const std::uint8_t len = lineLen[step.index];
        if (up ? len >= cable::maxLength : len <= cable::minLength) {
            return up ? TLimit::longest : TLimit::shortest;
        }
        const int sum = totalLength();
        if (up ? sum >= cable::maxTotalLength : sum <= cable::minTotalLength) {
            return up ? TLimit::totalLongest : TLimit::totalShortest;
        }
    }
    return TLimit::none;
}

TStepResult TCableModel::applyStep(std::uint8_t code) {
    const TAdjustment step = cable::adjustmentOf(code);
    if (step.quantity == TStepResult::nothing || limitOf(code) != TLimit::none) {
        return TStepResult::nothing;
    }
    std::uint8_t& value =
        step.quantity == TStepResult::load ? loadPt[step.index].weight : lineLen[step.index];
    value = static_cast<std::uint8_t>(value + step.delta);
    return step.quantity;
}

TStepOutcome TCableModel::adjust(std::uint8_t code) {
    const TLimit limit = limitOf(code);
    TStepOutcome outcome{applyStep(code), false, limit};
    switch (outcome.changed) {
    case TStepResult::length:
        outcome.found = setLimits();
        break;
    case TStepResult::load:
        outcome.found = solve();
        break;
    case TStepResult::nothing:
        break;
    }
    return outcome;
}

void TCableModel::placeLines(double a) {
    const double L1 = lineLen[1];
    const double L2 = lineLen[2];
    const double L3 = lineLen[3];

    const double c1 = L1 * std::cos(a);
    const double s1 = L1 * std::sin(a);
    segment[1] = {c1, s1};
    loadPt[1].x = c1;
    loadPt[1].y = s1;

    // Load 1 to the right support: its length d and its direction, whose
    // cosine is run / d and sine -s1 / d. Line 1 is at most 24 long, so
    // span - c1 stays positive.
    const double run = cable::span - c1;
    const double d = std::sqrt(s1 * s1 + run * run);

    // Line 2 turns down from that direction by the angle at load 1 of the
    // triangle load 1 / load 2 / right support; its cosine comes from the
    // law of cosines, held to [-1, 1], its sine is never negative. Line 2's
    // direction is the sum of the two angles, from their cosines and sines.
    const double cosTurn = clampCosine((d * d + L2 * L2 - L3 * L3) / (2.0 * d * L2));
    const double sinTurn = std::sqrt(1.0 - cosTurn * cosTurn);
    const double toUnit = 1.0 / d;
    const double cosB = (cosTurn * run + sinTurn * s1) * toUnit;
    const double sinB = (sinTurn * run - cosTurn * s1) * toUnit;
    segment[2] = {L2 * cosB, L2 * sinB};
    loadPt[2].x = c1 + segment[2].x;
    loadPt[2].y = s1 + segment[2].y;

    segment[3] = {cable::span - loadPt[2].x, 0.0 - loadPt[2].y};
}

namespace {

// Splits each load's weight along its two lines and gives line 2's pull at
// each end: Q at load 1, R at load 2. False when two lines are (nearly)
// parallel at a load.
bool pullsOfLine2(const TCableModel& m, TVector W1, TVector W2, TVector& Q, TVector& R) {
    // At load 1: the pulls P of line 1 and Q of line 2 that carry weight 1.
    TVector P = m.segment[1];
    Q = m.segment[2];
    if (!splitForce(P, Q, W1)) {
        return false;
    }
    // At load 2: the pulls R of line 2 and S of line 3 that carry weight 2.
    R = m.segment[2];
    TVector S = m.segment[3];
    return splitForce(R, S, W2);
}

TVector weightOf(const TLoadPoint& load) {
    return {0.0, static_cast<double>(load.weight)};
}

} // namespace

void TCableModel::findImbalance() {
    TVector Q, R;
    validData = pullsOfLine2(*this, weightOf(loadPt[1]), weightOf(loadPt[2]), Q, R);
    if (validData) {
        // Q and R act on the two ends of line 2 in opposite directions, so
        // they cancel exactly when the cable is at rest.
        addVectors(Q, R, imbalance);
    }
}

void TCableModel::balanceForces() {
    const TVector W1 = weightOf(loadPt[1]);
    const TVector W2 = weightOf(loadPt[2]);
    TVector Q, R;
    validData = pullsOfLine2(*this, W1, W2, Q, R);
    if (!validData) {
        return;
    }
    addVectors(Q, R, imbalance);

    TVector sum;
    addVectors(W1, R, sum);
    force[1] = vectorLength(sum);
    force[2] = 0.5 * vectorLength(TVector{Q.x - R.x, Q.y - R.y});
    addVectors(W2, Q, sum);
    force[3] = vectorLength(sum);
}

bool TCableModel::setLimits() {
    const int L1 = lineLen[1];
    const int L2 = lineLen[2];
    const int L3 = lineLen[3];

    // Flattest line 1: lines 1 and 2 in one straight line to load 2 or, when
    // they are too long for that, line 3 hanging straight down.
    const int s = L1 + L2;
    if (s * s < L3 * L3 + cable::spanSquared) {
        angleLow = cosineAngle(L3, cable::span, s);
    } else {
        const double t = std::sqrt(static_cast<double>(L3 * L3 + cable::spanSquared));
        angleLow = std::atan(L3 / cable::span) + cosineAngle(L2, L1, t);
    }

    // Steepest line 1: lines 2 and 3 in one straight line from load 1 to the
    // right support or, when they are too long for that, line 1 hanging straight down.
    const int u = L2 + L3;
    if (u * u < L1 * L1 + cable::spanSquared) {
        angleHigh = cosineAngle(u, cable::span, L1);
    } else {
        angleHigh = std::numbers::pi / 2.0;
    }
    return solve();
}

bool TCableModel::solve(double tol) {
    validData = true;
    double lo = angleLow;
    double hi = angleHigh;
    bool found = false;
    trials = 0;
    while (!found && validData) {
        if (trials == cable::maxTrials) {
            validData = false;
            break;
        }
        const double mid = (lo + hi) * 0.5;
        placeLines(mid);
        findImbalance();
        ++trials;
        if (validData) {
            // |imbalance| < tol, without the root.
            found = tol > 0.0 && imbalance.x * imbalance.x + imbalance.y * imbalance.y < tol * tol;
            if (!found) {
                // Zero counts as positive.
                if (imbalance.x >= 0.0) {
                    hi = mid;
                } else {
                    lo = mid;
                }
            }
        }
    }
    if (validData) {
        balanceForces(); // the forces of the cable found, or of the last trial
    }
    return found;
}

double TCableModel::slope(std::size_t line) const {
    return std::atan2(segment[line].y, segment[line].x);
}

double TCableModel::horizontalPull() const {
    return force[1] * segment[1].x / vectorLength(segment[1]);
}

bool TCableModel::resetModel() {
    lineLen[1] = lineLen[2] = lineLen[3] = cable::defaultLength;
    loadPt[1].weight = loadPt[2].weight = cable::defaultWeight;
    return setLimits();
}
