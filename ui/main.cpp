// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "display_guard.h"
#include "main_window.h"
#include "screen_fit.h"

#include <QApplication>
#include <QIcon>
#include <QScreen>

#include <cstdio>
#include <malloc.h>

int main(int argc, char** argv) {
    if (const char* missing = TDisplayGuard::missingDisplay()) {
        std::fprintf(stderr, "%s\n", missing);
        return 1;
    }
    // Picture buffers (3.5 MB each) come and go as the readout is shown and
    // hidden; from 1 MB up, memory goes straight back to the system when freed
    // instead of staying with the allocator.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    TDisplayGuard guard;
    QApplication app(argc, argv);
    guard.release();
    QApplication::setApplicationName(QStringLiteral("Zerlinth"));
    QApplication::setDesktopFileName(QStringLiteral("org.zerlinth.zerlinth"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("org.zerlinth.zerlinth")));
    // On a screen too small for it the window is made smaller.
    TForm1 form(nullptr, windowScaleFor(QGuiApplication::primaryScreen(),
                                        QSize(ui::clientWidth, ui::clientHeight)));
    form.show();
    return app.exec();
}
