// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "command_line.h"
#include "display_guard.h"
#include "help_page.h"
#include "key_repeat.h"
#include "main_window.h"
#include "messages.h"
#include "screen_fit.h"
#include "start_checks.h"
#include "translations.h"

#include <QApplication>
#include <QIcon>
#include <QScreen>

#include <algorithm>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

int refuse(const QString& line) {
    sayLine(line);
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    shareOneMallocArena();
    // --help, --version, --export and bad input end here, without a display.
    const TCommandLine commandLine = runCommandLine(argc, argv);
    if (commandLine.ends) {
        return commandLine.exitCode;
    }
    if (const QString missing = TDisplayGuard::missingDisplay(); !missing.isEmpty()) {
        return refuse(missing);
    }
    if (!roomToStart()) {
        return refuse(notEnoughMemoryMessage());
    }
    const TUserScale userScale;
    if (!userScale.tooSmall().isEmpty()) {
        return refuse(scaleTooSmallMessage(userScale.tooSmall()));
    }
    TDisplayGuard guard;
    QApplication app(argc, argv);
    userScale.putBack();
    QApplication::setApplicationName(QStringLiteral("Zerlinth"));
    QApplication::setDesktopFileName(QStringLiteral("org.zerlinth.zerlinth"));
    installTranslations(); // before any text is made
    if (!repeatAsPressesAlone()) {
        return refuse(noKeyboardExtensionMessage(qEnvironmentVariable("DISPLAY")));
    }
    if (noFonts()) {
        sayLine(noFontsMessage());
    }
    // On a screen too small for it, or asked to, the window is made smaller.
    const QSize client(ui::clientWidth, ui::clientHeight);
    TForm1 form(
        nullptr,
        std::min(userScale.scale(), windowScaleFor(QGuiApplication::primaryScreen(), client)),
        commandLine.lesson);
    form.screenFit().setLargestScale(userScale.scale());
    // Nothing is shown that cannot be drawn; should that happen later, the
    // window goes the same way.
    QObject::connect(&form, &TForm1::cannotDraw, &app, [&form] {
        form.hide();
        sayLine(notEnoughMemoryMessage());
        QCoreApplication::exit(1);
    });
    if (const QString why = cannotDraw(form); !why.isEmpty()) {
        return refuse(why);
    }
    guard.release();
    form.show();
    // The icon is read once the first picture is up, so it does not delay it.
    // Then what starting freed (the font lists read, the first layouts) is
    // given back to the system rather than kept for allocations that never
    // come: after start-up the window allocates little.
    QObject::connect(
        &form, &TForm1::firstExposed, &form,
        [] {
            QApplication::setWindowIcon(windowIcon());
#ifdef __GLIBC__
            malloc_trim(0);
#endif
        },
        Qt::QueuedConnection);
    return app.exec();
}
