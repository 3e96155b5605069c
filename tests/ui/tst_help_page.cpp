// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The help page: what Help hands to the desktop, where the page is found, and
// the page itself.

#include "form_test_access.h"
#include "help_page.h"
#include "url_catcher.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLineF>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <optional>

using A = TFormTestAccess;

namespace {

TSpeedButton* helpButton(TForm1& form) {
    auto* b = form.findChild<TSpeedButton*>("helpBtn");
    if (!b) {
        qFatal("no button helpBtn");
    }
    return b;
}

// An environment variable as it was, unset included, to put back.
struct TSavedVariable {
    const char* name;
    std::optional<QByteArray> value;

    explicit TSavedVariable(const char* n) : name(n) {
        if (qEnvironmentVariableIsSet(name)) {
            value = qgetenv(name);
        }
    }
    void restore() const {
        if (value) {
            qputenv(name, *value);
        } else {
            qunsetenv(name);
        }
    }
};

} // namespace

class TestHelpPage : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void helpHandsOverItsPage();
    void helpWithoutHandlerShowsNothing();
    void helpPageIsSelfContained();
    void helpPageFoundWhereDesktopsLook();
    void helpFigureForcesToScale();
    void forcePolygonFigure_data();
    void forcePolygonFigure();
    void windowIconFromItsOwnFiles();

private:
    // Outlives every test, so the handler never points at a destroyed catcher.
    TUrlCatcher catcher_;
    const TSavedVariable dataHome_{"XDG_DATA_HOME"};
    const TSavedVariable dataDirs_{"XDG_DATA_DIRS"};
};

// What a test changed is put back even when it failed half-way.
void TestHelpPage::cleanup() {
    QDesktopServices::unsetUrlHandler("file");
    catcher_.urls.clear();
    dataHome_.restore();
    dataDirs_.restore();
}

void TestHelpPage::helpHandsOverItsPage() {
    QDesktopServices::setUrlHandler("file", &catcher_, "open");
    TForm1 form;
    QTest::mouseClick(helpButton(form), Qt::LeftButton);

    QCOMPARE(catcher_.urls.size(), 1);
    const QUrl url = catcher_.urls.first();
    QCOMPARE(url, helpPageUrl());
    QVERIFY(url.isLocalFile());
    QVERIFY2(QFile::exists(url.toLocalFile()), qPrintable(url.toString()));
    QCOMPARE(A::status(form), QString("OK"));
}

void TestHelpPage::helpWithoutHandlerShowsNothing() {
    TForm1 form;
    form.show();
    const int windows = QApplication::topLevelWidgets().size();
    QTest::mouseClick(helpButton(form), Qt::LeftButton);
    QCOMPARE(QApplication::topLevelWidgets().size(), windows);
    QCOMPARE(A::status(form), QString("OK"));
    QCOMPARE(A::values(form), (QList<QString>{"12", "1", "12", "1", "12"}));
}

