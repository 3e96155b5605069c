// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A long lesson in a few seconds: tens of thousands of random presses,
// releases, repeat ticks, resets, readouts and help requests on the window,
// and in some the force view shown and hidden, with the window, the model and
// the picture checked against each other after every one. Seeds are fixed; a
// failure names its seed and event.

#include "forces.h"
#include "form_test_access.h"
#include "readout.h"

#include <QDesktopServices>
#include <QPainter>
#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <optional>

using A = TFormTestAccess;

class THelpCatcher : public QObject {
    Q_OBJECT
public:
    int opened = 0;
public slots:
    void open(const QUrl&) { ++opened; }
};

class TestSession : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QDesktopServices::setUrlHandler("file", &help, "open"); }
    void cleanupTestCase() { QDesktopServices::unsetUrlHandler("file"); }
    void init() { help.opened = 0; } // each lesson counts its own
    void randomLesson_data();
    void randomLesson();

private:
    THelpCatcher help;
};

namespace {

const char* const adjustNames[] = {"line1plus", "line1min",  "load1plus", "load1min",  "line2plus",
                                   "line2min",  "load2plus", "load2min",  "line3plus", "line3min"};
const Qt::MouseButton mouseButtons[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
const QStringList statuses{"OK", "error: limits exceeded", "no valid data"};

// Everything that must hold between events; empty when it does.
QString fault(TForm1& form, const QString& statusBefore, bool expectFreshPicture) {
    const TCableModel& m = form.cable();
    const QList<QString> model{QString::number(m.lineLen[1]), QString::number(m.loadPt[1].weight),
                               QString::number(m.lineLen[2]), QString::number(m.loadPt[2].weight),
                               QString::number(m.lineLen[3])};
    if (A::values(form) != model) {
        return "value boxes " + A::values(form).join(',') + " but model " + model.join(',');
    }
    if (!m.reachable()) {
        return "a length or weight out of range: " + model.join(',');
    }
    const QString status = A::status(form);
    if (!statuses.contains(status) && status != statusBefore) {
        return "status reads " + status;
    }
    TSpeedButton* data = A::dataBtn(form);
    const bool agrees = (data->Tag() == 0 && data->caption() == "show data") ||
                        (data->Tag() == 1 && data->caption() == "hide data");
    if (!agrees) {
        return QString("dataBtn tag %1 with caption %2").arg(data->Tag()).arg(data->caption());
    }
    if (expectFreshPicture) {
        // The scene area shows this cable: each hanger and block where the mapping puts them.
        const QImage& shown = A::sceneMap(form);
        // Load 2 is drawn last: its hanger and block may cover load 1's,
        // and the force view, where shown, may cover either.
        const QPoint p2 = scenePixel(m.loadPt[2].x, m.loadPt[2].y);
        const QRect load2Drawing(p2.x() - 22, p2.y() - 2, 44, 124);
        const std::vector<QRect> view =
            form.forcesDrawn() ? form.forcesDrawn()->places() : std::vector<QRect>();
        const auto underView = [&](QPoint at) {
            return std::any_of(view.begin(), view.end(),
                               [&](const QRect& place) { return place.contains(at); });
        };
        for (std::size_t i = 1; i <= 2; ++i) {
            const QPoint p = scenePixel(m.loadPt[i].x, m.loadPt[i].y);
            const struct {
                QPoint at;
                QRgb colour;
            } probes[] = {{p + QPoint(0, 30), qRgb(0, 0, 0)},
                          {p + QPoint(-1, 45), qRgb(0, 0, 0)},
                          {p + QPoint(-15, 65), qRgb(192, 192, 192)},
                          {p + QPoint(-20, 90), qRgb(0, 0, 0)}};
            for (const auto& probe : probes) {
                const bool covered =
                    (i == 1 && load2Drawing.contains(probe.at)) || underView(probe.at);
                if (shown.rect().contains(probe.at) && !covered &&
                    shown.pixel(probe.at) != probe.colour) {
                    return QString("load %1 drawn elsewhere: pixel %2,%3")
                        .arg(i)
                        .arg(probe.at.x())
                        .arg(probe.at.y());
                }
            }
        }
    }
    return {};
}

} // namespace

void TestSession::randomLesson_data() {
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<bool>("forces"); // the forces key among the events, the view on at start
    QTest::newRow("seed 1") << quint32(1) << false;
    QTest::newRow("seed 20261222") << quint32(20261222) << false;
    QTest::newRow("seed 77") << quint32(77) << false;
    QTest::newRow("seed 5, forces") << quint32(5) << true;
    QTest::newRow("seed 20261226, forces") << quint32(20261226) << true;
}

void TestSession::randomLesson() {
    QFETCH(quint32, seed);
    QFETCH(bool, forces);
    QRandomGenerator random(seed);
    constexpr int events = 10000;

    // Events go straight to the buttons, as the mouse grab delivers them;
    // the window is painted only now and then, which keeps the lesson quick.
    TLesson start;
    start.showForces = forces;
    TForm1 form(nullptr, 1.0, start);
    QTimer* timer = A::timer(form);
    const auto widget = [&](const char* name) { return form.findChild<QWidget*>(name); };

    const char* held = nullptr; // the adjust button being held, if any
    Qt::MouseButton heldWith = Qt::NoButton;
    int steps = 0, ticks = 0, helps = 0, drawn = 0, toggles = 0, drawnWithForces = 0;
    for (int event = 0; event < events; ++event) {
        const QString statusBefore = A::status(form);
        const QList<QString> valuesBefore = A::values(form);
        bool searched = false; // the event ran a search that the window reported
        QString what;

        const int kind = random.bounded(100);
        if (forces && random.bounded(40) == 0) {
            // The forces key, a button held or not; it searches nothing.
            what = "forces key";
            QTest::keyClick(&form, Qt::Key_F);
            ++toggles;
            if (form.forcesShown() != (toggles % 2 == 0)) {
                QFAIL(qPrintable(QString("seed %1 event %2: the forces key left the view %3")
                                     .arg(seed)
                                     .arg(event)
                                     .arg(form.forcesShown() ? "on" : "off")));
            }
        } else if (held) {
            if (kind < 55 && timer->isActive()) {
                what = "tick";
                form.Timer1Timer(); // the timer's tick, without waiting for it
                ++ticks;
                searched = A::values(form) != valuesBefore;
            } else {
                // Let go, over the button or anywhere in the window: the
                // held button gets the release either way.
                QWidget* button = widget(held);
                const QPoint at =
                    kind < 80 ? button->rect().center()
                              : button->mapFrom(&form, QPoint(random.bounded(form.width()),
                                                              random.bounded(form.height())));
                what = QString("release %1 at %2,%3").arg(held).arg(at.x()).arg(at.y());
                QTest::mouseRelease(button, heldWith, {}, at);
                held = nullptr;
                if (timer->isActive()) {
                    QFAIL(qPrintable(QString("seed %1 event %2 (%3): repeat still running")
                                         .arg(seed)
                                         .arg(event)
                                         .arg(what)));
                }
            }
        } else if (kind < 70) {
            held = adjustNames[random.bounded(10)];
            heldWith = mouseButtons[random.bounded(3)];
            what = QString("press %1 with button %2").arg(held).arg(int(heldWith));
            QTest::mousePress(widget(held), heldWith);
            ++steps;
            searched = A::values(form) != valuesBefore;
        } else if (kind < 82) {
            what = "click dataBtn";
            QTest::mouseClick(widget("dataBtn"), Qt::LeftButton);
        } else if (kind < 88) {
            what = "click resetBtn";
            QTest::mouseClick(widget("resetBtn"), Qt::LeftButton);
            searched = true;
        } else if (kind < 92) {
            what = "click helpBtn";
            QTest::mouseClick(widget("helpBtn"), Qt::LeftButton);
            ++helps;
        } else {
            // Other buttons of the mouse on the push buttons do nothing.
            const char* names[] = {"dataBtn", "resetBtn", "helpBtn"};
            const char* name = names[random.bounded(3)];
            what = QString("right click %1").arg(name);
            QTest::mouseClick(widget(name), Qt::RightButton);
            if (A::values(form) != valuesBefore) {
                QFAIL(qPrintable(QString("seed %1 event %2: %3 changed the cable")
                                     .arg(seed)
                                     .arg(event)
                                     .arg(what)));
            }
        }
        const bool fresh = searched && A::status(form) == "OK" && A::dataBtn(form)->Tag() == 0;
        QString problem = fault(form, statusBefore, fresh);
        if (problem.isEmpty() && fresh && ++drawn % 25 == 0) {
            // The picture after any lesson is a first drawing of its cable,
            // with the force view laid out afresh where it is shown, clear of
            // the readout and its box where the window has it.
            std::optional<TForceView> view;
            if (form.forcesShown()) {
                TForceSurroundings around;
                around.keepClear.push_back(readoutArea(readoutRows(form.cable())));
                if (form.forcesDrawn()) {
                    around.previousBox = form.forcesDrawn()->polygon.box.topLeft();
                }
                view = layoutForces(form.cable(), around);
                ++drawnWithForces;
            }
            TSceneMap first;
            if (!paintScene(first, form.cable(), view ? &*view : nullptr) ||
                first.image != A::sceneMap(form)) {
                problem = "the picture is not a first drawing of the cable";
            }
        }
        if (problem.isEmpty() && event % 500 == 0) {
            // A repaint presents the picture, with the readout over it when shown.
            QImage painted = A::shownScene(form);
            QImage picture = A::sceneMap(form).copy();
            if (A::dataBtn(form)->Tag() == 1) {
                const QRect readout(870, 655, 180, 150);
                QPainter(&painted).fillRect(readout, Qt::white);
                QPainter(&picture).fillRect(readout, Qt::white);
            }
            if (painted != picture) {
                problem = "the repainted scene area differs from the picture";
            }
        }
        if (!problem.isEmpty()) {
            QFAIL(qPrintable(
                QString("seed %1 event %2 (%3): %4").arg(seed).arg(event).arg(what).arg(problem)));
        }
    }
    if (held) {
        QTest::mouseRelease(widget(held), heldWith);
    }
    qInfo("seed %u: %d events, %d presses, %d ticks, %d help requests, %d times the forces key, "
          "%d first drawings compared, %d of them with the view",
          seed, events, steps, ticks, helps, toggles, drawn / 25, drawnWithForces);
    QVERIFY(steps > 1000 && ticks > 1000);
    QVERIFY(!forces || (toggles > 100 && drawnWithForces > 10));
    // Each left click on Help opens the page once, and nothing else does.
    QCOMPARE(help.opened, helps);
}

QTEST_MAIN(TestSession)
#include "tst_session.moc"
