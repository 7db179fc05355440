// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/app.h"
#include "core/plaintext.h"
#include "core/regularfile.h"
#include "core/shellquoting.h"
#include "startup/presetoffer.h"
#include "startup/presetsupply.h"
#include "startup/toolpresetquery.h"
#include "startup/toolpresets.h"
#include "startup/userpresets.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

// Shaped like the tool's help: the encoder names stand on deeply indented lines under --encoder
// <string>. The option after them begins with the same letters and has an indented line too, so
// the reading must stop there and not take its description for an encoder.
const QString helpText =
    QStringLiteral("   -r, --rate\n"
                   "   -e, --encoder <string>  Select video encoder:\n"
                   "                               svt_av1\n"
                   "                               x264\n"
                   "                               x265_10bit\n"
                   "                               VP9\n"
                   "       --encoder-preset <string>\n"
                   "                           Adjust video encoding settings\n");

// A preset cut down to a few fields. Given an encoder that the tool in a test lacks, it becomes
// one that has to be left out or refused.
QJsonObject presetObject(const QString &name, const QString &encoder)
{
    return {{"PresetName", name}, {"VideoEncoder", encoder}, {"Type", 1}};
}

// Creates the folders above the file first, since opening does not. A failure to open or write
// shows as false; the file is closed on return, so the next step can read it.
bool writeJson(const QString &path, const QJsonObject &root)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(QJsonDocument(root).toJson()) > 0;
}

// Wraps presets as a preset file. The version numbers matter where a test checks that a preset
// taken out of the file takes them along.
QJsonObject presetFile(const QJsonArray &list)
{
    return {{"PresetList", list}, {"VersionMajor", 47}, {"VersionMinor", 0}, {"VersionMicro", 0}};
}

// Empty when PATH holds no HandBrakeCLI, in which case the tests with the real tool skip.
QString realTool()
{
    return QStandardPaths::findExecutable(QStringLiteral("HandBrakeCLI"));
}

} // namespace

class TestToolPresets : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void versionAndLists_data();
    void versionAndLists();
    void builtInPresetRuns_data();
    void builtInPresetRuns();
    void offeredPresets_data();
    void offeredPresets();
    void importChecksBeforeKeeping_data();
    void importChecksBeforeKeeping();
    void namedPipeIsRefusedAndTheEarlierImportKept();
    void windowPresetsOfBothPlacesAtTheTop();
    void otherToolVersionRebuildsTheCatalogue();
    void goneChoiceIsSaid();
    void refusedImportIsSaid();
    void controlCharactersInNamesAreRefusedWhenRead();
    void realToolLeavesOutHardwarePresets();
    void realToolRefusesImportWithMissingEncoder();

private:
    ToolCommand makeStandIn(const QString &version);

    // Made anew by init(), which deletes the one before, so no test sees the cache, imports or
    // call log of another.
    std::unique_ptr<QTemporaryDir> folder;
};

void TestToolPresets::init()
{
    folder = std::make_unique<QTemporaryDir>();
    QVERIFY(folder->isValid());
}

ToolCommand TestToolPresets::makeStandIn(const QString &version)
{
    // A copy, so that its files of calls and version are this test's.
    const QString tool = folder->filePath("HandBrakeCLI");
    if (!QFileInfo::exists(tool))
        QFile::copy(HANDBRAKE_STANDIN, tool);
    QFile versionFile(folder->filePath("version"));
    versionFile.open(QIODevice::WriteOnly);
    versionFile.write(version.toUtf8());
    return ToolCommand(tool);
}

