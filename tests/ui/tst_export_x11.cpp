// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The built program started with a lesson on a desktop (Xvfb with a plain
// window manager), driven by real X input: the window shows exactly the
// picture --export writes; the picture's menu comes by the right button,
// and by the Menu key and Shift+F10 on the picture's keyboard stop; copy,
// save and print work by the menu and by their shortcuts anywhere in the
// window, the clipboard read back by another X client.

#include "layout.h"
#include "x_session.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QStringList lesson{"--lengths", "10,20,8", "--weights", "3,5"};
const QString caption = "Lengths of the lines: 10, 20, 8; weights of the loads: 3, 5";
const QRect sceneArea = ui::paintBoxRect;
const QPoint inPicture = sceneArea.topLeft() + QPoint(300, 300);
const QRect menuPlace(inPicture, QSize(160, 90)); // where a menu opened there lies
const QPoint parking(600, 910);                   // over the status line, away from every button

// The same pixels, whatever else the files said of their colours.
bool samePixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size() || a.isNull()) {
        return false;
    }
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col) {
            if ((p[col] & 0xffffff) != (q[col] & 0xffffff)) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

class TestExportX11 : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void windowShowsWhatExportWrites();
    void rightButtonMenuCopies();
    void menuKeyAndShiftF10OnThePicture();
    void shortcutsWorkAnywhere_data();
    void shortcutsWorkAnywhere();

private:
    QImage crop(const QRect& inWindow) const {
        return x.screenshot()
            .copy(inWindow.translated(origin))
            .convertToFormat(QImage::Format_RGB32);
    }
    QPoint at(QPoint inWindow) const { return origin + inWindow; }
    // The picture as --export writes it, made without a display.
    QImage exported(const QStringList& options);
    // What another X client reads of the clipboard as that type.
    QByteArray clipboard(const QString& type) const;
    // Waits for a window of that name and types the name into its field.
    void answerSaveDialog(const QString& path);

    TXSession x;
    QTemporaryDir home; // the program's, where it proposes its PDF
    QProcess program;
    QString window;
    QPoint origin;
    QImage withReadout, withoutReadout;
};

void TestExportX11::initTestCase() {
    QVERIFY2(x.start(), qPrintable(x.error()));
    QVERIFY2(x.startWindowManager(), qPrintable(x.error()));
    for (const char* tool : {"xclip", "pdftotext"}) {
        QVERIFY2(!QStandardPaths::findExecutable(tool).isEmpty(),
                 qPrintable(QString("%1 is not installed (scripts/packages.txt)").arg(tool)));
    }
    withReadout = exported(lesson + QStringList{"--show-data"});
    withoutReadout = exported(lesson);
    QVERIFY(!withReadout.isNull() && !withoutReadout.isNull() && withReadout != withoutReadout);
}

QImage TestExportX11::exported(const QStringList& options) {
    QProcess run;
    QProcessEnvironment env = x.environment();
    env.remove("DISPLAY");
    run.setProcessEnvironment(env);
    const QString file = home.filePath("exported.png");
    run.start(ZERLINTH_PROGRAM, options + QStringList{"--export", file});
    if (!run.waitForFinished(30000) || run.exitCode() != 0) {
        qWarning("export failed: %s", run.readAllStandardError().constData());
        return {};
    }
    const QImage image(file);
    QFile::remove(file);
    return image.convertToFormat(QImage::Format_RGB32);
}

void TestExportX11::init() {
    QProcessEnvironment env = x.environment();
    env.insert("HOME", home.path());
    env.insert("XDG_CONFIG_HOME", home.filePath(".config"));
    env.insert("CUPS_SERVER", "/nonexistent/cups.sock"); // no printer: PDF
    window = x.launch(program, QStringList{ZERLINTH_PROGRAM} + lesson + QStringList{"--show-data"},
                      15000, env);
    QVERIFY2(!window.isEmpty(), "the program showed no window");
    // Placed, framed and drawn: the window stays where it is, and so does its picture.
    QImage last;
    QPoint lastOrigin;
    QTRY_VERIFY_WITH_TIMEOUT(([&] {
                                 origin = x.geometry(window).topLeft();
                                 x.moveMouse(at(parking));
                                 const QImage now = crop(sceneArea);
                                 const bool same = now == last && origin == lastOrigin;
                                 last = now;
                                 lastOrigin = origin;
                                 return same;
                             })(),
                             15000);
}

void TestExportX11::cleanup() {
    if (program.state() != QProcess::NotRunning) {
        x.run({"xdotool", "key", "Escape"}); // a dialog or menu left open
        x.requestClose(window);
        if (!program.waitForFinished(10000)) {
            program.kill();
            program.waitForFinished(5000);
        }
    }
    for (const QString& name : QDir(home.path()).entryList(QDir::Files)) {
        QFile::remove(home.filePath(name));
    }
}

QByteArray TestExportX11::clipboard(const QString& type) const {
    QProcess xclip;
    xclip.setProcessEnvironment(x.environment());
    xclip.start("xclip", {"-selection", "clipboard", "-t", type, "-o"});
    return xclip.waitForFinished(10000) && xclip.exitCode() == 0 ? xclip.readAllStandardOutput()
                                                                 : QByteArray();
}