// The page works offline: every in-page link has its target, nothing is
// loaded from elsewhere, and it runs no script.
void TestHelpPage::helpPageIsSelfContained() {
    QFile file(helpPageUrl().toLocalFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(file.readAll());
    QVERIFY(html.contains("<svg"));
    QVERIFY(!html.contains("<script", Qt::CaseInsensitive));
    QVERIFY(!html.contains("@import", Qt::CaseInsensitive));

    QSet<QString> ids;
    for (const auto& m : QRegularExpression(R"(\sid="([^"]+)\")").globalMatch(html)) {
        ids.insert(m.captured(1));
    }
    const QRegularExpression reference(R"(\s(href|src|xlink:href)="([^"]*)\")");
    for (const auto& m : reference.globalMatch(html)) {
        const QString target = m.captured(2);
        QVERIFY2(target.startsWith('#'), qPrintable("reference out of the page: " + target));
        QVERIFY2(ids.contains(target.mid(1)), qPrintable("broken link " + target));
    }
    QVERIFY(!html.contains("url(", Qt::CaseInsensitive));

    // Read aloud: a heading for each section, and every figure with a title.
    QCOMPARE(html.count("<h1>"), 1);
    QVERIFY(html.count("<h2 ") >= 5);
    int titled = 0;
    for ([[maybe_unused]] const auto& m :
         QRegularExpression(R"(<svg[^>]*>\s*<title)").globalMatch(html)) {
        ++titled;
    }
    QCOMPARE(titled, html.count("<svg"));
    QCOMPARE(html.count("<svg"), html.count(R"(role="img")"));
    QVERIFY(!html.contains("<img"));
}

// The XDG data folders come first, the user's own before the system's; with
// none holding the page, the one beside the program is used.
void TestHelpPage::helpPageFoundWhereDesktopsLook() {
    QTemporaryDir home, system, empty;
    for (const QTemporaryDir* dir : {&home, &system}) {
        QVERIFY(QDir(dir->path()).mkpath("zerlinth/help"));
        QFile page(dir->filePath("zerlinth/help/index.html"));
        QVERIFY(page.open(QIODevice::WriteOnly));
    }
    const auto lookUp = [](const QString& dataHome, const QString& dataDirs) {
        qputenv("XDG_DATA_HOME", dataHome.toLocal8Bit());
        qputenv("XDG_DATA_DIRS", dataDirs.toLocal8Bit());
        return helpPageUrl();
    };
    const QUrl inHome = lookUp(home.path(), system.path());
    const QUrl inSystem = lookUp(empty.path(), empty.path() + ':' + system.path());
    const QUrl beside = lookUp(empty.path(), empty.path());

    QCOMPARE(inHome, QUrl::fromLocalFile(home.filePath("zerlinth/help/index.html")));
    QCOMPARE(inSystem, QUrl::fromLocalFile(system.filePath("zerlinth/help/index.html")));
    QVERIFY2(beside.toLocalFile().endsWith("/share/zerlinth/help/index.html") &&
                 QFile::exists(beside.toLocalFile()),
             qPrintable(beside.toString()));
}

// The free-body figure's arrows, from load 1 to each arrow's tip, are as
// long as the starting cable's forces: T1 = 1.190, T2 = 0.644, W1 = 1.
void TestHelpPage::helpFigureForcesToScale() {
    QFile file(helpPageUrl().toLocalFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(file.readAll());
    TCableModel m;
    m.resetModel();
    QMap<QString, double> drawn;
    for (const QString force : {"T1", "T2", "W1"}) {
        const auto from =
            QRegularExpression(
                QString(R"re(id="force-%1" x1="([\d.]+)" y1="([\d.]+)")re").arg(force))
                .match(html);
        const auto tip =
            QRegularExpression(QString(R"re(id="tip-%1" points="([\d.]+),([\d.]+))re").arg(force))
                .match(html);
        QVERIFY2(from.hasMatch() && tip.hasMatch(), qPrintable(force));
        drawn[force] = std::hypot(tip.captured(1).toDouble() - from.captured(1).toDouble(),
                                  tip.captured(2).toDouble() - from.captured(2).toDouble());
    }
    const double perUnit = drawn["W1"] / m.loadPt[1].weight;
    QVERIFY(std::abs(drawn["T1"] / perUnit - m.force[1]) < 0.01);
    QVERIFY(std::abs(drawn["T2"] / perUnit - m.force[2]) < 0.01);
    QVERIFY(html.contains("drawn to scale"));
}

void TestHelpPage::forcePolygonFigure_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("point"); // the decimal separator of its numbers
    QTest::newRow("English") << QString() << ".";
    QTest::newRow("German") << "de"
                            << ",";
    QTest::newRow("French") << "fr"
                            << ",";
    QTest::newRow("Spanish") << "es"
                             << ",";
    QTest::newRow("Brazilian Portuguese") << "pt_BR"
                                          << ",";
    QTest::newRow("Arabic") << "ar"
                            << "."; // with the digits 0-9, as glibc's ar_EG
}

// The figure of the starting cable's force polygon in each page: each ray
// from the pole parallel to its line of the cable beside it, the weights one
// under the other, each ray as long as its line's tension, H as far from the
// load line as the horizontal pull, and the labels in the page's numbers.
void TestHelpPage::forcePolygonFigure() {
    QFETCH(QString, language);
    QFETCH(QString, point);
    const QUrl url = helpPageUrl(language.isEmpty() ? QStringList{"en"} : QStringList{language});
    QFile file(url.toLocalFile());
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(url.toString()));
    const QString html = QString::fromUtf8(file.readAll());
    QVERIFY(language.isEmpty() || url.toLocalFile().endsWith(language + "/index.html"));
    QVERIFY(html.contains(R"(<figure id="figure-forces">)"));
    QVERIFY(!html.contains("<!-- force polygon -->"));

    const auto lineOf = [&](const QString& id) {
        const auto m =
            QRegularExpression(QString(R"re(id="%1" x1="([\d.]+)" y1="([\d.]+)" x2="([\d.]+)" )re"
                                       R"re(y2="([\d.]+)")re")
                                   .arg(id))
                .match(html);
        return m.hasMatch() ? QLineF(m.captured(1).toDouble(), m.captured(2).toDouble(),
                                     m.captured(3).toDouble(), m.captured(4).toDouble())
                            : QLineF();
    };
    const auto textOf = [&](const QString& id) {
        return QRegularExpression(QString(R"re(id="%1"[^>]*>([^<]*)</text>)re").arg(id))
            .match(html)
            .captured(1);
    };
    TCableModel m;
    m.resetModel();
    const QLineF weight1 = lineOf("weight-1"), weight2 = lineOf("weight-2");
    QVERIFY(!weight1.isNull() && !weight2.isNull());
    QCOMPARE(weight1.dx(), 0.0);
    QCOMPARE(weight2.dx(), 0.0);
    QVERIFY(std::abs(weight1.dy() - weight2.dy()) < 0.15); // both weights 1
    const double perForce = weight1.dy() / m.loadPt[1].weight;
    for (int i = 1; i <= 3; ++i) {
        const QLineF ray = lineOf(QString("ray-%1").arg(i));
        const QLineF line = lineOf(QString("cable-%1").arg(i));
        QVERIFY2(!ray.isNull() && !line.isNull(), qPrintable(QString::number(i)));
        // Parallel: the angle between them, at most the rounding of a tenth
        // of a pixel.
        const double across =
            (ray.dx() * line.dy() - ray.dy() * line.dx()) / (ray.length() * line.length());
        QVERIFY2(std::abs(across) < 0.005,
                 qPrintable(QString("ray %1 is off its line by %2").arg(i).arg(across)));
        QVERIFY2(std::abs(ray.length() / perForce - m.force[i]) < 0.005,
                 qPrintable(QString("ray %1 is %2 long").arg(i).arg(ray.length() / perForce)));
        QVERIFY2(textOf(QString("label-ray-%1").arg(i))
                     .endsWith(QString::number(m.force[i], 'f', 2).replace('.', point)),
                 qPrintable(textOf(QString("label-ray-%1").arg(i))));
    }
    const QLineF measure = lineOf("measure-H");
    QVERIFY(std::abs(measure.dx() / perForce - m.horizontalPull()) < 0.005);
    QVERIFY(std::abs(measure.x1() - weight1.x1()) < 0.05);
    QVERIFY2(
        textOf("label-H").endsWith(QString::number(m.horizontalPull(), 'f', 2).replace('.', point)),
        qPrintable(textOf("label-H")));
}

// The window's icon is read from the bitmaps laid out for the desktop's
// menus (here those of the build tree), whatever the icon theme holds.
void TestHelpPage::windowIconFromItsOwnFiles() {
    const QIcon icon = windowIcon();
    QCOMPARE(icon.availableSizes(), (QList<QSize>{QSize(48, 48), QSize(64, 64), QSize(128, 128)}));
    QCOMPARE(icon.pixmap(QSize(48, 48)).size(), QSize(48, 48));
}

QTEST_MAIN(TestHelpPage)
#include "tst_help_page.moc"
