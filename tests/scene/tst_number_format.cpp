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
    // Locales with digits of their own read 0-9; beside them the Arabic
    // decimal mark would read as a thousands comma, so Arabic and Persian
    // take the full stop, as glibc's ar_EG and fa_IR write it.
    const QLocale egypt(QLocale::Arabic, QLocale::Egypt);
    QTest::newRow("Arabic, Egypt") << 10.08746 << egypt << "10.087" << 3;
    QTest::newRow("Arabic, Egypt, negative") << -2.5 << egypt << "-2.500" << 3;
    QTest::newRow("Arabic, Egypt, no grouping") << 1234.5 << egypt << "1234.500" << 3;
    QTest::newRow("Arabic, Saudi Arabia")
        << 6.5 << QLocale(QLocale::Arabic, QLocale::SaudiArabia) << "6.500" << 3;
    QTest::newRow("Arabic, Iraq") << 0.644 << QLocale(QLocale::Arabic, QLocale::Iraq) << "0.644"
                                  << 3;
    QTest::newRow("Persian") << 6.5 << QLocale(QLocale::Persian, QLocale::Iran) << "6.500" << 3;
    QTest::newRow("Pashto") << 1.19 << QLocale(QLocale::Pashto, QLocale::Afghanistan) << "1.190"
                            << 3;
    QTest::newRow("Bengali") << 1.19 << QLocale(QLocale::Bengali, QLocale::Bangladesh) << "1.190"
                             << 3;
    QTest::newRow("Nepali") << 0.644 << QLocale(QLocale::Nepali, QLocale::Nepal) << "0.644" << 3;
    QTest::newRow("Burmese") << 18.5 << QLocale(QLocale::Burmese, QLocale::Myanmar) << "18.500"
                             << 3;
    // The Maghreb writes the digits 0-9 with a comma, and keeps it.
    QTest::newRow("Arabic, Morocco")
        << 6.5 << QLocale(QLocale::Arabic, QLocale::Morocco) << "6,500" << 3;
    QTest::newRow("Arabic, Algeria, negative")
        << -0.125 << QLocale(QLocale::Arabic, QLocale::Algeria) << "-0,125" << 3;
    QTest::newRow("Arabic, Tunisia")
        << 10.08746 << QLocale(QLocale::Arabic, QLocale::Tunisia) << "10,087" << 3;
    // The Emirates write the digits 0-9 with their own full stop.
    QTest::newRow("Arabic, United Arab Emirates")
        << 18.5 << QLocale(QLocale::Arabic, QLocale::UnitedArabEmirates) << "18.500" << 3;
    // What is spoken: one decimal.
    QTest::newRow("one decimal") << 57.196 << english << "57.2" << 1;
    QTest::newRow("one decimal, tiny negative is zero") << -0.04 << english << "0.0" << 1;
    QTest::newRow("one decimal, comma locale") << -25.26 << german << "-25,3" << 1;
    QTest::newRow("one decimal, Arabic") << 57.196 << egypt << "57.2" << 1;
    QTest::newRow("two decimals, Arabic") << 3.104 << egypt << "3.10" << 2;
    QTest::newRow("two decimals, Morocco")
        << 3.104 << QLocale(QLocale::Arabic, QLocale::Morocco) << "3,10" << 2;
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
