// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "cable_model.h"

#include <QLabel>
#include <QString>

// A value box: a number in a sunken box, told to assistive technology as
// its quantity and value ("line 1 length 12").
class TStaticText : public QLabel {
    Q_OBJECT

public:
    TStaticText(TStepResult quantity, std::size_t index, int minimum, int maximum,
                QWidget* parent = nullptr);

    // Shows the value and tells assistive technology of the change.
    void setValue(int value);
    int value() const { return value_; }
    int minimum() const { return minimum_; }
    int maximum() const { return maximum_; }
    // "line 1 length", and with the value "line 1 length 12"
    QString quantity() const;
    QString spoken() const;

signals:
    // Assistive technology asks for the value one step up (+1) or down (-1).
    void stepAsked(int direction);

private:
    TStepResult quantity_;
    std::size_t index_;
    int minimum_;
    int maximum_;
    int value_ = 0;
    bool shown_ = false; // the value has been shown once
};

// The status line: its text is read as a status bar's. It also tells a
// screen reader, in a notice of its own, what the last change did: the
// notice is spoken whatever has the focus, and a newer notice cuts one
// short that is still being spoken.
class TStatusLabel : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

    // Speaks the words, while assistive technology listens.
    void announce(const QString& words);
    QString announcement() const { return announcement_; }

private:
    QString announcement_;
};
