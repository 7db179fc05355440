// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/run/runtally.h"
#include "core/translations.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTest>

namespace {

// One thing that a run tells its tally.
struct TallyStep
{
    enum class Kind
    {
        // Lines of the run's own, no file counted.
        Lines,
        Failure,
        Skipped,
        // A file that failed with the run's one report.
        FailureWithoutReason
    };
    Kind kind;
    QString lines = {};
    QString reason = {};
};

using Kind = TallyStep::Kind;

const QString errorThree = QStringLiteral("'/v/a.avi': Error 3\rFailed to open output\n\r");
const QString errorThreeAgain = QStringLiteral("'/v/b.avi': Error 3\rFailed to open output\n\r");
const QString namedPipe = QStringLiteral("'/v/fifo': it is a named pipe, not a file\r");
const QString presetError =
    QStringLiteral("'/v/c.avi': Error 2 (Invalid preset Fast)\rInvalid preset Fast\n\r");
const QString skipped = QStringLiteral("'/v/d.mkv': skipped: the output exists already\r");
const QString triedAgain = QStringLiteral("'/v/a.avi': tried again (try 2) after: Error 3.\r");
const QString noParallel = QStringLiteral("GNU parallel is not installed.\r");

} // namespace

Q_DECLARE_METATYPE(TallyStep)

// The tally counts a run's files by outcome and makes what the run shows at its end, on its own.
class TestRunTally : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void outcomeOfTheMix_data();
    void outcomeOfTheMix();
    void clearForgetsTheLastRun();
};

void TestRunTally::initTestCase()
{
    // "1 converted" and "2 failed": the plural forms come with the program's English.
    installTranslations(*QCoreApplication::instance(), QLocale(QLocale::English));
}

void TestRunTally::outcomeOfTheMix_data()
{
    QTest::addColumn<QList<TallyStep>>("steps");
    QTest::addColumn<int>("converted");
    QTest::addColumn<bool>("anyEntry");
    QTest::addColumn<bool>("stopped");
    // The reasons that the failures and skips gave back, in their order.
    QTest::addColumn<QStringList>("reasons");
    QTest::addColumn<int>("failedFiles");
    QTest::addColumn<QString>("countLine");
    QTest::addColumn<QString>("finalText");
    QTest::addColumn<bool>("inStatusLine");
    // The report's parts without their details, in the order a window shows them.
    QTest::addColumn<QStringList>("leadLines");

    QTest::newRow("every file converted")
        << QList<TallyStep>{} << 3 << true << false << QStringList{} << 0 << QString()
        << "Conversion has finished. 3 movies converted." << true << QStringList{};
    QTest::newRow("no entry with a file")
        << QList<TallyStep>{} << 0 << false << false << QStringList{} << 0 << QString()
        << "No files processed." << false << QStringList{};
    QTest::newRow("a line of the run's own, nothing failed")
        << QList<TallyStep>{{Kind::Lines, triedAgain}} << 3 << true << false << QStringList{} << 0
        << QString() << triedAgain << false << QStringList{triedAgain};
    QTest::newRow("one skipped") << QList<TallyStep>{{Kind::Skipped, skipped}} << 2 << true << false
                                 << QStringList{"skipped: the output exists already"} << 0
                                 << "2 converted, 1 skipped, 0 failed\r" << skipped << false
                                 << QStringList{skipped};
    // Three failures are read one by one: no count by reason comes first.
    QTest::newRow("three failed, in their order")
        << QList<TallyStep>{{Kind::Failure, errorThree},
                            {Kind::Lines, triedAgain},
                            {Kind::Failure, namedPipe},
                            {Kind::Failure, presetError, "Error 2"}}
        << 1 << true << false << QStringList{"Error 3", "it is a named pipe, not a file", "Error 2"}
        << 3 << "1 converted, 0 skipped, 3 failed\r"
        << errorThree + triedAgain + namedPipe + presetError << false
        << QStringList{"'/v/a.avi': Error 3\r", triedAgain, namedPipe,
                       "'/v/c.avi': Error 2 (Invalid preset Fast)\r"};
    // A reason that comes with a failure counts in place of its first line's.
    QTest::newRow("four failed: their count by reason first")
        << QList<TallyStep>{{Kind::Failure, namedPipe},
                            {Kind::Failure, errorThree},
                            {Kind::Skipped, skipped},
                            {Kind::Failure, presetError, "Error 3"},
                            {Kind::Failure, errorThreeAgain}}
        << 0 << true << true
        << QStringList{"it is a named pipe, not a file", "Error 3",
                       "skipped: the output exists already", "Error 3", "Error 3"}
        << 4 << "0 converted, 1 skipped, 4 failed\r"
        << "4 files not converted: 3 \u00D7 Error 3; 1 \u00D7 it is a named pipe, not a file\r" +
               namedPipe + errorThree + skipped + presetError + errorThreeAgain
        << false
        << QStringList{"4 files not converted: 3 \u00D7 Error 3; 1 \u00D7 it is a named pipe, "
                       "not a file\r",
                       namedPipe,
                       "'/v/a.avi': Error 3\r",
                       skipped,
                       "'/v/c.avi': Error 2 (Invalid preset Fast)\r",
                       "'/v/b.avi': Error 3\r"};
    // The place could not be used: every file failed with one report, under no reason of its
    // own, so no count by reason comes first however many there are.
    QTest::newRow("the place could not be used")
        << QList<TallyStep>{{Kind::Lines, noParallel},    {Kind::FailureWithoutReason},
                            {Kind::FailureWithoutReason}, {Kind::FailureWithoutReason},
                            {Kind::FailureWithoutReason}, {Kind::FailureWithoutReason}}
        << 0 << true << false << QStringList{} << 5 << "0 converted, 0 skipped, 5 failed\r"
        << noParallel << false << QStringList{noParallel};
}

