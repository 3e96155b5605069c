#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

// A flat push button that reports a press and a release for every mouse
// button, not only the left one. It keeps the mouse while any button is held,
// so the release comes back to it even when the pointer has left it. A left
// press released over the button is also a click.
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

signals:
    void mouseDown(Qt::MouseButton button);
    void mouseUp(Qt::MouseButton button);
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int tag_ = 0;
    QString caption_;
    QColor captionColor_;
    Qt::MouseButtons held_ = Qt::NoButton;
    bool hovered_ = false;
};
