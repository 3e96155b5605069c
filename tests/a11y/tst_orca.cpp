// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader user hears: the real program and the real screen
// reader, Orca, on a private desktop, driven by keys alone. Orca speaks
// through a speech server of our own (speech_log.py), which says nothing
// aloud and writes down, with the time, every utterance and every stop that
// cuts speech short; so the test hears what a listener hears, and what is
// cut before it could be heard.

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>

#include <unistd.h>

namespace {

// Orca's settings: speech through our speech server, braille and sounds
// off, no first-start questions; Insert+N repeats the last notification
// (Orca has no key for it by default). The mask is that of Orca's own
// bindings (Shift, Control, Alt, Meta2, Meta3 and the Orca key), and 256 is
// the Orca key.
const char* const orcaSettings = R"({
  "general": {"enableSpeech": true, "speechServerFactory": "speech_log",
              "enableBraille": false, "enableSound": false, "firstStart": false},
  "profiles": {"default": {"profile": ["Default", "default"], "pronunciations": {},
               "keybindings": {"repeatLastNotificationMessageHandler": [["n", "365", "256", "1"]]}}},
  "pronunciations": {}, "keybindings": {}
})";

// The starting cable in words, as the picture's description has it.
const QString startingCable =
    "Lines 12, 12 and 12 long, loads 1 and 1. OK. Load 1 hangs at x 6.5, y 10.1 and load 2 at "
    "x 18.5, y 10.1, in units from the left support, y downwards. From left to right, line 1 "
    "runs down at 57.2 degrees, line 2 is level and line 3 runs up at 57.2 degrees. All three "
    "lines pull sideways with 0.6; the tension in line 1 is 1.2, in line 2 0.6 and in line 3 "
    "1.2, in force units. Both loads hang equally low.";

// Seconds on the system's monotonic clock, as the speech server writes them.
double monotonicNow() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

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

// One line of the speech server's log.
struct TSpeech {
    double at = 0; // monotonic seconds
    QString what;  // "speak", "key" (a key's echo) or "stop"
    QString text;
};

} // namespace

class TestOrca : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void heardAsTheCableChanges_data();
    void heardAsTheCableChanges();

private:
    // What was spoken since the last call, key echoes left out.
    QList<TSpeech> newlySaid();
    // The log read to its end.
    void readLog();
    // When speech was stopped after the utterance that began at `at`; 0 for never yet.
    double stopAfter(double at) const;
    // Waits a second past the utterance and fails if the program had speech
    // stopped in it.
    void lastsASecond(const TSpeech& said);

    QTemporaryDir prefs;
    QProcess orca;
    QProcess program;
    QFile log;
    QByteArray pending;   // the part of a line not written yet
    QList<TSpeech> heard; // the whole log, in order
    qsizetype taken = 0;
    QString lastWords; // the last utterance a row heard
};

