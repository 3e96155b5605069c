// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "command_line.h"

#include "messages.h"
#include "picture_export.h"
#include "picture_words.h"
#include "readout.h"
#include "start_checks.h"
#include "translations.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTranslator>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

// Every text here can be needed before there is an application (help, the
// version, a refusal), so each is translated by the program's own
// translator, which needs none.
QString translated(const char* source) {
    const QString text = programTranslator().translate("zerlinth", source);
    return text.isEmpty() ? QString::fromUtf8(source) : text;
}

void print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

// The options of Qt itself, which the window's application reads from the
// same command line: those that take a value, and those that do not.
const char* const qtValueOptions[] = {"platform",
                                      "platformpluginpath",
                                      "platformtheme",
                                      "plugin",
                                      "qwindowgeometry",
                                      "qwindowicon",
                                      "qwindowtitle",
                                      "session",
                                      "display",
                                      "geometry",
                                      "style",
                                      "stylesheet",
                                      "name",
                                      "title",
                                      "visual",
                                      "ncols",
                                      "cmap",
                                      "qmljsdebugger"};
const char* const qtFlagOptions[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

// The program's own options.
const QCommandLineOption helpOption(QStringList{QStringLiteral("h"), QStringLiteral("help")});
const QCommandLineOption versionOption(QStringLiteral("version"));
const QCommandLineOption lengthsOption(QStringLiteral("lengths"), QString(),
                                       QStringLiteral("L1,L2,L3"));
const QCommandLineOption weightsOption(QStringLiteral("weights"), QString(),
                                       QStringLiteral("W1,W2"));
const QCommandLineOption showDataOption(QStringLiteral("show-data"));
const QCommandLineOption showForcesOption(QStringLiteral("show-forces"));
const QCommandLineOption exportOption(QStringLiteral("export"), QString(), QStringLiteral("FILE"));
const QCommandLineOption scaleOption(QStringLiteral("scale"), QString(), QStringLiteral("N"));

// An example value of each option that takes one, for a refusal.
QString exampleValue(const QString& name) {
    if (name == QLatin1String("lengths")) {
        return QStringLiteral("10,20,8");
    }
    if (name == QLatin1String("weights")) {
        return QStringLiteral("3,5");
    }
    if (name == QLatin1String("export")) {
        return QStringLiteral("cable.png");
    }
    if (name == QLatin1String("scale")) {
        return QStringLiteral("2");
    }
    return QStringLiteral("VALUE");
}

// The argument that gave the option of that name, as the user wrote it
// ("-x", "--colour"), without a value joined to it.
QString asWritten(const QStringList& arguments, const QString& name) {
    for (const QString& argument : arguments.mid(1)) {
        const QString bare = argument.section(u'=', 0, 0);
        if (bare == u'-' + name || bare == QStringLiteral("--") + name) {
            return bare;
        }
    }
    return QStringLiteral("--") + name;
}

TCommandRequest refusal(const QString& line) {
    TCommandRequest request;
    request.action = TCommandRequest::TAction::refuse;
    request.refusal = line;
    return request;
}

// Why the parser stopped when no option was unknown: an option that takes
// a value came last, or one that takes none was given one.
TCommandRequest parseFailure(const QStringList& arguments) {
    const QList<QCommandLineOption> valued{lengthsOption, weightsOption, exportOption, scaleOption};
    for (const QCommandLineOption& option : valued) {
        const QString name = option.names().constFirst();
        const QString written = asWritten(arguments, name);
        if (arguments.size() > 1 && arguments.last() == written) {
            //: %1 is an option as the user wrote it (--lengths), %2 an example of its value
            return refusal(
                translated(QT_TRANSLATE_NOOP("zerlinth", "%1 needs a value, such as %1 %2"))
                    .arg(written, exampleValue(name)));
        }
    }
    for (const QString& argument : arguments.mid(1)) {
        if (argument.startsWith(u'-') && argument.contains(u'=')) {
            //: %1 is an option as the user wrote it, such as --show-data
            return refusal(translated(QT_TRANSLATE_NOOP("zerlinth", "%1 takes no value"))
                               .arg(argument.section(u'=', 0, 0)));
        }
    }
    //: The command line could not be read for a reason not told apart
    return refusal(translated(QT_TRANSLATE_NOOP(
        "zerlinth", "the command line cannot be read; zerlinth --help lists the options")));
}

// Whole numbers separated by commas, as many as wanted; the text that is
// none is named in the refusal. Spaces round a number are allowed.
struct TNumbers {
    std::vector<long long> values;
    QString refusal;
};

TNumbers readNumbers(const QString& text, bool lengths) {
    const QStringList parts = text.split(u',');
    const qsizetype wanted = lengths ? 3 : 2;
    if (parts.size() != wanted) {
        const char* rule =
            lengths
                //: %1 is the value given to --lengths, %2 how many numbers it holds
                ? QT_TRANSLATE_NOOP("zerlinth",
                                    "--lengths takes three lengths "
                                    "separated by commas, such as 10,20,8; \"%1\" has %2")
                //: %1 is the value given to --weights, %2 how many numbers it holds
                : QT_TRANSLATE_NOOP("zerlinth", "--weights takes two weights separated "
                                                "by commas, such as 3,5; \"%1\" has %2");
        return {{}, translated(rule).arg(text).arg(parts.size())};
    }
    static const QRegularExpression whole(QStringLiteral("^\\s*[+-]?\\d+\\s*$"));
    TNumbers numbers;
    for (const QString& part : parts) {
        if (!whole.match(part).hasMatch()) {
            const char* rule =
                lengths
                    //: %1 is what was given instead of a whole number, such as "ten"
                    ? QT_TRANSLATE_NOOP("zerlinth", "each length must be a whole number; \"%1\" is "
                                                    "not one")
                    //: %1 is what was given instead of a whole number, such as "ten"
                    : QT_TRANSLATE_NOOP("zerlinth", "each weight must be a whole number; \"%1\" is "
                                                    "not one");
            return {{}, translated(rule).arg(part.trimmed())};
        }
        bool ok = false;
        const long long value = part.trimmed().toLongLong(&ok);
        // Too many digits for a number is far out of range all the same.
        numbers.values.push_back(ok ? value : (part.contains(u'-') ? -1 : 1000));
    }
    return numbers;
}

TCommandRequest readLesson(const QCommandLineParser& parser, TCommandRequest request) {
    if (parser.isSet(lengthsOption)) {
        const TNumbers numbers = readNumbers(parser.value(lengthsOption), true);
        if (!numbers.refusal.isEmpty()) {
            return refusal(numbers.refusal);
        }
        const QStringList given = parser.value(lengthsOption).split(u',');
        long long sum = 0;
        for (std::size_t i = 0; i < 3; ++i) {
            const long long l = numbers.values[i];
            if (l < cable::minLength || l > cable::maxLength) {
                //: %1 and %2 are the shortest and longest length, %3 the number of the line, %4
                //: the length given for it
                return refusal(
                    translated(QT_TRANSLATE_NOOP("zerlinth", "each length must be between "
                                                             "%1 and %2; line %3 is %4"))
                        .arg(cable::minLength)
                        .arg(cable::maxLength)
                        .arg(i + 1)
                        .arg(given[qsizetype(i)].trimmed()));
            }
            request.lesson.lengths[i] = static_cast<std::uint8_t>(l);
            sum += l;
        }
        if (sum < cable::minTotalLength || sum > cable::maxTotalLength) {
            //: %1 and %2 are the least and the greatest sum of the lengths; then the three
            //: lengths given (%3, %4, %5) and their sum (%6)
            return refusal(
                translated(QT_TRANSLATE_NOOP("zerlinth", "the three lengths must add up to "
                                                         "between %1 and %2; %3 + %4 + %5 = %6"))
                    .arg(cable::minTotalLength)
                    .arg(cable::maxTotalLength)
                    .arg(numbers.values[0])
                    .arg(numbers.values[1])
                    .arg(numbers.values[2])
                    .arg(sum));
        }
    }
    if (parser.isSet(weightsOption)) {
        const TNumbers numbers = readNumbers(parser.value(weightsOption), false);
        if (!numbers.refusal.isEmpty()) {
            return refusal(numbers.refusal);
        }
        const QStringList given = parser.value(weightsOption).split(u',');
        for (std::size_t i = 0; i < 2; ++i) {
            const long long w = numbers.values[i];
            if (w < cable::minWeight || w > cable::maxWeight) {
                //: %1 and %2 are the least and the greatest weight, %3 the number of the load, %4
                //: the weight given for it
                return refusal(
                    translated(QT_TRANSLATE_NOOP("zerlinth", "each weight must be between "
                                                             "%1 and %2; load %3 is %4"))
                        .arg(cable::minWeight)
                        .arg(cable::maxWeight)
                        .arg(i + 1)
                        .arg(given[qsizetype(i)].trimmed()));
            }
            request.lesson.weights[i] = static_cast<std::uint8_t>(w);
        }
    }
    request.lesson.showData = parser.isSet(showDataOption);
    request.lesson.showForces = parser.isSet(showForcesOption);
    return request;
}

TCommandRequest readExport(const QCommandLineParser& parser, TCommandRequest request) {
    const bool exporting = parser.isSet(exportOption);
    const QString file = parser.value(exportOption);
    const TPictureFormat format = pictureFormatOf(file);
    if (exporting && format == TPictureFormat::unknown) {
        //: %1 is the file name given to --export
        return refusal(translated(QT_TRANSLATE_NOOP(
                                      "zerlinth", "cannot tell what picture to write to "
                                                  "\"%1\": the file name must end in .png or .svg"))
                           .arg(file));
    }
    if (parser.isSet(scaleOption)) {
        const QString given = parser.value(scaleOption).trimmed();
        const int* const end = std::end(commandline::pngScales);
        const int* const scale = std::find_if(std::begin(commandline::pngScales), end,
                                              [&](int s) { return given == QString::number(s); });
        if (scale == end) {
            //: %1, %2 and %3 are the scales --scale takes (1, 2, 4), %4 the value given
            return refusal(translated(QT_TRANSLATE_NOOP("zerlinth", "--scale must be %1, %2 or %3; "
                                                                    "\"%4\" is none of them"))
                               .arg(commandline::pngScales[0])
                               .arg(commandline::pngScales[1])
                               .arg(commandline::pngScales[2])
                               .arg(given));
        }
        if (format != TPictureFormat::png) {
            //: --scale and --export are options; keep them as they are
            return refusal(
                translated(QT_TRANSLATE_NOOP("zerlinth", "--scale is for --export to a PNG file")));
        }
        request.scale = *scale;
    }
    if (exporting) {
        request.action = TCommandRequest::TAction::exportPicture;
        request.exportFile = file;
    }
    return request;
}

// Qt's remarks on the way (that it chose a runtime folder of its own, say)
// would be lines on stderr of a script that did nothing wrong; only its
// gravest messages get through.
void onlyGraveMessages(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        print(stderr, text + u'\n');
    }
}

