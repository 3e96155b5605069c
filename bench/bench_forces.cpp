// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Cost of the force view in one step: laying it out (with its box kept
// where it was, as step after step does, and from nothing), and drawing it,
// beside drawing the whole picture without it, at the pixel ratios of common
// screens (the argument is the ratio in hundredths).

#include "cable_model.h"
#include "canvas.h"
#include "forces.h"
#include "scene.h"

#include <QGuiApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

qreal ratioOf(const benchmark::State& state) {
    return state.range(0) / 100.0;
}

TCableModel cable(int weight1) {
    TCableModel model;
    model.resetModel();
    model.loadPt[1].weight = static_cast<std::uint8_t>(weight1);
    model.solve();
    return model;
}

// The readout's area, which the box keeps clear of.
TForceSurroundings surroundings() {
    TForceSurroundings around;
    around.keepClear.push_back(QRect(880, 660, 165, 140));
    return around;
}

QImage picture(qreal ratio) {
    QImage image(QSize(scene::width, scene::height) * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    return image;
}

// A step of load 1 (1 to 2 and back), laid out where the box last was.
void BM_LayoutStep(benchmark::State& state) {
    const TCableModel cables[] = {cable(1), cable(2)};
    TForceSurroundings around = surroundings();
    around.previousBox = layoutForces(cables[0], around).polygon.box.topLeft();
    int step = 0;
    for (auto _ : state) {
        const TForceView view = layoutForces(cables[++step % 2], around);
        benchmark::DoNotOptimize(view.polygon.box);
    }
}

// The same with no box to keep: every place is weighed.
void BM_LayoutFresh(benchmark::State& state) {
    const TCableModel cables[] = {cable(1), cable(2)};
    const TForceSurroundings around = surroundings();
    int step = 0;
    for (auto _ : state) {
        const TForceView view = layoutForces(cables[++step % 2], around);
        benchmark::DoNotOptimize(view.polygon.box);
    }
}

// The whole picture of a step, without the force view and with it.
void BM_DrawScene(benchmark::State& state) {
    const TCableModel cables[] = {cable(1), cable(2)};
    QImage image = picture(ratioOf(state));
    TCanvas canvas(&image);
    int step = 0;
    for (auto _ : state) {
        drawScene(canvas, cables[++step % 2]);
        canvas.release();
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_DrawSceneAndForces(benchmark::State& state) {
    const TCableModel cables[] = {cable(1), cable(2)};
    const TForceSurroundings around = surroundings();
    const TForceView views[] = {layoutForces(cables[0], around), layoutForces(cables[1], around)};
    QImage image = picture(ratioOf(state));
    TCanvas canvas(&image);
    int step = 0;
    for (auto _ : state) {
        ++step;
        drawScene(canvas, cables[step % 2]);
        drawForces(canvas, views[step % 2]);
        canvas.release();
        benchmark::DoNotOptimize(image.constBits());
    }
}

void ratios(benchmark::internal::Benchmark* b) {
    for (int hundredths : {100, 150, 200}) {
        b->Arg(hundredths);
    }
}

BENCHMARK(BM_LayoutStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LayoutFresh)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawScene)->Apply(ratios)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawSceneAndForces)->Apply(ratios)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
