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

    // Shows the value; true when it is another than the one shown. Assistive
    // technology is told of it with the rest of the change (announce()).
    bool setValue(int value);
    int value() const { return value_; }
    int minimum() const { return minimum_; }
    int maximum() const { return maximum_; }
    // The quantity with its value: "line 1 length 12".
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

// What the status line says, as a value: its text is made from it.
// report: what an action on the picture did (copied, saved, printed, or why
// not), in words of its own.
enum class TStatus { none, ok, limitsExceeded, noData, outOfMemory, report };
// The status line's text of a status, in the user's language ("OK"); a
// report has none of its own.
QString statusText(TStatus status);

// The status line: its text is read as a status bar's. It also keeps what
// the last change did, in words, for the notice that tells a screen reader
// (see accessibility.h).
class TStatusLabel : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

    void setStatus(TStatus status);
    // A report of what an action on the picture did, in its own words.
    void setReport(const QString& words);
    TStatus status() const { return status_; }
    QString announcement() const { return announcement_; }
    void setAnnouncement(const QString& words) { announcement_ = words; }

private:
    TStatus status_ = TStatus::none;
    QString announcement_;
};
