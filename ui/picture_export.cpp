// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture_export.h"

#include "canvas.h"
#include "scene.h"
#include "translations.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPrinter>
#include <QSaveFile>
#include <QStringList>
#include <QSvgGenerator>
#include <QTemporaryFile>
#include <QTranslator>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <png.h>
#include <sys/stat.h>

namespace {

// The caption under a printed picture, in the scene's pixels: this far below
// it, in a font of this cell height, smaller only where it would be wider
// than the picture.
constexpr int captionGap = 20;
constexpr int captionFontHeight = 20;
constexpr int smallestCaptionFont = 8;
// zlib's level for a PNG: up to 3 it takes half the time of 4 and above,
// for a file a quarter larger (two thirds at four times the pixels).
constexpr int pngCompression = 3;

const QRect sceneBounds(0, 0, scene::width, scene::height);

// The lines of context zerlinth are translated without an application, as
// they can be said before there is one.
QString translated(const char* source) {
    const QString text = programTranslator().translate("zerlinth", source);
    return text.isEmpty() ? QString::fromUtf8(source) : text;
}

QString folderOf(const QString& path) {
    return QDir::toNativeSeparators(QFileInfo(path).absolutePath());
}

} // namespace

TPictureFormat pictureFormatOf(const QString& fileName) {
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("png")) {
        return TPictureFormat::png;
    }
    if (suffix == QLatin1String("svg")) {
        return TPictureFormat::svg;
    }
    return TPictureFormat::unknown;
}

TForceView pictureForces(const TCableModel& model, std::optional<QPoint> previousBox) {
    TForceSurroundings around;
    if (model.validData) {
        around.keepClear.push_back(readoutArea(readoutRows(model)));
    }
    around.previousBox = previousBox;
    return layoutForces(model, around);
}

// The scene is drawn as the scene map draws it: at a ratio from 1 up on a
// picture of that ratio, below 1 by the canvas's scale (Qt paints nothing at
// a ratio below 1). The readout is written as the scene area writes it: at
// the area's scale on a device of the screen's ratio.
QImage pictureImage(const TCableModel& model, const std::vector<TReadoutRow>& readout, qreal scale,
                    qreal deviceRatio, const TForceView* forces) {
    const qreal ratio = scale * deviceRatio;
    QImage image = scene::defaultPictureSource(canvas::devicePixels(sceneBounds, ratio).size());
    if (image.isNull()) {
        return image;
    }
    image.setDevicePixelRatio(std::max(ratio, 1.0));
    {
        TCanvas c(&image);
        c.setScale(std::min(ratio, 1.0));
        drawScene(c, model, scene::width, scene::height, forces);
    }
    if (!readout.empty()) {
        image.setDevicePixelRatio(deviceRatio);
        TCanvas c(&image);
        c.setScale(scale);
        drawReadout(c, readout);
    }
    // Shown at the screen's size in a document whatever its pixels: 96 to
    // the inch, times the ratio.
    image.setDevicePixelRatio(1.0);
    image.setDotsPerMeterX(qRound(96 / 0.0254 * ratio));
    image.setDotsPerMeterY(qRound(96 / 0.0254 * ratio));
    return image;
}

