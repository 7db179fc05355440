// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/commandline.h"
#include "core/shellquoting.h"
#include "intake/fileentrybuilder.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// Runs the commands that the program builds through the real /bin/sh, with a tool that prints
// the arguments it receives, and checks that hostile names reach it unchanged as one argument.
class TestShellRoundTrip : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void hostileNames_data();
    void hostileNames();
    void hostilePresetNames_data();
    void hostilePresetNames();
    void hostileToolPaths_data();
    void hostileToolPaths();

private:
    QStringList runThroughShell(const QString &command);
    ToolCommand tool;
    // Must stay empty: the shell works here, and the tests look for files that a name run as a
    // command would leave.
    QTemporaryDir workDir;
};

void TestShellRoundTrip::initTestCase()
{
    // The tool's path comes from the environment, so the test cannot run on its own without
    // PRINTARGS set.
    const QString printArgs = qEnvironmentVariable("PRINTARGS");
    QVERIFY2(QFileInfo(printArgs).isExecutable(), "PRINTARGS must name the printargs tool");
    tool = ToolCommand(printArgs);
    QVERIFY(workDir.isValid());
}

// Returns the arguments that the tool received, without the tool's own name. A timeout of 10
// seconds or a failing shell gives a marker and the error text instead, which matches no expected
// list and so shows in the failed comparison.
QStringList TestShellRoundTrip::runThroughShell(const QString &command)
{
    QProcess shell;
    shell.setWorkingDirectory(workDir.path());
    // QProcess hands the command over as one argument, so /bin/sh is the only shell that takes it
    // apart.
    shell.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), command});
    if (!shell.waitForFinished(10000) || shell.exitCode() != 0)
        return {QStringLiteral("<shell failed>"), QString::fromUtf8(shell.readAllStandardError())};
    QStringList arguments;
    const QByteArray output = shell.readAllStandardOutput();
    // NUL is the one byte that no argument can hold, so line breaks and empty arguments survive
    // the split: "a\0\0b\0" gives "a", "", "b" and a last empty piece that is dropped.
    for (const QByteArray &argument : output.split('\0'))
        arguments << QString::fromUtf8(argument);
    arguments.removeLast(); // the text after the last NUL
    return arguments;
}

namespace {

// The whole list is compared in order, so a change to the options that buildCommand gives has to
// be made here too.
QStringList expectedArguments(const QString &preset, const QString &source, const QString &output)
{
    return {QStringLiteral("--preset"),
            preset,
            QStringLiteral("--audio"),
            QStringLiteral("1,2,3,4,5,6"),
            QStringLiteral("--subtitle"),
            QStringLiteral("1,2,3,4,5,6"),
            QStringLiteral("--no-comb-detect"),
            QStringLiteral("--no-deinterlace"),
            QStringLiteral("--no-decomb"),
            QStringLiteral("-i"),
            source,
            QStringLiteral("-o"),
            output};
}

} // namespace