// Each output goes through all three parsers, so the empty columns count as well: a text meant for
// one of them must yield nothing in the others.
void TestToolPresets::versionAndLists_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QStringList>("catalogue");
    QTest::addColumn<QStringList>("encoders");

    // The log line in front is passed over, and the version keeps the word HandBrake.
    QTest::newRow("version among log lines") << "[00:27:13] qsv: not available\nHandBrake 1.6.1\n"
                                             << "HandBrake 1.6.1" << QStringList{} << QStringList{};
    // Group lines end in a slash, names are indented by four blanks and descriptions by eight. The
    // two presets come from different groups and so get an empty entry between them, with none
    // before the first. The closing line also begins with HandBrake but must not pass for a
    // version.
    QTest::newRow("list among log lines")
        << "[00:27:17] thread started (\"/libhb/\")\nCannot load libnvidia-encode.so.1\n"
           "General/\n    Fast 1080p30\n        H.264 video.\nWeb/\n    Creator 720p60\n"
           "HandBrake has exited.\n"
        << "" << QStringList{"Fast 1080p30", "", "Creator 720p60"} << QStringList{};
    QTest::newRow("encoders of the help text")
        << helpText << "" << QStringList{} << QStringList{"svt_av1", "x264", "x265_10bit", "VP9"};
    QTest::newRow("no tool") << "sh: 1: HandBrakeCLI: not found\n"
                             << "" << QStringList{} << QStringList{};
}

void TestToolPresets::versionAndLists()
{
    QFETCH(QString, output);
    QFETCH(QString, version);
    QFETCH(QStringList, catalogue);
    QFETCH(QStringList, encoders);
    QCOMPARE(toolVersion(output), version);
    QCOMPARE(presetsFromToolList(output), catalogue);
    QCOMPARE(videoEncodersFromHelp(output), encoders);
}

// The encoders come from helpText, which has no hardware encoder, so a name with a hardware word
// in it is expected not to run.
void TestToolPresets::builtInPresetRuns_data()
{
    QTest::addColumn<QString>("preset");
    QTest::addColumn<bool>("runs");

    QTest::newRow("software H.264") << "Fast 1080p30" << true;
    QTest::newRow("software AV1") << "Very Fast 2160p60 4K AV1" << true;
    QTest::newRow("software HEVC") << "Fast 2160p60 4K HEVC" << true;
    QTest::newRow("VP9") << "VP9 MKV 720p30" << true;
    // helpText lists x265_10bit but not x265. The preset still counts as running, as its name
    // holds no hardware word.
    QTest::newRow("H.265 without its encoder") << "H.265 MKV 1080p30" << true;
    QTest::newRow("H.264 MKV") << "H.264 MKV 480p30" << true;
    QTest::newRow("NVENC") << "H.265 NVENC 1080p" << false;
    QTest::newRow("QSV AV1") << "AV1 QSV 2160p 4K" << false;
    QTest::newRow("VCN") << "H.265 VCN 1080p" << false;
    QTest::newRow("MF") << "H.265 MF 2160p 4K" << false;
    // Hardware words count as whole words, so MFoo is not taken for MF.
    QTest::newRow("a word that only contains MF") << "MFoo 720p" << true;
    // A first hit inside a longer word must not end the search; the free-standing MF after it
    // decides.
    QTest::newRow("MF alone after a word that contains it") << "MFoo MF 720p" << false;
    QTest::newRow("MF at the end") << "H.265 1080p MF" << false;
    // A dot joined to the word makes it a different one, so this name passes.
    QTest::newRow("NVENC joined to a dot") << "NVENC.2 1080p" << true;
}

void TestToolPresets::builtInPresetRuns()
{
    QFETCH(QString, preset);
    QFETCH(bool, runs);
    // The leading :: is needed, as this slot has the name of the function under test and hides it
    // inside the class.
    QCOMPARE(::builtInPresetRuns(preset, videoEncodersFromHelp(helpText)), runs);
}

// The names of the user presets and the tool's list are fixed in offeredPresets(); a row varies
// the encoders of the two user presets and whether the tool's encoders are known.
void TestToolPresets::offeredPresets_data()
{
    QTest::addColumn<QStringList>("userEncoders"); // of "Mine" and "Also mine"
    QTest::addColumn<bool>("encodersKnown");
    QTest::addColumn<QStringList>("catalogue");
    QTest::addColumn<QStringList>("leftOut");

    // The full offer: the user's presets, a separator, then the tool's list with its own
    // separator.
    const QStringList all{"Mine", "Also mine", "", "Fast 1080p30", "", "H.265 NVENC 1080p"};
    // Without known encoders nothing can be judged, so even nvenc_h265 stays and nothing is
    // reported.
    QTest::newRow("encoders not known yet")
        << QStringList{"nvenc_h265", "x264"} << false << all << QStringList{};
    // An empty encoder does not get a preset left out. With the NVENC preset gone, the separator
    // before it would end the list, so it goes too.
    QTest::newRow("hardware left out, separators collapse")
        << QStringList{"x264", ""} << true << QStringList{"Mine", "Also mine", "", "Fast 1080p30"}
        << QStringList{"H.265 NVENC 1080p"};
    // Mine goes because of its encoder, although its name says nothing of hardware. leftOut names
    // the user's presets before the tool's.
    QTest::newRow("a user preset with a missing encoder")
        << QStringList{"nvenc_h265", "x264"} << true << QStringList{"Also mine", "", "Fast 1080p30"}
        << QStringList{"Mine", "H.265 NVENC 1080p"};
}

