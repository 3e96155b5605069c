// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "labels.h"

#include "cable_words.h"

#include <QCoreApplication>

TStaticText::TStaticText(TStepResult quantity, std::size_t index, int minimum, int maximum,
                         QWidget* parent)
    : QLabel(parent), quantity_(quantity), index_(index), minimum_(minimum), maximum_(maximum) {}

QString TStaticText::spoken() const {
    return quantityWithValue(quantity_, index_, value_);
}

bool TStaticText::setValue(int value) {
    if (value == value_ && shown_) {
        return false;
    }
    value_ = value;
    shown_ = true;
    setText(QString::number(value));
    return true;
}

// Made when used, so that they are in the language of the translation
// installed by then.
QString statusText(TStatus status) {
    switch (status) {
    case TStatus::none:
        break;
    case TStatus::ok:
        //: The status line after every change that worked
        return QCoreApplication::translate("TForm1", "OK");
    case TStatus::limitsExceeded:
        //: The status line when no shape of the cable was found
        return QCoreApplication::translate("TForm1", "error: limits exceeded");
    case TStatus::noData:
        //: The status line when show data is pressed while there is no shape to show data of
        return QCoreApplication::translate("TForm1", "no valid data");
    case TStatus::report:
        break;
    case TStatus::outOfMemory:
        //: The status line when there was no memory to draw the picture
        return QCoreApplication::translate("TForm1", "error: out of memory");
    }
    return {};
}

void TStatusLabel::setStatus(TStatus status) {
    status_ = status;
    setText(statusText(status));
}

void TStatusLabel::setReport(const QString& words) {
    status_ = TStatus::report;
    setText(words);
}
