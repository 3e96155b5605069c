// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A private X server for the benchmarks of the X path: Xvfb with one or more
// screens, on a display it picks itself (-displayfd), so that runs side by
// side never race for a number. No window manager: the windows are placed by
// their programs and nothing else draws.

#include <string>
#include <sys/types.h>
#include <vector>

struct TScreenSize {
    int width = 0;
    int height = 0;
};

class TXServer {
public:
    TXServer() = default;
    ~TXServer();
    TXServer(const TXServer&) = delete;
    TXServer& operator=(const TXServer&) = delete;

    // Starts Xvfb with these screens, 24 bits deep, and returns once it
    // takes connections; false (with the reason in error()) when it cannot.
    bool start(const std::vector<TScreenSize>& screens);
    // ":N", the display without a screen number.
    const std::string& display() const { return display_; }
    pid_t pid() const { return pid_; }
    const std::string& error() const { return error_; }

private:
    pid_t pid_ = 0;
    std::string display_;
    std::string error_;
};

// Starts a program with this environment, its output thrown away and its
// errors on ours; 0 when it could not be started.
pid_t spawnProgram(const std::vector<std::string>& argv, const std::vector<std::string>& env);
// Ends a program started by spawnProgram: asked first, then forced.
void endProgram(pid_t pid);
// Whether a program started by spawnProgram still runs.
bool programRuns(pid_t pid);
// On an interrupt or a termination, the servers and programs started here
// that still run are ended too, and then this process.
void endProgramsOnSignal();
