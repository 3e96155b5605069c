// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the program checks as it starts: the scale the user asks for with
// QT_SCALE_FACTOR, and whether any font is there (none is: the test runs
// with fontconfig pointed at a configuration without font folders).

#include "messages.h"
#include "start_checks.h"

#include <QGuiApplication>
#include <QTest>

class TestStartChecks : public QObject {
    Q_OBJECT

private slots:
    void noFontsFound();
    void userScale_data();
    void userScale();
    void cleanup() { qunsetenv("QT_SCALE_FACTOR"); }
};

void TestStartChecks::noFontsFound() {
    QVERIFY2(qEnvironmentVariableIsSet("FONTCONFIG_FILE"), "run without fonts by CTest");
    QVERIFY(noFonts());
    QCOMPARE(noFontsMessage(),
             QString("zerlinth: no fonts found; install the package fonts-liberation2"));
}

void TestStartChecks::userScale_data() {
    QTest::addColumn<QByteArray>("given");
    QTest::addColumn<double>("scale");     // the window's scale
    QTest::addColumn<QString>("tooSmall"); // the factor refused, as given
    QTest::addColumn<bool>("keptForQt");   // left in the environment for Qt's start-up

    QTest::newRow("0.5") << QByteArray("0.5") << 0.5 << QString() << false;
    QTest::newRow("0.75 with spaces") << QByteArray(" 0.75 ") << 0.75 << QString() << false;
    QTest::newRow("1: Qt's") << QByteArray("1") << 1.0 << QString() << true;
    QTest::newRow("2: Qt's") << QByteArray("2") << 1.0 << QString() << true;
    QTest::newRow("not a number: Qt's") << QByteArray("half") << 1.0 << QString() << true;
    QTest::newRow("0.49") << QByteArray("0.49") << 1.0 << QString("0.49") << false;
    QTest::newRow("0") << QByteArray("0") << 1.0 << QString("0") << false;
    QTest::newRow("-1") << QByteArray("-1") << 1.0 << QString("-1") << false;
    QTest::newRow("nan") << QByteArray("nan") << 1.0 << QString("nan") << false;
}

void TestStartChecks::userScale() {
    QFETCH(QByteArray, given);
    QFETCH(double, scale);
    QFETCH(QString, tooSmall);
    QFETCH(bool, keptForQt);

    qputenv("QT_SCALE_FACTOR", given);
    const TUserScale user;
    QCOMPARE(user.scale(), scale);
    QCOMPARE(user.tooSmall(), tooSmall);
    QCOMPARE(qEnvironmentVariableIsSet("QT_SCALE_FACTOR"), keptForQt);
    user.putBack();
    QCOMPARE(qgetenv("QT_SCALE_FACTOR"), given);
}

QTEST_MAIN(TestStartChecks)
#include "tst_start_checks.moc"
