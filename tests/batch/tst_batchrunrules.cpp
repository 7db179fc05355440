// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/batchrunrules.h"
#include "core/app.h"
#include "core/translations.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace BatchRunRules;

// The run's decisions, without processes or windows.
class TestBatchRunRules : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void versionTag_data();
    void versionTag();
    void fullDiskAccessAdvice_data();
    void fullDiskAccessAdvice();
    void failureReport_data();
    void failureReport();
    void reportLines_data();
    void reportLines();
    void toolErrorLine_data();
    void toolErrorLine();
    void reasonOfReport_data();
    void reasonOfReport();
    void failureCount();
    void remainingCount_data();
    void remainingCount();
    void finishedText();
    void checkOutputFile_data();
    void checkOutputFile();
    void namesSameFile_data();
    void namesSameFile();
    void checkConversion_data();
    void checkConversion();
};

void TestBatchRunRules::initTestCase()
{
    // English says "1 file" and "2 files": its plural forms come with the program's English.
    installTranslations(*QCoreApplication::instance(), QLocale(QLocale::English));
}

void TestBatchRunRules::versionTag_data()
{
    QTest::addColumn<QString>("osVersionText");
    QTest::addColumn<QString>("tag");

    QTest::newRow("macOS text") << "macOS 10.15.7"
                                << "10.15";
    QTest::newRow("trailing blanks trimmed") << "macOS 11.2.3  "
                                             << "11.2.";
    QTest::newRow("kernel text") << "6.1.0-18-amd64"
                                 << "18-am";
    QTest::newRow("Linux product name") << "Debian GNU/Linux 12 (bookworm)"
                                        << "ookwo";
    QTest::newRow("shorter than 8") << " 12.1"
                                    << "12.1";
    QTest::newRow("empty") << ""
                           << "";
}

void TestBatchRunRules::versionTag()
{
    QFETCH(QString, osVersionText);
    QFETCH(QString, tag);
    QCOMPARE(BatchRunRules::versionTag(osVersionText), tag);
}

void TestBatchRunRules::fullDiskAccessAdvice_data()
{
    QTest::addColumn<QString>("productType");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<int>("exitStatus");
    QTest::addColumn<bool>("advice");

    QTest::newRow("macOS 10.14, status 1") << "macos"
                                           << "10.14" << 1 << true;
    QTest::newRow("macOS 11.2, status 3") << "macos"
                                          << "11.2" << 3 << true;
    QTest::newRow("macOS 10.13") << "macos"
                                 << "10.13" << 1 << false;
    QTest::newRow("macOS 10.15, negative status") << "macos"
                                                  << "10.15" << -1 << false;
    QTest::newRow("Linux, tag above 10.14") << "debian"
                                            << "6.1.0" << 1 << false;
    QTest::newRow("Linux, macOS-like tag") << "debian"
                                           << "10.15" << 2 << false;
    QTest::newRow("unknown system") << "unknown"
                                    << "99.9" << 1 << false;
}

void TestBatchRunRules::fullDiskAccessAdvice()
{
    QFETCH(QString, productType);
    QFETCH(QString, tag);
    QFETCH(int, exitStatus);
    QFETCH(bool, advice);
    QCOMPARE(advisesFullDiskAccess(productType, tag, exitStatus), advice);
}

void TestBatchRunRules::failureReport_data()
{
    QTest::addColumn<int>("exitStatus");
    QTest::addColumn<QString>("output");
    QTest::addColumn<bool>("advice");
    QTest::addColumn<QString>("report");

    QTest::newRow("ordinary") << 3 << "Failed to open output\n"
                              << false << "'/v/a.avi': Error 3\rFailed to open output\n\r";
    QTest::newRow("negative status keeps its sign")
        << -9 << "" << false << "'/v/a.avi': Error -9\r\r";
    QTest::newRow("HandBrakeCLI's error line beside the status")
        << 2 << "HandBrake 1.6.1\n2 CPUs detected\nInvalid preset Fast\nValid presets are:\n"
        << false
        << "'/v/a.avi': Error 2 (Invalid preset Fast)\rHandBrake 1.6.1\n2 CPUs detected\n"
           "Invalid preset Fast\nValid presets are:\n\r";
    QTest::newRow("with the advice")
        << 1 << "oops" << true
        << "'/v/a.avi': Error 1\rThere was an error processing your movie files (oops).\r" +
               App::ltErrFDA() + "\r";
}

