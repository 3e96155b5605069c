// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The force view in words: the balance at each load, how the force polygon
// closes, and the announcements, in English and in German.

#include "cable_fixture.h"
#include "force_words.h"
#include "translations.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>

#include <cmath>
#include <numbers>

// Checks the program's sentences about cable forces against whole expected texts, against a table
// of pull directions and against 2000 random cables. The cable tests solve a model first and pass
// it, with a locale, to the functions that make the sentences. The locale settles how numbers are
// written, while the language comes from whichever translator is installed. Only the German test
// installs one, and cleanup() takes it out again so that the English tests find the source texts.
// TVector is declared as a metatype so that it can be a column of the direction table.
Q_DECLARE_METATYPE(TVector)

namespace {

// The sentences need a cable in equilibrium, so a failing setLimits() ends the whole test program
// through qFatal instead of handing on a half-solved model.
TCableModel solved(int l1, int l2, int l3, int w1, int w2) {
    TCableModel m = cableWith(l1, l2, l3, w1, w2);
    if (!m.setLimits()) {
        qFatal("no equilibrium for %d,%d,%d / %d,%d", l1, l2, l3, w1, w2);
    }
    return m;
}

// A pull of one force unit at that many degrees above the horizontal (y
// grows downwards), to the right or the left.
TVector pullAt(double degrees, bool right) {
    // The sine is negated because y grows downwards: pullAt(20.0, false) gives about (-0.94,
    // -0.34), which points up and to the left.
    const double a = degrees * std::numbers::pi / 180.0;
    return {right ? std::cos(a) : -std::cos(a), -std::sin(a)};
}

const QLocale english(QLocale::English, QLocale::UnitedStates);
const QLocale german(QLocale::German, QLocale::Germany);

} // namespace

class TestForceWords : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void balanceAtEachLoad();
    void polygonCloses();
    void describedInGerman();
    void directions_data();
    void directions();
    void sharesAddUpToTheWeights();
    void announcements();

private:
    // A member rather than a local, so it is still alive when cleanup() removes it after the test
    // function has returned.
    QTranslator translator_;
};

// Qt Test calls this after each test function and each data row, also when a comparison failed and
// left the test early. With no translator installed the removal does nothing.
void TestForceWords::cleanup() {
    QCoreApplication::removeTranslator(&translator_);
}

void TestForceWords::balanceAtEachLoad() {
    const TCableModel m = solved(10, 20, 8, 3, 5);
    QCOMPARE(forceBalanceWords(m, english),
             QString("At load 1 the weight 3 is held by line 1, pulling up and to the left with "
                     "3.10, and line 2, pulling to the right and slightly up with 1.07. At load 2 "
                     "the weight 5 is held by line 2, pulling to the left and slightly down with "
                     "1.07, and line 3, pulling up and to the right with 5.19."));
    // The starting cable: line 2 is level.
    const TCableModel start = solved(12, 12, 12, 1, 1);
    // The comma directly before "pulling" and "with" directly after "right" leave no room for a
    // "slightly up" or "slightly down".
    QVERIFY2(forceBalanceWords(start, english)
                 .contains("line 2, pulling to the right with 0.64. At load 2"),
             qPrintable(forceBalanceWords(start, english)));
}

void TestForceWords::polygonCloses() {
    const TCableModel m = solved(10, 20, 8, 3, 5);
    // The shares agree with the weights as printed: 2.92 + 5.08 = 8 = 3 + 5.
    QCOMPARE(forcePolygonWords(m, english),
             QString("In the force polygon the weights 3 and 5 stand one under the other, 8 in "
                     "all, and the rays from the pole along the three lines close it: line 1 "
                     "carries 2.92 of the weight up to the left support, line 3 the other 5.08 up "
                     "to the right support, and all three pull sideways with 1.06."));
    QCOMPARE(describeForces(m, english),
             forceBalanceWords(m, english) + ' ' + forcePolygonWords(m, english));
}

