// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/preferences.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

// Needed for the tables of writing and roundTrip, which carry whole settings as column values.
Q_DECLARE_METATYPE(PreferenceSettings)

namespace {

// A readable form of the changes, so that tables and failures show them plainly.
QStringList described(const QList<PreferenceChange> &changes)
{
    QStringList lines;
    for (const PreferenceChange &change : changes) {
        // There is no default branch, so compilers that check enum switches can point out a
        // setting without a case. Such a change would add no line here and the comparisons would
        // miss it.
        switch (change.setting) {
        case PreferenceChange::Setting::HasDonated:
            lines << QString("hasDonated=%1").arg(change.number);
            break;
        case PreferenceChange::Setting::SaveInSource:
            lines << QString("saveInSource=%1").arg(change.number);
            break;
        case PreferenceChange::Setting::OutputFolderText:
            lines << "outputFolder=" + change.text;
            break;
        case PreferenceChange::Setting::Preset:
            lines << "preset=" + change.text;
            break;
        case PreferenceChange::Setting::AutoCrop:
            lines << QString("autoCrop=%1").arg(change.number);
            break;
        }
    }
    return lines;
}

// Serves both directions: reading() parses it and writing() expects it as output. The last empty
// entry is a blank line, so joining and adding a newline ends the text with "c:1", a newline and
// another newline.
const QStringList donorFile{
    "1", "", "[output]", "/home/user/Videos/", "[v]", "3.6", "[p]", "p:Alpha 1080p", "c:1", ""};
// The changes in file order. A folder line yields two of them, first saveInSource=0 and then the
// folder. The version line yields none, as 3.6 equals the version passed by reading().
const QStringList donorChanges{"hasDonated=1", "saveInSource=0", "outputFolder=/home/user/Videos/",
                               "preset=Alpha 1080p", "autoCrop=1"};

// The window's controls as the preferences see them; ticking the box empties the folder label
// and clearing it keeps the label, as the box's change handler does.
class Controls : public PreferenceControls
{
public:
    bool ticked = false;
    QString folder;
    bool crop = false;

    bool saveInSource() const override { return ticked; }
    // Because ticking empties the folder, a reader must apply the box before the folder text,
    // which is the order preferenceChanges reports them in.
    void setSaveInSource(bool value) override
    {
        ticked = value;
        if (value)
            folder.clear();
    }
    QString outputFolderText() const override { return folder; }
    void setOutputFolderText(const QString &text) override { folder = text; }
    bool autoCrop() const override { return crop; }
    void setAutoCrop(bool value) override { crop = value; }
};

} // namespace

// Tests the preferences at three levels: the pure functions that turn file text into a list of
// changes and settings into lines, the functions that read and write the file, and Preferences(),
// which connects both to the App and the window's controls. The tables pass the version "3.6"
// explicitly so that they do not depend on the program's own. init() and cleanup() run around each
// row, which gives the file tests an empty configuration home.
class TestPreferences : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void reading_data();
    void reading();
    void writing_data();
    void writing();
    void roundTrip_data();
    void roundTrip();
    void defaultFileInConfigurationFolder();
    void saveAndReadThroughTheWindow();
    void otherModeDoesNothing();
    void failedWriteKeepsTheOldFile();
    void namedPipeInPlaceOfTheFile();

private:
    // One folder for the whole run; only the "config" folder inside it is removed between tests.
    QTemporaryDir home;
    QByteArray savedConfigHome;
};

void TestPreferences::init()
{
    savedConfigHome = qgetenv("XDG_CONFIG_HOME");
    // Only names the folder without creating it, so code that writes preferences must cope with
    // its absence.
    qputenv("XDG_CONFIG_HOME", home.filePath("config").toLocal8Bit());
}

void TestPreferences::cleanup()
{
    qputenv("XDG_CONFIG_HOME", savedConfigHome);
    // Removes whatever the test left, pipes included, so that the next one starts without a
    // preferences file.
    QDir(home.filePath("config")).removeRecursively();
}

