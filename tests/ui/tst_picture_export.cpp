// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The picture outside the window: the PNG is the window's picture pixel for
// pixel, the SVG the same drawing with its texts as text, the printed page
// the picture fitted to it with its caption; the clipboard's image and
// numbers; the save dialog's kinds of file; a file that cannot be written
// leaves nothing behind and is said; the picture's menu and its shortcuts;
// a lesson the window starts with.

#include "form_test_access.h"
#include "picture_export.h"
#include "picture_words.h"
#include "readout.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QXmlStreamReader>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <memory>

#include <sys/resource.h>

using A = TFormTestAccess;

Q_DECLARE_METATYPE(TWriteFailure)

namespace {

TLesson lessonOf(const QList<int>& cable, bool showData = false, bool showForces = false) {
    TLesson lesson;
    for (int i = 0; i < 3; ++i) {
        lesson.lengths[std::size_t(i)] = std::uint8_t(cable[i]);
    }
    for (int i = 0; i < 2; ++i) {
        lesson.weights[std::size_t(i)] = std::uint8_t(cable[3 + i]);
    }
    lesson.showData = showData;
    lesson.showForces = showForces;
    return lesson;
}

TSpeedButton* button(TForm1& form, const char* name) {
    auto* b = form.findChild<TSpeedButton*>(name);
    if (!b) {
        qFatal("no button %s", name);
    }
    return b;
}

// The window with the lesson's cable, shown, with its readout when asked.
std::unique_ptr<TForm1> windowWith(const TLesson& lesson, qreal scale = 1.0) {
    auto form = std::make_unique<TForm1>(nullptr, scale, lesson);
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get())) {
        qFatal("the window was never exposed");
    }
    if (lesson.showData && !QTest::qWaitFor([&] { return A::dataBtn(*form)->Tag() == 1; })) {
        qFatal("the lesson's readout never came");
    }
    return form;
}

QImage rgb(const QImage& image) {
    return image.convertToFormat(QImage::Format_RGB32);
}

// How many pixels differ, and by at most how much in a channel.
struct TDifference {
    int pixels = 0;
    int most = 0;
};
TDifference difference(const QImage& a, const QImage& b, int tolerance = 0) {
    TDifference d;
    const QImage x = rgb(a), y = rgb(b);
    if (x.size() != y.size()) {
        return {x.width() * x.height(), 255};
    }
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col) {
            const int most = std::max({std::abs(qRed(p[col]) - qRed(q[col])),
                                       std::abs(qGreen(p[col]) - qGreen(q[col])),
                                       std::abs(qBlue(p[col]) - qBlue(q[col]))});
            d.most = std::max(d.most, most);
            d.pixels += most > tolerance;
        }
    }
    return d;
}

// Answers the next modal dialog of that kind once it is up: the answer
// accepts or rejects it.
template <typename TDialog> void whenShown(std::function<void(TDialog*)> answer) {
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, answer] {
        if (auto* dialog = qobject_cast<TDialog*>(QApplication::activeModalWidget());
            dialog && dialog->isVisible()) {
            poll->stop();
            poll->deleteLater();
            answer(dialog);
        }
    });
    poll->start(10);
}

// Types the name into the open file dialog's name field, as a user would.
void typeName(QFileDialog* dialog, const QString& name) {
    auto* field = dialog->findChild<QLineEdit*>("fileNameEdit");
    if (!field) {
        qFatal("the file dialog has no name field");
    }
    field->setText(name);
}

// A poppler tool's output; empty, with the reason in why, when it cannot run.
QByteArray runTool(const QString& tool, const QStringList& arguments, QString* why) {
    QProcess p;
    p.start(tool, arguments);
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        *why = tool +
               " did not run (poppler-utils is in scripts/packages.txt): " + p.errorString() + ' ' +
               QString::fromLocal8Bit(p.readAllStandardError());
        return {};
    }
    return p.readAllStandardOutput();
}

// The page of a PDF as a grey image, 40 pixels to the inch.
QImage pdfPage(const QString& pdf, QString* why) {
    QTemporaryDir dir;
    if (runTool("pdftoppm", {"-r", "40", "-gray", "-singlefile", pdf, dir.filePath("page")}, why)
            .isNull() &&
        !why->isEmpty()) {
        return {};
    }
    QImage page(dir.filePath("page.pgm"));
    if (page.isNull()) {
        *why = "pdftoppm wrote no page";
    }
    return page;
}

} // namespace

