// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "cable_model.h"

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

// What a sweep over every reachable cable saw: how many cables passed, and the
// first fault found (named by its cable), which ends the sweep.
struct TSweep {
    long passed = 0;
    std::string firstFault;
};

// Hands every cable the buttons can reach (each length 1 to 24 where the
// three reach across the span, each weight 1 to 25) to
// check(l1, l2, l3, w1, w2), which answers "" or what is wrong with it; the
// cables are shared among the machine's cores.
template <class Check> TSweep sweepReachableCables(const Check& check) {
    struct TLengths {
        int l1, l2, l3;
    };
    std::vector<TLengths> lengths;
    for (int l1 = 1; l1 <= 24; ++l1) {
        for (int l2 = 1; l2 <= 24; ++l2) {
            for (int l3 = 1; l3 <= 24; ++l3) {
                if (cable::reachable(l1, l2, l3, 1, 1)) {
                    lengths.push_back({l1, l2, l3});
                }
            }
        }
    }
    std::atomic<std::size_t> next{0};
    std::atomic<long> passed{0};
    std::atomic<bool> failed{false};
    TSweep sweep; // firstFault is written once, by the thread that set failed
    auto worker = [&] {
        for (std::size_t i; !failed && (i = next++) < lengths.size();) {
            const TLengths& l = lengths[i];
            for (int w1 = 1; w1 <= 25; ++w1) {
                for (int w2 = 1; w2 <= 25; ++w2) {
                    const std::string fault = check(l.l1, l.l2, l.l3, w1, w2);
                    if (!fault.empty()) {
                        if (!failed.exchange(true)) {
                            sweep.firstFault = "lengths " + std::to_string(l.l1) + "," +
                                               std::to_string(l.l2) + "," + std::to_string(l.l3) +
                                               " weights " + std::to_string(w1) + "," +
                                               std::to_string(w2) + ": " + fault;
                        }
                        return;
                    }
                    ++passed;
                }
            }
        }
    };
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < std::max(1u, std::thread::hardware_concurrency()); ++t) {
        pool.emplace_back(worker);
    }
    for (std::thread& t : pool) {
        t.join();
    }
    sweep.passed = passed;
    return sweep;
}
