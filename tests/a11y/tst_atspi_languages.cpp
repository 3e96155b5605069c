// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The real program started in a user's language (ZERLINTH_TEST_LANG, such as
// de_DE.UTF-8), read through the accessibility bus as a screen reader reads
// it: each button is named in the words of that language's translation, and
// the row of buttons keeps its order from left to right, as the picture
// does, in a language written from right to left too.

#include "translations.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>
#include <QTranslator>

namespace {

struct TButton {
    QString name;
    int x;
};

QList<TButton> readButtons() {
    QProcess reader;
    reader.start("/usr/bin/python3", {ZERLINTH_ATSPI_BUTTONS, "Zerlinth"});
    if (!reader.waitForFinished(5000) || reader.exitCode() != 0) {
        return {};
    }
    QList<TButton> buttons;
    for (const QString& line : QString::fromUtf8(reader.readAllStandardOutput()).split('\n')) {
        const QStringList f = line.split('\t');
        if (f.size() == 2) {
            buttons.append({f[0], f[1].toInt()});
        }
    }
    return buttons;
}

} // namespace

class TestAtSpiLanguages : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void buttonsSpeakTheLanguage();

private:
    QProcess program;
    QTranslator translator;
    QString language;
};

void TestAtSpiLanguages::initTestCase() {
    const QString locale = qEnvironmentVariable("ZERLINTH_TEST_LANG");
    QVERIFY2(!locale.isEmpty(), "ZERLINTH_TEST_LANG names no locale");
    // The language the program should choose for a user of that locale.
    language =
        firstLanguage([&](const QString& name) { return loadProgramTranslation(translator, name); },
                      QLocale(locale.section(u'.', 0, 0)).uiLanguages());
    QVERIFY2(!language.isEmpty(), qPrintable(locale + " has no translation"));

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) {
        env.remove(name);
    }
    env.insert("LANG", locale);
    program.setProcessEnvironment(env);
    program.start(ZERLINTH_PROGRAM, {});
    QVERIFY(program.waitForStarted());
    QTRY_COMPARE_WITH_TIMEOUT(readButtons().size(), 13, 20000);
}

void TestAtSpiLanguages::cleanupTestCase() {
    program.terminate();
    QVERIFY(program.waitForFinished(10000));
}

void TestAtSpiLanguages::buttonsSpeakTheLanguage() {
    // The English names, and the translation of each where it has one.
    const auto in = [this](const char* context, const char* source, int n = -1) {
        const QString text = translator.translate(context, source);
        const QString said = text.isEmpty() ? QString::fromUtf8(source) : text;
        return n < 0 ? said : said.arg(n);
    };
    QStringList expected;
    for (int line = 1; line <= 3; ++line) {
        expected << in("cable_words", "lengthen line %1", line)
                 << in("cable_words", "shorten line %1", line);
        if (line < 3) {
            expected << in("cable_words", "increase load %1", line)
                     << in("cable_words", "decrease load %1", line);
        }
    }
    expected << in("TForm1", "show data") << in("TForm1", "reset") << in("TForm1", "Help");

    const QList<TButton> buttons = readButtons();
    QStringList names;
    for (const TButton& b : buttons) {
        names << b.name;
    }
    QCOMPARE(names, expected);
    // Not mirrored: each button right of the one before, as in English.
    for (qsizetype i = 1; i < buttons.size(); ++i) {
        QVERIFY2(buttons[i].x > buttons[i - 1].x, qPrintable(QString("%1 at %2, left of %3 at %4")
                                                                 .arg(buttons[i].name)
                                                                 .arg(buttons[i].x)
                                                                 .arg(buttons[i - 1].name)
                                                                 .arg(buttons[i - 1].x)));
    }
}

QTEST_GUILESS_MAIN(TestAtSpiLanguages)
#include "tst_atspi_languages.moc"