void TestPreferences::reading_data()
{
    QTest::addColumn<QString>("fileText");
    QTest::addColumn<QStringList>("changes");

    QTest::newRow("donor's file, LF") << donorFile.join('\n') + '\n' << donorChanges;
    QTest::newRow("donor's file, CR LF") << donorFile.join("\r\n") + "\r\n" << donorChanges;
    QTest::newRow("donor's file, CR") << donorFile.join('\r') + '\r' << donorChanges;
    // The empty line under [output] means no folder, which gives saveInSource=0 and an empty text.
    // The empty version line differs from 3.6 and so adds the second hasDonated=0.
    QTest::newRow("default file") << "0\n\n[output]\n\n[v]\n\n\n"
                                  << QStringList{"hasDonated=0", "saveInSource=0",
                                                 "outputFolder=", "hasDonated=0"};
    // With 1 in the section no outputFolder change follows; emptying the label is left to the
    // box's own handler.
    QTest::newRow("save in source ticks the box only")
        << "0\n\n[output]\n1\n"
        << QStringList{"hasDonated=0", "saveInSource=1"};
    // Only the part between the first and second colon counts, so "p:A:B" selects "A".
    QTest::newRow("value ends at a second colon") << "0\n[p]\np:A:B\n"
                                                  << QStringList{"hasDonated=0", "preset=A"};
    // Repeated keys are not merged: four c lines give four changes in file order, and the last one
    // applied wins.
    QTest::newRow("only c:1 ticks auto-crop")
        << "0\n[p]\nc:0\nc:\nc:yes\nc:1\n"
        << QStringList{"hasDonated=0", "autoCrop=0", "autoCrop=0", "autoCrop=0", "autoCrop=1"};
    QTest::newRow("key without a colon changes nothing")
        << "0\n[p]\np\nc\np:Gamma\n"
        << QStringList{"hasDonated=0", "preset=Gamma"};
    QTest::newRow("keys and headers ignore case")
        << "0\n[OUTPUT]\n1\n[P]\nP:Gamma\nC:1\n"
        << QStringList{"hasDonated=0", "saveInSource=1", "preset=Gamma", "autoCrop=1"};
    // The version matches, so the flag from the first line stands and no second change appears.
    QTest::newRow("[--] reads like [v]") << "1\n[--]\n3.6\n" << QStringList{"hasDonated=1"};
    // A differing version adds hasDonated=0 after the first line's hasDonated=1. Both stay in the
    // list, so the result depends on applying them in order.
    QTest::newRow("other version clears the flag") << "1\n[v]\n3.5\n"
                                                   << QStringList{"hasDonated=1", "hasDonated=0"};
    QTest::newRow("empty version line clears the flag")
        << "1\n[v]\n\n"
        << QStringList{"hasDonated=1", "hasDonated=0"};
    // "[p] " with its trailing blank neither opens the preset section nor counts as the folder;
    // the output section goes on to take /x/ from the line after it.
    QTest::newRow("header followed by a blank is not recognised")
        << "0\n[output]\n[p] \n/x/\n"
        << QStringList{"hasDonated=0", "saveInSource=0", "outputFolder=/x/"};
    QTest::newRow("preset section ends at an empty line")
        << "0\n[p]\np:Alpha\n\np:Beta\n"
        << QStringList{"hasDonated=0", "preset=Alpha"};
    // Three blanks end the section just as an empty line does, so Beta is ignored until a new [p]
    // header opens the section again for Gamma.
    QTest::newRow("blank-only line also ends it")
        << "0\n[p]\np:Alpha\n   \np:Beta\n[p]\np:Gamma\n"
        << QStringList{"hasDonated=0", "preset=Alpha", "preset=Gamma"};
    QTest::newRow("unknown keys, headers and loose lines ignored")
        << "0\nloose\n[x]\np:Loose\n[p]\nq:1\np:Kept\n"
        << QStringList{"hasDonated=0", "preset=Kept"};
    // The 1 after the folder is ignored; taken as a second value it would have ticked the box.
    QTest::newRow("output section reads one line only")
        << "0\n[output]\n/a/\n1\n"
        << QStringList{"hasDonated=0", "saveInSource=0", "outputFolder=/a/"};
    QTest::newRow("one line 1") << "1" << QStringList{"hasDonated=1"};
    QTest::newRow("first line not a number") << "yes\n[p]\n" << QStringList{"hasDonated=0"};
    // 2.9 gives 2, so the flag is not limited to 0 and 1.
    QTest::newRow("first line truncated toward zero") << "2.9\n" << QStringList{"hasDonated=2"};
    // 99999999999 does not fit an int and is held at the largest one, 2147483647, instead of
    // wrapping round.
    QTest::newRow("first line beyond int") << "99999999999\n"
                                           << QStringList{"hasDonated=2147483647"};
    QTest::newRow("empty file") << "" << QStringList{"hasDonated=0"};
    // A control character would cut or change the command line: the default stays.
    QTest::newRow("NUL in the output folder")
        << QString("0\n[output]\n/home/ann/nu") + QChar(0) + "\\out/\n"
        << QStringList{"hasDonated=0"};
    // Only the damaged preset line is dropped; c:1 in the same section still takes effect.
    QTest::newRow("escape in the preset") << QString("0\n[p]\np:Fast") + QChar(27) + "[2J\nc:1\n"
                                          << QStringList{"hasDonated=0", "autoCrop=1"};
    // The rejected folder takes its saveInSource=0 along, so neither control changes, while the
    // following section is read as usual.
    QTest::newRow("tab in the output folder") << "0\n[output]\n/a\tb/\n[p]\np:Gamma\n"
                                              << QStringList{"hasDonated=0", "preset=Gamma"};
}

