// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wayland_session.h"

#include <QColorSpace>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStandardPaths>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Runs a headless sway with a virtual keyboard, and starts, finds, types into and photographs
// programs on it. start() comes first: it writes the configuration, launches sway, finds its two
// sockets and fills env_, which the commands and programs run afterwards get unless launch() is
// given another environment. A window is looked up by asking swaymsg for the whole tree as JSON
// and searching it depth first, tiled children before floating ones; an empty object means no node
// has that app id. The node found gives geometry() its rectangle, which screenshot() takes as it
// is.
QJsonObject findWindow(const QJsonObject& node, const QString& appId) {
    if (node.value("app_id").toString() == appId) {
        return node;
    }
    for (const char* children : {"nodes", "floating_nodes"}) {
        for (const QJsonValue child : node.value(children).toArray()) {
            if (const QJsonObject found = findWindow(child.toObject(), appId); !found.isEmpty()) {
                return found;
            }
        }
    }
    return {};
}

} // namespace

// The keyboard goes first, as a client of sway. The temporary folders are declared after the
// processes and so are removed before them; both processes have to be stopped here, while their
// folders still exist.
TWaylandSession::~TWaylandSession() {
    for (QProcess* process : {&keyboard_, &sway_}) {
        if (process->state() != QProcess::NotRunning) {
            process->terminate();
            if (!process->waitForFinished(5000)) {
                process->kill();
                process->waitForFinished(5000);
            }
        }
    }
}

bool TWaylandSession::start() {
    // Checked up front because run() reports no failure to start: a missing tool would show only
    // as empty output later.
    for (const char* tool : {"sway", "swaymsg", "wtype", "grim", "setpriv"}) {
        if (QStandardPaths::findExecutable(tool).isEmpty()) {
            error_ = QString("%1 is not installed").arg(tool);
            return false;
        }
    }
    QFile config(compositorDir_.filePath("config"));
    if (!config.open(QIODevice::WriteOnly)) {
        error_ = "no sway configuration could be written";
        return false;
    }
    // One output, windows without borders or title bars, so that a window's
    // node is its contents; the pointer does not move the focus.
    config.write(QString("output HEADLESS-1 mode %1x%2 scale %3\n"
                         "default_border none\ndefault_floating_border none\n"
                         "focus_follows_mouse no\n")
                     .arg(output_.width())
                     .arg(output_.height())
                     .arg(scale_)
                     .toUtf8());
    // Closing writes out what QFile still buffers, so sway reads a whole configuration.
    config.close();

    // Starts out empty, so sway sees only what is inserted here and nothing of the desktop session
    // the test may run in.
    QProcessEnvironment env;
    env.insert("PATH", qEnvironmentVariable("PATH"));
    env.insert("HOME", compositorDir_.path());
    env.insert("XDG_RUNTIME_DIR", compositorDir_.path());
    env.insert("WLR_BACKENDS", "headless");
    env.insert("WLR_LIBINPUT_NO_DEVICES", "1");
    // Draws in software, so no graphics device is needed.
    env.insert("WLR_RENDERER", "pixman");
    QStringList command{"sway", "-c", config.fileName()};
    if (geteuid() == 0) {
        const passwd* nobody = getpwnam("nobody");
        if (!nobody ||
            chown(qPrintable(compositorDir_.path()), nobody->pw_uid, nobody->pw_gid) != 0 ||
            chown(qPrintable(config.fileName()), nobody->pw_uid, nobody->pw_gid) != 0) {
            error_ = "the runtime folder could not be given to the user nobody";
            return false;
        }
        // setpriv replaces itself with sway, so sway_ still holds the compositor's own process and
        // terminate() reaches it.
        command =
            QStringList{"setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups"} + command;
    }
    chmod(qPrintable(compositorDir_.path()), 0700);
    sway_.setProcessEnvironment(env);
    // Both streams in one, so that readAll() below finds sway's error messages too.
    sway_.setProcessChannelMode(QProcess::MergedChannels);
    sway_.start(command.first(), command.mid(1));
    if (!sway_.waitForStarted()) {
        error_ = "sway did not start";
        return false;
    }

    // The compositor's sockets, once it listens on them.
    QString socket, ipc;
    QElapsedTimer waited;
    waited.start();
    // Ends when both sockets are there, when sway exits, or after 15 seconds; the check below
    // tells the first from the others.
    while (sway_.state() == QProcess::Running && waited.elapsed() < 15000 &&
           (socket.isEmpty() || ipc.isEmpty())) {
        const QDir dir(compositorDir_.path());
        // Sockets are neither files nor folders to QDir; the System filter is what lists them.
        for (const QString& name : dir.entryList(QDir::System)) {
            if (name.startsWith("wayland-") && !name.endsWith(".lock")) {
                socket = dir.filePath(name);
            } else if (name.startsWith("sway-ipc.")) {
                ipc = dir.filePath(name);
            }
        }
        // Serves as the pause between looks. No event loop runs here, so this call is also what
        // lets state() notice that sway has ended.
        sway_.waitForFinished(100);
    }
    if (socket.isEmpty() || ipc.isEmpty()) {
        error_ = "sway did not start: " + QString::fromLocal8Bit(sway_.readAll()).right(2000);
        return false;
    }
    env_ = QProcessEnvironment::systemEnvironment();
    env_.remove("QT_QPA_PLATFORM");
    env_.remove("DISPLAY");
    env_.insert("WAYLAND_DISPLAY", socket); // a full path: the clients' runtime folder is their own
    env_.insert("SWAYSOCK", ipc);
    env_.insert("XDG_RUNTIME_DIR", clientDir_.path());
    env_.insert("XDG_SESSION_TYPE", "wayland");
    // Under AddressSanitizer, Qt's Wayland platform leaves its objects of the
    // compositor's protocol to the end of the process, on stacks through a
    // plugin Qt has unloaded by then, which no suppression can name. Leaks
    // are looked for on X, where the program's own would show as well.
    if (env_.contains("ASAN_OPTIONS")) {
        // Appended last because the later setting of an option wins: "abort_on_error=1" becomes
        // "abort_on_error=1:detect_leaks=0".
        env_.insert("ASAN_OPTIONS", env_.value("ASAN_OPTIONS") + ":detect_leaks=0");
    }
    // A socket file alone does not prove that sway answers. run() gives empty text on failure, so
    // this covers a dead connection and a missing output alike.
    if (!run({"swaymsg", "-t", "get_outputs"}).contains("HEADLESS-1")) {
        error_ = "sway answers nothing";
        return false;
    }
    // A keyboard for the whole session, so that the seat has one before the
    // first key is typed.
    keyboard_.setProcessEnvironment(env_);
    // The virtual keyboard exists only while its wtype runs, so this one is told to sleep for
    // 3600000 ms, an hour.
    keyboard_.start("wtype", {"-s", "3600000"});
    if (!keyboard_.waitForStarted()) {
        error_ = "wtype did not start";
        return false;
    }
    waited.restart();
    // A started wtype may not have reached the compositor yet; the seat's own list shows when the
    // keyboard has arrived.
    while (!run({"swaymsg", "-t", "get_seats"}).contains("\"keyboard\"")) {
        if (waited.elapsed() > 10000) {
            error_ = "the seat has no keyboard";
            return false;
        }
        keyboard_.waitForFinished(100);
    }
    return true;
}

