// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/batchrunrules.h"
#include "core/app.h"
#include "core/commandrunner.h"
#include "core/translations.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

using namespace BatchRunRules;

// The run's decisions, without processes or windows.
class TestBatchRunRules : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls these private slots in the order of their declaration. initTestCase() comes
    // once before the others, and a slot whose name ends in _data runs just before its namesake to
    // build the rows the namesake is repeated for.
    void initTestCase();
    void failureReport_data();
    void failureReport();
    void failureThatMayPass_data();
    void failureThatMayPass();
    void reportLines_data();
    void reportLines();
    void toolErrorLine_data();
    void toolErrorLine();
    void reasonOfReport_data();
    void reasonOfReport();
    // Without a _data partner a test runs once, with its values written in its body.
    void failureCount();
    void remainingCount_data();
    void remainingCount();
    void finishedText();
    void checkOutputFile_data();
    void checkOutputFile();
    void fileAtKnowsAFileByAnySpelling_data();
    void fileAtKnowsAFileByAnySpelling();
    void muxedBytes();
    void scannedSeconds_data();
    void scannedSeconds();
    void intendedSeconds_data();
    void intendedSeconds();
    void durationVerdict_data();
    void durationVerdict();
    void conversionCheckReport_data();
    void conversionCheckReport();
};

// This has to come before the _data functions too, because reportLines_data() already makes its
// translated texts while it builds its rows. Naming English here keeps the expected texts
// independent of the machine's language.
void TestBatchRunRules::initTestCase()
{
    // English says "1 file" and "2 files": its plural forms come with the program's English.
    installTranslations(*QCoreApplication::instance(), QLocale(QLocale::English));
}

// Each expected report is a head line with the file and the reason, ended by \r, then the raw
// output with its own line breaks, then a closing \r. With no output the two \r stand side by
// side, as in the second row.
void TestBatchRunRules::failureReport_data()
{
    // The names and types of the columns must agree with the QFETCH lines of the test. Qt Test
    // looks them up while the test runs, so the compiler does not catch a mismatch.
    QTest::addColumn<int>("exitStatus");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("report");

    // The output line is not one that gets quoted as an error line, so the head line has the bare
    // status and the text appears once, below it.
    QTest::newRow("ordinary") << 3 << "Failed to open output\n"
                              << "'/v/a.avi': Error 3\rFailed to open output\n\r";
    QTest::newRow("shell killed by a signal") << -9 << ""
                                              << "'/v/a.avi': killed by signal 9 (SIGKILL)\r\r";
    // 139 is 128 + 11, so the report names signal 11 and not "Error 139". The converter's line
    // follows the signal after a colon and comes again in the full output.
    QTest::newRow("converter killed by a signal, through its shell")
        << 139 << "Encode failed (error 1).\n"
        << "'/v/a.avi': killed by signal 11 (SIGSEGV): Encode failed (error 1).\r"
           "Encode failed (error 1).\n\r";
    // Only the third of the four output lines is lifted into the parentheses; the whole output
    // still follows unchanged.
    QTest::newRow("HandBrakeCLI's error line beside the status")
        << 2 << "HandBrake 1.6.1\n2 CPUs detected\nInvalid preset Fast\nValid presets are:\n"
        << "'/v/a.avi': Error 2 (Invalid preset Fast)\rHandBrake 1.6.1\n2 CPUs detected\n"
           "Invalid preset Fast\nValid presets are:\n\r";
}

void TestBatchRunRules::failureReport()
{
    QFETCH(int, exitStatus);
    QFETCH(QString, output);
    QFETCH(QString, report);
    // The namespace has to be spelled out here: inside the class, the test slot of the same name
    // hides the function that "using namespace" brings in.
    QCOMPARE(BatchRunRules::failureReport("/v/a.avi", exitStatus, output), report);
}

