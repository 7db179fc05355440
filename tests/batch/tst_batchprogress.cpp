// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/run/batchprogress.h"
#include "core/translations.h"

#include <QTest>

// What the window shows of a run's progress.
class TestBatchProgress : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void shownTexts_data();
    void shownTexts();
    void batchEstimate_data();
    void batchEstimate();
    void batchPercentLine_data();
    void batchPercentLine();
    void jobLine_data();
    void jobLine();
    void severalUnderWay_data();
    void severalUnderWay();
};

// Qt Test runs this once before any data or test function, so the translator is in place when the
// sentences below are built.
void TestBatchProgress::initTestCase()
{
    // English says "1 file" and "2 files": its plural forms come with the program's English.
    installTranslations(*QCoreApplication::instance(), QLocale(QLocale::English));
}

// Row values must follow the column order and have the exact column type, which is why whole
// percents are written 50.0, not 50. The last four columns hold expected results, which
// shownTexts() looks up by name.
void TestBatchProgress::shownTexts_data()
{
    QTest::addColumn<int>("fileNumber");
    QTest::addColumn<int>("fileCount");
    QTest::addColumn<double>("filePercent");
    QTest::addColumn<QString>("eta");
    QTest::addColumn<double>("batchPercent");
    QTest::addColumn<QString>("fileLine");
    QTest::addColumn<QString>("percentLine");
    QTest::addColumn<QString>("remainingLine");

    // The file being converted still counts as left, so file 1 of 5 gives 5 - 1 + 1 = 5.
    QTest::newRow("first of five, just begun")
        << 1 << 5 << 0.0 << "" << 0.0 << "File 1 of 5: /v/%1 clip.avi"
        << "0.0 %"
        << "Still 5 files left to convert.";
    // Two files are done and the third is half done: (2 + 0.5) / 5 = 50 % of the batch.
    QTest::newRow("third of five, half done")
        << 3 << 5 << 50.0 << "00h01m02s" << 50.0 << "File 3 of 5: /v/%1 clip.avi"
        << "50.0 %, about 00h01m02s left"
        << "Still 3 files left to convert.";
    // The batch value keeps its decimals, (1 + 0.4567) / 2 = 72.835 %, while the shown file
    // percentage is rounded to one.
    QTest::newRow("last of two") << 2 << 2 << 45.67 << "00h00m09s" << 72.835
                                 << "File 2 of 2: /v/%1 clip.avi"
                                 << "45.7 %, about 00h00m09s left"
                                 << "Only 1 file left to convert.";
    QTest::newRow("only file, done")
        << 1 << 1 << 100.0 << "" << 100.0 << "File 1 of 1: /v/%1 clip.avi"
        << "100.0 %"
        << "Only 1 file left to convert.";
}

// No jobs under way are set, so the batch percentage comes from the file number and the file's own
// percentage. Chained QString::arg() calls could replace a "%1" inside the name with a later
// argument.
void TestBatchProgress::shownTexts()
{
    QFETCH(int, fileNumber);
    QFETCH(int, fileCount);
    QFETCH(double, filePercent);
    QFETCH(QString, eta);

    // A "%1" in the name must stay as it is.
    const BatchProgress progress{fileNumber,  fileCount, QStringLiteral("/v/%1 clip.avi"),
                                 filePercent, eta,       {}};
    // QTEST compares doubles with a small relative tolerance, so 72.835 need not match to the last
    // bit.
    QTEST(progress.batchPercent(), "batchPercent");
    QTEST(progress.fileLine(), "fileLine");
    QTEST(progress.percentLine(), "percentLine");
    QTEST(progress.remainingLine(), "remainingLine");
}

void TestBatchProgress::batchEstimate_data()
{
    QTest::addColumn<int>("convertedFiles");
    QTest::addColumn<double>("secondsUntilLastConverted");
    QTest::addColumn<double>("currentPercent");
    QTest::addColumn<double>("currentSeconds");
    QTest::addColumn<int>("filesAfterCurrent");
    // Empty: no estimate yet.
    QTest::addColumn<QString>("expected");

    QTest::newRow("first file, nothing known") << 0 << 0.0 << 0.0 << 0.0 << 4 << "";
    // A percentage needs elapsed time beside it: 10 % in 0 s would otherwise promise 0 s for the
    // rest.
    QTest::newRow("first file, percent without time") << 0 << 0.0 << 10.0 << 0.0 << 4 << "";
    // 10 % in 6 s: 54 s for the rest of this file, 60 s for each of the four after it.
    QTest::newRow("first file, own pace") << 0 << 0.0 << 10.0 << 6.0 << 4 << "00h04m54s";
    // Two files in 100 s: 50 s a file.
    QTest::newRow("converted files' pace, current just begun")
        << 2 << 100.0 << 0.0 << 0.0 << 3 << "00h03m20s";
    // 25 % of this file in 20 s leaves 60 s; then two files at 50 s.
    QTest::newRow("converted files' pace and the current file's")
        << 2 << 100.0 << 25.0 << 20.0 << 2 << "00h02m40s";
    // 99 % in 99 s leaves 1 s; with no file after it, the average of 50 s adds nothing.
    QTest::newRow("last file nearly done") << 4 << 200.0 << 99.0 << 99.0 << 0 << "00h00m01s";
    // Half of this file took 900 s, so 900 s remain; two more at 1800 s make 4500 s in all.
    QTest::newRow("past an hour") << 1 << 1800.0 << 50.0 << 900.0 << 2 << "01h15m00s";
}

