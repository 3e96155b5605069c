// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the scene picture of one cable to a PNG, for looking at what the
// scene draws:  scene_png [--forces] OUT.png [l1 l2 l3 w1 w2]   (default 12 12 12 1 1)
// With --forces the force view is drawn over it.

#include "cable_model.h"
#include "canvas.h"
#include "forces.h"
#include "scene.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    const bool withForces = argc > 1 && std::strcmp(argv[1], "--forces") == 0;
    if (withForces) {
        --argc;
        ++argv;
    }
    if (argc != 2 && argc != 7) {
        std::fprintf(stderr, "usage: scene_png [--forces] OUT.png [l1 l2 l3 w1 w2]\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    TCableModel model;
    model.resetModel();
    if (argc == 7) {
        int v[5];
        for (int i = 0; i < 5; ++i) {
            v[i] = std::atoi(argv[i + 2]);
        }
        if (!cable::reachable(v[0], v[1], v[2], v[3], v[4])) {
            std::fprintf(stderr, "scene_png: lengths %d..%d with sum %d..%d, weights %d..%d\n",
                         cable::minLength, cable::maxLength, cable::minTotalLength,
                         cable::maxTotalLength, cable::minWeight, cable::maxWeight);
            return 2;
        }
        for (std::size_t i = 1; i <= 3; ++i) {
            model.lineLen[i] = static_cast<std::uint8_t>(v[i - 1]);
        }
        model.loadPt[1].weight = static_cast<std::uint8_t>(v[3]);
        model.loadPt[2].weight = static_cast<std::uint8_t>(v[4]);
        if (!model.setLimits()) {
            std::fprintf(stderr, "scene_png: no equilibrium found\n");
            return 1;
        }
    }
    TSceneMap sceneMap;
    paintScene(sceneMap, model);
    if (withForces) {
        TCanvas canvas(&sceneMap.image);
        drawForces(canvas, layoutForces(model, TForceSurroundings()));
    }
    if (!sceneMap.image.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "scene_png: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