class TestPictureExport : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pngIsTheWindowsPicture_data();
    void pngIsTheWindowsPicture();
    void svgIsTheDrawingWithItsTexts_data();
    void svgIsTheDrawingWithItsTexts();
    void printedPageHasThePictureAndCaption_data();
    void printedPageHasThePictureAndCaption();
    void clipboardHoldsImageAndNumbers_data();
    void clipboardHoldsImageAndNumbers();
    void saveDialogWritesEachKind_data();
    void saveDialogWritesEachKind();
    void cancelledAndRefusedSavesAreSaid_data();
    void cancelledAndRefusedSavesAreSaid();
    void printWithoutPrinterGoesToPdf();
    void unwritableFilesLeaveNothing_data();
    void unwritableFilesLeaveNothing();
    void menuListsTheActionsWithShortcuts_data();
    void menuListsTheActionsWithShortcuts();
    void shortcutsWorkAnywhereInTheWindow_data();
    void shortcutsWorkAnywhereInTheWindow();
    void lessonStartsTheWindow();
    void forcesLeaveTheWindowAsShown();

private:
    QTemporaryDir home;
    QByteArray savedHome, savedConfig;
    QLocale savedLocale;
    rlimit savedLimit{};
    bool limited = false;
};

void TestPictureExport::init() {
    savedHome = qgetenv("HOME");
    savedConfig = qgetenv("XDG_CONFIG_HOME");
    savedLocale = QLocale();
    QVERIFY(home.isValid());
    // Files proposed in the home folder, a fresh one for each test.
    QDir(home.path()).removeRecursively();
    QVERIFY(QDir().mkpath(home.path()));
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.filePath(".config").toLocal8Bit());
}

void TestPictureExport::cleanup() {
    qputenv("HOME", savedHome);
    if (savedConfig.isNull()) {
        qunsetenv("XDG_CONFIG_HOME");
    } else {
        qputenv("XDG_CONFIG_HOME", savedConfig);
    }
    QLocale::setDefault(savedLocale);
    if (limited) {
        setrlimit(RLIMIT_FSIZE, &savedLimit);
        std::signal(SIGXFSZ, SIG_DFL);
        limited = false;
    }
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (qobject_cast<QDialog*>(w) && w->isVisible()) {
            w->close();
        }
    }
}

void TestPictureExport::pngIsTheWindowsPicture_data() {
    QTest::addColumn<QList<int>>("cable");
    QTest::addColumn<bool>("readout");
    QTest::addColumn<QStringList>("presses"); // buttons clicked before, so the picture is redrawn
    QTest::addColumn<qreal>("scale");         // the window's own, on a small screen
    QTest::addColumn<bool>("forces");         // with the force view

    QTest::newRow("starting cable")
        << QList<int>{12, 12, 12, 1, 1} << false << QStringList{} << 1.0 << false;
    QTest::newRow("starting cable, readout")
        << QList<int>{12, 12, 12, 1, 1} << true << QStringList{} << 1.0 << false;
    QTest::newRow("10 20 8, 3 5, readout")
        << QList<int>{10, 20, 8, 3, 5} << true << QStringList{} << 1.0 << false;
    QTest::newRow("load below the picture")
        << QList<int>{24, 24, 2, 1, 25} << false << QStringList{} << 1.0 << false;
    QTest::newRow("after presses, readout again")
        << QList<int>{16, 17, 17, 25, 1} << true << QStringList{"load2plus", "line1min", "dataBtn"}
        << 1.0 << false;
    QTest::newRow("window at 0.76")
        << QList<int>{10, 20, 8, 3, 5} << false << QStringList{} << 0.76 << false;
    QTest::newRow("window at 0.76, readout")
        << QList<int>{10, 20, 8, 3, 5} << true << QStringList{} << 0.76 << false;
    QTest::newRow("10 20 8, 3 5, forces, readout")
        << QList<int>{10, 20, 8, 3, 5} << true << QStringList{} << 1.0 << true;
    QTest::newRow("forces after presses") << QList<int>{16, 17, 17, 25, 1} << false
                                          << QStringList{"load2plus", "line1min"} << 1.0 << true;
    QTest::newRow("window at 0.76, forces, readout")
        << QList<int>{10, 20, 8, 3, 5} << true << QStringList{} << 0.76 << true;
}