void TestExportX11::answerSaveDialog(const QString& path) {
    QString dialog;
    QTRY_VERIFY_WITH_TIMEOUT(!(dialog = x.findWindow("^Save the picture$")).isEmpty(), 10000);
    x.run({"xdotool", "windowfocus", "--sync", dialog});
    // The name proposed is selected: typing replaces it.
    x.run({"xdotool", "type", "--delay", "10", path});
    x.run({"xdotool", "key", "Return"});
    QTRY_VERIFY_WITH_TIMEOUT(x.findWindow("^Save the picture$").isEmpty(), 10000);
}

// The lesson's cable and readout on the screen are, pixel for pixel, the
// picture written without a display.
void TestExportX11::windowShowsWhatExportWrites() {
    QTRY_VERIFY_WITH_TIMEOUT(samePixels(crop(sceneArea), withReadout), 10000);
    QCOMPARE(crop(sceneArea).size(), QSize(1081, 821));
}

// The right button opens the menu where it was pressed; C copies the
// picture as it was shown, readout and all, with its numbers as text.
void TestExportX11::rightButtonMenuCopies() {
    QTRY_VERIFY_WITH_TIMEOUT(samePixels(crop(sceneArea), withReadout), 10000);
    const QImage before = crop(menuPlace);
    x.click(at(inPicture), "3");
    QTRY_VERIFY_WITH_TIMEOUT(crop(menuPlace) != before, 10000);
    x.run({"xdotool", "key", "c"});
    QImage copied;
    QTRY_VERIFY_WITH_TIMEOUT(!(copied = QImage::fromData(clipboard("image/png"), "PNG")).isNull(),
                             10000);
    QVERIFY(samePixels(copied, withReadout));
    const QString text = QString::fromUtf8(clipboard("UTF8_STRING"));
    QVERIFY2(text.startsWith(caption + "\nload1 x=\t3.424\nload1 y=\t9.396\n"), qPrintable(text));
    QCOMPARE(text.count('\n'), 8);
}

// Tab to the picture: the Menu key opens its menu, Escape closes it;
// Shift+F10 opens it again and S saves the picture shown.
void TestExportX11::menuKeyAndShiftF10OnThePicture() {
    const QPoint middle = sceneArea.center();
    const QRect menuAtMiddle(middle, QSize(160, 90));
    for (int i = 0; i < 13; ++i) { // from line 1's button past the other twelve to the picture
        x.run({"xdotool", "key", "Tab"});
    }
    const QImage before = crop(menuAtMiddle);
    x.run({"xdotool", "key", "Menu"});
    QTRY_VERIFY_WITH_TIMEOUT(crop(menuAtMiddle) != before, 10000);
    x.run({"xdotool", "key", "Escape"});
    // The menu gone uncovers the picture: the readout goes with it.
    QTRY_VERIFY_WITH_TIMEOUT(samePixels(crop(sceneArea), withoutReadout), 10000);
    const QImage plain = crop(menuAtMiddle);
    x.run({"xdotool", "key", "shift+F10"});
    QTRY_VERIFY_WITH_TIMEOUT(crop(menuAtMiddle) != plain, 10000);
    x.run({"xdotool", "key", "s"});
    const QString path = home.filePath("by-the-menu.png");
    answerSaveDialog(path);
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(path), 10000);
    QVERIFY(samePixels(QImage(path), withoutReadout));
}

void TestExportX11::shortcutsWorkAnywhere_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("onButton"); // the focus on a button, else on the window itself
    for (const char* keys : {"ctrl+c", "ctrl+s", "ctrl+p"}) {
        QTest::newRow(qPrintable(QString("%1, the window clicked").arg(keys))) << keys << false;
        QTest::newRow(qPrintable(QString("%1, a button focused").arg(keys))) << keys << true;
    }
}

// Whatever has the focus, the shortcuts act on the picture as it is shown.
void TestExportX11::shortcutsWorkAnywhere() {
    QFETCH(QString, keys);
    QFETCH(bool, onButton);
    if (onButton) {
        x.run({"xdotool", "key", "Tab"}); // to the button after line1plus
    } else {
        x.click(at(parking));
    }
    QTRY_VERIFY_WITH_TIMEOUT(samePixels(crop(sceneArea), withReadout), 10000);
    const QImage picture = withReadout;
    x.run({"xdotool", "key", keys});
    if (keys == "ctrl+c") {
        QImage copied;
        QTRY_VERIFY_WITH_TIMEOUT(
            !(copied = QImage::fromData(clipboard("image/png"), "PNG")).isNull(), 10000);
        QVERIFY(samePixels(copied, picture));
    } else if (keys == "ctrl+s") {
        const QString path = home.filePath("by-the-keys.png");
        answerSaveDialog(path);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(path), 10000);
        QVERIFY(samePixels(QImage(path), picture));
    } else {
        QString dialog;
        QTRY_VERIFY_WITH_TIMEOUT(!(dialog = x.findWindow("^Print the picture$")).isEmpty(), 10000);
        x.run({"xdotool", "windowfocus", "--sync", dialog});
        x.run({"xdotool", "key", "Return"}); // Print, to the PDF file proposed
        const QString pdf = home.filePath("cable-10-20-8-w3-5.pdf");
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(pdf), 10000);
        QProcess text;
        text.start("pdftotext", {pdf, "-"});
        QVERIFY(text.waitForFinished(10000));
        const QString words = QString::fromUtf8(text.readAllStandardOutput()).simplified();
        QVERIFY2(words.contains(caption), qPrintable(words));
    }
}

QTEST_GUILESS_MAIN(TestExportX11)
#include "tst_export_x11.moc"
