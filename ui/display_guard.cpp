// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "display_guard.h"

#include "messages.h"

#include <QByteArray>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QtGlobal>

#include <cstdlib>
#include <utility>

namespace {

struct THeldMessage {
    QtMsgType type;
    QString category;
    QString file;
    int line;
    QString function;
    QString text;
};

QList<THeldMessage> held;
QtMessageHandler previous = nullptr;
bool guarding = false;
bool platformAsked = false; // the user named a window system (QT_QPA_PLATFORM)
bool xChosen = false;       // QT_QPA_PLATFORM set here for Qt's start-up alone

const QLatin1String missingPlugin("Could not find the Qt platform plugin");
const QLatin1String missingWayland("Could not find the Qt platform plugin \"wayland\"");

QString environment(const char* name) {
    return QString::fromLocal8Bit(qgetenv(name));
}

// GNOME draws no title bar round a Wayland window, and Qt 6.4 then draws one
// of its own with a maximise button, which a window of fixed size cannot
// honour. GNOME's X server draws it a title bar as it should.
bool gnomeWithX() {
    return !platformAsked && !environment("WAYLAND_DISPLAY").isEmpty() &&
           !environment("DISPLAY").isEmpty() &&
           environment("XDG_CURRENT_DESKTOP").split(u':').contains(u"GNOME", Qt::CaseInsensitive);
}

void takeOutChosenPlatform() {
    if (std::exchange(xChosen, false)) {
        qunsetenv("QT_QPA_PLATFORM"); // the programs the window starts choose their own
    }
}

QString heldText() {
    QStringList lines;
    for (const THeldMessage& m : held) {
        lines << m.text;
    }
    return lines.join(u'\n');
}

// One line: which window system was tried, where, why it failed, and what to do.
QString explainFailure(const QString& fatal) {
    const QString messages = heldText() + u'\n' + fatal;
    const QString platform = QRegularExpression(QStringLiteral("platform plugin \"([^\"]*)\""))
                                 .match(messages)
                                 .captured(1);
    // Unasked, Qt tries Wayland first in a Wayland session, then X.
    if (!platformAsked && messages.contains(missingWayland)) {
        if (environment("DISPLAY").isEmpty()) {
            return noWaylandPlatformMessage(environment("WAYLAND_DISPLAY"));
        }
        return noXServerMessage(environment("DISPLAY"));
    }
    if (messages.contains(missingPlugin)) {
        return noWindowSystemMessage(platform);
    }
    if (platform == QLatin1String("xcb") || messages.contains(QLatin1String("qt.qpa.xcb"))) {
        return noXServerMessage(environment("DISPLAY"));
    }
    if (platform.startsWith(QLatin1String("wayland"))) {
        const QString display = environment("WAYLAND_DISPLAY");
        return noWaylandMessage(display.isEmpty() ? QStringLiteral("wayland-0") : display);
    }
    const QString reason = held.isEmpty() ? fatal.section(u'\n', 0, 0) : held.last().text;
    return windowSystemFailedMessage(platform, reason.simplified());
}

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        // Qt would abort next; end here instead, with the one line.
        sayLine(explainFailure(text));
        std::_Exit(1);
    }
    held.append({type, QString::fromLatin1(context.category), QString::fromLatin1(context.file),
                 context.line, QString::fromLatin1(context.function), text});
}

} // namespace

TDisplayGuard::TDisplayGuard() {
    held.clear();
    platformAsked = !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    if (gnomeWithX()) {
        qputenv("QT_QPA_PLATFORM", "xcb");
        xChosen = true;
    }
    previous = qInstallMessageHandler(holdMessage);
    guarding = true;
}

TDisplayGuard::~TDisplayGuard() {
    takeOutChosenPlatform();
    if (guarding) {
        held.clear();
        guarding = false;
        qInstallMessageHandler(previous);
    }
}

void TDisplayGuard::release() {
    if (!guarding) {
        return;
    }
    guarding = false;
    takeOutChosenPlatform();
    qInstallMessageHandler(previous);
    const QList<THeldMessage> messages = std::exchange(held, {});
    for (const THeldMessage& m : messages) {
        // Without Qt's Wayland platform a Wayland session is shown through
        // its X server, as the user asked for nothing else: no news.
        if (!platformAsked && m.text.startsWith(missingWayland)) {
            continue;
        }
        const QByteArray category = m.category.toLatin1(), file = m.file.toLatin1(),
                         function = m.function.toLatin1();
        const QMessageLogContext context(file.constData(), m.line, function.constData(),
                                         category.constData());
        qt_message_output(m.type, context, m.text);
    }
}

QString TDisplayGuard::missingDisplay() {
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        return noDisplayMessage();
    }
    return QString();
}
