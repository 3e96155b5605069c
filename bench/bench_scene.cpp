// Cost of drawing the scene and copying it to the screen, against the floor
// of one full write of a picture of the same size.

#include "cable_model.h"
#include "scene.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

void BM_FillFloor(benchmark::State& state) {
    std::vector<std::uint32_t> buffer(std::size_t(scene::width) * scene::height);
    std::uint32_t value = 0xffffffff;
    for (auto _ : state) {
        std::fill(buffer.begin(), buffer.end(), value);
        value ^= 0x00010101;
        benchmark::DoNotOptimize(buffer.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FillFloor);

void BM_PaintScene(benchmark::State& state) {
    TCableModel model;
    model.resetModel();
    TSceneMap sceneMap;
    for (auto _ : state) {
        paintScene(sceneMap, model);
        benchmark::DoNotOptimize(sceneMap.image.constBits());
    }
}
BENCHMARK(BM_PaintScene);

void BM_ShowScene(benchmark::State& state) {
    TCableModel model;
    model.resetModel();
    TSceneMap sceneMap;
    paintScene(sceneMap, model);
    QImage screen(scene::width, scene::height, QImage::Format_RGB32);
    TCanvas target(&screen);
    for (auto _ : state) {
        showScene(sceneMap, target);
        target.release();
        benchmark::DoNotOptimize(screen.constBits());
    }
}
BENCHMARK(BM_ShowScene);

void BM_PaintAndShowScene(benchmark::State& state) {
    TCableModel model;
    model.resetModel();
    TSceneMap sceneMap;
    QImage screen(scene::width, scene::height, QImage::Format_RGB32);
    TCanvas target(&screen);
    for (auto _ : state) {
        paintScene(sceneMap, model);
        showScene(sceneMap, target);
        target.release();
        benchmark::DoNotOptimize(screen.constBits());
    }
}
BENCHMARK(BM_PaintAndShowScene);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
