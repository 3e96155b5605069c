// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Cost of the window: creating it up to its first complete picture, and one
// redraw with the readout over it.

#include "main_window.h"
#include "paint_box.h"
#include "scene.h"

#include <QApplication>

#include <benchmark/benchmark.h>

// Reaches the parts of the window a redraw uses.
class TFormTestAccess {
public:
    static void redrawWithReadout(TForm1& f) {
        f.paintScene();
        f.showScene();
        f.showData();
    }
};

namespace {

void BM_CreateWindow(benchmark::State& state) {
    for (auto _ : state) {
        TForm1 form;
        benchmark::DoNotOptimize(&form);
    }
}
BENCHMARK(BM_CreateWindow)->Unit(benchmark::kMicrosecond);

void BM_RedrawWithReadout(benchmark::State& state) {
    TForm1 form;
    for (auto _ : state) {
        TFormTestAccess::redrawWithReadout(form);
    }
}
BENCHMARK(BM_RedrawWithReadout)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
