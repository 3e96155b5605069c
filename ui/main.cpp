// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "display_guard.h"
#include "help_page.h"
#include "main_window.h"
#include "screen_fit.h"
#include "translations.h"

#include <QApplication>
#include <QIcon>
#include <QScreen>

#include <cstdio>
#ifdef __GLIBC__
#include <malloc.h>
#endif

int main(int argc, char** argv) {
    if (const char* missing = TDisplayGuard::missingDisplay()) {
        std::fprintf(stderr, "%s\n", missing);
        return 1;
    }
    TDisplayGuard guard;
    QApplication app(argc, argv);
    guard.release();
    QApplication::setApplicationName(QStringLiteral("Zerlinth"));
    QApplication::setDesktopFileName(QStringLiteral("org.zerlinth.zerlinth"));
    installTranslations(); // before any text is made
    // On a screen too small for it the window is made smaller.
    TForm1 form(nullptr, windowScaleFor(QGuiApplication::primaryScreen(),
                                        QSize(ui::clientWidth, ui::clientHeight)));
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
