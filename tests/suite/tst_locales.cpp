// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The suite whatever locale its builder has: the tests marked EVERY_LOCALE in
// tests/CMakeLists.txt, each run as CTest runs it (its command, and its own
// environment over the builder's) for builders in the C and POSIX locales,
// in C.UTF-8, English, German, French and Arabic, and for one who reads
// French first (LANGUAGE). A test that asserts English words must set the
// English locale for itself, and none may depend on the builder's.

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

namespace {

struct TBuilder {
    const char* name;
    QStringList settings; // over an environment without LANG, LANGUAGE and LC_*
};

const TBuilder builders[] = {
    {"C", {"LANG=C", "LC_ALL=C"}},
    {"POSIX, nothing set", {}},
    {"C.UTF-8", {"LANG=C.UTF-8", "LC_ALL=C.UTF-8"}},
    {"en_US", {"LANG=en_US.UTF-8", "LC_ALL=en_US.UTF-8"}},
    {"de_DE", {"LANG=de_DE.UTF-8", "LC_ALL=de_DE.UTF-8"}},
    {"fr_FR", {"LANG=fr_FR.UTF-8", "LC_ALL=fr_FR.UTF-8"}},
    {"ar_EG", {"LANG=ar_EG.UTF-8", "LC_ALL=ar_EG.UTF-8"}},
    {"LANGUAGE=fr", {"LANG=en_US.UTF-8", "LANGUAGE=fr"}},
};

void apply(QProcessEnvironment& env, const QStringList& settings) {
    for (const QString& setting : settings) {
        env.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
    }
}

} // namespace

class TestLocales : public QObject {
    Q_OBJECT

private slots:
    void testPassesForEveryBuilder_data();
    void testPassesForEveryBuilder();
};

void TestLocales::testPassesForEveryBuilder_data() {
    QTest::addColumn<QStringList>("command");
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QStringList>("builder");

    QFile file(ZERLINTH_LOCALE_RUNS);
    QVERIFY2(file.open(QIODevice::ReadOnly), ZERLINTH_LOCALE_RUNS);
    QJsonParseError error;
    const QJsonArray runs = QJsonDocument::fromJson(file.readAll(), &error).array();
    QVERIFY2(error.error == QJsonParseError::NoError, qPrintable(error.errorString()));
    QVERIFY2(runs.size() >= 5, "tests/CMakeLists.txt marks fewer than five tests EVERY_LOCALE");
    for (const QJsonValue& value : runs) {
        const QJsonObject run = value.toObject();
        QStringList command, environment;
        for (const QJsonValue& part : run["command"].toArray()) {
            command << part.toString();
        }
        for (const QJsonValue& setting : run["environment"].toArray()) {
            environment << setting.toString();
        }
        for (const TBuilder& builder : builders) {
            QTest::addRow("%s, builder in %s", qPrintable(run["name"].toString()), builder.name)
                << command << environment << builder.settings;
        }
    }
}

void TestLocales::testPassesForEveryBuilder() {
    QFETCH(QStringList, command);
    QFETCH(QStringList, environment);
    QFETCH(QStringList, builder);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString& name : env.keys()) {
        if (name == "LANG" || name == "LANGUAGE" || name.startsWith("LC_")) {
            env.remove(name);
        }
    }
    apply(env, builder);
    apply(env, environment);

    QProcess test;
    test.setProcessEnvironment(env);
    test.setProcessChannelMode(QProcess::MergedChannels);
    test.start(command.first(), command.mid(1));
    QVERIFY2(test.waitForStarted(), qPrintable(command.first()));
    const bool finished = test.waitForFinished(120000);
    if (!finished) {
        test.kill();
        test.waitForFinished();
    }
    const QString output = QString::fromUtf8(test.readAll());
    if (!finished || test.exitStatus() != QProcess::NormalExit || test.exitCode() != 0) {
        // What failed, not the passes around it.
        QStringList failures;
        const QStringList lines = output.split(u'\n');
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (lines[i].startsWith("FAIL!") || lines[i].startsWith("XPASS")) {
                failures << lines.mid(i, 4);
            }
        }
        QFAIL(qPrintable(QString("%1 with %2 (exit %3) over %4:\n%5")
                             .arg(command.join(u' '), environment.join(u' '))
                             .arg(finished ? QString::number(test.exitCode()) : "none: timed out")
                             .arg(builder.isEmpty() ? "no locale" : builder.join(u' '))
                             .arg(failures.isEmpty() ? output.right(3000) : failures.join(u'\n'))));
    }
}

QTEST_GUILESS_MAIN(TestLocales)
#include "tst_locales.moc"
