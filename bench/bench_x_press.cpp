// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A press of Zerlinth on a real X server beside a press of a bare Qt window
// of the same size that repaints its whole picture; start-up to the first
// picture of each; their anonymous memory after 80 presses.
//
// One Xvfb with a screen three windows wide, 1024 high (twice each at a pixel
// ratio of 2): the bare window at its left, Zerlinth in its middle, where it
// puts itself, so that neither covers the other (the server draws, and
// reports as damaged, only what is not covered). No window manager. Zerlinth
// is pressed on load1plus and load1min by turns (so it never meets a limit),
// the bare window anywhere in its picture. Both are timed alike, from the
// moment XTest's press is sent to the last damage report (XDamage, raw
// rectangles) of the scene area it causes, once none came for a quiet gap
// that is not counted; start-up from the program's start to the damage that
// completes its scene area. Before each press the pointer and the focus go
// to the window and what that repaints is left to settle. With --forces
// Zerlinth starts with the force view shown, so that each press redraws the
// arrows and the force polygon too.
//
//   bench_x_press [--program PATH] [--ratios 1,2] [--presses N] [--startups N] [--forces]
//   bench_x_press --floor      the bare window itself, which the bench starts
//
// Run it pinned, as the machine is shared: taskset -c 2-4 build/bench/bench_x_press

#include "layout.h"
#include "x_session.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QProcess>
#include <QRegion>
#include <QWidget>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <poll.h>

// After Qt's headers: Xlib's macros (None, Bool, KeyPress...) would clash.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/extensions/Xfixes.h>

namespace {

// The bare window's picture: a press makes it anew (a fill, the least any
// drawing costs) and repaints all of it. Like the scene area it covers itself
// wholly, so Qt fills no background under it.
class TFloorPicture : public QWidget {
public:
    explicit TFloorPicture(QWidget* parent) : QWidget(parent) {
        setGeometry(ui::paintBoxRect);
        setAttribute(Qt::WA_OpaquePaintEvent);
        picture_ = QImage(size() * devicePixelRatioF(), QImage::Format_RGB32);
        picture_.setDevicePixelRatio(devicePixelRatioF());
        picture_.fill(Qt::white);
    }

protected:
    // A quick second press comes as a double click, which QWidget hands here.
    void mousePressEvent(QMouseEvent*) override {
        shade_ = shade_ == 255 ? 254 : 255;
        picture_.fill(QColor(shade_, shade_, shade_));
        update();
    }
    void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, picture_); }

private:
    QImage picture_;
    int shade_ = 255;
};

// The window of Zerlinth's size with three labels, so that fonts load as in
// any window, and the picture where Zerlinth has its scene area.
int runFloor(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("floor"));
    window.setFixedSize(ui::clientWidth, ui::clientHeight);
    window.move(0, 0);
    for (int i = 0; i < 3; ++i) {
        (new QLabel(QStringLiteral("label %1").arg(i), &window))->move(48 + 120 * i, 0);
    }
    new TFloorPicture(&window);
    window.show();
    return app.exec();
}

using TClock = std::chrono::steady_clock;
constexpr auto quietGap = std::chrono::milliseconds(30);
constexpr auto longestWait = std::chrono::seconds(30);
constexpr int warmUpPresses = 10;
constexpr int memoryAfterPresses = 80; // warm-up included

