// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window: start-up, layout, the frame and bars, the outcome report and
// the data readout.

#include "cable_words.h"
#include "canvas.h"
#include "forces.h"
#include "form_test_access.h"
#include "fresh_drawing.h"
#include "readout.h"
#include "screen_fit.h"

#include <QAccessible>
#include <QApplication>
#include <QBackingStore>
#include <QExposeEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QRandomGenerator>
#include <QScreen>
#include <QTest>

#include <algorithm>
#include <optional>

using A = TFormTestAccess;

namespace {

const QStringList defaultReadout{"6.500", "10.087", "18.500", "10.087", "1.190", "0.644", "1.190"};

// The default readout with another decimal separator: the same digits.
QStringList readoutWith(const QString& point) {
    QStringList values = defaultReadout;
    values.replaceInStrings(".", point);
    return values;
}

// The scene with the readout written over it at its rows and columns.
QImage withReadout(const QImage& scene, const QStringList& values) {
    QImage image = scene.copy();
    TCanvas c(&image);
    c.Font().Name = "arial";
    c.Font().Height = 20;
    c.Font().Style = TFontStyle::fsBold;
    c.Font().Color = Qt::black;
    c.Brush().Style = TBrushStyle::bsClear;
    const QStringList titles{"load1", "", "load2", "", "line1", "line2", "line3"};
    const QStringList names{"x= ", "y= ", "x= ", "y= ", "F= ", "F= ", "F= "};
    for (int i = 0; i < 7; ++i) {
        const int y = 660 + 20 * i;
        if (!titles[i].isEmpty()) {
            c.TextOut(880, y, titles[i]);
        }
        c.TextOut(940, y, names[i]);
        c.TextOut(1040 - c.TextWidth(values[i]), y, values[i]);
    }
    return image;
}

void clickData(TForm1& form) {
    QTest::mouseClick(A::dataBtn(form), Qt::LeftButton);
}

QImage shownScene(TForm1& form) {
    return A::shownScene(form);
}

// A picture's device pixels alone, whatever its pixel ratio.
QImage devicePixels(const QImage& picture) {
    QImage plain = picture.convertToFormat(QImage::Format_RGB32);
    plain.setDevicePixelRatio(1.0);
    return plain;
}

// What the window shows in its scene area, as it stands (its buffer, which
// is what was flushed to the screen): the device pixels from where the
// area's top left corner lands, as many as the picture has.
QImage onScreenNow(TForm1& form) {
    const auto* store = dynamic_cast<const QImage*>(form.backingStore()->paintDevice());
    if (!store) {
        return QImage();
    }
    const QPoint origin = (QPointF(A::paintBox(form)->pos()) * form.devicePixelRatioF()).toPoint();
    return devicePixels(store->copy(QRect(origin, A::sceneMap(form).size())));
}

// The same once the window has done what it was asked to.
QImage onScreen(TForm1& form) {
    QCoreApplication::processEvents();
    return onScreenNow(form);
}

// Where the window has the force view's box, if anywhere.
std::optional<QPoint> boxPlace(const TForm1& form) {
    const TForceView* drawn = form.forcesDrawn();
    return drawn ? std::optional<QPoint>(drawn->polygon.box.topLeft()) : std::nullopt;
}

// The force view of the window's cable laid out afresh, while the window
// shows it: clear of the readout's area, its box at the place it was before
// the last change (by default where the window has it now), kept there
// while that covers nothing.
std::optional<TForceView> freshForces(TForm1& form, std::optional<QPoint> previousBox) {
    if (!form.forcesShown()) {
        return std::nullopt;
    }
    TForceSurroundings around;
    around.keepClear.push_back(readoutArea(readoutRows(form.cable())));
    around.previousBox = previousBox;
    return layoutForces(form.cable(), around);
}

// The picture of the window's cable drawn afresh in one go, for its scene
// area's scale and screen, with the force view while the window shows it
// (unless asked for the cable alone).
QImage freshPicture(TForm1& form, bool withForces = true,
                    std::optional<QPoint> previousBox = std::nullopt) {
    const std::optional<TForceView> forces =
        withForces ? freshForces(form, previousBox ? previousBox : boxPlace(form))
                   : std::optional<TForceView>();
    return devicePixels(freshDrawing(form.cable(), A::paintBox(form)->sceneSize(),
                                     A::paintBox(form)->scale() * form.devicePixelRatioF(),
                                     forces ? &*forces : nullptr));
}

// The forces key, as the keyboard sends it to the window.
void pressForcesKey(TForm1& form) {
    QTest::keyClick(&form, Qt::Key_F);
}

// Where two pictures of the same size first differ, and by how many device
// pixels; empty when they do not.
QString difference(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) {
        return QString("%1x%2 device pixels against %3x%4")
            .arg(a.width())
            .arg(a.height())
            .arg(b.width())
            .arg(b.height());
    }
    int count = 0;
    QPoint first;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y) && count++ == 0) {
                first = QPoint(x, y);
            }
        }
    }
    return count == 0 ? QString()
                      : QString("%1 device pixels differ, the first at %2,%3")
                            .arg(count)
                            .arg(first.x())
                            .arg(first.y());
}

