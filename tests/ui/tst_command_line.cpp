// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The command line of the built program, without a display: help and the
// version on stdout with status 0, a picture written by --export, and every
// bad command line answered by one line on stderr with status 2, writing
// nothing. The lessons a good command line hands the window, read in-process.

#include "command_line.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// Starts the built program as a child process and judges it by its exit status, its two output
// streams and the files it leaves. The run() helper gives it a temporary working folder and a bare
// environment, and the tables of rows feed it command lines. Two tests go their own way:
// exportWritesTheFileWhole starts the program through a shell that limits file sizes, and
// lessonForTheWindow calls readCommandLine directly. The tests that use run() share one folder, so
// programAnswers empties it before each row and exportDrawsTheForcesWhenAsked removes its pictures
// when done.
class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void programAnswers_data();
    void programAnswers();
    void helpAndRefusalsInTheUsersLanguage_data();
    void helpAndRefusalsInTheUsersLanguage();
    void exportWritesTheFileWhole_data();
    void exportWritesTheFileWhole();
    void lessonForTheWindow_data();
    void lessonForTheWindow();
    void exportDrawsTheForcesWhenAsked();

private:
    struct TRun {
        // Stays -1 when the program crashes or does not end in time, which matches neither 0 nor
        // 2, the statuses the rows expect.
        int status = -1;
        QString out;
        QString err;
        QString seen; // all of it, for a failure's message
    };
    // Runs the program in the folder with no display and nothing of the
    // user's environment but the language asked for.
    TRun run(const QStringList& arguments, const QString& language = QString()) const;

    // Both the working folder and the HOME of each run; it is deleted with the test object.
    QTemporaryDir folder;
};

// Qt Test calls this before the other tests and leaves them out if it fails, so a program that was
// not built gives one clear failure.
void TestCommandLine::initTestCase() {
    QVERIFY(folder.isValid());
    QVERIFY2(QFile::exists(ZERLINTH_PROGRAM), ZERLINTH_PROGRAM);
}

