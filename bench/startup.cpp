// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up to the first picture on the screen, as a whole process to be
// timed from outside (with /usr/bin/time, say): `startup window` starts
// Zerlinth's window as the program does, `startup floor` a bare window of
// the same size with labels and a picture; each quits once the window
// system has shown it and its first paint is done.

#include "floor_window.h"
#include "main_window.h"
#include "screen_fit.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <QFile>

#include <cstdio>
#include <cstring>
#include <memory>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    std::unique_ptr<QWidget> window;
    if (argc > 1 && std::strcmp(argv[1], "floor") == 0) {
        window = std::make_unique<TFloorWindow>();
    } else {
        window = std::make_unique<TForm1>(nullptr,
                                          windowScaleFor(QGuiApplication::primaryScreen(),
                                                         QSize(ui::clientWidth, ui::clientHeight)));
    }
    window->show();
    // Exposed, and then painted and flushed: the next turn of the loop.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &app, [&] {
        if (window->windowHandle()->isExposed()) {
            QTimer::singleShot(0, &app, [&app] {
                // The anonymous memory (heap and pictures) at the first picture.
                QFile status(QStringLiteral("/proc/self/status"));
                if (qEnvironmentVariableIsSet("STARTUP_MEMORY") &&
                    status.open(QIODevice::ReadOnly)) {
                    for (const QByteArray& line : status.readAll().split('\n')) {
                        if (line.startsWith("RssAnon")) {
                            std::printf("%s\n", line.constData());
                        }
                    }
                }
                app.quit();
            });
        }
    });
    poll.start(0);
    return app.exec();
}
