// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/app.h"
#include "startup/presetcatalogue.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

// The example catalogue, one line per entry, without line ends.
const QStringList exampleLines{"Category One/",
                               "    Alpha 1080p",
                               "        Description of Alpha.",
                               "    Beta 720p",
                               "        Description of Beta.",
                               "Category Two/",
                               "    Gamma",
                               "    alpha 1080p",
                               "Category Three/"};
// The nine lines give five entries. "Category One/" adds nothing as no preset precedes it, the
// next two categories add an empty separator each, and "alpha 1080p" is dropped because it repeats
// "Alpha 1080p" in other case. The separator at the end stays.
const QStringList exampleCatalogue{"Alpha 1080p", "Beta 720p", "", "Gamma", ""};

} // namespace

// Follows the preset list from text to choice: parsing the lines, loading them from the resources
// folder into an App, and turning a row into the chosen preset. An empty string in the list is a
// separator between categories.
class TestPresetCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void catalogue_data();
    void catalogue();
    void loadFromResourcesFolder_data();
    void loadFromResourcesFolder();
    void selectionSetsThePreset_data();
    void selectionSetsThePreset();
    void shippedPresetsAreKnownToHandBrakeCLI();
    void bigCatalogueKeepsFirstOfEachName();
};

void TestPresetCatalogue::catalogue_data()
{
    QTest::addColumn<QString>("fileText");
    QTest::addColumn<QStringList>("presets");

    QTest::newRow("example, LF") << exampleLines.join('\n') + '\n' << exampleCatalogue;
    // The three kinds of line end must give the same list; a leftover CR would hide the final
    // slash of a category.
    QTest::newRow("example, CR LF") << exampleLines.join("\r\n") + "\r\n" << exampleCatalogue;
    QTest::newRow("example, CR") << exampleLines.join('\r') + '\r' << exampleCatalogue;
    QTest::newRow("example without a final line end")
        << exampleLines.join('\n') << exampleCatalogue;
    // The slash at the end decides before the indent does, so "    Two/" becomes a separator and
    // not a preset.
    QTest::newRow("indented name ending in / is a category") << "A/\n    One\n    Two/\n    Three\n"
                                                             << QStringList{"One", "", "Three"};
    // A tab doesn't count as the four-blank indent, so "Two" is lost, while "B/" is still seen as
    // a category.
    QTest::newRow("tab-indented line ignored unless a category")
        << "A/\n    One\n\tTwo\n\tB/\n    Three\n"
        << QStringList{"One", "", "Three"};
    // The first blank line is taken as a preset with an empty name. The second repeats that name
    // and is dropped, so no empty entry follows "Two".
    QTest::newRow("four blanks alone give one empty entry") << "A/\n    One\n    \n    Two\n    \n"
                                                            << QStringList{"One", "", "Two"};
    // The separator of "B/" has already put an empty entry into the list, so the empty name after
    // it counts as seen.
    QTest::newRow("four blanks after a separator are a duplicate")
        << "A/\n    One\nB/\n    \n    Two\n"
        << QStringList{"One", "", "Two"};
    // Separators are not checked for duplicates among themselves, so B/ and C/ add one each.
    QTest::newRow("empty category gives two separators") << "A/\n    One\nB/\nC/\n    Two\n"
                                                         << QStringList{"One", "", "", "Two"};
    QTest::newRow("three blanks and no indent ignored") << "   Three\nNone\n    Four\n"
                                                        << QStringList{"Four"};
    QTest::newRow("name trimmed of trailing blanks") << "    Padded  \t\n" << QStringList{"Padded"};
    QTest::newRow("duplicate in other case keeps the first")
        << "    Fast 1080p30\n    FAST 1080P30\n    Fast 720p30\n"
        << QStringList{"Fast 1080p30", "Fast 720p30"};
    // Categories before the first preset leave no separator, and the eight-blank line is a
    // description, so the list stays empty.
    QTest::newRow("no preset lines") << "General/\nWeb/\n        text\n" << QStringList{};
    QTest::newRow("empty file") << "" << QStringList{};
}

void TestPresetCatalogue::catalogue()
{
    QFETCH(QString, fileText);
    QFETCH(QStringList, presets);
    QCOMPARE(presetsFromText(fileText), presets);
}

void TestPresetCatalogue::loadFromResourcesFolder_data()
{
    QTest::addColumn<QString>("entry"); // what stands at defaultpresets.txt
    QTest::addColumn<PresetLoadResult>("result");
    QTest::addColumn<QStringList>("presets");

    // The loaded names are appended after "Kept", and "Category One/" adds no separator between
    // them.
    QTest::newRow("file") << "file" << PresetLoadResult::Loaded
                          << QStringList{"Kept", "Alpha 1080p", "Beta 720p", "", "Gamma", ""};
    // A load that fails must leave the list as it was, so the rows from here on expect "Kept"
    // alone.
    QTest::newRow("missing") << "nothing" << PresetLoadResult::Missing << QStringList{"Kept"};
    QTest::newRow("a folder in its place")
        << "folder" << PresetLoadResult::Missing << QStringList{"Kept"};
    // Reading a named pipe would wait for a writer that never comes.
    QTest::newRow("a named pipe in its place")
        << "pipe" << PresetLoadResult::Missing << QStringList{"Kept"};
    QTest::newRow("empty file") << "empty" << PresetLoadResult::Empty << QStringList{"Kept"};
    QTest::newRow("categories only")
        << "categories" << PresetLoadResult::Empty << QStringList{"Kept"};
    QTest::newRow("binary file") << "binary" << PresetLoadResult::Empty << QStringList{"Kept"};
}