// At the screen's own pixels the PNG is what the scene area shows, readout
// and all (run once more at a pixel ratio of 2, tests/CMakeLists.txt).
void TestPictureExport::pngIsTheWindowsPicture() {
    QFETCH(QList<int>, cable);
    QFETCH(bool, readout);
    QFETCH(QStringList, presses);
    QFETCH(qreal, scale);
    QFETCH(bool, forces);
    const auto form = windowWith(lessonOf(cable, readout, forces), scale);
    for (const QString& name : presses) {
        QTest::mouseClick(button(*form, qPrintable(name)), Qt::LeftButton);
    }
    QCOMPARE(A::paintBox(*form)->readout().empty(), !readout);
    QCOMPARE(form->forcesDrawn() != nullptr, forces);
    const QImage area = A::shownScene(*form);
    const qreal ratio = form->devicePixelRatioF();
    const QImage png =
        QImage::fromData(pngBytes(pictureImage(A::model(*form), A::paintBox(*form)->readout(),
                                               scale, ratio, form->forcesDrawn())),
                         "PNG");
    // The area's edges are rounded to the scale and then to the ratio, the
    // picture's to both at once: at 0.76 on a screen of ratio 2 the area is
    // a device pixel wider than the picture, and that pixel shows none of it.
    const QSize spare = area.size() - png.size();
    QVERIFY2(spare.width() >= 0 && spare.height() >= 0 && spare.width() <= 1 &&
                 spare.height() <= 1 && (scale != 1.0 || spare.isNull()),
             qPrintable(QString("picture %1 x %2, area %3 x %4")
                            .arg(png.width())
                            .arg(png.height())
                            .arg(area.width())
                            .arg(area.height())));
    const QImage shown = area.copy(QRect(QPoint(0, 0), png.size()));
    const TDifference d = difference(png, shown);
    QVERIFY2(d.pixels == 0, qPrintable(QString("%1 pixels differ, by up to %2, at ratio %3")
                                           .arg(d.pixels)
                                           .arg(d.most)
                                           .arg(ratio)));
}

void TestPictureExport::svgIsTheDrawingWithItsTexts_data() {
    QTest::addColumn<QList<int>>("cable");
    QTest::addColumn<bool>("readout");
    QTest::newRow("starting cable") << QList<int>{12, 12, 12, 1, 1} << false;
    QTest::newRow("10 20 8, 3 5, readout") << QList<int>{10, 20, 8, 3, 5} << true;
    QTest::newRow("weights 25 and 1, readout") << QList<int>{12, 12, 12, 25, 1} << true;
}

// Read back by Qt's SVG renderer, the drawing is the PNG but for the
// smoothing of its edges and letters; every number, title and value of the
// picture is a text element, and nothing in it is a bitmap.
void TestPictureExport::svgIsTheDrawingWithItsTexts() {
    QFETCH(QList<int>, cable);
    QFETCH(bool, readout);
    TCableModel model;
    QVERIFY(startLesson(model, lessonOf(cable)));
    const std::vector<TReadoutRow> rows = readout ? readoutRows(model) : std::vector<TReadoutRow>();
    const QByteArray svg = pictureSvg(model, rows);
    QVERIFY(!svg.isEmpty());

    QSvgRenderer renderer(svg);
    QVERIFY(renderer.isValid());
    QCOMPARE(renderer.viewBox(), QRect(0, 0, 1081, 821));
    QImage drawn(1081, 821, QImage::Format_RGB32);
    drawn.fill(Qt::white);
    QPainter p(&drawn);
    renderer.render(&p);
    p.end();
    const QImage png = pictureImage(model, rows);
    // Edges and letters are smoothed differently: beyond a shade, a few
    // pixels in three hundred differ (the readout left out would be some
    // three times as many), and seen from afar, at a quarter of the size,
    // all but a few agree (the readout left out: some 500 do not).
    const TDifference near = difference(drawn, png, 64);
    QVERIFY2(near.pixels < 1081 * 821 / 300,
             qPrintable(QString("%1 pixels differ by more than 64").arg(near.pixels)));
    const auto quarter = [](const QImage& image) {
        return image.scaled(270, 205, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    };
    const TDifference far = difference(quarter(drawn), quarter(png), 48);
    QVERIFY2(far.pixels <= 20,
             qPrintable(QString("seen from afar, %1 pixels differ by more than 48, by up to %2")
                            .arg(far.pixels)
                            .arg(far.most)));

    QStringList texts;
    int images = 0;
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement) {
            if (xml.name() == QLatin1String("text")) {
                texts << xml.readElementText();
            } else if (xml.name() == QLatin1String("image")) {
                ++images;
            }
        }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(images, 0);
    QStringList wanted;
    for (int n = 0; n <= 25; ++n) {
        wanted << QString::number(n); // the axes' numbers
    }
    wanted << QString::number(cable[3]) << QString::number(cable[4]);
    for (const TReadoutRow& row : rows) {
        wanted << row.name << row.value;
        if (!row.title.isEmpty()) {
            wanted << row.title;
        }
    }
    for (const QString& text : wanted) {
        QVERIFY2(texts.contains(text),
                 qPrintable("no text \"" + text + "\" in " + texts.join('|')));
    }
    QCOMPARE(texts.size(), 26 + 20 + 2 + (readout ? 5 + 7 + 7 : 0));
    QVERIFY(svg.contains("<desc>" + pictureCaption(model).toUtf8() + "</desc>"));
}

