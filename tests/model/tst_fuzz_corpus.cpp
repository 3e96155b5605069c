// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every session in the fuzzer's corpus keeps the model's invariants.

#include "model_session.h"

#include <QDir>
#include <QFile>
#include <QTest>

// Replays the files of the corpus directory as raw bytes through playModelSession, where a null
// result passes and any other is the text of the failure.
class TestFuzzCorpus : public QObject {
    Q_OBJECT

private slots:
    void corpusKeepsInvariants();
};

// A missing directory lists as empty, so the minimum of ten files stops the loop from passing with
// nothing played. The first fault returns from here, leaving later files unplayed.
void TestFuzzCorpus::corpusKeepsInvariants() {
    const QDir corpus(ZERLINTH_FUZZ_CORPUS);
    const QStringList files = corpus.entryList(QDir::Files);
    QVERIFY2(files.size() >= 10, "the corpus is missing");
    for (const QString& name : files) {
        QFile file(corpus.filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        const char* fault = playModelSession(
            reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size()));
        QVERIFY2(!fault, qPrintable(name + ": " + fault));
    }
}

QTEST_APPLESS_MAIN(TestFuzzCorpus)
#include "tst_fuzz_corpus.moc"
