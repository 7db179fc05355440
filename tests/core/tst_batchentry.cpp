// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/batchentry.h"

#include <QTest>

// Tests one batch entry and the list of entries purely in memory, with no file touched. The
// data-driven tests build an entry directly in a given state and compare its text or its readiness
// with a table row. The remaining tests move an entry through takeUp, end and putBack and look at
// its state, outcome and identity after each step. Every test slot makes its own entries, so the
// order of the slots does not matter.
Q_DECLARE_METATYPE(BatchEntry::State)

// One entry of the batch list: what the list shows in each state, and the steps a run takes it
// through.
class TestBatchEntry : public QObject
{
    Q_OBJECT

private slots:
    void shownText_data();
    void shownText();
    void onlyAWaitingEntryIsConverted_data();
    void onlyAWaitingEntryIsConverted();
    void runTakesUpAndEnds();
    void putBackIsTheEntryBeforeTheRun();
    void everyEntryIsTold();
    void listCountsAndShows();
};

namespace {

// Sets the state directly instead of going through takeUp and end, so an entry can start in any
// state without a run. Two calls with equal arguments still give two different entries, because
// each gets its own id.
BatchEntry entryAt(const QString &path, BatchEntry::State state = BatchEntry::State::Waiting)
{
    BatchEntry entry;
    entry.sourcePath = path;
    entry.state = state;
    return entry;
}

// Blanks, tildes, a dollar and parentheses show that the marks put the path in as it stands,
// without quoting it.
const QString tripPath = QStringLiteral("/home/ann/Videos/My Trip ~~~ $(x).avi");

} // namespace

void TestBatchEntry::shownText_data()
{
    // A column of this type needs State to be known as a metatype, which the declaration above the
    // class provides.
    QTest::addColumn<BatchEntry::State>("state");
    QTest::addColumn<QString>("shown");

    QTest::newRow("waiting") << BatchEntry::State::Waiting << tripPath;
    QTest::newRow("in progress") << BatchEntry::State::InProgress
                                 << "--> Processing...: " + tripPath;
    QTest::newRow("done") << BatchEntry::State::Done << "Ready : " + tripPath;
    QTest::newRow("skipped") << BatchEntry::State::Skipped << "Skipped : " + tripPath;
    // A file that failed or was refused keeps the mark of the run that took it up.
    QTest::newRow("failed") << BatchEntry::State::Failed << "--> Processing...: " + tripPath;
    QTest::newRow("refused") << BatchEntry::State::Refused << "--> Processing...: " + tripPath;
}

void TestBatchEntry::shownText()
{
    QFETCH(BatchEntry::State, state);
    QFETCH(QString, shown);
    const BatchEntry entry = entryAt(tripPath, state);
    QCOMPARE(entry.shownText(), shown);
    // Ties the free mark functions to the text of the entry, so the two cannot drift apart. A
    // waiting entry has no mark: its row expects the bare path, which the comparison above covers.
    switch (state) {
    case BatchEntry::State::InProgress:
    case BatchEntry::State::Failed:
    case BatchEntry::State::Refused:
        QCOMPARE(inProgressMark(tripPath), shown);
        break;
    case BatchEntry::State::Done:
        QCOMPARE(doneMark(tripPath), shown);
        break;
    case BatchEntry::State::Skipped:
        QCOMPARE(skippedMark(tripPath), shown);
        break;
    case BatchEntry::State::Waiting:
        break;
    }
}

void TestBatchEntry::onlyAWaitingEntryIsConverted_data()
{
    QTest::addColumn<BatchEntry::State>("state");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("converted");

    QTest::newRow("waiting") << BatchEntry::State::Waiting << tripPath << true;
    // The state alone is not enough: an entry without a path is never left to convert.
    QTest::newRow("waiting, no path") << BatchEntry::State::Waiting << QString() << false;
    QTest::newRow("in progress") << BatchEntry::State::InProgress << tripPath << false;
    QTest::newRow("done") << BatchEntry::State::Done << tripPath << false;
    QTest::newRow("skipped") << BatchEntry::State::Skipped << tripPath << false;
    QTest::newRow("failed") << BatchEntry::State::Failed << tripPath << false;
    QTest::newRow("refused") << BatchEntry::State::Refused << tripPath << false;
}