// The rows set two kinds of failure apart as ones that may pass: a signal, told as -n or as 128 +
// n with n from 1 to 64, and an input/output error told in the output. The other rows expect
// false.
void TestBatchRunRules::failureThatMayPass_data()
{
    QTest::addColumn<int>("exitStatus");
    QTest::addColumn<QString>("output");
    QTest::addColumn<bool>("mayPass");
    QTest::addColumn<QString>("reason");

    QTest::newRow("status 1") << 1 << "" << false << "Error 1";
    QTest::newRow("a preset it has not got") << 2 << "Invalid preset Fast\n"
                                             << false << "Error 2 (Invalid preset Fast)";
    // The text decides here, not the status: 3 alone would be an ordinary error. The text still
    // does not enter the reason, which stays "Error 3".
    QTest::newRow("input/output error") << 3 << "Read error: Input/output error\n"
                                        << true << "Error 3";
    QTest::newRow("I/O error in capitals") << 4 << "I/O ERROR on the source\n" << true << "Error 4";
    // QProcess tells the signal that ended the shell itself as a negative status.
    QTest::newRow("the shell killed") << -9 << "" << true << "killed by signal 9 (SIGKILL)";
    QTest::newRow("the shell crashed") << -11 << "" << true << "killed by signal 11 (SIGSEGV)";
    // The shell, GNU parallel's job log and a worker's report tell a killed converter as 128 + n.
    QTest::newRow("the converter killed, as its shell tells it")
        << 137 << "" << true << "killed by signal 9 (SIGKILL)";
    QTest::newRow("the converter crashed, as its shell tells it")
        << 139 << "" << true << "killed by signal 11 (SIGSEGV)";
    QTest::newRow("the first signal") << 129 << "" << true << "killed by signal 1 (SIGHUP)";
    // SIGRTMIN can be a value the C library gives at run time, so the expected text computes the
    // offset. Where it is 34, signal 64 reads SIGRTMIN+30.
    QTest::newRow("the last real-time signal")
        << 128 + 64 << "" << true
        << "killed by signal 64 (SIGRTMIN+" + QString::number(64 - SIGRTMIN) + ")";
    // 128 would mean signal 0, which no process is killed by, so it stays a plain status.
    QTest::newRow("128 is no signal") << 128 << "" << false << "Error 128";
    // 193 - 128 is 65, one past the last signal, so the status is reported as it is.
    QTest::newRow("past the last signal") << 128 + 65 << "" << false << "Error 193";
    QTest::newRow("status 255") << 255 << "" << false << "Error 255";
    // The expected "Error 127" also ties failedToStartStatus to 127, below the range of 128 + n
    // that stands for signals.
    QTest::newRow("the shell could not start")
        << CommandRunner::failedToStartStatus << "Could not start /bin/sh: No such file" << false
        << "Error 127";
    // The negative form has the same upper limit: 65 is no signal, so the number is shown with its
    // sign.
    QTest::newRow("past the first negative signals") << -65 << "" << false << "Error -65";
}

void TestBatchRunRules::failureThatMayPass()
{
    QFETCH(int, exitStatus);
    QFETCH(QString, output);
    QFETCH(bool, mayPass);
    QFETCH(QString, reason);
    // Both functions get the same status and output, so each row holds the decision and the
    // wording together and a change to how signals are recognized shows in both.
    QCOMPARE(mayPassAgain(exitStatus, output), mayPass);
    QCOMPARE(failureReason(exitStatus, output), reason);
}

