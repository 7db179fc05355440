// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/handbrakeoutput/toolreading.h"
#include "batch/report/filereport.h"
#include "core/commandrunner.h"

#include <csignal>
#include <QByteArray>
#include <QList>
#include <QTest>

using namespace BatchReport;
using namespace HandBrakeOutput;

// What HandBrakeCLI's exit status, log and scan say.
class TestHandBrakeOutput : public QObject
{
    Q_OBJECT

private slots:
    void failureThatMayPass_data();
    void failureThatMayPass();
    void toolErrorLine_data();
    void toolErrorLine();
    void muxedBytes();
    void scannedSeconds_data();
    void scannedSeconds();
    void intendedSeconds_data();
    void intendedSeconds();
};

void TestHandBrakeOutput::failureThatMayPass_data()
{
    QTest::addColumn<int>("exitStatus");
    QTest::addColumn<QString>("output");
    QTest::addColumn<bool>("mayPass");
    QTest::addColumn<QString>("reason");

    // A plain error status is taken as lasting: the same command would fail the same way again.
    QTest::newRow("status 1") << 1 << "" << false << "Error 1";
    // The line that toolErrorLine() finds in the output is added in brackets to the status.
    QTest::newRow("a preset it has not got") << 2 << "Invalid preset Fast\n"
                                             << false << "Error 2 (Invalid preset Fast)";
    // The status says nothing of the cause; the text about input/output makes a second try
    // worthwhile. It is not among the lines quoted in the reason.
    QTest::newRow("input/output error") << 3 << "Read error: Input/output error\n"
                                        << true << "Error 3";
    // Both the short form and the capitals have to be recognized.
    QTest::newRow("I/O error in capitals") << 4 << "I/O ERROR on the source\n" << true << "Error 4";
    // QProcess tells the signal that ended the shell itself as a negative status.
    QTest::newRow("the shell killed") << -9 << "" << true << "killed by signal 9 (SIGKILL)";
    QTest::newRow("the shell crashed") << -11 << "" << true << "killed by signal 11 (SIGSEGV)";
    // The shell, GNU parallel's job log and a worker's report tell a killed converter as 128 + n.
    QTest::newRow("the converter killed, as its shell tells it")
        << 137 << "" << true << "killed by signal 9 (SIGKILL)";
    QTest::newRow("the converter crashed, as its shell tells it")
        << 139 << "" << true << "killed by signal 11 (SIGSEGV)";
    // 129 - 128 = 1, the lowest signal there is, and so the lower end of the range.
    QTest::newRow("the first signal") << 129 << "" << true << "killed by signal 1 (SIGHUP)";
    // The expected name is worked out at run time because SIGRTMIN depends on the C library: where
    // it is 34, signal 64 reads SIGRTMIN+30.
    QTest::newRow("the last real-time signal")
        << 128 + 64 << "" << true
        << "killed by signal 64 (SIGRTMIN+" + QString::number(64 - SIGRTMIN) + ")";
    QTest::newRow("128 is no signal") << 128 << "" << false << "Error 128";
    // 193 - 128 = 65 is past the last signal, 64, so the status stays a plain error.
    QTest::newRow("past the last signal") << 128 + 65 << "" << false << "Error 193";
    QTest::newRow("status 255") << 255 << "" << false << "Error 255";
    // 127 lies below the signal range, and a shell that cannot be started now is not worth a
    // second try.
    QTest::newRow("the shell could not start")
        << CommandRunner::failedToStartStatus << "Could not start /bin/sh: No such file" << false
        << "Error 127";
    // Negative statuses have the same limit: 65 names no signal, so the number is given as it is.
    QTest::newRow("past the first negative signals") << -65 << "" << false << "Error -65";
}

void TestHandBrakeOutput::failureThatMayPass()
{
    QFETCH(int, exitStatus);
    QFETCH(QString, output);
    QFETCH(bool, mayPass);
    QFETCH(QString, reason);
    // Both functions get the same status and output, and they must agree: a status that reads as a
    // signal in the reason is also one that may pass.
    QCOMPARE(mayPassAgain(exitStatus, output), mayPass);
    QCOMPARE(failureReason(exitStatus, output), reason);
}

