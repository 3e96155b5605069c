// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "cable_model.h"

#include <cmath>

// The search as it was first written, line 2's direction found through the
// angles themselves (atan, acos, then cos and sin): the closed form the
// model uses must give the same trials and the same cable.
struct TReferenceCable : TCableModel {
    void placeLinesByAngles(double a) {
        const double L1 = lineLen[1], L2 = lineLen[2];
        const double c1 = L1 * std::cos(a), s1 = L1 * std::sin(a);
        segment[1] = {c1, s1};
        loadPt[1].x = c1;
        loadPt[1].y = s1;
        const double run = cable::span - c1;
        const double d = std::sqrt(s1 * s1 + run * run);
        const double phi = std::atan(s1 / run);
        const double b = cosineAngle(lineLen[3], d, L2) - phi;
        segment[2] = {L2 * std::cos(b), L2 * std::sin(b)};
        loadPt[2].x = c1 + segment[2].x;
        loadPt[2].y = s1 + segment[2].y;
        segment[3] = {cable::span - loadPt[2].x, 0.0 - loadPt[2].y};
    }
    // setLimits has found the bracket; the same halving, with the angles, and
    // the same balance: the imbalance at each trial, the forces at the end.
    bool solveByAngles() {
        validData = true;
        double lo = angleLow, hi = angleHigh;
        bool found = false;
        trials = 0;
        while (!found && validData) {
            if (trials == cable::maxTrials) {
                validData = false;
                break;
            }
            const double mid = (lo + hi) * 0.5;
            placeLinesByAngles(mid);
            findImbalance();
            ++trials;
            if (validData) {
                found = vectorLength(imbalance) < cable::tolerance;
                if (!found) {
                    (imbalance.x >= 0.0 ? hi : lo) = mid;
                }
            }
        }
        if (validData) {
            balanceForces();
        }
        return found;
    }
};
