// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader user hears: the real program and the real screen
// reader, Orca, on a private desktop, driven by keys alone. Orca's speech is
// off in its settings; what it would have spoken it writes as it goes to a
// file of its own (see orca_customizations.py), and in full to its debug log.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

namespace {

// Orca's settings: speech, braille and sounds off, no first-start questions.
const char* const orcaSettings = R"({
  "general": {"enableSpeech": false, "enableBraille": false, "enableSound": false,
              "firstStart": false},
  "profiles": {"default": {"profile": ["Default", "default"], "pronunciations": {},
                           "keybindings": {}}},
  "pronunciations": {}, "keybindings": {}
})";

// The default cable in words, as the picture's description has it.
const QString defaultCable =
    "Load 1 hangs at x 6.5, y 10.1 and load 2 at x 18.5, y 10.1, in units from the left "
    "support, y downwards. From left to right, line 1 runs down at 57.2 degrees, line 2 is "
    "level and line 3 runs up at 57.2 degrees. All three lines pull sideways with 0.6; the "
    "tension in line 1 is 1.2, in line 2 0.6 and in line 3 1.2, in force units. Both loads "
    "hang equally low.";

void xdotool(const QStringList& args) {
    QProcess::execute("xdotool", args);
}

// Runs a command and tells how it ended, what it printed thrown away.
int quietly(const QString& command, const QStringList& args) {
    QProcess run;
    run.setStandardOutputFile(QProcess::nullDevice());
    run.start(command, args);
    return run.waitForFinished(30000) ? run.exitCode() : -1;
}

// The window the window manager made active, as a number.
qulonglong activeWindow() {
    QProcess xprop;
    xprop.start("xprop", {"-root", "_NET_ACTIVE_WINDOW"});
    xprop.waitForFinished();
    const QString id = QString::fromLatin1(xprop.readAllStandardOutput()).section('#', 1).trimmed();
    return id.toULongLong(nullptr, 16);
}

} // namespace

class TestOrca : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void heardAsTheCableChanges_data();
    void heardAsTheCableChanges();

private:
    // What Orca said since the last call, key echoes left out.
    QStringList newlySaid();

    QTemporaryDir prefs;
    QProcess orca;
    QProcess program;
    QFile spoken;
    QByteArray pending; // the part of a line not written yet
    QStringList heard;  // everything Orca said, in order, echoes included
    qsizetype taken = 0;
};