double msSince(TClock::time_point from, TClock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// Processor time of a process so far, ms.
double cpuMs(qint64 pid) {
    clockid_t clock;
    timespec t{};
    if (clock_getcpuclockid(pid_t(pid), &clock) != 0 || clock_gettime(clock, &t) != 0) {
        return 0;
    }
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Pss_Anon, kB: the process's share of its heap and pictures (the window's
// shared-memory buffer is not anonymous).
long pssAnonKb(qint64 pid) {
    std::ifstream rollup("/proc/" + std::to_string(pid) + "/smaps_rollup");
    for (std::string line; std::getline(rollup, line);) {
        if (line.rfind("Pss_Anon:", 0) == 0) {
            return std::stol(line.substr(9));
        }
    }
    return -1;
}

struct TStats {
    double min = 0, median = 0, max = 0;
};
TStats statsOf(std::vector<double> v) {
    if (v.empty()) {
        return {};
    }
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return {v.front(), n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2, v.back()};
}

// One program, and what it gave.
struct TSide {
    TSide(const char* name_, QStringList command_, std::array<QPoint, 2> pressAt_)
        : name(name_), command(std::move(command_)), pressAt(pressAt_) {}

    const char* name;
    QStringList command;
    std::array<QPoint, 2> pressAt; // in the window's pixels, by turns

    std::unique_ptr<QProcess> process;
    Window window = 0;
    QPoint origin; // the window's top left on the screen, device pixels
    int presses = 0;
    std::vector<double> startMs, pressMs, firstMs, rectangles, serverCpuMs, ownCpuMs;
    long pssAnon = -1;
};

// The server, and the connection that presses and watches.
class TBench {
public:
    explicit TBench(int ratio)
        : ratio_(ratio), x_(QSize(3 * ui::clientWidth + 100, 1024) * ratio) {}
    ~TBench() {
        if (dpy_) {
            XCloseDisplay(dpy_);
        }
    }

    bool start(QString& error) {
        if (!x_.start()) {
            error = x_.error();
            return false;
        }
        dpy_ = XOpenDisplay(qPrintable(x_.environment().value("DISPLAY")));
        int base = 0, errors = 0, major = 2, minor = 0;
        if (!dpy_ || !XTestQueryExtension(dpy_, &base, &errors, &major, &minor) ||
            !XFixesQueryExtension(dpy_, &base, &errors) ||
            !XFixesQueryVersion(dpy_, &major, &minor) || // DAMAGE asks for it first
            !XDamageQueryExtension(dpy_, &damageEvent_, &errors) ||
            !XDamageQueryVersion(dpy_, &major, &minor)) {
            error = "the X server has no XTEST, XFIXES or DAMAGE";
            return false;
        }
        damageEvent_ += XDamageNotify;
        XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });          // a window gone, say
        XSelectInput(dpy_, DefaultRootWindow(dpy_), SubstructureNotifyMask); // new windows
        XSync(dpy_, False);
        return true;
    }

    // Starts the side's program and returns the ms to the damage that
    // completes its scene area; nothing when that never came.
    std::optional<double> launch(TSide& s) {
        QProcessEnvironment env = x_.environment();
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.remove("QT_SCREEN_SCALE_FACTORS");
        env.insert("QT_SCALE_FACTOR", QString::number(ratio_));
        s.process = std::make_unique<QProcess>();
        s.process->setProcessEnvironment(env);
        s.process->setStandardOutputFile(QProcess::nullDevice());
        s.process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        const TClock::time_point started = TClock::now();
        s.process->start(s.command.first(), s.command.mid(1));
        std::vector<std::pair<Window, QRegion>> painted; // each top-level window made since
        std::optional<TClock::time_point> done;
        while (!done && TClock::now() - started < longestWait &&
               s.process->state() != QProcess::NotRunning) {
            read(TClock::now() + std::chrono::milliseconds(100), [&](const XEvent& e, auto at) {
                if (e.type == CreateNotify && !e.xcreatewindow.override_redirect) {
                    XDamageCreate(dpy_, e.xcreatewindow.window, XDamageReportRawRectangles);
                    XFlush(dpy_);
                    painted.emplace_back(e.xcreatewindow.window, QRegion());
                } else if (const auto* d = damage(e)) {
                    for (auto& [window, region] : painted) {
                        if (window == d->drawable && !done) {
                            region += QRect(d->area.x, d->area.y, d->area.width, d->area.height);
                            if ((QRegion(scene()) - region).isEmpty()) {
                                done = at;
                                s.window = window;
                            }
                        }
                    }
                }
            });
        }
        if (!done) {
            std::fprintf(stderr, "%s showed no whole picture\n", s.name);
            return std::nullopt;
        }
        settle();
        int x = 0, y = 0;
        Window child = 0;
        XTranslateCoordinates(dpy_, s.window, DefaultRootWindow(dpy_), 0, 0, &x, &y, &child);
        s.origin = QPoint(x, y);
        s.presses = 0;
        return msSince(started, *done);
    }

    void end(TSide& s) {
        s.process->terminate();
        if (!s.process->waitForFinished(5000)) {
            s.process->kill();
            s.process->waitForFinished(5000);
        }
        settle();
    }

    // One press of the side, from the quiet after the pointer and the focus
    // came to it to its last damage of the scene area; counted when asked.
    void press(TSide& s, bool counted) {
        const QPoint at = s.origin + s.pressAt[std::size_t(s.presses++ % 2)] * ratio_;
        XWarpPointer(dpy_, 0, DefaultRootWindow(dpy_), 0, 0, 0, 0, at.x(), at.y());
        XSetInputFocus(dpy_, s.window, RevertToPointerRoot, CurrentTime);
        XSync(dpy_, False);
        settle();
        const double server0 = cpuMs(x_.serverPid()), own0 = cpuMs(s.process->processId());
        XTestFakeButtonEvent(dpy_, 1, True, CurrentTime);
        XTestFakeButtonEvent(dpy_, 1, False, CurrentTime);
        XFlush(dpy_);
        const TClock::time_point sent = TClock::now();
        std::optional<TClock::time_point> first, last;
        TClock::time_point until = sent + longestWait;
        int rectangles = 0;
        while (read(until, [&](const XEvent& e, auto arrived) {
            const auto* d = damage(e);
            if (d && d->drawable == s.window &&
                scene().intersects(QRect(d->area.x, d->area.y, d->area.width, d->area.height))) {
                ++rectangles;
                if (!first) {
                    first = arrived;
                }
                last = arrived;
                until = arrived + quietGap;
            }
        })) {
        }
        if (counted && last) {
            s.pressMs.push_back(msSince(sent, *last));
            s.firstMs.push_back(msSince(sent, *first));
            s.rectangles.push_back(rectangles);
            s.serverCpuMs.push_back(cpuMs(x_.serverPid()) - server0);
            s.ownCpuMs.push_back(cpuMs(s.process->processId()) - own0);
        } else if (counted) {
            std::fprintf(stderr, "%s: a press that drew nothing\n", s.name);
        }
        if (s.presses == memoryAfterPresses) {
            s.pssAnon = pssAnonKb(s.process->processId());
        }
    }

private:
    // The scene area in the window, device pixels.
    QRect scene() const {
        return QRect(ui::paintBoxRect.topLeft() * ratio_, ui::paintBoxRect.size() * ratio_);
    }
    const XDamageNotifyEvent* damage(const XEvent& e) const {
        return e.type == damageEvent_ ? reinterpret_cast<const XDamageNotifyEvent*>(&e) : nullptr;
    }
    // Hands each event that comes before `until` to `handle` with the time
    // it was read; false when none came.
    template <typename THandle> bool read(TClock::time_point until, THandle handle) {
        while (XEventsQueued(dpy_, QueuedAfterReading) == 0) {
            const auto left = until - TClock::now();
            if (left <= TClock::duration::zero()) {
                return false;
            }
            pollfd fd{ConnectionNumber(dpy_), POLLIN, 0};
            poll(&fd, 1, int(std::chrono::ceil<std::chrono::milliseconds>(left).count()));
        }
        const TClock::time_point at = TClock::now();
        while (XEventsQueued(dpy_, QueuedAlready) > 0) {
            XEvent event;
            XNextEvent(dpy_, &event);
            handle(event, at);
        }
        return true;
    }
    // Reads until no damage came for the quiet gap.
    void settle() {
        TClock::time_point until = TClock::now() + quietGap;
        const TClock::time_point limit = TClock::now() + longestWait;
        while (read(std::min(until, limit), [&](const XEvent& e, auto at) {
            if (damage(e)) {
                until = at + quietGap;
            }
        })) {
        }
    }

    int ratio_;
    TXSession x_;
    Display* dpy_ = nullptr;
    int damageEvent_ = 0;
};

