// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A private Wayland compositor for tests that run the real program: sway on
// its headless backend, with one output of a given size and scale and no
// input devices but a virtual keyboard, and the tools that drive and watch
// it (swaymsg, wtype for keys, grim for screenshots). It runs as CI runs,
// without any display; sway will not run as root, so as root it runs as the
// user nobody, in a runtime folder of that user's.

#include <QImage>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class TWaylandSession {
public:
    // An output of that many device pixels, at that scale.
    explicit TWaylandSession(QSize output = QSize(1280, 1024), int scale = 1)
        : output_(output), scale_(scale) {}
    ~TWaylandSession();
    TWaylandSession(const TWaylandSession&) = delete;
    TWaylandSession& operator=(const TWaylandSession&) = delete;

    // Starts sway; false (with the reason in error()) when it cannot.
    bool start();
    const QString& error() const { return error_; }

    // The environment for programs on this compositor: its socket, a runtime
    // folder of their own, no X display and no window system named to Qt.
    QProcessEnvironment environment() const { return env_; }
    // Runs a command on the compositor and returns what it printed.
    QString run(const QStringList& command) const;
    // Types with wtype: the words of its command line ("-k", "space", ...).
    void type(const QStringList& words) const;
    // The compositor's node of the window whose application is appId; empty
    // when there is none.
    QJsonObject window(const QString& appId) const;
    // Where that window's contents are, in the output's logical pixels.
    QRect geometry(const QJsonObject& window) const;
    // A part of the output, in its logical pixels, as its device pixels.
    QImage screenshot(const QRect& area) const;

    // Starts the command (with env, when given, instead of environment())
    // and waits until its window, of application appId, is shown and has
    // the keyboard. Returns the window's node, or an empty one when the
    // program ended or timeoutMs passed first.
    QJsonObject launch(QProcess& program, const QStringList& command, const QString& appId,
                       int timeoutMs, const QProcessEnvironment& env = {}) const;

private:
    QSize output_;
    int scale_ = 1;
    QProcess sway_;
    QProcess keyboard_; // a virtual keyboard for the whole session
    QTemporaryDir compositorDir_;
    QTemporaryDir clientDir_;
    QProcessEnvironment env_;
    QString error_;
};