void TestPictureExport::printedPageHasThePictureAndCaption_data() {
    QTest::addColumn<QPageSize::PageSizeId>("page");
    QTest::addColumn<QPageLayout::Orientation>("orientation");
    QTest::addColumn<bool>("readout");
    QTest::newRow("A4") << QPageSize::A4 << QPageLayout::Portrait << false;
    QTest::newRow("A4 across, readout") << QPageSize::A4 << QPageLayout::Landscape << true;
    QTest::newRow("Letter, readout") << QPageSize::Letter << QPageLayout::Portrait << true;
}

// Printed to a PDF, the page holds the caption and the readout as text, and
// the picture as large as the margins let it, in the middle across.
void TestPictureExport::printedPageHasThePictureAndCaption() {
    QFETCH(QPageSize::PageSizeId, page);
    QFETCH(QPageLayout::Orientation, orientation);
    QFETCH(bool, readout);
    TCableModel model;
    QVERIFY(startLesson(model, lessonOf({10, 20, 8, 3, 5})));
    const std::vector<TReadoutRow> rows = readout ? readoutRows(model) : std::vector<TReadoutRow>();
    QTemporaryDir dir;
    const QString pdf = dir.filePath("cable.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(page));
    printer.setPageOrientation(orientation);
    const QMarginsF margins(15, 15, 15, 15); // mm
    printer.setPageMargins(margins, QPageLayout::Millimeter);
    const TWriteResult printed = printPictureToPdf(printer, pdf, model, rows);
    QVERIFY2(printed.ok(), qPrintable(writeFailureWords(pdf, printed)));

    QString why;
    const QString text =
        QString::fromUtf8(runTool("pdftotext", {"-layout", pdf, "-"}, &why)).simplified();
    QVERIFY2(why.isEmpty(), qPrintable(why));
    QVERIFY2(text.contains("Lengths of the lines: 10, 20, 8; weights of the loads: 3, 5"),
             qPrintable(text));
    QCOMPARE(text.contains("23.363"), readout); // load 2's x
    QVERIFY2(text.contains("25"), qPrintable(text));

    const QImage sheet = pdfPage(pdf, &why);
    QVERIFY2(!sheet.isNull(), qPrintable(why));
    const QImage grey = sheet.convertToFormat(QImage::Format_Grayscale8);
    QRect inked;
    int dark = 0;
    for (int y = 0; y < grey.height(); ++y) {
        for (int x = 0; x < grey.width(); ++x) {
            const int v = grey.constScanLine(y)[x];
            if (v < 250) {
                inked |= QRect(x, y, 1, 1);
            }
            dark += v < 128;
        }
    }
    const QString seen = QString("page %1 x %2, ink in %3,%4 %5 x %6, %7 dark pixels")
                             .arg(grey.width())
                             .arg(grey.height())
                             .arg(inked.x())
                             .arg(inked.y())
                             .arg(inked.width())
                             .arg(inked.height())
                             .arg(dark);
    QVERIFY2(dark > grey.width() * grey.height() / 200, qPrintable(seen)); // not blank
    const qreal perMm = 40 / 25.4;
    const QRectF paper = QRectF(QPointF(0, 0), QSizeF(grey.size()));
    const QRectF printable = paper.marginsRemoved(margins * perMm);
    // Within the margins (a pixel of rounding spare), as wide or as high as they let it ...
    QVERIFY2(printable.adjusted(-2, -2, 2, 2).contains(QRectF(inked)), qPrintable(seen));
    QVERIFY2(inked.width() >= printable.width() - 3 || inked.height() >= printable.height() - 3,
             qPrintable(seen));
    // ... in the middle across, its caption under it.
    QVERIFY2(
        std::abs((inked.left() - printable.left()) - (printable.right() - inked.right() - 1)) <= 3,
        qPrintable(seen));
    QVERIFY2(std::abs(inked.top() - printable.top()) <= 3, qPrintable(seen));
}

void TestPictureExport::clipboardHoldsImageAndNumbers_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<bool>("readout");
    QTest::addColumn<QStringList>("lines");
    const QStringList english{
        "Lengths of the lines: 12, 12, 12; weights of the loads: 1, 1",
        "load1 x=\t6.500",
        "load1 y=\t10.087",
        "load2 x=\t18.500",
        "load2 y=\t10.087",
        "line1 F=\t1.190",
        "line2 F=\t0.644",
        "line3 F=\t1.190",
    };
    QTest::newRow("English") << QLocale(QLocale::English) << false << english;
    QTest::newRow("English, readout shown") << QLocale(QLocale::English) << true << english;
    QStringList german = english;
    german.replaceInStrings(".", ",");
    german[0] = english[0];
    QTest::newRow("decimal comma, readout shown") << QLocale(QLocale::German) << true << german;
}