void click(TForm1& form, const QString& name) {
    QTest::mouseClick(form.findChild<TSpeedButton*>(name), Qt::LeftButton);
}

} // namespace

class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    void init() { savedLocale = QLocale(); }
    // What a test changed for the whole program goes back, passed or failed.
    void cleanup() {
        QLocale::setDefault(savedLocale);
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        scene::setPictureSource(scene::defaultPictureSource);
    }

    void startsWithTheDefaultCable();
    void framesAndBarsOnTheWindow();
    void layout_data();
    void layout();
    void readoutShowsAndHides();
    void readoutNamesKeepTheirDirection();
    void readoutInLocale_data();
    void readoutInLocale();
    void readoutInTheSystemLocale();
    void failedSearchKeepsPictureAndRefusesReadout();
    void failedSearchLeavesShownReadout();
    void exposeOfTheSceneHidesReadout();
    void noMemoryForThePicture();
    void nothingIsSaidWithoutAListener();
    void sentencesEndOnceEach_data();
    void sentencesEndOnceEach();
    void scaleThatFitsTheScreen_data();
    void scaleThatFitsTheScreen();
    void smallerWindowWorksAndShowsThePictureWhole();
    void forcesOffIsTodaysPicture();
    void forcesKeepTheReadoutClear();
    void repaintsOnlyWhatChangedYetShowAll_data();
    void repaintsOnlyWhatChangedYetShowAll();
    void walkOutAndBackShowsAFreshDrawing_data();
    void walkOutAndBackShowsAFreshDrawing();
    void stepIsShownAtOnce();

private:
    QLocale savedLocale;
};