// The functions under test are called here, while the table is built; reportLines() only compares
// the finished texts. A crash in one of them would therefore show up before the first row runs.
void TestBatchRunRules::reportLines_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("expected");

    QTest::newRow("no folder") << noFolderReport() << "No folder chosen for converted movies\r";
    QTest::newRow("same file")
        << sameFileReport(QStringLiteral("/home/ann/Videos/clip.MKV"))
        << "'/home/ann/Videos/clip.MKV': not converted because the output file is the same as "
           "the input file.\r";
    QTest::newRow("collision")
        << outputCollisionReport(QStringLiteral("/v/clip.mp4"), QStringLiteral("/out/clip.mkv"))
        << "'/v/clip.mp4': not converted because another file of this batch was already "
           "converted to '/out/clip.mkv'.\r";
    // The log follows the message after a \r and is closed by another, the same layout as a
    // failure report.
    QTest::newRow("no output file")
        << missingOutputReport(QStringLiteral("/v/a.avi"), OutputCheck::Missing,
                               QStringLiteral("log"))
        << "'/v/a.avi': not converted: HandBrakeCLI ended without an error, but wrote no output "
           "file.\rlog\r";
    QTest::newRow("named pipe as source")
        << notAFileReport(QStringLiteral("/v/d_fifo.avi"), FileKind::Pipe)
        << "'/v/d_fifo.avi': not converted: it is a named pipe, not a file.\r";
    // An empty log still gets its closing \r, hence two in a row.
    QTest::newRow("empty output file")
        << missingOutputReport(QStringLiteral("/v/a.avi"), OutputCheck::Empty, QString())
        << "'/v/a.avi': not converted: HandBrakeCLI ended without an error, but the output file "
           "is empty.\r\r";
    // The arguments are the worker, the preset, its encoder and the converter's output. The output
    // complains of the preset here, so the message names the preset and leaves the encoder out.
    QTest::newRow("worker without the sent preset")
        << sentPresetReport("worker1", "Tiny 360", "x264",
                            "HandBrake 1.3.0\nInvalid preset Tiny 360\nValid presets are:\n")
        << "HandBrakeCLI on worker1 does not have the preset \"Tiny 360\" that was sent with the "
           "batch.\r";
    // This output says nothing of an invalid preset but shows the encoder failing to start, so the
    // message names both the encoder and the preset that uses it.
    QTest::newRow("worker without the preset's encoder")
        << sentPresetReport("worker2", "Quick GPU", "nvenc_h265",
                            "[hevc_nvenc] Cannot load libcuda.so.1\n"
                            "encavcodecInit: avcodec_open failed\n"
                            "ERROR: Failure to initialise thread 'FFMPEG encoder'\n")
        << "HandBrakeCLI on worker2 lacks the encoder \"nvenc_h265\" that the preset \"Quick "
           "GPU\" uses.\r";
    // An empty text means that the output blames neither the preset nor its encoder, so a caller
    // must be ready to get no line at all.
    QTest::newRow("worker failing for another reason")
        << sentPresetReport("worker1", "Tiny 360", "x264", "No title found.\n") << "";
}

void TestBatchRunRules::reportLines()
{
    QFETCH(QString, line);
    QFETCH(QString, expected);
    QCOMPARE(line, expected);
}

// The number left is lastIndex - index, so index counts as already dealt with: 9 - 2 gives 7. One
// file left has a wording of its own, and none left gives an empty text.
void TestBatchRunRules::remainingCount_data()
{
    QTest::addColumn<int>("lastIndex");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");

    QTest::newRow("many left") << 9 << 2 << "Still 7 files left to convert.";
    QTest::newRow("one left") << 4 << 3 << "Only 1 file left to convert.";
    QTest::newRow("none left") << 4 << 4 << "";
}

void TestBatchRunRules::remainingCount()
{
    QFETCH(int, lastIndex);
    QFETCH(int, index);
    QFETCH(QString, text);
    QCOMPARE(remainingCountText(lastIndex, index), text);
}

void TestBatchRunRules::finishedText()
{
    QCOMPARE(BatchRunRules::finishedText(10), "Conversion has finished. 10 movies converted.");
}

// An empty file and a missing one have the same empty content, so the create column is what tells
// these two rows apart. The expected enum value travels as an int, and the test casts the result
// to match.
void TestBatchRunRules::checkOutputFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("create");
    QTest::addColumn<int>("check");

    QTest::newRow("written") << QByteArray("movie") << true << int(OutputCheck::Written);
    QTest::newRow("empty") << QByteArray() << true << int(OutputCheck::Empty);
    QTest::newRow("missing") << QByteArray() << false << int(OutputCheck::Missing);
}

void TestBatchRunRules::checkOutputFile()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, create);
    QFETCH(int, check);

    // Each row gets a new folder that is removed when the function ends, so a file written for one
    // row cannot be found by the "missing" row.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("out.mkv"));
    if (create) {
        // The file object lives only in this block. Its destructor closes the file and writes out
        // what is buffered before the check below; with the object still open, "movie" could be
        // missing from the disk and the file look empty.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    QCOMPARE(int(BatchRunRules::checkOutputFile(path)), check);
}