// Writes the picture of the lesson's cable, without a display: Qt's
// offscreen platform gives fonts and painting as any screen does.
int exportPicture(const TCommandRequest& request, char* program) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(onlyGraveMessages);
    int argc = 1;
    char* argv[] = {program, nullptr};
    QGuiApplication app(argc, argv);
    installTranslations(); // the readout's titles in the user's language
    if (noFonts()) {
        sayLine(noFontsMessage()); // the picture is drawn all the same
    }
    TCableModel model;
    if (!startLesson(model, request.lesson)) {
        sayLine(translated(QT_TRANSLATE_NOOP("zerlinth", "no shape of this cable was found")));
        return 1;
    }
    const std::vector<TReadoutRow> rows =
        request.lesson.showData ? readoutRows(model) : std::vector<TReadoutRow>();
    std::optional<TForceView> forces;
    if (request.lesson.showForces) {
        forces = pictureForces(model);
    }
    const TForceView* shown = forces ? &*forces : nullptr;
    const QByteArray bytes = pictureFormatOf(request.exportFile) == TPictureFormat::svg
                                 ? pictureSvg(model, rows, shown)
                                 : pngBytes(pictureImage(model, rows, 1.0, request.scale, shown));
    if (bytes.isEmpty()) {
        sayLine(translated(QT_TRANSLATE_NOOP("zerlinth", "not enough memory to draw the picture")));
        return 1;
    }
    const TWriteResult written = writeWhole(request.exportFile, bytes);
    if (!written.ok()) {
        //: %1 is the file name given to --export, %2 why it was not written
        sayLine(translated(QT_TRANSLATE_NOOP("zerlinth", "cannot write %1: %2"))
                    .arg(request.exportFile, writeFailureWords(request.exportFile, written)));
        return commandline::badInput;
    }
    return 0;
}

