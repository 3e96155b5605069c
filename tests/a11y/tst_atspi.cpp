// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The real program read through the accessibility bus, as a screen reader
// reads it: its tree, its names, and actions pressed from outside.

#include <QImage>
#include <QProcess>
#include <QTest>

namespace {

struct TNode {
    int depth = 0;
    QString role, name, description, value, actions;
    bool focusable = false;
    bool operator==(const TNode&) const = default;
};

// One line a node: depth, role, name, description, value, actions, focusable.
QList<TNode> readTree(const QStringList& args = {}) {
    QProcess reader;
    reader.start("/usr/bin/python3", QStringList{ZERLINTH_ATSPI_TREE, "Zerlinth"} + args);
    if (!reader.waitForFinished(5000) || reader.exitCode() != 0) {
        return {};
    }
    QList<TNode> nodes;
    for (const QString& line : QString::fromUtf8(reader.readAllStandardOutput()).split('\n')) {
        const QStringList f = line.split('\t');
        if (f.size() == 7) {
            nodes.append({f[0].toInt(), f[1], f[2], f[3], f[4], f[5], f[6] == "focusable"});
        }
    }
    return nodes;
}

QList<TNode> withRole(const QList<TNode>& nodes, const QString& role) {
    QList<TNode> found;
    std::copy_if(nodes.begin(), nodes.end(), std::back_inserter(found),
                 [&](const TNode& n) { return n.role == role; });
    return found;
}

QStringList names(const QList<TNode>& nodes) {
    QStringList list;
    for (const TNode& n : nodes) {
        list.append(n.name);
    }
    return list;
}

// Does the first action of the object of that name.
bool press(const QString& name) {
    QProcess presser;
    presser.start("/usr/bin/python3", {ZERLINTH_ATSPI_TREE, "Zerlinth", "--press", name});
    return presser.waitForFinished(5000) && presser.exitCode() == 0;
}

} // namespace

class TestAtSpi : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyControlIsNamedAndOperable();
    void actionsFromOutsideStepAndAreHeard();
    void pictureTogglesTheForcesFromOutside();
    void survivesTheBusGoingAwayAndComingBack();

private:
    QProcess program;
};

void TestAtSpi::initTestCase() {
    program.start(ZERLINTH_PROGRAM, {});
    QVERIFY(program.waitForStarted());
    QTRY_COMPARE_WITH_TIMEOUT(withRole(readTree(), "push button").size(), 13, 20000);
}

void TestAtSpi::cleanupTestCase() {
    program.terminate();
    QVERIFY(program.waitForFinished(10000));
}

void TestAtSpi::everyControlIsNamedAndOperable() {
    const QList<TNode> tree = readTree();
    const QList<TNode> buttons = withRole(tree, "push button");
    QCOMPARE(names(buttons),
             (QStringList{"lengthen line 1", "shorten line 1", "increase load 1", "decrease load 1",
                          "lengthen line 2", "shorten line 2", "increase load 2", "decrease load 2",
                          "lengthen line 3", "shorten line 3", "show data", "reset", "Help"}));
    for (const TNode& b : buttons) {
        QVERIFY2(b.focusable && b.actions.split(',').contains("Press"), qPrintable(b.name));
    }
    QCOMPARE(buttons[2].description, QString("load 1 weight 1"));

    QStringList boxes;
    for (const TNode& n : withRole(tree, "label")) {
        if (!n.value.isEmpty()) {
            boxes.append(n.name);
        }
    }
    QCOMPARE(boxes, (QStringList{"line 1 length 12", "load 1 weight 1", "line 2 length 12",
                                 "load 2 weight 1", "line 3 length 12"}));
    const QList<TNode> status = withRole(tree, "status bar");
    QCOMPARE(status.size(), 1);
    QCOMPARE(status[0].name, QString("OK"));

    const QList<TNode> scene = withRole(tree, "image");
    QCOMPARE(scene.size(), 1);
    QCOMPARE(scene[0].name, QString("the cable"));
    QVERIFY2(scene[0].description.contains("load 2 at x 18.5, y 10.1"),
             qPrintable(scene[0].description));
    QVERIFY(!names(tree).contains(""));
    // The window is a frame, named by its title, so that a screen reader
    // finds its title and status bar.
    const QList<TNode> frames = withRole(tree, "frame");
    QCOMPARE(frames.size(), 1);
    QCOMPARE(frames[0].name, QString("Zerlinth"));
    QCOMPARE(frames[0].depth, 1); // a child of the application
    QCOMPARE(withRole(tree, "filler").size(), 0);
}