void TestToolPresets::offeredPresets()
{
    QFETCH(QStringList, userEncoders);
    QFETCH(bool, encodersKnown);
    QFETCH(QStringList, catalogue);
    QFETCH(QStringList, leftOut);

    const QList<UserPreset> user{{"Mine", "/a.json", "{}", userEncoders.at(0)},
                                 {"Also mine", "/b.json", "{}", userEncoders.at(1)}};
    const PresetOffer offer =
        ::offeredPresets(user, {"Fast 1080p30", "", "H.265 NVENC 1080p"},
                         encodersKnown ? std::optional(QStringList{"x264", "x265"}) : std::nullopt);
    QCOMPARE(offer.catalogue, catalogue);
    QCOMPARE(offer.leftOut, leftOut);
    // A preset dropped from the catalogue must go from userPresets too, or the two lists would
    // disagree.
    for (const UserPreset &preset : offer.userPresets)
        QVERIFY(offer.catalogue.contains(preset.name));
}

void TestToolPresets::importChecksBeforeKeeping_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("refusal"); // a piece of it; empty: imported

    const auto json = [](const QJsonArray &list) {
        return QJsonDocument(presetFile(list)).toJson();
    };
    QTest::newRow("kept") << json({presetObject("Tiny", "x264")}) << "";
    // Presets are also taken from the ChildrenArray of a folder, and the result is expected to be
    // the same as for a preset at the top.
    QTest::newRow("kept from a folder")
        << json({QJsonObject{{"Folder", true},
                             {"PresetName", "Mine"},
                             {"ChildrenArray", QJsonArray{presetObject("Tiny", "x264")}}}})
        << "";
    // One preset that can't run refuses the whole file, though Tiny alone would pass.
    QTest::newRow("missing encoder")
        << json({presetObject("Tiny", "x264"), presetObject("Quick GPU", "nvenc_h265")})
        << "the preset \"Quick GPU\" uses the video encoder \"nvenc_h265\", which HandBrakeCLI "
           "on this computer does not have";
    // Names are compared without regard to case, and the message quotes the spelling of the file.
    QTest::newRow("name of a built-in preset")
        << json({presetObject("fast 1080P30", "x264")})
        << "the preset \"fast 1080P30\" bears the name of one of HandBrakeCLI's own presets";
    QTest::newRow("not JSON") << QByteArray("General/\n    Fast 1080p30\n")
                              << "it is not a HandBrake preset file";
    QTest::newRow("no preset") << json({}) << "it holds no preset";
    const QString controlRefusal = QStringLiteral(
        "the name of the preset \"%1\" holds a line break or another control character");
    // In the message U+FFFD takes the place of the control character, so the refusal itself stays
    // on one line.
    QTest::newRow("line break in a name")
        << json({presetObject("Nice\ntouch /tmp/x #", "x264")})
        << controlRefusal.arg(QStringLiteral("Nice\uFFFDtouch /tmp/x #"));
    QTest::newRow("carriage return in a name")
        << json({presetObject("Tiny", "x264"), presetObject("A\rB", "x264")})
        << controlRefusal.arg(QStringLiteral("A\uFFFDB"));
    // The length 3 is given because a plain C string would end at the NUL and leave just the A.
    QTest::newRow("NUL in a name") << json({presetObject(QString::fromUtf8("A\0B", 3), "x264")})
                                   << controlRefusal.arg(QStringLiteral("A\uFFFDB"));
}

