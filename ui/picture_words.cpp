// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture_words.h"

#include <QCoreApplication>

namespace {

// A file pattern such as "*.png" stays out of the translation, so no
// translator can break it.
QString withPattern(const QString& text, const char* pattern) {
    return text.arg(QLatin1String(pattern));
}

} // namespace

QString copyActionText() {
    //: The picture's context menu: copies the picture and its numbers to the clipboard; & marks the
    //: key that chooses it in the menu
    return QCoreApplication::translate("TForm1", "&Copy");
}

QString saveActionText() {
    //: The picture's context menu: saves the picture in a file, asking where; & marks the key that
    //: chooses it in the menu
    return QCoreApplication::translate("TForm1", "&Save…");
}

QString printActionText() {
    //: The picture's context menu: prints the picture, asking on which printer; & marks the key
    //: that chooses it in the menu
    return QCoreApplication::translate("TForm1", "&Print…");
}

QString forcesActionText() {
    //: The picture's context menu: an entry with a check mark that shows the forces in the picture
    //: (arrows at the loads and the force polygon) while checked; & marks the key that chooses it
    //: in the menu
    return QCoreApplication::translate("TForm1", "Show &forces");
}

QString forcesActionDescription() {
    //: What the picture's action of the same name does, for a screen reader
    return QCoreApplication::translate(
        "TForm1", "Shows or hides the arrows of the forces at the loads and the force polygon");
}

QString saveDialogTitle() {
    //: The title of the dialog that asks where to save the picture
    return QCoreApplication::translate("TForm1", "Save the picture");
}

QString pngOnScreenFilter(QSize pixels) {
    return withPattern(
        //: A kind of file in the save dialog: %1 × %2 is the image's width and height; keep (%3) at
        //: the end, it becomes (*.png)
        QCoreApplication::translate("TForm1", "PNG image as on the screen, %1 × %2 pixels (%3)")
            .arg(pixels.width())
            .arg(pixels.height()),
        "*.png");
}

QString pngTwiceFilter(QSize pixels) {
    return withPattern(
        //: A kind of file in the save dialog: %1 × %2 is the image's width and height; keep (%3) at
        //: the end, it becomes (*.png)
        QCoreApplication::translate("TForm1", "PNG image at twice the size, %1 × %2 pixels (%3)")
            .arg(pixels.width())
            .arg(pixels.height()),
        "*.png");
}

QString pngFourTimesFilter(QSize pixels) {
    return withPattern(
        //: A kind of file in the save dialog: %1 × %2 is the image's width and height; keep (%3) at
        //: the end, it becomes (*.png)
        QCoreApplication::translate("TForm1",
                                    "PNG image at four times the size, %1 × %2 pixels (%3)")
            .arg(pixels.width())
            .arg(pixels.height()),
        "*.png");
}

QString svgFilter() {
    return withPattern(
        //: A kind of file in the save dialog: lines and text stay lines and text; keep (%1) at the
        //: end, it becomes (*.svg)
        QCoreApplication::translate("TForm1", "SVG drawing, sharp at any size (%1)"), "*.svg");
}

QString printDialogTitle() {
    //: The title of the dialog that asks where to print the picture
    return QCoreApplication::translate("TForm1", "Print the picture");
}

QString pictureCopiedText() {
    //: The status line, and said, when the picture and its numbers are on the clipboard
    return QCoreApplication::translate("TForm1", "Picture copied");
}

QString savedToText(const QString& fileName) {
    //: The status line, and said, when the picture was saved: %1 is the file's name, such as
    //: cable-10-20-8-w3-5.png
    return QCoreApplication::translate("TForm1", "Saved to %1").arg(fileName);
}

QString notSavedText(const QString& fileName, const QString& why) {
    //: The status line, and said: %1 is the file's name, %2 why it was not saved, such as "the disk
    //: is full"
    return QCoreApplication::translate("TForm1", "Could not save %1: %2").arg(fileName, why);
}

QString saveCancelledText() {
    //: The status line, and said, when the save dialog was closed without saving
    return QCoreApplication::translate("TForm1", "Not saved: the dialog was cancelled");
}

QString noPrinterText() {
    //: The status line, and said, as the print dialog opens on a system without printers
    return QCoreApplication::translate(
        "TForm1", "No printer is set up; the picture can be printed to a PDF file");
}

QString printedText(const QString& printer) {
    //: The status line, and said, when the picture went to a printer: %1 is the printer's name
    return QCoreApplication::translate("TForm1", "Picture sent to the printer %1").arg(printer);
}

QString printedToText(const QString& fileName) {
    //: The status line, and said, when the picture was printed to a PDF file: %1 is the file's name
    return QCoreApplication::translate("TForm1", "Printed to %1").arg(fileName);
}

QString notPrintedToText(const QString& fileName, const QString& why) {
    //: The status line, and said: %1 is the PDF file's name, %2 why it was not written, such as
    //: "the disk is full"
    return QCoreApplication::translate("TForm1", "Could not print to %1: %2").arg(fileName, why);
}

QString notPrintedText(const QString& printer) {
    //: The status line, and said: %1 is the printer's name
    return QCoreApplication::translate("TForm1", "Could not print: the printer %1 cannot be used")
        .arg(printer);
}

QString printCancelledText() {
    //: The status line, and said, when the print dialog was closed without printing
    return QCoreApplication::translate("TForm1", "Not printed: the dialog was cancelled");
}

QString pictureNoMemoryText() {
    //: The status line, and said, when there was no memory to copy, save or print the picture
    return QCoreApplication::translate("TForm1", "Not enough memory for the picture");
}
