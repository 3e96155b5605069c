#include "model_session.h"

#include "cable_model.h"

#include <cmath>

namespace {

const char* checkCable(const TCableModel& m) {
    for (std::size_t i = 1; i <= 3; ++i) {
        if (m.lineLen[i] < cable::minLength || m.lineLen[i] > cable::maxLength) {
            return "a line length left 1..24";
        }
    }
    if (m.totalLength() < cable::minTotalLength || m.totalLength() > cable::maxTotalLength) {
        return "the total length left 26..50";
    }
    for (std::size_t i = 1; i <= 2; ++i) {
        if (m.loadPt[i].weight < cable::minWeight || m.loadPt[i].weight > cable::maxWeight) {
            return "a weight left 1..25";
        }
    }
    return nullptr;
}

const char* checkSolved(const TCableModel& m, bool found) {
    if (m.trials < 1 || m.trials > cable::maxTrials) {
        return "the search ran an impossible number of trials";
    }
    if (!found || !m.validData) {
        return "a reachable cable was not solved";
    }
    if (m.trials > 30) {
        return "a search needed more than 30 trials";
    }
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
            const double low = m.angleLow;
            const double high = m.angleHigh;
            switch (m.applyStep(code)) {
            case TStepResult::length:
                found = m.setLimits();
                break;
            case TStepResult::load:
                found = m.solve();
                if (m.angleLow != low || m.angleHigh != high) {
                    return "a weight step moved the bracket";
                }
                break;
            case TStepResult::nothing:
                searched = false;
                if (code >= 1 && code <= 10 && m.angleLow != low) {
                    return "a refused step changed the cable";
                }
                break;
            }
        }
        if (const char* fault = checkCable(m)) {
            return fault;
        }
        if (searched) {
            if (const char* fault = checkSolved(m, found)) {
                return fault;
            }
        }
    }
    return nullptr;
}