void TestBatchRunRules::failureReport()
{
    QFETCH(int, exitStatus);
    QFETCH(QString, output);
    QFETCH(bool, advice);
    QFETCH(QString, report);
    QCOMPARE(BatchRunRules::failureReport("/v/a.avi", exitStatus, output, advice), report);
}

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
    QTest::newRow("worker without the sent preset")
        << sentPresetReport("worker1", "Tiny 360", "x264",
                            "HandBrake 1.3.0\nInvalid preset Tiny 360\nValid presets are:\n")
        << "HandBrakeCLI on worker1 does not have the preset \"Tiny 360\" that was sent with the "
           "batch.\r";
    QTest::newRow("worker without the preset's encoder")
        << sentPresetReport("worker2", "Quick GPU", "nvenc_h265",
                            "[hevc_nvenc] Cannot load libcuda.so.1\n"
                            "encavcodecInit: avcodec_open failed\n"
                            "ERROR: Failure to initialise thread 'FFMPEG encoder'\n")
        << "HandBrakeCLI on worker2 lacks the encoder \"nvenc_h265\" that the preset \"Quick "
           "GPU\" uses.\r";
    QTest::newRow("worker failing for another reason")
        << sentPresetReport("worker1", "Tiny 360", "x264", "No title found.\n") << "";
}

void TestBatchRunRules::reportLines()
{
    QFETCH(QString, line);
    QFETCH(QString, expected);
    QCOMPARE(line, expected);
}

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

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("out.mkv"));
    if (create) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    QCOMPARE(int(BatchRunRules::checkOutputFile(path)), check);
}

void TestBatchRunRules::namesSameFile_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("same");

    // Laid out in namesSameFile(): videos/clip.mkv, videos/other.mkv, link -> videos.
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
    QTest::newRow("both missing") << "videos/a.mkv"
                                  << "videos/a.mkv" << false;
}

void TestBatchRunRules::namesSameFile()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, same);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("videos")));
    for (const char *name : {"videos/clip.mkv", "videos/other.mkv"}) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("movie");
    }
    QVERIFY(
        QFile::link(dir.filePath(QStringLiteral("videos")), dir.filePath(QStringLiteral("link"))));
    QCOMPARE(BatchRunRules::namesSameFile(dir.filePath(first), dir.filePath(second)), same);
}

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
    QTest::newRow("error among progress lines")
        << "Encoding: task 1 of 1, 5.00 %\rERROR: cannot write /out/a.mkv\r\n"
        << "ERROR: cannot write /out/a.mkv";
    QTest::newRow("none") << "out 1\nerr 1\n"
                          << "";
    QTest::newRow("only at a line start") << "x Invalid preset\n"
                                          << "";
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

    QTest::newRow("file and reason")
        << missingOutputReport("/v/it's: odd.avi", OutputCheck::Missing, "log")
        << "not converted: HandBrakeCLI ended without an error, but wrote no output file.";
    QTest::newRow("a line without a file") << "Something else\rdetails\r"
                                           << "Something else";
}

void TestBatchRunRules::reasonOfReport()
{
    QFETCH(QString, lines);
    QFETCH(QString, reason);
    QCOMPARE(BatchRunRules::reasonOfReport(lines), reason);
}