void TestPresetCatalogue::loadFromResourcesFolder()
{
    QFETCH(QString, entry);
    QFETCH(PresetLoadResult, result);
    QFETCH(QStringList, presets);

    QTemporaryDir resources;
    QVERIFY(resources.isValid());
    const QString path = resources.filePath("defaultpresets.txt");
    if (entry == "file") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(exampleLines.join("\r\n").toUtf8());
    } else if (entry == "folder") {
        QVERIFY(QDir().mkpath(path));
    } else if (entry == "pipe") {
        // The pipe has no writer, so a plain open for reading would block; the test would hang
        // instead of failing.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (entry != "nothing") {
        // The literal is split after \x7f because the E that follows is a hexadecimal digit and
        // would be drawn into the escape. The explicit length keeps the zero bytes. The last line
        // looks like a preset, so the Empty result shows that the content is not taken for a list.
        const QByteArray content = entry == "categories" ? QByteArray("General/\nWeb/\n")
                                   : entry == "binary"   ? QByteArray("\x7f"
                                                                        "ELF\x02\x01\0\0\n    Name\n",
                                                                      17)
                                                         : QByteArray();
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The "empty" entry writes zero bytes here, which still leaves an existing file.
        QCOMPARE(file.write(content), content.size());
    }

    App app;
    // An entry from before makes visible whether loading appends, replaces or leaves the list
    // alone.
    app.thePresets << "Kept";
    QCOMPARE(loadPresets(app, resources.path()), result);
    QCOMPARE(app.thePresets, presets);
}

void TestPresetCatalogue::selectionSetsThePreset_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("preset");

    QTest::newRow("first row") << 0 << "Alpha 1080p";
    // Rows count the separators: "Gamma" is row 3 because the empty entry takes row 2.
    QTest::newRow("row after a separator") << 3 << "Gamma";
    QTest::newRow("no selection") << -1 << "Before";
    // The example has rows 0 to 4, so 5 is the first one past the end. Like -1, it leaves the
    // earlier choice in place.
    QTest::newRow("row outside the catalogue") << 5 << "Before";
}

void TestPresetCatalogue::selectionSetsThePreset()
{
    QFETCH(int, row);
    QFETCH(QString, preset);

    App app;
    app.thePresets = exampleCatalogue;
    app.thePreset = "Before";
    selectPresetRow(app, row);
    QCOMPARE(app.thePreset, preset);
}

void TestPresetCatalogue::shippedPresetsAreKnownToHandBrakeCLI()
{
    App shipped;
    QCOMPARE(loadPresets(shipped, SHIPPED_RESOURCES), PresetLoadResult::Loaded);
    // The loop at the end would pass on a nearly empty list, so a fair number of presets is
    // required first.
    QVERIFY(shipped.thePresets.size() > 10);

    if (QStandardPaths::findExecutable("HandBrakeCLI").isEmpty())
        QSKIP("HandBrakeCLI is not installed here");
    QProcess tool;
    tool.setProcessChannelMode(QProcess::MergedChannels);
    tool.start("HandBrakeCLI", {"--preset-list"});
    QVERIFY(tool.waitForFinished(120000));
    QCOMPARE(tool.exitCode(), 0);
    // The tool's output has the same layout as the shipped file, so the same parser reads it. Log
    // lines mixed in are dropped unless they are indented by four blanks or end in a slash.
    const QStringList installed = presetsFromText(QString::fromUtf8(tool.readAll()));
    // A set makes each lookup cheap. It compares exactly, so a shipped name that differs only in
    // letter case fails.
    const QSet<QString> known(installed.cbegin(), installed.cend());

    for (const QString &name : std::as_const(shipped.thePresets)) {
        // Empty entries are separators, not names the tool could know.
        if (!name.isEmpty())
            QVERIFY2(known.contains(name), qPrintable(name));
    }
}

void TestPresetCatalogue::bigCatalogueKeepsFirstOfEachName()
{
    // 100,000 lines: every name twice, the second time in other letter case.
    QStringList lines{"Category/"};
    QStringList expected;
    for (int i = 0; i < 25000; ++i) {
        // The five-blank line is one blank too deep for a preset and has to be ignored.
        lines << QStringLiteral("    Preset %1 x").arg(i) << QStringLiteral("     description");
        expected << QStringLiteral("Preset %1 x").arg(i);
    }
    for (int i = 0; i < 25000; ++i)
        lines << QStringLiteral("    PRESET %1 X").arg(i) << QStringLiteral("     description");
    // One category line plus two rounds of 25,000 presets with two lines each.
    QCOMPARE(lines.size(), 100001);
    // "PRESET 7 X" repeats "Preset 7 x", so the second round adds nothing. Comparing each name
    // with every earlier one would take hundreds of millions of steps at this size.
    QCOMPARE(presetsFromText(lines.join(u'\n')), expected);
}

QTEST_GUILESS_MAIN(TestPresetCatalogue)
#include "tst_presetcatalogue.moc"
