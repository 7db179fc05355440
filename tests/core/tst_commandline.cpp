// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/commandline.h"
#include "core/shellquoting.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// Checks the text of the command lines for HandBrakeCLI, and the paths that go into them, against
// exact strings. An output path is built from a folder, a source and an extension, compared with
// the source, and then passed with the tool and the preset to buildCommand, which quotes it for
// the shell. Paths therefore stay plain until the command is put together. Two tests hand a
// command to /bin/sh and look at what really arrives, so they need a working shell there.
class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void workedExampleSaveInSourceFolder();
    void workedExampleChosenFolderWithoutCrop();
    void workedExampleSameFileIsRefused();
    void outputPath_data();
    void outputPath();
    void sameFile_data();
    void sameFile();
    void presetName_data();
    void presetName();
    void plainPathsAreQuotedOnce_data();
    void plainPathsAreQuotedOnce();
    void userPresetIsReadFromItsFile();
    void sentPresetFileReachesTheCommand();
    void subtitleFiles_data();
    void subtitleFiles();
    void scanWithoutAShell_data();
    void scanWithoutAShell();
};

namespace {
// Three plain words that need no quoting, so they open the expected commands unchanged.
const ToolCommand flatpak({"flatpak", "run", "fr.handbrake.HandBrakeCLI"});
// The blank makes the double quotes around the name matter: without them the shell would pass two
// words.
const QString preset = QStringLiteral("Alpha 1080p");
} // namespace

void TestCommandLine::workedExampleSaveInSourceFolder()
{
    const QString source = QStringLiteral("/home/ann/Videos/My Trip.avi");
    const QString folder = QStringLiteral("/home/ann/Videos/");
    // Both folders end in a slash and are the same here, which is how saving next to the source
    // looks: only the extension changes, from .avi to .mkv.
    const QString output = buildOutputPath(folder, source, folder, QStringLiteral(".mkv"));
    QCOMPARE(output, QStringLiteral("/home/ann/Videos/My Trip.mkv"));
    QVERIFY(!isSameFile(source, output));
    // With true for automatic cropping no --crop option appears. The comparison is exact, so the
    // two blanks before -i count too. The preset and the track lists stand in double quotes, while
    // blanks in paths get a backslash.
    QCOMPARE(
        buildCommand(flatpak, preset, true, source, output),
        QStringLiteral("flatpak run fr.handbrake.HandBrakeCLI --preset \"Alpha 1080p\" --audio "
                       "\"1,2,3,4,5,6\" --subtitle \"1,2,3,4,5,6\" --no-comb-detect "
                       "--no-deinterlace --no-decomb  -i /home/ann/Videos/My\\ Trip.avi -o "
                       "/home/ann/Videos/My\\ Trip.mkv"));
}

void TestCommandLine::workedExampleChosenFolderWithoutCrop()
{
    const QString source = QStringLiteral("/home/ann/Videos/G.A.G.avi");
    // The output folder differs from the source folder, so only the name moves over: G.A.G.avi
    // loses its last part and becomes G.A.G.m4v.
    const QString output =
        buildOutputPath(QStringLiteral("/media/out/"), source, QStringLiteral("/home/ann/Videos/"),
                        QStringLiteral(".m4v"));
    QCOMPARE(output, QStringLiteral("/media/out/G.A.G.m4v"));
    // With false the command switches cropping off explicitly through --crop 0:0:0:0, placed after
    // the track lists and followed by two blanks.
    QCOMPARE(
        buildCommand(flatpak, preset, false, source, output),
        QStringLiteral("flatpak run fr.handbrake.HandBrakeCLI --preset \"Alpha 1080p\" --audio "
                       "\"1,2,3,4,5,6\" --subtitle \"1,2,3,4,5,6\" --crop 0:0:0:0  "
                       "--no-comb-detect --no-deinterlace --no-decomb  -i "
                       "/home/ann/Videos/G.A.G.avi -o /media/out/G.A.G.m4v"));
}

