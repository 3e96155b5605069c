#pragma once

#include "canvas.h"
#include "scene.h"

#include <QImage>
#include <QRegion>
#include <QWidget>

#include <vector>

// The scene area. It shows the scene picture it was last handed, without a
// copy of its own, and over it whatever was drawn on its canvas since (the
// readout), kept as the drawing operations themselves. Handing it the next
// picture covers all of that; a repaint of the area presents both again.
class TPaintBox : public QWidget, public TSceneScreen {
    Q_OBJECT

public:
    TPaintBox(QSize size, QWidget* parent = nullptr);

    void showPicture(const QImage& picture, const QRegion& changed) override;
    const QImage* picture() const { return picture_; }

    // Draws over the shown picture; presentCanvas() puts what was drawn on
    // the screen.
    TCanvas& canvas() { return canvas_; }
    void presentCanvas();

    // The texts drawn over the picture: a line for each row, left to right.
    struct TDrawnLine {
        QRect rect;
        QString text;
    };
    std::vector<TDrawnLine> drawnLines() const;

signals:
    // What is drawn over the picture changed.
    void drawingChanged();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QImage* picture_ = nullptr;
    TCanvas canvas_{nullptr};     // notes what is drawn on the scene area
    std::vector<TCanvasOp> over_; // presented, drawn over the picture in this order
    QRegion overArea_;            // where they may have painted
};
