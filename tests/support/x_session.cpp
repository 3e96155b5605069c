// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "x_session.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>

// Runs a private Xvfb, optionally with a window manager, and drives programs on it through
// command-line X tools. start() comes first, since it finds a free display and puts it in env_,
// which the tools, the window manager and launched programs build on. Windows are passed around as
// the id text xdotool prints: launch() and findWindow() return it, and the geometry and closing
// methods take it. The destructor stops the window manager before the server it is connected to.
TXSession::~TXSession() {
    for (QProcess* process : {&windowManager_, &xvfb_}) {
        if (process->state() != QProcess::NotRunning) {
            process->terminate();
            process->waitForFinished(5000);
        }
    }
}

bool TXSession::start() {
    for (const char* tool : {"Xvfb", "xdotool", "xwininfo", "xdpyinfo", "xprop", "import"}) {
        if (QStandardPaths::findExecutable(tool).isEmpty()) {
            error_ = QString("%1 is not installed").arg(tool);
            return false;
        }
    }
    env_ = QProcessEnvironment::systemEnvironment();
    env_.remove("QT_QPA_PLATFORM");
    // Otherwise a program could open on the Wayland desktop the test was started from instead of
    // on this server.
    env_.remove("WAYLAND_DISPLAY");
    env_.insert("XDG_RUNTIME_DIR", runtimeDir_.path());

    // Each test process tries its own display numbers, so that tests running
    // side by side never race for one. No reset when the last client leaves:
    // the next program must find the server where the last one left it.
    const qint64 pid = QCoreApplication::applicationPid();
    for (int attempt = 0; attempt < 20; ++attempt) {
        // Gives 100 to 899. Process 1234 tries 1234 * 7 % 800 + 100 = 738 first, then 869. As 131
        // and 800 share no factor, the 20 attempts are 20 different numbers.
        const int number = 100 + int((pid * 7 + attempt * 131) % 800);
        // A lock file or socket means that a server has, or had, this number; the attempt is used
        // up without starting anything.
        if (QFile::exists(QString("/tmp/.X%1-lock").arg(number)) ||
            QFile::exists(QString("/tmp/.X11-unix/X%1").arg(number))) {
            continue;
        }
        const QString display = QString(":%1").arg(number);
        xvfb_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        xvfb_.start("Xvfb",
                    {display, "-screen", "0",
                     QString("%1x%2x%3").arg(screen_.width()).arg(screen_.height()).arg(depth_),
                     "-nolisten", "tcp", "-noreset"});
        // Fails only when the program cannot be run at all, which another number would not cure. A
        // display already taken shows later, as Xvfb exiting.
        if (!xvfb_.waitForStarted()) {
            error_ = "Xvfb did not start";
            return false;
        }
        // Set before the probe, which finds the server through env_; a further attempt overwrites
        // it.
        env_.insert("DISPLAY", display);
        QElapsedTimer waited;
        waited.start();
        while (xvfb_.state() == QProcess::Running && waited.elapsed() < 15000) {
            QProcess probe;
            probe.setProcessEnvironment(env_);
            probe.start("xdpyinfo", {});
            // xdpyinfo exits with 0 only after connecting, so the server is then ready for
            // clients.
            if (probe.waitForFinished(5000) && probe.exitCode() == 0) {
                return true;
            }
            xvfb_.waitForFinished(100); // gone, or give it a moment more
        }
        // Reached when Xvfb has exited or has not answered in time. It must be gone before the
        // next round, as a QProcess cannot be started while it still runs.
        xvfb_.kill();
        xvfb_.waitForFinished(5000);
    }
    error_ = "no X display could be started";
    return false;
}

// Needs a successful start(), whose DISPLAY it takes over from env_.
bool TXSession::startWindowManager(const QString& program) {
    if (QStandardPaths::findExecutable(program).isEmpty()) {
        error_ = program + " is not installed";
        return false;
    }
    // Its own home, so that no user's settings come in.
    QProcessEnvironment env = env_;
    // Changed in the copy only; programs started later keep the HOME of env_.
    env.insert("HOME", runtimeDir_.path());
    env.insert("XDG_CONFIG_HOME", runtimeDir_.filePath("config"));
    windowManager_.setProcessEnvironment(env);
    windowManager_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    windowManager_.setStandardOutputFile(QProcess::nullDevice());
    windowManager_.start(program,
                         program == "openbox" ? QStringList{"--sm-disable"} : QStringList{});
    if (!windowManager_.waitForStarted()) {
        error_ = program + " did not start";
        return false;
    }
    QElapsedTimer waited;
    waited.start();
    while (windowManager_.state() == QProcess::Running && waited.elapsed() < 15000) {
        // A window manager sets this property on the root window once it is in charge. xprop
        // prints a "window id" for it only when it is set, so a started process alone does not
        // count.
        if (run({"xprop", "-root", "_NET_SUPPORTING_WM_CHECK"}).contains("window id")) {
            return true;
        }
        windowManager_.waitForFinished(100);
    }
    error_ = program + " did not take over the screen";
    return false;
}

