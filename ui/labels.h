// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>
#include <QString>

// A value box: a number in a sunken box, told to assistive technology as
// its quantity and value ("line 1 length 12").
class TStaticText : public QLabel {
    Q_OBJECT

public:
    TStaticText(const QString& quantity, int minimum, int maximum, QWidget* parent = nullptr);

    // Shows the value and announces the change.
    void setValue(int value);
    int value() const { return value_; }
    int minimum() const { return minimum_; }
    int maximum() const { return maximum_; }
    QString quantity() const { return quantity_; }
    // "line 1 length 12"
    QString spoken() const;

signals:
    // Assistive technology asks for the value one step up (+1) or down (-1).
    void stepAsked(int direction);

private:
    QString quantity_;
    int minimum_;
    int maximum_;
    int value_ = 0;
    bool shown_ = false; // the value has been shown once
};

// The status line: its text is read as a status bar's.
class TStatusLabel : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;
};
