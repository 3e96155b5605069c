// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model_session.h"

#include "cable_model.h"

#include <cmath>

namespace {

const char* checkCable(const TCableModel& m) {
    return m.reachable() ? nullptr : "a length or weight left what the buttons allow";
}

// Reads what the last search left in the model, so it only means something right after a search;
// the first broken rule is the one reported.
const char* checkSolved(const TCableModel& m, bool found) {
    if (m.trials < 1 || m.trials > cable::maxTrials) {
        return "the search ran an impossible number of trials";
    }
    if (!found || !m.validData) {
        return "a reachable cable was not solved";
    }
    if (m.trials > cable::reachableTrials) {
        return "a search needed more trials than any reachable cable";
    }
    // Negated so that a NaN bound, which compares false, fails as well.
    if (!(m.angleLow < m.angleHigh)) {
        return "the bracket is empty";
    }
    for (std::size_t i = 1; i <= 3; ++i) {
        if (!std::isfinite(m.force[i]) || !(m.force[i] > 0.0)) {
            return "a line force is not a positive number";
        }
    }
    return nullptr;
}

} // namespace

const char* playModelSession(const std::uint8_t* data, std::size_t size) {
    TCableModel m;
    // A new model has a bracket of 0 to 0 and no forces until resetModel() runs the search, so the
    // starting cable is solved and checked even for empty input.
    if (const char* fault = checkSolved(m, m.resetModel())) {
        return fault;
    }
    for (std::size_t i = 0; i < size; ++i) {
        const std::uint8_t code = data[i];
        bool found = true;
        bool searched = true;
        if (code >= 0xF0) {
            found = m.resetModel();
        } else {
            // Taken before adjust(), which overwrites the bracket when a length changes.
            const double low = m.angleLow;
            const double high = m.angleHigh;
            const TCableModel before = m;
            const TStepOutcome outcome = m.adjust(code);
            found = outcome.found;
            searched = outcome.changed != TStepResult::nothing;
            // Exact comparison works because solve() halves local copies; only setLimits() writes
            // the bracket.
            const bool bracketMoved = m.angleLow != low || m.angleHigh != high;
            if (outcome.changed == TStepResult::load && bracketMoved) {
                return "a weight step moved the bracket";
            }
            const bool same = m.lineLen.items == before.lineLen.items &&
                              m.loadPt[1].weight == before.loadPt[1].weight &&
                              m.loadPt[2].weight == before.loadPt[2].weight;
            // Codes 0 and 11 to 239 belong to no button, so they must end here unchanged, like a
            // step at its limit.
            if (!searched && (bracketMoved || !same)) {
                return "a refused step changed the cable";
            }
        }
        if (const char* fault = checkCable(m)) {
            return fault;
        }
        // A refused step runs no search and leaves found false, which checkSolved() would report
        // as unsolved.
        if (searched) {
            if (const char* fault = checkSolved(m, found)) {
                return fault;
            }
        }
    }
    return nullptr;
}