// The paths are relative to the temporary folder. The third column tells whether both spellings
// lead to one existing file.
void TestBatchRunRules::fileAtKnowsAFileByAnySpelling_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("same");

    // Laid out in fileAtKnowsAFileByAnySpelling(): videos/clip.mkv, videos/other.mkv, link ->
    // videos.
    QTest::newRow("identical spelling") << "videos/clip.mkv"
                                        << "videos/clip.mkv" << true;
    QTest::newRow("through a linked folder") << "videos/clip.mkv"
                                             << "link/clip.mkv" << true;
    QTest::newRow("through ..") << "videos/clip.mkv"
                                << "videos/../videos/clip.mkv" << true;
    QTest::newRow("another file") << "videos/clip.mkv"
                                  << "videos/other.mkv" << false;
    QTest::newRow("second missing") << "videos/clip.mkv"
                                    << "videos/clip.mp4" << false;
    // Equal spelling is not enough: with no file there, there is nothing to be the same, so the
    // expected answer is false.
    QTest::newRow("both missing") << "videos/a.mkv"
                                  << "videos/a.mkv" << false;
}

void TestBatchRunRules::fileAtKnowsAFileByAnySpelling()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, same);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("videos")));
    // Both files get the same five bytes, so neither size nor content can tell them apart; the
    // "another file" row passes only if the identity comes from something else.
    for (const char *name : {"videos/clip.mkv", "videos/other.mkv"}) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("movie");
    }
    // The link leads to the folder, not to a file, so link/clip.mkv has a different path whose
    // last part is an ordinary file.
    QVERIFY(
        QFile::link(dir.filePath(QStringLiteral("videos")), dir.filePath(QStringLiteral("link"))));
    const BatchRunRules::FileAtPath a = BatchRunRules::fileAt(dir.filePath(first));
    const BatchRunRules::FileAtPath b = BatchRunRules::fileAt(dir.filePath(second));
    // The first operand keeps two missing files from counting as the same one merely because both
    // have no identity, which is what the "both missing" row asks for.
    QCOMPARE(a.identity && a.identity == b.identity, same);
    // Whatever is there is a file; nothing is missing.
    QCOMPARE(a.kind, a.identity ? FileKind::Regular : FileKind::Missing);
}

// A line is picked by how it begins, wherever it stands in the output; an empty result means that
// no line qualified.
void TestBatchRunRules::toolErrorLine_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("line");

    QTest::newRow("unknown preset")
        << "HandBrake 1.6.1\n2 CPUs detected\nInvalid preset Fast 9\nValid presets are:\n"
        << "Invalid preset Fast 9";
    QTest::newRow("no video in the source")
        << "[00:28:44] hb_stream_open: open /v/a.avi failed\nNo title found.\n"
        << "No title found.";
    // A \r ends a line as well as \n does. The progress text is cut off at its \r, so ERROR stands
    // at a line's start, and the \r before the last \n does not stay in the result.
    QTest::newRow("error among progress lines")
        << "Encoding: task 1 of 1, 5.00 %\rERROR: cannot write /out/a.mkv\r\n"
        << "ERROR: cannot write /out/a.mkv";
    QTest::newRow("none") << "out 1\nerr 1\n"
                          << "";
    // The same words count for nothing when other text precedes them on the line.
    QTest::newRow("only at a line start") << "x Invalid preset\n"
                                          << "";
    // "Invalid preset " has 15 characters, and 15 + 185 makes 200; the ellipsis comes on top, as
    // the 201st. The input line of 315 characters is thus cut, not dropped.
    QTest::newRow("cut to a readable length")
        << "Invalid preset " + QString(300, u'x') + u'\n'
        << "Invalid preset " + QString(185, u'x') + QChar(0x2026);
}

void TestBatchRunRules::toolErrorLine()
{
    QFETCH(QString, output);
    QFETCH(QString, line);
    QCOMPARE(BatchRunRules::toolErrorLine(output), line);
}

