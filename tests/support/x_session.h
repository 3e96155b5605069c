#pragma once

// A private X server for tests that run the real program: Xvfb on a display
// of its own choosing, and the X tools that drive and watch it.

#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class TXSession {
public:
    static constexpr QSize screenSize{1280, 1024};

    TXSession() = default;
    ~TXSession();
    TXSession(const TXSession&) = delete;
    TXSession& operator=(const TXSession&) = delete;

    // Starts Xvfb; false (with the reason in error()) when it cannot.
    bool start();
    const QString& error() const { return error_; }

    // The environment for programs on this display, without Qt's offscreen platform.
    QProcessEnvironment environment() const { return env_; }
    // Runs a command on the display and returns what it printed.
    QString run(const QStringList& command) const;
    QImage screenshot() const;
    // The first visible window whose name matches the pattern; empty when none.
    QString findWindow(const QString& namePattern) const;
    QRect geometry(const QString& window) const;

    // Starts the command on this display (with env, when given, instead of
    // environment()) and waits for its window named "Zerlinth". Returns the
    // window, or nothing when the program ended or timeoutMs passed first.
    QString launch(QProcess& program, const QStringList& command, int timeoutMs,
                   const QProcessEnvironment& env = {}) const;
    // Asks the program to close its window, as its user would with Ctrl+Q.
    void requestClose(const QString& window) const;

private:
    QProcess xvfb_;
    QTemporaryDir runtimeDir_;
    QProcessEnvironment env_;
    QString error_;
};