void TestHandBrakeOutput::toolErrorLine_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("line");

    // Only the line with the error is returned, without the version before it or the list of
    // presets after it.
    QTest::newRow("unknown preset")
        << "HandBrake 1.6.1\n2 CPUs detected\nInvalid preset Fast 9\nValid presets are:\n"
        << "Invalid preset Fast 9";
    QTest::newRow("no video in the source")
        << "[00:28:44] hb_stream_open: open /v/a.avi failed\nNo title found.\n"
        << "No title found.";
    // A carriage return ends a line too: the error starts right after the progress text, and the
    // one before the line feed must not stay in the result.
    QTest::newRow("error among progress lines")
        << "Encoding: task 1 of 1, 5.00 %\rERROR: cannot write /out/a.mkv\r\n"
        << "ERROR: cannot write /out/a.mkv";
    QTest::newRow("none") << "out 1\nerr 1\n"
                          << "";
    // Elsewhere in a line the words may come from a file's name or other text, so they do not
    // count.
    QTest::newRow("only at a line start") << "x Invalid preset\n"
                                          << "";
    // "Invalid preset " has 15 characters, so 185 of the 300 fit into a limit of 200; the ellipsis
    // comes on top of it.
    QTest::newRow("cut to a readable length")
        << "Invalid preset " + QString(300, u'x') + u'\n'
        << "Invalid preset " + QString(185, u'x') + QChar(0x2026);
}

void TestHandBrakeOutput::toolErrorLine()
{
    QFETCH(QString, output);
    QFETCH(QString, line);
    QCOMPARE(HandBrakeOutput::toolErrorLine(output), line);
}

void TestHandBrakeOutput::muxedBytes()
{
    // The sync line has frames but no bytes, and each mux line has other numbers beside its bytes,
    // so the reading must pick the right field.
    const QString log = QStringLiteral("[00:00:01] sync: got 500 frames, 500 expected\n"
                                       "[00:00:02] mux: track 0, 500 frames, 44298 bytes, 34.97 "
                                       "kbps, fifo 64\n"
                                       "[00:00:02] mux: track 1, 433 frames, 123512 bytes, 97.51 "
                                       "kbps, fifo 256\n"
                                       "Encode done!\n");
    // The sum over the tracks, 44298 + 123512 = 167810 bytes.
    QCOMPARE(HandBrakeOutput::muxedBytes(log), qint64(44298 + 123512));
    // A log without mux lines gives 0, not a missing value, so 0 also stands for an unknown size.
    QCOMPARE(HandBrakeOutput::muxedBytes(QStringLiteral("Encode done!\n")), qint64(0));
}

namespace {

// A title set as HandBrakeCLI's JSON scan prints it, pretty-printed, for a title of `ticks`
// (a 90 kHz clock) whose path is `path`.
QByteArray titleSet(qint64 ticks, const QByteArray &path = "/v/out.mkv")
{
    // The path goes in unchanged, so the caller must pass it already escaped for JSON. Hours stays
    // 0, as the ticks alone carry the length.
    return "JSON Title Set: {\n    \"MainFeature\": 0,\n    \"TitleList\": [\n        {\n"
           "            \"Duration\": {\n                \"Hours\": 0,\n                "
           "\"Ticks\": " +
           QByteArray::number(ticks) + "\n            },\n            \"Path\": \"" + path +
           "\"\n        }\n    ]\n}\n";
}

} // namespace

void TestHandBrakeOutput::scannedSeconds_data()
{
    QTest::addColumn<QByteArray>("scanOutput");
    QTest::addColumn<double>("seconds");

    // Two other JSON objects, each behind its own label, that have to be passed over on the way to
    // the title set.
    const QByteArray progress = "Version: {\n    \"Name\": \"HandBrake\"\n}\nProgress: {\n    "
                                "\"State\": \"SCANNING\"\n}\n";
    // 361890 ticks / 90000 per second = 4.021 s.
    QTest::newRow("title set alone") << titleSet(361890) << 4.021;
    QTest::newRow("after the version and progress") << progress + titleSet(90000) << 1.0;
    QTest::newRow("lines after the JSON") << titleSet(180000) + "HandBrake has exited.\n" << 2.0;
    // JSON escapes a line break in a name, so a name cannot begin a title set of its own.
    QTest::newRow("a name that looks like a title set")
        << titleSet(270000, R"(/v/x\nJSON Title Set: {\"TitleList\": [{\"Duration\": )"
                            R"({\"Ticks\": 1}}]}.mkv)")
        << 3.0;
    // The -1.0 in this and the next rows stands for "no value"; the test's body reads a negative
    // number that way.
    QTest::newRow("no title") << progress + "JSON Title Set: {\"TitleList\": []}\n" << -1.0;
    QTest::newRow("no title set") << progress + "No title found.\n" << -1.0;
    // The first 60 bytes end just after the title list opens, so the JSON cannot be parsed.
    QTest::newRow("cut off JSON") << titleSet(90000).left(60) << -1.0;
    QTest::newRow("a title set that is not at a line's start")
        << QByteArray("x JSON Title Set: {\"TitleList\": [{\"Duration\": {\"Ticks\": 9}}]}")
        << -1.0;
}