void TestToolPresets::importChecksBeforeKeeping()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, refusal);

    const QString source = folder->filePath("export/My presets.json");
    QDir().mkpath(folder->filePath("export"));
    QFile file(source);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    // Not created here, so the import has to make the folder itself.
    const QString kept = folder->filePath("data/presets");
    const PresetImport imported =
        importPresetFile(source, {"x264", "x265"}, {"Fast 1080p30"}, kept);
    // The whole text is compared; an empty refusal means that the file was taken.
    QCOMPARE(imported.refusal, refusal);
    // An imported file lands in the folder under its own name, and a refused one must leave
    // nothing there.
    QCOMPARE(QFileInfo::exists(kept + "/My presets.json"), refusal.isEmpty());
    if (refusal.isEmpty()) {
        QCOMPARE(imported.names, QStringList{"Tiny"});
        // The first argument lists the window's preset files, of which this test has none, so what
        // is read can come only from the import.
        const QList<UserPreset> presets = readUserPresets({}, kept, {"Fast 1080p30"});
        QCOMPARE(presets.size(), 1);
        QCOMPARE(presets.at(0).file, kept + "/My presets.json");
        // The preset alone, with the file's version, on one line.
        const QJsonObject single = QJsonDocument::fromJson(presets.at(0).singlePresetFile).object();
        // For the row with a folder this shows that the preset is lifted out of it.
        QCOMPARE(single.value("PresetList").toArray(), QJsonArray{presetObject("Tiny", "x264")});
        QCOMPARE(single.value("VersionMajor").toInt(), 47);
        // The source was written with line breaks, so the text must have been composed anew and
        // not cut out of the file.
        QVERIFY(!presets.at(0).singlePresetFile.contains('\n'));
    }
}

// The pipe bears the same name as the file imported before it, so an import that cleared or
// overwrote its target before checking the source would lose the earlier presets.
void TestToolPresets::namedPipeIsRefusedAndTheEarlierImportKept()
{
    const QString kept = folder->filePath("data/presets");
    const QString source = folder->filePath("export/My presets.json");
    QDir().mkpath(folder->filePath("export"));
    QFile file(source);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(presetFile({presetObject("Tiny", "x264")})).toJson());
    file.close();
    QCOMPARE(importPresetFile(source, {"x264"}, {}, kept).refusal, QString());

    // Reading a pipe with no writer must not wait for one.
    QVERIFY(QFile::remove(source));
    QCOMPARE(::mkfifo(QFile::encodeName(source).constData(), 0600), 0);
    QCOMPARE(importPresetFile(source, {"x264"}, {}, kept).refusal, fileKindReason(FileKind::Pipe));
    QCOMPARE(readUserPresets({}, kept, {}).size(), 1);
}

void TestToolPresets::windowPresetsOfBothPlacesAtTheTop()
{
    // The variables are changed just for the one call that reads them and put back before the
    // first check, since a failed check returns at once and would leave the test's home to the
    // tests after it.
    const QByteArray home = qgetenv("HOME");
    const QByteArray config = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", QFile::encodeName(folder->filePath("home")));
    // Set as well, as a value from the machine would take the place of .config under HOME.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder->filePath("home/.config")));
    const QStringList files = handBrakeWindowPresetFiles();
    qputenv("HOME", home);
    qputenv("XDG_CONFIG_HOME", config);
    // The parentheses keep the macro from splitting its arguments at the comma inside the braces.
    QCOMPARE(
        files,
        (QStringList{folder->filePath("home/.config/ghb/presets.json"),
                     folder->filePath("home/.var/app/fr.handbrake.ghb/config/ghb/presets.json")}));

    // The window keeps its own presets beside HandBrake's, which are left to HandBrakeCLI.
    QVERIFY(writeJson(files.at(0), presetFile({presetObject("Fast 1080p30", "x264"),
                                               presetObject("Native", "x264")})));
    // This native differs from the one in the first file just by case and counts as the same
    // preset; the earlier file wins.
    QVERIFY(writeJson(files.at(1), presetFile({presetObject("From Flatpak", "x265"),
                                               presetObject("native", "x264")})));
    App app;
    app.thePresets = {"Fast 1080p30", "", "Gamma"};
    // The places are, in order, the cache folder, the window's preset files and the folder of
    // imported files.
    PresetSupply supply(app, {folder->filePath("cache"), files, folder->filePath("imported")});
    supply.offerShippedPresets();
    // Fast 1080p30 appears once, from the shipped list and not from the window's file. The tool
    // has not been asked, so missing encoders play no part yet.
    QCOMPARE(app.thePresets,
             (QStringList{"Native", "From Flatpak", "", "Fast 1080p30", "", "Gamma"}));
    QCOMPARE(app.theUserPresets.size(), 2);
    QCOMPARE(app.theUserPresets.at(1).file, files.at(1));
}