// Copy puts the picture as shown and its numbers as text on the clipboard.
void TestPictureExport::clipboardHoldsImageAndNumbers() {
    QFETCH(QLocale, locale);
    QFETCH(bool, readout);
    QFETCH(QStringList, lines);
    QLocale::setDefault(locale);
    QGuiApplication::clipboard()->clear();
    const auto form = windowWith(lessonOf({12, 12, 12, 1, 1}, readout));
    form->copyPicture();
    QCOMPARE(A::status(*form), pictureCopiedText());
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data && data->hasImage() && data->hasText());
    const QImage image = qvariant_cast<QImage>(data->imageData());
    const TDifference d = difference(image, A::shownScene(*form));
    QVERIFY2(d.pixels == 0, qPrintable(QString("%1 pixels differ").arg(d.pixels)));
    QCOMPARE(data->text(), lines.join('\n') + '\n');
}

void TestPictureExport::saveDialogWritesEachKind_data() {
    QTest::addColumn<int>("kind");      // of the dialog's list: PNG 1, 2 and 4 times, SVG
    QTest::addColumn<QString>("typed"); // empty: the name proposed
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("pixels"); // of a PNG; empty for SVG
    const QString proposed = "cable-10-20-8-w3-5";
    QTest::newRow("as on the screen, name proposed")
        << 0 << "" << proposed + ".png" << QSize(1081, 821);
    QTest::newRow("twice the size") << 1 << "" << proposed + ".png" << QSize(2162, 1642);
    QTest::newRow("four times the size") << 2 << "" << proposed + ".png" << QSize(4324, 3284);
    QTest::newRow("SVG chosen: the name follows") << 3 << "" << proposed + ".svg" << QSize();
    QTest::newRow("SVG by its name, PNG chosen") << 0 << "mine.svg"
                                                 << "mine.svg" << QSize();
    QTest::newRow("no suffix: the kind's") << 1 << "mine"
                                           << "mine.png" << QSize(2162, 1642);
}

// Through the file dialog: the kind chosen, the name proposed or typed, and
// then the status line saying where it went.
void TestPictureExport::saveDialogWritesEachKind() {
    QFETCH(int, kind);
    QFETCH(QString, typed);
    QFETCH(QString, file);
    QFETCH(QSize, pixels);
    const auto form = windowWith(lessonOf({10, 20, 8, 3, 5}, true));
    const QImage shown = A::shownScene(*form);
    QString proposed;
    QStringList kinds;
    whenShown<QFileDialog>([&](QFileDialog* dialog) {
        proposed = dialog->selectedFiles().value(0);
        kinds = dialog->nameFilters();
        auto* combo = dialog->findChild<QComboBox*>("fileTypeCombo");
        if (combo && kind != combo->currentIndex()) {
            combo->setCurrentIndex(kind);
            emit combo->activated(kind);
            emit combo->textActivated(combo->itemText(kind));
        }
        if (!typed.isEmpty()) {
            typeName(dialog, typed);
        }
        static_cast<QDialog*>(dialog)->accept();
    });
    form->savePicture();
    QCOMPARE(QFileInfo(proposed).fileName(), QString("cable-10-20-8-w3-5.png"));
    QCOMPARE(QFileInfo(proposed).absolutePath(), home.path());
    QCOMPARE(kinds.size(), 4);
    QCOMPARE(A::status(*form), savedToText(file));
    const QString path = home.filePath(file);
    QVERIFY2(QFile::exists(path), qPrintable(path));
    if (pixels.isEmpty()) {
        QSvgRenderer svg(path);
        QVERIFY(svg.isValid());
        QCOMPARE(svg.viewBox(), QRect(0, 0, 1081, 821));
        return;
    }
    const QImage saved(path, "PNG");
    QCOMPARE(saved.size(), pixels);
    // In a document it is as large as on the screen, whatever its pixels.
    QCOMPARE(saved.dotsPerMeterX(), qRound(96 / 0.0254 * pixels.width() / 1081));
    if (pixels == QSize(1081, 821)) {
        QCOMPARE(difference(saved, shown).pixels, 0);
    }
}

void TestPictureExport::cancelledAndRefusedSavesAreSaid_data() {
    QTest::addColumn<bool>("print");
    QTest::addColumn<QString>("typed"); // empty: the dialog is cancelled
    QTest::addColumn<QString>("status");
    QTest::newRow("save cancelled") << false << "" << saveCancelledText();
    QTest::newRow("print cancelled") << true << "" << printCancelledText();
    // Root may write anywhere but in /proc, where nobody makes files.
    QTest::newRow("save into /proc")
        << false << "/proc/cable.png"
        << notSavedText("cable.png", "the folder /proc cannot be written");
}