void TestHandBrakeOutput::scannedSeconds()
{
    QFETCH(QByteArray, scanOutput);
    QFETCH(double, seconds);
    const std::optional<double> found = HandBrakeOutput::scannedSeconds(scanOutput);
    // A negative expectation asks for an empty optional; the value is compared only if there is
    // one, as reading an empty optional is undefined.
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
    // Each chapter has its own Ticks and a fixed Seconds of 2 that does not match them, so a
    // reading by Seconds would show up as a wrong sum.
    QString chapters;
    for (const qint64 ticks : chapterTicks)
        chapters += QStringLiteral("            {\n                \"Duration\": {\n"
                                   "                    \"Seconds\": 2,\n"
                                   "                    \"Ticks\": %1\n                },\n"
                                   "                \"Name\": \"\"\n            },\n")
                        .arg(ticks);
    // Takes the comma and line break off the last chapter, since JSON allows no comma before the
    // closing bracket.
    chapters.chop(2);
    // End stands before Start in the text, hence %4 before %3. The path fills both places marked
    // %2, in the job and in the line after it, and must come escaped for JSON.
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

void TestHandBrakeOutput::intendedSeconds_data()
{
    QTest::addColumn<QString>("conversionOutput");
    QTest::addColumn<QString>("sourceFileName");
    QTest::addColumn<double>("seconds");

    const QString path = QStringLiteral("/v/Film.mkv");
    // 270000 ticks / 90000 = 3 s.
    QTest::newRow("one chapter") << jobLog(path, {270000}, 1, 1) << "Film.mkv" << 3.0;
    // The chapters are added up: 180000 + 181890 = 361890 ticks, or 4.021 s.
    QTest::newRow("every chapter of the title")
        << jobLog(path, {180000, 181890}, 1, 2) << "Film.mkv" << 4.021;
    // Chapters count from 1 and both ends belong to the range: 90000 + 45000 = 135000 ticks, or
    // 1.5 s, without the first chapter.
    QTest::newRow("a range of chapters")
        << jobLog(path, {180000, 90000, 45000}, 2, 3) << "Film.mkv" << 1.5;
    // Only the file name is compared, so the job still matches when a worker converted a copy in
    // another folder.
    QTest::newRow("a path the worker gave it")
        << jobLog(QStringLiteral("/tmp/work/Film.mkv"), {90000}, 1, 1) << "Film.mkv" << 1.0;
    // The source's name may hold a job of its own; only the one that names it counts.
    const QString fake =
        QStringLiteral("/v/x\n[00:00:00] json job:\n{\"Source\": {\"Path\": \"/v/Film.mkv\", "
                       "\"Range\": {\"Start\": 1, \"End\": 1, \"Type\": \"chapter\"}}, "
                       "\"Destination\": {\"ChapterList\": [{\"Duration\": {\"Ticks\": 9}}]}}\n");
    // The planted job names Film.mkv and would give 9 ticks. The real one holds the line break as
    // \n, which has to be decoded before the name matches; its 450000 ticks are 5 s.
    QTest::newRow("a name that holds a job")
        << "[00:00:00]    + " + fake + u'\n' + jobLog(QStringLiteral("/v/x\\n.mkv"), {450000}, 1, 1)
        << "x\n.mkv" << 5.0;
    // A job that names a different file gives no value, although its length could be read.
    QTest::newRow("the job of another source")
        << jobLog(path, {90000}, 1, 1) << "Other.mkv" << -1.0;
    QTest::newRow("no job (another converter)")
        << QStringLiteral("Encode done!\n") << "Film.mkv" << -1.0;
    // Start and End are no chapter numbers here, so there are no chapters to add up.
    QTest::newRow("a range of time")
        << jobLog(path, {90000}, 0, 90000, QStringLiteral("time")) << "Film.mkv" << -1.0;
    // The range asks for chapter 2 of a title with one. The part that is there, 1 s, would be too
    // short a measure, so nothing is returned.
    QTest::newRow("a range past the chapters") << jobLog(path, {90000}, 1, 2) << "Film.mkv" << -1.0;
    // 120 characters reach past the marker into the chapter list, so a job is found but its JSON
    // never closes.
    QTest::newRow("a job cut off") << jobLog(path, {90000}, 1, 1).left(120) << "Film.mkv" << -1.0;
    // mid(31) drops the log's first line with its line break, which puts the "x " straight before
    // the marker's own line.
    QTest::newRow("a marker that is not at a line's start")
        << "x " + jobLog(path, {90000}, 1, 1).mid(31) << "Film.mkv" << -1.0;
}

void TestHandBrakeOutput::intendedSeconds()
{
    QFETCH(QString, conversionOutput);
    QFETCH(QString, sourceFileName);
    QFETCH(double, seconds);
    const std::optional<double> found =
        HandBrakeOutput::intendedSeconds(conversionOutput, sourceFileName);
    // As with the scan, a negative number in the table means that no length may be found.
    QCOMPARE(found.has_value(), seconds >= 0);
    if (found)
        QCOMPARE(*found, seconds);
}

QTEST_GUILESS_MAIN(TestHandBrakeOutput)
#include "tst_handbrakeoutput.moc"
