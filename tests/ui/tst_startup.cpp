// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Starting the program where no window can be opened: one line on stderr
// saying what was tried and what to do, exit status 1, never an abort.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// Runs the built program as a child process, once per row, in an environment made from nothing but
// a few basics and the row's settings, so that the display of whoever runs the test cannot leak
// in. The rows pair settings that must fail with words the message must hold. The checks go from
// the way the process ended to its exit code and then to its text, each failure showing the whole
// output.
class TestStartup : public QObject {
    Q_OBJECT

private slots:
    void noUsableDisplay_data();
    void noUsableDisplay();
};

namespace {

// A display number with no X server behind it.
QString deadDisplay() {
    // A number counts as free when it has neither socket nor lock file: with X950 present and
    // nothing for 951, the result is ":951". If 950 to 998 are all taken, ":999" is returned
    // unchecked.
    for (int n = 950; n < 999; ++n) {
        if (!QFile::exists(QString("/tmp/.X11-unix/X%1").arg(n)) &&
            !QFile::exists(QString("/tmp/.X%1-lock").arg(n))) {
            return QString(":%1").arg(n);
        }
    }
    return ":999";
}

} // namespace

void TestStartup::noUsableDisplay_data() {
    QTest::addColumn<QStringList>("settings"); // NAME=value, on an otherwise empty environment
    QTest::addColumn<QString>("mentions");

    // Looked up once, so that the setting and the text expected in the message name the same
    // display.
    const QString dead = deadDisplay();
    QTest::newRow("no display at all") << QStringList{} << "set DISPLAY";
    QTest::newRow("display without a server") << QStringList{"DISPLAY=" + dead} << '"' + dead + '"';
    QTest::newRow("garbage display") << QStringList{"DISPLAY=garbage!!"} << "\"garbage!!\"";
    QTest::newRow("unreachable display") << QStringList{"DISPLAY=localhost:77"} << "localhost:77";
    QTest::newRow("X forced, no server")
        << QStringList{"QT_QPA_PLATFORM=xcb", "DISPLAY=" + dead} << "no X server";
    QTest::newRow("wayland without a compositor")
        << QStringList{"QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY=wayland-zerlinth"} << "wayland";
    QTest::newRow("bogus window system") << QStringList{"QT_QPA_PLATFORM=bogus"} << "\"bogus\"";
}

void TestStartup::noUsableDisplay() {
    QFETCH(QStringList, settings);
    QFETCH(QString, mentions);

    QTemporaryDir runtime;
    QProcessEnvironment env;
    env.insert("PATH", qEnvironmentVariable("PATH"));
    env.insert("HOME", runtime.path());
    // A new, empty folder, where no socket of a running Wayland session can be found.
    env.insert("XDG_RUNTIME_DIR", runtime.path());
    for (const QString& setting : settings) {
        // Splits at the first = only, so a value may hold more of them.
        env.insert(setting.section('=', 0, 0), setting.section('=', 1));
    }
    for (const char* sanitizer : {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"}) {
        if (qEnvironmentVariableIsSet(sanitizer)) {
            env.insert(sanitizer, qEnvironmentVariable(sanitizer));
        }
    }
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(ZERLINTH_PROGRAM, {});
    // Also fails for a program that hangs or never starts, whose exit code would mean nothing.
    QVERIFY(program.waitForFinished(30000));
    const QString err = QString::fromLocal8Bit(program.readAllStandardError());
    const QString seen = QString("exit %1, stderr:\n%2").arg(program.exitCode()).arg(err);
    // Comes before the exit code, which is not valid after a crash.
    QVERIFY2(program.exitStatus() == QProcess::NormalExit, qPrintable(seen)); // no abort, no core
    QVERIFY2(program.exitCode() == 1, qPrintable(seen));
    // Exactly one line: a further line printed by Qt would make the count 2.
    QVERIFY2(err.endsWith('\n') && err.count('\n') == 1, qPrintable(seen));
    QVERIFY2(err.startsWith("zerlinth: "), qPrintable(seen));
    QVERIFY2(err.contains(mentions), qPrintable(seen));
    // A word of Qt's own message about platform plugins, which must not reach the user.
    QVERIFY2(!err.contains("Reinstalling"), qPrintable(seen));
}

// Needs no display for the test itself, as only a QCoreApplication is made.
QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