namespace {

void appendPng(png_structp png, png_bytep data, png_size_t length) {
    static_cast<QByteArray*>(png_get_io_ptr(png))
        ->append(reinterpret_cast<const char*>(data), qsizetype(length));
}

void flushPng(png_structp) {}

// libpng's way out of a failure (no memory, say) is a long jump back here:
// nothing in between has a destructor to run.
bool encodePng(const QImage& image, QByteArray* bytes) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, bytes, appendPng, flushPng);
    png_set_IHDR(png, info, png_uint_32(image.width()), png_uint_32(image.height()), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_set_pHYs(png, info, png_uint_32(image.dotsPerMeterX()), png_uint_32(image.dotsPerMeterY()),
                 PNG_RESOLUTION_METER);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_set_compression_level(png, pngCompression);
    png_write_info(png, info);
    // A 32-bit pixel of the picture is 0xffRRGGBB in the machine's order.
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    png_set_filler(png, 0, PNG_FILLER_AFTER); // blue, green, red, unused
    png_set_bgr(png);
#else
    png_set_filler(png, 0, PNG_FILLER_BEFORE); // unused, red, green, blue
#endif
    for (int y = 0; y < image.height(); ++y) {
        png_write_row(png, image.constScanLine(y));
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace

// Row by row from the picture's own pixels, each as the difference from the
// row above: the grid repeats down the picture, so most rows are nearly all
// nought and compress fast (three to five times as fast as Qt's own
// writer, which tries every kind of difference on every row).
QByteArray pngBytes(const QImage& image) {
    if (image.isNull()) {
        return {};
    }
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    QByteArray bytes;
    bytes.reserve(qsizetype(rgb.width()) * rgb.height() / 16);
    if (rgb.isNull() || !encodePng(rgb, &bytes)) {
        return {};
    }
    return bytes;
}

QByteArray pictureSvg(const TCableModel& model, const std::vector<TReadoutRow>& readout,
                      const TForceView* forces) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly)) {
        return {};
    }
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(sceneBounds.size());
    svg.setViewBox(sceneBounds);
    svg.setResolution(96); // the scene's pixels are the screen's, 96 to the inch
    svg.setTitle(QStringLiteral("Zerlinth"));
    svg.setDescription(pictureCaption(model));
    TCanvas c(&svg);
    drawScene(c, model, scene::width, scene::height, forces);
    if (!readout.empty()) {
        drawReadout(c, readout);
    }
    const bool drawn = c.painted();
    c.release();
    return drawn ? bytes : QByteArray();
}

// The page's printable area holds the picture and its caption as large as
// they fit; the side margins share what is left across, so the picture
// stands in the middle of the page.
bool printPicture(QPrinter& printer, const TCableModel& model,
                  const std::vector<TReadoutRow>& readout, const TForceView* forces) {
    const int captionTop = scene::height + captionGap;
    const int wholeHeight = captionTop + captionFontHeight;
    const int resolution = printer.resolution();
    const QRectF page = printer.pageLayout().paintRectPixels(resolution);
    if (page.isEmpty() || resolution <= 0) {
        return false;
    }
    const qreal fit = std::min(page.width() / scene::width, page.height() / wholeHeight);
    const qreal spare = (page.width() - fit * scene::width) / 2 / resolution * 25.4; // mm
    QMarginsF margins = printer.pageLayout().margins(QPageLayout::Millimeter);
    margins.setLeft(margins.left() + spare);
    margins.setRight(margins.right() + spare);
    printer.setPageMargins(margins, QPageLayout::Millimeter);

    TCanvas c(&printer);
    c.setScale(fit);
    drawScene(c, model, scene::width, scene::height, forces);
    if (!readout.empty()) {
        drawReadout(c, readout);
    }
    const QString caption = pictureCaption(model);
    c.restore(TCanvasSettings());
    c.Font().Height = captionFontHeight;
    c.Brush().Style = TBrushStyle::bsClear;
    while (c.Font().Height > smallestCaptionFont && c.TextWidth(caption) > scene::width) {
        --c.Font().Height;
    }
    c.TextOut((scene::width - c.TextWidth(caption)) / 2, captionTop, caption);
    const bool drawn = c.painted();
    c.release(); // the page goes to the printer
    return drawn && printer.printerState() != QPrinter::Error &&
           printer.printerState() != QPrinter::Aborted;
}

QString pictureBaseName(const TCableModel& m) {
    return QStringLiteral("cable-%1-%2-%3-w%4-%5")
        .arg(m.lineLen[1])
        .arg(m.lineLen[2])
        .arg(m.lineLen[3])
        .arg(m.loadPt[1].weight)
        .arg(m.loadPt[2].weight);
}

QString pictureCaption(const TCableModel& m) {
    //: One line under a printed picture, and the first line of the numbers copied with it: the
    //: lengths of line 1, 2 and 3 (%1 to %3) and the weights of load 1 and 2 (%4, %5)
    return QCoreApplication::translate("cable_words",
                                       "Lengths of the lines: %1, %2, %3; weights of the loads: "
                                       "%4, %5")
        .arg(m.lineLen[1])
        .arg(m.lineLen[2])
        .arg(m.lineLen[3])
        .arg(m.loadPt[1].weight)
        .arg(m.loadPt[2].weight);
}

// Each row is named by its title and quantity as the readout writes them
// ("load1 y="), the title carried down to the row under it that has none.
QString pictureText(const TCableModel& model, const QLocale& locale) {
    QStringList lines{pictureCaption(model)};
    if (model.validData) {
        QString title;
        for (const TReadoutRow& row : readoutRows(model, locale)) {
            if (!row.title.isEmpty()) {
                title = row.title;
            }
            lines << title + u' ' + row.name.trimmed() + u'\t' + row.value;
        }
    }
    return lines.join(u'\n') + u'\n';
}

