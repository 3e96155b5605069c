// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "lesson.h"

#include <QString>
#include <QStringList>

// The command line: a prepared lesson for the window, or, without opening
// one and without a display, help, the version, or the picture of a cable
// written to a file. Qt's own options (-platform, -display, ...) are let
// through to the window.

namespace commandline {
// The exit status of a command line that cannot be followed.
constexpr int badInput = 2;
// The PNG scales --scale takes: device pixels to each of the picture's.
constexpr int pngScales[] = {1, 2, 4};
} // namespace commandline

// What a command line asks for.
struct TCommandRequest {
    enum class TAction { window, help, version, exportPicture, refuse };
    TAction action = TAction::window;
    TLesson lesson;
    QString exportFile;
    int scale = 1;
    QString refusal; // for refuse: the one line that says what is wrong
};

// Reads the arguments (the program's name first, as in argv). Checks every
// value against the cable's limits; the first thing wrong is refused.
TCommandRequest readCommandLine(const QStringList& arguments);

// What main() does with its command line before anything else.
struct TCommandLine {
    bool ends = false; // the program ends with exitCode, having done what was asked
    int exitCode = 0;
    TLesson lesson; // otherwise the window opens with this cable
};
// Prints help or the version (exit 0), refuses bad input in one line on
// stderr (exit 2), or writes the picture of --export (exit 0, or 2 when the
// file cannot be written), all without a display; or hands back the lesson
// for the window.
TCommandLine runCommandLine(int argc, char** argv);

// The texts printed for --help and --version, in the user's language.
QString helpText();
QString versionText();