// The trimming matters to callers that compare the text, as requestClose() does with a window id.
// A failed command, or one cut off after 30 seconds, is not reported.
QString TXSession::run(const QStringList& command) const {
    QProcess p;
    p.setProcessEnvironment(env_);
    p.start(command.first(), command.mid(1));
    p.waitForFinished(30000);
    return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
}

QImage TXSession::screenshot() const {
    QProcess p;
    p.setProcessEnvironment(env_);
    p.start("import", {"-window", "root", "png:-"});
    p.waitForFinished(30000);
    return QImage::fromData(p.readAllStandardOutput(), "PNG").convertToFormat(QImage::Format_RGB32);
}

QString TXSession::findWindow(const QString& namePattern) const {
    // xdotool prints one id a line, so several matches are cut to the first, and no match stays
    // empty.
    return run({"xdotool", "search", "--onlyvisible", "--name", namePattern}).section('\n', 0, 0);
}

QRect TXSession::geometry(const QString& window) const {
    const QString info = run({"xwininfo", "-id", window});
    const auto field = [&](const char* name) {
        // Takes the number after the label: "Width: 200" gives 200. The sign is allowed for
        // windows reaching past the left or top edge; a label not found gives 0.
        return QRegularExpression(QString(name) + R"(:\s+(-?\d+))").match(info).captured(1).toInt();
    };
    return QRect(field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"),
                 field("Height"));
}

QRect TXSession::frameGeometry(const QString& window) const {
    // _NET_FRAME_EXTENTS(CARDINAL) = left, right, top, bottom
    const QStringList extents =
        run({"xprop", "-id", window, "_NET_FRAME_EXTENTS"}).section('=', 1).split(',');
    const QRect client = geometry(window);
    // Without the property there is no list of four after the "=", and the client area alone is
    // returned.
    if (extents.size() != 4) {
        return client;
    }
    // With extents 1, 1, 20, 5, a client at 11,30 of 200 by 100 becomes a frame at 10,10 of 202 by
    // 125.
    return client.adjusted(-extents[0].toInt(), -extents[2].toInt(), extents[1].toInt(),
                           extents[3].toInt());
}

void TXSession::moveMouse(QPoint to) const {
    // xdotool waits for a move that never comes when the pointer is there already.
    const QString at = run({"xdotool", "getmouselocation", "--shell"});
    const auto coordinate = [&](const char* name) {
        // The output has one NAME=value a line, such as "X=640"; the multiline option lets ^ and $
        // match at each line.
        return QRegularExpression(QString("^%1=(-?\\d+)$").arg(name),
                                  QRegularExpression::MultilineOption)
            .match(at)
            .captured(1)
            .toInt();
    };
    if (QPoint(coordinate("X"), coordinate("Y")) != to) {
        run({"xdotool", "mousemove", "--sync", QString::number(to.x()), QString::number(to.y())});
    }
}

void TXSession::click(QPoint at, const QString& mouseButton) const {
    // The click carries no position of its own and lands wherever the pointer is, so the move has
    // to be complete first.
    moveMouse(at);
    run({"xdotool", "click", mouseButton});
}

// The caller keeps the program, which may still be running when a timeout returns nothing.
QString TXSession::launch(QProcess& program, const QStringList& command, int timeoutMs,
                          const QProcessEnvironment& env) const {
    program.setProcessEnvironment(env.isEmpty() ? env_ : env);
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(command.first(), command.mid(1));
    if (!program.waitForStarted()) {
        return {};
    }
    QElapsedTimer waited;
    waited.start();
    QString window;
    // Anchored at both ends, so a longer title that merely contains the name does not match. Only
    // visible windows are searched, so a result means the window is mapped.
    while ((window = findWindow("^Zerlinth$")).isEmpty()) {
        if (waited.elapsed() > timeoutMs || program.state() == QProcess::NotRunning) {
            return {};
        }
        // Keeps the program's output flowing while it starts.
        program.waitForFinished(200);
    }
    return window;
}

void TXSession::requestClose(const QString& window) const {
    // Like a move, a focus that is there already is waited for in vain.
    if (run({"xdotool", "getwindowfocus"}) != window) {
        run({"xdotool", "windowfocus", "--sync", window});
    }
    // The keys go to whichever window has the focus, hence the step before. Modifiers held down
    // are lifted for the shortcut. This does not wait for the window to close.
    run({"xdotool", "key", "--clearmodifiers", "ctrl+q"});
}