void TestToolPresets::otherToolVersionRebuildsTheCatalogue()
{
    App app;
    app.theToolPath = makeStandIn("1.6.1");
    app.thePresets = {"Alpha", "", "Beta 480p", "H.265 NVENC 1080p"};
    const PresetPlaces places{folder->filePath("cache"), {}, folder->filePath("imported")};
    {
        PresetSupply supply(app, places);
        supply.offerShippedPresets();
        app.thePreset = "Alpha";
        // The preferences named a preset that only the tool's list holds.
        supply.rememberChoice("Gamma 720p");
        QSignalSpy changed(&supply, &PresetSupply::catalogueChanged);
        QSignalSpy notes(&supply, &PresetSupply::note);
        supply.askTool();
        QVERIFY(changed.wait(60000));
        // The tool's list takes the place of the shipped one: Alpha is gone, Gamma 720p is new,
        // and the hardware presets are left out.
        QCOMPARE(app.thePresets, (QStringList{"Gamma 720p", "Beta 480p"}));
        // The remembered choice comes into force once its preset is on offer, in place of Alpha.
        QCOMPARE(app.thePreset, "Gamma 720p");
        QCOMPARE(notes.count(), 1);
        // H.265 QSV 1080p was not in the shipped list, so the note must be made from the tool's.
        QCOMPARE(notes.at(0).at(0).toString(),
                 leftOutNote({"H.265 NVENC 1080p", "H.265 QSV 1080p"}));
    }
    // One line for each run. The version is asked first, as it decides whether the cached answer
    // will do.
    QCOMPARE(TestFiles::contentOf(folder->filePath("calls")), "--version\n--preset-list\n--help\n");

    // The same version again: the cached answer, and the note is not repeated.
    app.thePresets = {"Alpha", "", "Beta 480p"};
    {
        // A new supply has nothing in memory, so a list it offers without running the tool for it
        // must come from the cache folder.
        PresetSupply supply(app, places);
        supply.offerShippedPresets();
        QSignalSpy answered(&supply, &PresetSupply::answered);
        QSignalSpy notes(&supply, &PresetSupply::note);
        supply.askTool();
        QVERIFY(answered.wait(60000));
        QCOMPARE(app.thePresets, (QStringList{"Gamma 720p", "Beta 480p"}));
        QCOMPARE(notes.count(), 0);
    }
    QCOMPARE(TestFiles::contentOf(folder->filePath("calls")),
             "--version\n--preset-list\n--help\n--version\n");

    // Another version is asked anew.
    makeStandIn("1.7.0");
    {
        PresetSupply supply(app, places);
        QSignalSpy answered(&supply, &PresetSupply::answered);
        supply.askTool();
        QVERIFY(answered.wait(60000));
    }
    // Before this round the log ended in a lone --version, so this ending shows that the list and
    // the help were asked for again.
    QVERIFY(TestFiles::contentOf(folder->filePath("calls"))
                .endsWith("--version\n--preset-list\n--help\n"));
}