void TestCommandLine::subtitleFiles_data()
{
    QTest::addColumn<QStringList>("srtFiles");
    QTest::addColumn<QStringList>("srtLanguages");
    QTest::addColumn<QStringList>("ssaFiles");
    QTest::addColumn<QStringList>("ssaLanguages");
    QTest::addColumn<QStringList>("srtCodesets");
    QTest::addColumn<QString>("expected");

    // Without files the result is an empty string, not a lone blank, so the command stays the same
    // as one built without subtitle files.
    QTest::newRow("none") << QStringList{} << QStringList{} << QStringList{} << QStringList{}
                          << QStringList{} << "";
    // Two languages for three files are passed on as two, with no filler for the third. Each list
    // is one shell word; its commas are written with a backslash, which the shell removes again.
    QTest::newRow("SubRip with languages for the first files")
        << QStringList{"subtitle-1.srt", "subtitle-2.srt", "subtitle-3.srt"}
        << QStringList{"eng", "fre"} << QStringList{} << QStringList{}
        << QStringList{"UTF-8", "ISO-8859-1", "UTF-8"}
        << " --srt-file subtitle-1.srt\\,subtitle-2.srt\\,subtitle-3.srt --srt-lang eng\\,fre "
           "--srt-codeset UTF-8\\,ISO-8859-1\\,UTF-8";
    // HandBrakeCLI pairs the codesets with the files, one for one.
    QTest::newRow("SubRip in UTF-16 among others")
        << QStringList{"subtitle-5.srt", "subtitle-6.srt", "subtitle-7.srt"} << QStringList{"eng"}
        << QStringList{} << QStringList{} << QStringList{"UTF-16", "ISO-8859-1", "UTF-16"}
        << " --srt-file subtitle-5.srt\\,subtitle-6.srt\\,subtitle-7.srt --srt-lang eng "
           "--srt-codeset UTF-16\\,ISO-8859-1\\,UTF-16";
    // An empty language list leaves out the whole option. SubStation Alpha files get no codeset
    // option either.
    QTest::newRow("SubStation Alpha without a language")
        << QStringList{} << QStringList{} << QStringList{"subtitle-4.ass"} << QStringList{}
        << QStringList{} << " --ssa-file subtitle-4.ass";
    // The blank and the dollar are escaped inside the lists, and the SubRip options come before
    // those for SubStation Alpha.
    QTest::newRow("both, each quoted for the shell")
        << QStringList{"a b.srt"} << QStringList{"ger"} << QStringList{"$x.ass", "y.ass"}
        << QStringList{"dut"} << QStringList{"UTF-8"}
        << " --srt-file a\\ b.srt --srt-lang ger --srt-codeset UTF-8 --ssa-file "
           "\\$x.ass\\,y.ass --ssa-lang dut";
}

void TestCommandLine::subtitleFiles()
{
    QFETCH(QStringList, srtFiles);
    QFETCH(QStringList, srtLanguages);
    QFETCH(QStringList, ssaFiles);
    QFETCH(QStringList, ssaLanguages);
    QFETCH(QStringList, srtCodesets);
    QFETCH(QString, expected);
    // The codesets are the last column of the table but belong to the SubRip group, as its third
    // member.
    const QString arguments =
        subtitleFileArguments({srtFiles, srtLanguages, srtCodesets}, {ssaFiles, ssaLanguages});
    QCOMPARE(arguments, expected);
    // They follow the track lists, one blank before each option.
    QCOMPARE(buildCommand(ToolCommand(QStringLiteral("HandBrakeCLI")), preset, true,
                          QStringLiteral("/in/x.mkv"), QStringLiteral("/out/x.mkv"), {}, arguments),
             QStringLiteral("HandBrakeCLI --preset \"Alpha 1080p\" --audio \"1,2,3,4,5,6\" "
                            "--subtitle \"1,2,3,4,5,6\"") +
                 expected +
                 QStringLiteral(" --no-comb-detect --no-deinterlace --no-decomb  -i /in/x.mkv "
                                "-o /out/x.mkv"));
}

