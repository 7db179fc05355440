// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/planning/batchplan.h"
#include "batch/remote/parallelinvocation.h"
#include "batch/report/filereport.h"
#include "batch/result/workfolders.h"
#include "batch/subtitles/subtitlecopies.h"
#include "core/app.h"
#include "core/commandline.h"
#include "core/shellquoting.h"
#include "intake/fileentrybuilder.h"
#include "runfixture.h"
#include "testentries.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <QTest>

using TestEntries::entryOf;

namespace {

// The folder of an entry's source, ending in "/", as its output path is made from it.
QString sourceFolderOf(const BatchEntry &entry)
{
    return entry.sourcePath.left(entry.sourcePath.lastIndexOf(u'/') + 1);
}

} // namespace

// The plan of a run that hands its files to GNU parallel: which files run with which command and
// output, and which are refused before anything runs.
class TestBatchPlan : public QObject
{
    Q_OBJECT

private slots:
    void plan_data();
    void plan();
    void sharedOutputNames_data();
    void sharedOutputNames();
    void sharedHostileNames_data();
    void sharedHostileNames();
    void subfolderOutputs_data();
    void subfolderOutputs();
    void rulesHoldFarApart_data();
    void rulesHoldFarApart();
    void whatStandsAtTheOutput_data();
    void whatStandsAtTheOutput();
    void noEntriesAtAll();
    void boxClearedWithoutAChosenFolder_data();
    void boxClearedWithoutAChosenFolder();
    void commandsOfEachPlace_data();
    void commandsOfEachPlace();
    void subtitlesBesideTheSource_data();
    void subtitlesBesideTheSource();
};

void TestBatchPlan::plan_data()
{
    // Sources relative to a temporary folder; "*" before a name marks it as already converted.
    QTest::addColumn<QStringList>("sources");
    QTest::addColumn<bool>("saveInSource");
    QTest::addColumn<QString>("extension");
    // "name" for a job ("renamed:name" for one whose result takes the next numbered name),
    // "same:name", "collision:name" or "source:name" for a refusal, in list order.
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("every file a job") << QStringList{"a/one.avi", "a/two.mov"} << false << ".mkv"
                                      << QStringList{"a/one.avi", "a/two.mov"};
    QTest::newRow("marked entries left out")
        << QStringList{"*a/one.avi", "a/two.mov"} << false << ".mkv" << QStringList{"a/two.mov"};
    QTest::newRow("output names the source")
        << QStringList{"a/one.mkv", "a/two.avi"} << true << ".mkv"
        << QStringList{"same:a/one.mkv", "a/two.avi"};
    QTest::newRow("output letter case differs from the source")
        << QStringList{"a/ONE.MKV"} << true << ".mkv" << QStringList{"same:a/ONE.MKV"};
    QTest::newRow("two sources, one output")
        << QStringList{"a/one.avi", "b/one.mov", "b/two.avi"} << false << ".mkv"
        << QStringList{"a/one.avi", "renamed:b/one.mov", "b/two.avi"};
    QTest::newRow("one output folder in two spellings")
        << QStringList{"a/one.avi", "link-to-a/one.mov"} << true << ".mkv"
        << QStringList{"a/one.avi", "renamed:link-to-a/one.mov"};
    QTest::newRow("output is the source of another file")
        << QStringList{"a/one.avi", "out/one.mkv"} << false << ".mkv"
        << QStringList{"source:a/one.avi", "same:out/one.mkv"};
    QTest::newRow("same base names in their own folders")
        << QStringList{"a/one.avi", "b/one.avi"} << true << ".mkv"
        << QStringList{"a/one.avi", "b/one.avi"};
}

