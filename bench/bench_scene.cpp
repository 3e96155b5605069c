// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One picture: a step of load 1 drawn whole and the area that changed
// copied to a screen of the picture's size, and the first picture with its
// memory, at the pixel ratios of common screens (the argument in
// hundredths). Offscreen and warm: on the X path, with the caches shared,
// the drawing costs about twice as much (bench_x_press).

#include "cable_model.h"
#include "forces.h"
#include "scene.h"

#include <QGuiApplication>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

qreal ratioOf(const benchmark::State& state) {
    return qreal(state.range(0)) / 100;
}

TCableModel cable(int weight1) {
    TCableModel model;
    model.resetModel();
    model.loadPt[1].weight = static_cast<std::uint8_t>(weight1);
    model.solve();
    return model;
}

// Keeps a copy of what it is shown, as the window's buffer does: each
// rectangle's device pixels copied one to one.
class TBenchScreen : public TSceneScreen {
public:
    explicit TBenchScreen(const QImage& picture) : image(picture.size(), picture.format()) {}
    void showPicture(const QImage& picture, const QRegion& changed) override {
        QPainter p(&image);
        for (const QRect& r : changed) {
            const QRect device = canvas::devicePixels(r, picture.devicePixelRatio());
            p.drawImage(device, picture, device);
        }
    }
    QImage image;
};

void BM_Step(benchmark::State& state) {
    const TCableModel cables[] = {cable(1), cable(2)};
    TSceneMap sceneMap(QSize(scene::width, scene::height), ratioOf(state));
    paintScene(sceneMap, cables[0]);
    TBenchScreen screen(sceneMap.image);
    int step = 0;
    for (auto _ : state) {
        paintScene(sceneMap, cables[++step % 2]);
        showScene(sceneMap, screen);
        benchmark::DoNotOptimize(screen.image.constBits());
    }
}

// The same step with the force view shown, as the window makes it: laid
// out with its box where it last was, clear of the readout's area, then
// drawn and shown with the rest.
void BM_StepWithForces(benchmark::State& state) {
    const TCableModel cables[] = {cable(1), cable(2)};
    TForceSurroundings around;
    around.keepClear.push_back(QRect(880, 660, 165, 140));
    TSceneMap sceneMap(QSize(scene::width, scene::height), ratioOf(state));
    TForceView view = layoutForces(cables[0], around);
    paintScene(sceneMap, cables[0], &view);
    TBenchScreen screen(sceneMap.image);
    int step = 0;
    for (auto _ : state) {
        around.previousBox = view.polygon.box.topLeft();
        view = layoutForces(cables[++step % 2], around);
        paintScene(sceneMap, cables[step % 2], &view);
        showScene(sceneMap, screen);
        benchmark::DoNotOptimize(screen.image.constBits());
    }
}

void BM_FirstPicture(benchmark::State& state) {
    const TCableModel model = cable(1);
    for (auto _ : state) {
        TSceneMap sceneMap(QSize(scene::width, scene::height), ratioOf(state));
        paintScene(sceneMap, model);
        benchmark::DoNotOptimize(sceneMap.image.constBits());
    }
}

BENCHMARK(BM_Step)->Arg(100)->Arg(125)->Arg(150)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StepWithForces)->Arg(100)->Arg(125)->Arg(150)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FirstPicture)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