TestCommandLine::TRun TestCommandLine::run(const QStringList& arguments,
                                           const QString& language) const {
    // Begins empty and replaces the inherited environment. DISPLAY, WAYLAND_DISPLAY and
    // QT_QPA_PLATFORM are therefore unset, and no LC_ALL or LANGUAGE of the user's can override
    // the LANG set below.
    QProcessEnvironment env;
    env.insert("PATH", qEnvironmentVariable("PATH"));
    env.insert("HOME", folder.path());
    env.insert("LANG", language.isEmpty() ? "C.UTF-8" : language);
    // A build with sanitizers reads its settings from these, so they are the one thing passed on
    // besides PATH, and only where they are set.
    for (const char* sanitizer : {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"}) {
        if (qEnvironmentVariableIsSet(sanitizer)) {
            env.insert(sanitizer, qEnvironmentVariable(sanitizer));
        }
    }
    QProcess program;
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(folder.path());
    program.start(ZERLINTH_PROGRAM, arguments);
    TRun r;
    if (!program.waitForFinished(30000)) {
        program.kill();
        // Waits for the killed process to be gone before the QProcess is destroyed at the return.
        program.waitForFinished();
        r.seen = "no end within 30 s";
        return r;
    }
    // An exit code means nothing after a crash, so only a normal exit gives one.
    r.status = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    r.out = QString::fromLocal8Bit(program.readAllStandardOutput());
    r.err = QString::fromLocal8Bit(program.readAllStandardError());
    // Both streams go in with a single call of arg(), which replaces its markers in one pass; a
    // "%4" printed by the program would otherwise be taken for a marker.
    r.seen = QString("zerlinth %1\nexit %2\nstdout:\n%3\nstderr:\n%4")
                 .arg(arguments.join(' '))
                 .arg(r.status)
                 .arg(r.out, r.err);
    return r;
}

void TestCommandLine::programAnswers_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out"); // what stdout starts with
    QTest::addColumn<QString>("err"); // the whole of stderr, one line, or none; @FOLDER@ the folder
    QTest::addColumn<QString>("file"); // a file that must then exist, in the folder

    // Splits the line at spaces, so no argument in this table can contain one. Rows that need
    // spaces, as lessonForTheWindow's do, give a list instead.
    const auto row = [](const char* name, const QString& line, int status, const QString& out,
                        const QString& err, const QString& file = QString()) {
        QTest::newRow(name) << line.split(' ', Qt::SkipEmptyParts) << status << out << err << file;
    };
    row("--help", "--help", 0, "Usage: zerlinth [options]\n", "");
    row("-h", "-h", 0, "Usage: zerlinth [options]\n", "");
    // Help wins over an otherwise good command line: the lesson is not opened and the status is 0.
    row("help beside a lesson", "--lengths 10,20,8 --help", 0, "Usage: zerlinth [options]\n", "");
    row("--version", "--version", 0, "Zerlinth " ZERLINTH_VERSION "\n", "");
    row("export PNG", "--lengths 10,20,8 --weights 3,5 --export a.png", 0, "", "", "a.png");
    row("export SVG with the readout", "--show-data --export b.svg", 0, "", "", "b.svg");
    row("export at scale 4, = form", "--export=c.png --scale=4", 0, "", "", "c.png");
    // The suffix is matched whatever its case, while the file keeps the name exactly as typed.
    row("export, suffix in capitals", "--export D.PNG", 0, "", "", "D.PNG");
    row("Qt's options let through", "-platform offscreen --export e.png", 0, "", "", "e.png");

    // The bad lengths must be refused before the export begins, since the empty file column
    // demands that no x.png is left.
    row("sum too long", "--lengths 20,20,20 --export x.png", 2, "",
        "zerlinth: the three lengths must add up to between 26 and 50; 20 + 20 + 20 = 60\n");
    // One below the lower limit of 26, with each length within its own range, so only the sum is
    // wrong.
    row("sum too short", "--lengths 1,1,23", 2, "",
        "zerlinth: the three lengths must add up to between 26 and 50; 1 + 1 + 23 = 25\n");
    row("length above 24", "--lengths 25,10,10", 2, "",
        "zerlinth: each length must be between 1 and 24; line 1 is 25\n");
    row("length 0", "--lengths 12,0,20", 2, "",
        "zerlinth: each length must be between 1 and 24; line 2 is 0\n");
    row("negative length", "--lengths 12,12,-3", 2, "",
        "zerlinth: each length must be between 1 and 24; line 3 is -3\n");
    // Twenty digits, more than 64 bits can hold. The refusal must repeat them as typed, not as an
    // overflowed number, and must speak of the range, not of a malformed number.
    row("length of many digits", "--lengths 99999999999999999999,12,12", 2, "",
        "zerlinth: each length must be between 1 and 24; line 1 is 99999999999999999999\n");
    row("two lengths", "--lengths 10,20", 2, "",
        "zerlinth: --lengths takes three lengths separated by commas, such as 10,20,8; "
        "\"10,20\" has 2\n");
    row("four lengths", "--lengths 10,20,8,1", 2, "",
        "zerlinth: --lengths takes three lengths separated by commas, such as 10,20,8; "
        "\"10,20,8,1\" has 4\n");
    row("garbage length", "--lengths ten,20,8", 2, "",
        "zerlinth: each length must be a whole number; \"ten\" is not one\n");
    row("decimal length", "--lengths 10.5,20,8", 2, "",
        "zerlinth: each length must be a whole number; \"10.5\" is not one\n");
    row("weight above 25", "--weights 3,26", 2, "",
        "zerlinth: each weight must be between 1 and 25; load 2 is 26\n");
    row("weight 0", "--weights 0,5", 2, "",
        "zerlinth: each weight must be between 1 and 25; load 1 is 0\n");
    row("one weight", "--weights 3", 2, "",
        "zerlinth: --weights takes two weights separated by commas, such as 3,5; \"3\" has 1\n");
    row("garbage weight", "--weights 3,x", 2, "",
        "zerlinth: each weight must be a whole number; \"x\" is not one\n");
    // Two things are wrong here, the option and the stray "red"; the single line must name the
    // option.
    row("unknown option", "--colour red", 2, "",
        "zerlinth: unknown option --colour; zerlinth --help lists the options\n");
    row("unknown short option", "-x", 2, "",
        "zerlinth: unknown option -x; zerlinth --help lists the options\n");
    row("argument without option", "cable.png", 2, "",
        "zerlinth: unexpected argument \"cable.png\"; zerlinth --help lists the options\n");
    row("lengths without value", "--lengths", 2, "",
        "zerlinth: --lengths needs a value, such as --lengths 10,20,8\n");
    row("export without file", "--export", 2, "",
        "zerlinth: --export needs a value, such as --export cable.png\n");
    row("show-data with a value", "--show-data=yes", 2, "",
        "zerlinth: --show-data takes no value\n");
    row("show-forces with a value", "--show-forces=yes", 2, "",
        "zerlinth: --show-forces takes no value\n");
    row("scale 3", "--export x.png --scale 3", 2, "",
        "zerlinth: --scale must be 1, 2 or 4; \"3\" is none of them\n");
    row("scale without export", "--scale 2", 2, "",
        "zerlinth: --scale is for --export to a PNG file\n");
    row("scale for SVG", "--export x.svg --scale 2", 2, "",
        "zerlinth: --scale is for --export to a PNG file\n");
    row("unknown format", "--export x.jpg", 2, "",
        "zerlinth: cannot tell what picture to write to \"x.jpg\": the file name must end in "
        ".png or .svg\n");
    row("no suffix", "--export cable", 2, "",
        "zerlinth: cannot tell what picture to write to \"cable\": the file name must end in "
        ".png or .svg\n");
    // Root may write anywhere but here: /proc makes no files, nor a file folders.
    row("folder nobody can write", "--export /proc/x.png", 2, "",
        "zerlinth: cannot write /proc/x.png: the folder /proc cannot be written\n");
    row("folder under a file", "--export " ZERLINTH_PROGRAM "/x.png", 2, "",
        "zerlinth: cannot write " ZERLINTH_PROGRAM "/x.png: there is no folder " ZERLINTH_PROGRAM
        "\n");
    // The message gives the path as typed and the folder in full. The full path changes with each
    // run, so programAnswers puts it in place of the marker.
    row("folder missing", "--export no/such/x.svg", 2, "",
        "zerlinth: cannot write no/such/x.svg: there is no folder @FOLDER@/no/such\n");
}

