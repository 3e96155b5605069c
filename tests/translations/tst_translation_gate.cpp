// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The translations against the sources: lupdate reads the source folders
// into copies of the shipped .ts files (the repository's are never
// rewritten), and each language must then have every source text, and each
// translation the placeholders of its source. With the build's
// ZERLINTH_REQUIRE_TRANSLATIONS on, every text must also be translated and
// finished; off, the unfinished ones are counted and the row is skipped.
// And in every translated text, the help pages and the menu and AppStream
// entries too, a Latin digit never stands beside the Arabic decimal mark; in
// Arabic an angle keeps its degree sign after the number.

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

struct TMessage {
    QString source;
    QString translation;
    bool finished = false;
};

// The messages of a .ts file by context, source and comment.
QMap<QString, TMessage> readTs(const QString& path, QString* error) {
    QMap<QString, TMessage> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = "cannot read " + path;
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context, source, comment, translation, type;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (name == QLatin1String("message")) {
                source.clear();
                comment.clear();
                translation.clear();
                type.clear();
            } else if (name == QLatin1String("source")) {
                source = xml.readElementText();
            } else if (name == QLatin1String("comment")) {
                comment = xml.readElementText();
            } else if (name == QLatin1String("translation")) {
                type = xml.attributes().value("type").toString();
                translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            messages.insert(context + u'\x1f' + source + u'\x1f' + comment,
                            {source, translation, type.isEmpty() && !translation.isEmpty()});
        }
    }
    if (xml.hasError()) {
        *error = path + ": " + xml.errorString();
    }
    return messages;
}

QSet<QString> placeholders(const QString& text) {
    QSet<QString> found;
    for (const auto& m : QRegularExpression("%(\\d+|n)").globalMatch(text)) {
        found.insert(m.captured());
    }
    return found;
}

} // namespace

class TestTranslationGate : public QObject {
    Q_OBJECT

private slots:
    void everyTextTranslated_data();
    void everyTextTranslated();
    void latinDigitsTakeTheFullStop_data();
    void latinDigitsTakeTheFullStop();
    void arabicAnglesKeepTheDegreeSignAfter();
};

void TestTranslationGate::everyTextTranslated_data() {
    QTest::addColumn<QString>("language");
    for (const QString& language : QString(ZERLINTH_LANGUAGES).split(u',')) {
        QTest::newRow(qPrintable(language)) << language;
    }
}

void TestTranslationGate::everyTextTranslated() {
    QFETCH(QString, language);
    const QString shipped =
        QString(ZERLINTH_SOURCE_DIR "/translations/zerlinth_%1.ts").arg(language);
    QTemporaryDir dir;
    const QString copy = dir.filePath(QFileInfo(shipped).fileName());
    QVERIFY2(QFile::copy(shipped, copy), qPrintable(shipped));

    QStringList folders;
    for (const QString& folder : QString(ZERLINTH_TRANSLATED_FOLDERS).split(u',')) {
        folders << QString(ZERLINTH_SOURCE_DIR "/") + folder;
    }
    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(ZERLINTH_LUPDATE, QStringList{"-locations", "none", "-no-obsolete"} + folders +
                                        QStringList{"-ts", copy});
    QVERIFY(lupdate.waitForFinished(60000));
    const QString said = QString::fromUtf8(lupdate.readAll());
    QVERIFY2(lupdate.exitCode() == 0, qPrintable(said));

    QString error;
    const QMap<QString, TMessage> before = readTs(shipped, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // Every source text of the sources, as lupdate found them.
    const QMap<QString, TMessage> after = readTs(copy, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY2(!after.isEmpty(), qPrintable("lupdate found no source text:\n" + said));

    QStringList missing, stale, wrongPlaceholders, unfinished;
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        if (!before.contains(it.key())) {
            missing << it->source;
        }
    }
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (!after.contains(it.key())) {
            stale << it->source;
        } else if (!it->finished) {
            unfinished << it->source;
        }
        if (!it->translation.isEmpty() &&
            placeholders(it->translation) != placeholders(it->source)) {
            wrongPlaceholders << it->source + " -> " + it->translation;
        }
    }
    QVERIFY2(missing.isEmpty(),
             qPrintable(QString("%1 source texts are not in %2 (run lupdate, see "
                                "translations/README.md):\n")
                            .arg(missing.size())
                            .arg(shipped) +
                        missing.join('\n')));
    QVERIFY2(stale.isEmpty(), qPrintable(QString("%1 texts of %2 are no longer in the sources:\n")
                                             .arg(stale.size())
                                             .arg(shipped) +
                                         stale.join('\n')));
    QVERIFY2(wrongPlaceholders.isEmpty(),
             qPrintable("placeholders differ from the source's:\n" + wrongPlaceholders.join('\n')));
    const QString count = QString("%1: %2 of %3 source texts unfinished")
                              .arg(language)
                              .arg(unfinished.size())
                              .arg(after.size());
    if (!unfinished.isEmpty() && !ZERLINTH_REQUIRE_TRANSLATIONS) {
        QSKIP(qPrintable(count));
    }
    QVERIFY2(unfinished.isEmpty(), qPrintable(count + ":\n" + unfinished.join('\n')));
}