void TestPictureExport::cancelledAndRefusedSavesAreSaid() {
    QFETCH(bool, print);
    QFETCH(QString, typed);
    QFETCH(QString, status);
    const auto form = windowWith(lessonOf({10, 20, 8, 3, 5}));
    const auto answer = [&](QDialog* dialog) {
        if (typed.isEmpty()) {
            dialog->reject();
            return;
        }
        typeName(static_cast<QFileDialog*>(dialog), typed);
        dialog->accept();
    };
    if (print) {
        whenShown<QPrintDialog>(answer);
        form->printPicture();
    } else {
        whenShown<QFileDialog>(answer);
        form->savePicture();
    }
    QCOMPARE(A::status(*form), status);
    QCOMPARE(QDir(home.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    QVERIFY(!QFile::exists("/proc/cable.png"));
}

// Without a printer the dialog offers a PDF file named for the cable, in
// the home folder here, and says so while it is open.
void TestPictureExport::printWithoutPrinterGoesToPdf() {
    QVERIFY2(QPrinterInfo::availablePrinters().isEmpty(),
             "run with CUPS_SERVER naming no server (tests/CMakeLists.txt): printers were found");
    const auto form = windowWith(lessonOf({10, 20, 8, 3, 5}, true));
    QString statusWhileOpen;
    whenShown<QPrintDialog>([&](QPrintDialog* dialog) {
        statusWhileOpen = A::status(*form);
        dialog->accept();
    });
    form->printPicture();
    QCOMPARE(statusWhileOpen, noPrinterText());
    QCOMPARE(A::status(*form), printedToText("cable-10-20-8-w3-5.pdf"));
    const QString pdf = home.filePath("cable-10-20-8-w3-5.pdf");
    QString why;
    const QString text =
        QString::fromUtf8(runTool("pdftotext", {"-layout", pdf, "-"}, &why)).simplified();
    QVERIFY2(why.isEmpty(), qPrintable(why));
    QVERIFY2(text.contains("Lengths of the lines: 10, 20, 8; weights of the loads: 3, 5"),
             qPrintable(text));
    QVERIFY2(text.contains("23.363"), qPrintable(text)); // the readout, shown when asked
    QCOMPARE(QFileInfo(pdf).permissions() & QFileDevice::ReadOther, QFileDevice::ReadOther);
}

void TestPictureExport::unwritableFilesLeaveNothing_data() {
    QTest::addColumn<bool>("pdf");       // printed to a PDF, else a PNG written
    QTest::addColumn<QString>("where");  // the file; @ is a fresh folder
    QTest::addColumn<bool>("sizeLimit"); // writes stop after 4 KB, as on a full disk
    QTest::addColumn<TWriteFailure>("failure");
    QTest::addColumn<QString>("words"); // @ as above
    for (const bool pdf : {false, true}) {
        const QString file = pdf ? "cable.pdf" : "cable.png";
        const auto name = [&](const char* what) {
            return QByteArray(pdf ? "PDF, " : "PNG, ") + what;
        };
        // Root may write anywhere but in /proc, where nobody makes files.
        QTest::newRow(name("/proc"))
            << pdf << "/proc/" + file << false << TWriteFailure::folderNotWritable
            << "the folder /proc cannot be written";
        QTest::newRow(name("under a file"))
            << pdf << "@/plain/" + file << false << TWriteFailure::noFolder
            << "there is no folder @/plain";
        QTest::newRow(name("missing folder"))
            << pdf << "@/none/" + file << false << TWriteFailure::noFolder
            << "there is no folder @/none";
        QTest::newRow(name("stopped half-way"))
            << pdf << "@/" + file << true << (pdf ? TWriteFailure::diskFull : TWriteFailure::other)
            << (pdf ? "the disk is full" : QString::fromLocal8Bit(std::strerror(EFBIG)));
    }
}

// Nothing is left under the name, nor beside it, and an older file of that
// name is as it was.
void TestPictureExport::unwritableFilesLeaveNothing() {
    QFETCH(bool, pdf);
    QFETCH(QString, where);
    QFETCH(bool, sizeLimit);
    QFETCH(TWriteFailure, failure);
    QFETCH(QString, words);
    QTemporaryDir dir;
    const QString path = QString(where).replace('@', dir.path());
    words.replace('@', dir.path());
    QFile plain(dir.filePath("plain")); // a file, where a folder is looked for
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    if (sizeLimit) {
        QFile older(path);
        QVERIFY(older.open(QIODevice::WriteOnly));
        older.write("older");
        older.close();
        QVERIFY(getrlimit(RLIMIT_FSIZE, &savedLimit) == 0);
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = savedLimit;
        small.rlim_cur = 4096;
        QVERIFY(setrlimit(RLIMIT_FSIZE, &small) == 0);
        limited = true;
    }
    TCableModel model;
    QVERIFY(startLesson(model, lessonOf({10, 20, 8, 3, 5})));
    TWriteResult result;
    if (pdf) {
        QPrinter printer(QPrinter::HighResolution);
        result = printPictureToPdf(printer, path, model, readoutRows(model));
    } else {
        result = writeWhole(path, pngBytes(pictureImage(model, readoutRows(model))));
    }
    if (limited) {
        setrlimit(RLIMIT_FSIZE, &savedLimit);
        std::signal(SIGXFSZ, SIG_DFL);
        limited = false;
    }
    QCOMPARE(result.failure, failure);
    QCOMPARE(writeFailureWords(path, result), words);
    const QStringList left =
        QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files | QDir::Hidden);
    if (sizeLimit) {
        QCOMPARE(left, (QStringList{QFileInfo(path).fileName(), "plain"}));
        QFile older(path);
        QVERIFY(older.open(QIODevice::ReadOnly));
        QCOMPARE(older.readAll(), QByteArray("older"));
    } else {
        QVERIFY(!QFile::exists(path));
    }
}

void TestPictureExport::menuListsTheActionsWithShortcuts_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("right button") << "right button";
    QTest::newRow("Menu key") << "Menu key";
    QTest::newRow("Shift+F10") << "Shift+F10";
}

