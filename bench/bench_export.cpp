// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The picture written to a file: in-process (drawing, encoding and writing
// one picture at each scale and as SVG), and as whole processes timed from
// outside: `zerlinth --export` without a display, and a teacher's shell loop
// of 20 of them. Start-up to the first picture, which one export is not to
// exceed, is bench_x_press's.
//
//   bench_export [--benchmark_filter=...]

#include "lesson.h"
#include "picture_export.h"
#include "readout.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

QTemporaryDir& folder() {
    static QTemporaryDir dir;
    return dir;
}

TCableModel lessonCable() {
    TCableModel model;
    TLesson lesson;
    lesson.lengths = {10, 20, 8};
    lesson.weights = {3, 5};
    startLesson(model, lesson);
    return model;
}

// The environment of this process, with these variables set ("NAME=value")
// and those named removed.
std::vector<std::string> environment(const std::vector<std::string>& set,
                                     const std::vector<std::string>& removed) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry(*e);
        const std::string name = entry.substr(0, entry.find('='));
        bool keep = true;
        for (const std::string& r : removed) {
            keep = keep && name != r;
        }
        for (const std::string& s : set) {
            keep = keep && name != s.substr(0, s.find('='));
        }
        if (keep) {
            env.push_back(entry);
        }
    }
    env.insert(env.end(), set.begin(), set.end());
    return env;
}

// Runs the program to its end, its output thrown away; its exit status, or
// -1 when it did not run or end normally.
int run(const std::vector<std::string>& command, const std::vector<std::string>& env) {
    std::vector<char*> argv, envp;
    for (const std::string& a : command) {
        argv.push_back(const_cast<char*>(a.c_str()));
    }
    argv.push_back(nullptr);
    for (const std::string& e : env) {
        envp.push_back(const_cast<char*>(e.c_str()));
    }
    envp.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&quiet);
    int status = 0;
    if (spawned != 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) {
        return -1;
    }
    return WEXITSTATUS(status);
}

using steady = std::chrono::steady_clock;

// One picture drawn, encoded and written whole, in-process.
void BM_ExportPicture(benchmark::State& state) {
    const TCableModel model = lessonCable();
    const std::vector<TReadoutRow> rows = readoutRows(model);
    const int scale = int(state.range(0));
    const QString path = folder().filePath(scale == 0 ? "cable.svg" : "cable.png");
    for (auto _ : state) {
        const QByteArray bytes =
            scale == 0 ? pictureSvg(model, rows) : pngBytes(pictureImage(model, rows, 1.0, scale));
        if (!writeWhole(path, bytes).ok()) {
            state.SkipWithError("cannot write the picture");
            return;
        }
    }
    state.SetLabel(scale == 0 ? "SVG" : "PNG at scale " + std::to_string(scale));
}
BENCHMARK(BM_ExportPicture)->Arg(1)->Arg(2)->Arg(4)->Arg(0)->Unit(benchmark::kMillisecond);

const std::vector<std::string> withoutDisplay{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};

// `zerlinth --export`, the whole process, without a display.
void BM_ExportProcess(benchmark::State& state) {
    const int scale = int(state.range(0));
    const std::string file =
        folder().filePath(scale == 0 ? "process.svg" : "process.png").toStdString();
    std::vector<std::string> command{ZERLINTH_PROGRAM, "--lengths", "10,20,8", "--weights", "3,5",
                                     "--show-data",    "--export",  file};
    if (scale > 1) {
        command.insert(command.end(), {"--scale", std::to_string(scale)});
    }
    const std::vector<std::string> env = environment({}, withoutDisplay);
    for (auto _ : state) {
        const auto start = steady::now();
        if (run(command, env) != 0) {
            state.SkipWithError("zerlinth --export failed");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(steady::now() - start).count());
    }
    state.SetLabel(scale == 0 ? "SVG" : "PNG at scale " + std::to_string(scale));
}
BENCHMARK(BM_ExportProcess)
    ->Arg(1)
    ->Arg(4)
    ->Arg(0)
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

// A worksheet's pictures from a shell loop: 20 cables, one process each.
void BM_TwentyExportsInALoop(benchmark::State& state) {
    const std::vector<std::string> env = environment({}, withoutDisplay);
    const std::string script = "for w in $(seq 1 20); do \"$0\" --lengths 10,20,8 --weights $w,5 "
                               "--export \"$1/cable-w$w.png\" || exit 1; done";
    const std::vector<std::string> command{"/bin/sh", "-c", script, ZERLINTH_PROGRAM,
                                           folder().path().toStdString()};
    for (auto _ : state) {
        const auto start = steady::now();
        if (run(command, env) != 0) {
            state.SkipWithError("the loop of exports failed");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(steady::now() - start).count());
    }
}
BENCHMARK(BM_TwentyExportsInALoop)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
