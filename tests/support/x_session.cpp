#include "x_session.h"

#include <QRegularExpression>
#include <QStandardPaths>

TXSession::~TXSession() {
    if (xvfb_.state() != QProcess::NotRunning) {
        xvfb_.terminate();
        xvfb_.waitForFinished(5000);
    }
}

bool TXSession::start() {
    for (const char* tool : {"Xvfb", "xdotool", "xwininfo", "import"}) {
        if (QStandardPaths::findExecutable(tool).isEmpty()) {
            error_ = QString("%1 is not installed").arg(tool);
            return false;
        }
    }
    // Xvfb picks a free display and writes its number on stdout once ready.
    xvfb_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    xvfb_.start("Xvfb", {"-displayfd", "1", "-screen", "0",
                         QString("%1x%2x24").arg(screenSize.width()).arg(screenSize.height()),
                         "-nolisten", "tcp"});
    if (!xvfb_.waitForStarted()) {
        error_ = "Xvfb did not start";
        return false;
    }
    while (!xvfb_.canReadLine()) {
        if (!xvfb_.waitForReadyRead(15000)) {
            error_ = "Xvfb gave no display number";
            return false;
        }
    }
    const QString display = ":" + QString::fromLatin1(xvfb_.readLine()).trimmed();

    env_ = QProcessEnvironment::systemEnvironment();
    env_.remove("QT_QPA_PLATFORM");
    env_.remove("WAYLAND_DISPLAY");
    env_.insert("DISPLAY", display);
    env_.insert("XDG_RUNTIME_DIR", runtimeDir_.path());
    return true;
}

QString TXSession::run(const QStringList& command) const {
    QProcess p;
    p.setProcessEnvironment(env_);
    p.start(command.first(), command.mid(1));
    p.waitForFinished(30000);
    return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
}

QImage TXSession::screenshot() const {
    QProcess p;
    p.setProcessEnvironment(env_);
    p.start("import", {"-window", "root", "png:-"});
    p.waitForFinished(30000);
    return QImage::fromData(p.readAllStandardOutput(), "PNG").convertToFormat(QImage::Format_RGB32);
}

QString TXSession::findWindow(const QString& namePattern) const {
    return run({"xdotool", "search", "--onlyvisible", "--name", namePattern}).section('\n', 0, 0);
}

QRect TXSession::geometry(const QString& window) const {
    const QString info = run({"xwininfo", "-id", window});
    const auto field = [&](const char* name) {
        return QRegularExpression(QString(name) + R"(:\s+(-?\d+))").match(info).captured(1).toInt();
    };
    return QRect(field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"),
                 field("Height"));
}