// Blocks for up to 30 seconds and drops the exit code and error output, so a failed command looks
// like one that printed nothing. A command still running then is killed as p is destroyed.
QString TWaylandSession::run(const QStringList& command) const {
    QProcess p;
    p.setProcessEnvironment(env_);
    p.start(command.first(), command.mid(1));
    p.waitForFinished(30000);
    return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
}

void TWaylandSession::type(const QStringList& words) const {
    run(QStringList{"wtype"} + words);
}

// Asks for a fresh tree on each call, so a node kept by the caller does not follow later moves or
// focus changes. Output that is not JSON ends as an empty object.
QJsonObject TWaylandSession::window(const QString& appId) const {
    const QJsonDocument tree = QJsonDocument::fromJson(run({"swaymsg", "-t", "get_tree"}).toUtf8());
    return findWindow(tree.object(), appId);
}

QRect TWaylandSession::geometry(const QJsonObject& window) const {
    const QJsonObject rect = window.value("rect").toObject();
    return QRect(rect.value("x").toInt(), rect.value("y").toInt(), rect.value("width").toInt(),
                 rect.value("height").toInt());
}

// Reads grim's output itself, since run() would decode and trim the PNG bytes as text. An area at
// 10,20 of 300 by 200 is passed as "10,20 300x200" and at scale 2 comes back as 600 by 400 pixels.
QImage TWaylandSession::screenshot(const QRect& area) const {
    QProcess p;
    p.setProcessEnvironment(env_);
    p.start(
        "grim",
        {"-g",
         QString("%1,%2 %3x%4").arg(area.x()).arg(area.y()).arg(area.width()).arg(area.height()),
         "-"});
    p.waitForFinished(30000);
    QImage shot =
        QImage::fromData(p.readAllStandardOutput(), "PNG").convertToFormat(QImage::Format_RGB32);
    shot.setColorSpace(QColorSpace()); // the file's, not the screen's
    return shot;
}

// The program stays the caller's: after a timeout it may still be running when the empty node is
// returned.
QJsonObject TWaylandSession::launch(QProcess& program, const QStringList& command,
                                    const QString& appId, int timeoutMs,
                                    const QProcessEnvironment& env) const {
    program.setProcessEnvironment(env.isEmpty() ? env_ : env);
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(command.first(), command.mid(1));
    if (!program.waitForStarted()) {
        return {};
    }
    QElapsedTimer waited;
    waited.start();
    QJsonObject node;
    // Looks the window up anew each round. An empty node reads as not focused, so a window not
    // there yet keeps the loop going; waiting for the focus means that keys typed next reach this
    // window.
    while (!(node = window(appId)).value("focused").toBool() || !node.value("visible").toBool()) {
        if (waited.elapsed() > timeoutMs || program.state() == QProcess::NotRunning) {
            return {};
        }
        program.waitForFinished(100);
    }
    return node;
}
