#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

// A flat push button that reports a press and a release for every mouse
// button, not only the left one. It keeps the mouse while any button is held,
// so the release comes back to it even when the pointer has left it. A left
// press released over the button is also a click. Should the button lose the
// mouse while held (it is hidden or disabled, or its window is deactivated),
// it lets go of the press and says so with mouseLost, since the release will
// never come.
class TSpeedButton : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int Tag READ Tag WRITE setTag)
    Q_PROPERTY(QString caption READ caption WRITE setCaption)

public:
    explicit TSpeedButton(const QString& caption, QWidget* parent = nullptr);

    int Tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    QString caption() const { return caption_; }
    void setCaption(const QString& caption);
    void setCaptionColor(const QColor& color);
    bool isDown() const { return held_ != Qt::NoButton; }
    // Lets go of a held press without a release: nothing is reported.
    void dropPress();

signals:
    void mouseDown(Qt::MouseButton button);
    void mouseUp(Qt::MouseButton button);
    void mouseLost();
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void losePress();

    int tag_ = 0;
    QString caption_;
    QColor captionColor_;
    Qt::MouseButtons held_ = Qt::NoButton;
    bool hovered_ = false;
};
