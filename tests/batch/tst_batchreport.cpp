// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/report/filereport.h"
#include "batch/report/remotereport.h"
#include "batch/report/runlines.h"
#include "batch/result/conversioncheck.h"
#include "core/app.h"
#include "core/translations.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTest>

using namespace BatchReport;
using namespace ConversionVerdict;

// The report's lines and counts, byte for byte.
class TestBatchReport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void failureReport_data();
    void failureReport();
    void reportLines_data();
    void reportLines();
    void remainingCount_data();
    void remainingCount();
    void finishedText();
    void reasonOfReport_data();
    void reasonOfReport();
    void failureCount();
    void conversionCheckReport_data();
    void conversionCheckReport();
};

// This runs before the data functions too, which matters here: reportLines_data() and
// reasonOfReport_data() build translated lines while filling their tables.
void TestBatchReport::initTestCase()
{
    // English says "1 file" and "2 files": its plural forms come with the program's English.
    installTranslations(*QCoreApplication::instance(), QLocale(QLocale::English));
}

// A report is a headline, a carriage return, the converter's whole output and another carriage
// return. The output has newlines of its own, so \r is what ends the two parts.
void TestBatchReport::failureReport_data()
{
    QTest::addColumn<int>("exitStatus");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("report");

    QTest::newRow("ordinary") << 3 << "Failed to open output\n"
                              << "'/v/a.avi': Error 3\rFailed to open output\n\r";
    // A negative status is a signal number with its sign turned. With no output, the two carriage
    // returns stand together.
    QTest::newRow("shell killed by a signal") << -9 << ""
                                              << "'/v/a.avi': killed by signal 9 (SIGKILL)\r\r";
    // A shell reports a child killed by signal n as 128 + n, and 139 - 128 = 11. Here the output's
    // error line is also added to the headline.
    QTest::newRow("converter killed by a signal, through its shell")
        << 139 << "Encode failed (error 1).\n"
        << "'/v/a.avi': killed by signal 11 (SIGSEGV): Encode failed (error 1).\r"
           "Encode failed (error 1).\n\r";
    // The reason in brackets comes from the middle of the output, so taking its first or last line
    // would not do.
    QTest::newRow("HandBrakeCLI's error line beside the status")
        << 2 << "HandBrake 1.6.1\n2 CPUs detected\nInvalid preset Fast\nValid presets are:\n"
        << "'/v/a.avi': Error 2 (Invalid preset Fast)\rHandBrake 1.6.1\n2 CPUs detected\n"
           "Invalid preset Fast\nValid presets are:\n\r";
}

void TestBatchReport::failureReport()
{
    QFETCH(int, exitStatus);
    QFETCH(QString, output);
    QFETCH(QString, report);
    // The BatchReport:: prefix is needed because the test slot of the same name hides the function
    // that the using directive brings in. The same goes for finishedText, reasonOfReport and
    // conversionCheckReport.
    QCOMPARE(BatchReport::failureReport("/v/a.avi", exitStatus, output), report);
}

void TestBatchReport::reportLines_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("expected");

    QTest::newRow("no folder") << noFolderReport() << "No folder chosen for converted movies\r";
    QTest::newRow("same file")
        << sameFileReport(QStringLiteral("/home/ann/Videos/clip.MKV"))
        << "'/home/ann/Videos/clip.MKV': not converted because the output file is the same as "
           "the input file.\r";
    // The source comes first and the shared output path second; swapping them would still compile,
    // as both are strings.
    QTest::newRow("collision")
        << outputCollisionReport(QStringLiteral("/v/clip.mp4"), QStringLiteral("/out/clip.mkv"))
        << "'/v/clip.mp4': not converted because another file of this batch was already "
           "converted to '/out/clip.mkv'.\r";
    QTest::newRow("no output file")
        << missingOutputReport(QStringLiteral("/v/a.avi"), OutputCheck::Missing,
                               QStringLiteral("log"))
        << "'/v/a.avi': not converted: HandBrakeCLI ended without an error, but wrote no output "
           "file.\rlog\r";
    QTest::newRow("named pipe as source")
        << notAFileReport(QStringLiteral("/v/d_fifo.avi"), FileKind::Pipe)
        << "'/v/d_fifo.avi': not converted: it is a named pipe, not a file.\r";
    QTest::newRow("empty output file")
        << missingOutputReport(QStringLiteral("/v/a.avi"), OutputCheck::Empty, QString())
        << "'/v/a.avi': not converted: HandBrakeCLI ended without an error, but the output file "
           "is empty.\r\r";
    // The cause is told from the output, which calls the preset invalid. The encoder is passed as
    // well but does not appear in this line.
    QTest::newRow("worker without the sent preset")
        << sentPresetReport("worker1", "Tiny 360", "x264",
                            "HandBrake 1.3.0\nInvalid preset Tiny 360\nValid presets are:\n")
        << "HandBrakeCLI on worker1 does not have the preset \"Tiny 360\" that was sent with the "
           "batch.\r";
    // The output does not contain the name nvenc_h265, so the report has to take it from the third
    // argument.
    QTest::newRow("worker without the preset's encoder")
        << sentPresetReport("worker2", "Quick GPU", "nvenc_h265",
                            "[hevc_nvenc] Cannot load libcuda.so.1\n"
                            "encavcodecInit: avcodec_open failed\n"
                            "ERROR: Failure to initialise thread 'FFMPEG encoder'\n")
        << "HandBrakeCLI on worker2 lacks the encoder \"nvenc_h265\" that the preset \"Quick "
           "GPU\" uses.\r";
    // An output that fits neither cause gives an empty text, not a general error line.
    QTest::newRow("worker failing for another reason")
        << sentPresetReport("worker1", "Tiny 360", "x264", "No title found.\n") << "";
}

