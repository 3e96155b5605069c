// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program in each language it ships: which language a user gets, that
// each translation is built in, that every caption keeps its box, and the
// help page of each language, with English where there is none.

#include "cable_words.h"
#include "caption_fit.h"
#include "force_words.h"
#include "form_test_access.h"
#include "help_page.h"
#include "picture_export.h"
#include "readout.h"
#include "translations.h"

#include <QApplication>
#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>

#include <algorithm>

namespace {

const QStringList shipped = QString(ZERLINTH_LANGUAGES).split(u',');

// The shipped languages, and English, as rows of a table.
void languageRows() {
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << QString();
    for (const QString& language : shipped) {
        QTest::newRow(qPrintable(language)) << language;
    }
}

} // namespace

class TestTranslations : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void languageOfTheUser_data();
    void languageOfTheUser();
    void everyTranslationIsBuiltIn_data() { languageRows(); }
    void everyTranslationIsBuiltIn();
    void captionsFitTheirBoxes_data() { languageRows(); }
    void captionsFitTheirBoxes();
    void captionShrinksOnlyWhenTooLong();
    void longReadoutTitleShrinksWithinItsRoom();
    void helpPageOfEachLanguage_data();
    void helpPageOfEachLanguage();
    void translatedHelpPagesKeepTheFigures_data();
    void translatedHelpPagesKeepTheFigures();
    void arabicNumbersTakeTheFullStop();
    void windowInTheSystemLanguage();

private:
    std::unique_ptr<QTranslator> translator_;
};

void TestTranslations::cleanup() {
    if (translator_) {
        QCoreApplication::removeTranslator(translator_.get());
        translator_.reset();
    }
}

void TestTranslations::languageOfTheUser_data() {
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("expected");
    QTest::newRow("German of Germany") << QStringList{"de-DE", "de"} << "de";
    QTest::newRow("German of Switzerland, written with _") << QStringList{"de_CH"} << "de";
    QTest::newRow("Brazilian Portuguese, with its script")
        << QStringList{"pt-BR", "pt-Latn-BR", "pt"} << "pt_BR";
    QTest::newRow("Portuguese of Portugal: English")
        << QStringList{"pt-PT", "pt-Latn-PT", "pt"} << "";
    QTest::newRow("Arabic of Egypt") << QStringList{"ar-EG", "ar-Arab-EG", "ar"} << "ar";
    QTest::newRow("French of Canada") << QStringList{"fr-CA", "fr"} << "fr";
    QTest::newRow("Spanish of Mexico") << QStringList{"es-MX", "es-419", "es"} << "es";
    QTest::newRow("English of the US") << QStringList{"en-US", "en"} << "";
    QTest::newRow("English before German") << QStringList{"en-GB", "en", "de"} << "";
    QTest::newRow("German before English") << QStringList{"de-AT", "de", "en"} << "de";
    QTest::newRow("unknown, then French") << QStringList{"xx-YY", "fr"} << "fr";
    QTest::newRow("Italian only: English") << QStringList{"it-IT", "it"} << "";
    QTest::newRow("C") << QStringList{"C"} << "";
    QTest::newRow("garbage") << QStringList{"@@", "-", "!x-"} << "";
    QTest::newRow("none") << QStringList{} << "";
}

void TestTranslations::languageOfTheUser() {
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, expected);
    const QString found =
        firstLanguage([](const QString& name) { return shipped.contains(name); }, uiLanguages);
    QVERIFY2(found == expected,
             qPrintable(QString("%1 gave \"%2\" (%3), not \"%4\"")
                            .arg(uiLanguages.join(','), found,
                                 preferredLanguages(uiLanguages).join(','), expected)));
}

void TestTranslations::everyTranslationIsBuiltIn() {
    QFETCH(QString, language);
    QTranslator translator;
    if (language.isEmpty()) {
        QVERIFY(!loadProgramTranslation(translator, "en")); // English is the source, no translation
        return;
    }
    QVERIFY2(loadProgramTranslation(translator, language), qPrintable(language));
    QCOMPARE(translator.language(), language);
}

