// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The real program through a few hundred steps of real X input: its memory
// stays flat, and at exit it has lost no memory from our code (memcheck, or
// LeakSanitizer when the program is built with it).

#include "x_session.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct TButton {
    const char* name;
    QPoint centre; // in the window
};
const TButton line1plus{"line1plus", {107, 28}}, line1min{"line1min", {131, 28}},
    load1plus{"load1plus", {229, 28}}, load1min{"load1min", {253, 28}},
    line2plus{"line2plus", {355, 28}}, line3min{"line3min", {619, 28}},
    load2plus{"load2plus", {475, 28}}, load2min{"load2min", {499, 28}},
    dataBtn{"dataBtn", {816, 36}}, resetBtn{"resetBtn", {932, 36}};

long residentKiB(qint64 pid) {
    QFile status(QString("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    const QRegularExpression rss(R"(VmRSS:\s+(\d+) kB)");
    return rss.match(QString::fromLatin1(status.readAll())).captured(1).toLong();
}

// The records of memory definitely lost with a frame in our code: a frame in
// the program's binary (no debug information), or in a source file of ours
// (with it; memcheck gives full paths with --fullpath-after=). Unused in a
// sanitized build, where valgrind cannot run.
[[maybe_unused]] QStringList lossesInOurCode(const QString& report) {
    const QString inProgram = "(in " + QFileInfo(ZERLINTH_PROGRAM).canonicalFilePath() + ")";
    const QString inSources = "(" + QDir(ZERLINTH_SOURCE_DIR).canonicalPath() + "/";
    QStringList lost;
    const QStringList lines = report.split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        if (!lines[i].contains("are definitely lost in loss record")) {
            continue;
        }
        QStringList record{lines[i]};
        for (int j = i + 1;
             j < lines.size() && lines[j].contains(QRegularExpression(R"(==\d+==\s+(at|by) )"));
             ++j) {
            record << lines[j];
        }
        const QString text = record.join('\n');
        if (text.contains(inProgram) || text.contains(inSources)) {
            lost << text;
        }
    }
    return lost;
}

} // namespace

class TestLeaks : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY2(x.start(), qPrintable(x.error())); }
    void memoryStaysFlat();
    void nothingLostAtExit();

private:
    bool startProgram(const QStringList& wrapper, int timeoutMs);
    void click(const TButton& b, int times, const char* mouse = "1");
    void hold(const TButton& b, double seconds);
    void lesson(); // a few hundred steps
    void closeProgram(int timeoutMs);
    long settledResidentKiB();

    TXSession x;
    QProcess program;
    QString window;
    QPoint origin;
};

bool TestLeaks::startProgram(const QStringList& wrapper, int timeoutMs) {
    window = x.launch(program, wrapper + QStringList{ZERLINTH_PROGRAM}, timeoutMs);
    if (window.isEmpty()) {
        return false;
    }
    origin = x.geometry(window).topLeft();
    return true;
}

void TestLeaks::click(const TButton& b, int times, const char* mouse) {
    x.moveMouse(origin + b.centre);
    x.run({"xdotool", "click", "--repeat", QString::number(times), "--delay", "40", mouse});
}

void TestLeaks::hold(const TButton& b, double seconds) {
    x.moveMouse(origin + b.centre);
    x.run({"xdotool", "mousedown", "1", "sleep", QString::number(seconds), "mouseup", "1"});
}

// The resident size once it has stopped changing: the program has dealt with
// everything it was sent.
long TestLeaks::settledResidentKiB() {
    long last = -1, now = -2;
    int same = 0;
    const bool settled = QTest::qWaitFor(
        [&] {
            now = residentKiB(program.processId());
            same = now == last ? same + 1 : 0;
            last = now;
            return same >= 3;
        },
        60000);
    return settled ? now : -1;
}

void TestLeaks::lesson() {
    click(line1plus, 15); // to the limit of 24 and beyond
    click(line1min, 30);
    hold(load1plus, 3.0); // nine steps of the repeat
    click(dataBtn, 1);
    click(load2plus, 30);
    click(dataBtn, 3);
    click(line2plus, 20, "3"); // the right button steps too
    click(load1min, 12);
    click(line3min, 30);
    click(resetBtn, 2);
    click(load2min, 10);
    click(line1min, 30, "2");
    click(dataBtn, 2);
    hold(load2plus, 2.0);
    click(resetBtn, 1);
}

void TestLeaks::closeProgram(int timeoutMs) {
    x.requestClose(window);
    QVERIFY(program.waitForFinished(timeoutMs));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
}

void TestLeaks::memoryStaysFlat() {
#ifdef ZERLINTH_SANITIZED
    QSKIP("a sanitized program holds freed memory in quarantine");
#endif
    QVERIFY(startProgram({}, 20000));
    const long atStart = settledResidentKiB();
    lesson();
    const long afterLesson = settledResidentKiB();
    qInfo("resident memory: %ld KiB after start-up, %ld KiB after the lesson", atStart,
          afterLesson);
    closeProgram(20000);
    QCOMPARE(program.exitCode(), 0);
    QVERIFY(atStart > 0 && afterLesson > 0);
    QVERIFY2(afterLesson - atStart <= 2048,
             qPrintable(QString("grew by %1 KiB").arg(afterLesson - atStart)));
}

void TestLeaks::nothingLostAtExit() {
#ifdef ZERLINTH_SANITIZED
    // LeakSanitizer checks at exit and makes the exit status non-zero.
    QVERIFY(startProgram({}, 60000));
    lesson();
    closeProgram(60000);
    QCOMPARE(program.exitCode(), 0);
#else
    if (QStandardPaths::findExecutable("valgrind").isEmpty()) {
        // valgrind-if-available brings valgrind on every architecture valgrind
        // runs on, and nothing elsewhere: installed without it, it says there
        // is none for this one.
        QProcess query;
        query.start("dpkg-query", {"-W", "-f", "${db:Status-Abbrev}", "valgrind-if-available"});
        const bool noneHere = query.waitForFinished(30000) && query.exitCode() == 0 &&
                              query.readAllStandardOutput().startsWith("ii");
        if (noneHere) {
            QSKIP("valgrind does not run on this architecture");
        }
        QFAIL("valgrind is not installed (scripts/packages.txt and debian/control bring it, as "
              "valgrind-if-available)");
    }
    QTemporaryDir logs;
    const QString log = logs.filePath("memcheck.log");
    QVERIFY(startProgram({"valgrind", "--tool=memcheck", "--leak-check=full",
                          "--show-leak-kinds=definite", "--fullpath-after=", "--log-file=" + log},
                         180000));
    lesson();
    closeProgram(300000);
    QCOMPARE(program.exitCode(), 0);

    QFile file(log);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString report = QString::fromLocal8Bit(file.readAll());
    const QString summary =
        QRegularExpression(R"(definitely lost: [^\n]*)").match(report).captured(0);
    qInfo("memcheck: %s", qPrintable(summary.isEmpty() ? "no leaks are possible" : summary));
    const QStringList lost = lossesInOurCode(report);
    QVERIFY2(lost.isEmpty(), qPrintable(lost.join("\n\n")));
#endif
}

QTEST_GUILESS_MAIN(TestLeaks)
#include "tst_leaks.moc"
