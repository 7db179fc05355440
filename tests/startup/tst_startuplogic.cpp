// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/app.h"
#include "startup/outputformats.h"
#include "startup/presetcatalogue.h"

#include <QTest>

// Covers the rows that are selected at startup, for the output extension and for the preset.
class TestStartupLogic : public QObject
{
    Q_OBJECT

private slots:
    void extensionsInPopupOrder();
    void presetRow_data();
    void presetRow();
};

void TestStartupLogic::extensionsInPopupOrder()
{
    App app;
    fillExtensions(app);
    const QStringList expected{".m4v", ".mp4", ".mkv", ".webm"};
    QCOMPARE(app.theExtensions, expected);
    QCOMPARE(firstExtensionRow(app.theExtensions), 0);
    // The row is that of the first entry with text, so a leading empty one is skipped; an empty
    // list gives -1.
    QCOMPARE(firstExtensionRow({"", ".mkv"}), 1);
    QCOMPARE(firstExtensionRow({}), -1);
}

void TestStartupLogic::presetRow_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<int>("row");

    // The separator at row 2 counts, which puts "Gamma" at row 3.
    QTest::newRow("other case") << "gamma" << 3;
    QTest::newRow("exact") << "Beta 720p" << 1;
    QTest::newRow("not in catalogue") << "Omega" << 0;
    // An empty choice falls back to row 0, although the list holds an empty entry at row 2.
    QTest::newRow("empty") << "" << 0;
}

void TestStartupLogic::presetRow()
{
    QFETCH(QString, chosen);
    QFETCH(int, row);
    const QStringList presets{"Alpha 1080p", "Beta 720p", "", "Gamma", ""};
    QCOMPARE(chosenPresetRow(presets, chosen), row);
}

QTEST_GUILESS_MAIN(TestStartupLogic)
#include "tst_startuplogic.moc"