void TestCommandLine::scanWithoutAShell_data()
{
    QTest::addColumn<QStringList>("toolWords");
    // How every command line starts with the tool.
    QTest::addColumn<QString>("prefix");
    // The tool that starts without a shell; empty when a shell must run it.
    QTest::addColumn<QString>("toolPath");

    QTest::newRow("installed tool")
        << QStringList{"/usr/bin/HandBrakeCLI"} << "/usr/bin/HandBrakeCLI"
        << "/usr/bin/HandBrakeCLI";
    // The prefix is shell text and carries backslashes. The program path does not, since nothing
    // would strip them when the tool starts without a shell.
    QTest::newRow("a path with blanks and quotes")
        << QStringList{"/opt/Hand Brake's/HandBrakeCLI"} << "/opt/Hand\\ Brake\\'s/HandBrakeCLI"
        << "/opt/Hand Brake's/HandBrakeCLI";
    QTest::newRow("a command of several words")
        << QStringList{"flatpak", "run", "fr.handbrake.HandBrakeCLI"}
        << "flatpak run fr.handbrake.HandBrakeCLI" << QString();
    // A plain word: the shell never expands it.
    QTest::newRow("a dollar in the path")
        << QStringList{"/opt/$HOME/HandBrakeCLI"} << "/opt/\\$HOME/HandBrakeCLI"
        << "/opt/$HOME/HandBrakeCLI";
    // No tool gives an empty prefix and an empty program path.
    QTest::newRow("nothing found") << QStringList{} << QString() << QString();
}

void TestCommandLine::scanWithoutAShell()
{
    QFETCH(QStringList, toolWords);
    QFETCH(QString, prefix);
    QFETCH(QString, toolPath);
    const ToolCommand tool(toolWords);
    QCOMPARE(toolPrefix(tool), prefix);
    QCOMPARE(toolProgramPath(tool), toolPath);
    // With no tool there is no command to run, and both comparisons above are already done.
    if (toolWords.isEmpty())
        return;
    // The shell makes of the scan command the tool's very words and the scan's arguments, as the
    // tool gets them when it starts without a shell.
    const QString result = QStringLiteral("/v/out/Film \"1\" $x.mkv");
    QProcess shell;
    // The tool itself never runs. Its command line becomes the arguments of printf, which repeats
    // its format for each of them and so prints one word per line.
    shell.start(
        QStringLiteral("/bin/sh"),
        {QStringLiteral("-c"), QStringLiteral("printf '%s\\n' ") + buildScanCommand(tool, result)});
    QVERIFY(shell.waitForFinished());
    // The output ends with a line break, so splitting leaves an empty last part that has to be
    // skipped.
    QCOMPARE(QString::fromUtf8(shell.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts),
             toolWords + scanArguments(result));
}

void TestCommandLine::workedExampleSameFileIsRefused()
{
    // The new extension differs from the old one in letter case only, so the two paths are
    // different strings and must still count as the same file.
    const QString source = QStringLiteral("/home/ann/Videos/clip.MKV");
    const QString folder = QStringLiteral("/home/ann/Videos/");
    const QString output = buildOutputPath(folder, source, folder, QStringLiteral(".mkv"));
    QCOMPARE(output, QStringLiteral("/home/ann/Videos/clip.mkv"));
    QVERIFY(isSameFile(source, output));
}

void TestCommandLine::outputPath_data()
{
    QTest::addColumn<QString>("outputFolder");
    QTest::addColumn<QString>("sourcePath");
    QTest::addColumn<QString>("sourceFolder");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("expected");

    QTest::newRow("several dots keep all but the last") << "/out/"
                                                        << "/in/G.A.G.avi"
                                                        << "/in/"
                                                        << ".m4v"
                                                        << "/out/G.A.G.m4v";
    QTest::newRow("leading dot is kept") << "/out/"
                                         << "/in/.hidden.avi"
                                         << "/in/"
                                         << ".mkv"
                                         << "/out/.hidden.mkv";
    QTest::newRow("no dot keeps the whole name") << "/out/"
                                                 << "/in/README"
                                                 << "/in/"
                                                 << ".mp4"
                                                 << "/out/README.mp4";
    // The result is a path, not shell text: nothing is escaped at this stage, or buildCommand
    // would quote it a second time.
    QTest::newRow("blanks, brackets and a backslash stay plain") << "/out/"
                                                                 << "/in/My Trip (1)\\.avi"
                                                                 << "/in/"
                                                                 << ".webm"
                                                                 << "/out/My Trip (1)\\.webm";
    QTest::newRow("folders with blanks") << "/my out/"
                                         << "/my in/a b.avi"
                                         << "/my in/"
                                         << ".mkv"
                                         << "/my out/a b.mkv";
    // The root folder is its own trailing slash, and the result must not start with two.
    QTest::newRow("root folder") << "/"
                                 << "/clip.avi"
                                 << "/"
                                 << ".mkv"
                                 << "/clip.mkv";
    // Only the last dot is cut off: "..." leaves "..", and adding ".mkv" gives "...mkv".
    QTest::newRow("only dots") << "/out/"
                               << "/in/..."
                               << "/in/"
                               << ".mkv"
                               << "/out/...mkv";
}