void TestPreferences::reading()
{
    QFETCH(QString, fileText);
    QFETCH(QStringList, changes);
    // Compares order and repetitions as well as values, since later changes override earlier ones.
    QCOMPARE(described(preferenceChanges(fileText, "3.6")), changes);
}

void TestPreferences::writing_data()
{
    QTest::addColumn<PreferenceSettings>("settings");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("donor, chosen folder, crop")
        << PreferenceSettings{1, false, "/home/user/Videos/", "Alpha 1080p", true} << donorFile;
    // The version line is filled only for a donor; with hasDonated 0 it stays empty.
    QTest::newRow("no donation writes no version")
        << PreferenceSettings{0, false, "", "Gamma", false}
        << QStringList{"0", "", "[output]", "", "[v]", "", "[p]", "p:Gamma", "c:0", ""};
    // The box outranks the label: "/old/" is not written, so it cannot be recovered from the file.
    QTest::newRow("save in source writes 1 whatever the label")
        << PreferenceSettings{1, true, "/old/", "Gamma", false}
        << QStringList{"1", "", "[output]", "1", "[v]", "3.6", "[p]", "p:Gamma", "c:0", ""};
    // Blanks and the tab are removed at the ends only; the backslash and blank inside the path
    // stay. An empty preset still writes its "p:" line.
    QTest::newRow("folder text trimmed")
        << PreferenceSettings{0, false, "  /a\\ b/ \t", "", true}
        << QStringList{"0", "", "[output]", "/a\\ b/", "[v]", "", "[p]", "p:", "c:1", ""};
}

void TestPreferences::writing()
{
    QFETCH(PreferenceSettings, settings);
    QFETCH(QStringList, lines);
    QCOMPARE(preferenceFileLines(settings, "3.6"), lines);
    // Adds one newline after the last line, so the closing empty entry shows up as a blank line.
    QCOMPARE(preferenceFileText(lines), lines.join('\n') + '\n');
}

void TestPreferences::roundTrip_data()
{
    QTest::addColumn<PreferenceSettings>("settings");

    QTest::newRow("donor") << PreferenceSettings{1, false, "/home/ann/My\\ Videos/", "Fast 1080p30",
                                                 true};
    // The folder is empty here because a ticked box writes 1 in its place; a label would not come
    // back.
    QTest::newRow("save in source") << PreferenceSettings{0, true, "", "Gamma", false};
    QTest::newRow("nothing chosen") << PreferenceSettings{0, false, "", "", false};
    QTest::newRow("name with non-ASCII letters")
        << PreferenceSettings{1, false, "/home/zoë/Filme/", "Préréglage 1080p", false};
}

void TestPreferences::roundTrip()
{
    QFETCH(PreferenceSettings, settings);
    PreferenceSettings readBack;
    // A marker that must be overwritten. In the "nothing chosen" row an empty preset is expected,
    // and a missing preset change would otherwise go unnoticed.
    readBack.preset = "not read";
    // Writing and reading use the same version; with different ones the donor's flag would come
    // back as 0.
    const QString text = preferenceFileText(preferenceFileLines(settings, "3.6"));
    for (const PreferenceChange &change : preferenceChanges(text, "3.6"))
        applyPreferenceChange(readBack, change);
    QCOMPARE(readBack, settings);
}

void TestPreferences::defaultFileInConfigurationFolder()
{
    const QString expectedPath = home.filePath("config/rlb-prefs.ini");
    QCOMPARE(preferencesFilePath(), expectedPath);
    // Makes sure the file found below was created by the read and was not there before.
    QVERIFY(!QFile::exists(expectedPath));

    // Reading a missing file has a side effect: it creates the folder and the default file, then
    // reports that file's changes.
    const QList<PreferenceChange> changes = readPreferencesFile(preferencesFilePath());
    QCOMPARE(TestFiles::contentOf(expectedPath), QByteArray("0\n\n[output]\n\n[v]\n\n\n"));
    QCOMPARE(described(changes),
             (QStringList{"hasDonated=0", "saveInSource=0", "outputFolder=", "hasDonated=0"}));
}

