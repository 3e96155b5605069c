// SPDX-FileCopyrightText: 2026 The Zerlinth developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The installed files as their validators see them at their strictest: not a
// hint from desktop-file-validate on the menu entry, nor from appstreamcli
// (pedantic) on the AppStream entry, nor from tidy on any help page. A newer
// validator may find more in files that did not change, so this is a lint
// (CTest label lint), which the package's build leaves out.

#include "package_tools.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace packaging;

class TestValidators : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void desktopEntry();
    void appStreamEntry();
    void helpPage_data();
    void helpPage();

private:
    QTemporaryDir prefix;
};

void TestValidators::initTestCase() {
    QVERIFY(prefix.isValid());
    const TRun install =
        runTool("cmake", {"--install", ZERLINTH_BUILD_DIR, "--prefix", prefix.path()});
    QVERIFY2(install.exitCode == 0, qPrintable(install.output));
}

void TestValidators::desktopEntry() {
    const TRun desktop = runTool("desktop-file-validate",
                                 {prefix.filePath("share/applications/" + appId + ".desktop")});
    QVERIFY2(desktop.exitCode == 0 && desktop.output.trimmed().isEmpty(),
             qPrintable(desktop.output));
}

void TestValidators::appStreamEntry() {
    const QString metainfo = prefix.filePath("share/metainfo/" + appId + ".metainfo.xml");
    // Each issue, of any severity down to pedantic, is a line of its own that
    // begins with the severity's letter and the component's id, in every locale.
    const TRun validated =
        runTool("appstreamcli", {"validate", "--pedantic", "--no-net", metainfo});
    const QRegularExpression issue("^[A-Z]: " + QRegularExpression::escape(appId),
                                   QRegularExpression::MultilineOption);
    QVERIFY2(validated.exitCode == 0 && !validated.output.contains(issue),
             qPrintable(validated.output));

    // A software centre reads which input the program takes: mouse and keyboard
    // each work it whole.
    QTemporaryDir yaml;
    const TRun converted = runTool(
        "appstreamcli", {"convert", "--format=yaml", metainfo, yaml.filePath("component.yml")});
    QVERIFY2(converted.exitCode == 0, qPrintable(converted.output));
    const QString component = QString::fromUtf8(readFile(yaml.filePath("component.yml")));
    QVERIFY2(component.contains("Supports:\n- control: pointing\n- control: keyboard\n"),
             qPrintable(component));
}

void TestValidators::helpPage_data() {
    QTest::addColumn<QString>("page");
    QTest::newRow("en") << "share/zerlinth/help/index.html";
    for (const QString& language : QString(ZERLINTH_LANGUAGES).split(u',')) {
        QTest::newRow(qPrintable(language)) << "share/zerlinth/help/" + language + "/index.html";
    }
}

void TestValidators::helpPage() {
    QFETCH(QString, page);
    const TRun tidy = runTool("tidy", {"-q", "-e", prefix.filePath(page)});
    QVERIFY2(tidy.exitCode == 0 && tidy.output.trimmed().isEmpty(), qPrintable(tidy.output));
}

QTEST_GUILESS_MAIN(TestValidators)
#include "tst_validators.moc"
