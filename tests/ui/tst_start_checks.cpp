// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the program checks as it starts: the scale the user asks for with
// QT_SCALE_FACTOR and QT_SCREEN_SCALE_FACTORS, and whether any font is there (none is: the test
// runs with fontconfig pointed at a configuration without font folders).

#include "messages.h"
#include "start_checks.h"

#include <QGuiApplication>
#include <QTest>

// Each row of userScale puts its two values in the environment, builds a fresh TUserScale there,
// and checks the scale it reports, the factor it refuses and what it leaves for Qt; putBack must
// then restore both variables. QTest calls userScale once per row of userScale_data and cleanup
// after each, also when a comparison has failed before putBack, so that no row sees the values of
// the one before.
class TestStartChecks : public QObject {
    Q_OBJECT

private slots:
    void noFontsFound();
    void userScale_data();
    void userScale();
    void cleanup() {
        qunsetenv("QT_SCALE_FACTOR");
        qunsetenv("QT_SCREEN_SCALE_FACTORS");
    }
};

void TestStartChecks::noFontsFound() {
    // Without this variable the answer would depend on the fonts of the machine, so the test fails
    // here with the reason.
    QVERIFY2(qEnvironmentVariableIsSet("FONTCONFIG_FILE"), "run without fonts by CTest");
    QVERIFY(noFonts());
    QCOMPARE(noFontsMessage(), QString("no fonts found; install the package fonts-liberation2"));
}

void TestStartChecks::userScale_data() {
    QTest::addColumn<QByteArray>("given");      // QT_SCALE_FACTOR, unset if null
    QTest::addColumn<QByteArray>("screens");    // QT_SCREEN_SCALE_FACTORS, unset if null
    QTest::addColumn<double>("scale");          // the window's scale
    QTest::addColumn<QString>("tooSmall");      // the factor refused
    QTest::addColumn<QByteArray>("givenForQt"); // what Qt's start-up sees of each
    QTest::addColumn<QByteArray>("screensForQt");

    // Null, not merely empty: the test leaves such a variable unset, and expects it unset where Qt
    // would look.
    const QByteArray none;
    QTest::newRow("0.5") << QByteArray("0.5") << none << 0.5 << QString() << none << none;
    QTest::newRow("0.75 with spaces")
        << QByteArray(" 0.75 ") << none << 0.75 << QString() << none << none;
    QTest::newRow("1: Qt's") << QByteArray("1") << none << 1.0 << QString() << QByteArray("1")
                             << none;
    QTest::newRow("2: Qt's") << QByteArray("2") << none << 1.0 << QString() << QByteArray("2")
                             << none;
    QTest::newRow("not a number: Qt's")
        << QByteArray("half") << none << 1.0 << QString() << QByteArray("half") << none;
    // The least factor accepted is tried from both sides: 0.5 above is taken, 0.49 is refused. A
    // refused factor leaves the scale at 1 and is hidden from Qt too.
    QTest::newRow("0.49") << QByteArray("0.49") << none << 1.0 << QString("0.49") << none << none;
    QTest::newRow("0") << QByteArray("0") << none << 1.0 << QString("0") << none << none;
    QTest::newRow("-1") << QByteArray("-1") << none << 1.0 << QString("-1") << none << none;
    QTest::newRow("nan") << QByteArray("nan") << none << 1.0 << QString("nan") << none << none;

    QTest::newRow("every screen 0.5")
        << none << QByteArray("0.5") << 0.5 << QString() << none << QByteArray("1");
    // The smallest factor becomes the window's scale, and its entry alone turns into 1, with the
    // screen's name kept.
    QTest::newRow("named screens, one below 1")
        << none << QByteArray("L=1;R=0.75") << 0.75 << QString() << none << QByteArray("L=1;R=1");
    QTest::newRow("screens from 1 up: Qt's")
        << none << QByteArray("L=1;R=2") << 1.0 << QString() << none << QByteArray("L=1;R=2");
    QTest::newRow("a screen at 0.25")
        << none << QByteArray("1;0.25") << 1.0 << QString("0.25") << none << QByteArray("1;1");
    // The two factors multiply: 0.7 * 0.7 = 0.49, refused although each alone would pass.
    QTest::newRow("both, together too small") << QByteArray("0.7") << QByteArray("0.7") << 1.0
                                              << QString("0.49") << none << QByteArray("1");
    // The 2 stays with Qt, so the window's own scale is 0.5 and not the product 2 * 0.5 = 1.
    QTest::newRow("Qt's 2 with a screen at 0.5") << QByteArray("2") << QByteArray("0.5") << 0.5
                                                 << QString() << QByteArray("2") << QByteArray("1");
}

void TestStartChecks::userScale() {
    QFETCH(QByteArray, given);
    QFETCH(QByteArray, screens);
    QFETCH(double, scale);
    QFETCH(QString, tooSmall);
    QFETCH(QByteArray, givenForQt);
    QFETCH(QByteArray, screensForQt);

    const auto set = [](const char* name, const QByteArray& value) {
        // qputenv with a null value would still create the variable, empty, which is not the same
        // as unset.
        if (!value.isNull()) {
            qputenv(name, value);
        }
    };
    set("QT_SCALE_FACTOR", given);
    set("QT_SCREEN_SCALE_FACTORS", screens);
    const TUserScale user;
    QCOMPARE(user.scale(), scale);
    QCOMPARE(user.tooSmall(), tooSmall);
    QCOMPARE(qgetenv("QT_SCALE_FACTOR"), givenForQt);
    // An unset and an empty variable compare equal through qgetenv, so whether it is there is
    // checked apart.
    QCOMPARE(qEnvironmentVariableIsSet("QT_SCALE_FACTOR"), !givenForQt.isNull());
    QCOMPARE(qgetenv("QT_SCREEN_SCALE_FACTORS"), screensForQt);
    user.putBack();
    // The user's exact text must return: " 0.75 " comes back with its spaces.
    QCOMPARE(qgetenv("QT_SCALE_FACTOR"), given);
    QCOMPARE(qgetenv("QT_SCREEN_SCALE_FACTORS"), screens);
}

QTEST_MAIN(TestStartChecks)
#include "tst_start_checks.moc"