void TestBatchReport::reportLines()
{
    QFETCH(QString, line);
    QFETCH(QString, expected);
    QCOMPARE(line, expected);
}

// The count is lastIndex - index, so the file at index is not among those left: 9 - 2 = 7.
// BatchProgress::remainingLine(), by contrast, counts the current file. At the last index the text
// is empty rather than a count of zero.
void TestBatchReport::remainingCount_data()
{
    QTest::addColumn<int>("lastIndex");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");

    QTest::newRow("many left") << 9 << 2 << "Still 7 files left to convert.";
    QTest::newRow("one left") << 4 << 3 << "Only 1 file left to convert.";
    QTest::newRow("none left") << 4 << 4 << "";
}

void TestBatchReport::remainingCount()
{
    QFETCH(int, lastIndex);
    QFETCH(int, index);
    QFETCH(QString, text);
    QCOMPARE(remainingCountText(lastIndex, index), text);
}

void TestBatchReport::finishedText()
{
    QCOMPARE(BatchReport::finishedText(10), "Conversion has finished. 10 movies converted.");
}

void TestBatchReport::reasonOfReport_data()
{
    QTest::addColumn<QString>("lines");
    QTest::addColumn<QString>("reason");

    // The name holds both an apostrophe and a colon with a space, so cutting at the first of
    // either would leave part of it in the reason. The reason has a colon too, so cutting at the
    // last one would lose "not converted". The log after the first \r is dropped.
    QTest::newRow("file and reason")
        << missingOutputReport("/v/it's: odd.avi", OutputCheck::Missing, "log")
        << "not converted: HandBrakeCLI ended without an error, but wrote no output file.";
    QTest::newRow("a line without a file") << "Something else\rdetails\r"
                                           << "Something else";
}

void TestBatchReport::reasonOfReport()
{
    QFETCH(QString, lines);
    QFETCH(QString, reason);
    QCOMPARE(BatchReport::reasonOfReport(lines), reason);
}

void TestBatchReport::failureCount()
{
    // Three failures are still too few for a count; four are enough.
    QVERIFY(!countsFailures(3));
    QVERIFY(countsFailures(4));
    const QString preset = failureReason(2, "Invalid preset Fast\n");
    QCOMPARE(preset, "Error 2 (Invalid preset Fast)");
    // The pipe reason is met first yet comes second in the report: the six entries are three
    // preset errors, two pipes and one plain error, and the count decides before the order.
    const QString pipe = fileKindReason(FileKind::Pipe);
    // The most frequent reason first; equal counts in the order they were met.
    QCOMPARE(failureCountReport({pipe, preset, "Error 3", preset, preset, pipe}),
             QStringLiteral("6 files not converted: 3 \u00D7 Error 2 (Invalid preset Fast); "
                            "2 \u00D7 it is a named pipe, not a file; 1 \u00D7 Error 3\r"));
}

void TestBatchReport::conversionCheckReport_data()
{
    using Verdict = ConversionCheck::Verdict;
    QTest::addColumn<ConversionCheck>("check");
    QTest::addColumn<QString>("line");

    // An empty text means there is nothing to report, and a whole result and an unchecked one are
    // both treated so.
    QTest::newRow("whole") << ConversionCheck{Verdict::Whole, 4, 4, 10, 10} << QString();
    QTest::newRow("not checked") << ConversionCheck{Verdict::NotChecked, -1, -1, 10, 10}
                                 << QString();
    QTest::newRow("unreadable") << ConversionCheck{Verdict::Unreadable, 6, -1, 10, 10}
                                << "'/v/a.mkv': not converted: HandBrakeCLI ended without an "
                                   "error, but the result cannot be read; the disk may be full.";
    QTest::newRow("incomplete")
        << ConversionCheck{Verdict::Incomplete, -1, -1, 167810, 65536}
        << "'/v/a.mkv': not converted: HandBrakeCLI ended without an error, but the result "
           "holds only 65536 of the 167810 bytes it wrote; the disk may be full.";
    // The source's length comes first in the check but second in the text. Both are rounded to one
    // decimal: 6.021 to 6.0 and 3.115 to 3.1.
    QTest::newRow("cut short") << ConversionCheck{Verdict::CutShort, 6.021, 3.115, 10, 10}
                               << "'/v/a.mkv': not converted: the result lasts 3.1 s, the source "
                                  "6.0 s; the source may be damaged or cut short.";
}

void TestBatchReport::conversionCheckReport()
{
    QFETCH(ConversionCheck, check);
    QFETCH(QString, line);
    const QString report = BatchReport::conversionCheckReport(QStringLiteral("/v/a.mkv"), check);
    // The rows leave out the closing carriage return, character 13, and it is added here. An empty
    // row stays empty, so a report of a lone \r would fail.
    QCOMPARE(report, line.isEmpty() ? QString() : line + QChar(13));
}

QTEST_GUILESS_MAIN(TestBatchReport)
#include "tst_batchreport.moc"
