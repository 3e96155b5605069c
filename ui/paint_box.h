#pragma once

#include "canvas.h"

#include <QImage>
#include <QWidget>

// The scene area. Its canvas is a picture of its own size that keeps what
// was last drawn on it (the scene and any readout over it); a repaint of the
// area only presents that picture.
class TPaintBox : public QWidget {
    Q_OBJECT

public:
    TPaintBox(QSize size, QWidget* parent = nullptr);

    TCanvas& canvas() { return canvas_; }
    const QImage& picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
    TCanvas canvas_;
};