void TestBatchPlan::plan()
{
    QFETCH(QStringList, sources);
    QFETCH(bool, saveInSource);
    QFETCH(QString, extension);
    QFETCH(QStringList, expected);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QDir root(dir.path());
    QVERIFY(root.mkpath("a") && root.mkpath("b") && root.mkpath("out"));
    QVERIFY(QFile::link(root.filePath("a"), root.filePath("link-to-a")));
    App app;
    app.theToolPath = ToolCommand(QStringLiteral("HandBrakeCLI"));
    app.thePreset = QStringLiteral("Fast 1080p30");
    app.theExtension = extension;
    TestChoices choices;
    choices.folder = root.filePath("out") + u'/';
    choices.saveInSource = saveInSource;
    choices.autoCrop = false;
    for (QString source : sources) {
        const bool marked = source.startsWith(u'*');
        source.remove(u'*');
        QFile file(root.filePath(source));
        QVERIFY(file.open(QIODevice::WriteOnly));
        app.theFiles << (marked ? entryOf(root.filePath(source), BatchEntry::State::Done)
                                : makeFileEntry(file.fileName()));
    }

    const BatchPlan plan = makeBatchPlan(app, choices);

    QVERIFY(plan.anyEntry);
    QMap<qsizetype, QString> outcome;
    for (const PlannedJob &job : plan.jobs) {
        const BatchEntry &entry = app.theFiles.at(job.entryIndex);
        QCOMPARE(job.displayPath, entry.sourcePath);
        const QString sourceFolder = sourceFolderOf(entry);
        const QString folder = saveInSource ? sourceFolder : choices.folder;
        const QString outputPlain =
            buildOutputPath(folder, entry.sourcePath, sourceFolder, extension);
        // A file whose output another file of the run has takes the next numbered name.
        const bool renamed = !job.renamedReport.isEmpty();
        QCOMPARE(job.outputPlain,
                 renamed ? WorkFolders::numberedName(outputPlain, 2) : outputPlain);
        // The conversion writes into the work folder.
        QCOMPARE(job.workPlain, WorkFolders::workPathFor(job.outputPlain));
        QCOMPARE(job.command, buildCommand(app.theToolPath, app.thePreset, false, entry.sourcePath,
                                           job.workPlain));
        outcome.insert(job.entryIndex, (renamed ? QStringLiteral("renamed:") : QString()) +
                                           root.relativeFilePath(job.displayPath));
    }
    for (const RefusedEntry &refusal : plan.refusals) {
        const BatchEntry &entry = app.theFiles.at(refusal.entryIndex);
        const QString sourceFolder = sourceFolderOf(entry);
        const QString folder = saveInSource ? sourceFolder : choices.folder;
        const QString outputPlain =
            buildOutputPath(folder, entry.sourcePath, sourceFolder, extension);
        const QMap<QString, QString> kinds{
            {BatchReport::sameFileReport(entry.sourcePath), "same:"},
            {BatchReport::outputCollisionReport(entry.sourcePath, outputPlain), "collision:"},
            {BatchReport::outputIsSourceReport(entry.sourcePath, outputPlain), "source:"},
        };
        QVERIFY2(kinds.contains(refusal.reportLines), qPrintable(refusal.reportLines));
        outcome.insert(refusal.entryIndex,
                       kinds.value(refusal.reportLines) + root.relativeFilePath(entry.sourcePath));
    }
    QCOMPARE(outcome.values(), expected);
}

void TestBatchPlan::sharedOutputNames_data()
{
    // Sources relative to a temporary folder, "@<subfolder>" after one found in a subfolder of an
    // added folder; the files that stand in out/ before the run.
    QTest::addColumn<QStringList>("sources");
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<ExistingOutput>("whenExists");
    QTest::addColumn<bool>("saveInSource");
    // In list order: the output of a job ("renamed:" before it when the report names its plain
    // name as another file's), "skipped:<output>", or "collision", "same" or "source" for a
    // refusal.
    QTest::addColumn<QStringList>("expected");
    // The whole run planned at once, as for several files at once, or file by file, as the run
    // of one file at a time does it.
    QTest::addColumn<bool>("wholeRun");

    const auto skip = ExistingOutput::Skip;
    const auto replace = ExistingOutput::Replace;
    const auto keepBoth = ExistingOutput::KeepBoth;
    for (const bool wholeRun : {true, false}) {
        const char *how = wholeRun ? "whole run" : "file by file";
        QTest::addRow("two sources, one name, %s", how)
            << QStringList{"a/clip.avi", "a/clip.mp4"} << QStringList{} << skip << false
            << QStringList{"out/clip.mkv", "renamed:out/clip (2).mkv"} << wholeRun;
        QTest::addRow("three sources, one name, another between, %s", how)
            << QStringList{"a/clip.avi", "a/other.avi", "b/clip.mp4", "a/clip.mov"} << QStringList{}
            << skip << false
            << QStringList{"out/clip.mkv", "out/other.mkv", "renamed:out/clip (2).mkv",
                           "renamed:out/clip (3).mkv"}
            << wholeRun;
        QTest::addRow("beside the sources, one folder in two spellings, %s", how)
            << QStringList{"a/clip.avi", "link-to-a/clip.mp4"} << QStringList{} << skip << true
            << QStringList{"a/clip.mkv", "renamed:link-to-a/clip (2).mkv"} << wholeRun;
        QTest::addRow("outputs existing, replaced, %s", how)
            << QStringList{"a/clip.avi", "a/clip.mp4"}
            << QStringList{"out/clip.mkv", "out/clip (2).mkv"} << replace << false
            << QStringList{"out/clip.mkv", "renamed:out/clip (2).mkv"} << wholeRun;
        QTest::addRow("plain output existing, skipped, %s", how)
            << QStringList{"a/clip.avi", "a/clip.mp4"} << QStringList{"out/clip.mkv"} << skip
            << false << QStringList{"skipped:out/clip.mkv", "renamed:out/clip (2).mkv"} << wholeRun;
        QTest::addRow("numbered output existing, skipped, %s", how)
            << QStringList{"a/clip.avi", "a/clip.mp4"} << QStringList{"out/clip (2).mkv"} << skip
            << false << QStringList{"out/clip.mkv", "skipped:out/clip (2).mkv"} << wholeRun;
        QTest::addRow("plain output existing, both kept, %s", how)
            << QStringList{"a/clip.avi", "a/clip.mp4"} << QStringList{"out/clip.mkv"} << keepBoth
            << false << QStringList{"out/clip (2).mkv", "renamed:out/clip (3).mkv"} << wholeRun;
        QTest::addRow("numbered output existing, both kept, %s", how)
            << QStringList{"a/clip.avi", "a/clip.mp4", "a/clip.mov"}
            << QStringList{"out/clip (2).mkv", "out/clip (3).mkv", "out/CLIP (5).MKV"} << keepBoth
            << false
            << QStringList{"out/clip.mkv", "renamed:out/clip (4).mkv", "renamed:out/clip (5).mkv"}
            << wholeRun;
        QTest::addRow("subfolders of added folders, %s", how)
            << QStringList{"a/2019/clip.avi@2019", "a/2020/clip.avi@2020", "a/2019/clip.mp4@2019"}
            << QStringList{} << skip << false
            << QStringList{"out/2019/clip.mkv", "out/2020/clip.mkv",
                           "renamed:out/2019/clip (2).mkv"}
            << wholeRun;
        QTest::addRow("a numbered name is a source of the batch, %s", how)
            << QStringList{"a/clip.avi", "a/clip.mp4", "out/clip (2).mkv"} << QStringList{}
            << replace << false << QStringList{"out/clip.mkv", "renamed:out/clip (3).mkv", "same"}
            << wholeRun;
        QTest::addRow("the plain output is a source of the batch, %s", how)
            << QStringList{"a/clip.avi", "a/clip.mp4", "out/clip.mkv"} << QStringList{} << keepBoth
            << false << QStringList{"source", "source", "same"} << wholeRun;
        QTest::addRow("one source listed twice, %s", how)
            << QStringList{"a/clip.avi", "a/clip.avi", "a/clip.mp4"} << QStringList{} << skip
            << false << QStringList{"out/clip.mkv", "collision", "renamed:out/clip (2).mkv"}
            << wholeRun;
    }
}

