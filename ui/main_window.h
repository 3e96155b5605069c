// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "cable_model.h"
#include "forces.h"
#include "layout.h"
#include "lesson.h"

#include <QElapsedTimer>
#include <QFont>
#include <QImage>
#include <QKeySequence>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

class QAction;
class QTimer;
class TPaintBox;
class TSceneMap;
class TScreenFit;
class TSpeedButton;
class TStaticText;
class TStatusLabel;
enum class TStatus;

namespace ui {
// Auto-repeat of a held adjust button, milliseconds: the second step comes
// 550 after the first, each next one 50 sooner, down to one every 200.
constexpr int repeatFirstInterval = 600;
constexpr int repeatSpeedUp = 50;
constexpr int repeatFastestInterval = 200;
// A tick of the repeat more than repeatHeldUp later than due follows a
// hold-up (the program was stopped, or suspended), not mere slowness. Its
// step then waits repeatHeldUpWait for the input that waited too, so that a
// release made meanwhile ends the repeat first. Milliseconds.
constexpr int repeatHeldUp = 500;
constexpr int repeatHeldUpWait = 50;

} // namespace ui

// The one window: the row of value boxes and adjust buttons, the scene area
// with its frame, and the status line.
class TForm1 : public QWidget {
    Q_OBJECT

public:
    // At a scale below 1 the whole window is shown that much smaller, for a
    // screen that cannot hold it (see screen_fit.h). The window starts with
    // the lesson's cable, and its readout shown once the window is up when
    // the lesson asks for it.
    explicit TForm1(QWidget* parent = nullptr, qreal scale = 1.0, const TLesson& lesson = {});
    ~TForm1() override;

    // How the window follows its screen and the size it is given.
    TScreenFit& screenFit() const { return *screenFit_; }
    qreal scale() const;

    const TCableModel& cable() const { return model_; }
    std::uint8_t btnCode() const { return btnCode_; }
    // Whether the force view is on, and the view as the picture shows it
    // now (none while it is off, or before it was drawn).
    bool forcesShown() const;
    const TForceView* forcesDrawn() const { return forces_ ? &*forces_ : nullptr; }

signals:
    // The window system showed the window for the first time.
    void firstExposed();
    // The window cannot be drawn (Qt has no buffer for it): it must not stay
    // on the screen taking input while showing nothing.
    void cannotDraw();

public slots:
    void linePlusBtnMouseDown();
    void linePlusBtnMouseUp();
    void Timer1Timer();
    void PaintBox1Paint();
    void dataBtnClick();
    void resetBtnClick();
    void helpBtnClick();
    // The force view's action was triggered: the picture shows the view, or
    // no longer, as its check mark says.
    void toggleForces();
    // The picture's actions: on the clipboard, in a file, on paper.
    void copyPicture();
    void savePicture();
    void printPicture();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    friend class TFormTestAccess; // lets the tests reach the window's parts

    void FormCreate();
    // The value boxes whose numbers changed.
    std::vector<TStaticText*> showValues();
    // True when the readout was shown and is now gone.
    bool resetDataBtn();
    // True when a found cable was drawn over a readout that was shown.
    bool reportOutcome(bool found);
    // Draws the picture of the cable, with the force view while it is on.
    bool paintScene();
    void showScene();
    // The picture in words, with the forces while they are shown.
    QString pictureWords() const;
    void showData();

    // The auto-repeat of the adjust button with this code: one step now,
    // then more while it is held, until stopRepeat().
    void startRepeat(std::uint8_t code);
    void stopRepeat();
    // Both the repeat's timer and a step waiting after a hold-up stop.
    void endRepeat();
    void repeatTick();
    // The step of a tick that followed a hold-up, once the input that waited
    // has been taken.
    void stepAfterHoldUp();
    TSpeedButton* adjustButton(std::uint8_t code) const;
    TStaticText* valueBox(std::uint8_t code) const;
    // Tells a screen reader what just happened, in the words made by
    // words(), which is called only while one listens, with the value boxes
    // it changed and whether the picture's description changed with it.
    template <typename TWords>
    void tell(TWords words, const std::vector<TStaticText*>& changed = {},
              bool pictureChanged = true);
    QString changeWords(const QString& words, bool readoutWent) const;
    // The scene map for the scene area's scale and its screen.
    std::unique_ptr<TSceneMap> makeSceneMap() const;
    // The scene map again at the scene's new ratio, and shown whole.
    void remakeSceneMap();

    // The readout a lesson starts with, once the window is up.
    void showLessonReadout();
    // The window's controls, made in the constructor in this order.
    void makeValueBoxes();
    void makeAdjustButtons();
    void makeCommandButtons();
    void makePicture();
    void makeStatusAndRepeat();
    // The picture's actions, each in its context menu and by its shortcut
    // anywhere in the window.
    void makePictureActions();
    QAction* addPictureAction(const QString& text, const QList<QKeySequence>& keys,
                              void (TForm1::*act)());
    // The picture as the scene area shows it, readout and all, at the
    // screen's own pixels.
    QImage pictureOnScreen() const;
    // Where a file of the picture goes unless the user chooses otherwise.
    QString pictureFolder() const;
    // The status line says what an action did, and so does a screen reader.
    void report(const QString& words);
    void report(TStatus status);

    TCableModel model_;
    TLesson lesson_;
    bool lessonReadout_ = false; // the lesson's readout, kept until the user first acts
    // The key of the last press tried as a shortcut, and the one that last
    // triggered the force view's shortcut while it is held (the window
    // system's codes; 0 for none).
    quint32 shortcutKey_ = 0;
    quint32 shortcutHeld_ = 0;
    QString saveFolder_;       // where the last picture was saved
    QString saveFilter_;       // and in which of the save dialog's kinds
    std::uint8_t btnCode_ = 0; // adjust code of the button last pressed
    std::unique_ptr<TSceneMap> sceneMap;
    QAction* forcesAction_ = nullptr;  // checked while the force view is on
    std::optional<TForceView> forces_; // the view in the picture, while it is on
    std::optional<QPoint> forceBox_;   // where the polygon's box was last, on or off since
    TScreenFit* screenFit_ = nullptr;
    bool toldCannotDraw_ = false;
    bool exposed_ = false;     // the window system showed the window
    bool limitTold_ = false;   // the press met a limit and the user was told
    int repeatTicks_ = 0;      // steps the held button repeated since its press
    QString captionTold_;      // of dataBtn, as assistive technology was last told
    QElapsedTimer sinceStep_;  // since the last step of the repeat
    QTimer* heldUp_ = nullptr; // the step of a tick after a hold-up, a moment later

    std::array<TSpeedButton*, 10> adjustButtons_{}; // by code, 1 to 10
    TStaticText* line1label = nullptr;
    TStaticText* load1label = nullptr;
    TStaticText* line2label = nullptr;
    TStaticText* load2label = nullptr;
    TStaticText* line3label = nullptr;
    TStatusLabel* msglabel = nullptr;
    TSpeedButton* dataBtn = nullptr;
    TSpeedButton* resetBtn = nullptr;
    TSpeedButton* helpBtn = nullptr;
    TPaintBox* PaintBox1 = nullptr;
    QTimer* Timer1 = nullptr;
};