void TestBatchEntry::onlyAWaitingEntryIsConverted()
{
    QFETCH(BatchEntry::State, state);
    QFETCH(QString, path);
    QFETCH(bool, converted);
    QCOMPARE(entryAt(path, state).isLeftToConvert(), converted);
}

void TestBatchEntry::runTakesUpAndEnds()
{
    BatchEntry entry = entryAt(tripPath);
    entry.subfolder = QStringLiteral("2019/summer");
    // Taken before the run so that a change of id by takeUp or end would show.
    const quint64 id = entry.id;

    entry.takeUp();
    QCOMPARE(entry.state, BatchEntry::State::InProgress);
    QVERIFY(!entry.outcome);
    QVERIFY(!entry.isLeftToConvert());

    // The outcome holds the reason first and the result path second; a success leaves the reason
    // empty, the failure below leaves the path empty.
    entry.end(BatchEntry::State::Done, {QString(), QStringLiteral("/out/My Trip.mkv")});
    QCOMPARE(entry.state, BatchEntry::State::Done);
    QVERIFY(entry.outcome);
    QCOMPARE(entry.outcome->resultPath, QStringLiteral("/out/My Trip.mkv"));
    // The file stays the same entry, wherever it goes in the list.
    QCOMPARE(entry.id, id);
    QCOMPARE(entry.sourcePath, tripPath);
    QCOMPARE(entry.subfolder, QStringLiteral("2019/summer"));

    // A later run takes it up anew: the outcome of the earlier one is gone.
    entry.takeUp();
    QVERIFY(!entry.outcome);
    entry.end(BatchEntry::State::Failed, {QStringLiteral("the disk is full"), QString()});
    QCOMPARE(entry.outcome->reason, QStringLiteral("the disk is full"));
    QCOMPARE(entry.shownText(), inProgressMark(tripPath));
}

void TestBatchEntry::putBackIsTheEntryBeforeTheRun()
{
    BatchEntry entry = entryAt(tripPath);
    entry.subfolder = QStringLiteral("a");
    // A copy keeps the id, so it can equal the entry again once the run is undone.
    const BatchEntry before = entry;
    entry.takeUp();
    QVERIFY(entry != before);
    entry.putBack();
    QCOMPARE(entry, before);

    // The second round goes through end as well: putBack has to undo a finished run, not just one
    // in progress.
    entry.takeUp();
    entry.end(BatchEntry::State::Refused, {QStringLiteral("same file"), QString()});
    entry.putBack();
    QCOMPARE(entry, before);
    QVERIFY(entry.isLeftToConvert());
}

void TestBatchEntry::everyEntryIsTold()
{
    // Same path and same state, yet not equal: the id tells apart a file that is listed twice.
    const BatchEntry first = entryAt(tripPath);
    const BatchEntry second = entryAt(tripPath);
    QVERIFY(first.id != second.id);
    QVERIFY(first != second);
    const BatchEntry copy = first;
    QCOMPARE(copy, first);
}

void TestBatchEntry::listCountsAndShows()
{
    // Only /a.avi and /d.avi count as left to convert. The done and the failed entry drop out, and
    // so does the waiting one without a path, though it keeps its place in the shown texts as an
    // empty string.
    const BatchList list{entryAt(QStringLiteral("/a.avi")),
                         entryAt(QStringLiteral("/b.avi"), BatchEntry::State::Done),
                         entryAt(QString()),
                         entryAt(QStringLiteral("/c.avi"), BatchEntry::State::Failed),
                         entryAt(QStringLiteral("/d.avi"))};
    QCOMPARE(list.leftToConvert(), 2);
    QCOMPARE(list.shownTexts(), (QStringList{"/a.avi", doneMark("/b.avi"), QString(),
                                             inProgressMark("/c.avi"), "/d.avi"}));
}

QTEST_GUILESS_MAIN(TestBatchEntry)
#include "tst_batchentry.moc"
