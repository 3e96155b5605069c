// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A press of Zerlinth on a real X server, beside the bare window's press:
// the X server's work and the event path, which the offscreen benchmarks
// leave out. The program starts its own Xvfb, Zerlinth (build/bin/zerlinth)
// on one screen and the bare window (floor_window) on another, both on the
// same server, and presses them in turn with XTest: load1plus and load1min
// alternately in Zerlinth (so it never meets a limit), anywhere in the
// picture in the bare window. A press is timed from the moment it is sent to
// the last damage report of the scene area it causes (XDamage, raw
// rectangles), once no damage came for a quiet gap that is not counted.
// Also: start-up to the first whole picture of the scene area, and the
// anonymous memory after 80 presses.
//
// Each window has a screen of its own (1280x1024, or 2560x2048 at a pixel
// ratio of 2, so that neither is ever shown smaller): two windows of this
// size on one such screen would overlap, and the server draws, and reports
// as damaged, only what is not covered.
//
//   bench_x_press [--program PATH] [--floor PATH] [--ratios 1,2]
//                 [--presses N] [--startups N] [--gap MS] [--press-moves-focus]
//                 [--trace] [--sweep] [--sweep-presses N] [--no-compare]
//
// Before each press the pointer and the keyboard focus go to the window, and
// what that repaints is left to settle: the press is timed as in a window
// one is working in. With --press-moves-focus the press itself takes the
// focus (Qt asks for it on a click), and each press then also repaints what
// a change of activation repaints, in its window and in the other.
//
// --trace records, with the RECORD extension, the requests each side sends
// for a press; --sweep presses a bare window whose presses hand over 1, 4,
// 10 or 40 rectangles (of the whole picture, or of a band of it) beside
// Zerlinth, for the X server's time per press against the rectangles.
//
// A plain main() rather than Google Benchmark: what is measured is two
// programs pressed in turn on one server, each press timed from the outside,
// plus whole process start-ups; the library's loop times one
// operation in its own process and reports means, and has nothing for
// pairing the two sides press by press.
//
// Run it pinned, as the machine is shared: taskset -c 2-4 build/bench/bench_x_press

#include "main_window.h"
#include "scene.h"
#include "x_server.h"

#include <QPoint>
#include <QRect>
#include <QRegion>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <poll.h>
#include <time.h>
#include <unistd.h>

// After Qt's headers: Xlib's macros (None, Bool, KeyPress...) would clash.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/extensions/Xfixes.h>
#include <X11/extensions/record.h>

extern char** environ;

