// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Numbers as the picture, the readout and the words write them: a fixed
// number of decimals (the readout's "#0.000") in the user's locale.

#include "number_format.h"

#include <QTest>

class TestNumberFormat : public QObject {
    Q_OBJECT

private slots:
    void format_data();
    void format();
    void defaultLocaleIsTheUsers();
};

void TestNumberFormat::format_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("decimals");

    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    QTest::newRow("three decimals") << 6.5 << english << "6.500" << 3;
    QTest::newRow("rounded") << 10.08746 << english << "10.087" << 3;
    QTest::newRow("rounded up") << 0.64449 << english << "0.644" << 3;
    QTest::newRow("carry into the units") << 0.99951 << english << "1.000" << 3;
    QTest::newRow("a digit before the point") << 0.25 << english << "0.250" << 3;
    QTest::newRow("zero") << 0.0 << english << "0.000" << 3;
    QTest::newRow("tiny negative is zero") << -0.0004 << english << "0.000" << 3;
    QTest::newRow("negative") << -2.5 << english << "-2.500" << 3;
    QTest::newRow("no grouping") << 1234.5678 << english << "1234.568" << 3;
    QTest::newRow("comma locale") << 6.5 << german << "6,500" << 3;
    QTest::newRow("comma locale, no grouping") << 12345.5 << german << "12345,500" << 3;
    QTest::newRow("comma locale, negative") << -0.125 << german << "-0,125" << 3;
    // Locales with digits of their own still read 0-9, with their own separator.
    const QString momayyez = QLocale(QLocale::Arabic, QLocale::Egypt).decimalPoint();
    QTest::newRow("Arabic") << 10.08746 << QLocale(QLocale::Arabic, QLocale::Egypt)
                            << "10" + momayyez + "087" << 3;
    QTest::newRow("Arabic, negative")
        << -2.5 << QLocale(QLocale::Arabic, QLocale::Egypt) << "-2" + momayyez + "500" << 3;
    QTest::newRow("Persian") << 6.5 << QLocale(QLocale::Persian, QLocale::Iran)
                             << "6" + QLocale(QLocale::Persian, QLocale::Iran).decimalPoint() +
                                    "500"
                             << 3;
    QTest::newRow("Bengali") << 1.19 << QLocale(QLocale::Bengali, QLocale::Bangladesh) << "1.190"
                             << 3;
    QTest::newRow("Nepali") << 0.644 << QLocale(QLocale::Nepali, QLocale::Nepal) << "0.644" << 3;
    QTest::newRow("Burmese") << 18.5 << QLocale(QLocale::Burmese, QLocale::Myanmar) << "18.500"
                             << 3;
    // What is spoken: one decimal.
    QTest::newRow("one decimal") << 57.196 << english << "57.2" << 1;
    QTest::newRow("one decimal, tiny negative is zero") << -0.04 << english << "0.0" << 1;
    QTest::newRow("one decimal, comma locale") << -25.26 << german << "-25,3" << 1;
}

void TestNumberFormat::format() {
    QFETCH(double, value);
    QFETCH(QLocale, locale);
    QFETCH(QString, text);
    QFETCH(int, decimals);
    QCOMPARE(formatFixed(value, decimals, locale), text);
    if (decimals == 3) {
        QCOMPARE(formatFloat(value, locale), text);
    }
}

void TestNumberFormat::defaultLocaleIsTheUsers() {
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    const QString text = formatFloat(1190.2);
    QLocale::setDefault(saved);
    QCOMPARE(text, QString("1190,200"));
}

QTEST_APPLESS_MAIN(TestNumberFormat)
#include "tst_number_format.moc"