void printStats(const char* what, const TSide& ours, const TSide& bare,
                const std::vector<double> TSide::*figures) {
    const TStats o = statsOf(ours.*figures), b = statsOf(bare.*figures);
    std::printf("  %-26s zerlinth %7.3f %7.3f %7.3f   floor %7.3f %7.3f %7.3f   ratio %.2f\n", what,
                o.min, o.median, o.max, b.min, b.median, b.max, o.median / b.median);
}

bool benchAt(int ratio, const QStringList& program, int presses, int startups) {
    TBench bench(ratio);
    QString error;
    if (!bench.start(error)) {
        std::fprintf(stderr, "ratio %d: %s\n", ratio, qPrintable(error));
        return false;
    }
    // load1plus and load1min; the left and right of the bare window's picture.
    TSide ours("zerlinth", program,
               {ui::adjustButtonRect(3).center(), ui::adjustButtonRect(4).center()});
    const QPoint quarter(ui::paintBoxRect.width() / 4, 0);
    TSide bare("floor", {QCoreApplication::applicationFilePath(), "--floor"},
               {ui::paintBoxRect.center() - quarter, ui::paintBoxRect.center() + quarter});
    // Start-ups by turns, after one of each that is not counted.
    for (int run = 0; run <= startups; ++run) {
        for (TSide* s : {&ours, &bare}) {
            const std::optional<double> ms = bench.launch(*s);
            if (!ms) {
                return false;
            }
            if (run > 0) {
                s->startMs.push_back(*ms);
            }
            bench.end(*s);
        }
    }
    for (TSide* s : {&ours, &bare}) {
        if (!bench.launch(*s)) {
            return false;
        }
    }
    for (int i = 0; i < warmUpPresses + presses; ++i) {
        bench.press(ours, i >= warmUpPresses);
        bench.press(bare, i >= warmUpPresses);
    }
    std::printf("\nratio %d (min, median, max)\n", ratio);
    printStats("start-up, ms", ours, bare, &TSide::startMs);
    printStats("press, ms", ours, bare, &TSide::pressMs);
    printStats("press: first damage, ms", ours, bare, &TSide::firstMs);
    printStats("press: damage rectangles", ours, bare, &TSide::rectangles);
    printStats("press: the X server's cpu, ms", ours, bare, &TSide::serverCpuMs);
    printStats("press: the program's cpu, ms", ours, bare, &TSide::ownCpuMs);
    std::printf("  %-26s zerlinth %ld kB   floor %ld kB   ratio %.2f\n", "anonymous memory",
                ours.pssAnon, bare.pssAnon, double(ours.pssAnon) / double(bare.pssAnon));
    for (TSide* s : {&ours, &bare}) {
        bench.end(*s);
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && QByteArray(argv[1]) == "--floor") {
        return runFloor(argc, argv);
    }
    QCoreApplication app(argc, argv);
    QString program = QCoreApplication::applicationDirPath() + "/../bin/zerlinth";
    QList<int> ratios{1, 2};
    int presses = 200, startups = 5;
    bool forces = false;
    QStringList args = app.arguments().mid(1);
    if (args.removeAll(QStringLiteral("--forces")) > 0) {
        forces = true;
    }
    for (qsizetype i = 0; i + 1 < args.size(); i += 2) {
        if (args[i] == "--program") {
            program = args[i + 1];
        } else if (args[i] == "--ratios") {
            ratios.clear();
            for (const QString& r : args[i + 1].split(',')) {
                ratios.append(std::clamp(r.toInt(), 1, 4));
            }
        } else if (args[i] == "--presses") {
            presses = std::max(memoryAfterPresses, args[i + 1].toInt());
        } else if (args[i] == "--startups") {
            startups = std::max(1, args[i + 1].toInt());
        } else {
            ratios.clear();
        }
    }
    if (args.size() % 2 != 0 || ratios.isEmpty()) {
        std::fprintf(stderr, "usage: bench_x_press [--program PATH] [--ratios 1,2] "
                             "[--presses N] [--startups N] [--forces]\n");
        return 2;
    }
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    std::printf("zerlinth: %s%s; %d presses, %d start-ups each\n", qPrintable(program),
                forces ? " with the force view" : "", presses, startups);
    QStringList command{program};
    if (forces) {
        command << QStringLiteral("--show-forces");
    }
    for (const int ratio : ratios) {
        if (!benchAt(ratio, command, presses, startups)) {
            return 1;
        }
    }
    return 0;
}