void TestMainWindow::startsWithTheDefaultCable() {
    TForm1 form;
    QCOMPARE(A::values(form), (QList<QString>{"12", "1", "12", "1", "12"}));
    QCOMPARE(A::status(form), QString("OK"));
    QCOMPARE(A::dataBtn(form)->caption(), QString("show data"));
    QCOMPARE(A::dataBtn(form)->Tag(), 0);
    QCOMPARE(form.windowTitle(), QString("Zerlinth"));
    QCOMPARE(form.size(), QSize(1109, 941));
    QCOMPARE(form.minimumSize(), form.maximumSize());
    QVERIFY(!(form.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(form.windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(!A::timer(form)->isActive());
    QCOMPARE(A::timer(form)->timerType(), Qt::PreciseTimer);

    QCOMPARE(A::sceneMap(form).size(), QSize(1081, 821));
    QCOMPARE(A::sceneMap(form).format(), QImage::Format_RGB32);
    const QImage shown = shownScene(form);
    QVERIFY(shown == A::sceneMap(form));
    for (const int x : {300, 780}) {
        QCOMPARE(shown.pixel(x, 424), qRgb(0, 0, 0)); // hanger
        QCOMPARE(shown.pixel(x, 482), qRgb(0, 0, 0));
        QCOMPARE(shown.pixel(x - 15, 530), qRgb(192, 192, 192)); // block
    }
}

void TestMainWindow::framesAndBarsOnTheWindow() {
    TForm1 form;
    const QImage w = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(w.size(), QSize(1109, 941));
    const QRgb black = qRgb(0, 0, 0), darkRed = qRgb(96, 0, 0);
    const QRgb face = form.palette().color(QPalette::Window).rgb();
    struct {
        int x, y;
        QRgb colour;
    } expected[] = {
        {6, 62, black},       {500, 62, black},
        {500, 63, black},     {6, 500, black},
        {7, 500, black},      {1090, 62, black},
        {1089, 63, black},    {6, 886, darkRed},
        {500, 886, darkRed},  {500, 885, darkRed},
        {1090, 500, darkRed}, {1089, 500, darkRed},
        {1090, 886, darkRed}, {5, 500, face},
        {500, 61, face},      {1091, 500, face},
        {500, 887, face},     {8, 64, qRgb(192, 192, 255)}, // the scene's corner inside the frame
        {46, 49, black},      {96, 48, black},
        {145, 50, black},     {96, 51, face},
        {96, 47, face},       {294, 49, black},
        {534, 49, black},     {633, 49, black},
        {660, 49, face},      {200, 49, face},
    };
    for (const auto& e : expected) {
        QVERIFY2(w.pixel(e.x, e.y) == e.colour,
                 qPrintable(
                     QString("pixel %1,%2 is %3").arg(e.x).arg(e.y).arg(w.pixel(e.x, e.y), 0, 16)));
    }
}

void TestMainWindow::layout_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("cell"); // font size as asked for: the character cell in pixels
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<int>("tag"); // -1: not a button

    const QColor text(0, 0, 0);
    auto control = [&](const char* name, QRect r, const char* caption, int cell, bool bold,
                       QColor colour = QColor(0, 0, 0), int tag = -1) {
        QTest::newRow(name) << QString(name) << r << QString(caption) << cell << bold << colour
                            << tag;
    };
    control("PaintBox1", {8, 64, 1081, 821}, "", 13, false);
    control("msglabel", {8, 896, 1081, 25}, "OK", 16, false);
    control("Label1", {48, 0, 27, 16}, "line1", 13, false);
    control("line1label", {46, 16, 50, 25}, "12", 21, true);
    control("line1plus", {96, 16, 23, 25}, "+", 24, true, text, 1);
    control("line1min", {120, 16, 23, 25}, "-", 24, true, text, 2);
    control("Label5", {168, 0, 31, 16}, "load1", 13, false);
    control("load1label", {168, 16, 50, 25}, "1", 21, true);
    control("load1plus", {218, 16, 23, 25}, "+", 24, true, text, 3);
    control("load1min", {242, 16, 23, 25}, "-", 24, true, text, 4);
    control("Label2", {296, 0, 27, 16}, "line2", 13, false);
    control("line2label", {294, 16, 50, 25}, "12", 21, true);
    control("line2plus", {344, 16, 23, 25}, "+", 24, true, text, 5);
    control("line2min", {368, 16, 23, 25}, "-", 24, true, text, 6);
    control("Label3", {416, 0, 31, 16}, "load2", 13, false);
    control("load2label", {414, 16, 50, 25}, "1", 21, true);
    control("load2plus", {464, 16, 23, 25}, "+", 24, true, text, 7);
    control("load2min", {488, 16, 23, 25}, "-", 24, true, text, 8);
    control("Label4", {536, 0, 27, 16}, "line3", 13, false);
    control("line3label", {534, 16, 50, 25}, "12", 21, true);
    control("line3plus", {584, 16, 23, 25}, "+", 24, true, text, 9);
    control("line3min", {608, 16, 23, 25}, "-", 24, true, text, 10);
    control("dataBtn", {768, 20, 97, 33}, "show data", 16, true, QColor(0, 0, 255), 0);
    control("resetBtn", {888, 20, 89, 33}, "reset", 19, true, QColor(255, 0, 0), 0);
    control("helpBtn", {1000, 20, 81, 33}, "Help", 19, true, QColor(255, 0, 255), 0);
}

void TestMainWindow::layout() {
    QFETCH(QString, name);
    QFETCH(QRect, rect);
    QFETCH(QString, caption);
    QFETCH(int, cell);
    QFETCH(bool, bold);
    QFETCH(QColor, colour);
    QFETCH(int, tag);

    TForm1 form;
    QWidget* w = form.findChild<QWidget*>(name);
    QVERIFY2(w, qPrintable(name + " is missing"));
    QCOMPARE(w->parentWidget(), &form);
    QCOMPARE(w->geometry(), rect);
    QCOMPARE(w->font(), cellFont("Arial", cell, bold));
    if (auto* label = qobject_cast<QLabel*>(w)) {
        QCOMPARE(label->text(), caption);
        QCOMPARE(label->palette().color(QPalette::WindowText), colour);
        if (name.endsWith("label") && name != "msglabel") {
            QCOMPARE(label->frameShadow(), QFrame::Sunken);
            QVERIFY(label->alignment() & Qt::AlignHCenter);
        }
    } else if (auto* button = qobject_cast<TSpeedButton*>(w)) {
        QCOMPARE(button->caption(), caption);
        QCOMPARE(button->Tag(), tag);
        const QImage face = button->grab().toImage();
        bool coloured = false; // the caption is painted in its colour
        for (int y = 0; y < face.height() && !coloured; ++y) {
            for (int x = 0; x < face.width() && !coloured; ++x) {
                coloured = face.pixelColor(x, y) == colour;
            }
        }
        QVERIFY2(coloured, qPrintable(name + " shows no caption in its colour"));
    } else {
        QCOMPARE(caption, QString());
    }
}

void TestMainWindow::readoutShowsAndHides() {
    TForm1 form;
    const QImage scene = A::sceneMap(form);
    form.findChild<QLabel*>("msglabel")->setText("earlier");
    clickData(form);
    QCOMPARE(A::status(form), QString("OK"));
    QCOMPARE(A::dataBtn(form)->caption(), QString("hide data"));
    QCOMPARE(A::dataBtn(form)->Tag(), 1);
    QVERIFY(shownScene(form) == withReadout(scene, defaultReadout));
    QVERIFY(A::sceneMap(form) == scene); // the readout is not drawn into the picture

    form.findChild<QLabel*>("msglabel")->setText("earlier");
    clickData(form);
    QCOMPARE(A::status(form), QString("earlier"));
    QCOMPARE(A::dataBtn(form)->caption(), QString("show data"));
    QCOMPARE(A::dataBtn(form)->Tag(), 0);
    QVERIFY(shownScene(form) == scene);

    // A tag the readout does not know does nothing.
    A::dataBtn(form)->setTag(7);
    clickData(form);
    QCOMPARE(A::dataBtn(form)->caption(), QString("show data"));
    QVERIFY(shownScene(form) == scene);
}

// In a right-to-left language the readout's names read as they do in
// English: the "x= " of load 1 (drawn first) and of load 2 (drawn again from
// glyphs laid out once) are the same pixels, each as a painter draws it
// from left to right.
void TestMainWindow::readoutNamesKeepTheirDirection() {
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    TForm1 form;
    const QImage before = shownScene(form);
    clickData(form);
    const QImage shown = shownScene(form);
    const QFont font = cellFont(canvas::typeface, readout::rowHeight, true);
    const QRect cell(readout::nameX, readout::top, QFontMetrics(font).horizontalAdvance("x= "),
                     readout::rowHeight);
    for (const int row : {0, 2}) { // load 1's x, load 2's x
        const QRect at = cell.translated(0, row * readout::rowHeight);
        QImage leftToRight = before.copy(at);
        QPainter p(&leftToRight);
        p.setLayoutDirection(Qt::LeftToRight);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(QPoint(0, QFontMetrics(font).ascent()), "x= ");
        p.end();
        QVERIFY2(shown.copy(at) == leftToRight, qPrintable(QString("row %1").arg(row)));
    }
}

// Arabic and Persian have digits and a decimal mark of their own; with the
// digits 0-9 the mark is the full stop, as glibc's ar_EG and fa_IR write it.
void TestMainWindow::readoutInLocale_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("point");
    QTest::newRow("German: comma") << "de_DE"
                                   << ",";
    QTest::newRow("Arabic: digits 0-9, full stop") << "ar_EG"
                                                   << ".";
    QTest::newRow("Arabic of Morocco: digits 0-9, comma") << "ar_MA"
                                                          << ",";
    QTest::newRow("Persian: digits 0-9, full stop") << "fa_IR"
                                                    << ".";
    QTest::newRow("Bengali: digits 0-9") << "bn_BD"
                                         << ".";
}

void TestMainWindow::readoutInLocale() {
    QFETCH(QString, locale);
    QFETCH(QString, point);
    QLocale::setDefault(QLocale(locale));
    TForm1 form;
    clickData(form);
    QVERIFY(shownScene(form) == withReadout(A::sceneMap(form), readoutWith(point)));
}

// The locale of the environment the test runs in: ctest also runs this under
// Arabic and Persian locales, with the separator expected there in
// ZERLINTH_EXPECTED_DECIMAL_POINT; elsewhere it is the locale's own.
void TestMainWindow::readoutInTheSystemLocale() {
    const QString point =
        qEnvironmentVariable("ZERLINTH_EXPECTED_DECIMAL_POINT", QLocale::system().decimalPoint());
    qInfo("system locale %s, its decimal separator %s, the readout's expected %s",
          qPrintable(QLocale::system().name()), qPrintable(QLocale::system().decimalPoint()),
          qPrintable(point));
    TForm1 form;
    clickData(form);
    QVERIFY(shownScene(form) == withReadout(A::sceneMap(form), readoutWith(point)));
}

void TestMainWindow::failedSearchKeepsPictureAndRefusesReadout() {
    TForm1 form;
    const QImage before = shownScene(form);
    TCableModel& model = A::model(form);
    model.loadPt[1].weight = 25; // a change whose search fails
    A::reportOutcome(form, model.solve(-1.0));
    QCOMPARE(A::status(form), QString("error: limits exceeded"));
    QVERIFY(shownScene(form) == before);
    QVERIFY(A::sceneMap(form) == before);
    QCOMPARE(A::dataBtn(form)->caption(), QString("show data"));

    // The forces key refuses as show data does: nothing to draw them of.
    pressForcesKey(form);
    QCOMPARE(A::status(form), QString("no valid data"));
    QVERIFY(!form.forcesShown());
    QCOMPARE(form.forcesDrawn(), nullptr);
    QVERIFY(shownScene(form) == before);

    A::reportOutcome(form, model.solve(-1.0));
    clickData(form);
    QCOMPARE(A::status(form), QString("no valid data"));
    QCOMPARE(A::dataBtn(form)->caption(), QString("show data"));
    QCOMPARE(A::dataBtn(form)->Tag(), 0);
    QVERIFY(shownScene(form) == before);
}

void TestMainWindow::failedSearchLeavesShownReadout() {
    TForm1 form;
    clickData(form);
    const QImage readout = shownScene(form);
    TCableModel& model = A::model(form);
    A::reportOutcome(form, model.solve(-1.0));
    QCOMPARE(A::status(form), QString("error: limits exceeded"));
    QCOMPARE(A::dataBtn(form)->caption(), QString("hide data"));
    QVERIFY(shownScene(form) == readout);

    clickData(form); // hides
    QCOMPARE(A::dataBtn(form)->caption(), QString("show data"));
    clickData(form); // and refuses to show again
    QCOMPARE(A::status(form), QString("no valid data"));
}

// Only the window system's request to draw the scene area again puts the
// picture over the readout and the button back to "show data"; our own
// redraws, and a request for the control row alone, leave both as they are.
void TestMainWindow::exposeOfTheSceneHidesReadout() {
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    clickData(form);
    const QImage readout = withReadout(A::sceneMap(form), defaultReadout);
    QCOMPARE(shownScene(form), readout);

    A::paintBox(form)->repaint();
    form.repaint();
    QCoreApplication::processEvents();
    QCOMPARE(shownScene(form), readout);
    QCOMPARE(A::dataBtn(form)->caption(), QString("hide data"));

    const auto expose = [&](const QRect& area) {
        QExposeEvent event{QRegion(area)};
        QCoreApplication::sendEvent(form.windowHandle(), &event);
        QCoreApplication::processEvents();
    };
    expose(QRect(0, 0, 1109, 60)); // the row of controls
    QCOMPARE(shownScene(form), readout);
    QCOMPARE(A::dataBtn(form)->Tag(), 1);

    expose(QRect(700, 600, 200, 100)); // part of the scene area
    QCOMPARE(shownScene(form), A::sceneMap(form));
    QCOMPARE(A::dataBtn(form)->caption(), QString("show data"));
    QCOMPARE(A::dataBtn(form)->Tag(), 0);
    QCOMPARE(A::status(form), QString("OK"));
}

// With no memory for the picture the window keeps running, says so, and
// draws again on the next step that gets memory.
// With no assistive technology listening, no words are made for it.
void TestMainWindow::nothingIsSaidWithoutAListener() {
    QVERIFY(!QAccessible::isActive());
    TForm1 form;
    QTest::mouseClick(form.findChild<TSpeedButton*>("load1plus"), Qt::LeftButton);
    clickData(form);
    QTest::mouseClick(form.findChild<TSpeedButton*>("load2min"), Qt::LeftButton); // a limit
    QCOMPARE(form.findChild<TStatusLabel*>("msglabel")->announcement(), QString());
    QCOMPARE(A::values(form)[1], QString("2"));
}

// What a screen reader says in one go is sentences joined: each ends once,
// in its own mark or the language's full stop; the last is as it was.
void TestMainWindow::sentencesEndOnceEach_data() {
    QTest::addColumn<QStringList>("parts");
    QTest::addColumn<QString>("said");
    QTest::newRow("a value, then a sentence")
        << QStringList{"load 1 weight 3", "Data hidden."} << "load 1 weight 3. Data hidden.";
    QTest::newRow("a sentence, then another")
        << QStringList{"Starting cable: all three lines 12 long, both weights 1.", "Data hidden."}
        << "Starting cable: all three lines 12 long, both weights 1. Data hidden.";
    QTest::newRow("a value, then the status line")
        << QStringList{"load 2 weight 2", "error: out of memory"}
        << "load 2 weight 2. error: out of memory";
    QTest::newRow("its own question mark and ellipsis")
        << QStringList{"Where?", "then\u2026", "here"} << "Where? then\u2026 here";
    QTest::newRow("empty parts left out") << QStringList{"", "OK", ""} << "OK";
    QTest::newRow("nothing") << QStringList{} << "";
}

void TestMainWindow::sentencesEndOnceEach() {
    QFETCH(QStringList, parts);
    QFETCH(QString, said);
    QCOMPARE(sentences(parts), said);
}

void TestMainWindow::noMemoryForThePicture() {
    const auto refuse = [](QSize) { return QImage(); };
    scene::setPictureSource(refuse);
    TForm1 form;
    QCOMPARE(A::status(form), QString("error: out of memory"));
    QCOMPARE(A::values(form), (QList<QString>{"12", "1", "12", "1", "12"}));
    QTest::mouseClick(form.findChild<TSpeedButton*>("load1plus"), Qt::LeftButton);
    QCOMPARE(A::status(form), QString("error: out of memory"));
    QCOMPARE(A::values(form)[1], QString("2"));

    scene::setPictureSource(scene::defaultPictureSource);
    QTest::mouseClick(form.findChild<TSpeedButton*>("load1plus"), Qt::LeftButton);
    QCOMPARE(A::status(form), QString("OK"));
    TCableModel expected;
    expected.resetModel();
    expected.loadPt[1].weight = 3;
    expected.solve();
    TSceneMap picture;
    QVERIFY(paintScene(picture, expected));
    QCOMPARE(shownScene(form), picture.image);
}

void TestMainWindow::scaleThatFitsTheScreen_data() {
    QTest::addColumn<QSize>("client"); // device pixels at full size
    QTest::addColumn<QSize>("free");   // the screen's free area, device pixels
    QTest::addColumn<double>("scale");
    const QSize window(1109, 941);
    QTest::newRow("1280x1024") << window << QSize(1280, 1024) << 1.0;
    QTest::newRow("1920x1080") << window << QSize(1920, 1080) << 1.0;
    QTest::newRow("1280x1024 less a panel") << window << QSize(1280, 990) << 1.0;
    QTest::newRow("1280x1024 less a big panel") << window << QSize(1280, 960) << 0.96;
    QTest::newRow("1366x768") << window << QSize(1366, 768) << 0.76;
    QTest::newRow("1366x768 less a panel") << window << QSize(1366, 736) << 0.73;
    QTest::newRow("1280x800") << window << QSize(1280, 800) << 0.79;
    QTest::newRow("1024x768") << window << QSize(1024, 768) << 0.76;
    QTest::newRow("800x600, narrow") << window << QSize(800, 600) << 0.58;
    QTest::newRow("2560x2048 at 2") << window * 2 << QSize(2560, 2048) << 1.0;
    QTest::newRow("2560x1440 at 2") << window * 2 << QSize(2560, 1440) << 0.73;
}

void TestMainWindow::scaleThatFitsTheScreen() {
    QFETCH(QSize, client);
    QFETCH(QSize, free);
    QFETCH(double, scale);
    QCOMPARE(fittingScale(client, free), scale);
    if (scale < 1.0) { // the frame allowance fits too
        QVERIFY(client.height() * scale + frameAllowance.top() + frameAllowance.bottom() <=
                free.height());
        QVERIFY(client.width() * scale + frameAllowance.left() + frameAllowance.right() <=
                free.width());
    }
}

// At 0.76 every control is at its scaled place and works, and the scene
// area shows the scene picture made for that scale pixel for pixel.
void TestMainWindow::smallerWindowWorksAndShowsThePictureWhole() {
    TForm1 form(nullptr, 0.76);
    form.show();
    QCOMPARE(form.size(), QSize(843, 715));
    QCOMPARE(form.minimumSize(), form.maximumSize());
    auto* load1plus = form.findChild<TSpeedButton*>("load1plus");
    QCOMPARE(load1plus->geometry(), QRect(166, 12, 17, 19)); // 218,16 23x25 at 0.76
    QCOMPARE(A::paintBox(form)->geometry(), QRect(6, 49, 822, 624));
    QCOMPARE(A::sceneMap(form).size(), QSize(822, 624));
    QVERIFY(A::shownScene(form) == A::sceneMap(form).convertToFormat(QImage::Format_RGB32));
    for (auto* label : form.findChildren<QLabel*>()) {
        QVERIFY2(QRect(QPoint(0, 0), form.size()).contains(label->geometry()),
                 qPrintable(label->objectName()));
    }

    QTest::mouseClick(load1plus, Qt::LeftButton);
    QCOMPARE(A::values(form)[1], QString("2"));
    QVERIFY(A::shownScene(form) == A::sceneMap(form).convertToFormat(QImage::Format_RGB32));

    // The readout lands inside the scene area, smaller with it.
    QTest::mouseClick(A::dataBtn(form), Qt::LeftButton);
    const auto rows = A::paintBox(form)->readoutLines();
    QCOMPARE(rows.size(), 7u);
    QVERIFY(QRect(QPoint(0, 0), A::paintBox(form)->size()).contains(rows.back().rect));
    QVERIFY(A::shownScene(form) != A::sceneMap(form).convertToFormat(QImage::Format_RGB32));
}

// The force view shown, moved with the cable and hidden again leaves every
// device pixel of the picture as a drawing without it, that is as the
// picture was before there was a view, at the ratio the test runs at (1, and
// 2, 1.5 and 1.25 in runs of their own).
void TestMainWindow::forcesOffIsTodaysPicture() {
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    qInfo("device pixel ratio %g", form.devicePixelRatioF());
    const QImage today = onScreen(form);
    QVERIFY2(difference(today, freshPicture(form)).isEmpty(),
             qPrintable(difference(today, freshPicture(form))));
    QVERIFY(!form.forcesShown());
    QCOMPARE(form.forcesDrawn(), nullptr);

    pressForcesKey(form);
    QVERIFY(form.forcesShown());
    QVERIFY(form.forcesDrawn() && form.forcesDrawn()->valid);
    const QImage withForces = onScreen(form);
    QVERIFY(withForces != today);
    QVERIFY2(difference(withForces, freshPicture(form)).isEmpty(),
             qPrintable(difference(withForces, freshPicture(form))));
    for (const char* name : {"load1plus", "line2min", "load2plus", "line3min"}) {
        click(form, name);
    }
    QVERIFY(form.forcesShown());
    pressForcesKey(form);
    QVERIFY(!form.forcesShown());
    QCOMPARE(form.forcesDrawn(), nullptr);
    QVERIFY2(difference(onScreen(form), freshPicture(form, false)).isEmpty(),
             qPrintable("off again: " + difference(onScreen(form), freshPicture(form, false))));
    QVERIFY(devicePixels(A::sceneMap(form)) == onScreen(form));
    for (const char* name : {"line3plus", "load2min", "line2plus", "load1min"}) {
        click(form, name);
    }
    QVERIFY2(difference(onScreen(form), today).isEmpty(),
             qPrintable("back at the start: " + difference(onScreen(form), today)));
    // Shown again at the start, it is the very view it was.
    pressForcesKey(form);
    QVERIFY2(difference(onScreen(form), withForces).isEmpty(),
             qPrintable("shown again: " + difference(onScreen(form), withForces)));
}

// The force view keeps clear of the readout's area whether the readout is
// shown or not, and showing or hiding the view leaves the readout as it was.
void TestMainWindow::forcesKeepTheReadoutClear() {
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    clickData(form);
    pressForcesKey(form);
    QCOMPARE(A::dataBtn(form)->caption(), QString("hide data"));
    QCOMPARE(A::paintBox(form)->readout().size(), std::size_t(7));
    QVERIFY(shownScene(form) == withReadout(freshPicture(form), defaultReadout));
    QVERIFY(shownScene(form) != withReadout(freshPicture(form, false), defaultReadout));

    // Hidden, the readout stays over the picture of the cable alone.
    pressForcesKey(form);
    QCOMPARE(A::dataBtn(form)->caption(), QString("hide data"));
    const QImage alone = freshPicture(form, false);
    QImage expected = alone.copy();
    {
        TCanvas c(&expected);
        drawReadout(c, readoutRows(form.cable()));
    }
    QVERIFY(shownScene(form) == expected);

    // Over a table of cables, each a window's first, the box and every label
    // of the view keep off the readout: the last two would have the box
    // where the readout is, in the lower right that the cable leaves free.
    const QList<QList<int>> cables{{12, 12, 12, 1, 1}, {10, 20, 8, 3, 5},  {24, 24, 2, 1, 25},
                                   {2, 24, 24, 25, 1}, {24, 1, 1, 25, 25}, {1, 1, 24, 1, 1},
                                   {1, 1, 24, 5, 13}};
    for (const QList<int>& cable : cables) {
        TLesson lesson;
        lesson.lengths = {std::uint8_t(cable[0]), std::uint8_t(cable[1]), std::uint8_t(cable[2])};
        lesson.weights = {std::uint8_t(cable[3]), std::uint8_t(cable[4])};
        lesson.showForces = true;
        TForm1 started(nullptr, 1.0, lesson);
        const QString name = QString("cable %1,%2,%3 weights %4,%5")
                                 .arg(cable[0])
                                 .arg(cable[1])
                                 .arg(cable[2])
                                 .arg(cable[3])
                                 .arg(cable[4]);
        QVERIFY2(A::status(started) == "OK", qPrintable(name));
        QVERIFY2(started.forcesDrawn() && started.forcesDrawn()->valid, qPrintable(name));
        clickData(started);
        QCOMPARE(A::paintBox(started)->readout().size(), std::size_t(7));
        const QRect readout = readoutArea(A::paintBox(started)->readout());
        const TForceView& view = *started.forcesDrawn();
        std::vector<QRect> labels{view.polygon.box, view.scaleText.rect};
        for (const TForceArrow& arrow : view.arrows) {
            if (arrow.label.shown) {
                labels.push_back(arrow.label.rect);
            }
        }
        for (const QRect& label : labels) {
            QVERIFY2(!label.intersects(readout),
                     qPrintable(QString("%1: %2,%3 %4x%5 meets the readout")
                                    .arg(name)
                                    .arg(label.x())
                                    .arg(label.y())
                                    .arg(label.width())
                                    .arg(label.height())));
        }
    }
}

void TestMainWindow::repaintsOnlyWhatChangedYetShowAll_data() {
    QTest::addColumn<bool>("forces"); // the forces key among the events, the view on at start
    QTest::newRow("the cable") << false;
    QTest::newRow("the force view shown and hidden") << true;
}

// After a random lesson of steps, readouts, resets and exposes (and the force
// view shown and hidden), what the window shows (its backing store, the
// picture flushed to the screen) is what a full repaint of the scene area
// shows, and without the readout a fresh drawing of the cable, at the ratio
// the test runs at (1, and 2, 1.5 and 1.25 in runs of their own under
// QT_SCALE_FACTOR).
void TestMainWindow::repaintsOnlyWhatChangedYetShowAll() {
    QFETCH(bool, forces);
    TLesson start;
    start.showForces = forces;
    TForm1 form(nullptr, 1.0, start);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    qInfo("device pixel ratio %g", form.devicePixelRatioF());
    QVERIFY(!onScreen(form).isNull());
    QCOMPARE(form.forcesShown(), forces);
    QStringList names{"line1plus", "line1min",  "load1plus", "load1min",  "line2plus",
                      "line2min",  "load2plus", "load2min",  "line3plus", "line3min"};
    QRandomGenerator random(20261223);
    QString lesson;
    int shown = 0, boxMoves = 0;
    for (int round = 0; round < 150; ++round) {
        const std::optional<QPoint> boxBefore = boxPlace(form);
        const int what = random.bounded(forces ? 22 : 20);
        if (what >= 20) {
            pressForcesKey(form);
            lesson += form.forcesShown() ? "forces-on " : "forces-off ";
        } else if (what < 14) {
            const QString name = names[random.bounded(names.size())];
            click(form, name);
            lesson += name + ' ';
        } else if (what < 17) {
            QTest::mouseClick(A::dataBtn(form), Qt::LeftButton);
            lesson += "data ";
        } else if (what < 18) {
            click(form, "resetBtn");
            lesson += "reset ";
        } else {
            const QRect exposed(random.bounded(1000), random.bounded(900), 100, 40);
            QExposeEvent event{QRegion(exposed)};
            QCoreApplication::sendEvent(form.windowHandle(), &event);
            lesson += "expose ";
        }
        const QImage incremental = onScreen(form);
        A::paintBox(form)->update();
        const QImage full = onScreen(form);
        if (const QString d = difference(incremental, full); !d.isEmpty()) {
            QFAIL(
                qPrintable("the screen differs from a full repaint (" + d + ") after: " + lesson));
        }
        shown += form.forcesShown();
        boxMoves += boxBefore && boxPlace(form) && boxPlace(form) != boxBefore;
        // Without the readout, what is shown is the cable's picture drawn
        // afresh, pixel for pixel, at its place.
        if (A::dataBtn(form)->Tag() == 0) {
            if (const QString d = difference(full, freshPicture(form)); !d.isEmpty()) {
                QFAIL(qPrintable("the screen is not a fresh drawing (" + d + ") after: " + lesson));
            }
            QVERIFY(devicePixels(A::sceneMap(form)) == full);
        }
    }
    qInfo("the force view shown after %d of 150 events, its box moved by %d", shown, boxMoves);
    QVERIFY(!forces || (shown > 30 && shown < 120));
}

void TestMainWindow::walkOutAndBackShowsAFreshDrawing_data() {
    QTest::addColumn<qreal>("scale"); // the window's own, on a screen too small for it
    QTest::addColumn<bool>("forces"); // with the force view
    QTest::newRow("full size") << 1.0 << false;
    QTest::newRow("0.76, 1366x768") << 0.76 << false;
    QTest::newRow("0.71, 1600x900 at 120 dpi") << 0.71 << false;
    QTest::newRow("full size, forces") << 1.0 << true;
    QTest::newRow("0.76, 1366x768, forces") << 0.76 << true;
    QTest::newRow("0.71, 1600x900 at 120 dpi, forces") << 0.71 << true;
}

// Step by step out and back again, the window shows a fresh drawing of each
// cable, and at the end the very picture it started with; the same cable
// reached in another order is the same picture. At every ratio the test is
// run at, at full size and smaller, with the force view and without.
void TestMainWindow::walkOutAndBackShowsAFreshDrawing() {
    QFETCH(qreal, scale);
    QFETCH(bool, forces);
    TLesson start;
    start.showForces = forces;
    TForm1 form(nullptr, scale, start);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    qInfo("device pixel ratio %g, scale %g", form.devicePixelRatioF(), scale);
    const QImage first = onScreen(form);
    QVERIFY2(difference(first, freshPicture(form)).isEmpty(),
             qPrintable(difference(first, freshPicture(form))));
    const QStringList out{"load1plus", "line1plus", "load1plus", "load2plus", "line3min",
                          "load2plus", "line2plus", "load1plus", "line1plus", "load2plus",
                          "line3min",  "load2plus", "line2min",  "line3plus", "load1min"};
    const auto opposite = [](QString name) {
        return name.endsWith("plus") ? name.replace("plus", "min") : name.replace("min", "plus");
    };
    // With the view, the box is laid out afresh from where it was before the
    // step, so that it keeps its place while that covers nothing.
    int boxMoves = 0;
    const auto walk = [&](const QStringList& names, const QString& way) {
        for (const QString& name : names) {
            const QImage before = onScreen(form);
            const std::optional<QPoint> boxBefore = boxPlace(form);
            click(form, name);
            const QImage after = onScreen(form);
            boxMoves += boxPlace(form) != boxBefore;
            if (after == before) {
                return QString("%1 %2 changed nothing").arg(way, name);
            }
            if (const QString d = difference(after, freshPicture(form, true, boxBefore));
                !d.isEmpty()) {
                return QString("%1 %2: %3").arg(way, name, d);
            }
            if (forces && difference(after, freshPicture(form, false)).isEmpty()) {
                return QString("%1 %2 shows no forces").arg(way, name);
            }
        }
        return QString();
    };
    QString fault = walk(out, "out");
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QStringList back;
    for (auto name = out.crbegin(); name != out.crend(); ++name) {
        back.append(opposite(*name));
    }
    fault = walk(back, "back");
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QCOMPARE(A::values(form), (QList<QString>{"12", "1", "12", "1", "12"}));
    QVERIFY2(difference(onScreen(form), first).isEmpty(),
             qPrintable("back at the start: " + difference(onScreen(form), first)));

    // The far end of the walk once more, the steps that add first.
    QStringList reordered = out;
    std::stable_partition(reordered.begin(), reordered.end(),
                          [](const QString& name) { return name.endsWith("plus"); });
    click(form, "resetBtn");
    fault = walk(out, "out");
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    const QImage atTheEnd = onScreen(form);
    click(form, "resetBtn");
    fault = walk(reordered, "out reordered");
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QVERIFY2(difference(onScreen(form), atTheEnd).isEmpty(),
             qPrintable("reached in another order: " + difference(onScreen(form), atTheEnd)));
    if (forces) {
        // Line 2 shortened lifts the cable into the box, which moves off it:
        // the screen shows where it was and is.
        click(form, "resetBtn");
        const int movesBefore = boxMoves;
        fault = walk(QStringList(8, "line2min") + QStringList(8, "line2plus"), "line 2");
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        qInfo("the force view's box moved in %d of the steps, %d of them on line 2's walk",
              boxMoves, boxMoves - movesBefore);
        QVERIFY(boxMoves > movesBefore);
    }
}

// A step's picture is in the window's buffer, and flushed to the screen,
// before the window's next repaint: the press does not wait for the value
// box and the button it changed to be painted first.
void TestMainWindow::stepIsShownAtOnce() {
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QImage before = onScreen(form);
    auto* button = form.findChild<TSpeedButton*>("load1plus");
    const QPointF at(button->width() / 2.0, button->height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, at, button->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(button, &press);
    const QImage now = onScreenNow(form); // no event handled since
    QCOMPARE(A::values(form)[1], QString("2"));
    QVERIFY(now != before);
    QVERIFY2(difference(now, freshPicture(form)).isEmpty(),
             qPrintable(difference(now, freshPicture(form))));
    QMouseEvent release(QEvent::MouseButtonRelease, at, button->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(button, &release);
}

QTEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"