// The menu of the picture lists copy, save and print with their shortcuts,
// and apart from them the force view's entry with its check mark and key;
// choosing by its key does the action.
void TestPictureExport::menuListsTheActionsWithShortcuts() {
    QFETCH(QString, how);
    const auto form = windowWith(lessonOf({10, 20, 8, 3, 5}));
    TPaintBox* picture = A::paintBox(*form);
    QStringList entries;
    auto* poll = new QTimer(form.get());
    connect(poll, &QTimer::timeout, poll, [&, poll] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu || !menu->isVisible()) {
            return;
        }
        poll->stop();
        for (QAction* action : menu->actions()) {
            entries << (action->isSeparator()
                            ? QString("--")
                            : action->text() + ' ' + action->shortcut().toString() +
                                  (action->isCheckable() ? (action->isChecked() ? " [x]" : " [ ]")
                                                         : "") +
                                  (action->isShortcutVisibleInContextMenu() ? "" : " (hidden)"));
        }
        QTest::keyClick(menu, Qt::Key_C);
    });
    poll->start(10);
    const QPoint inside(300, 200);
    if (how == "right button") {
        QContextMenuEvent event(QContextMenuEvent::Mouse, inside, picture->mapToGlobal(inside));
        QApplication::sendEvent(picture, &event);
    } else if (how == "Menu key") {
        // What the window system sends the focused picture for the Menu key.
        picture->setFocus(Qt::TabFocusReason);
        QContextMenuEvent event(QContextMenuEvent::Keyboard, picture->rect().center(),
                                picture->mapToGlobal(picture->rect().center()));
        QApplication::sendEvent(picture, &event);
    } else {
        picture->setFocus(Qt::TabFocusReason);
        QTest::keyClick(picture, Qt::Key_F10, Qt::ShiftModifier);
    }
    QTRY_COMPARE(entries, (QStringList{"&Copy Ctrl+C", "&Save… Ctrl+S", "&Print… Ctrl+P", "--",
                                       "Show &forces F [ ]"}));
    QTRY_COMPARE(A::status(*form), pictureCopiedText());
}

void TestPictureExport::shortcutsWorkAnywhereInTheWindow_data() {
    QTest::addColumn<QString>("focus"); // the window, a button or the picture
    QTest::addColumn<int>("key");
    for (const char* focus : {"window", "line1plus", "picture"}) {
        for (const auto& [name, key] :
             {std::pair{"Ctrl+C", int(Qt::Key_C)}, std::pair{"Ctrl+S", int(Qt::Key_S)},
              std::pair{"Ctrl+P", int(Qt::Key_P)}}) {
            QTest::newRow(qPrintable(QString("%1 on %2").arg(name, focus))) << focus << key;
        }
    }
}

void TestPictureExport::shortcutsWorkAnywhereInTheWindow() {
    QFETCH(QString, focus);
    QFETCH(int, key);
    const auto form = windowWith(lessonOf({10, 20, 8, 3, 5}));
    QApplication::setActiveWindow(form.get());
    QWidget* target = focus == "window"    ? static_cast<QWidget*>(form.get())
                      : focus == "picture" ? static_cast<QWidget*>(A::paintBox(*form))
                                           : button(*form, qPrintable(focus));
    target->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), target);
    bool dialogShown = false;
    const auto cancel = [&](QDialog* dialog) {
        dialogShown = true;
        dialog->reject();
    };
    if (key == Qt::Key_S) {
        whenShown<QFileDialog>(cancel);
    } else if (key == Qt::Key_P) {
        whenShown<QPrintDialog>(cancel);
    }
    QTest::keyClick(target, Qt::Key(key), Qt::ControlModifier);
    const QString expected = key == Qt::Key_C   ? pictureCopiedText()
                             : key == Qt::Key_S ? saveCancelledText()
                                                : printCancelledText();
    QTRY_COMPARE(A::status(*form), expected);
    QCOMPARE(dialogShown, key != Qt::Key_C);
}