void TestOrca::initTestCase() {
    // Orca refuses to run beside another Orca of the same user.
    QProcess others;
    others.start("pgrep", {"-u", QString::number(getuid()), "-x", "orca"});
    others.waitForFinished();
    if (others.exitCode() == 0) {
        QSKIP("another Orca runs for this user; this test needs Orca to itself");
    }
    QVERIFY(prefs.isValid());
    QFile settings(prefs.filePath("user-settings.conf"));
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.write(orcaSettings);
    settings.close();
    QVERIFY(QFile::copy(ZERLINTH_ORCA_CUSTOMIZATIONS, prefs.filePath("orca-customizations.py")));

    // A held key repeats, as on a desktop.
    QProcess::execute("xset", {"r", "on"});
    // The program's window first: Orca, once it runs, names the window it
    // finds active, and only then listens to keys.
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(ZERLINTH_PROGRAM, {});
    QVERIFY(program.waitForStarted());
    QProcess search;
    search.start("timeout",
                 {"30", "xdotool", "search", "--sync", "--onlyvisible", "--name", "^Zerlinth$"});
    QVERIFY(search.waitForFinished(40000) && search.exitCode() == 0);
    const QString window = QString::fromLatin1(search.readAllStandardOutput()).trimmed();
    // Active on the desktop, and known on the accessibility bus, before Orca looks.
    QTRY_VERIFY_WITH_TIMEOUT(QString::number(activeWindow()) == window, 30000);
    QTRY_COMPARE_WITH_TIMEOUT(quietly("/usr/bin/python3", {ZERLINTH_ATSPI_TREE, "Zerlinth"}), 0,
                              30000);

    spoken.setFileName(prefs.filePath("spoken.txt"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("ZERLINTH_SPOKEN", spoken.fileName());
    orca.setProcessEnvironment(env);
    orca.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    orca.start("orca", {"-u", prefs.path(), "--debug-file", prefs.filePath("debug.out")});
    QVERIFY2(orca.waitForStarted(), "Orca is not installed");
    QTRY_VERIFY_WITH_TIMEOUT((newlySaid(), !heard.isEmpty()), 60000);
    QCOMPARE(heard, QStringList{"Zerlinth."});
}

void TestOrca::cleanupTestCase() {
    if (program.state() != QProcess::NotRunning) {
        program.terminate();
        program.waitForFinished(10000);
    }
    if (orca.state() == QProcess::NotRunning) {
        return;
    }
    // Orca ends on a signal once an event wakes it; its debug log, complete
    // once it has ended, holds all it said, as the test heard it.
    orca.terminate();
    xdotool({"key", "shift"});
    if (!orca.waitForFinished(20000)) {
        orca.kill();
        orca.waitForFinished();
        QFAIL("Orca did not end");
    }
    newlySaid();
    QFile debugLog(prefs.filePath("debug.out"));
    QVERIFY(debugLog.open(QIODevice::ReadOnly));
    QStringList logged;
    static const QRegularExpression line(
        " - SPEECH OUTPUT: '(.*?)'(?: voice=\\S+)?(?: ?\\{.*\\})?$");
    for (const QByteArray& text : debugLog.readAll().split('\n')) {
        if (const QRegularExpressionMatch m = line.match(QString::fromUtf8(text)); m.hasMatch()) {
            logged.append(m.captured(1));
        }
    }
    QCOMPARE(logged, heard);
}

QStringList TestOrca::newlySaid() {
    if (!spoken.isOpen() && !spoken.open(QIODevice::ReadOnly)) {
        return {};
    }
    static const QRegularExpression line("^SPEECH OUTPUT: '(.*?)'(?: voice=\\S+)?(?: \\{.*\\})?$");
    pending += spoken.readAll();
    for (qsizetype end; (end = pending.indexOf('\n')) >= 0; pending.remove(0, end + 1)) {
        const QRegularExpressionMatch m = line.match(QString::fromUtf8(pending.left(end)));
        if (m.hasMatch()) {
            heard.append(m.captured(1));
        }
    }
    QStringList said;
    for (; taken < heard.size(); ++taken) {
        if (!heard[taken].endsWith(' ')) { // a key's echo ends in a space
            said.append(heard[taken]);
        }
    }
    return said;
}

// Steps of one session, in order: the keys of each, and everything Orca
// says after them, apart from the echo of the keys.
//
// Notices that follow each other faster than Orca takes them (the steps of
// a held button on a busy machine) may replace one another before they are
// spoken, as they should: where "latest" is set, what is heard is some of
// them in order, and always the last.
void TestOrca::heardAsTheCableChanges_data() {
    QTest::addColumn<QStringList>("keys"); // xdotool's
    QTest::addColumn<QStringList>("said");
    QTest::addColumn<bool>("latest");
    const auto button = [](const QString& name, const QString& value) {
        return value.isEmpty() ? QStringList{name + " push button."}
                               : QStringList{name + " push button.", value + "."};
    };

    QTest::newRow("Tab to the first button")
        << QStringList{"key", "Tab"} << button("lengthen line 1", "line 1 length 12") << false;
    for (int length = 13; length <= 20; ++length) {
        QTest::addRow("a step to line 1 length %d", length)
            << QStringList{"key", "space"} << QStringList{QString("line 1 length %1.").arg(length)}
            << false;
    }
    QTest::newRow("Tab on") << QStringList{"key", "Tab"}
                            << button("shorten line 1", "line 1 length 20") << false;
    QTest::newRow("Tab on to load 1")
        << QStringList{"key", "Tab"} << button("increase load 1", "load 1 weight 1") << false;
    QTest::newRow("Tab past load 1")
        << QStringList{"key", "Tab"} << button("decrease load 1", "load 1 weight 1") << false;
    QTest::newRow("Tab to line 2")
        << QStringList{"key", "Tab"} << button("lengthen line 2", "line 2 length 12") << false;
    // Held, the button steps on until the three lines add up to 50; the
    // limit is said once.
    QStringList held;
    for (int length = 13; length <= 18; ++length) {
        held << QString("line 2 length %1.").arg(length);
    }
    held << "the three lines add up to 50, the longest the cable can be.";
    QTest::newRow("a held step into the limit of the sum")
        << QStringList{"keydown", "space"} << held << true;
    QTest::newRow("let go") << QStringList{"keyup", "space"} << QStringList{} << false;
    QTest::newRow("Tab after the limit")
        << QStringList{"key", "Tab"} << button("shorten line 2", "line 2 length 18") << false;
    QTest::newRow("Tab to load 2")
        << QStringList{"key", "Tab"} << button("increase load 2", "load 2 weight 1") << false;
    QTest::newRow("Tab past load 2")
        << QStringList{"key", "Tab"} << button("decrease load 2", "load 2 weight 1") << false;
    QTest::newRow("Tab to line 3")
        << QStringList{"key", "Tab"} << button("lengthen line 3", "line 3 length 12") << false;
    QTest::newRow("Tab past line 3")
        << QStringList{"key", "Tab"} << button("shorten line 3", "line 3 length 12") << false;
    QTest::newRow("Tab to show data")
        << QStringList{"key", "Tab"} << button("show data", "") << false;
    QTest::newRow("show data")
        << QStringList{"key", "space"}
        << QStringList{"Data shown: load 1 across 5.832, load 1 down 19.131, load 2 across 22.214, "
                       "load 2 down 11.672, tension in line 1 0.918, tension in line 2 0.294, "
                       "tension in line 3 1.153."}
        << false;
    QTest::newRow("hide data") << QStringList{"key", "space"} << QStringList{"Data hidden."}
                               << false;
    QTest::newRow("Tab to reset") << QStringList{"key", "Tab"} << button("reset", "") << false;
    QTest::newRow("reset")
        << QStringList{"key", "space"}
        << QStringList{"Starting cable: all three lines 12 long, both weights 1."} << false;
    QTest::newRow("Tab to Help") << QStringList{"key", "Tab"} << button("Help", "") << false;
    QTest::newRow("Tab to the picture")
        << QStringList{"key", "Tab"} << QStringList{"the cable image.", defaultCable} << false;
    QTest::newRow("the picture asked again")
        << QStringList{"key", "space"} << QStringList{defaultCable} << false;
    QTest::newRow("Orca's Where Am I") << QStringList{"key", "KP_Enter"}
                                       << QStringList{"the cable image " + defaultCable} << false;
}

void TestOrca::heardAsTheCableChanges() {
    QFETCH(QStringList, keys);
    QFETCH(QStringList, said);
    QFETCH(bool, latest);
    xdotool(keys);
    QStringList got;
    // Should the wait run out, the comparison tells what was heard.
    (void)QTest::qWaitFor(
        [&] {
            got += newlySaid();
            return latest ? got.contains(said.last()) : got.size() >= said.size();
        },
        20000);
    if (latest) {
        qsizetype next = 0;
        for (const QString& words : got) {
            next = said.indexOf(words, next);
            QVERIFY2(next >= 0, qPrintable("heard out of turn: " + got.join(" | ")));
            ++next;
        }
        QVERIFY2(!got.isEmpty() && got.last() == said.last(), qPrintable(got.join(" | ")));
    } else {
        QVERIFY2(got == said, qPrintable("heard: " + got.join(" | ")));
    }
}

QTEST_GUILESS_MAIN(TestOrca)
#include "tst_orca.moc"
