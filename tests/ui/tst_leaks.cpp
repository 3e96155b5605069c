// The real program through a few hundred steps of real X input: its memory
// stays flat, and at exit it has lost no memory from our code (memcheck, or
// LeakSanitizer when the program is built with it).

#include "x_session.h"

#include <QFile>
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
    const QPoint at = origin + b.centre;
    x.run({"xdotool", "mousemove", QString::number(at.x()), QString::number(at.y()), "sleep", "0.1",
           "click", "--repeat", QString::number(times), "--delay", "40", mouse});
}

void TestLeaks::hold(const TButton& b, double seconds) {
    const QPoint at = origin + b.centre;
    x.run({"xdotool", "mousemove", QString::number(at.x()), QString::number(at.y()), "sleep", "0.1",
           "mousedown", "1", "sleep", QString::number(seconds), "mouseup", "1"});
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
    QTest::qWait(1000);
    const long atStart = residentKiB(program.processId());
    lesson();
    QTest::qWait(1000);
    const long afterLesson = residentKiB(program.processId());
    qInfo("resident memory: %ld KiB after start-up, %ld KiB after the lesson", atStart,
          afterLesson);
    closeProgram(20000);
    QCOMPARE(program.exitCode(), 0);
    QVERIFY(atStart > 0);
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
        QSKIP("valgrind is not installed");
    }
    QTemporaryDir logs;
    const QString log = logs.filePath("memcheck.log");
    QVERIFY(startProgram({"valgrind", "--tool=memcheck", "--leak-check=full",
                          "--show-leak-kinds=definite", "--log-file=" + log},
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

    // A loss record is ours when any of its frames is in the program itself.
    const QString ours = QFileInfo(ZERLINTH_PROGRAM).fileName() + ")";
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
        if (record.join('\n').contains(ours)) {
            lost << record.join('\n');
        }
    }
    QVERIFY2(lost.isEmpty(), qPrintable(lost.join("\n\n")));
#endif
}

QTEST_GUILESS_MAIN(TestLeaks)
#include "tst_leaks.moc"