void TestBatchProgress::batchEstimate()
{
    QFETCH(int, convertedFiles);
    QFETCH(double, secondsUntilLastConverted);
    QFETCH(double, currentPercent);
    QFETCH(double, currentSeconds);
    QFETCH(int, filesAfterCurrent);
    QFETCH(QString, expected);

    const std::optional<double> left =
        batchSecondsLeft({convertedFiles, secondsUntilLastConverted, currentPercent, currentSeconds,
                          filesAfterCurrent});
    // No estimate becomes an empty text, which keeps it apart from an estimate of zero seconds.
    QCOMPARE(left ? durationText(*left) : QString(), expected);
}

// Both rows expect 62.5 %, from two finished files and half of the third: (2 + 0.5) / 4.
void TestBatchProgress::batchPercentLine_data()
{
    QTest::addColumn<QString>("batchEta");
    QTest::addColumn<QString>("expected");

    QTest::newRow("before an estimate") << ""
                                        << "62.5 %";
    QTest::newRow("with an estimate") << "00h12m40s"
                                      << "62.5 %, about 00h12m40s left";
}

// The file's own estimate of one second is set in both rows and must not turn up in the batch's
// line.
void TestBatchProgress::batchPercentLine()
{
    QFETCH(QString, batchEta);
    // The third of four files, half done.
    const BatchProgress progress{
        3, 4, QStringLiteral("/v/clip.avi"), 50.0, QStringLiteral("00h00m01s"), batchEta};
    QTEST(progress.batchPercentLine(), "expected");
}

// Files that have ended are those taken up less those under way. In the first row that is 4 - 4 =
// 0, which gives (0 + 4 * 0.2) / 5 = 16 % and 5 left.
void TestBatchProgress::severalUnderWay_data()
{
    QTest::addColumn<int>("fileNumber");
    QTest::addColumn<QList<double>>("percents");
    QTest::addColumn<double>("batchPercent");
    QTest::addColumn<QString>("remainingLine");

    // Four of five files taken up, all four under way at a fifth each: none has ended.
    QTest::newRow("four at once, none ended")
        << 4 << QList<double>{20, 20, 20, 20} << 16.0 << "Still 5 files left to convert.";
    // 4 - 2 = 2 files have ended, so the batch stands at (2 + 0.5 + 0) / 5 = 50 % and 5 - 2 = 3
    // are left.
    QTest::newRow("two ended, two under way")
        << 4 << QList<double>{50, 0} << 50.0 << "Still 3 files left to convert.";
    QTest::newRow("the last one") << 5 << QList<double>{100} << 100.0
                                  << "Only 1 file left to convert.";
}

// A row needs at least one percentage, because constFirst() must not be called on an empty list.
// Were the jobs ignored, the first row would give (3 + 0.2) / 5 = 64 %.
void TestBatchProgress::severalUnderWay()
{
    QFETCH(int, fileNumber);
    QFETCH(QList<double>, percents);
    // The file that the run watches, one of those under way, does not count twice.
    BatchProgress progress{fileNumber, 5, QStringLiteral("/v/a.avi"), percents.constFirst(),
                           {},         {}};
    for (const double percent : std::as_const(percents))
        progress.jobsUnderWay.append(
            {QStringLiteral("/v/a.avi"), JobProgress::State::Converting, percent});
    QTEST(progress.batchPercent(), "batchPercent");
    QTEST(progress.remainingLine(), "remainingLine");
}

void TestBatchProgress::jobLine_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<double>("percent");
    QTest::addColumn<QString>("eta");
    QTest::addColumn<QString>("line");

    // A started job shows a word in place of a percentage. The folder is dropped from the name,
    // unlike in fileLine().
    QTest::newRow("started") << int(JobProgress::State::Started) << 0.0 << ""
                             << "%1 clip.avi: started";
    // 3.25 is exact in binary and lies midway between 3.2 and 3.3. The expected text rounds it up;
    // rounding half to even would give 3.2.
    QTest::newRow("before an estimate") << int(JobProgress::State::Converting) << 3.25 << ""
                                        << "%1 clip.avi: 3.3 %";
    QTest::newRow("with an estimate") << int(JobProgress::State::Converting) << 45.67 << "00h01m02s"
                                      << "%1 clip.avi: 45.7 %, about 00h01m02s left";
}

void TestBatchProgress::jobLine()
{
    QFETCH(int, state);
    QFETCH(double, percent);
    QFETCH(QString, eta);
    // The line names the file; a "%1" in its name must stay as it is.
    const JobProgress job{QStringLiteral("/v/%1 clip.avi"), JobProgress::State(state), percent,
                          eta};
    QTEST(job.line(), "line");
}

QTEST_GUILESS_MAIN(TestBatchProgress)
#include "tst_batchprogress.moc"