void TestPreferences::saveAndReadThroughTheWindow()
{
    App app;
    app.hasDonated = 1;
    app.thePreset = "Fast 720p30";
    Controls controls;
    controls.folder = "/home/ann/Out\\ put/";
    controls.crop = true;
    QVERIFY(Preferences(app, controls, "S"));
    // The version line holds the program's own version here, because hasDonated is 1 and
    // Preferences() takes no version from the caller.
    QCOMPARE(TestFiles::contentOf(preferencesFilePath()),
             QByteArray("1\n\n[output]\n/home/ann/Out\\ put/\n[v]\n" + App::versionText().toUtf8() +
                        "\n[p]\np:Fast 720p30\nc:1\n\n"));

    App restartedApp;
    Controls restartedControls;
    // Starts out opposite to the saved state, so the unticked box checked below can only come from
    // the file.
    restartedControls.ticked = true;
    QVERIFY(Preferences(restartedApp, restartedControls, "r"));
    QCOMPARE(restartedApp.hasDonated, 1);
    QCOMPARE(restartedApp.thePreset, "Fast 720p30");
    QCOMPARE(restartedControls.ticked, false);
    QCOMPARE(restartedControls.folder, "/home/ann/Out\\ put/");
    QCOMPARE(restartedControls.crop, true);

    // Sets the field directly, past setSaveInSource(), so the folder label is still filled. The
    // saved file must hold 1 nevertheless.
    controls.ticked = true;
    QVERIFY(Preferences(app, controls, "s"));
    QVERIFY(Preferences(restartedApp, restartedControls, "R"));
    QCOMPARE(restartedControls.ticked, true);
    // The file names no folder this time; the old label disappears because reading ticks the box
    // through its setter.
    QCOMPARE(restartedControls.folder, "");
}

void TestPreferences::otherModeDoesNothing()
{
    App app;
    // An unusual value, so that a reset to 0 or a read of the default file would show.
    app.hasDonated = 7;
    Controls controls;
    QVERIFY(!Preferences(app, controls, "X"));
    QVERIFY(!Preferences(app, controls, ""));
    // An unknown mode must stop before any file access, as a read would already have created the
    // default file.
    QVERIFY(!QFile::exists(preferencesFilePath()));
    QCOMPARE(app.hasDonated, 7);
}

void TestPreferences::failedWriteKeepsTheOldFile()
{
    const QString path = preferencesFilePath();
    const PreferenceSettings before{1, false, "/before/", "Gamma", true};
    QVERIFY(writePreferencesFile(path, before));
    const QByteArray oldContent = TestFiles::contentOf(path);

    // A disk that takes no more than a few bytes per file, as a full disk would.
    rlimit saved{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Writing past the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets
    // the write fail with an error that the code can report.
    const auto savedSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tiny = saved;
    // Lowers only the soft limit; the hard one stays, so the process may raise the limit again
    // afterwards.
    tiny.rlim_cur = 4;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &tiny), 0);
    // The result is kept and checked after the limit is back. A failing QVERIFY returns from the
    // slot at once and would leave the tiny limit in force for the rest of the run.
    const bool written =
        writePreferencesFile(path, PreferenceSettings{0, true, "", "A much longer preset", false});
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, savedSignal);

    QVERIFY(!written);
    QCOMPARE(TestFiles::contentOf(path), oldContent);
    // Hidden files are listed too, so a temporary file left behind by the failed write would be
    // noticed.
    QCOMPARE(QDir(home.filePath("config")).entryList(QDir::Files | QDir::Hidden),
             QStringList{"rlb-prefs.ini"});
}

void TestPreferences::namedPipeInPlaceOfTheFile()
{
    // Reading or writing must not wait for a writer or reader of the pipe that never comes.
    const QString path = preferencesFilePath();
    // init() does not create the configuration folder, and mkfifo would fail without it.
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    // The pipe reads like the default file. The expected list is built from the default lines, so
    // it follows them if they change.
    QCOMPARE(described(readPreferencesFile(path)),
             described(preferenceChanges(preferenceFileText(defaultPreferenceFileLines()))));
    QVERIFY(!writePreferencesFile(path, PreferenceSettings{1, false, "/a/", "Gamma", true}));
    // Something that is not a regular file is still at the path, so the write has not replaced the
    // pipe.
    QVERIFY(QFileInfo::exists(path) && !QFileInfo(path).isFile());
}

// The controls are plain objects here, so a QCoreApplication without a display is enough.
QTEST_GUILESS_MAIN(TestPreferences)
#include "tst_preferences.moc"