void TestOrca::initTestCase() {
    // Orca refuses to run beside another Orca of the same user. Run as
    // root, the test has a user of its own (orca_session.sh).
    QProcess others;
    others.start("pgrep", {"-u", QString::number(getuid()), "-x", "orca"});
    others.waitForFinished();
    if (others.exitCode() == 0) {
        QFAIL(qPrintable(QString("another Orca runs for this user (uid %1, pid %2), and Orca "
                                 "does not start beside it: end it, or run the test as root, "
                                 "which runs Orca as a user of its own")
                             .arg(getuid())
                             .arg(QString::fromLatin1(others.readAllStandardOutput()).trimmed())));
    }
    QVERIFY(prefs.isValid());
    QFile settings(prefs.filePath("user-settings.conf"));
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.write(orcaSettings);
    settings.close();

    // A held key repeats, as on a desktop.
    QProcess::execute("xset", {"r", "on"});
    // The program's window first: Orca, once it runs, names the window it
    // finds active, and only then listens to keys. Help hands its page to a
    // browser that opens nothing.
    QProcessEnvironment programEnv = QProcessEnvironment::systemEnvironment();
    programEnv.insert("BROWSER", "true");
    program.setProcessEnvironment(programEnv);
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

    log.setFileName(prefs.filePath("speech.log"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("ZERLINTH_SPEECH_LOG", log.fileName());
    env.insert("PYTHONPATH", ZERLINTH_SPEECH_SERVER_DIR);
    orca.setProcessEnvironment(env);
    orca.setProcessChannelMode(QProcess::MergedChannels);
    orca.start("orca", {"-u", prefs.path(), "--debug-file", prefs.filePath("debug.out")});
    QVERIFY2(orca.waitForStarted(), "Orca is not installed");
    // At start the window is named, and where the keyboard is.
    const QStringList start{"Screen reader on.", "Zerlinth frame.", "lengthen line 1 push button.",
                            "line 1 length 12."};
    QStringList said;
    (void)QTest::qWaitFor(
        [&] {
            for (const TSpeech& s : newlySaid()) {
                said << s.text;
            }
            return said.size() >= start.size() || orca.state() == QProcess::NotRunning;
        },
        60000);
    QVERIFY2(orca.state() == QProcess::Running,
             qPrintable("Orca ended: " + QString::fromUtf8(orca.readAll())));
    QVERIFY2(said == start, qPrintable("heard at start: " + said.join(" | ")));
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
    readLog();
    QStringList spoken;
    for (const TSpeech& s : heard) {
        if (s.what != "stop" && !s.text.isEmpty()) {
            spoken << s.text;
        }
    }
    QFile debugLog(prefs.filePath("debug.out"));
    QVERIFY(debugLog.open(QIODevice::ReadOnly));
    const QByteArray debug = debugLog.readAll();
    QStringList logged;
    static const QRegularExpression line(
        " - SPEECH OUTPUT: '(.*?)'(?: voice=\\S+)?(?: ?[\\[{].*[\\]}])?$");
    for (const QByteArray& text : debug.split('\n')) {
        if (const QRegularExpressionMatch m = line.match(QString::fromUtf8(text));
            m.hasMatch() && !m.captured(1).isEmpty()) {
            logged.append(m.captured(1));
        }
    }
    for (qsizetype i = 0; i < std::max(spoken.size(), logged.size()); ++i) {
        QVERIFY2(spoken.value(i) == logged.value(i),
                 qPrintable(QString("utterance %1: the speech server heard '%2', Orca's log has "
                                    "'%3'")
                                .arg(i)
                                .arg(spoken.value(i), logged.value(i))));
    }
    // Orca logs a stack dump for every event whose text it cannot speak,
    // after the event it was handling.
    const qsizetype bad = debug.indexOf("bad content sent to speak()");
    if (bad >= 0) {
        prefs.setAutoRemove(false);
        const qsizetype event = debug.lastIndexOf("vvvvv PROCESS OBJECT EVENT", bad);
        QFAIL(qPrintable(QString("Orca could not speak what it was given (its log is in %1): %2")
                             .arg(prefs.path(), QString::fromUtf8(debug.mid(event, 300)))));
    }
}

void TestOrca::readLog() {
    if (!log.isOpen() && !log.open(QIODevice::ReadOnly)) {
        return;
    }
    pending += log.readAll();
    for (qsizetype end; (end = pending.indexOf('\n')) >= 0; pending.remove(0, end + 1)) {
        const QString line = QString::fromUtf8(pending.left(end));
        const QStringList parts = line.split(' ');
        if (parts.size() < 2) {
            continue;
        }
        TSpeech s{parts[0].toDouble(), parts[1], {}};
        if (parts.size() > 2) {
            // The text is a JSON string; read as the one item of an array.
            const QString json = line.section(' ', 2);
            s.text = QJsonDocument::fromJson(("[" + json + "]").toUtf8())[0].toString();
        }
        heard.append(s);
    }
}

QList<TSpeech> TestOrca::newlySaid() {
    readLog();
    QList<TSpeech> said;
    for (; taken < heard.size(); ++taken) {
        if (heard[taken].what == "speak" && !heard[taken].text.isEmpty()) {
            said.append(heard[taken]);
        }
    }
    return said;
}

double TestOrca::stopAfter(double at) const {
    for (const TSpeech& s : heard) {
        if (s.what == "stop" && s.at > at) {
            return s.at;
        }
    }
    return 0;
}

// Orca stops speech to echo a key it is handed, and it is handed keys as
// they were pressed; on a busy machine it may be handed them late (Qt waits
// 100 ms for it, then goes on with the key), and echo after the program has
// spoken a press that came before the release. Such a stop is Orca's, with
// its echo at once after it; any other is the program's doing.
void TestOrca::lastsASecond(const TSpeech& said) {
    QTRY_VERIFY_WITH_TIMEOUT(monotonicNow() > said.at + 1.0, 5000);
    readLog();
    for (qsizetype i = 0; i < heard.size(); ++i) {
        const TSpeech& s = heard[i];
        if (s.what != "stop" || s.at <= said.at || s.at > said.at + 1.0) {
            continue;
        }
        const QString cut =
            QString("'%1' was cut after %2 ms").arg(said.text).arg(qRound((s.at - said.at) * 1000));
        if (i + 1 < heard.size() && heard[i + 1].what == "key" && heard[i + 1].at - s.at < 0.01) {
            qInfo("%s by Orca's late echo of a key pressed before the release ('%s')",
                  qPrintable(cut), qPrintable(heard[i + 1].text));
            continue;
        }
        prefs.setAutoRemove(false);
        QFAIL(qPrintable(cut + ", not by an echo of Orca's (the log is in " + prefs.path() + ")"));
    }
}

// Steps of one session, in order: the keys of each, and everything Orca
// says after them, apart from the echo of the keys; "*" stands for any
// number.
//
// While a button is held each step is said, and Orca cuts it short as it
// echoes the keyboard's repeat of the key; on a busy machine a step may
// come before Orca took the one before. Where "held" is set, what is heard
// is some of the words in order, and always the last. "again" expects the
// last of the steps heard said once more, after any that came before the
// key was let go; "lasting" that the last words are not cut for a second.
void TestOrca::heardAsTheCableChanges_data() {
    QTest::addColumn<QStringList>("keys"); // xdotool's
    QTest::addColumn<QStringList>("said");
    QTest::addColumn<bool>("held");
    QTest::addColumn<bool>("again");
    QTest::addColumn<bool>("lasting");
    const auto button = [](const QString& name, const QString& value) {
        return value.isEmpty() ? QStringList{name + " push button."}
                               : QStringList{name + " push button.", value + "."};
    };
    const auto row = [](const char* name, const QStringList& keys, const QStringList& said,
                        bool lasting = false) {
        QTest::newRow(name) << keys << said << false << false << lasting;
    };
    const QStringList tab{"key", "Tab"};
    const QStringList space{"key", "space"};

    // From the start, the keyboard is on the first adjust button.
    for (int length = 13; length <= 20; ++length) {
        QTest::addRow("a step to line 1 length %d", length)
            << space << QStringList{QString("line 1 length %1.").arg(length)} << false << false
            << (length == 20);
    }
    QTest::newRow("line 1 held into its longest")
        << QStringList{"keydown", "space"}
        << QStringList{"line 1 length 21.", "line 1 length 22.", "line 1 length 23.",
                       "line 1 length 24.", "line 1 is at its longest, 24."}
        << true << false << false;
    row("let go at the longest", {"keyup", "space"}, {"line 1 length 24, its longest."}, true);
    row("Orca's Where Am I on the button", {"key", "KP_Enter"},
        {"lengthen line 1 push button.", "Space", "line 1 length 24."});
    row("Tab on", tab, button("shorten line 1", "line 1 length 24"));
    row("Tab on to load 1", tab, button("increase load 1", "load 1 weight 1"));
    row("Tab past load 1", tab, button("decrease load 1", "load 1 weight 1"));
    row("Tab to line 2", tab, button("lengthen line 2", "line 2 length 12"));
    QTest::newRow("line 2 held into the longest cable")
        << QStringList{"keydown", "space"}
        << QStringList{"line 2 length 13.", "line 2 length 14.",
                       "the three lines add up to 50, the longest the cable can be."}
        << true << false << false;
    row("let go at the longest cable", {"keyup", "space"},
        {"line 2 length 14; the three lines add up to 50, the longest the cable can be."}, true);
    row("Tab after the limit", tab, button("shorten line 2", "line 2 length 14"));
    row("Tab to load 2", tab, button("increase load 2", "load 2 weight 1"));
    row("Tab past load 2", tab, button("decrease load 2", "load 2 weight 1"));
    row("Tab to line 3", tab, button("lengthen line 3", "line 3 length 12"));
    row("Tab past line 3", tab, button("shorten line 3", "line 3 length 12"));
    row("Tab to show data", tab, button("show data", ""));
    row("show data", space,
        {"Data shown: load 1 x 11.531, load 1 y 21.049, load 2 x 21.840, load 2 y 11.576, "
         "tension in line 1 0.758, tension in line 2 0.495, tension in line 3 1.384."});
    row("hide data", space, {"Data hidden."});
    row("Tab to reset", tab, button("reset", ""));
    row("reset", space, {"Starting cable: all three lines 12 long, both weights 1."});
    row("Tab to Help", tab, button("Help", ""));
    row("Help", space, {"Opening the help page."});
    row("Tab to the picture", tab, {"the cable image.", startingCable});
    row("the picture asked again", space, {startingCable});
    row("Orca's Where Am I", {"key", "KP_Enter"}, {"the cable image " + startingCable});
    // Orca takes a key pressed twice quickly for a double press: the commands
    // below follow each other with other keys between.
    row("Orca's repeat of the last notification",
        {"keydown", "Insert", "key", "n", "keyup", "Insert"}, {startingCable});
    row("Orca's title command", {"keydown", "Insert", "key", "KP_Enter", "keyup", "Insert"},
        {"Zerlinth"});
    row("Orca's review of the last line",
        {"keydown", "Insert", "key", "KP_Page_Up", "keyup", "Insert"}, {"OK"});
    // Pressed twice, the command first says the title, as once, and then the status bar.
    row("Orca's status bar command",
        {"keydown", "Insert", "key", "--delay", "150", "KP_Enter", "KP_Enter", "keyup", "Insert"},
        {"Zerlinth", "OK statusbar.", startingCable});
    row("back to Help", {"key", "shift+Tab"}, button("Help", ""));
    row("back to reset", {"key", "shift+Tab"}, button("reset", ""));
    row("back to show data", {"key", "shift+Tab"}, button("show data", ""));
    row("back to line 3", {"key", "shift+Tab"}, button("shorten line 3", "line 3 length 12"));
    QTest::newRow("line 3 held") << QStringList{"keydown", "space"}
                                 << QStringList{"line 3 length 11.", "line 3 length 10.",
                                                "line 3 length 9."}
                                 << true << false << false;
    QTest::newRow("let go between two steps")
        << QStringList{"keyup", "space"} << QStringList{"line 3 length *."} << false << true
        << true;
}

void TestOrca::heardAsTheCableChanges() {
    QFETCH(QStringList, keys);
    QFETCH(QStringList, said);
    QFETCH(bool, held);
    QFETCH(bool, again);
    QFETCH(bool, lasting);
    const auto matches = [](const QString& expected, const QString& words) {
        return QRegularExpression(QRegularExpression::wildcardToRegularExpression(expected))
            .match(words)
            .hasMatch();
    };
    const QString before = lastWords;
    xdotool(keys);
    QList<TSpeech> got;
    const auto texts = [&] {
        QStringList list;
        for (const TSpeech& s : got) {
            list << s.text;
        }
        return list;
    };
    // The last steps while held, and then the same once more.
    const auto saidAgain = [&] {
        const qsizetype n = got.size();
        return n >= 1 && got[n - 1].text == (n >= 2 ? got[n - 2].text : before);
    };
    // Should the wait run out, the comparison tells what was heard.
    (void)QTest::qWaitFor(
        [&] {
            got += newlySaid();
            if (again) {
                return saidAgain();
            }
            if (held) {
                return !got.isEmpty() && got.last().text == said.last();
            }
            return got.size() >= said.size();
        },
        20000);
    if (!got.isEmpty()) {
        lastWords = got.last().text;
    }
    for (const TSpeech& s : got) {
        const double stop = stopAfter(s.at);
        qInfo("heard '%s' %s", qPrintable(s.text),
              stop > 0 ? qPrintable(QString("for %1 ms").arg(qRound((stop - s.at) * 1000)))
                       : "uncut so far");
    }
    if (held) {
        qsizetype next = 0;
        for (const TSpeech& s : got) {
            next = said.indexOf(s.text, next);
            QVERIFY2(next >= 0, qPrintable("heard out of turn: " + texts().join(" | ")));
            ++next;
        }
        QVERIFY2(!got.isEmpty() && got.last().text == said.last(), qPrintable(texts().join(" | ")));
    } else if (again) {
        QVERIFY2(saidAgain(), qPrintable("heard: " + texts().join(" | ")));
        QVERIFY2(matches(said.last(), got.last().text), qPrintable(got.last().text));
    } else {
        QVERIFY2(got.size() == said.size(), qPrintable("heard: " + texts().join(" | ")));
        for (qsizetype i = 0; i < said.size(); ++i) {
            QVERIFY2(matches(said[i], got[i].text), qPrintable("heard: " + texts().join(" | ")));
        }
    }
    if (lasting) {
        lastsASecond(got.last());
    }
}

QTEST_GUILESS_MAIN(TestOrca)
#include "tst_orca.moc"
