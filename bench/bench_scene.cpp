// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Cost of drawing the scene and copying it to the screen, at the pixel
// ratios of common screens (the argument is the ratio in hundredths),
// against the floor of one full write of a picture of the same size.

#include "cable_model.h"
#include "scene.h"

#include <QGuiApplication>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

qreal ratioOf(const benchmark::State& state) {
    return state.range(0) / 100.0;
}

QSize deviceSize(qreal ratio) {
    return (QSizeF(scene::width, scene::height) * ratio).toSize();
}

// A screen that keeps a copy of what it is shown, redrawn where it changed,
// as the window's backing store does.
class TBenchScreen : public TSceneScreen {
public:
    explicit TBenchScreen(qreal ratio) : image(deviceSize(ratio), QImage::Format_RGB32) {
        image.setDevicePixelRatio(ratio);
    }
    // Area by area, as the scene area paints what it is asked to.
    void showPicture(const QImage& picture, const QRegion& changed) override {
        QPainter p(&image);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        for (const QRect& r : changed) {
            p.drawImage(r, picture,
                        QRectF(QRectF(r).topLeft() * picture.devicePixelRatio(),
                               QSizeF(r.size()) * picture.devicePixelRatio()));
        }
    }
    QImage image;
};

TCableModel cable(int weight1) {
    TCableModel model;
    model.resetModel();
    model.loadPt[1].weight = static_cast<std::uint8_t>(weight1);
    model.solve();
    return model;
}

void BM_FillFloor(benchmark::State& state) {
    const QSize size = deviceSize(ratioOf(state));
    std::vector<std::uint32_t> buffer(std::size_t(size.width()) * size.height());
    std::uint32_t value = 0xffffffff;
    for (auto _ : state) {
        std::fill(buffer.begin(), buffer.end(), value);
        value ^= 0x00010101;
        benchmark::DoNotOptimize(buffer.data());
        benchmark::ClobberMemory();
    }
}

// The whole picture from nothing: backdrop, cable and loads.
void BM_FirstPaintScene(benchmark::State& state) {
    const TCableModel model = cable(1);
    for (auto _ : state) {
        TSceneMap sceneMap(QSize(scene::width, scene::height), ratioOf(state));
        paintScene(sceneMap, model);
        benchmark::DoNotOptimize(sceneMap.image.constBits());
    }
}

// One step of load 1 (1 to 2 and back), drawn and handed to the screen.
void BM_StepPaintAndShow(benchmark::State& state) {
    const TCableModel cables[] = {cable(1), cable(2)};
    TSceneMap sceneMap(QSize(scene::width, scene::height), ratioOf(state));
    TBenchScreen screen(ratioOf(state));
    paintScene(sceneMap, cables[0]);
    showScene(sceneMap, screen);
    int step = 0;
    for (auto _ : state) {
        paintScene(sceneMap, cables[++step % 2]);
        showScene(sceneMap, screen);
        benchmark::DoNotOptimize(screen.image.constBits());
    }
}

// The same step drawn only: what the show adds is the difference.
void BM_StepPaintOnly(benchmark::State& state) {
    const TCableModel cables[] = {cable(1), cable(2)};
    TSceneMap sceneMap(QSize(scene::width, scene::height), ratioOf(state));
    paintScene(sceneMap, cables[0]);
    int step = 0;
    for (auto _ : state) {
        paintScene(sceneMap, cables[++step % 2]);
        benchmark::DoNotOptimize(sceneMap.image.constBits());
    }
}

void ratios(benchmark::internal::Benchmark* b) {
    for (int hundredths : {100, 150, 200}) {
        b->Arg(hundredths);
    }
}

BENCHMARK(BM_FillFloor)->Apply(ratios);
BENCHMARK(BM_FirstPaintScene)->Apply(ratios)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StepPaintAndShow)->Apply(ratios)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StepPaintOnly)->Apply(ratios)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