void TestBatchPlan::sharedOutputNames()
{
    QFETCH(QStringList, sources);
    QFETCH(QStringList, existing);
    QFETCH(ExistingOutput, whenExists);
    QFETCH(bool, saveInSource);
    QFETCH(QStringList, expected);
    QFETCH(bool, wholeRun);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QDir root(dir.path());
    QVERIFY(root.mkpath("a/2019") && root.mkpath("a/2020") && root.mkpath("b") &&
            root.mkpath("out"));
    QVERIFY(QFile::link(root.filePath("a"), root.filePath("link-to-a")));
    for (const QString &name : existing) {
        QFile file(root.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    App app;
    app.theToolPath = ToolCommand(QStringLiteral("HandBrakeCLI"));
    app.thePreset = QStringLiteral("Fast 1080p30");
    app.theExtension = QStringLiteral(".mkv");
    TestChoices choices;
    choices.folder = root.filePath("out") + u'/';
    choices.saveInSource = saveInSource;
    choices.whenExists = whenExists;
    for (const QString &source : sources) {
        const QStringList parts = source.split(u'@');
        QFile file(root.filePath(parts.first()));
        QVERIFY(file.exists() || file.open(QIODevice::WriteOnly));
        app.theFiles << makeFileEntry(file.fileName(), parts.value(1));
    }

    BatchPlan plan;
    if (wholeRun) {
        plan = makeBatchPlan(app, choices);
    } else {
        BatchPlanner planner(app, choices);
        planner.addSources(app.theFiles);
        for (qsizetype entry = 0; entry < app.theFiles.size(); ++entry) {
            std::variant<PlannedJob, RefusedEntry> planned =
                planner.plan(entry, app.theFiles.at(entry));
            if (auto *job = std::get_if<PlannedJob>(&planned))
                plan.jobs << *job;
            else
                plan.refusals << std::get<RefusedEntry>(planned);
        }
    }

    // The name that the entry's result would have alone.
    const auto plainOutputOf = [&](const BatchEntry &entry) {
        const QString sourceFolder = sourceFolderOf(entry);
        QString folder = saveInSource ? sourceFolder : choices.folder;
        if (!saveInSource && !entry.subfolder.isEmpty())
            folder += entry.subfolder + u'/';
        return buildOutputPath(folder, entry.sourcePath, sourceFolder, ".mkv");
    };
    QMap<qsizetype, QString> outcome;
    for (const PlannedJob &job : std::as_const(plan.jobs)) {
        const BatchEntry &entry = app.theFiles.at(job.entryIndex);
        // HandBrakeCLI writes the result under its own name in the work folder.
        QCOMPARE(job.workPlain, WorkFolders::workPathFor(job.outputPlain));
        QVERIFY2(job.command.contains(QStringLiteral(" -o ") + shellQuoted(job.workPlain)),
                 qPrintable(job.command));
        QCOMPARE(job.replaceExisting, whenExists == ExistingOutput::Replace);
        QString renamed;
        if (!job.renamedReport.isEmpty()) {
            QCOMPARE(job.renamedReport,
                     BatchReport::outputRenamedReport(entry.sourcePath, job.outputPlain,
                                                      plainOutputOf(entry)));
            renamed = QStringLiteral("renamed:");
        }
        outcome.insert(job.entryIndex, renamed + root.relativeFilePath(job.outputPlain));
    }
    for (const RefusedEntry &refusal : std::as_const(plan.refusals)) {
        const BatchEntry &entry = app.theFiles.at(refusal.entryIndex);
        const QString plain = plainOutputOf(entry);
        if (refusal.skipped) {
            const QString output = refusal.reportLines.section(u'\'', 3, 3);
            QCOMPARE(refusal.reportLines, BatchReport::skippedReport(entry.sourcePath, output));
            outcome.insert(refusal.entryIndex,
                           QStringLiteral("skipped:") + root.relativeFilePath(output));
            continue;
        }
        const QMap<QString, QString> kinds{
            {BatchReport::sameFileReport(entry.sourcePath), "same"},
            {BatchReport::outputCollisionReport(entry.sourcePath, plain), "collision"},
            {BatchReport::outputIsSourceReport(entry.sourcePath, plain), "source"},
        };
        QVERIFY2(kinds.contains(refusal.reportLines), qPrintable(refusal.reportLines));
        outcome.insert(refusal.entryIndex, kinds.value(refusal.reportLines));
    }
    QCOMPARE(outcome.values(), expected);
}

void TestBatchPlan::sharedHostileNames_data()
{
    QTest::addColumn<QString>("name");
    for (const auto &[row, text] : TestFiles::hostileTexts()) {
        // The list takes no path with a line break or a NUL, nor one that is not UTF-8.
        const QString name = QString::fromUtf8(text);
        if (name.toUtf8() != text || text.contains('\n') || text.contains('\r') ||
            text.contains('\0'))
            continue;
        QTest::newRow(row) << name;
    }
}

void TestBatchPlan::sharedHostileNames()
{
    QFETCH(QString, name);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QDir root(dir.path());
    QVERIFY(root.mkpath(QFileInfo(root.filePath(QStringLiteral("a/") + name)).path()) &&
            root.mkpath("out"));
    App app;
    app.theToolPath = ToolCommand(QStringLiteral("HandBrakeCLI"));
    app.thePreset = QStringLiteral("Fast 1080p30");
    app.theExtension = QStringLiteral(".mkv");
    for (const QString &extension : {QStringLiteral(".avi"), QStringLiteral(".mp4")}) {
        QFile file(root.filePath(QStringLiteral("a/") + name + extension));
        QVERIFY(file.open(QIODevice::WriteOnly));
        app.theFiles << makeFileEntry(file.fileName());
    }
    TestChoices choices;
    choices.folder = root.filePath("out") + u'/';

    const BatchPlan plan = makeBatchPlan(app, choices);

    QCOMPARE(plan.refusals.size(), 0);
    QCOMPARE(plan.jobs.size(), 2);
    const QString baseName = QFileInfo(name).fileName();
    const QString plain = root.filePath(QStringLiteral("out/") + baseName + QStringLiteral(".mkv"));
    const QString numbered =
        root.filePath(QStringLiteral("out/") + baseName + QStringLiteral(" (2).mkv"));
    QCOMPARE(plan.jobs.at(0).outputPlain, plain);
    QCOMPARE(plan.jobs.at(1).outputPlain, numbered);
    QCOMPARE(plan.jobs.at(1).renamedReport,
             BatchReport::outputRenamedReport(plan.jobs.at(1).displayPath, numbered, plain));
    // The command names the numbered work path as one quoted word.
    QCOMPARE(plan.jobs.at(1).workPlain, WorkFolders::workPathFor(numbered));
    QVERIFY2(plan.jobs.at(1).command.contains(QStringLiteral(" -o ") +
                                              shellQuoted(plan.jobs.at(1).workPlain)),
             qPrintable(plan.jobs.at(1).command));
}

void TestBatchPlan::subfolderOutputs_data()
{
    QTest::addColumn<bool>("saveInSource");
    QTest::addColumn<QString>("output"); // relative to the test folder; empty: refused

    // The subfolder of the entry, 2019/Summer, is repeated below the chosen folder.
    QTest::newRow("same subfolder below the output folder") << false << "out/2019/Summer/one.mkv";
    QTest::newRow("Save in source folder keeps it beside its source")
        << true << "a/2019/Summer/one.mkv";
}

void TestBatchPlan::subfolderOutputs()
{
    QFETCH(bool, saveInSource);
    QFETCH(QString, output);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QDir root(dir.path());
    QVERIFY(root.mkpath("a/2019/Summer") && root.mkpath("out"));
    QFile source(root.filePath("a/2019/Summer/one.avi"));
    QVERIFY(source.open(QIODevice::WriteOnly));
    // A file stands where the second file's output folder would have to be made.
    QFile blocker(root.filePath("out/taken"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    App app;
    app.theExtension = QStringLiteral(".mkv");
    app.theFiles << makeFileEntry(source.fileName(), QStringLiteral("2019/Summer"))
                 << makeFileEntry(source.fileName(), QStringLiteral("taken/deeper"));
    TestChoices choices;
    choices.folder = root.filePath("out") + u'/';
    choices.saveInSource = saveInSource;

    const BatchPlan plan = makeBatchPlan(app, choices);

    QCOMPARE(plan.jobs.size(), 1);
    QCOMPARE(plan.jobs.first().outputPlain, root.filePath(output));
    QVERIFY(QFileInfo(QFileInfo(plan.jobs.first().outputPlain).path()).isDir());
    // HandBrakeCLI writes into the work folder of that same subfolder.
    const QString workPlain = plan.jobs.first().workPlain;
    QCOMPARE(QFileInfo(QFileInfo(workPlain).path()).path(),
             QFileInfo(root.filePath(output)).path());
    QVERIFY(plan.jobs.first().command.contains(shellQuoted(workPlain)));
    QCOMPARE(plan.refusals.size(), 1);
    if (saveInSource) {
        // Beside its source, the second entry would write the same output.
        QCOMPARE(plan.refusals.first().reportLines,
                 BatchReport::outputCollisionReport(source.fileName(), root.filePath(output)));
        QVERIFY(!QFileInfo::exists(root.filePath("out/2019")));
        return;
    }
    QCOMPARE(plan.refusals.first().reportLines,
             BatchReport::outputFolderReport(source.fileName(), root.filePath("out/taken/deeper")));
}

void TestBatchPlan::rulesHoldFarApart_data()
{
    // The first and the last file of a long list, relative to a temporary folder, and what each
    // becomes: "job", "renamed" for a job whose result takes the next numbered name, or "same" or
    // "source" for a refusal.
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<bool>("saveInSource");
    QTest::addColumn<QString>("firstBecomes");
    QTest::addColumn<QString>("lastBecomes");
    // Entries per slice of the planning; 0 plans them all at once.
    QTest::addColumn<int>("slice");

    for (const int slice : {0, 7}) {
        const char *how = slice == 0 ? "all at once" : "in slices";
        QTest::addRow("two sources, one output, %s", how) << "a/clip.avi"
                                                          << "b/clip.mov" << false << "job"
                                                          << "renamed" << slice;
        QTest::addRow("one output folder in two spellings, %s", how)
            << "a/clip.avi"
            << "link-to-a/clip.mov" << true << "job"
            << "renamed" << slice;
        QTest::addRow("output is the source of the last file, %s", how)
            << "a/clip.avi"
            << "out/clip.mkv" << false << "source"
            << "same" << slice;
    }
}

void TestBatchPlan::rulesHoldFarApart()
{
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(bool, saveInSource);
    QFETCH(QString, firstBecomes);
    QFETCH(QString, lastBecomes);
    QFETCH(int, slice);
    constexpr int between = 3000;

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QDir root(dir.path());
    QVERIFY(root.mkpath("a") && root.mkpath("b") && root.mkpath("out") && root.mkpath("many"));
    QVERIFY(QFile::link(root.filePath("a"), root.filePath("link-to-a")));
    App app;
    app.theExtension = QStringLiteral(".mkv");
    TestChoices choices;
    choices.folder = root.filePath("out") + u'/';
    choices.saveInSource = saveInSource;
    QStringList sources{first};
    for (int i = 0; i < between; ++i)
        sources << QStringLiteral("many/clip %1.avi").arg(i);
    sources << last;
    for (const QString &source : std::as_const(sources)) {
        QFile file(root.filePath(source));
        QVERIFY(file.open(QIODevice::WriteOnly));
        app.theFiles << makeFileEntry(file.fileName());
    }

    BatchPlan plan;
    if (slice == 0) {
        plan = makeBatchPlan(app, choices);
    } else {
        BatchPlanner planner(app, choices);
        BatchPlanning planning(app, planner);
        while (!planning.isDone())
            plan.add(planning.planNext(slice));
    }

    const qsizetype lastIndex = app.theFiles.size() - 1;
    QMap<qsizetype, QString> outcome;
    for (const PlannedJob &job : std::as_const(plan.jobs))
        outcome.insert(job.entryIndex, job.renamedReport.isEmpty() ? QStringLiteral("job")
                                                                   : QStringLiteral("renamed"));
    for (const RefusedEntry &refusal : std::as_const(plan.refusals)) {
        const BatchEntry &entry = app.theFiles.at(refusal.entryIndex);
        const QString outputPlain = root.filePath(
            (saveInSource ? QFileInfo(entry.sourcePath).path() : root.filePath("out")) + u'/' +
            QFileInfo(entry.sourcePath).completeBaseName() + app.theExtension);
        const QMap<QString, QString> kinds{
            {BatchReport::sameFileReport(entry.sourcePath), "same"},
            {BatchReport::outputCollisionReport(entry.sourcePath, outputPlain), "collision"},
            {BatchReport::outputIsSourceReport(entry.sourcePath, outputPlain), "source"},
        };
        QVERIFY2(kinds.contains(refusal.reportLines), qPrintable(refusal.reportLines));
        outcome.insert(refusal.entryIndex, kinds.value(refusal.reportLines));
    }
    QCOMPARE(outcome.size(), app.theFiles.size());
    QCOMPARE(outcome.value(0), firstBecomes);
    QCOMPARE(outcome.value(lastIndex), lastBecomes);
    // Every file between is a job of its own.
    QCOMPARE(std::count(outcome.cbegin(), outcome.cend(), QStringLiteral("job")),
             between + (firstBecomes == "job") + (lastBecomes == "job"));
}

void TestBatchPlan::whatStandsAtTheOutput_data()
{
    // What stands at out/one.mkv before the run: "file", "link to nothing", "file ONE.MKV" (a
    // name in another case) or "nothing"; and whether the file is skipped, with "Skip" chosen.
    QTest::addColumn<QString>("atOutput");
    QTest::addColumn<bool>("skipped");
    // The whole run planned at once, as for several files at once, or the file planned alone,
    // as the run of one file at a time does it.
    QTest::addColumn<bool>("wholeRun");

    for (const bool wholeRun : {true, false}) {
        const char *how = wholeRun ? "whole run" : "one file";
        QTest::addRow("a file, %s", how) << "file" << true << wholeRun;
        QTest::addRow("a link to nothing, %s", how) << "link to nothing" << true << wholeRun;
        QTest::addRow("another name in another case, %s", how)
            << "file ONE.MKV" << false << wholeRun;
        QTest::addRow("nothing, %s", how) << "nothing" << false << wholeRun;
    }
}

void TestBatchPlan::whatStandsAtTheOutput()
{
    QFETCH(QString, atOutput);
    QFETCH(bool, skipped);
    QFETCH(bool, wholeRun);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QDir root(dir.path());
    QVERIFY(root.mkpath("a") && root.mkpath("out"));
    QFile source(root.filePath("a/one.avi"));
    QVERIFY(source.open(QIODevice::WriteOnly));
    const QString output = root.filePath("out/one.mkv");
    if (atOutput == u"file") {
        QFile file(output);
        QVERIFY(file.open(QIODevice::WriteOnly));
    } else if (atOutput == u"link to nothing") {
        QVERIFY(QFile::link(root.filePath("out/gone.mkv"), output));
    } else if (atOutput == u"file ONE.MKV") {
        QFile file(root.filePath("out/ONE.MKV"));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    App app;
    app.theExtension = QStringLiteral(".mkv");
    app.theFiles << makeFileEntry(source.fileName());
    TestChoices choices;
    choices.folder = root.filePath("out") + u'/';
    choices.whenExists = ExistingOutput::Skip;

    BatchPlan plan;
    if (wholeRun) {
        plan = makeBatchPlan(app, choices);
    } else {
        BatchPlanner planner(app, choices);
        planner.addSources(app.theFiles);
        std::variant<PlannedJob, RefusedEntry> planned = planner.plan(0, app.theFiles.at(0));
        if (auto *job = std::get_if<PlannedJob>(&planned))
            plan.jobs << *job;
        else
            plan.refusals << std::get<RefusedEntry>(planned);
    }

    if (skipped) {
        QCOMPARE(plan.jobs.size(), 0);
        QCOMPARE(plan.refusals.size(), 1);
        QVERIFY(plan.refusals.first().skipped);
        QCOMPARE(plan.refusals.first().reportLines,
                 BatchReport::skippedReport(source.fileName(), output));
    } else {
        QCOMPARE(plan.refusals.size(), 0);
        QCOMPARE(plan.jobs.size(), 1);
        QCOMPARE(plan.jobs.first().outputPlain, output);
    }
}

void TestBatchPlan::noEntriesAtAll()
{
    App app;
    app.theFiles = BatchList{BatchEntry(), BatchEntry()};
    TestChoices choices;
    choices.folder = QStringLiteral("/tmp/");
    const BatchPlan plan = makeBatchPlan(app, choices);
    QVERIFY(!plan.anyEntry);
    QVERIFY(plan.jobs.isEmpty());
    QVERIFY(plan.refusals.isEmpty());
}

void TestBatchPlan::boxClearedWithoutAChosenFolder_data()
{
    QTest::addColumn<QString>("folderText");
    QTest::addColumn<QString>("subfolder");

    QTest::newRow("a file of the added folder") << ""
                                                << "";
    QTest::newRow("a file of a subfolder") << ""
                                           << "2019/Summer";
    // Blanks count as no folder, just like an empty text.
    QTest::newRow("a folder text of blanks") << "  "
                                             << "2019/Summer";
}

void TestBatchPlan::boxClearedWithoutAChosenFolder()
{
    QFETCH(QString, folderText);
    QFETCH(QString, subfolder);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QDir root(dir.path());
    QVERIFY(root.mkpath("sources") && root.mkpath("working"));
    QFile source(root.filePath("sources/one.avi"));
    QVERIFY(source.open(QIODevice::WriteOnly));
    // An empty output folder would be a path relative to the program's working folder.
    const QString workingBefore = QDir::currentPath();
    const auto restoreWorking = qScopeGuard([&workingBefore] { QDir::setCurrent(workingBefore); });
    QVERIFY(QDir::setCurrent(root.filePath("working")));
    App app;
    app.theExtension = QStringLiteral(".mkv");
    app.theFiles << makeFileEntry(source.fileName(), subfolder);
    // Ticking "Save in source folder" emptied the folder text before the run started.
    TestChoices choices;
    choices.folder = folderText;
    choices.saveInSource = true;
    BatchPlanner planner(app, choices);

    // The user clears the box while the run is under way.
    choices.saveInSource = false;
    const auto planned = planner.plan(0, app.theFiles.first());

    const auto *refusal = std::get_if<RefusedEntry>(&planned);
    QVERIFY(refusal);
    QCOMPARE(refusal->reportLines, BatchReport::noFolderReport());
    QCOMPARE(refusal->reason, App::ltErrNoFolder());
    QVERIFY(!refusal->skipped);
    // Nothing was made anywhere: not in the working folder, not beside the source.
    QCOMPARE(QDir(root.filePath("working"))
                 .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList());
    QCOMPARE(QDir(root.filePath("sources"))
                 .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{"one.avi"});
}

void TestBatchPlan::commandsOfEachPlace_data()
{
    QTest::addColumn<QString>("preset");
    QTest::addColumn<bool>("usersOwn");

    QTest::newRow("HandBrakeCLI's own preset") << "Fast 1080p30" << false;
    // The quotes in the name have to survive the quoting for the shell as well as the escaping in
    // the JSON.
    QTest::newRow("the user's own preset") << "Tiny \"360\"" << true;
}

void TestBatchPlan::commandsOfEachPlace()
{
    QFETCH(QString, preset);
    QFETCH(bool, usersOwn);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString source = dir.filePath("my clip.avi");
    QFile file(source);
    QVERIFY(file.open(QIODevice::WriteOnly));
    App app;
    app.theToolPath = ToolCommand(QStringLiteral("HandBrakeCLI"));
    app.theExtension = QStringLiteral(".mkv");
    app.thePreset = preset;
    const UserPreset own{"Tiny \"360\"", dir.filePath("my presets.json"),
                         R"({"PresetList":[{"PresetName":"Tiny \"360\""}]})", "x264"};
    app.theUserPresets = {own};
    app.theFiles << makeFileEntry(source);
    TestChoices choices;
    choices.saveInSource = true;

    const BatchPlan plan = makeBatchPlan(app, choices);
    QCOMPARE(plan.jobs.size(), 1);
    const PlannedJob &job = plan.jobs.at(0);
    // HandBrakeCLI writes into the output folder's work folder, under the output's own name.
    QCOMPARE(QFileInfo(job.workPlain).fileName(), QStringLiteral("my clip.mkv"));
    QCOMPARE(QFileInfo(QFileInfo(job.workPlain).path()).path(), dir.path());
    const QString workerSource = QStringLiteral("in/my clip.avi");
    const QString workerOutput = QStringLiteral("my clip.mkv");
    const auto converting = [&preset](const QString &sourcePath, const QString &outputPath,
                                      const PresetFile &presetFile) {
        return buildCommand(ToolCommand(QStringLiteral("HandBrakeCLI")), preset, true, sourcePath,
                            outputPath, presetFile);
    };
    if (!usersOwn) {
        // The command as ever but for the folder after -o, on every computer.
        QCOMPARE(job.command, converting(source, job.workPlain, {}));
        QCOMPARE(job.sharedFolderCommand, job.command);
        QCOMPARE(job.workerCommand, converting(workerSource, workerOutput, {}));
        QCOMPARE(job.userPresetName, QString());
        return;
    }
    // This computer reads the preset's file; the others get the preset within the command.
    QCOMPARE(job.command, converting(source, job.workPlain, PresetFile::at(own.file)));
    QCOMPARE(job.sharedFolderCommand,
             withPresetFileSent(own.singlePresetFile,
                                converting(source, job.workPlain, PresetFile::sent())));
    QCOMPARE(job.workerCommand,
             withPresetFileSent(own.singlePresetFile,
                                converting(workerSource, workerOutput, PresetFile::sent())));
    QCOMPARE(job.userPresetName, own.name);
    QCOMPARE(job.userPresetEncoder, QStringLiteral("x264"));
}

void TestBatchPlan::subtitlesBesideTheSource_data()
{
    QTest::addColumn<bool>("taken");
    QTest::newRow("option on") << true;
    QTest::newRow("option off") << false;
}

void TestBatchPlan::subtitlesBesideTheSource()
{
    QFETCH(bool, taken);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString source = dir.filePath("my clip.avi");
    // Beside it: its subtitles (one in Latin-1, one whose name holds a comma), and another
    // video's subtitle.
    const QStringList besideIt{"my clip.avi", "my clip.srt", "my clip.fr.srt", "my clip.a,b.ass",
                               "my clip 2.srt"};
    for (const QString &name : besideIt) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        if (name == QStringLiteral("my clip.srt"))
            file.write("\xe9t\xe9");
        if (name.endsWith(QStringLiteral(".ass")))
            file.write("[Script Info]\n");
    }
    App app;
    app.theToolPath = ToolCommand(QStringLiteral("HandBrakeCLI"));
    app.theExtension = QStringLiteral(".mkv");
    app.thePreset = QStringLiteral("Fast 1080p30");
    app.theFiles << makeFileEntry(source);
    TestChoices choices;
    choices.saveInSource = true;
    choices.takeSubtitles = taken;

    BatchPlan plan = makeBatchPlan(app, choices);
    QCOMPARE(plan.jobs.size(), 1);
    PlannedJob &job = plan.jobs[0];
    const QString workFolder = QFileInfo(job.workPlain).path();
    const auto converting = [&app, &source, &job](const QString &subtitleArguments) {
        return buildCommand(app.theToolPath, app.thePreset, true, source, job.workPlain, {},
                            subtitleArguments);
    };
    const auto workFolderEntries = [&workFolder] {
        return QDir(workFolder)
            .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    };
    // Nothing is made for them as the run is planned.
    QCOMPARE(workFolderEntries(), QStringList());
    if (!taken) {
        QCOMPARE(job.subtitlesBeside, QList<SubtitleBeside>());
        QCOMPARE(job.command, converting({}));
        return;
    }
    // Found beside it, the one with a language first; the command runs in the work folder.
    const QStringList names{"my clip.fr.srt", "my clip.srt", "my clip.a,b.ass"};
    QCOMPARE(job.subtitlesBeside,
             (QList<SubtitleBeside>{
                 {QFile::encodeName(dir.filePath(names.at(0))), SubtitleBeside::Format::Srt, "fre"},
                 {QFile::encodeName(dir.filePath(names.at(1))), SubtitleBeside::Format::Srt, {}},
                 {QFile::encodeName(dir.filePath(names.at(2))), SubtitleBeside::Format::Ssa, {}}}));
    const QString inWorkFolder = "cd " + shellQuoted(workFolder) + " && ";
    QCOMPARE(job.command, inWorkFolder + converting({}));

    // As the conversion starts: copies of plain names in the work folder, which the commands
    // name.
    const TakenSubtitles subtitles =
        SubtitleCopies::take(job.subtitlesBeside, job.workPlain, job.displayPath);
    job.makeCommands(subtitles.arguments, subtitles.workerArguments);
    QCOMPARE(subtitles.report, QString());
    QCOMPARE(subtitles.copies.size(), names.size());
    QStringList copyNames;
    for (qsizetype index = 0; index < names.size(); ++index) {
        const QFileInfo copy(subtitles.copies.at(index));
        QCOMPARE(copy.path(), workFolder);
        QVERIFY(!copy.isSymLink());
        QCOMPARE(TestFiles::contentOf(copy.filePath()),
                 TestFiles::contentOf(dir.filePath(names.at(index))));
        QVERIFY2(QRegularExpression(QStringLiteral("^subtitle-[0-9]+\\.(srt|ass)$"))
                     .match(copy.fileName())
                     .hasMatch(),
                 qPrintable(copy.fileName()));
        copyNames << copy.fileName();
    }
    QCOMPARE(job.command,
             inWorkFolder +
                 converting(subtitleFileArguments(
                     {{copyNames.at(0), copyNames.at(1)}, {"fre"}, {"UTF-8", "ISO-8859-1"}},
                     {{copyNames.at(2)}, {}})));
    QCOMPARE(job.sharedFolderCommand, job.command);
    // A worker gets them sent beside the source, and removes them with it.
    const auto onWorker = [&copyNames](qsizetype index) { return "in/" + copyNames.at(index); };
    QCOMPARE(
        job.workerCommand,
        ParallelInvocation::withSentFolderRemoved(buildCommand(
            app.theToolPath, app.thePreset, true, "in/my clip.avi", "my clip.mkv", {},
            subtitleFileArguments({{onWorker(0), onWorker(1)}, {"fre"}, {"UTF-8", "ISO-8859-1"}},
                                  {{onWorker(2)}, {}}))));
    for (const QString &copy : subtitles.copies)
        WorkFolders::removeResult(copy);
    WorkFolders::removeIfEmpty(job.workPlain);
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc file has to be included
// below because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestBatchPlan)
#include "tst_batchplan.moc"
