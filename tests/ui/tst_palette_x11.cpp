// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The built program under a desktop's palette: with no desktop theme, and
// through Qt's GTK platform theme under GTK's light and dark Adwaita. The
// window keeps its own light face, so every text reads as it was made to: in
// real window pixels, each text stands out from its ground by at least 4.5:1,
// and the coloured captions by as much as on the light face.

#include "layout.h"
#include "x_session.h"

#include <QApplication>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QLibraryInfo>
#include <QPalette>
#include <QProcess>
#include <QTest>

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

// The relative luminance of a colour, as the contrast ratio is defined on.
double luminance(QRgb c) {
    const auto linear = [](int channel) {
        const double v = channel / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(c)) + 0.7152 * linear(qGreen(c)) + 0.0722 * linear(qBlue(c));
}

double contrast(QRgb a, QRgb b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A text's contrast in a picture of it: its ground is the colour most of
// the picture has, its ink the pixel that stands out from it most.
double textContrast(const QImage& area, QRgb* ground = nullptr) {
    QHash<QRgb, int> count;
    for (int y = 0; y < area.height(); ++y) {
        for (int x = 0; x < area.width(); ++x) {
            ++count[area.pixel(x, y) & 0xffffff];
        }
    }
    QRgb most = 0;
    for (auto it = count.begin(); it != count.end(); ++it) {
        if (it.value() > count.value(most)) {
            most = it.key();
        }
    }
    double best = 1.0;
    for (auto it = count.begin(); it != count.end(); ++it) {
        best = std::max(best, contrast(it.key(), most));
    }
    if (ground) {
        *ground = most | 0xff000000;
    }
    return best;
}

// Run as a probe, the test prints the lightness of the application's own
// window colour under the desktop theme it is given.
int printWindowLightness(int argc, char** argv) {
    QApplication app(argc, argv);
    std::printf("%d\n", QApplication::palette().color(QPalette::Window).lightness());
    return 0;
}

} // namespace

class TestPaletteX11 : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void textsReadOnEveryPalette_data();
    void textsReadOnEveryPalette();

private:
    TXSession x;
    QProcess program;
};

void TestPaletteX11::initTestCase() {
    const QString gtk =
        QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platformthemes/libqgtk3.so";
    QVERIFY2(QFile::exists(gtk),
             "Qt's GTK platform theme is not installed (qt6-gtk-platformtheme)");
    QVERIFY2(x.start(), qPrintable(x.error()));
}

void TestPaletteX11::cleanup() {
    if (program.state() != QProcess::NotRunning) {
        program.kill();
        program.waitForFinished(5000);
    }
}

void TestPaletteX11::textsReadOnEveryPalette_data() {
    QTest::addColumn<QString>("theme");    // QT_QPA_PLATFORMTHEME, none when empty
    QTest::addColumn<QString>("gtkTheme"); // GTK_THEME
    QTest::addColumn<bool>("dark");        // the desktop's own palette is dark

    QTest::newRow("no desktop theme") << QString() << QString() << false;
    QTest::newRow("GTK, Adwaita") << "gtk3"
                                  << "Adwaita" << false;
    QTest::newRow("GTK, Adwaita dark") << "gtk3"
                                       << "Adwaita:dark" << true;
}

void TestPaletteX11::textsReadOnEveryPalette() {
    QFETCH(QString, theme);
    QFETCH(QString, gtkTheme);
    QFETCH(bool, dark);

    QProcessEnvironment env = x.environment();
    env.remove("QT_QPA_PLATFORMTHEME");
    env.remove("GTK_THEME");
    if (!theme.isEmpty()) {
        env.insert("QT_QPA_PLATFORMTHEME", theme);
        env.insert("GTK_THEME", gtkTheme);
    }
    // The desktop's palette is what the row says it is.
    QProcess probe;
    probe.setProcessEnvironment(env);
    probe.start(QCoreApplication::applicationFilePath(), {"--window-lightness"});
    QVERIFY(probe.waitForFinished(30000));
    const int lightness = probe.readAllStandardOutput().trimmed().toInt();
    QVERIFY2(
        (lightness < 128) == dark,
        qPrintable(QString("the desktop's window colour has a lightness of %1").arg(lightness)));

    const QString window = x.launch(program, {ZERLINTH_PROGRAM}, 15000, env);
    QVERIFY2(!window.isEmpty(), "the program showed no window");
    const QRect client = x.geometry(window);
    QImage shot, last;
    QVERIFY(QTest::qWaitFor(
        [&] {
            shot = x.screenshot().copy(client);
            const bool same = shot == last;
            last = shot;
            return same;
        },
        15000));

    QStringList texts{"msglabel", "Label1", "Label5", "Label2", "Label3", "Label4"};
    for (const char* box : {"line1label", "load1label", "line2label", "load2label", "line3label"}) {
        texts << box;
    }
    for (const std::string_view sign : ui::adjustButtonNames) {
        texts << QString::fromLatin1(sign.data(), qsizetype(sign.size()));
    }
    QStringList figures, failures;
    if (const QRgb face = shot.pixel(500, 58);
        face != ui::colour::face) { // above the scene's frame
        failures << "the window's face is " + QColor(face).name();
    }
    for (const QString& name : texts) {
        QRect area = ui::placeOf(name.toStdString());
        if (name.endsWith("label") && name != "msglabel") {
            area.adjust(2, 2, -2, -2); // within the sunken frame
        }
        const double ratio = textContrast(shot.copy(area));
        figures << QString("%1 %2").arg(name).arg(ratio, 0, 'f', 2);
        if (ratio < 4.5) {
            failures << QString("%1 at %2:1").arg(name).arg(ratio, 0, 'f', 2);
        }
    }
    for (const char* caption : {"dataBtn", "resetBtn", "helpBtn"}) {
        const ui::TPlace place = ui::placeEntry(caption);
        QRgb ground = 0;
        const double ratio = textContrast(shot.copy(place.rect), &ground);
        const double onFace = contrast(place.colour, ui::colour::face);
        figures << QString("%1 %2 (on the light face %3)")
                       .arg(caption)
                       .arg(ratio, 0, 'f', 2)
                       .arg(onFace, 0, 'f', 2);
        if (ratio < onFace - 0.01 || ground != ui::colour::face) {
            failures << QString("%1 at %2:1 on %3, on the light face %4:1")
                            .arg(caption)
                            .arg(ratio, 0, 'f', 2)
                            .arg(QColor(ground).name())
                            .arg(onFace, 0, 'f', 2);
        }
    }
    qInfo("%s", qPrintable(figures.join(", ")));
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join("; ")));
}

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--window-lightness") == 0) {
        return printWindowLightness(argc, argv);
    }
    QCoreApplication app(argc, argv);
    TestPaletteX11 test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_palette_x11.moc"