void TestShellRoundTrip::hostileNames_data()
{
    QTest::addColumn<QString>("folderName");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("outputName");

    const QString hostile = QStringLiteral(" \t$`\"'\\!*?[]{}()<>|&;#~=%^,");
    for (const QChar c : hostile) {
        // The code point in the row name keeps a blank or tab readable: a blank gives U+0020.
        const QString label = QStringLiteral("U+%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        QTest::addRow("%s at start", qPrintable(label))
            << QString(c) + "dir" << QString(c) + "clip.avi" << QString(c) + "clip.mkv";
        QTest::addRow("%s in middle", qPrintable(label)) << "d" + QString(c) + "ir"
                                                         << "cl" + QString(c) + "ip.avi"
                                                         << "cl" + QString(c) + "ip.mkv";
        // Behind the extension the character goes with it: "clip.avi$" becomes "clip.mkv".
        if (c != u'~') // a final tilde is refused where files come in
            QTest::addRow("%s at end", qPrintable(label))
                << "dir" + QString(c) << "clip.avi" + QString(c) << "clip.mkv";
    }
    QTest::newRow("leading dash") << "-dir"
                                  << "-clip.avi"
                                  << "-clip.mkv";
    // If the shell ran this, a file named pwned would appear in the working folder, where
    // hostileNames looks.
    QTest::newRow("command substitution") << "$(touch pwned)"
                                          << "$(touch pwned).avi"
                                          << "$(touch pwned).mkv";
    QTest::newRow("backquote substitution") << "`touch pwned`"
                                            << "`touch pwned`.avi"
                                            << "`touch pwned`.mkv";
    QTest::newRow("non-ASCII") << QStringLiteral("Vidéos") << QStringLiteral("Ça été — 日本.avi")
                               << QStringLiteral("Ça été — 日本.mkv");
    // Only the last dot and what follows it are replaced: "..." keeps ".." and gets ".mkv", which
    // makes "...mkv".
    QTest::newRow("only dots") << "..."
                               << "..."
                               << "...mkv";
    // The literal is split because b is a hexadecimal digit and would otherwise become part of the
    // \x01 escape.
    QTest::newRow("control characters") << "a\x01"
                                           "b"
                                        << "c\x1b[31m.avi"
                                        << "c\x1b[31m.mkv";
    QTest::newRow("redirection") << "a>b"
                                 << "x 2>&1 .avi"
                                 << "x 2>&1 .mkv";
}

void TestShellRoundTrip::hostileNames()
{
    QFETCH(QString, folderName);
    QFETCH(QString, fileName);
    QFETCH(QString, outputName);

    // None of these folders is made; the tool only prints what it is given.
    const QString sourceFolder = workDir.path() + "/in/" + folderName;
    const QString outputFolder = workDir.path() + "/out " + folderName + "/";
    const QString source = sourceFolder + "/" + fileName;
    // Names that the intake refuses are no case for this test, so each row must be one that it
    // accepts.
    QCOMPARE(nameProblemOf(source), NameProblem::None);

    const QString output =
        buildOutputPath(outputFolder, source, sourceFolder + u'/', QStringLiteral(".mkv"));
    const QString preset = QStringLiteral("Fast 1080p30");
    const QString command = buildCommand(tool, preset, true, source, output);

    QCOMPARE(runThroughShell(command),
             expectedArguments(preset, source, outputFolder + outputName));
    // Nothing but the tool ran: no file appeared where the shell worked.
    QCOMPARE(QDir(workDir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList());
}

void TestShellRoundTrip::hostilePresetNames_data()
{
    QTest::addColumn<QString>("preset");

    QTest::newRow("double quote") << "Say \"hi\"";
    QTest::newRow("dollar") << "Cost $HOME $(touch pwned)";
    QTest::newRow("backquote") << "`touch pwned`";
    // The backslash at the end would escape a closing double quote.
    QTest::newRow("backslash") << "a\\b\\\\c\\";
    // These four keep their meaning inside double quotes in a shell.
    QTest::newRow("all four") << "\\\"$`";
    QTest::newRow("single quote and bang") << "it's done!";
}

void TestShellRoundTrip::hostilePresetNames()
{
    QFETCH(QString, preset);
    const QString source = workDir.path() + "/in/a b.avi";
    const QString sourceFolder = workDir.path() + "/in/";
    // Output and source share a folder, so only the extension differs: "a b.avi" becomes "a
    // b.mp4".
    const QString output =
        buildOutputPath(sourceFolder, source, sourceFolder, QStringLiteral(".mp4"));
    const QString command = buildCommand(tool, preset, true, source, output);

    QCOMPARE(runThroughShell(command),
             expectedArguments(preset, source, workDir.path() + "/in/a b.mp4"));
    QCOMPARE(QDir(workDir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList());
}

void TestShellRoundTrip::hostileToolPaths_data()
{
    QTest::addColumn<QByteArray>("text");
    for (const auto &[row, text] : TestFiles::hostileTexts()) {
        // No file name holds a NUL.
        if (!text.contains('\0'))
            QTest::newRow(row) << text;
    }
}

void TestShellRoundTrip::hostileToolPaths()
{
    QFETCH(QByteArray, text);
    // HandBrakeCLI found in a folder whose name is the text: the command starts it, and only it.
    QTemporaryDir toolDir;
    QVERIFY(toolDir.isValid());
    const QString folder = toolDir.path() + u'/' + QFile::decodeName(text);
    // mkpath and not mkdir, since a slash in the text makes several nested folders.
    QVERIFY(QDir().mkpath(folder));
    const QString toolPath = folder + QStringLiteral("/HandBrakeCLI");
    // The link gives the printing tool the name and place of HandBrakeCLI, so it reports what the
    // encoder would receive.
    QVERIFY(QFile::link(tool.words.constFirst(), toolPath));
    const QString source = workDir.path() + "/in/a.avi";
    const QString output = workDir.path() + "/in/a.mkv";
    const QString preset = QStringLiteral("Fast 1080p30");

    QCOMPARE(runThroughShell(buildCommand(ToolCommand(toolPath), preset, true, source, output)),
             expectedArguments(preset, source, output));
    // The scan command starts from the same path and must hold up as well.
    QCOMPARE(runThroughShell(buildScanCommand(ToolCommand(toolPath), source)),
             scanArguments(source));
    // The path must also come back out of the tool command as it went in, without quoting.
    QCOMPARE(toolProgramPath(ToolCommand(toolPath)), toolPath);
    QCOMPARE(QDir(workDir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList());
}

QTEST_GUILESS_MAIN(TestShellRoundTrip)
#include "tst_shellroundtrip.moc"
