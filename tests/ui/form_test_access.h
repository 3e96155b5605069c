// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the window tests may reach inside TForm1.

#include "labels.h"
#include "main_window.h"
#include "paint_box.h"
#include "scene.h"
#include "speed_button.h"

#include <QLabel>
#include <QTimer>

class TFormTestAccess {
public:
    static TCableModel& model(TForm1& f) { return f.model_; }
    static QTimer* timer(TForm1& f) { return f.Timer1; }
    // What the timer delivers while a button is held, on time.
    static void repeatTick(TForm1& f) {
        f.sinceStep_.start();
        f.repeatTick();
    }
    static TPaintBox* paintBox(TForm1& f) { return f.PaintBox1; }
    // What the scene area shows: the picture with anything drawn over it.
    static QImage shownScene(TForm1& f) {
        return f.PaintBox1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    static const QImage& sceneMap(TForm1& f) { return f.sceneMap->image; }
    static void reportOutcome(TForm1& f, bool found) { f.reportOutcome(found); }
    static QString status(TForm1& f) { return f.msglabel->text(); }
    static TSpeedButton* dataBtn(TForm1& f) { return f.dataBtn; }
    static QList<QString> values(TForm1& f) {
        return {f.line1label->text(), f.load1label->text(), f.line2label->text(),
                f.load2label->text(), f.line3label->text()};
    }
};