// Every caption of the window at ratio 1, in the font the window draws it
// in, within its box; English captions in the window's own fonts.
void TestTranslations::captionsFitTheirBoxes() {
    QFETCH(QString, language);
    if (!language.isEmpty()) {
        translator_ = std::make_unique<QTranslator>();
        QVERIFY(loadProgramTranslation(*translator_, language));
        // Qt installs no translator that translates nothing, as an unfinished one does.
        QVERIFY(QCoreApplication::installTranslator(translator_.get()) || translator_->isEmpty());
    }
    TForm1 form;
    QStringList tooWide;
    const auto check = [&](const QString& what, const QFont& font, const QString& text, int room) {
        const qreal width = QFontMetricsF(font).horizontalAdvance(text);
        if (width > room) {
            tooWide << QString("%1 \"%2\": %3 of %4 pixels").arg(what, text).arg(width).arg(room);
        }
    };
    for (const char* name : {"dataBtn", "resetBtn", "helpBtn"}) {
        auto* button = form.findChild<TSpeedButton*>(name);
        QVERIFY(button);
        QStringList captions{button->caption()};
        if (QByteArray(name) == "dataBtn") {
            captions << TForm1::tr("hide data");
        }
        for (const QString& caption : captions) {
            button->setCaption(caption);
            check(name, button->captionFont(), caption, button->width() - 2 * ui::captionMargin);
            if (language.isEmpty()) {
                QVERIFY2(button->captionFont() == button->font(),
                         qPrintable(caption + " was made smaller"));
            }
        }
    }
    for (const char* name : {"Label1", "Label2", "Label3", "Label4", "Label5"}) {
        const auto* label = form.findChild<QLabel*>(name);
        QVERIFY(label);
        check(name, label->font(), label->text(), label->width());
        if (language.isEmpty()) {
            QVERIFY2(!label->testAttribute(Qt::WA_SetFont), name);
        }
    }
    // The readout's titles end before its names, and its names before the
    // widest value the readout writes, right-aligned.
    const QFont readoutFont = cellFont(canvas::typeface, readout::rowHeight, true);
    const int widestValue = qCeil(QFontMetricsF(readoutFont).horizontalAdvance("00.000"));
    for (const TReadoutRow& row : readoutRows(TFormTestAccess::model(form))) {
        const int cell = readoutTitleCell(row.title);
        check("readout title", cellFont(canvas::typeface, cell, true), row.title,
              readout::titleRoom);
        if (language.isEmpty()) {
            QVERIFY2(cell == readout::rowHeight, qPrintable(row.title + " was made smaller"));
        }
        check("readout name", readoutFont, row.name,
              readout::valueRight - widestValue - readout::nameX);
    }
    check("status line", form.findChild<QLabel*>("msglabel")->font(),
          TForm1::tr("error: limits exceeded"), ui::placeOf("msglabel").width());
    QVERIFY2(tooWide.isEmpty(), qPrintable(tooWide.join('\n')));
}

// A caption that fits keeps the button's font; one too wide gets a smaller
// font of the same typeface, in which it fits.
void TestTranslations::captionShrinksOnlyWhenTooLong() {
    const QFont font = cellFont(canvas::typeface, 16, true);
    QCOMPARE(fittingFont(font, "show data", 93), font);
    const QString longer = "Messwerte anzeigen";
    QVERIFY(QFontMetricsF(font).horizontalAdvance(longer) > 93);
    const QFont smaller = fittingFont(font, longer, 93);
    QVERIFY(QFontMetricsF(smaller).horizontalAdvance(longer) <= 93);
    QVERIFY(QFontMetrics(smaller).height() < QFontMetrics(font).height());
    QCOMPARE(smaller.family(), font.family());
    QCOMPARE(smaller.bold(), true);
    // The largest that fits: one pixel more of cell height does not.
    const QFont oneLarger = cellFont(canvas::typeface, QFontMetrics(smaller).height() + 1, true);
    QVERIFY(QFontMetricsF(oneLarger).horizontalAdvance(longer) > 93);
}

// A readout title too long for its room is written smaller, ending within
// it, so that no language needs to abbreviate it; English keeps the
// readout's size.
void TestTranslations::longReadoutTitleShrinksWithinItsRoom() {
    QCOMPARE(readoutTitleCell("load1"), readout::rowHeight);
    const QString title = QStringLiteral("Seilstück1");
    QVERIFY(readoutTitleCell(title) < readout::rowHeight);
    QImage image(scene::width, scene::height, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        TCanvas c(&image);
        drawReadout(c, {{title, QStringLiteral("F= "), QStringLiteral("1.190")}});
    }
    int right = -1;
    for (int y = readout::top; y < readout::top + readout::rowHeight; ++y) {
        for (int x = readout::titleX; x < readout::nameX; ++x) {
            if (image.pixel(x, y) != qRgb(255, 255, 255)) {
                right = std::max(right, x);
            }
        }
    }
    QVERIFY2(right > readout::titleX && right < readout::titleX + readout::titleRoom,
             qPrintable(QString("the title ends at x = %1").arg(right)));
}

void TestTranslations::helpPageOfEachLanguage_data() {
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("page");
    for (const QString& language : shipped) {
        QStringList tags{QString(language).replace(u'_', u'-')};
        if (language == "pt_BR") {
            tags << "pt";
        }
        QTest::newRow(qPrintable(language)) << tags << "zerlinth/help/" + language + "/index.html";
    }
    QTest::newRow("Brazilian with its script")
        << QStringList{"pt-BR", "pt-Latn-BR", "pt"} << "zerlinth/help/pt_BR/index.html";
    QTest::newRow("Italian: English") << QStringList{"it-IT", "it"} << "zerlinth/help/index.html";
    QTest::newRow("English before German")
        << QStringList{"en-US", "de"} << "zerlinth/help/index.html";
    QTest::newRow("garbage: English") << QStringList{"@@"} << "zerlinth/help/index.html";
}