void TestBatchRunRules::reasonOfReport_data()
{
    QTest::addColumn<QString>("lines");
    QTest::addColumn<QString>("reason");

    // The name holds an apostrophe and a colon with a space, and the reason holds such a colon
    // too. Cutting at the first ": " would leave part of the name, and cutting at the last would
    // lose "not converted". The log after the \r is left out as well.
    QTest::newRow("file and reason")
        << missingOutputReport("/v/it's: odd.avi", OutputCheck::Missing, "log")
        << "not converted: HandBrakeCLI ended without an error, but wrote no output file.";
    // With no quoted file in front, the whole first line up to the \r is the reason.
    QTest::newRow("a line without a file") << "Something else\rdetails\r"
                                           << "Something else";
}

void TestBatchRunRules::reasonOfReport()
{
    QFETCH(QString, lines);
    QFETCH(QString, reason);
    QCOMPARE(BatchRunRules::reasonOfReport(lines), reason);
}

// Equal reasons are gathered and counted: of the six below, the preset's comes 3 times, the pipe's
// 2 times and "Error 3" once. The pipe is met first but comes second, because the count goes
// before the order of arrival.
void TestBatchRunRules::failureCount()
{
    // The limit lies between 3 and 4: three failures are not yet counted up, four are.
    QVERIFY(!countsFailures(3));
    QVERIFY(countsFailures(4));
    const QString preset = failureReason(2, "Invalid preset Fast\n");
    QCOMPARE(preset, "Error 2 (Invalid preset Fast)");
    const QString pipe = fileKindReason(FileKind::Pipe);
    // The most frequent reason first; equal counts in the order they were met.
    QCOMPARE(failureCountReport({pipe, preset, "Error 3", preset, preset, pipe}),
             QStringLiteral("6 files not converted: 3 \u00D7 Error 2 (Invalid preset Fast); "
                            "2 \u00D7 it is a named pipe, not a file; 1 \u00D7 Error 3\r"));
}

// The bytes of all tracks on the "mux:" lines are added up: 44298 + 123512 = 167810. Other
// numbers, such as the frames on the sync line, must not get in, and a log without such lines
// gives 0, not an error.
void TestBatchRunRules::muxedBytes()
{
    const QString log = QStringLiteral("[00:00:01] sync: got 500 frames, 500 expected\n"
                                       "[00:00:02] mux: track 0, 500 frames, 44298 bytes, 34.97 "
                                       "kbps, fifo 64\n"
                                       "[00:00:02] mux: track 1, 433 frames, 123512 bytes, 97.51 "
                                       "kbps, fifo 256\n"
                                       "Encode done!\n");
    QCOMPARE(BatchRunRules::muxedBytes(log), qint64(44298 + 123512));
    QCOMPARE(BatchRunRules::muxedBytes(QStringLiteral("Encode done!\n")), qint64(0));
}

namespace {

// A title set as HandBrakeCLI's JSON scan prints it, pretty-printed, for a title of `ticks`
// (a 90 kHz clock) whose path is `path`.
QByteArray titleSet(qint64 ticks, const QByteArray &path = "/v/out.mkv")
{
    // The path goes into the JSON as it is, so a caller must pass it already escaped. A bare quote
    // or line break in it would make the title set invalid.
    return "JSON Title Set: {\n    \"MainFeature\": 0,\n    \"TitleList\": [\n        {\n"
           "            \"Duration\": {\n                \"Hours\": 0,\n                "
           "\"Ticks\": " +
           QByteArray::number(ticks) + "\n            },\n            \"Path\": \"" + path +
           "\"\n        }\n    ]\n}\n";
}

} // namespace