// Breaks the text into lines of at most width characters, each after the
// first indented by indent spaces.
QString wrapped(const QString& text, int width, int indent) {
    QString out, line;
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) {
        if (!line.isEmpty() && line.size() + 1 + word.size() > width) {
            out += line + u'\n' + QString(indent, u' ');
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    return out + line;
}

} // namespace

TCommandRequest readCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    // -platform is Qt's option, not -p -l -a ...
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions({helpOption, versionOption, lengthsOption, weightsOption, showDataOption,
                       showForcesOption, exportOption, scaleOption});
    for (const char* name : qtValueOptions) {
        parser.addOption(
            QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("value")));
    }
    for (const char* name : qtFlagOptions) {
        parser.addOption(QCommandLineOption(QString::fromLatin1(name)));
    }
    if (!parser.parse(arguments)) {
        if (const QStringList unknown = parser.unknownOptionNames(); !unknown.isEmpty()) {
            //: %1 is the option as the user wrote it, such as --colour
            return refusal(
                translated(QT_TRANSLATE_NOOP(
                               "zerlinth", "unknown option %1; zerlinth --help lists the options"))
                    .arg(asWritten(arguments, unknown.constFirst())));
        }
        return parseFailure(arguments);
    }
    if (const QStringList extra = parser.positionalArguments(); !extra.isEmpty()) {
        //: %1 is an argument that is no option, such as a file name given without --export
        return refusal(
            translated(QT_TRANSLATE_NOOP("zerlinth", "unexpected argument \"%1\"; zerlinth "
                                                     "--help lists the options"))
                .arg(extra.constFirst()));
    }
    TCommandRequest request;
    if (parser.isSet(helpOption)) {
        request.action = TCommandRequest::TAction::help;
        return request;
    }
    if (parser.isSet(versionOption)) {
        request.action = TCommandRequest::TAction::version;
        return request;
    }
    request = readLesson(parser, request);
    if (request.action == TCommandRequest::TAction::refuse) {
        return request;
    }
    return readExport(parser, request);
}