void TestCommandLine::outputPath()
{
    QFETCH(QString, outputFolder);
    QFETCH(QString, sourcePath);
    QFETCH(QString, sourceFolder);
    QFETCH(QString, extension);
    QFETCH(QString, expected);
    QCOMPARE(buildOutputPath(outputFolder, sourcePath, sourceFolder, extension), expected);
}

void TestCommandLine::sameFile_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("output");
    QTest::addColumn<bool>("same");

    QTest::newRow("identical") << "/a/clip.mkv"
                               << "/a/clip.mkv" << true;
    // Letter case is ignored, even where the file system would keep two such files apart.
    QTest::newRow("other letter case") << "/a/clip.MKV"
                                       << "/a/clip.mkv" << true;
    // The whole path counts, not the file name alone.
    QTest::newRow("other folder") << "/a/clip.mkv"
                                  << "/b/clip.mkv" << false;
    QTest::newRow("other extension") << "/a/clip.avi"
                                     << "/a/clip.mkv" << false;
}

void TestCommandLine::sameFile()
{
    QFETCH(QString, source);
    QFETCH(QString, output);
    QFETCH(bool, same);
    QCOMPARE(isSameFile(source, output), same);
}

void TestCommandLine::presetName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("quoted");

    QTest::newRow("plain with blanks") << "Fast 1080p30"
                                       << "\"Fast 1080p30\"";
    // Inside double quotes the shell still acts on a dollar, a backquote, a backslash and a double
    // quote, so each of these gets a backslash.
    QTest::newRow("dollar") << "a$HOME"
                            << "\"a\\$HOME\"";
    QTest::newRow("backquote") << "a`id`"
                               << "\"a\\`id\\`\"";
    QTest::newRow("backslash") << "a\\b"
                               << "\"a\\\\b\"";
    QTest::newRow("double quote") << "say \"hi\""
                                  << "\"say \\\"hi\\\"\"";
    // A single quote has no meaning inside double quotes; a backslash before it would stay in the
    // name.
    QTest::newRow("single quote unchanged") << "it's"
                                            << "\"it's\"";
}

void TestCommandLine::presetName()
{
    QFETCH(QString, name);
    QFETCH(QString, quoted);
    QCOMPARE(quotedPresetName(name), quoted);
}

void TestCommandLine::plainPathsAreQuotedOnce_data()
{
    QTest::addColumn<QString>("sourcePath");
    QTest::addColumn<QString>("outputFolder");
    QTest::addColumn<QString>("presetFile");
    // The end of the command: its preset file, source and output as shell words.
    QTest::addColumn<QString>("expectedEnd");

    QTest::newRow("blank in the output folder") << "/in/a.avi"
                                                << "/home/ann/My Movies/"
                                                << ""
                                                << " -i /in/a.avi -o /home/ann/My\\ Movies/a.mkv";
    // A backslash is a character of the name like any other, never an escape.
    QTest::newRow("backslash in every path") << "/in/a\\ b.avi"
                                             << "/out\\x/"
                                             << "/p\\q.json"
                                             << " -i /in/a\\\\\\ b.avi -o /out\\\\x/a\\\\\\ b.mkv";
    // The expected end holds just the source and the output; the preset file stands earlier in the
    // command and is checked on its own.
    QTest::newRow("quotes and a dollar in the preset file") << "/in/a.avi"
                                                            << "/out/"
                                                            << "/home/ann/it's \"$HOME\".json"
                                                            << " -i /in/a.avi -o /out/a.mkv";
}