// A negative number of seconds stands for "no value expected"; the test turns it into a check that
// the optional is empty.
void TestBatchRunRules::scannedSeconds_data()
{
    QTest::addColumn<QByteArray>("scanOutput");
    QTest::addColumn<double>("seconds");

    // These are two complete JSON objects of other kinds, so a reader that took the first brace in
    // the output would end up in the wrong one.
    const QByteArray progress = "Version: {\n    \"Name\": \"HandBrake\"\n}\nProgress: {\n    "
                                "\"State\": \"SCANNING\"\n}\n";
    // 361890 ticks / 90000 ticks per second = 4.021 s.
    QTest::newRow("title set alone") << titleSet(361890) << 4.021;
    QTest::newRow("after the version and progress") << progress + titleSet(90000) << 1.0;
    QTest::newRow("lines after the JSON") << titleSet(180000) + "HandBrake has exited.\n" << 2.0;
    // JSON escapes a line break in a name, so a name cannot begin a title set of its own.
    QTest::newRow("a name that looks like a title set")
        << titleSet(270000, R"(/v/x\nJSON Title Set: {\"TitleList\": [{\"Duration\": )"
                            R"({\"Ticks\": 1}}]}.mkv)")
        << 3.0;
    QTest::newRow("no title") << progress + "JSON Title Set: {\"TitleList\": []}\n" << -1.0;
    QTest::newRow("no title set") << progress + "No title found.\n" << -1.0;
    // The first 60 bytes end just inside the open TitleList array, before any duration, so the
    // JSON cannot be parsed.
    QTest::newRow("cut off JSON") << titleSet(90000).left(60) << -1.0;
    QTest::newRow("a title set that is not at a line's start")
        << QByteArray("x JSON Title Set: {\"TitleList\": [{\"Duration\": {\"Ticks\": 9}}]}")
        << -1.0;
}

void TestBatchRunRules::scannedSeconds()
{
    QFETCH(QByteArray, scanOutput);
    QFETCH(double, seconds);
    const std::optional<double> found = BatchRunRules::scannedSeconds(scanOutput);
    // Presence is compared first: a failed QCOMPARE leaves the function, so the value is only
    // compared when one is both expected and found. For doubles QCOMPARE allows a tiny relative
    // difference, which absorbs the rounding of the division.
    QCOMPARE(found.has_value(), seconds >= 0);
    if (found)
        QCOMPARE(*found, seconds);
}

namespace {

// A conversion's log as HandBrakeCLI writes it around its job description: the job of a source
// at `path` whose chapters last `chapterTicks` (a 90 kHz clock), of which the range takes those
// from `first` to `last`.
QString jobLog(const QString &path, const QList<qint64> &chapterTicks, int first, int last,
               const QString &rangeType = QStringLiteral("chapter"))
{
    QString chapters;
    // "Seconds" stays at 2 whatever the ticks are, so a reader that used it instead of "Ticks"
    // would fail: the row with 270000 ticks expects 3.0.
    for (const qint64 ticks : chapterTicks)
        chapters += QStringLiteral("            {\n                \"Duration\": {\n"
                                   "                    \"Seconds\": 2,\n"
                                   "                    \"Ticks\": %1\n                },\n"
                                   "                \"Name\": \"\"\n            },\n")
                        .arg(ticks);
    // The last chapter must lose its ",\n", because JSON allows no comma before the closing
    // bracket.
    chapters.chop(2);
    // The markers are filled by number, not by their place in the text: chapters and path take %1
    // and %2 in one call, then first goes to %3 (Start), last to %4 (End) and rangeType to %5.
    // Keep the order of the calls. The path must be escaped for JSON and hold no marker such as
    // %3, which a later call would replace.
    return QStringLiteral("[18:48:41] 1 job(s) to process\n[18:48:41] json job:\n{\n"
                          "    \"Destination\": {\n        \"ChapterList\": [\n%1\n        ],\n"
                          "        \"Mux\": \"m4v\"\n    },\n    \"Source\": {\n"
                          "        \"Path\": \"%2\",\n        \"Range\": {\n"
                          "            \"End\": %4,\n            \"Start\": %3,\n"
                          "            \"Type\": \"%5\"\n        },\n        \"Title\": 1\n"
                          "    }\n}\n[18:48:41] Starting Task: Encoding Pass\n"
                          "[18:48:41]    + %2\nEncoding: task 1 of 1, 5.00 %\r")
        .arg(chapters, path)
        .arg(first)
        .arg(last)
        .arg(rangeType);
}

} // namespace

