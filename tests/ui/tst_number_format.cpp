// The readout's number format: "#0.000" in the user's locale.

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

    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    QTest::newRow("three decimals") << 6.5 << english << "6.500";
    QTest::newRow("rounded") << 10.08746 << english << "10.087";
    QTest::newRow("rounded up") << 0.64449 << english << "0.644";
    QTest::newRow("carry into the units") << 0.99951 << english << "1.000";
    QTest::newRow("a digit before the point") << 0.25 << english << "0.250";
    QTest::newRow("zero") << 0.0 << english << "0.000";
    QTest::newRow("tiny negative is zero") << -0.0004 << english << "0.000";
    QTest::newRow("negative") << -2.5 << english << "-2.500";
    QTest::newRow("no grouping") << 1234.5678 << english << "1234.568";
    QTest::newRow("comma locale") << 6.5 << german << "6,500";
    QTest::newRow("comma locale, no grouping") << 12345.5 << german << "12345,500";
    QTest::newRow("comma locale, negative") << -0.125 << german << "-0,125";
}

void TestNumberFormat::format() {
    QFETCH(double, value);
    QFETCH(QLocale, locale);
    QFETCH(QString, text);
    QCOMPARE(formatFloat(value, locale), text);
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