TCommandLine runCommandLine(int argc, char** argv) {
    if (argc <= 1) {
        return {};
    }
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    const TCommandRequest request = readCommandLine(arguments);
    switch (request.action) {
    case TCommandRequest::TAction::window:
        return {false, 0, request.lesson};
    case TCommandRequest::TAction::help:
        print(stdout, helpText());
        return {true, 0, {}};
    case TCommandRequest::TAction::version:
        print(stdout, versionText());
        return {true, 0, {}};
    case TCommandRequest::TAction::refuse:
        sayLine(request.refusal);
        return {true, commandline::badInput, {}};
    case TCommandRequest::TAction::exportPicture:
        return {true, exportPicture(request, argv[0]), {}};
    }
    return {};
}

QString helpText() {
    constexpr int namesWidth = 22; // then the description, to 79 columns
    const auto number = [](int n) { return QString::number(n); };
    const std::pair<QString, QString> options[] = {
        {QStringLiteral("-h, --help"),
         //: --help: what the option does
         translated(QT_TRANSLATE_NOOP("zerlinth", "Show this help and exit."))},
        {QStringLiteral("--version"),
         //: --version: what the option does
         translated(QT_TRANSLATE_NOOP("zerlinth", "Show the version and exit."))},
        {QStringLiteral("--lengths L1,L2,L3"),
         //: --lengths: %1 and %2 are the shortest and longest length, %3 and %4 the least and the
         //: greatest sum of the three, %5 the length of each without the option
         translated(QT_TRANSLATE_NOOP("zerlinth",
                                      "Start with these lengths of line 1, 2 and 3: whole numbers "
                                      "from %1 to %2 that add up to between %3 and %4 (%5 each "
                                      "without this option)."))
             .arg(number(cable::minLength), number(cable::maxLength), number(cable::minTotalLength),
                  number(cable::maxTotalLength), number(cable::defaultLength))},
        {QStringLiteral("--weights W1,W2"),
         //: --weights: %1 and %2 are the least and the greatest weight, %3 the weight of each
         //: without the option
         translated(QT_TRANSLATE_NOOP("zerlinth",
                                      "Start with these weights of load 1 and 2: whole numbers "
                                      "from %1 to %2 (%3 each without this option)."))
             .arg(number(cable::minWeight), number(cable::maxWeight),
                  number(cable::defaultWeight))},
        {QStringLiteral("--show-data"),
         //: --show-data: what the option does; the readout is what the button "show data" shows
         translated(QT_TRANSLATE_NOOP("zerlinth", "Start with the readout shown: where the loads "
                                                  "hang and the tension in each line."))},
        {QStringLiteral("--show-forces"),
         //: --show-forces: what the option does; %1 is the key that shows and hides them in the
         //: window (F)
         translated(QT_TRANSLATE_NOOP("zerlinth",
                                      "Start with the forces shown: arrows at the loads and the "
                                      "force polygon, as the key %1 shows them in the window."))
             .arg(QKeySequence(ui::forcesKey).toString(QKeySequence::PortableText))},
        {QStringLiteral("--export FILE"),
         //: --export: what the option does; FILE stays as it is
         translated(QT_TRANSLATE_NOOP("zerlinth",
                                      "Write the picture of the cable to FILE and exit, without "
                                      "opening a window: a PNG image, or an SVG drawing for a "
                                      "name that ends in .svg."))},
        {QStringLiteral("--scale N"),
         //: --scale: %1, %2 and %3 are the scales it takes (1, 2, 4); --export stays as it is
         translated(QT_TRANSLATE_NOOP("zerlinth",
                                      "With --export to a PNG file: %1, %2 or %3 pixels of the "
                                      "image to each pixel of the picture on the screen (%1 "
                                      "without this option)."))
             .arg(number(commandline::pngScales[0]), number(commandline::pngScales[1]),
                  number(commandline::pngScales[2]))},
    };
    QString text;
    //: The first line of --help; %1 is the program's name, zerlinth
    text += translated(QT_TRANSLATE_NOOP("zerlinth", "Usage: %1 [options]"))
                .arg(QStringLiteral("zerlinth")) +
            u'\n';
    //: --help: what the program is and does without options
    text += wrapped(translated(QT_TRANSLATE_NOOP(
                        "zerlinth", "Practise statics with a cable of three lines carrying two "
                                    "loads. Without options Zerlinth opens its window with the "
                                    "starting cable, the one reset brings back.")),
                    79, 0) +
            QStringLiteral("\n\n");
    //: --help: the heading of the list of options
    text += translated(QT_TRANSLATE_NOOP("zerlinth", "Options:")) + u'\n';
    for (const auto& [names, description] : options) {
        QString line = QStringLiteral("  ") + names;
        line += line.size() < namesWidth + 2 ? QString(namesWidth + 2 - line.size(), u' ')
                                             : QStringLiteral("\n") + QString(namesWidth + 2, u' ');
        text += line + wrapped(description, 79 - namesWidth - 2, namesWidth + 2) + u'\n';
    }
    //: --help: after the options; -platform and -display are options of Qt, keep them as they are
    text += u'\n' +
            wrapped(translated(QT_TRANSLATE_NOOP(
                        "zerlinth", "The window also takes the options of Qt, such as -platform "
                                    "and -display.")),
                    79, 0) +
            QStringLiteral("\n\n");
    //: --help: the heading of the examples, which are command lines
    text += translated(QT_TRANSLATE_NOOP("zerlinth", "Examples:")) + u'\n';
    text += QStringLiteral("  zerlinth --lengths 10,20,8 --weights 3,5 --show-data\n"
                           "  zerlinth --lengths 10,20,8 --weights 3,5 --export cable.png "
                           "--scale 2\n"
                           "  zerlinth --lengths 10,20,8 --weights 3,5 --show-forces --export "
                           "forces.svg\n"
                           "  for w in 1 2 3 4 5; do zerlinth --weights $w,5 --export "
                           "cable-w$w-5.svg; done\n");
    return text;
}

QString versionText() {
    return QStringLiteral("Zerlinth " ZERLINTH_VERSION "\n") +
           //: --version: the line under the version
           translated(QT_TRANSLATE_NOOP("zerlinth",
                                        "Free software under the GNU General Public License, "
                                        "version 3 or later; it comes with no warranty.")) +
           u'\n';
}