void TestTranslations::helpPageOfEachLanguage() {
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, page);
    const QUrl url = helpPageUrl(uiLanguages);
    QVERIFY2(url.toLocalFile().endsWith("/share/" + page), qPrintable(url.toString()));
    QVERIFY(QFile::exists(url.toLocalFile()));
}

void TestTranslations::translatedHelpPagesKeepTheFigures_data() {
    QTest::addColumn<QString>("language");
    for (const QString& language : shipped) {
        QTest::newRow(qPrintable(language)) << language;
    }
}

// Each page has the English page's figures and sections (tst_validators runs
// tidy on it).
void TestTranslations::translatedHelpPagesKeepTheFigures() {
    QFETCH(QString, language);
    const auto read = [](const QString& relative) {
        QFile file(installedDataFile(relative));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    };
    const QString english = read(helpPageFor({}));
    const QString page = read(helpPageFor(language));
    QVERIFY(!english.isEmpty() && !page.isEmpty());
    for (const char* part : {"<svg", "<h2 ", "<figure", "<table"}) {
        QVERIFY2(page.count(part) == english.count(part), part);
    }
    QVERIFY(page.contains("Zerlinth " ZERLINTH_VERSION));
}

// The numbers the window writes and speaks to an Arabic user, in the
// readout, the screen reader's words (the force view's too) and the
// clipboard's text: with the digits 0-9 the decimal
// mark is the full stop, as glibc's ar_EG writes it, never the Arabic
// decimal mark (U+066B), which beside a Latin digit reads as a thousands
// comma (tst_translation_gate checks the translated texts the same way).
void TestTranslations::arabicNumbersTakeTheFullStop() {
    translator_ = std::make_unique<QTranslator>();
    QVERIFY(loadProgramTranslation(*translator_, "ar"));
    QVERIFY(QCoreApplication::installTranslator(translator_.get()));
    const QLocale arabic(QLocale::Arabic, QLocale::Egypt);
    TForm1 form;
    const TCableModel& model = TFormTestAccess::model(form);
    QStringList texts{readoutWords(model, arabic),
                      describeCable(model, statusText(TStatus::ok), arabic),
                      describeForces(model, arabic), pictureText(model, arabic)};
    for (const TReadoutRow& row : readoutRows(model, arabic)) {
        texts << row.value;
    }
    const QRegularExpression mixed(QStringLiteral("[0-9]\u066B|\u066B[0-9]"));
    QStringList found;
    for (const QString& text : texts) {
        if (text.contains(mixed)) {
            found << text;
        }
    }
    QVERIFY2(found.isEmpty(),
             qPrintable("Latin digits beside the Arabic decimal mark:\n" + found.join(u'\n')));
    // And each of them writes its decimal numbers with the full stop.
    const QRegularExpression point(QStringLiteral("[0-9]\\.[0-9]"));
    for (const QString& text : texts) {
        QVERIFY2(text.contains(point), qPrintable(text));
    }
}

namespace {

QStringList heard;

void hear(QtMsgType, const QMessageLogContext&, const QString& text) {
    heard << text;
}

} // namespace

// Under a LANG of its own (tests/CMakeLists.txt runs it alone so), or in
// the English locale with the other functions: the language the program
// takes, its direction and the window's places, and not a word on the way,
// whatever LANG holds.
void TestTranslations::windowInTheSystemLanguage() {
    QVERIFY2(qEnvironmentVariableIsSet("ZERLINTH_EXPECTED_LANGUAGE"),
             "run with LANG and ZERLINTH_EXPECTED_LANGUAGE set, as tests/CMakeLists.txt does");
    const QString expected = qEnvironmentVariable("ZERLINTH_EXPECTED_LANGUAGE");
    heard.clear();
    const QtMessageHandler previous = qInstallMessageHandler(hear);
    installTranslations();
    {
        TForm1 form;
        qInstallMessageHandler(previous);
        QVERIFY2(heard.isEmpty(), qPrintable(heard.join('\n')));
        QCOMPARE(programLanguage(), expected);
        // Arabic is written from right to left; the window's controls keep
        // their places, in the order of the cable's lines and loads.
        QCOMPARE(QApplication::layoutDirection(),
                 expected == "ar" ? Qt::RightToLeft : Qt::LeftToRight);
        for (QWidget* child : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            const QRect place = ui::placeOf(child->objectName().toStdString());
            QCOMPARE(child->geometry(),
                     child->objectName() == "PaintBox1" ? ui::paintBoxRect : place);
        }
        QTranslator own;
        const QString ok = !expected.isEmpty() && loadProgramTranslation(own, expected)
                               ? own.translate("TForm1", "OK")
                               : QString();
        QCOMPARE(TFormTestAccess::status(form), ok.isEmpty() ? QString("OK") : ok);
    }
}

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