void TestCommandLine::programAnswers() {
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QFETCH(QString, file);

    QDir here(folder.path());
    // Files of an earlier row would be counted as this one's, so the folder starts each row empty,
    // hidden files included.
    for (const QString& name : here.entryList(QDir::Files | QDir::Hidden)) {
        QVERIFY(here.remove(name));
    }
    const QString expectedErr = QString(err).replace("@FOLDER@", here.absolutePath());
    const TRun r = run(arguments);
    QVERIFY2(r.status == status, qPrintable(r.seen));
    QVERIFY2(r.err == expectedErr || (r.err.isEmpty() && expectedErr.isEmpty()),
             qPrintable(r.seen));
    // A row with no expected text demands an empty stdout; otherwise only the beginning is
    // compared, as help and version go on after it.
    QVERIFY2(out.isEmpty() ? r.out.isEmpty() : r.out.startsWith(out), qPrintable(r.seen));
    // Hidden files are listed too, so a temporary file left behind by the export would also fail
    // the row.
    const QStringList left = here.entryList(QDir::Files | QDir::Hidden);
    if (file.isEmpty()) {
        QVERIFY2(left.isEmpty(), qPrintable(left.join(", ") + "\n" + r.seen)); // nothing written
        return;
    }
    QCOMPARE(left, QStringList{file});
    QFile written(here.filePath(file));
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    if (file.endsWith(".svg")) {
        QVERIFY(bytes.startsWith("<?xml") && bytes.contains("<svg"));
        return;
    }
    // The format is named, so the bytes must be PNG whatever the file is called, as with D.PNG.
    const QImage image = QImage::fromData(bytes, "PNG");
    // Recognises only the = form, the one the table uses. At scale 4 the picture must be 4324 by
    // 3284 pixels.
    const int scale = arguments.contains("--scale=4") ? 4 : 1;
    QCOMPARE(image.size(), QSize(1081, 821) * scale);
}

// The texts for the terminal come in the user's language, as the window's do.
void TestCommandLine::helpAndRefusalsInTheUsersLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    // Only the beginning of the answer, enough to tell the language.
    QTest::addColumn<QString>("says");
    QTest::newRow("German help") << "de_DE.UTF-8" << QStringList{"--help"} << 0
                                 << "Aufruf: zerlinth [Optionen]\n";
    QTest::newRow("German refusal")
        << "de_DE.UTF-8" << QStringList{"--lengths", "20,20,20"} << 2
        << "zerlinth: die drei Längen müssen zusammen zwischen 26 und 50 ergeben; "
           "20 + 20 + 20 = 60\n";
    QTest::newRow("French version")
        << "fr_FR.UTF-8" << QStringList{"--version"} << 0
        << "Zerlinth " ZERLINTH_VERSION "\nLogiciel libre sous la licence publique générale GNU";
    // The text compared here is the same in every language; that the answer is not English is
    // checked by the test itself.
    QTest::newRow("Arabic unknown option")
        << "ar_EG.UTF-8" << QStringList{"--colour"} << 2 << "zerlinth: ";
}