namespace {

using TClock = std::chrono::steady_clock;

double msBetween(TClock::time_point from, TClock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// The processor time a process has used so far, in milliseconds.
double cpuMs(pid_t pid) {
    clockid_t clock;
    timespec t{};
    if (clock_getcpuclockid(pid, &clock) != 0 || clock_gettime(clock, &t) != 0) {
        return NAN;
    }
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Pss_Anon of a process, kB: its share of the anonymous memory (heap and
// pictures; the shared-memory backing store is not anonymous).
long pssAnonKb(pid_t pid) {
    std::ifstream rollup("/proc/" + std::to_string(pid) + "/smaps_rollup");
    const std::string key = "Pss_Anon:";
    for (std::string line; std::getline(rollup, line);) {
        if (line.compare(0, key.size(), key) == 0) {
            return std::atol(line.c_str() + key.size());
        }
    }
    return -1;
}

struct TStats {
    double median = NAN, min = NAN, max = NAN, mean = NAN;
};

TStats statsOf(std::vector<double> v) {
    v.erase(std::remove_if(v.begin(), v.end(), [](double x) { return !std::isfinite(x); }),
            v.end());
    TStats s;
    if (v.empty()) {
        return s;
    }
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    s.median = n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    s.min = v.front();
    s.max = v.back();
    double sum = 0;
    for (double x : v) {
        sum += x;
    }
    s.mean = sum / double(n);
    return s;
}

struct TOptions {
    std::string program;
    std::string floor;
    std::vector<int> ratios{1, 2};
    int presses = 200;
    int startups = 5;
    int gapMs = 30;
    bool compare = true;
    bool focusFirst = true; // the focus goes to a window before its press
    bool trace = false;
    bool sweep = false;
    int sweepPresses = 100;
};

// Presses of each side, the first few that are not timed included, before
// its anonymous memory is read.
constexpr int memoryAfterPresses = 80;
constexpr int warmUpPresses = 10;
constexpr int tracePresses = 20;
constexpr auto launchTimeout = std::chrono::seconds(30);
// Longest wait for the first damage of a press, or for quiet before one.
constexpr auto pressTimeout = std::chrono::seconds(3);

// What the counted presses of one kind gave.
struct TFigures {
    std::vector<double> pressMs;
    std::vector<double> sceneRects; // damage rectangles that meet the scene area
    std::vector<double> allRects;   // all damage rectangles of the window
    std::vector<double> serverCpuMs;
    std::vector<double> ownCpuMs;
    int missed = 0; // presses whose damage never came
};

// One program on one screen of the server, and what its presses gave.
struct TSubject {
    std::string name;
    std::vector<std::string> argv;
    int screen = 0;
    bool zerlinth = false;

    pid_t pid = 0;
    Window window = 0;
    QPoint origin;                 // the window's top left on its screen
    QRect scene;                   // the scene area in the window's device pixels
    std::array<QPoint, 2> pressAt; // on the screen, in turn
    int presses = 0;

    TFigures figures;
    // Damage rectangles outside the presses: what moving the pointer and the
    // focus to this window and away from it repainted.
    long betweenRects = 0;
    long pssAnon = -1;
};

int ignoreXError(Display*, XErrorEvent*) {
    return 0; // a window that went before its damage was asked for, say
}

// The connection to the server that presses and watches.
class TXLink {
public:
    ~TXLink() {
        if (dpy) {
            XCloseDisplay(dpy);
        }
    }
    bool open(const std::string& display, std::string& error) {
        dpy = XOpenDisplay(display.c_str());
        if (!dpy) {
            error = "cannot open display " + display;
            return false;
        }
        XSetErrorHandler(ignoreXError);
        int eventBase = 0, errorBase = 0;
        int testMajor = 0, testMinor = 0;
        if (!XTestQueryExtension(dpy, &eventBase, &errorBase, &testMajor, &testMinor)) {
            error = "the server has no XTEST";
            return false;
        }
        // DAMAGE wants its client to have agreed an XFIXES version first.
        int fixesMajor = 5, fixesMinor = 0;
        if (!XFixesQueryExtension(dpy, &eventBase, &errorBase) ||
            !XFixesQueryVersion(dpy, &fixesMajor, &fixesMinor)) {
            error = "the server has no XFIXES";
            return false;
        }
        int damageMajor = 1, damageMinor = 1;
        if (!XDamageQueryExtension(dpy, &damageEvent, &errorBase) ||
            !XDamageQueryVersion(dpy, &damageMajor, &damageMinor)) {
            error = "the server has no DAMAGE";
            return false;
        }
        damageEvent += XDamageNotify;
        // New top-level windows, on every screen.
        for (int s = 0; s < ScreenCount(dpy); ++s) {
            XSelectInput(dpy, RootWindow(dpy, s), SubstructureNotifyMask);
        }
        XSync(dpy, False);
        return true;
    }

    using THandler = std::function<void(const XEvent&, TClock::time_point)>;

    // Waits until `until` for the server to send something and hands each
    // event to `handle` with the time it was read; false when the time
    // passed with no event. What arrives on `extraFd` meanwhile goes to
    // `extra`.
    bool read(TClock::time_point until, const THandler& handle) {
        for (;;) {
            if (XEventsQueued(dpy, QueuedAfterReading) > 0) {
                const TClock::time_point at = TClock::now();
                while (XEventsQueued(dpy, QueuedAlready) > 0) {
                    XEvent event;
                    XNextEvent(dpy, &event);
                    handle(event, at);
                }
                return true;
            }
            const auto left = until - TClock::now();
            if (left <= TClock::duration::zero()) {
                return false;
            }
            const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(left).count();
            const timespec wait{time_t(ns / 1000000000), long(ns % 1000000000)};
            pollfd fds[2] = {{ConnectionNumber(dpy), POLLIN, 0}, {extraFd, POLLIN, 0}};
            ppoll(fds, extraFd >= 0 ? 2 : 1, &wait, nullptr);
            if (extraFd >= 0 && (fds[1].revents & POLLIN)) {
                extra();
            }
        }
    }

    const XDamageNotifyEvent* damage(const XEvent& event) const {
        return event.type == damageEvent ? reinterpret_cast<const XDamageNotifyEvent*>(&event)
                                         : nullptr;
    }

    Display* dpy = nullptr;
    int damageEvent = 0;
    int extraFd = -1;
    std::function<void()> extra;
};

// The core requests by opcode, for the trace.
constexpr std::array<const char*, 128> coreRequests = {nullptr,
                                                       "CreateWindow",
                                                       "ChangeWindowAttributes",
                                                       "GetWindowAttributes",
                                                       "DestroyWindow",
                                                       "DestroySubwindows",
                                                       "ChangeSaveSet",
                                                       "ReparentWindow",
                                                       "MapWindow",
                                                       "MapSubwindows",
                                                       "UnmapWindow",
                                                       "UnmapSubwindows",
                                                       "ConfigureWindow",
                                                       "CirculateWindow",
                                                       "GetGeometry",
                                                       "QueryTree",
                                                       "InternAtom",
                                                       "GetAtomName",
                                                       "ChangeProperty",
                                                       "DeleteProperty",
                                                       "GetProperty",
                                                       "ListProperties",
                                                       "SetSelectionOwner",
                                                       "GetSelectionOwner",
                                                       "ConvertSelection",
                                                       "SendEvent",
                                                       "GrabPointer",
                                                       "UngrabPointer",
                                                       "GrabButton",
                                                       "UngrabButton",
                                                       "ChangeActivePointerGrab",
                                                       "GrabKeyboard",
                                                       "UngrabKeyboard",
                                                       "GrabKey",
                                                       "UngrabKey",
                                                       "AllowEvents",
                                                       "GrabServer",
                                                       "UngrabServer",
                                                       "QueryPointer",
                                                       "GetMotionEvents",
                                                       "TranslateCoords",
                                                       "WarpPointer",
                                                       "SetInputFocus",
                                                       "GetInputFocus",
                                                       "QueryKeymap",
                                                       "OpenFont",
                                                       "CloseFont",
                                                       "QueryFont",
                                                       "QueryTextExtents",
                                                       "ListFonts",
                                                       "ListFontsWithInfo",
                                                       "SetFontPath",
                                                       "GetFontPath",
                                                       "CreatePixmap",
                                                       "FreePixmap",
                                                       "CreateGC",
                                                       "ChangeGC",
                                                       "CopyGC",
                                                       "SetDashes",
                                                       "SetClipRectangles",
                                                       "FreeGC",
                                                       "ClearArea",
                                                       "CopyArea",
                                                       "CopyPlane",
                                                       "PolyPoint",
                                                       "PolyLine",
                                                       "PolySegment",
                                                       "PolyRectangle",
                                                       "PolyArc",
                                                       "FillPoly",
                                                       "PolyFillRectangle",
                                                       "PolyFillArc",
                                                       "PutImage",
                                                       "GetImage",
                                                       "PolyText8",
                                                       "PolyText16",
                                                       "ImageText8",
                                                       "ImageText16",
                                                       "CreateColormap",
                                                       "FreeColormap",
                                                       "CopyColormapAndFree",
                                                       "InstallColormap",
                                                       "UninstallColormap",
                                                       "ListInstalledColormaps",
                                                       "AllocColor",
                                                       "AllocNamedColor",
                                                       "AllocColorCells",
                                                       "AllocColorPlanes",
                                                       "FreeColors",
                                                       "StoreColors",
                                                       "StoreNamedColor",
                                                       "QueryColors",
                                                       "LookupColor",
                                                       "CreateCursor",
                                                       "CreateGlyphCursor",
                                                       "FreeCursor",
                                                       "RecolorCursor",
                                                       "QueryBestSize",
                                                       "QueryExtension",
                                                       "ListExtensions",
                                                       "ChangeKeyboardMapping",
                                                       "GetKeyboardMapping",
                                                       "ChangeKeyboardControl",
                                                       "GetKeyboardControl",
                                                       "Bell",
                                                       "ChangePointerControl",
                                                       "GetPointerControl",
                                                       "SetScreenSaver",
                                                       "GetScreenSaver",
                                                       "ChangeHosts",
                                                       "ListHosts",
                                                       "SetAccessControl",
                                                       "SetCloseDownMode",
                                                       "KillClient",
                                                       "RotateProperties",
                                                       "ForceScreenSaver",
                                                       "SetPointerMapping",
                                                       "GetPointerMapping",
                                                       "SetModifierMapping",
                                                       "GetModifierMapping",
                                                       nullptr,
                                                       nullptr,
                                                       nullptr,
                                                       nullptr,
                                                       nullptr,
                                                       nullptr,
                                                       nullptr,
                                                       "NoOperation"};
constexpr std::array<const char*, 8> shmRequests = {"QueryVersion", "Attach",       "Detach",
                                                    "PutImage",     "GetImage",     "CreatePixmap",
                                                    "AttachFd",     "CreateSegment"};
constexpr std::uint8_t putImageOpcode = 72;
constexpr std::uint8_t setClipRectanglesOpcode = 59;
constexpr std::uint8_t changePropertyOpcode = 18;
constexpr std::uint8_t shmPutImageMinor = 3;

// The requests of the pressed programs, as the server takes them (RECORD),
// each with the time it reached us.
class TRequestTrace {
public:
    struct TRequest {
        XID client = 0;
        std::string name;
        double atMs = 0;         // after the press was sent
        long pixels = 0;         // of an image put
        int rectangles = 0;      // of a clip
        bool completion = false; // a shared-memory put that asks to be told when done
        Atom property = 0;       // of a property changed
    };

    bool start(TXLink& x, const std::string& display, const std::vector<Window>& clients) {
        x_ = &x;
        int major = 0, minor = 0;
        if (!XRecordQueryVersion(x.dpy, &major, &minor)) {
            return false;
        }
        int count = 0;
        char** names = XListExtensions(x.dpy, &count);
        for (int i = 0; i < count; ++i) {
            int opcode = 0, event = 0, error = 0;
            if (XQueryExtension(x.dpy, names[i], &opcode, &event, &error)) {
                extensions_[opcode] = names[i];
            }
        }
        XFreeExtensionList(names);
        XRecordRange* range = XRecordAllocRange();
        range->core_requests.first = 1;
        range->core_requests.last = 127;
        range->ext_requests.ext_major.first = 128;
        range->ext_requests.ext_major.last = 255;
        range->ext_requests.ext_minor.first = 0;
        range->ext_requests.ext_minor.last = 255;
        // A client is named by any resource of its own: its window.
        std::vector<XRecordClientSpec> recorded(clients.begin(), clients.end());
        context_ = XRecordCreateContext(x.dpy, 0, recorded.data(), int(recorded.size()), &range, 1);
        XFree(range);
        XSync(x.dpy, False);
        data_ = XOpenDisplay(display.c_str());
        if (!context_ || !data_ ||
            !XRecordEnableContextAsync(data_, context_, &TRequestTrace::intercepted,
                                       reinterpret_cast<XPointer>(this))) {
            return false;
        }
        x.extraFd = ConnectionNumber(data_);
        x.extra = [this] { XRecordProcessReplies(data_); };
        return true;
    }

    ~TRequestTrace() {
        if (x_) {
            x_->extraFd = -1;
            x_->extra = nullptr;
            if (context_) {
                XRecordDisableContext(x_->dpy, context_);
                XRecordFreeContext(x_->dpy, context_);
                XSync(x_->dpy, False);
            }
        }
        if (data_) {
            XCloseDisplay(data_);
        }
    }

    // From now on, times are counted from `from`, and the log starts anew.
    void restart(TClock::time_point from) {
        from_ = from;
        log_.clear();
    }
    const std::vector<TRequest>& log() const { return log_; }

private:
    static void intercepted(XPointer closure, XRecordInterceptData* data) {
        auto* self = reinterpret_cast<TRequestTrace*>(closure);
        if (data->category == XRecordFromClient && data->data_len > 0) {
            self->note(data);
        }
        XRecordFreeData(data);
    }

    void note(const XRecordInterceptData* data) {
        const unsigned char* d = data->data;
        const std::size_t bytes = std::size_t(data->data_len) * 4;
        const auto card16 = [&](std::size_t at) {
            std::uint16_t v = 0;
            if (at + 2 <= bytes) {
                std::memcpy(&v, d + at, 2);
            }
            return int(v);
        };
        // A big request has a zero length and four more bytes of length.
        const std::size_t shift = card16(2) == 0 ? 4 : 0;
        TRequest r;
        r.client = data->id_base;
        r.atMs = msBetween(from_, TClock::now());
        const std::uint8_t major = d[0];
        if (major < 128) {
            r.name = coreRequests[major] ? coreRequests[major] : "core " + std::to_string(major);
            if (major == putImageOpcode) {
                r.pixels = long(card16(12 + shift)) * card16(14 + shift);
            } else if (major == changePropertyOpcode) {
                std::uint32_t atom = 0;
                if (bytes >= 12 + shift) {
                    std::memcpy(&atom, d + 8 + shift, 4);
                }
                r.property = atom;
            } else if (major == setClipRectanglesOpcode) {
                r.rectangles = int((bytes - 12) / 8);
            }
        } else {
            const auto ext = extensions_.find(major);
            const std::string extension =
                ext == extensions_.end() ? std::to_string(major) : ext->second;
            const std::uint8_t minor = d[1];
            if (extension == "MIT-SHM" && minor < shmRequests.size()) {
                r.name = "MIT-SHM " + std::string(shmRequests[minor]);
                if (minor == shmPutImageMinor) {
                    r.pixels = long(card16(20 + shift)) * card16(22 + shift);
                    r.completion = bytes > 30 + shift && d[30 + shift] != 0;
                }
            } else {
                r.name = extension + " " + std::to_string(minor);
            }
        }
        log_.push_back(std::move(r));
    }

    TXLink* x_ = nullptr;
    Display* data_ = nullptr;
    XRecordContext context_ = 0;
    std::map<int, std::string> extensions_;
    std::vector<TRequest> log_;
    TClock::time_point from_ = TClock::now();
};

// One Xvfb with a screen for each program, and the programs on it.
class TSession {
public:
    TSession(const TOptions& options, int ratio) : options_(options), ratio_(ratio) {}
    ~TSession() {
        for (TSubject* s : running_) {
            endProgram(s->pid);
        }
        if (!runtimeDir_.empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(runtimeDir_, ignored);
        }
    }

    bool start(int screens, std::string& error) {
        const std::vector<TScreenSize> sizes(std::size_t(screens),
                                             TScreenSize{1280 * ratio_, 1024 * ratio_});
        if (!server_.start(sizes)) {
            error = server_.error();
            return false;
        }
        char dir[] = "/tmp/bench_x_press.XXXXXX";
        if (!mkdtemp(dir)) {
            error = "no runtime folder";
            return false;
        }
        runtimeDir_ = dir;
        return x_.open(server_.display(), error);
    }

    int ratio() const { return ratio_; }
    TXLink& x() { return x_; }
    const std::string& display() const { return server_.display(); }
    pid_t serverPid() const { return server_.pid(); }

    // Starts the subject's program and returns the milliseconds from its
    // start to the damage report that completes the first whole picture of
    // its scene area; nothing when that never came.
    std::optional<double> launch(TSubject& s) {
        const QRect scene(ui::paintBoxRect.topLeft() * ratio_, ui::paintBoxRect.size() * ratio_);
        std::map<Window, QRegion> painted; // by every top-level window made since
        std::optional<TClock::time_point> done;
        const TClock::time_point start = TClock::now();
        s.pid = spawnProgram(s.argv, environmentFor(s.screen));
        if (s.pid == 0) {
            std::fprintf(stderr, "%s: cannot start %s\n", s.name.c_str(), s.argv[0].c_str());
            return std::nullopt;
        }
        running_.push_back(&s);
        const auto handle = [&](const XEvent& event, TClock::time_point at) {
            if (event.type == CreateNotify && !event.xcreatewindow.override_redirect &&
                isRoot(event.xcreatewindow.parent)) {
                XDamageCreate(x_.dpy, event.xcreatewindow.window, XDamageReportRawRectangles);
                XFlush(x_.dpy);
                painted[event.xcreatewindow.window];
            } else if (const XDamageNotifyEvent* d = x_.damage(event)) {
                const auto w = painted.find(d->drawable);
                if (w == painted.end() || done) {
                    return;
                }
                w->second += QRect(d->area.x, d->area.y, d->area.width, d->area.height);
                if ((QRegion(scene) - w->second).isEmpty()) {
                    done = at;
                    s.window = w->first;
                }
            }
        };
        while (!done && TClock::now() - start < launchTimeout) {
            x_.read(TClock::now() + std::chrono::milliseconds(100), handle);
            if (!done && !programRuns(s.pid)) {
                std::fprintf(stderr, "%s ended before its first picture\n", s.name.c_str());
                return std::nullopt;
            }
        }
        if (!done) {
            std::fprintf(stderr, "%s: no whole picture within %lld s\n", s.name.c_str(),
                         static_cast<long long>(launchTimeout.count()));
            return std::nullopt;
        }
        s.scene = scene;
        s.presses = 0;
        return msBetween(start, *done);
    }

    // Where the subject is pressed, once its window stands still.
    void place(TSubject& s) {
        settle();
        int x = 0, y = 0;
        Window child = 0;
        XTranslateCoordinates(x_.dpy, s.window, RootWindow(x_.dpy, s.screen), 0, 0, &x, &y, &child);
        const QPoint origin(x, y);
        s.origin = origin;
        if (s.zerlinth) {
            // Adjust codes 3 and 4: load1plus and load1min.
            s.pressAt = {origin + ui::adjustButtonRect(3).center() * ratio_,
                         origin + ui::adjustButtonRect(4).center() * ratio_};
        } else {
            const QPoint quarter(s.scene.width() / 4, 0);
            s.pressAt = {origin + s.scene.center() - quarter, origin + s.scene.center() + quarter};
        }
    }

    void end(TSubject& s) {
        endProgram(s.pid);
        running_.erase(std::remove(running_.begin(), running_.end(), &s), running_.end());
        s.pid = 0;
        s.window = 0;
        settle();
    }

    // Reads until no damage has come for the quiet gap; what damage came
    // meanwhile is counted to the running programs' windows.
    void settle() {
        const auto gap = std::chrono::milliseconds(options_.gapMs);
        const TClock::time_point limit = TClock::now() + pressTimeout;
        TClock::time_point quietUntil = TClock::now() + gap;
        const auto handle = [&](const XEvent& event, TClock::time_point at) {
            if (const XDamageNotifyEvent* d = x_.damage(event)) {
                quietUntil = at + gap;
                for (TSubject* s : running_) {
                    s->betweenRects += s->window == d->drawable;
                }
            }
        };
        while (x_.read(std::min(quietUntil, limit), handle)) {
        }
    }

    // One press of the subject, from the pointer's move there to the quiet
    // after the press's last damage; its figures go to `into`, if given.
    void press(TSubject& s, TFigures* into, TRequestTrace* trace = nullptr) {
        const QPoint at = s.pressAt[std::size_t(s.presses % 2)];
        // A warp to the screen's root, as XTest's move stays on the screen
        // the pointer is on; the focus goes along (see the top).
        XWarpPointer(x_.dpy, 0, RootWindow(x_.dpy, s.screen), 0, 0, 0, 0, at.x(), at.y());
        if (options_.focusFirst) {
            XSetInputFocus(x_.dpy, s.window, RevertToPointerRoot, CurrentTime);
        }
        XSync(x_.dpy, False);
        settle(); // what the move and the focus repaint is not the press's

        const double server0 = cpuMs(serverPid()), own0 = cpuMs(s.pid);
        XTestFakeButtonEvent(x_.dpy, 1, True, CurrentTime);
        XTestFakeButtonEvent(x_.dpy, 1, False, CurrentTime);
        XFlush(x_.dpy);
        const TClock::time_point sent = TClock::now();
        if (trace) {
            trace->restart(sent);
        }

        const auto gap = std::chrono::milliseconds(options_.gapMs);
        TClock::time_point deadline = sent + pressTimeout;
        std::optional<TClock::time_point> lastScene;
        int sceneRects = 0, allRects = 0;
        const auto handle = [&](const XEvent& event, TClock::time_point arrived) {
            const XDamageNotifyEvent* d = x_.damage(event);
            if (!d || d->drawable != s.window) {
                return;
            }
            ++allRects;
            if (s.scene.intersects(QRect(d->area.x, d->area.y, d->area.width, d->area.height))) {
                ++sceneRects;
                lastScene = arrived;
            }
            if (lastScene) {
                deadline = arrived + gap;
            }
        };
        while (x_.read(deadline, handle)) {
        }
        const double server1 = cpuMs(serverPid()), own1 = cpuMs(s.pid);
        ++s.presses;
        if (!into) {
            return;
        }
        if (!lastScene) {
            ++into->missed;
            return;
        }
        into->pressMs.push_back(msBetween(sent, *lastScene));
        into->sceneRects.push_back(sceneRects);
        into->allRects.push_back(allRects);
        into->serverCpuMs.push_back(server1 - server0);
        into->ownCpuMs.push_back(own1 - own0);
    }

private:
    bool isRoot(Window w) const {
        for (int s = 0; s < ScreenCount(x_.dpy); ++s) {
            if (RootWindow(x_.dpy, s) == w) {
                return true;
            }
        }
        return false;
    }

    // The environment of a program on one screen: ours, with the display,
    // the X platform, the pixel ratio and a runtime folder of its own.
    std::vector<std::string> environmentFor(int screen) const {
        static const char* const replaced[] = {
            "DISPLAY",         "QT_QPA_PLATFORM",         "WAYLAND_DISPLAY",
            "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_ENABLE_HIGHDPI_SCALING",
            "XDG_RUNTIME_DIR", "XDG_SESSION_TYPE"};
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e) {
            const std::string entry = *e;
            const std::string name = entry.substr(0, entry.find('='));
            if (std::none_of(std::begin(replaced), std::end(replaced),
                             [&](const char* r) { return name == r; })) {
                env.push_back(entry);
            }
        }
        env.push_back("DISPLAY=" + server_.display() + "." + std::to_string(screen));
        env.push_back("QT_QPA_PLATFORM=xcb");
        env.push_back("XDG_RUNTIME_DIR=" + runtimeDir_);
        if (ratio_ != 1) {
            env.push_back("QT_SCALE_FACTOR=" + std::to_string(ratio_));
        }
        return env;
    }

    const TOptions& options_;
    int ratio_;
    TXServer server_;
    TXLink x_;
    std::string runtimeDir_;
    std::vector<TSubject*> running_;
};

TSubject zerlinthSubject(const TOptions& o, int screen) {
    TSubject s;
    s.name = "zerlinth";
    s.argv = {o.program};
    s.screen = screen;
    s.zerlinth = true;
    return s;
}

TSubject floorSubject(const TOptions& o, int screen, const std::string& name,
                      const std::vector<std::string>& args = {}) {
    TSubject s;
    s.name = name;
    s.argv = {o.floor};
    s.argv.insert(s.argv.end(), args.begin(), args.end());
    s.screen = screen;
    return s;
}

void printStats(const char* what, const TStats& s, const char* unit) {
    std::printf("    %-10s median %8.3f %s   min %8.3f   max %8.3f\n", what, s.median, unit, s.min,
                s.max);
}

// The requests of a side's traced presses: how many of each a press sends,
// and the first press in order.
void printTrace(const TSubject& s,
                const std::vector<std::vector<TRequestTrace::TRequest>>& presses) {
    std::map<std::string, double> count;
    std::map<std::string, double> pixels;
    std::map<std::string, double> rectangles;
    int completions = 0;
    for (const auto& log : presses) {
        for (const auto& r : log) {
            count[r.name] += 1;
            pixels[r.name] += double(r.pixels);
            rectangles[r.name] += r.rectangles;
            completions += r.completion;
        }
    }
    const double n = double(std::max<std::size_t>(presses.size(), 1));
    std::printf("  %s, requests per press (mean of %zu presses):\n", s.name.c_str(),
                presses.size());
    for (const auto& [name, c] : count) {
        std::printf("    %7.2f  %s", c / n, name.c_str());
        if (pixels[name] > 0) {
            std::printf("   (%.0f pixels a press)", pixels[name] / n);
        }
        if (rectangles[name] > 0) {
            std::printf("   (%.1f rectangles each)", rectangles[name] / c);
        }
        std::printf("\n");
    }
    std::printf("    shared-memory puts that ask to be told when done: %d\n", completions);
    // Where a press goes: the program's first request after it (Qt sends
    // what it buffered once it has taken the press), its round trip, the
    // first and the last put of the picture.
    std::vector<double> handled, roundTrip, firstPut, lastPut;
    for (const auto& log : presses) {
        const auto first = [&](const char* name) {
            const auto r =
                std::find_if(log.begin(), log.end(), [&](const auto& q) { return q.name == name; });
            return r == log.end() ? NAN : r->atMs;
        };
        handled.push_back(log.empty() ? NAN : log.front().atMs);
        roundTrip.push_back(first("GetInputFocus"));
        firstPut.push_back(first("MIT-SHM PutImage"));
        // The last put of the first hand-over: before the next round trip.
        double last = NAN;
        bool putting = false;
        for (const auto& r : log) {
            if (r.name == "MIT-SHM PutImage") {
                putting = true;
                last = r.atMs;
            } else if (putting && r.name == "GetInputFocus") {
                break;
            }
        }
        lastPut.push_back(last);
    }
    std::printf("    ms after the press was sent (medians): first request %.3f, round trip %.3f,"
                " first put %.3f, last put %.3f\n",
                statsOf(handled).median, statsOf(roundTrip).median, statsOf(firstPut).median,
                statsOf(lastPut).median);
    if (presses.empty()) {
        return;
    }
    std::printf("    the first traced press in order, ms after it was sent:\n");
    const auto& log = presses.front();
    for (std::size_t i = 0; i < log.size();) {
        std::size_t j = i;
        while (j + 1 < log.size() && log[j + 1].name == log[i].name) {
            ++j;
        }
        if (j == i) {
            std::printf("      %8.3f        %s\n", log[i].atMs, log[i].name.c_str());
        } else {
            std::printf("      %8.3f-%-8.3f %zu x %s\n", log[i].atMs, log[j].atMs, j - i + 1,
                        log[i].name.c_str());
        }
        i = j + 1;
    }
}

// Names the property of each change of a property, "ChangeProperty NAME".
void nameProperties(Display* dpy, std::vector<std::vector<TRequestTrace::TRequest>>& presses) {
    std::map<Atom, std::string> names;
    for (auto& log : presses) {
        for (auto& r : log) {
            if (r.property == 0) {
                continue;
            }
            if (!names.count(r.property)) {
                char* name = XGetAtomName(dpy, r.property);
                names[r.property] = name ? name : std::to_string(r.property);
                XFree(name);
            }
            r.name += " " + names[r.property];
        }
    }
}

// The requests of each traced press that the subject sent. A client's
// resources are numbered from its base up, so its base is the nearest one
// at or below its window among all the bases that sent anything.
std::vector<std::vector<TRequestTrace::TRequest>>
requestsOf(const TSubject& s, const std::vector<std::vector<TRequestTrace::TRequest>>& presses) {
    XID base = 0;
    for (const auto& log : presses) {
        for (const auto& r : log) {
            if (r.client <= s.window && r.client > base) {
                base = r.client;
            }
        }
    }
    std::vector<std::vector<TRequestTrace::TRequest>> own;
    for (const auto& log : presses) {
        own.emplace_back();
        for (const auto& r : log) {
            if (r.client == base) {
                own.back().push_back(r);
            }
        }
    }
    return own;
}

struct TRatioResult {
    int ratio = 1;
    double pressRatio = NAN, startupRatio = NAN, memoryRatio = NAN;
};

bool compareAt(const TOptions& o, int ratio, TRatioResult& result) {
    TSession session(o, ratio);
    std::string error;
    if (!session.start(2, error)) {
        std::fprintf(stderr, "ratio %d: %s\n", ratio, error.c_str());
        return false;
    }
    TSubject ours = zerlinthSubject(o, 0);
    TSubject bare = floorSubject(o, 1, "floor");
    std::printf("\nratio %d: Xvfb %s, two screens of %dx%d, Zerlinth on one, the bare window on "
                "the other\n",
                ratio, session.display().c_str(), 1280 * ratio, 1024 * ratio);

    // Start-up, alternately, after one run of each that is not counted.
    std::vector<double> startOurs, startBare;
    for (int run = 0; run <= o.startups; ++run) {
        for (TSubject* s : {&ours, &bare}) {
            const std::optional<double> t = session.launch(*s);
            session.end(*s);
            if (!t) {
                return false;
            }
            if (run > 0) {
                (s == &ours ? startOurs : startBare).push_back(*t);
            }
        }
    }

    // Presses, alternately, both running.
    for (TSubject* s : {&ours, &bare}) {
        if (!session.launch(*s)) {
            return false;
        }
    }
    for (TSubject* s : {&ours, &bare}) {
        session.place(*s);
    }
    for (int i = 0; i < warmUpPresses; ++i) {
        session.press(ours, nullptr);
        session.press(bare, nullptr);
    }
    ours.betweenRects = bare.betweenRects = 0;
    for (int i = 0; i < o.presses; ++i) {
        for (TSubject* s : {&ours, &bare}) {
            session.press(*s, &s->figures);
            if (s->presses == memoryAfterPresses) {
                s->pssAnon = pssAnonKb(s->pid);
            }
        }
    }
    for (TSubject* s : {&ours, &bare}) {
        if (s->pssAnon < 0) {
            s->pssAnon = pssAnonKb(s->pid);
        }
    }

    const TStats so = statsOf(startOurs), sb = statsOf(startBare);
    const TFigures &fo = ours.figures, &fb = bare.figures;
    const TStats po = statsOf(fo.pressMs), pb = statsOf(fb.pressMs);
    std::printf("  start-up to the first whole picture, ms (%d runs each)\n", o.startups);
    printStats("zerlinth", so, "ms");
    printStats("floor", sb, "ms");
    std::printf("    ratio %.2f\n", so.median / sb.median);
    std::printf(
        "  press to its last damage of the scene area, ms (%zu and %zu presses, quiet gap %d ms)\n",
        fo.pressMs.size(), fb.pressMs.size(), o.gapMs);
    printStats("zerlinth", po, "ms");
    printStats("floor", pb, "ms");
    std::printf("    ratio %.2f\n", po.median / pb.median);
    if (fo.missed || fb.missed) {
        std::printf("    presses with no damage: zerlinth %d, floor %d\n", fo.missed, fb.missed);
    }
    std::printf(
        "  damage rectangles (events) a press gives: meeting the scene area / all of the window\n");
    for (const TSubject* s : {&ours, &bare}) {
        const TStats sc = statsOf(s->figures.sceneRects), al = statsOf(s->figures.allRects);
        std::printf("    %-10s median %5.0f / %-5.0f  min %4.0f / %-4.0f  max %4.0f / %-4.0f\n",
                    s->name.c_str(), sc.median, al.median, sc.min, al.min, sc.max, al.max);
    }
    std::printf("  damage rectangles between presses (the pointer and the focus coming and going), "
                "per press\n");
    std::printf("    zerlinth %.1f   floor %.1f\n", double(ours.betweenRects) / o.presses,
                double(bare.betweenRects) / o.presses);
    std::printf("  processor time a press costs, ms (mean): the X server / the program\n");
    for (const TSubject* s : {&ours, &bare}) {
        std::printf("    %-10s %7.3f / %7.3f\n", s->name.c_str(),
                    statsOf(s->figures.serverCpuMs).mean, statsOf(s->figures.ownCpuMs).mean);
    }
    std::printf("  anonymous memory (Pss_Anon) after start-up and %d presses\n",
                memoryAfterPresses);
    std::printf("    zerlinth %ld kB   floor %ld kB   ratio %.2f\n", ours.pssAnon, bare.pssAnon,
                double(ours.pssAnon) / double(bare.pssAnon));

    if (o.trace) {
        TRequestTrace trace;
        if (!trace.start(session.x(), session.display(), {ours.window, bare.window})) {
            std::printf("  trace: the server does not record requests (RECORD)\n");
        } else {
            std::vector<std::vector<TRequestTrace::TRequest>> oursLog, bareLog;
            for (int i = 0; i < tracePresses; ++i) {
                for (TSubject* s : {&ours, &bare}) {
                    session.press(*s, nullptr, &trace);
                    (s == &ours ? oursLog : bareLog).push_back(trace.log());
                }
            }
            std::printf(
                "  requests on the X path (RECORD), from the press to the quiet after it\n");
            for (auto* logs : {&oursLog, &bareLog}) {
                nameProperties(session.x().dpy, *logs);
            }
            printTrace(ours, requestsOf(ours, oursLog));
            printTrace(bare, requestsOf(bare, bareLog));
            // What Qt's round trip costs at least: one from here, the server idle.
            std::vector<double> roundTrips;
            for (int i = 0; i < 200; ++i) {
                const TClock::time_point t0 = TClock::now();
                XSync(session.x().dpy, False);
                roundTrips.push_back(msBetween(t0, TClock::now()));
            }
            std::printf("  a round trip to the idle server from this program: median %.3f ms\n",
                        statsOf(roundTrips).median);
        }
    }

    result.ratio = ratio;
    result.pressRatio = po.median / pb.median;
    result.startupRatio = so.median / sb.median;
    result.memoryRatio = double(ours.pssAnon) / double(bare.pssAnon);
    return true;
}

// A bare window whose presses hand over the whole picture or a band of a
// tenth of it, each as 1, 4, 10 or 40 rectangles, pressed by turns with
// Zerlinth. One process for all the regions, so that they share its memory
// and its screen and differ in the region alone. The regions come in a new
// order each round, so that what a press leaves behind for the next falls
// on all alike (in a fixed order, the press after the whole picture in one
// rectangle cost the server half a millisecond more).
bool sweepAt(const TOptions& o, int ratio) {
    std::vector<std::string> areas, names;
    for (const char* shape : {"picture", "band"}) {
        for (const int pieces : {1, 4, 10, 40}) {
            areas.push_back(std::string(shape) + ":" + std::to_string(pieces));
            names.push_back(std::string(shape) + " in " + std::to_string(pieces));
        }
    }
    TSubject ours = zerlinthSubject(o, 0);
    TSubject bare = floorSubject(o, 1, "floor", areas);
    TSession session(o, ratio);
    std::string error;
    if (!session.start(2, error)) {
        std::fprintf(stderr, "sweep, ratio %d: %s\n", ratio, error.c_str());
        return false;
    }
    for (TSubject* s : {&ours, &bare}) {
        if (!session.launch(*s)) {
            return false;
        }
    }
    for (TSubject* s : {&ours, &bare}) {
        session.place(*s);
    }
    std::vector<TFigures> byArea(areas.size());
    std::vector<std::size_t> order(areas.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    std::mt19937 shuffler(20261223);
    for (int round = -2; round < o.sweepPresses; ++round) {
        session.press(ours, round < 0 ? nullptr : &ours.figures);
        std::shuffle(order.begin(), order.end(), shuffler);
        for (const std::size_t area : order) {
            // The column of the picture that picks this area.
            const QRect scene = bare.scene;
            const int x =
                scene.left() + int((double(area) + 0.5) * scene.width() / double(areas.size()));
            bare.pressAt.fill(bare.origin + QPoint(x, scene.center().y()));
            session.press(bare, round < 0 ? nullptr : &byArea[area]);
        }
    }
    std::printf("\nsweep at ratio %d: a press by the rectangles it hands over (%d presses each, in "
                "turn)\n",
                ratio, o.sweepPresses);
    std::printf("  %-16s %11s %12s %12s %12s %12s\n", "window", "rectangles", "press ms",
                "server ms", "server ms", "program ms");
    std::printf("  %-16s %11s %12s %12s %12s %12s\n", "", "(median)", "(median)", "(median)",
                "(mean)", "(mean)");
    const auto row = [](const std::string& name, const TFigures& f) {
        std::printf("  %-16s %11.0f %12.3f %12.3f %12.3f %12.3f\n", name.c_str(),
                    statsOf(f.sceneRects).median, statsOf(f.pressMs).median,
                    statsOf(f.serverCpuMs).median, statsOf(f.serverCpuMs).mean,
                    statsOf(f.ownCpuMs).mean);
    };
    row("zerlinth", ours.figures);
    for (std::size_t i = 0; i < byArea.size(); ++i) {
        row(names[i], byArea[i]);
    }
    return true;
}

std::string besideSelf(const std::string& relative) {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? relative : (self.parent_path() / relative).lexically_normal().string();
}

bool parse(int argc, char** argv, TOptions& o) {
    o.program = besideSelf("../bin/zerlinth");
    o.floor = besideSelf("floor_window");
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
        if (a == "--program") {
            o.program = value();
        } else if (a == "--floor") {
            o.floor = value();
        } else if (a == "--ratios") {
            o.ratios.clear();
            const std::string list = value();
            for (std::size_t at = 0; at < list.size(); at = list.find(',', at) + 1) {
                o.ratios.push_back(std::atoi(list.c_str() + at));
                if (list.find(',', at) == std::string::npos) {
                    break;
                }
            }
        } else if (a == "--presses") {
            o.presses = std::atoi(value().c_str());
        } else if (a == "--startups") {
            o.startups = std::atoi(value().c_str());
        } else if (a == "--gap") {
            o.gapMs = std::atoi(value().c_str());
        } else if (a == "--trace") {
            o.trace = true;
        } else if (a == "--sweep") {
            o.sweep = true;
        } else if (a == "--sweep-presses") {
            o.sweepPresses = std::atoi(value().c_str());
        } else if (a == "--press-moves-focus") {
            o.focusFirst = false;
        } else if (a == "--no-compare") {
            o.compare = false;
        } else {
            return false;
        }
    }
    const bool ratiosOk = !o.ratios.empty() && std::all_of(o.ratios.begin(), o.ratios.end(),
                                                           [](int r) { return r >= 1 && r <= 4; });
    return ratiosOk && o.presses >= memoryAfterPresses && o.startups >= 1 && o.gapMs > 0 &&
           o.sweepPresses > 0;
}

} // namespace

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    endProgramsOnSignal();
    TOptions o;
    if (!parse(argc, argv, o)) {
        std::fprintf(
            stderr,
            "usage: bench_x_press [--program PATH] [--floor PATH] [--ratios 1,2] [--presses "
            "N>=%d]\n"
            "                     [--startups N] [--gap MS] [--press-moves-focus] [--trace]\n"
            "                     [--sweep] [--sweep-presses N] [--no-compare]\n",
            memoryAfterPresses);
        return 2;
    }
    for (const std::string& p : {o.program, o.floor}) {
        if (access(p.c_str(), X_OK) != 0) {
            std::fprintf(stderr,
                         "%s is missing: build it first (or name it with --program/--floor)\n",
                         p.c_str());
            return 1;
        }
    }
    std::printf("Zerlinth: %s\nbare window: %s\n", o.program.c_str(), o.floor.c_str());
    std::vector<TRatioResult> results;
    if (o.compare) {
        for (int ratio : o.ratios) {
            TRatioResult r;
            if (!compareAt(o, ratio, r)) {
                return 1;
            }
            results.push_back(r);
        }
    }
    if (o.sweep) {
        for (int ratio : o.ratios) {
            if (!sweepAt(o, ratio)) {
                return 1;
            }
        }
    }
    if (!results.empty()) {
        std::printf("\nsummary (Zerlinth over the bare window, medians)\n");
        for (const TRatioResult& r : results) {
            std::printf("  ratio %d:  press %.2f   start-up %.2f   anonymous memory %.2f\n",
                        r.ratio, r.pressRatio, r.startupRatio, r.memoryRatio);
        }
    }
    std::fflush(stdout);
    return 0;
}
