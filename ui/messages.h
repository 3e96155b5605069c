// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The lines Zerlinth writes to stderr when it cannot go on, in the user's
// language. They can be made before the application exists (or while Qt is
// still making it), so they are translated by the program's own translator,
// which needs none. Each is one whole sentence without the program's name,
// which sayLine() puts before it.

// Writes the line to stderr as "zerlinth: <line>", the one way the program
// writes there.
void sayLine(const QString& line);

QString notEnoughMemoryMessage();
// The scale factor as the user gave it.
QString scaleTooSmallMessage(const QString& scale);
QString noFontsMessage();
// The display has that many bits per pixel, too few for Qt to draw on.
QString tooFewColoursMessage(int bits);
// The X server on that display has no keyboard extension (XKEYBOARD).
QString noKeyboardExtensionMessage(const QString& display);
// Without any display named in the environment.
QString noDisplayMessage();
// Qt has no window system of that name here.
QString noWindowSystemMessage(const QString& platform);
// No X server answers on that display.
QString noXServerMessage(const QString& display);
// No Wayland compositor answers on that socket.
QString noWaylandMessage(const QString& display);
// A Wayland session (on that socket) without Qt's Wayland platform, and no X
// server named.
QString noWaylandPlatformMessage(const QString& display);
// Another window system failed, for that reason.
QString windowSystemFailedMessage(const QString& platform, const QString& reason);
