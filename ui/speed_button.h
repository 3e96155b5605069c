// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QFont>
#include <QHash>
#include <QPixmap>
#include <QStaticText>
#include <QString>
#include <QWidget>

#include <functional>

// A flat push button that reports a press and a release for every mouse
// button, not only the left one. It keeps the mouse while any button is held,
// so the release comes back to it even when the pointer has left it. A left
// press released over the button is also a click. Should the button lose the
// mouse while held (it is hidden or disabled, or its window is deactivated),
// it lets go of the press and says so with mouseLost, since the release will
// never come.
//
// From the keyboard, Space or Enter on the focused button goes down and up as
// a mouse button would (keyDown, keyUp, then clicked); the keyboard's own
// repeat of a held key adds nothing. Losing the focus while a key is held is
// like losing the mouse. Assistive technology's press action goes down and up
// at once. Tab and Shift+Tab reach the button; a click does not focus it. A
// focus ring shows only while the user moves through the window by keyboard.
class TSpeedButton : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int Tag READ Tag WRITE setTag)
    Q_PROPERTY(QString caption READ caption WRITE setCaption)

public:
    explicit TSpeedButton(const QString& caption, QWidget* parent = nullptr);

    int Tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    QString caption() const { return captionText_; }
    // Without an accessible name the caption is the button's name; the window
    // tells assistive technology of a new one (see accessibility.h).
    void setCaption(const QString& caption);
    void setCaptionColor(const QColor& color);
    // The button's font, or a smaller one where the caption would not fit
    // the button otherwise (see caption_fit.h).
    QFont captionFont() const;
    bool isDown() const { return held_ != Qt::NoButton || keyHeld_ != 0; }
    bool showsFocusRing() const;
    // Lets go of a held press without a release: nothing is reported.
    void dropPress();
    // Assistive technology's press: down and up at once.
    void press();
    // The words that describe the button to assistive technology, made only
    // when it asks for them.
    void setDescription(std::function<QString()> describe) { describe_ = std::move(describe); }
    QString description() const { return describe_ ? describe_() : accessibleDescription(); }

signals:
    void mouseDown(Qt::MouseButton button);
    void mouseUp(Qt::MouseButton button);
    void mouseLost();
    void keyDown();
    void keyUp();
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void losePress();

    int tag_ = 0;
    QString captionText_;
    QStaticText caption_; // laid out once
    QFont captionFont_;   // the font it was laid out in
    bool laidOut_ = false;
    QColor captionColor_;
    Qt::MouseButtons held_ = Qt::NoButton;
    int keyHeld_ = 0;               // the key that holds the button down, if any
    QHash<quint32, QPixmap> looks_; // raised and sunken, by style state, drawn once each
    qreal looksRatio_ = 0;
    bool hovered_ = false;
    std::function<QString()> describe_;
};