// The window opens with the lesson's cable and its readout, which stays
// through the window system's requests to draw the scene area until the
// user first acts; reset brings back the starting cable.
void TestPictureExport::lessonStartsTheWindow() {
    const auto form = windowWith(lessonOf({10, 20, 8, 3, 5}, true));
    QCOMPARE(A::values(*form), (QList<QString>{"10", "3", "20", "5", "8"}));
    QCOMPARE(A::status(*form), QString("OK"));
    QCOMPARE(A::dataBtn(*form)->caption(), QString("hide data"));
    QCOMPARE(A::paintBox(*form)->readout().size(), std::size_t(7));
    form->PaintBox1Paint(); // as when the window manager placed the window
    QCOMPARE(A::paintBox(*form)->readout().size(), std::size_t(7));
    // Through the window, as the window system delivers it: over the status line.
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, QPoint(600, 910));
    form->PaintBox1Paint(); // uncovered, after the user's first click
    QVERIFY(A::paintBox(*form)->readout().empty());
    QCOMPARE(A::dataBtn(*form)->caption(), QString("show data"));
    QTest::mouseClick(button(*form, "resetBtn"), Qt::LeftButton);
    QCOMPARE(A::values(*form), (QList<QString>{"12", "1", "12", "1", "12"}));
}

// With the force view on, the clipboard's image, the PNG and SVG saved and
// the page printed are the picture the window shows, view and all, the
// view's box where the window has it; off again, none has any of it.
void TestPictureExport::forcesLeaveTheWindowAsShown() {
    const auto form = windowWith(lessonOf({10, 20, 8, 3, 5}, true, true));
    for (const char* name : {"line2min", "line2min", "dataBtn"}) {
        QTest::mouseClick(button(*form, name), Qt::LeftButton);
    }
    QVERIFY(form->forcesShown() && form->forcesDrawn());
    QCOMPARE(A::dataBtn(*form)->caption(), QString("hide data"));
    QImage shown = A::shownScene(*form);
    const auto exports = [&] {
        QStringList seen;
        form->copyPicture();
        const QImage copied = QGuiApplication::clipboard()->image();
        if (const TDifference d = difference(copied, shown); d.pixels != 0) {
            seen << QString("the clipboard: %1 pixels differ").arg(d.pixels);
        }
        for (const QString file : {"cable.png", "cable.svg"}) {
            whenShown<QFileDialog>([&](QFileDialog* dialog) {
                typeName(dialog, file);
                static_cast<QDialog*>(dialog)->accept();
            });
            form->savePicture();
        }
        if (const TDifference d = difference(QImage(home.filePath("cable.png")), shown);
            d.pixels != 0) {
            seen << QString("the PNG: %1 pixels differ").arg(d.pixels);
        }
        QFile svg(home.filePath("cable.svg"));
        seen << (svg.open(QIODevice::ReadOnly) && svg.readAll().contains(">Force polygon<")
                     ? "the SVG's polygon"
                     : "");
        whenShown<QPrintDialog>([](QPrintDialog* dialog) { dialog->accept(); });
        form->printPicture();
        QString why;
        const QString printed = QString::fromUtf8(
            runTool("pdftotext", {"-layout", home.filePath("cable-10-18-8-w3-5.pdf"), "-"}, &why));
        seen << (why.isEmpty() ? "" : why)
             << (printed.contains("Force polygon") ? "the page's polygon" : "");
        seen.removeAll("");
        for (const QString& name : QDir(home.path()).entryList(QDir::Files)) {
            QFile::remove(home.filePath(name));
        }
        return seen;
    };
    QCOMPARE(exports(), (QStringList{"the SVG's polygon", "the page's polygon"}));

    QTest::keyClick(form.get(), Qt::Key_F);
    QVERIFY(!form->forcesShown());
    QCOMPARE(A::dataBtn(*form)->caption(), QString("hide data"));
    QVERIFY(A::shownScene(*form) != shown);
    shown = A::shownScene(*form);
    QCOMPARE(difference(shown, pictureImage(A::model(*form), A::paintBox(*form)->readout())).pixels,
             0);
    QCOMPARE(exports(), QStringList{});
}

QTEST_MAIN(TestPictureExport)
#include "tst_picture_export.moc"