void TestCommandLine::plainPathsAreQuotedOnce()
{
    QFETCH(QString, sourcePath);
    QFETCH(QString, outputFolder);
    QFETCH(QString, presetFile);
    QFETCH(QString, expectedEnd);
    // Keeps the slash: in "/in/a.avi" the last one is at index 3, so the first 4 characters,
    // "/in/", are the folder.
    const QString sourceFolder = sourcePath.left(sourcePath.lastIndexOf(u'/') + 1);
    const QString output =
        buildOutputPath(outputFolder, sourcePath, sourceFolder, QStringLiteral(".mkv"));
    // An empty column means no preset file, which is a default-made PresetFile and not one at an
    // empty path.
    const PresetFile ownPreset = presetFile.isEmpty() ? PresetFile() : PresetFile::at(presetFile);
    const QString command = buildCommand(ToolCommand(QStringLiteral("HandBrakeCLI")), preset, true,
                                         sourcePath, output, ownPreset);
    // Only the end is compared, as the options before it are covered by the worked examples; a
    // failure prints the whole command.
    QVERIFY2(command.endsWith(expectedEnd), qPrintable(command));
    // A preset from a file is chosen with -Z right after the import option, where a built-in one
    // uses --preset.
    if (!presetFile.isEmpty())
        QVERIFY2(command.contains(" --preset-import-file " + shellQuoted(presetFile) + " -Z "),
                 qPrintable(command));
}

void TestCommandLine::userPresetIsReadFromItsFile()
{
    // The file path is escaped with backslashes, while the name goes into double quotes with its
    // own quotes escaped: two ways of quoting in one command.
    QCOMPARE(buildCommand(flatpak, "Tiny \"360\"", true, "/home/ann/Videos/My Trip.avi",
                          "/home/ann/Videos/My Trip.mkv",
                          PresetFile::at("/home/ann/My presets.json")),
             "flatpak run fr.handbrake.HandBrakeCLI --preset-import-file /home/ann/My\\ "
             "presets.json -Z \"Tiny \\\"360\\\"\" --audio \"1,2,3,4,5,6\" --subtitle "
             "\"1,2,3,4,5,6\" --no-comb-detect --no-deinterlace --no-decomb  -i "
             "/home/ann/Videos/My\\ Trip.avi -o /home/ann/Videos/My\\ Trip.mkv");
}

void TestCommandLine::sentPresetFileReachesTheCommand()
{
    // Removed with all its content when the test ends. The copy lies beside the tmp folder, not in
    // it, so it cannot be mistaken for a leftover.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // Has to exist before the shell starts, because TMPDIR will point to it.
    QDir(folder.path()).mkdir("tmp");
    // A raw string, so the backslashes belong to the text. It mixes both kinds of quotes, a
    // dollar, backquotes, backslashes and letters outside ASCII, all of which must pass through
    // the shell unchanged.
    const QByteArray text = R"({"PresetList":[{"PresetName":"it's \"$HOME\" `x` \\ été"}]})";
    const QString copy = folder.filePath("copy");
    // The inner command copies the file it is given and then exits with 3, a status that neither
    // success nor a plain failure of cat would give. The exit must not skip the removal of the
    // file.
    const QString command =
        withPresetFileSent(text, "cat " + sentPresetFile() + " >" + shellQuoted(copy) + "; exit 3");
    // The command carries the whole preset text and must still be a single line.
    QVERIFY(!command.contains(u'\n'));

    QProcess shell;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Sends temporary files to a folder that starts empty, so whatever the command leaves there
    // can be seen.
    environment.insert("TMPDIR", folder.filePath("tmp"));
    shell.setProcessEnvironment(environment);
    shell.start("/bin/sh", {"-c", command});
    // Also fails when the shell cannot be started; the limit is 60 seconds.
    QVERIFY(shell.waitForFinished(60000));
    // The command's status, the text unchanged, and no file left behind.
    QCOMPARE(shell.exitCode(), 3);
    // Read as bytes and compared as bytes, so a change of encoding or an added line break would
    // show.
    QFile copied(copy);
    QVERIFY(copied.open(QIODevice::ReadOnly));
    QCOMPARE(copied.readAll(), text);
    // The entries "." and ".." are filtered out, so an empty listing means that the file is gone.
    QCOMPARE(QDir(folder.filePath("tmp")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             QStringList());
}

// A QCoreApplication without a window system is enough here, also for QProcess.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
