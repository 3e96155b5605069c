// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "cable_model.h"
#include "forces.h"
#include "readout.h"

#include <QByteArray>
#include <QImage>
#include <QLocale>
#include <QPoint>
#include <QString>

#include <optional>
#include <vector>

class QPrinter;

// The picture of the window outside it: on the clipboard, in a PNG or SVG
// file, on paper. Each is drawn by the window's own drawing (drawScene, with
// the force view while it is on, and drawReadout when the readout is shown)
// on a canvas over its device, so what leaves the window is what the window
// shows.

// The force view as the picture shows it: laid out clear of the readout's
// area, whether the readout is shown or not, so that the readout never
// covers it; its box where it was last while that covers nothing.
TForceView pictureForces(const TCableModel& model, std::optional<QPoint> previousBox = {});

enum class TPictureFormat { png, svg, unknown };
// By the file name's suffix, whatever its case.
TPictureFormat pictureFormatOf(const QString& fileName);

// The picture as the scene area shows it, at that scale of the scene's
// pixels, on a screen of that device pixel ratio: at the window's own scale
// and ratio it is the window's picture pixel for pixel. The force view is
// drawn in it when given, and the readout written over it when rows are
// given. Null when memory for it is short.
QImage pictureImage(const TCableModel& model, const std::vector<TReadoutRow>& readout,
                    qreal scale = 1.0, qreal deviceRatio = 1.0, const TForceView* forces = nullptr);
// The image as a PNG file's bytes; empty when it cannot be encoded.
QByteArray pngBytes(const QImage& image);
// The picture as an SVG drawing of the scene's size: lines, blocks and rings
// as shapes, every number and title as text. Empty when it cannot be drawn.
QByteArray pictureSvg(const TCableModel& model, const std::vector<TReadoutRow>& readout,
                      const TForceView* forces = nullptr);

// The picture on the printer's page, as large as fits within the page's
// margins with the caption under it, drawn at the printer's resolution.
// False when nothing could be printed.
bool printPicture(QPrinter& printer, const TCableModel& model,
                  const std::vector<TReadoutRow>& readout, const TForceView* forces = nullptr);

// The name a file of the cable's picture is given: "cable-10-20-8-w3-5".
QString pictureBaseName(const TCableModel& model);
// The cable in one line, under a printed picture and in an SVG's description:
// its lengths and weights.
QString pictureCaption(const TCableModel& model);
// The picture's numbers as plain text, for the clipboard: the caption, then
// the readout's seven rows, a row a line, each its name, a tab and its value,
// in the locale's decimal separator.
QString pictureText(const TCableModel& model, const QLocale& locale = QLocale());

// Why a file could not be written.
enum class TWriteFailure { none, noFolder, folderNotWritable, diskFull, other };
struct TWriteResult {
    TWriteFailure failure = TWriteFailure::none;
    QString detail; // the system's own words, for other failures
    bool ok() const { return failure == TWriteFailure::none; }
};
// Writes the bytes to the file whole or not at all: into a file of its own
// beside it, renamed to the name only once all of it is written, so the name
// never holds half a file and an earlier file of that name stays as it was
// on a failure.
TWriteResult writeWhole(const QString& path, const QByteArray& bytes);
// The picture printed to a PDF file, whole or not at all as writeWhole.
TWriteResult printPictureToPdf(QPrinter& printer, const QString& path, const TCableModel& model,
                               const std::vector<TReadoutRow>& readout,
                               const TForceView* forces = nullptr);
// What went wrong, in words that fit after "cannot write FILE: ", such as
// "the folder /srv/lessons cannot be written".
QString writeFailureWords(const QString& path, const TWriteResult& result);
