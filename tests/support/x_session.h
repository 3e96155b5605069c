// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A private X server for tests that run the real program: Xvfb on a display
// of its own choosing, a window manager when the test asks for one, and the
// X tools that drive and watch it.

#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class TXSession {
public:
    // A screen of that size and colour depth, in bits per pixel.
    explicit TXSession(QSize screen = QSize(1280, 1024), int depth = 24)
        : screen_(screen), depth_(depth) {}
    ~TXSession();
    TXSession(const TXSession&) = delete;
    TXSession& operator=(const TXSession&) = delete;

    // Starts Xvfb; false (with the reason in error()) when it cannot.
    bool start();
    const QString& error() const { return error_; }
    QSize screenSize() const { return screen_; }
    qint64 serverPid() const { return xvfb_.processId(); }
    // Starts a plain window manager (frames, no compositing, so an uncovered
    // window is asked to draw again) and waits until it manages windows.
    // Another one can be named, which takes no arguments.
    bool startWindowManager(const QString& program = "openbox");

    // The environment for programs on this display, without Qt's offscreen platform.
    QProcessEnvironment environment() const { return env_; }
    // Runs a command on the display and returns what it printed.
    QString run(const QStringList& command) const;
    QImage screenshot() const;
    // The first visible window whose name matches the pattern; empty when none.
    QString findWindow(const QString& namePattern) const;
    QRect geometry(const QString& window) const;
    // The window with the frame the window manager put round it.
    QRect frameGeometry(const QString& window) const;
    // Moves the pointer and returns once it is there.
    void moveMouse(QPoint to) const;
    void click(QPoint at, const QString& mouseButton = "1") const;

    // Starts the command on this display (with env, when given, instead of
    // environment()) and waits for its window named "Zerlinth". Returns the
    // window, or nothing when the program ended or timeoutMs passed first.
    QString launch(QProcess& program, const QStringList& command, int timeoutMs,
                   const QProcessEnvironment& env = {}) const;
    // Asks the program to close its window, as its user would with Ctrl+Q.
    void requestClose(const QString& window) const;

private:
    QSize screen_;
    int depth_ = 24;
    QProcess xvfb_;
    QProcess windowManager_;
    QTemporaryDir runtimeDir_;
    QProcessEnvironment env_;
    QString error_;
};