// Each language's translated texts: its .ts file's translations, its help
// page and the line naming it in the help's About section, its lines of the
// menu entry and of the AppStream file.
void TestTranslationGate::latinDigitsTakeTheFullStop_data() {
    QTest::addColumn<QStringList>("files");
    const QString root = ZERLINTH_SOURCE_DIR;
    for (const QString& language : QString(ZERLINTH_LANGUAGES).split(u',')) {
        QTest::addRow("%s translations", qPrintable(language))
            << QStringList{root + "/translations/zerlinth_" + language + ".ts"};
        QTest::addRow("%s help page", qPrintable(language))
            << QStringList{root + "/help/" + language + "/index.html.in",
                           root + "/help/" + language + "/about.html"};
        QTest::addRow("%s menu and AppStream entries", qPrintable(language))
            << QStringList{root + "/packaging/l10n/" + language + ".desktop",
                           root + "/packaging/l10n/" + language + ".metainfo.xml"};
    }
}

// A number written with the digits 0-9 takes the full stop as its decimal
// mark, in Arabic too, as glibc's ar_EG writes it: beside a Latin digit the
// Arabic decimal mark (U+066B) reads, in the window's font and the browser's,
// as a thousands comma ("4\u066B111" as four thousand one hundred and eleven).
// Arabic-Indic digits keep it.
void TestTranslationGate::latinDigitsTakeTheFullStop() {
    QFETCH(QStringList, files);
    const QRegularExpression mixed(QStringLiteral("[0-9]\u066B|\u066B[0-9]"));
    QStringList found;
    for (const QString& path : files) {
        QStringList texts;
        if (path.endsWith(".ts")) {
            QString error;
            for (const TMessage& message : readTs(path, &error)) {
                texts << message.translation;
            }
            QVERIFY2(error.isEmpty(), qPrintable(error));
        } else {
            QFile file(path);
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
            texts = QString::fromUtf8(file.readAll()).split(u'\n');
        }
        for (qsizetype i = 0; i < texts.size(); ++i) {
            for (const auto& m : mixed.globalMatch(texts[i])) {
                const qsizetype from = qMax<qsizetype>(0, m.capturedStart() - 12);
                found << QString("%1, %2 %3: ...%4...")
                             .arg(QFileInfo(path).fileName(),
                                  path.endsWith(".ts") ? "text" : "line")
                             .arg(i + 1)
                             .arg(texts[i].mid(from, 30).trimmed());
            }
        }
    }
    QVERIFY2(
        found.isEmpty(),
        qPrintable(QString("%1 Latin digits beside the Arabic decimal mark:\n").arg(found.size()) +
                   found.join(u'\n')));
}

// After Arabic letters the bidi algorithm takes digits for Arabic numbers,
// which leave a degree sign to the paragraph's direction: in Arabic running
// text "57.20°" shows as "°57.20". So an angle in the Arabic help page stands
// in a span of its own direction (<span dir="ltr">57.20°</span>), and the
// texts that cannot hold one (the window's, the menu and AppStream entries)
// write the word for degrees. The help's figures are drawn left to right.
void TestTranslationGate::arabicAnglesKeepTheDegreeSignAfter() {
    const QRegularExpression angle(QStringLiteral("\\d\\s*\u00B0"));
    const QString root = ZERLINTH_SOURCE_DIR;
    QStringList found;
    const auto look = [&](const QString& name, const QStringList& texts) {
        for (qsizetype i = 0; i < texts.size(); ++i) {
            for (const auto& m : angle.globalMatch(texts[i])) {
                const qsizetype from = qMax<qsizetype>(0, m.capturedStart() - 12);
                found << QString("%1 %2: ...%3...")
                             .arg(name)
                             .arg(i + 1)
                             .arg(texts[i].mid(from, 30).trimmed());
            }
        }
    };

    QFile page(root + "/help/ar/index.html.in");
    QVERIFY2(page.open(QIODevice::ReadOnly), qPrintable(page.fileName()));
    QStringList lines = QString::fromUtf8(page.readAll()).split(u'\n');
    bool inFigure = false;
    for (QString& line : lines) {
        inFigure = inFigure || line.contains("<svg");
        if (inFigure) {
            inFigure = !line.contains("</svg>");
            line.clear();
        }
        line.remove(QRegularExpression(R"(<span dir="ltr">[^<]*</span>)"));
    }
    look("index.html.in, line", lines);

    QString error;
    QStringList translations;
    for (const TMessage& message : readTs(root + "/translations/zerlinth_ar.ts", &error)) {
        translations << message.translation;
    }
    QVERIFY2(error.isEmpty(), qPrintable(error));
    look("zerlinth_ar.ts, text", translations);
    for (const QString name : {"ar.desktop", "ar.metainfo.xml"}) {
        QFile file(root + "/packaging/l10n/" + name);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        look(name + ", line", QString::fromUtf8(file.readAll()).split(u'\n'));
    }
    QVERIFY2(found.isEmpty(),
             qPrintable(QString("%1 angles whose degree sign the Arabic text puts before them:\n")
                            .arg(found.size()) +
                        found.join(u'\n')));
}

QTEST_GUILESS_MAIN(TestTranslationGate)
#include "tst_translation_gate.moc"
