// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Cost of one search: the defaults, and a spread sample of every cable the
// buttons can reach.

#include "cable_model.h"
#include "reference_cable.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

struct TConfig {
    std::uint8_t l1, l2, l3, w1, w2;
    double angleLow = 0.0, angleHigh = 0.0; // its bracket
};

// Every 7th reachable configuration in a fixed order: about 850,000 cables
// that cover the whole range of lengths and weights.
std::vector<TConfig> sampleConfigs() {
    std::vector<TConfig> out;
    long n = 0;
    for (int l1 = 1; l1 <= 24; ++l1)
        for (int l2 = 1; l2 <= 24; ++l2)
            for (int l3 = 1; l3 <= 24; ++l3) {
                const int sum = l1 + l2 + l3;
                if (sum < cable::minTotalLength || sum > cable::maxTotalLength)
                    continue;
                for (int w1 = 1; w1 <= 25; ++w1)
                    for (int w2 = 1; w2 <= 25; ++w2)
                        if (n++ % 7 == 0)
                            out.push_back({std::uint8_t(l1), std::uint8_t(l2), std::uint8_t(l3),
                                           std::uint8_t(w1), std::uint8_t(w2)});
            }
    for (TConfig& c : out) {
        TCableModel m;
        m.lineLen[1] = c.l1;
        m.lineLen[2] = c.l2;
        m.lineLen[3] = c.l3;
        m.setLimits();
        c.angleLow = m.angleLow;
        c.angleHigh = m.angleHigh;
    }
    return out;
}

void BM_SolveDefaults(benchmark::State& state) {
    TCableModel m;
    for (auto _ : state) {
        benchmark::DoNotOptimize(m.resetModel());
        benchmark::DoNotOptimize(m.force);
    }
}
BENCHMARK(BM_SolveDefaults);

// The search over the sample, its brackets made beforehand: once with the
// model's search, once (argument 1) with the reference search that finds
// line 2's direction through the angles.
void BM_SolveSample(benchmark::State& state) {
    static const std::vector<TConfig> configs = sampleConfigs();
    const bool byAngles = state.range(0) == 1;
    std::size_t i = 0;
    long trials = 0;
    TReferenceCable m;
    for (auto _ : state) {
        const TConfig& c = configs[i];
        i = (i + 1 == configs.size()) ? 0 : i + 1;
        m.lineLen[1] = c.l1;
        m.lineLen[2] = c.l2;
        m.lineLen[3] = c.l3;
        m.loadPt[1].weight = c.w1;
        m.loadPt[2].weight = c.w2;
        m.angleLow = c.angleLow;
        m.angleHigh = c.angleHigh;
        benchmark::DoNotOptimize(byAngles ? m.solveByAngles() : m.solve());
        benchmark::DoNotOptimize(m.force);
        trials += m.trials;
    }
    state.counters["trials"] = benchmark::Counter(double(trials) / double(state.iterations()));
}
BENCHMARK(BM_SolveSample)->Arg(0)->Arg(1);

} // namespace

BENCHMARK_MAIN();