// The choice is in the shipped list but not in the tool's. Gamma 720p, which leads the tool's
// list, takes its place, and the user is told.
void TestToolPresets::goneChoiceIsSaid()
{
    App app;
    app.theToolPath = makeStandIn("1.6.1");
    app.thePresets = {"Alpha", "", "Beta 480p"};
    PresetSupply supply(app, {folder->filePath("cache"), {}, folder->filePath("imported")});
    supply.offerShippedPresets();
    app.thePreset = "Alpha";
    supply.rememberChoice("Alpha");
    QSignalSpy notes(&supply, &PresetSupply::note);
    supply.askTool();
    QVERIFY(notes.wait(60000));
    QCOMPARE(app.thePreset, "Gamma 720p");
    // Compared by its beginning, as more may follow in the same note, such as the presets left
    // out.
    QVERIFY2(notes.at(0).at(0).toString().startsWith(choiceGoneNote("Alpha", "Gamma 720p")),
             qPrintable(notes.at(0).at(0).toString()));
}

void TestToolPresets::refusedImportIsSaid()
{
    App app;
    app.theToolPath = makeStandIn("1.6.1");
    app.thePresets = {"Beta 480p"};
    PresetSupply supply(app, {folder->filePath("cache"), {}, folder->filePath("imported")});
    supply.offerShippedPresets();
    const QString good = folder->filePath("good.json");
    const QString bad = folder->filePath("bad.json");
    QVERIFY(writeJson(good, presetFile({presetObject("Tiny", "x264")})));
    QVERIFY(writeJson(bad, presetFile({presetObject("Quick GPU", "qsv_h265")})));
    QSignalSpy answered(&supply, &PresetSupply::answered);
    QSignalSpy notes(&supply, &PresetSupply::note);
    supply.askTool();
    // Asked before the tool has answered: the files wait for its encoders.
    supply.importFiles({bad, good});
    QVERIFY(answered.wait(60000));
    // Tried repeatedly, as the import may still be under way when answered arrives. The imported
    // preset becomes the current one without being picked.
    QTRY_COMPARE_WITH_TIMEOUT(app.thePreset, "Tiny", 60000);
    QCOMPARE(app.thePresets.first(), "Tiny");
    QVERIFY(findUserPreset(app.theUserPresets, "Tiny"));
    // The last note is taken, since others, such as the one on presets left out, can come before
    // it.
    const QString refused = notes.constLast().at(0).toString();
    QCOMPARE(refused,
             importRefusedNote(bad, "the preset \"Quick GPU\" uses the video encoder \"qsv_h265\", "
                                    "which HandBrakeCLI on this computer does not have"));
}

void TestToolPresets::controlCharactersInNamesAreRefusedWhenRead()
{
    const QString windowFile = folder->filePath("home/.config/ghb/presets.json");
    // A tab counts as a control character just as a line break does. When reading, bad presets are
    // dropped one by one and Mine from the same file stays, whereas an import refuses the whole
    // file.
    QVERIFY(writeJson(
        windowFile, presetFile({presetObject("Nice\ntouch /tmp/x #", "x264"),
                                presetObject("Tab\tname", "x264"), presetObject("Mine", "x264")})));
    // An imported file that was kept before this check, with a NUL in a name.
    QVERIFY(writeJson(folder->filePath("imported/old.json"),
                      presetFile({presetObject(QString::fromUtf8("A\0B", 3), "x264")})));
    // Collects the names left out: those of the window's file first, then those of the imported
    // folder, with U+FFFD for each control character.
    QStringList refused;
    const QList<UserPreset> presets =
        readUserPresets({windowFile}, folder->filePath("imported"), {}, &refused);
    QCOMPARE(presets.size(), 1);
    QCOMPARE(presets.at(0).name, QStringLiteral("Mine"));
    QCOMPARE(refused, (QStringList{"Nice\uFFFDtouch /tmp/x #", "Tab\uFFFDname", "A\uFFFDB"}));
    // A file whose name would put a line break into the commands is neither imported nor read.
    const QString oddFile = folder->filePath("export/two\nlines.json");
    QVERIFY(writeJson(oddFile, presetFile({presetObject("Fine", "x264")})));
    QCOMPARE(importPresetFile(oddFile, {"x264"}, {}, folder->filePath("imported")).refusal,
             QStringLiteral("its name holds a line break or another control character"));
    QVERIFY(!QFileInfo::exists(folder->filePath("imported/two\nlines.json")));
    // Emptied, so that the next check sees what the next call adds and nothing older.
    refused.clear();
    QCOMPARE(readUserPresets({oddFile}, {}, {}, &refused).size(), 0);
    // Here the list gets the path of the file, not the name of the preset in it.
    QCOMPARE(refused, QStringList{withVisibleControlCharacters(oddFile)});

    // The user is told once which presets were left out.
    App app;
    app.thePresets = {"Gamma"};
    PresetSupply supply(app,
                        {folder->filePath("cache"), {windowFile}, folder->filePath("imported")});
    QSignalSpy notes(&supply, &PresetSupply::note);
    supply.offerShippedPresets();
    QCOMPARE(app.thePresets, (QStringList{"Mine", "", "Gamma"}));
    // Both the window's file and the imported folder hold bad names, yet one note covers them
    // together.
    QCOMPARE(notes.size(), 1);
    QCOMPARE(notes.at(0).at(0).toString(),
             QStringLiteral("These presets were left out, as their names hold a line break or "
                            "another control character: Nice\uFFFDtouch /tmp/x #, "
                            "Tab\uFFFDname, A\uFFFDB"));
}