void TestBatchRunRules::failureCount()
{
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

namespace {

// The lines of a HandBrakeCLI run that the check reads: the source title's duration, the
// frames that its sync counted, and the scan of the result (ticks of a 90 kHz clock).
QString conversionOutput(const QString &sourceDuration, int got, int expected, qint64 ticks)
{
    QString output =
        QStringLiteral("+ title 1:\n  + stream: in.mkv\n  + duration: ") + sourceDuration +
        QStringLiteral("\n  + chapters:\n    + 1: duration 00:00:02\n") +
        QStringLiteral("[00:00:01] sync: got %1 frames, %2 expected\n").arg(got).arg(expected) +
        QStringLiteral("[00:00:02] mux: track 0, %1 frames, 44298 bytes, 34.97 kbps\n"
                       "[00:00:02] mux: track 1, 433 frames, 123512 bytes, 97.51 "
                       "kbps\n")
            .arg(got) +
        QStringLiteral("Encode done!\n");
    if (ticks >= 0)
        output += QStringLiteral("JSON Title Set: {\n  \"TitleList\": [\n    {\"Duration\": "
                                 "{\"Hours\": 0, \"Ticks\": %1}}\n  ]\n}\n"
                                 "HandBrake has exited.\n")
                      .arg(ticks);
    return output;
}

} // namespace

void TestBatchRunRules::checkConversion_data()
{
    using Verdict = ConversionCheck::Verdict;
    QTest::addColumn<QString>("output");
    QTest::addColumn<Verdict>("verdict");
    QTest::addColumn<qint64>("resultBytes");

    const qint64 second = 90000;
    // What the muxer lines of conversionOutput() add up to.
    const qint64 whole = 44298 + 123512;
    QTest::newRow("whole") << conversionOutput("00:00:20", 500, 500, 20 * second) << Verdict::Whole
                           << whole;
    QTest::newRow("last frame lost")
        << conversionOutput("00:00:01", 15, 16, 98100) << Verdict::Whole << whole;
    QTest::newRow("rough estimate of a short transport stream")
        << conversionOutput("00:00:01", 15, 22, second) << Verdict::Whole << whole;
    QTest::newRow("source cut short")
        << conversionOutput("00:00:20", 250, 500, 10 * second) << Verdict::FramesMissing << whole;
    QTest::newRow("result unreadable")
        << conversionOutput("00:00:20", 500, 500, -1) << Verdict::Unreadable << whole;
    QTest::newRow("scan found no title")
        << conversionOutput("00:00:20", 500, 500, -1) + "JSON Title Set: {\"TitleList\": []}\n"
        << Verdict::Unreadable << whole;
    QTest::newRow("one second off a short clip")
        << conversionOutput("00:00:05", 125, 125, 6 * second) << Verdict::Whole << whole;
    QTest::newRow("two seconds off a short clip")
        << conversionOutput("00:00:05", 125, 125, 7 * second) << Verdict::WrongDuration << whole;
    QTest::newRow("within 2 % of an hour")
        << conversionOutput("01:00:00", 90000, 90000, 3660 * second) << Verdict::Whole << whole;
    QTest::newRow("beyond 2 % of an hour")
        << conversionOutput("01:00:00", 90000, 90000, 3500 * second) << Verdict::WrongDuration
        << whole;
    QTest::newRow("result cut off by a full disk")
        << conversionOutput("00:00:10", 150, 151, 10 * second) << Verdict::Incomplete
        << qint64(65536);
    QTest::newRow("source duration not listed")
        << QStringLiteral("JSON Title Set: {\"TitleList\": [{\"Duration\": {\"Ticks\": 9}}]}")
        << Verdict::Whole << whole;
}

void TestBatchRunRules::checkConversion()
{
    QFETCH(QString, output);
    QFETCH(ConversionCheck::Verdict, verdict);
    QFETCH(qint64, resultBytes);
    const ConversionCheck check = BatchRunRules::checkConversion(output, resultBytes);
    QCOMPARE(check.verdict, verdict);
    const QString report = conversionCheckReport(QStringLiteral("/v/a.mkv"), check);
    // Every failure has a line of its own that names the file; a whole result has none.
    QCOMPARE(report.isEmpty(), verdict == ConversionCheck::Verdict::Whole);
    if (!report.isEmpty()) {
        QVERIFY2(report.startsWith(QStringLiteral("'/v/a.mkv': not converted")),
                 qPrintable(report));
        QCOMPARE(report.count(QChar(13)), 1);
    }
}

QTEST_GUILESS_MAIN(TestBatchRunRules)
#include "tst_batchrunrules.moc"
