#include "main_window.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        std::fprintf(stderr, "zerlinth: no display to open the window on\n");
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zerlinth"));
    QApplication::setDesktopFileName(QStringLiteral("org.zerlinth.Zerlinth"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("org.zerlinth.Zerlinth")));
    TForm1 form;
    form.show();
    return app.exec();
}