// As in scannedSeconds_data(), -1 stands for "no value expected". The source is given by its bare
// file name, while the logs hold full paths.
void TestBatchRunRules::intendedSeconds_data()
{
    QTest::addColumn<QString>("conversionOutput");
    QTest::addColumn<QString>("sourceFileName");
    QTest::addColumn<double>("seconds");

    const QString path = QStringLiteral("/v/Film.mkv");
    QTest::newRow("one chapter") << jobLog(path, {270000}, 1, 1) << "Film.mkv" << 3.0;
    // 180000 + 181890 = 361890 ticks, which is 4.021 s.
    QTest::newRow("every chapter of the title")
        << jobLog(path, {180000, 181890}, 1, 2) << "Film.mkv" << 4.021;
    // Chapters are numbered from 1 and the range includes both ends: chapters 2 and 3 give 90000 +
    // 45000 = 135000 ticks, or 1.5 s.
    QTest::newRow("a range of chapters")
        << jobLog(path, {180000, 90000, 45000}, 2, 3) << "Film.mkv" << 1.5;
    // The folder may differ from the source's own, so only the last part of the path is compared.
    QTest::newRow("a path the worker gave it")
        << jobLog(QStringLiteral("/tmp/work/Film.mkv"), {90000}, 1, 1) << "Film.mkv" << 1.0;
    // The source's name may hold a job of its own; only the one that names it counts.
    const QString fake =
        QStringLiteral("/v/x\n[00:00:00] json job:\n{\"Source\": {\"Path\": \"/v/Film.mkv\", "
                       "\"Range\": {\"Start\": 1, \"End\": 1, \"Type\": \"chapter\"}}, "
                       "\"Destination\": {\"ChapterList\": [{\"Duration\": {\"Ticks\": 9}}]}}\n");
    // The job inside the name comes first in the log and is well formed, but names Film.mkv, so it
    // is passed over. The real job's path has its line break escaped, becomes "x\n.mkv" once the
    // JSON is read and gives 450000 / 90000 = 5 s.
    QTest::newRow("a name that holds a job")
        << "[00:00:00]    + " + fake + u'\n' + jobLog(QStringLiteral("/v/x\\n.mkv"), {450000}, 1, 1)
        << "x\n.mkv" << 5.0;
    QTest::newRow("the job of another source")
        << jobLog(path, {90000}, 1, 1) << "Other.mkv" << -1.0;
    QTest::newRow("no job (another converter)")
        << QStringLiteral("Encode done!\n") << "Film.mkv" << -1.0;
    // Start and End are no chapter numbers in a range of this type, so no duration is worked out
    // from them.
    QTest::newRow("a range of time")
        << jobLog(path, {90000}, 0, 90000, QStringLiteral("time")) << "Film.mkv" << -1.0;
    // The range asks for chapter 2 of a title that has one. The answer is no value, not the sum of
    // the chapters that exist.
    QTest::newRow("a range past the chapters") << jobLog(path, {90000}, 1, 2) << "Film.mkv" << -1.0;
    // 120 characters reach only into the first chapter of the list, before its ticks.
    QTest::newRow("a job cut off") << jobLog(path, {90000}, 1, 1).left(120) << "Film.mkv" << -1.0;
    // mid(31) drops the first line, 30 characters and its line break, so the "x " lands right
    // before the line that announces the job.
    QTest::newRow("a marker that is not at a line's start")
        << "x " + jobLog(path, {90000}, 1, 1).mid(31) << "Film.mkv" << -1.0;
}

void TestBatchRunRules::intendedSeconds()
{
    QFETCH(QString, conversionOutput);
    QFETCH(QString, sourceFileName);
    QFETCH(double, seconds);
    const std::optional<double> found =
        BatchRunRules::intendedSeconds(conversionOutput, sourceFileName);
    QCOMPARE(found.has_value(), seconds >= 0);
    if (found)
        QCOMPARE(*found, seconds);
}

