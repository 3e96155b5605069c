// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The translations against the sources: lupdate reads the source folders
// into copies of the shipped .ts files (the repository's are never
// rewritten), and each language must then have every source text, and each
// translation the placeholders of its source. With the build's
// ZERLINTH_REQUIRE_TRANSLATIONS on, every text must also be translated and
// finished; off, the unfinished ones are counted and the row is skipped.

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
    const QString sourceTexts =
        QRegularExpression("Found (\\d+) source text").match(said).captured(1);
    QVERIFY2(!sourceTexts.isEmpty(), qPrintable(said));

    QString error;
    const QMap<QString, TMessage> before = readTs(shipped, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const QMap<QString, TMessage> after = readTs(copy, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));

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
                              .arg(sourceTexts);
    if (!unfinished.isEmpty() && !ZERLINTH_REQUIRE_TRANSLATIONS) {
        QSKIP(qPrintable(count));
    }
    QVERIFY2(unfinished.isEmpty(), qPrintable(count + ":\n" + unfinished.join('\n')));
}

QTEST_GUILESS_MAIN(TestTranslationGate)
#include "tst_translation_gate.moc"
