// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The lines Zerlinth writes to stderr when it cannot go on, in the user's
// language. They can be made before the application exists (or while Qt is
// still making it), so they are translated by the program's own translator,
// which needs none.

QString notEnoughMemoryMessage();
// The scale factor as the user gave it.
QString scaleTooSmallMessage(const QString& scale);
QString noFontsMessage();
// Without any display named in the environment.
QString noDisplayMessage();
// Qt has no window system of that name here.
QString noWindowSystemMessage(const QString& platform);
// No X server answers on that display.
QString noXServerMessage(const QString& display);
// No Wayland compositor answers on that socket.
QString noWaylandMessage(const QString& display);
// Another window system failed, for that reason.
QString windowSystemFailedMessage(const QString& platform, const QString& reason);