void TestRunTally::outcomeOfTheMix()
{
    QFETCH(QList<TallyStep>, steps);
    QFETCH(int, converted);
    QFETCH(bool, anyEntry);
    QFETCH(bool, stopped);
    QFETCH(QStringList, reasons);
    QFETCH(int, failedFiles);
    QFETCH(QString, countLine);
    QFETCH(QString, finalText);
    QFETCH(bool, inStatusLine);
    QFETCH(QStringList, leadLines);

    RunTally tally;
    QStringList given;
    for (const TallyStep &step : std::as_const(steps)) {
        switch (step.kind) {
        case Kind::Lines:
            tally.report() += step.lines;
            break;
        case Kind::Failure:
            given << tally.addFailure(step.lines, step.reason);
            break;
        case Kind::Skipped:
            given << tally.addSkipped(step.lines);
            break;
        case Kind::FailureWithoutReason:
            tally.countFailure();
            break;
        }
    }
    QCOMPARE(given, reasons);
    QCOMPARE(tally.anyFailed(), failedFiles > 0);

    const qsizetype entryCount = 3;
    const RunOutcome outcome = tally.outcome(converted, entryCount, anyEntry, stopped);
    QCOMPARE(outcome.failedFiles, failedFiles);
    QCOMPARE(outcome.countLine, countLine);
    QCOMPARE(outcome.finalText, finalText);
    QCOMPARE(outcome.inStatusLine, inStatusLine);
    QCOMPARE(outcome.stopped, stopped);
    QStringList shownLeads;
    for (const ReportPart &part : outcome.reportParts)
        shownLeads << part.leadLines;
    QCOMPARE(shownLeads, leadLines);
    // The end can be asked again: the count by reason does not come twice.
    QCOMPARE(tally.outcome(converted, entryCount, anyEntry, stopped), outcome);
}

void TestRunTally::clearForgetsTheLastRun()
{
    RunTally tally;
    for (const QString &lines : {errorThree, errorThreeAgain, namedPipe, presetError})
        tally.addFailure(lines);
    tally.addSkipped(skipped);
    tally.countFailure();
    tally.report() += noParallel;
    tally.clear();
    QVERIFY(!tally.anyFailed());
    QVERIFY(tally.report().isEmpty());
    const RunOutcome outcome = tally.outcome(2, 2, true, false);
    QCOMPARE(outcome.failedFiles, 0);
    QCOMPARE(outcome.countLine, QString());
    QCOMPARE(outcome.finalText, "Conversion has finished. 2 movies converted.");
    QVERIFY(outcome.reportParts.isEmpty());
    // A failure of the next run is counted alone.
    tally.addFailure(namedPipe);
    QCOMPARE(tally.outcome(0, 2, true, false).countLine, "0 converted, 0 skipped, 1 failed\r");
}

QTEST_GUILESS_MAIN(TestRunTally)
#include "tst_runtally.moc"