void TestForceWords::describedInGerman() {
    QVERIFY(loadProgramTranslation(translator_, "de"));
    QCoreApplication::installTranslator(&translator_);
    const TCableModel m = solved(10, 20, 8, 3, 5);
    // The German locale writes the decimal comma, as in 3,10; the translator alone would not
    // change the numbers.
    QCOMPARE(forceBalanceWords(m, german),
             QString::fromUtf8(
                 "An Last 1 wird das Gewicht 3 von Seil 1 gehalten, das mit 3,10 nach links oben "
                 "zieht, und von Seil 2, das mit 1,07 nach rechts und leicht nach oben zieht. An "
                 "Last 2 wird das Gewicht 5 von Seil 2 gehalten, das mit 1,07 nach links und "
                 "leicht nach unten zieht, und von Seil 3, das mit 5,19 nach rechts oben zieht."));
    QCOMPARE(forcePolygonWords(m, german),
             QString::fromUtf8(
                 "Im Krafteck stehen die Gewichte 3 und 5 untereinander, zusammen 8, und die "
                 "Polstrahlen, parallel zu den drei Seilstücken, schließen es: Seil 1 leitet 2,92 "
                 "davon hinauf zum linken Aufhängepunkt, Seil 3 die übrigen 5,08 hinauf zum "
                 "rechten, und der Horizontalzug aller drei beträgt 1,06."));
    QCOMPARE(forcesShownWords(),
             QString::fromUtf8("Kräfte gezeigt: Pfeile an den Lasten und das Krafteck."));
    QCOMPARE(forcesHiddenWords(), QString::fromUtf8("Kräfte ausgeblendet."));
}

void TestForceWords::directions_data() {
    QTest::addColumn<TVector>("pull");
    QTest::addColumn<QString>("words");
    // The typed parameter lets rows give a vector as a plain brace list, which the stream operator
    // could not take.
    const auto row = [](const char* name, TVector v, const char* words) {
        QTest::newRow(name) << v << QString(words);
    };
    row("level right", {1, 0}, "to the right");
    row("level left", {-1, 0}, "to the left");
    // This row and the next enclose the limit for level, between 0.04 and 0.06 degrees.
    row("nearly level counts as level", pullAt(0.04, false), "to the left");
    row("just off level", pullAt(0.06, true), "to the right and slightly up");
    row("slightly down", {1, 0.2}, "to the right and slightly down");
    row("19.9 degrees is slight", pullAt(19.9, false), "to the left and slightly up");
    // With the row above it, this puts 20 degrees itself on the slanted side; the rows at 79.9 and
    // 80 do the same for steep.
    row("20 degrees is a slant", pullAt(20.0, false), "up and to the left");
    row("down at a slant", {-1, 1}, "down and to the left");
    row("79.9 degrees is a slant", pullAt(79.9, true), "up and to the right");
    row("80 degrees is steep", pullAt(80.0, true), "up and slightly to the right");
    // About 84 degrees below the horizontal, since the tangent is 1 / 0.1 = 10.
    row("steeply down", {-0.1, 1}, "down and slightly to the left");
    row("nearly vertical counts as vertical", pullAt(89.96, true), "straight up");
    row("straight down", {0, 1}, "straight down");
}

void TestForceWords::directions() {
    QFETCH(TVector, pull);
    QFETCH(QString, words);
    QCOMPARE(pullDirectionWords(pull), words);
}

// The two supports' shares, as said, add up to the weights as said, for any
// cable, however their rounding falls.
void TestForceWords::sharesAddUpToTheWeights() {
    // The fixed seed draws the same cables on each run, so a failure can be repeated.
    QRandomGenerator random(28);
    const QRegularExpression shares(
        R"(the weights (\d+) and (\d+) .* carries (\d+\.\d\d) .* the other (\d+\.\d\d) )");
    for (int n = 0; n < 2000; ++n) {
        int l1, l2, l3;
        // Lengths run from 1 to 24, as the upper bound is excluded. Triples that are not reachable
        // are drawn again, since solved() would end the program on a cable without equilibrium.
        do {
            l1 = random.bounded(1, 25);
            l2 = random.bounded(1, 25);
            l3 = random.bounded(1, 25);
        } while (!cable::reachable(l1, l2, l3, 1, 1));
        const TCableModel m = solved(l1, l2, l3, random.bounded(1, 26), random.bounded(1, 26));
        const QString words = forcePolygonWords(m, english);
        const QRegularExpressionMatch match = shares.match(words);
        // Without a match the captures would be empty and read as 0, and the comparison below
        // would pass as 0 == 0.
        QVERIFY2(match.hasMatch(), qPrintable(words));
        // Counted in whole hundredths, 2.92 and 5.08 give 292 + 508 = 800, which must equal (3 +
        // 5) * 100. Rounding each share by itself could miss: 2.925 and 5.075, both rounded up,
        // would make 801.
        const long hundredths = std::lround(match.captured(3).toDouble() * 100) +
                                std::lround(match.captured(4).toDouble() * 100);
        QVERIFY2(hundredths == (match.captured(1).toInt() + match.captured(2).toInt()) * 100,
                 qPrintable(words));
    }
}

void TestForceWords::announcements() {
    QCOMPARE(forcesShownWords(),
             QString("Forces shown: arrows at the loads and the force polygon."));
    QCOMPARE(forcesHiddenWords(), QString("Forces hidden."));
}

QTEST_MAIN(TestForceWords)
#include "tst_force_words.moc"