// Checks the parsers and the offer against the output of an installed tool, in case it differs
// from the samples above.
void TestToolPresets::realToolLeavesOutHardwarePresets()
{
    if (realTool().isEmpty())
        QSKIP("HandBrakeCLI is not installed");
    // The cache folder is new for this test, so the tool is really run.
    ToolPresetQuery query(folder->filePath("cache"));
    QSignalSpy answered(&query, &ToolPresetQuery::answered);
    query.ask(ToolCommand(realTool()));
    QVERIFY(answered.wait(60000));
    const auto facts = answered.at(0).at(0).value<ToolPresetFacts>();
    QVERIFY2(facts.version.startsWith("HandBrake "), qPrintable(facts.version));
    QVERIFY(facts.catalogue.contains("Fast 1080p30"));
    QVERIFY(facts.videoEncoders.contains("x264"));
    // With NVENC encoders the preset below would rightly be offered, and the checks would fail.
    if (facts.videoEncoders.filter("nvenc_").size() > 0)
        QSKIP("This computer has NVENC");
    const PresetOffer offer = ::offeredPresets({}, facts.catalogue, facts.videoEncoders);
    QVERIFY(offer.leftOut.contains("H.265 NVENC 1080p"));
    QVERIFY(!offer.catalogue.contains("H.265 NVENC 1080p"));
    QVERIFY(offer.catalogue.contains("Fast 1080p30"));
}

void TestToolPresets::realToolRefusesImportWithMissingEncoder()
{
    if (realTool().isEmpty())
        QSKIP("HandBrakeCLI is not installed");
    // A preset exported by HandBrakeCLI itself from its NVENC preset.
    QProcess exportRun;
    // Writes the preset under its new name to standard output, which is then saved as the file to
    // import. The new name no longer says NVENC, so the refusal must rest on the encoder inside
    // the file.
    exportRun.start(realTool(), {"-Z", "H.265 NVENC 1080p", "--preset-export", "Quick GPU"});
    QVERIFY(exportRun.waitForFinished(60000));
    const QString exported = folder->filePath("quick-gpu.json");
    QFile file(exported);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(exportRun.readAllStandardOutput());
    file.close();

    QProcess help;
    help.start(realTool(), {"--help"});
    QVERIFY(help.waitForFinished(60000));
    const QStringList encoders = videoEncodersFromHelp(QString::fromLocal8Bit(help.readAll()));
    // Shows that the help was understood; with an empty list the refusal below would prove
    // nothing.
    QVERIFY(encoders.contains("x264"));
    if (encoders.contains("nvenc_h265"))
        QSKIP("This computer has NVENC");
    // No built-in names are given, so the name check can't be what refuses the file.
    const PresetImport imported =
        importPresetFile(exported, encoders, {}, folder->filePath("imported"));
    QCOMPARE(imported.refusal, "the preset \"Quick GPU\" uses the video encoder \"nvenc_h265\", "
                               "which HandBrakeCLI on this computer does not have");
    QVERIFY(!QFileInfo::exists(folder->filePath("imported/quick-gpu.json")));
}

QTEST_GUILESS_MAIN(TestToolPresets)
#include "tst_toolpresets.moc"
