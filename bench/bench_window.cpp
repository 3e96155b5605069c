// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Cost of the window: creating it up to its first complete picture, and one
// redraw with the readout over it.

#include "floor_window.h"
#include "main_window.h"
#include "paint_box.h"
#include "scene.h"
#include "speed_button.h"

#include <QApplication>
#include <QMouseEvent>

#include <algorithm>
#include <chrono>
#include <vector>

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

// A click as the window system delivers it, then everything Qt does until
// the picture is in the window's backing store and flushed to the screen.
void click(QWidget* target) {
    const QPointF at(target->width() / 2.0, target->height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, at, target->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, target->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
}

// load1plus and load1min in turn, each press through the repaint.
void BM_PressToScreen(benchmark::State& state) {
    TForm1 form;
    form.show();
    QApplication::processEvents();
    QWidget* buttons[] = {form.findChild<TSpeedButton*>("load1plus"),
                          form.findChild<TSpeedButton*>("load1min")};
    int n = 0;
    for (auto _ : state) {
        click(buttons[n++ % 2]);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_PressToScreen)->Unit(benchmark::kMicrosecond);

// The bare window's press: a refilled picture through the same repaint.
void BM_FloorPressToScreen(benchmark::State& state) {
    TFloorWindow floor;
    floor.show();
    QApplication::processEvents();
    for (auto _ : state) {
        floor.press();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_FloorPressToScreen)->Unit(benchmark::kMicrosecond);

// The two side by side, a press of each in turn, so that the machine's
// drift touches both alike: "ratio" is the window's time over the floor's,
// each the median of its presses, which a neighbour's burst on a shared
// machine moves less than a mean.
void BM_PressAgainstFloor(benchmark::State& state) {
    TForm1 form;
    TFloorWindow floor;
    form.show();
    floor.show();
    QApplication::processEvents();
    QWidget* buttons[] = {form.findChild<TSpeedButton*>("load1plus"),
                          form.findChild<TSpeedButton*>("load1min")};
    int n = 0;
    std::vector<double> ours, bare;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        click(buttons[n++ % 2]);
        QApplication::processEvents();
        const auto t1 = std::chrono::steady_clock::now();
        floor.press();
        QApplication::processEvents();
        const auto t2 = std::chrono::steady_clock::now();
        ours.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
        bare.push_back(std::chrono::duration<double, std::micro>(t2 - t1).count());
    }
    const auto median = [](std::vector<double>& v) {
        std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
        return v[v.size() / 2];
    };
    const double window = median(ours), floorTime = median(bare);
    state.counters["window_us"] = window;
    state.counters["floor_us"] = floorTime;
    state.counters["ratio"] = window / floorTime;
}
BENCHMARK(BM_PressAgainstFloor)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
