// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/run/slicedplanning.h"
#include "core/app.h"
#include "intake/fileentrybuilder.h"
#include "testchoices.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The planning of a whole run goes a slice at a time, gives the event loop its turn between
// slices, and stops as soon as the run that started it has ended.
class TestSlicedPlanning : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void plansEveryEntryOnce_data();
    void plansEveryEntryOnce();
    void endsWithItsRun_data();
    void endsWithItsRun();

private:
    // A list of this many files in a temporary folder, each to be converted.
    void makeEntries(int count);
    std::unique_ptr<SlicedPlanning> makePlanning();
    // Lets every step queued so far run, and no more.
    void runQueuedSteps();

    std::unique_ptr<QTemporaryDir> folder;
    App app;
    TestChoices choices;
    std::unique_ptr<BatchPlanner> planner;
    bool runGoesOn = true;
    QList<qsizetype> plannedEntries;
    int plansTaken = 0;
    // When set, the run ends as it takes the plan of this number.
    int endAtPlan = -1;
    bool planned = false;
};

// More than the most entries that a slice plans before the event loop gets its turn.
constexpr int manyEntries = 2500;

void TestSlicedPlanning::init()
{
    folder = std::make_unique<QTemporaryDir>();
    QVERIFY(folder->isValid());
    app = App{};
    app.theExtension = QStringLiteral(".mkv");
    choices.folder = QDir(folder->path()).filePath("out") + u'/';
    QVERIFY(QDir(folder->path()).mkpath("out"));
    runGoesOn = true;
    plannedEntries.clear();
    plansTaken = 0;
    endAtPlan = -1;
    planned = false;
}

void TestSlicedPlanning::cleanup()
{
    planner.reset();
    folder.reset();
}

void TestSlicedPlanning::makeEntries(int count)
{
    const QDir root(folder->path());
    for (int i = 0; i < count; ++i) {
        QFile file(root.filePath(QStringLiteral("clip %1.avi").arg(i)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        app.theFiles << makeFileEntry(file.fileName());
    }
    planner = std::make_unique<BatchPlanner>(app, choices);
}

std::unique_ptr<SlicedPlanning> TestSlicedPlanning::makePlanning()
{
    return std::make_unique<SlicedPlanning>(
        app, *planner,
        SlicedPlanning::Steps{[this] { return runGoesOn; },
                              [this](BatchPlan plan) {
                                  ++plansTaken;
                                  for (const PlannedJob &job : std::as_const(plan.jobs))
                                      plannedEntries << job.entryIndex;
                                  for (const RefusedEntry &refusal : std::as_const(plan.refusals))
                                      plannedEntries << refusal.entryIndex;
                                  if (plansTaken == endAtPlan)
                                      runGoesOn = false;
                              },
                              [this] { planned = true; }});
}

void TestSlicedPlanning::runQueuedSteps()
{
    // Steps queued to the event loop run in their order: this one comes after those before it.
    bool reached = false;
    QMetaObject::invokeMethod(
        this, [&reached] { reached = true; }, Qt::QueuedConnection);
    QTRY_VERIFY_WITH_TIMEOUT(reached, 30000);
}

void TestSlicedPlanning::plansEveryEntryOnce_data()
{
    QTest::addColumn<int>("entries");
    // More entries than one slice can hold: the event loop has its turn before the last.
    QTest::addColumn<bool>("severalSlices");

    QTest::newRow("one entry") << 1 << false;
    QTest::newRow("a few entries") << 40 << false;
    QTest::newRow("many entries") << manyEntries << true;
}

void TestSlicedPlanning::plansEveryEntryOnce()
{
    QFETCH(int, entries);
    QFETCH(bool, severalSlices);
    makeEntries(entries);
    const std::unique_ptr<SlicedPlanning> planning = makePlanning();

    planning->start();
    if (severalSlices)
        QVERIFY(!planned);
    QTRY_VERIFY_WITH_TIMEOUT(planned, 60000);

    QList<qsizetype> everyEntry;
    for (qsizetype entry = 0; entry < entries; ++entry)
        everyEntry << entry;
    QCOMPARE(plannedEntries, everyEntry);
    if (severalSlices)
        QCOMPARE_GT(plansTaken, 1);
}

void TestSlicedPlanning::endsWithItsRun_data()
{
    // How the run ends: "while taking" a plan, "between slices" or by "letting go" of the
    // planning between slices.
    QTest::addColumn<QString>("how");

    QTest::newRow("while taking a plan") << "while taking";
    QTest::newRow("between slices") << "between slices";
    QTest::newRow("the planning let go between slices") << "letting go";
}

void TestSlicedPlanning::endsWithItsRun()
{
    QFETCH(QString, how);
    makeEntries(manyEntries);
    std::unique_ptr<SlicedPlanning> planning = makePlanning();
    if (how == "while taking")
        endAtPlan = 1;

    planning->start();
    QVERIFY(!planned);
    const int takenBeforeTheEnd = plansTaken;
    if (how == "while taking")
        QCOMPARE(takenBeforeTheEnd, 1);
    else if (how == "between slices")
        runGoesOn = false;
    else
        planning.reset();

    runQueuedSteps();
    QCOMPARE(plansTaken, takenBeforeTheEnd);
    QVERIFY(!planned);
}

QTEST_GUILESS_MAIN(TestSlicedPlanning)
#include "tst_slicedplanning.moc"
