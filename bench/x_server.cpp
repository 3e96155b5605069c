// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "x_server.h"

#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// Starts child processes and sees that they end: an Xvfb server whose display number is read back
// through a pipe, and programs run with an environment of the caller's. Both go through spawnWith,
// which notes each pid in a fixed table; endProgram takes the pid out, then stops and reaps the
// process. The signal handler walks the same table, so a run cut short leaves no noted child
// behind.
extern char** environ;

namespace {

// What was started and not ended yet, for a signal's handler to end.
std::array<volatile pid_t, 64> started{};

// A slot of 0 is free. With all 64 taken, the pid goes unnoted and the handler will not end it.
void noteStarted(pid_t pid) {
    for (volatile pid_t& slot : started) {
        if (slot == 0) {
            slot = pid;
            return;
        }
    }
}

void noteEnded(pid_t pid) {
    for (volatile pid_t& slot : started) {
        if (slot == pid) {
            slot = 0;
        }
    }
}

// Runs as a signal handler, so it keeps to kill and _exit, which are allowed there. The status
// follows the shell's custom: SIGINT (2) gives 130.
void endStartedAndExit(int signal) {
    for (const volatile pid_t& slot : started) {
        if (slot > 0) {
            kill(slot, SIGTERM);
        }
    }
    _exit(128 + signal);
}

// keepFd only decides here whether stderr is silenced too; -1 leaves it ours.
pid_t spawnWith(const std::vector<std::string>& argv, char* const* envp, int keepFd) {
    std::vector<char*> args;
    for (const std::string& a : argv) {
        args.push_back(const_cast<char*>(a.c_str()));
    }
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    if (keepFd >= 0) {
        // The server's own chatter goes too; only the display number matters.
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    }
    pid_t pid = 0;
    const int failed = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), envp);
    posix_spawn_file_actions_destroy(&actions);
    if (failed) {
        return 0;
    }
    noteStarted(pid);
    return pid;
}

} // namespace

TXServer::~TXServer() {
    endProgram(pid_);
}

bool TXServer::start(const std::vector<TScreenSize>& screens) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
        error_ = std::string("no pipe: ") + std::strerror(errno);
        return false;
    }
    // The write end stays open in the server, which writes its number there.
    fcntl(fds[1], F_SETFD, 0);
    std::vector<std::string> argv = {"Xvfb"};
    for (std::size_t i = 0; i < screens.size(); ++i) {
        // A second screen of 1280 by 720 becomes "-screen 1 1280x720x24".
        argv.insert(argv.end(), {"-screen", std::to_string(i),
                                 std::to_string(screens[i].width) + "x" +
                                     std::to_string(screens[i].height) + "x24"});
    }
    argv.insert(argv.end(), {"-nolisten", "tcp", "-noreset", "-displayfd", std::to_string(fds[1])});
    pid_ = spawnWith(argv, environ, fds[1]);
    // With our copy of the write end closed, read returns 0 once the server is gone instead of
    // waiting on.
    close(fds[1]);
    if (pid_ == 0) {
        close(fds[0]);
        error_ = "Xvfb could not be started (is the xvfb package installed?)";
        return false;
    }
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (number.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
        // Nothing within 100 ms: round again, to check the deadline.
        if (poll(&p, 1, 100) <= 0) {
            continue;
        }
        char buffer[32];
        const ssize_t n = read(fds[0], buffer, sizeof buffer);
        if (n <= 0) {
            break; // the server ended
        }
        number.append(buffer, std::size_t(n));
    }
    close(fds[0]);
    if (number.find('\n') == std::string::npos) {
        error_ = "Xvfb gave no display number";
        endProgram(pid_);
        pid_ = 0;
        return false;
    }
    // "7\n" becomes the display ":7".
    number.resize(number.find('\n'));
    display_ = ':';
    display_ += number;
    return true;
}

pid_t spawnProgram(const std::vector<std::string>& argv, const std::vector<std::string>& env) {
    std::vector<char*> envp;
    for (const std::string& e : env) {
        envp.push_back(const_cast<char*>(e.c_str()));
    }
    envp.push_back(nullptr);
    return spawnWith(argv, envp.data(), -1);
}

void endProgram(pid_t pid) {
    // To kill, pid 0 would mean our whole process group.
    if (pid <= 0) {
        return;
    }
    noteEnded(pid);
    kill(pid, SIGTERM);
    // Up to 500 waits of 10 ms, some 5 seconds, before force.
    for (int i = 0; i < 500; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) != 0) {
            return; // ended, or reaped already
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

void endProgramsOnSignal() {
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
        std::signal(signal, endStartedAndExit);
    }
}

// Asking also reaps a child that has ended; a later call then gets -1 from waitpid, which is false
// as well.
bool programRuns(pid_t pid) {
    return pid > 0 && waitpid(pid, nullptr, WNOHANG) == 0;
}
