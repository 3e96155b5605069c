// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The readout's number format: "#0.000" in the user's locale.

#include "number_format.h"

#include <QTest>

// Checks the text formatFloat makes of a number: three decimals, the locale's decimal separator,
// no grouping and plain 0-9 digits. Qt Test runs format() once for each row of format_data(),
// passing the locale explicitly. The last test leaves the locale out and sets the process-wide
// default instead, so it must put that default back.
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

    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    QTest::newRow("three decimals") << 6.5 << english << "6.500";
    QTest::newRow("rounded") << 10.08746 << english << "10.087";
    QTest::newRow("rounded up") << 0.64449 << english << "0.644";
    // The rounding carries through all three decimals: 0.99951 becomes 1.000.
    QTest::newRow("carry into the units") << 0.99951 << english << "1.000";
    QTest::newRow("a digit before the point") << 0.25 << english << "0.250";
    QTest::newRow("zero") << 0.0 << english << "0.000";
    // At three decimals -0.0004 rounds to zero, and the minus sign must go with the digits.
    QTest::newRow("tiny negative is zero") << -0.0004 << english << "0.000";
    QTest::newRow("negative") << -2.5 << english << "-2.500";
    QTest::newRow("no grouping") << 1234.5678 << english << "1234.568";
    QTest::newRow("comma locale") << 6.5 << german << "6,500";
    QTest::newRow("comma locale, no grouping") << 12345.5 << german << "12345,500";
    QTest::newRow("comma locale, negative") << -0.125 << german << "-0,125";
    // Locales with digits of their own still read 0-9, with their own separator.
    const QString momayyez = QLocale(QLocale::Arabic, QLocale::Egypt).decimalPoint();
    // The separator is asked of QLocale, so the expected text follows Qt's own locale data; the
    // digits and the minus stay ASCII.
    QTest::newRow("Arabic") << 10.08746 << QLocale(QLocale::Arabic, QLocale::Egypt)
                            << "10" + momayyez + "087";
    QTest::newRow("Arabic, negative") << -2.5 << QLocale(QLocale::Arabic, QLocale::Egypt)
                                      << "-2" + momayyez + "500";
    QTest::newRow("Persian") << 6.5 << QLocale(QLocale::Persian, QLocale::Iran)
                             << "6" + QLocale(QLocale::Persian, QLocale::Iran).decimalPoint() + "500";
    QTest::newRow("Bengali") << 1.19 << QLocale(QLocale::Bengali, QLocale::Bangladesh) << "1.190";
    QTest::newRow("Nepali") << 0.644 << QLocale(QLocale::Nepali, QLocale::Nepal) << "0.644";
    QTest::newRow("Burmese") << 18.5 << QLocale(QLocale::Burmese, QLocale::Myanmar) << "18.500";
}

void TestNumberFormat::format() {
    QFETCH(double, value);
    QFETCH(QLocale, locale);
    QFETCH(QString, text);
    QCOMPARE(formatFloat(value, locale), text);
}

void TestNumberFormat::defaultLocaleIsTheUsers() {
    // A default-constructed QLocale copies the current default, so it has to be taken before
    // setDefault().
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    const QString text = formatFloat(1190.2);
    // Restored before the comparison, because a failing QCOMPARE returns at once and would leave
    // French as the default.
    QLocale::setDefault(saved);
    QCOMPARE(text, QString("1190,200"));
}

QTEST_APPLESS_MAIN(TestNumberFormat)
#include "tst_number_format.moc"