void TestAtSpi::actionsFromOutsideStepAndAreHeard() {
    const QString before = withRole(readTree(), "image")[0].description;
    QVERIFY(press("increase load 1"));
    QTRY_VERIFY_WITH_TIMEOUT(names(readTree()).contains("load 1 weight 2"), 10000);
    QVERIFY(withRole(readTree(), "image")[0].description != before);
    // What the step said: the status bar's notice, its words a label inside
    // it, and the status bar's description.
    const QList<TNode> told = readTree();
    const QList<TNode> notices = withRole(told, "notification");
    QCOMPARE(notices.size(), 1);
    const qsizetype notice = told.indexOf(notices[0]);
    QCOMPARE(told[notice - 1].role, QString("status bar"));
    QCOMPARE(told[notice - 1].description, QString("load 1 weight 2"));
    QCOMPARE(told.value(notice + 1).role, QString("label"));
    QCOMPARE(told.value(notice + 1).name, QString("load 1 weight 2"));
    QCOMPARE(told.value(notice + 1).depth, notices[0].depth + 1);

    // The value box's own Increase steps as its button does.
    QVERIFY(press("line 2 length 12"));
    QTRY_VERIFY_WITH_TIMEOUT(names(readTree()).contains("line 2 length 13"), 10000);

    // The readout's rows, as text inside the picture.
    QVERIFY(press("show data"));
    QTRY_VERIFY_WITH_TIMEOUT(names(readTree()).contains("hide data"), 10000);
    const auto rowsOf = [](const QList<TNode>& tree) {
        const qsizetype picture = tree.indexOf(withRole(tree, "image")[0]);
        QList<TNode> rows;
        for (qsizetype i = picture + 1; i < tree.size() && tree[i].depth > tree[picture].depth;
             ++i) {
            rows.append(tree[i]);
        }
        return rows;
    };
    const QList<TNode> rows = rowsOf(readTree());
    QCOMPARE(withRole(rows, "label").size(), 7);
    QCOMPARE(rows.size(), 7);
    QVERIFY2(rows[0].name.startsWith("load1 x= "), qPrintable(rows[0].name));
    QVERIFY(press("hide data"));
    QTRY_COMPARE_WITH_TIMEOUT(rowsOf(readTree()).size(), 0, 10000);
}

// The picture's first action, its toggle, shows the force view, and its
// description then tells the balance at each load; again, it hides it.
void TestAtSpi::pictureTogglesTheForcesFromOutside() {
    const TNode picture = withRole(readTree(), "image")[0];
    QVERIFY2(picture.actions.split(',').value(0) == "Toggle", qPrintable(picture.actions));
    QVERIFY(!picture.description.contains("At load 1"));
    QVERIFY(press("the cable"));
    QTRY_VERIFY_WITH_TIMEOUT(
        withRole(readTree(), "image")[0].description.contains("At load 1 the weight 2 is held"),
        10000);
    // What it said: the words of the status bar's notice.
    const QList<TNode> told = readTree();
    const QList<TNode> notices = withRole(told, "notification");
    QCOMPARE(notices.size(), 1);
    QCOMPARE(told.value(told.indexOf(notices[0]) + 1).name,
             QString("Forces shown: arrows at the loads and the force polygon."));
    QVERIFY(press("the cable"));
    QTRY_VERIFY_WITH_TIMEOUT(!withRole(readTree(), "image")[0].description.contains("At load 1"),
                             10000);
}

namespace {

QImage screen() {
    QProcess shot;
    shot.start("import", {"-window", "root", "png:-"});
    shot.waitForFinished(10000);
    return QImage::fromData(shot.readAllStandardOutput(), "PNG");
}

// A key on the window, and the screen changes after it.
bool keyChangesTheScreen(const QString& key) {
    const QImage before = screen();
    QProcess::execute("xdotool", {"key", key});
    return QTest::qWaitFor([&] { return screen() != before; }, 10000);
}

} // namespace

// The accessibility bus's daemon killed while the program runs: the window
// goes on answering keys at once; started anew, nothing breaks either.
void TestAtSpi::survivesTheBusGoingAwayAndComingBack() {
    QVERIFY(keyChangesTheScreen("Tab"));
    const QString ours =
        "accessibility.conf.*unix:path=" + qEnvironmentVariable("XDG_RUNTIME_DIR") + "/";
    QCOMPARE(QProcess::execute("pkill", {"-f", ours}), 0);
    QTRY_VERIFY_WITH_TIMEOUT(QProcess::execute("pgrep", {"-f", ours}) != 0, 10000);
    for (int i = 0; i < 3; ++i) {
        QVERIFY(keyChangesTheScreen("space"));
    }
    QCOMPARE(QProcess::execute("dbus-send", {"--session", "--dest=org.a11y.Bus", "--print-reply",
                                             "/org/a11y/bus", "org.a11y.Bus.GetAddress"}),
             0);
    QVERIFY(keyChangesTheScreen("space"));
    QCOMPARE(program.state(), QProcess::Running);
}

QTEST_GUILESS_MAIN(TestAtSpi)
#include "tst_atspi.moc"
