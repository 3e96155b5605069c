// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "messages.h"

#include "start_checks.h"
#include "translations.h"

#include <QTranslator>

#include <cstdio>

namespace {

QString translated(const char* source) {
    const QString text = programTranslator().translate("zerlinth", source);
    return text.isEmpty() ? QString::fromUtf8(source) : text;
}

} // namespace

void sayLine(const QString& line) {
    std::fprintf(stderr, "zerlinth: %s\n", qPrintable(line));
}

QString notEnoughMemoryMessage() {
    return translated(QT_TRANSLATE_NOOP("zerlinth", "not enough memory to draw the window"));
}

QString scaleTooSmallMessage(const QString& scale) {
    //: %1 is a scale factor such as 0.25 (QT_SCALE_FACTOR)
    return translated(
               QT_TRANSLATE_NOOP("zerlinth", "the scale factor %1 is too small to draw the window"))
        .arg(scale);
}

QString noFontsMessage() {
    //: fonts-liberation2 is the name of a Debian package: keep it as it is
    return translated(
        QT_TRANSLATE_NOOP("zerlinth", "no fonts found; install the package fonts-liberation2"));
}

QString tooFewColoursMessage(int bits) {
    //: %1 is the display's number of bits per pixel, such as 8; %2 the fewest that serve
    return translated(QT_TRANSLATE_NOOP("zerlinth",
                                        "cannot draw the window: the display has %1 bits per "
                                        "pixel and Zerlinth needs at least %2; run the display "
                                        "at a colour depth of 24 bits"))
        .arg(bits)
        .arg(start::fewestColourBits);
}

QString noKeyboardExtensionMessage(const QString& display) {
    //: %1 is an X display such as :0; XKEYBOARD is the name of the X server's keyboard
    //: extension: keep it as it is
    return translated(
               QT_TRANSLATE_NOOP("zerlinth",
                                 "cannot read the keyboard: the X server on display \"%1\" has "
                                 "no keyboard extension (XKEYBOARD), without which a held key "
                                 "cannot be told from keys pressed again; start Zerlinth on an "
                                 "X server that has it"))
        .arg(display);
}

QString noDisplayMessage() {
    //: DISPLAY is the name of an environment variable: keep it as it is
    return translated(QT_TRANSLATE_NOOP(
        "zerlinth", "no display to open the window on; start Zerlinth "
                    "from a desktop session, or set DISPLAY to a running X server"));
}

QString noWindowSystemMessage(const QString& platform) {
    //: %1 is the name of a window system such as xcb; QT_QPA_PLATFORM and xcb stay as they are
    return translated(QT_TRANSLATE_NOOP(
                          "zerlinth", "cannot open a window: Qt has no window system \"%1\" here "
                                      "(QT_QPA_PLATFORM); unset QT_QPA_PLATFORM, or set it to xcb"))
        .arg(platform);
}

QString noXServerMessage(const QString& display) {
    //: %1 is an X display such as :0; DISPLAY stays as it is
    return translated(QT_TRANSLATE_NOOP(
                          "zerlinth", "cannot open a window: no X server answers on display \"%1\" "
                                      "(DISPLAY); start Zerlinth from a desktop session, or set "
                                      "DISPLAY to a running X server"))
        .arg(display);
}

QString noWaylandMessage(const QString& display) {
    //: %1 is a Wayland socket such as wayland-0; WAYLAND_DISPLAY and QT_QPA_PLATFORM=xcb stay as
    //: they are
    return translated(
               QT_TRANSLATE_NOOP("zerlinth",
                                 "cannot open a window: no Wayland compositor answers on \"%1\" "
                                 "(WAYLAND_DISPLAY); start Zerlinth from a desktop session, or "
                                 "set QT_QPA_PLATFORM=xcb to use an X server"))
        .arg(display);
}

QString noWaylandPlatformMessage(const QString& display) {
    //: %1 is a Wayland socket such as wayland-0; WAYLAND_DISPLAY, DISPLAY and qt6-wayland (a
    //: Debian package) stay as they are
    return translated(QT_TRANSLATE_NOOP(
                          "zerlinth",
                          "cannot open a window: the desktop is a Wayland session (WAYLAND_DISPLAY "
                          "\"%1\"), Qt's Wayland platform is not installed and no X server is "
                          "named (DISPLAY); install the package qt6-wayland, or set DISPLAY to a "
                          "running X server"))
        .arg(display);
}

QString windowSystemFailedMessage(const QString& platform, const QString& reason) {
    //: %1 is the name of a window system, %2 Qt's own reason, in English
    return translated(QT_TRANSLATE_NOOP("zerlinth",
                                        "cannot open a window with the window system \"%1\": %2"))
        .arg(platform, reason);
}
