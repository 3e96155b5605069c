// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws the help page's figure of the starting cable's force polygon into a
// page, in the page's language, from the numbers and the words the program
// draws its own force view with:
//   force_figure LANGUAGE IN.html OUT.html
// LANGUAGE is "en" or one of the program's translations ("de", "pt_BR");
// the figure's drawing takes the place of the line <!-- force polygon --> in
// an <svg> element of the page, whose viewBox is 0 0 560 300.

#include "cable_model.h"
#include "forces.h"
#include "translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QLocale>
#include <QPointF>
#include <QString>
#include <QTranslator>

#include <cstdio>

namespace {

// The cable at 12 pixels to the unit of length, the polygon at 8 units of
// length, 96 pixels, to the force unit: the figure's own scales.
constexpr double pixelsPerUnit = 12.0;
constexpr double pixelsPerForce = 96.0;
const QPointF leftSupport(24, 40);
const QPointF loadLineTop(484, 40);

QString number(double v) {
    return QString::number(v, 'f', 1);
}

QString colour(const QColor& c) {
    return c.name(QColor::HexRgb);
}

QString escaped(const QString& text) {
    return text.toHtmlEscaped();
}

// A line, with an id where the help page's test looks for it.
QString line(const QString& id, QPointF a, QPointF b, const QString& stroke, double width) {
    const QString named = id.isEmpty() ? QString() : QString(R"( id="%1")").arg(id);
    return QString(R"(  <line%1 x1="%2" y1="%3" x2="%4" y2="%5" stroke="%6" stroke-width="%7"/>)")
               .arg(named, number(a.x()), number(a.y()), number(b.x()), number(b.y()), stroke,
                    number(width)) +
           u'\n';
}

QString text(const char* id, QPointF at, const char* anchor, const QString& fill,
             const QString& words, const char* weight = "bold") {
    return QString(R"(  <text id="%1" x="%2" y="%3" text-anchor="%4" font-size="13" )"
                   R"(font-weight="%5" fill="%6">%7</text>)")
               .arg(id, number(at.x()), number(at.y()), anchor, weight, fill, escaped(words)) +
           u'\n';
}

QString figure(const TCableModel& m, const TForceView& view) {
    QString svg;
    const QString black = "#000", grey = colour(forces::frameColour);
    const QString force = colour(forces::arrowColour), label = colour(forces::labelColour);
    // The cable: supports, lines and loads.
    const auto atCable = [](double x, double y) {
        return leftSupport + QPointF(x * pixelsPerUnit, y * pixelsPerUnit);
    };
    const QPointF ends[4] = {atCable(0, 0), atCable(m.loadPt[1].x, m.loadPt[1].y),
                             atCable(m.loadPt[2].x, m.loadPt[2].y), atCable(cable::span, 0)};
    for (const QPointF& s : {ends[0], ends[3]}) {
        svg += QString(R"(  <rect x="%1" y="%2" width="12" height="12" fill="#000"/>)")
                   .arg(number(s.x() - 6), number(s.y() - 6)) +
               u'\n';
        svg += QString(R"(  <circle cx="%1" cy="%2" r="3" fill="#fff"/>)")
                   .arg(number(s.x()), number(s.y())) +
               u'\n';
    }
    const char* lineIds[4] = {nullptr, "cable-1", "cable-2", "cable-3"};
    const char* lineNames[4] = {nullptr, "cable-name-1", "cable-name-2", "cable-name-3"};
    for (std::size_t i = 1; i <= 3; ++i) {
        svg += line(lineIds[i], ends[i - 1], ends[i], black, 2);
        // The line's number, beside its middle, away from the polygon's side.
        const QPointF middle = (ends[i - 1] + ends[i]) / 2;
        const QPointF off = i == 1 ? QPointF(-14, 0) : i == 2 ? QPointF(0, -8) : QPointF(14, 0);
        svg += text(lineNames[i], middle + off + QPointF(0, 4), "middle", black, QString::number(i),
                    "normal");
    }
    for (std::size_t i = 1; i <= 2; ++i) {
        const QPointF p = ends[i];
        svg += line(i == 1 ? "hanger-1" : "hanger-2", p, p + QPointF(0, 18), black, 1.5);
        svg += QString(R"(  <rect x="%1" y="%2" width="14" height="20" fill="#c0c0c0" )"
                       R"(stroke="#000" stroke-width="1.5"/>)")
                   .arg(number(p.x() - 7), number(p.y() + 18)) +
               u'\n';
        svg += text(i == 1 ? "block-1" : "block-2", p + QPointF(0, 33), "middle", black,
                    QString::number(m.loadPt[i].weight));
    }

    // The polygon, from the model's numbers; its texts are the program's own.
    const TForcePolygon polygon = forcePolygon(m);
    const auto atPolygon = [](TVector v) {
        return loadLineTop + QPointF(v.x * pixelsPerForce, v.y * pixelsPerForce);
    };
    const QPointF top = atPolygon(polygon.top), joint = atPolygon(polygon.joint);
    const QPointF bottom = atPolygon(polygon.bottom), pole = atPolygon(polygon.pole);
    svg += line("ray-1", pole, top, force, 2);
    svg += line("ray-2", pole, joint, force, 2);
    svg += line("ray-3", pole, bottom, force, 2);
    svg += line("weight-1", top, joint, force, 3.5);
    svg += line("weight-2", joint, bottom, force, 3.5);
    for (const QPointF& q : {top, joint, bottom}) {
        svg += line({}, q - QPointF(6, 0), q, grey, 1);
    }
    svg += QString(R"(  <circle id="pole" cx="%1" cy="%2" r="3.5" fill="%3"/>)")
               .arg(number(pole.x()), number(pole.y()), force) +
           u'\n';
    // H measured below the polygon, from the load line to below the pole.
    const double measure = bottom.y() + 16;
    svg += QString(R"(  <path d="M %1 %2 V %3 M %4 %5 V %3" fill="none" stroke="%6" )"
                   R"(stroke-width="1" stroke-dasharray="3 3"/>)")
               .arg(number(top.x()), number(bottom.y() + 3), number(measure - 5), number(pole.x()),
                    number(pole.y() + 4), grey) +
           u'\n';
    svg += line("measure-H", QPointF(top.x(), measure), QPointF(pole.x(), measure), grey, 1);
    for (const double x : {top.x(), pole.x()}) {
        svg += line({}, QPointF(x, measure - 5), QPointF(x, measure + 5), grey, 1);
    }

    const TPolygonBox& p = view.polygon;
    const double left = top.x() - 10;
    const char* rayIds[4] = {nullptr, "label-ray-1", "label-ray-2", "label-ray-3"};
    const QPointF ends3[4] = {{}, top, joint, bottom};
    for (std::size_t i = 1; i <= 3; ++i) {
        svg += text(rayIds[i], QPointF(left, ends3[i].y() + 4.5), "end", label, p.rays[i].text);
    }
    svg += text("label-weight-1", QPointF(left, (top.y() + joint.y()) / 2 + 4.5), "end", label,
                p.weights[1].text);
    svg += text("label-weight-2", QPointF(left, (joint.y() + bottom.y()) / 2 + 4.5), "end", label,
                p.weights[2].text);
    svg += text("label-H", QPointF((top.x() + pole.x()) / 2, measure + 19), "middle", label,
                p.horizontal.text);
    return svg;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: force_figure LANGUAGE IN.html OUT.html\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString language = QString::fromLocal8Bit(argv[1]);
    QTranslator translator;
    QLocale locale(QLocale::English, QLocale::UnitedStates);
    if (language != "en") {
        if (!loadProgramTranslation(translator, language)) {
            std::fprintf(stderr, "force_figure: no translation %s\n", argv[1]);
            return 1;
        }
        QCoreApplication::installTranslator(&translator);
        locale = QLocale(language);
    }

    QFile in(QString::fromLocal8Bit(argv[2]));
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "force_figure: cannot read %s\n", argv[2]);
        return 1;
    }
    QString page = QString::fromUtf8(in.readAll());
    const QString marker = "<!-- force polygon -->\n";
    if (page.count(marker) != 1) {
        std::fprintf(stderr, "force_figure: %s has no single line <!-- force polygon -->\n",
                     argv[2]);
        return 1;
    }

    TCableModel model;
    if (!model.resetModel()) {
        std::fprintf(stderr, "force_figure: the starting cable has no equilibrium\n");
        return 1;
    }
    TForceSurroundings around;
    around.locale = locale;
    page.replace(marker, figure(model, layoutForces(model, around)));

    QFile out(QString::fromLocal8Bit(argv[3]));
    if (!out.open(QIODevice::WriteOnly) || out.write(page.toUtf8()) < 0) {
        std::fprintf(stderr, "force_figure: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