void TestBatchRunRules::durationVerdict_data()
{
    using Verdict = ConversionCheck::Verdict;
    // Only a missing stretch counts against a result. One second off ten is accepted and two are
    // not, yet 15 s off two hours pass while 60 s do not: the allowance grows with the length of
    // the source but does not shrink in step with it for short ones.
    QTest::addColumn<double>("sourceSeconds");
    QTest::addColumn<double>("outputSeconds");
    QTest::addColumn<Verdict>("verdict");

    // Durations that HandBrakeCLI's scans gave for real sources and their results.
    QTest::newRow("variable frame rate") << 4.021 << 4.032 << Verdict::Whole;
    QTest::newRow("audio past the video") << 5.0 << 5.014 << Verdict::Whole;
    QTest::newRow("transport stream a little shorter") << 3.093 << 3.084 << Verdict::Whole;
    QTest::newRow("0.6 s") << 0.6 << 0.619 << Verdict::Whole;
    QTest::newRow("source cut off halfway") << 6.021 << 3.115 << Verdict::CutShort;
    QTest::newRow("a second short") << 10.0 << 9.0 << Verdict::Whole;
    QTest::newRow("two seconds short") << 10.0 << 8.0 << Verdict::CutShort;
    // Being longer than the source is never a sign of a cut, even by 7 s.
    QTest::newRow("a longer result") << 3.0 << 10.0 << Verdict::Whole;
    QTest::newRow("15 s off a two-hour film") << 7200.0 << 7185.0 << Verdict::Whole;
    QTest::newRow("a film's last minute missing") << 7200.0 << 7140.0 << Verdict::CutShort;
}

void TestBatchRunRules::durationVerdict()
{
    QFETCH(double, sourceSeconds);
    QFETCH(double, outputSeconds);
    QFETCH(ConversionCheck::Verdict, verdict);
    QCOMPARE(BatchRunRules::durationVerdict(sourceSeconds, outputSeconds), verdict);
}

// The braces give the verdict, the seconds of the source and of the result, then the bytes the
// converter wrote and the bytes the file holds. A duration of -1 is one that is not known.
void TestBatchRunRules::conversionCheckReport_data()
{
    using Verdict = ConversionCheck::Verdict;
    QTest::addColumn<ConversionCheck>("check");
    QTest::addColumn<QString>("line");

    // Whole and NotChecked both give an empty report, so an empty text does not prove that the
    // result was checked.
    QTest::newRow("whole") << ConversionCheck{Verdict::Whole, 4, 4, 10, 10} << QString();
    QTest::newRow("not checked") << ConversionCheck{Verdict::NotChecked, -1, -1, 10, 10}
                                 << QString();
    QTest::newRow("unreadable") << ConversionCheck{Verdict::Unreadable, 6, -1, 10, 10}
                                << "'/v/a.mkv': not converted: HandBrakeCLI ended without an "
                                   "error, but the result cannot be read; the disk may be full.";
    // Here the bytes matter and the durations are unknown: the message sets the 65536 bytes of the
    // file against the 167810 that the converter wrote.
    QTest::newRow("incomplete")
        << ConversionCheck{Verdict::Incomplete, -1, -1, 167810, 65536}
        << "'/v/a.mkv': not converted: HandBrakeCLI ended without an error, but the result "
           "holds only 65536 of the 167810 bytes it wrote; the disk may be full.";
    // Seconds are shown with one decimal, so 3.115 becomes 3.1 and 6.021 becomes 6.0. The result
    // comes first in the sentence, though the source comes first in the braces.
    QTest::newRow("cut short") << ConversionCheck{Verdict::CutShort, 6.021, 3.115, 10, 10}
                               << "'/v/a.mkv': not converted: the result lasts 3.1 s, the source "
                                  "6.0 s; the source may be damaged or cut short.";
}

void TestBatchRunRules::conversionCheckReport()
{
    QFETCH(ConversionCheck, check);
    QFETCH(QString, line);
    const QString report = BatchRunRules::conversionCheckReport(QStringLiteral("/v/a.mkv"), check);
    // QChar(13) is the \r that ends a report line. The rows leave it out, and it is added only
    // where a line is expected, since an empty report has no ending either.
    QCOMPARE(report, line.isEmpty() ? QString() : line + QChar(13));
}

// This main function creates a QCoreApplication, which initTestCase() needs for its instance(),
// and no display. The .moc file has to be included below because the class with Q_OBJECT is
// defined in a .cpp file.
QTEST_GUILESS_MAIN(TestBatchRunRules)
#include "tst_batchrunrules.moc"