void TestCommandLine::helpAndRefusalsInTheUsersLanguage() {
    QFETCH(QString, language);
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, says);
    const TRun r = run(arguments, language);
    QVERIFY2(r.status == status, qPrintable(r.seen));
    // Help and version speak on stdout, refusals on stderr.
    const QString said = status == 0 ? r.out : r.err;
    QVERIFY2(said.startsWith(says), qPrintable(r.seen));
    if (status != 0) {
        QVERIFY2(said.count('\n') == 1 && said.endsWith('\n'), qPrintable(r.seen));
        QVERIFY2(!said.contains("unknown option"), qPrintable(r.seen)); // not English
    }
}

// A file that cannot be written whole leaves nothing under its name, and an
// older file of that name as it was.
void TestCommandLine::exportWritesTheFileWhole_data() {
    QTest::addColumn<bool>("olderFile");
    QTest::newRow("new file") << false;
    QTest::newRow("over an older file") << true;
}

void TestCommandLine::exportWritesTheFileWhole() {
    QFETCH(bool, olderFile);
    // A folder of its own, so that the count of files at the end needs no clearing first.
    QTemporaryDir where;
    const QString path = where.filePath("cable.png");
    if (olderFile) {
        // The file is closed at the end of this block, which puts its text on the disk before the
        // program starts.
        QFile older(path);
        QVERIFY(older.open(QIODevice::WriteOnly));
        older.write("older");
    }
    // The shell's limit on a file's size stops the write half-way, as a full
    // disk would.
    QProcess shell;
    // Unlike run(), this keeps the user's environment and takes out only what would lead to a
    // display.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    env.remove("QT_QPA_PLATFORM");
    shell.setProcessEnvironment(env);
    // Ignoring XFSZ outlives the exec, so a write past the limit returns an error instead of
    // killing the program. The limit is 8 blocks, 4096 bytes where a block is 512. The program and
    // the path arrive as $0 and $1 and need no quoting, and exec makes the exit code the program's
    // own.
    shell.start("sh", {"-c", "trap '' XFSZ; ulimit -f 8; exec \"$0\" --export \"$1\"",
                       ZERLINTH_PROGRAM, path});
    QVERIFY(shell.waitForFinished(30000));
    const QString err = QString::fromLocal8Bit(shell.readAllStandardError());
    QVERIFY2(shell.exitCode() == 2 && err.startsWith("zerlinth: cannot write " + path + ": ") &&
                 err.count('\n') == 1,
             qPrintable(QString("exit %1: %2").arg(shell.exitCode()).arg(err)));
    QFile left(path);
    QCOMPARE(left.exists(), olderFile);
    if (olderFile) {
        QVERIFY(left.open(QIODevice::ReadOnly));
        QCOMPARE(left.readAll(), QByteArray("older"));
    }
    // Counts hidden files too, so that no half-written temporary file may stay beside the older
    // one.
    QCOMPARE(QDir(where.path()).entryList(QDir::Files | QDir::Hidden).size(), olderFile ? 1 : 0);
}