TWriteResult writeWhole(const QString& path, const QByteArray& bytes) {
    const QFileInfo info(path);
    if (!QFileInfo(info.absolutePath()).isDir()) {
        return {TWriteFailure::noFolder, {}};
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        // A folder or a write-protected file of that name; else no file could
        // be made in the folder.
        if (info.isDir() || (info.exists() && !info.isWritable())) {
            return {TWriteFailure::other, file.errorString()};
        }
        return {TWriteFailure::folderNotWritable, file.errorString()};
    }
    // Written on after a short write, until the system says why it stops;
    // flushed before the commit, which would not keep the reason.
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 more = file.write(bytes.constData() + written, bytes.size() - written);
        if (more <= 0) {
            break;
        }
        written += more;
    }
    if (written != bytes.size() || !file.flush()) {
        const TWriteResult failed{file.error() == QFileDevice::ResourceError
                                      ? TWriteFailure::diskFull
                                      : TWriteFailure::other,
                                  file.errorString()};
        file.cancelWriting(); // the file of its own is removed, the name left alone
        return failed;
    }
    if (!file.commit()) {
        return {TWriteFailure::other, file.errorString()};
    }
    return {};
}

TWriteResult printPictureToPdf(QPrinter& printer, const QString& path, const TCableModel& model,
                               const std::vector<TReadoutRow>& readout, const TForceView* forces) {
    const QFileInfo info(path);
    if (!QFileInfo(info.absolutePath()).isDir()) {
        return {TWriteFailure::noFolder, {}};
    }
    if (info.isDir()) {
        return {TWriteFailure::other, QString::fromLocal8Bit(std::strerror(EISDIR))};
    }
    QTemporaryFile part(info.absolutePath() + QStringLiteral("/.") + info.fileName() +
                        QStringLiteral(".XXXXXX"));
    if (!part.open()) {
        return {TWriteFailure::folderNotWritable, part.errorString()};
    }
    part.close();
    // A file of its own is the user's alone; the PDF is as any new file.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::chmod(QFile::encodeName(part.fileName()).constData(), 0666 & ~mask);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(part.fileName());
    const bool printed = printPicture(printer, model, readout, forces);
    printer.setOutputFileName(path);
    if (!printed) {
        return {TWriteFailure::other, {}};
    }
    // The PDF writer tells of no short write; a whole PDF ends in %%EOF.
    QFile written(part.fileName());
    if (!written.open(QIODevice::ReadOnly) || written.size() < 16 ||
        !written.seek(written.size() - 16) || !written.read(16).contains("%%EOF")) {
        return {TWriteFailure::diskFull, {}};
    }
    written.close();
    if (std::rename(QFile::encodeName(part.fileName()).constData(),
                    QFile::encodeName(path).constData()) != 0) {
        return {TWriteFailure::other, QString::fromLocal8Bit(std::strerror(errno))};
    }
    part.setAutoRemove(false);
    return {};
}

QString writeFailureWords(const QString& path, const TWriteResult& result) {
    switch (result.failure) {
    case TWriteFailure::none:
        return {};
    case TWriteFailure::noFolder:
        //: Why a file was not written (after "cannot write FILE: "): %1 is the folder it was to go
        //: in, which does not exist or is not a folder
        return translated(QT_TRANSLATE_NOOP("zerlinth", "there is no folder %1"))
            .arg(folderOf(path));
    case TWriteFailure::folderNotWritable:
        //: Why a file was not written (after "cannot write FILE: "): %1 is the folder
        return translated(QT_TRANSLATE_NOOP("zerlinth", "the folder %1 cannot be written"))
            .arg(folderOf(path));
    case TWriteFailure::diskFull:
        //: Why a file was not written (after "cannot write FILE: ")
        return translated(QT_TRANSLATE_NOOP("zerlinth", "the disk is full"));
    case TWriteFailure::other:
        break;
    }
    //: Why a file was not written (after "cannot write FILE: "), when the system gave no reason
    return result.detail.isEmpty()
               ? translated(QT_TRANSLATE_NOOP("zerlinth", "it could not be written whole"))
               : result.detail;
}