void TestCommandLine::lessonForTheWindow_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QList<int>>("cable"); // three lengths, two weights
    QTest::addColumn<bool>("showData");
    QTest::addColumn<bool>("showForces");
    QTest::newRow("nothing: the starting cable")
        << QStringList{} << QList<int>{12, 12, 12, 1, 1} << false << false;
    QTest::newRow("lengths only") << QStringList{"--lengths", "10,20,8"}
                                  << QList<int>{10, 20, 8, 1, 1} << false << false;
    QTest::newRow("weights only, = form")
        << QStringList{"--weights=3,5"} << QList<int>{12, 12, 12, 3, 5} << false << false;
    // Also the lower limit of the sum, 24 + 1 + 1 = 26, with both weights at their highest.
    QTest::newRow("all, spaces round the numbers")
        << QStringList{"--lengths", " 24, 1 ,1", "--weights", "25,25", "--show-data"}
        << QList<int>{24, 1, 1, 25, 25} << true << false;
    QTest::newRow("forces, single dash")
        << QStringList{"-show-forces"} << QList<int>{12, 12, 12, 1, 1} << false << true;
    QTest::newRow("forces and readout")
        << QStringList{"--show-forces", "--weights", "3,5", "--show-data"}
        << QList<int>{12, 12, 12, 3, 5} << true << true;
    // 24 + 24 + 2 = 50 is the highest sum allowed, and 1 and 25 are the two ends of the range for
    // a weight.
    QTest::newRow("single dash, sums at the limits")
        << QStringList{"-lengths", "24,24,2", "-weights", "1,25"} << QList<int>{24, 24, 2, 1, 25}
        << false << false;
    // The value "xcb" belongs to -platform and must not be refused as a stray argument. No
    // platform is loaded, as the line is only read.
    QTest::newRow("Qt's options beside")
        << QStringList{"-platform", "xcb", "--lengths", "9,9,9", "-reverse"}
        << QList<int>{9, 9, 9, 1, 1} << false << false;
}

void TestCommandLine::lessonForTheWindow() {
    QFETCH(QStringList, arguments);
    QFETCH(QList<int>, cable);
    QFETCH(bool, showData);
    QFETCH(bool, showForces);
    // The first entry stands for the program's name, as in argv, and is not read as an argument.
    const TCommandRequest request = readCommandLine(QStringList{"zerlinth"} + arguments);
    // Should the line be refused instead, the failure shows the refusal.
    QVERIFY2(request.action == TCommandRequest::TAction::window, qPrintable(request.refusal));
    const TLesson& l = request.lesson;
    // The extra parentheses keep the commas of the list from splitting the macro's arguments.
    QCOMPARE((QList<int>{l.lengths[0], l.lengths[1], l.lengths[2], l.weights[0], l.weights[1]}),
             cable);
    QCOMPARE(l.showData, showData);
    QCOMPARE(l.showForces, showForces);
}

// --show-forces puts the force view in the exported picture, PNG or SVG,
// and --help names it with its key.
void TestCommandLine::exportDrawsTheForcesWhenAsked() {
    QDir here(folder.path());
    // Ends in the one space that separates it from what follows; split() below keeps empty parts,
    // so a second space would become an empty argument.
    const QString cable = "--lengths 10,20,8 --weights 3,5 ";
    for (const QString& line :
         {cable + "--export plain.png", cable + "--show-forces --export forces.png",
          cable + "--export plain.svg", cable + "--show-forces --export forces.svg"}) {
        const TRun r = run(line.split(' '));
        QVERIFY2(r.status == 0 && r.err.isEmpty(), qPrintable(r.seen));
    }
    const QImage plain(here.filePath("plain.png"));
    const QImage forces(here.filePath("forces.png"));
    QCOMPARE(forces.size(), plain.size());
    // The arrows' vermilion is in the view's picture only.
    const auto vermilion = [](const QImage& image) {
        int pixels = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // Adds 1 for an exact match, so pixels blended at the edges of an arrow are not
                // counted.
                pixels += image.pixel(x, y) == qRgb(213, 94, 0);
            }
        }
        return pixels;
    };
    QCOMPARE(vermilion(plain), 0);
    // Asks for clearly more than a few stray pixels without tying the test to the exact size of
    // the arrows.
    QVERIFY2(vermilion(forces) > 500, qPrintable(QString::number(vermilion(forces))));
    const auto svgOf = [&](const QString& name) {
        QFile file(here.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    QVERIFY(!svgOf("plain.svg").contains(">Force polygon<"));
    // The angle brackets make the words the whole text of an element, not a part of a longer one.
    QVERIFY(svgOf("forces.svg").contains(">Force polygon<"));
    QVERIFY(svgOf("forces.svg").contains(">line 1: 3.10<"));
    for (const QString& name : here.entryList(QDir::Files)) {
        QVERIFY(here.remove(name));
    }

    const TRun help = run({"--help"});
    QVERIFY2(help.out.contains("--show-forces") && help.out.contains("as the key F shows them"),
             qPrintable(help.seen));
}

// Makes a QCoreApplication, so the test itself needs no display either; QImage works without a GUI
// application.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_command_line.moc"
