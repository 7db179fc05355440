// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/run/runjobs.h"

#include "batch/report/filereport.h"
#include "batch/result/conversioncheck.h"
#include "batch/result/folderpresence.h"
#include "batch/result/workfolders.h"
#include "batch/run/jobroom.h"
#include "batch/subtitles/subtitlecopies.h"

#include <QFileInfo>

#include <algorithm>
#include <utility>

// Keeps the state of each planned job, from planning to its settled end, under the index that
// add() gave it. The planned jobs and their states are two lists in step, so both grow together
// and are emptied together. A job normally goes from Planned to Running, Checking and Settled; one
// that is settled before its start was noted waits in FailedUnstarted. The phase decides which
// jobs count as under way when room is judged and whose output may still be removed. Questions
// about room, folders and subtitles go to helpers, which get the job's paths from here.
void RunJobs::clear()
{
    planned.clear();
    states.clear();
    tryCounts.clear();
}

qsizetype RunJobs::add(PlannedJob job)
{
    planned.append(std::move(job));
    states.append(State{});
    return planned.size() - 1;
}

// Searches in order, so the first job with this entry wins; an entry without a job gives no value.
std::optional<qsizetype> RunJobs::jobOfEntry(qsizetype entryIndex) const
{
    const auto job =
        std::find_if(planned.cbegin(), planned.cend(), [entryIndex](const PlannedJob &each) {
            return each.entryIndex == entryIndex;
        });
    if (job == planned.cend())
        return std::nullopt;
    return job - planned.cbegin();
}

bool RunJobs::hasStarted(qsizetype job) const
{
    const Phase phase = states.at(job).phase;
    return phase != Phase::Planned && phase != Phase::FailedUnstarted;
}

// A job in Checking has ended but is not settled: its command is over, its outcome still open.
bool RunJobs::hasEnded(qsizetype job) const
{
    const Phase phase = states.at(job).phase;
    return phase != Phase::Planned && phase != Phase::Running;
}

bool RunJobs::isSettled(qsizetype job) const
{
    const Phase phase = states.at(job).phase;
    return phase == Phase::Settled || phase == Phase::FailedUnstarted;
}

// A start can be noted after the job was settled. FailedUnstarted then becomes Settled instead of
// Running, so a finished job does not come back to life, yet its start time is still recorded.
void RunJobs::start(qsizetype job, qint64 atMs, int waitsBefore)
{
    State &state = states[job];
    state.phase = state.phase == Phase::FailedUnstarted ? Phase::Settled : Phase::Running;
    state.startedAtMs = atMs;
    state.waitsBefore = waitsBefore;
}

// Only a job in Checking goes back to Running; in any other phase the call changes nothing. The
// start time and wait count stay those of the first start.
void RunJobs::runAgain(qsizetype job)
{
    if (states.at(job).phase == Phase::Checking)
        states[job].phase = Phase::Running;
}

// Settling twice is harmless: both end phases map to themselves. A job still Planned becomes
// FailedUnstarted, which keeps hasStarted() false for it.
void RunJobs::settle(qsizetype job)
{
    Phase &phase = states[job].phase;
    phase = phase == Phase::Planned || phase == Phase::FailedUnstarted ? Phase::FailedUnstarted
                                                                       : Phase::Settled;
}

// Keeps the largest size seen: after 500 bytes, a later try that reports 300 leaves 500, so the
// room need does not shrink.
void RunJobs::noteWrittenForRoom(qsizetype job, qint64 bytes)
{
    states[job].writtenForRoom = qMax(states.at(job).writtenForRoom, bytes);
}

qint64 RunJobs::roomNeedOf(qsizetype job, qint64 margin) const
{
    return JobRoom::needOf(planned.at(job), writtenForRoom(job), margin);
}

bool RunJobs::cannotFit(qsizetype job, qint64 margin) const
{
    QStringList othersUnderWay;
    // Jobs in Running or Checking count here, since their work files still stand between start and
    // outcome.
    for (qsizetype other = 0; other < planned.size(); ++other)
        if (other != job && hasStarted(other) && !isSettled(other))
            othersUnderWay.append(planned.at(other).workPlain);
    return JobRoom::cannotFit(planned.at(job), roomNeedOf(job, margin), othersUnderWay);
}

QString RunJobs::cannotFitReport(qsizetype job, const QString &output) const
{
    return JobRoom::cannotFitReport(planned.at(job), writtenForRoom(job), output);
}

QString RunJobs::holdStatusOf(FolderPresence &presence, qsizetype job, qint64 margin) const
{
    return JobRoom::holdStatus(presence, planned.at(job), roomNeedOf(job, margin),
                               writtenForRoom(job));
}

std::optional<QString> RunJobs::goneFolderOf(FolderPresence &presence, qsizetype job) const
{
    const PlannedJob &each = planned.at(job);
    return presence.firstGone(
        {QFileInfo(each.sourcePlain).absolutePath(), QFileInfo(each.outputPlain).absolutePath()});
}

// Gives one pair for each number asked, in the same order, with an empty folder when neither is
// gone. The source folder is named first when both are.
QList<std::pair<qsizetype, QString>>
RunJobs::deletedFoldersOf(FolderPresence &presence, const QList<qsizetype> &jobNumbers) const
{
    // Jobs often share folders, so each folder's state is asked once per call and the answer
    // reused.
    QHash<QString, bool> deleted;
    const auto isDeleted = [&presence, &deleted](const QString &folder) {
        auto known = deleted.constFind(folder);
        if (known == deleted.cend())
            known = deleted.insert(folder, presence.stateOf(folder) == FolderPresence::State::Gone);
        return *known;
    };
    QList<std::pair<qsizetype, QString>> folders;
    for (const qsizetype job : jobNumbers) {
        const QString sourceFolder = QFileInfo(planned.at(job).sourcePlain).absolutePath();
        const QString outputFolder = QFileInfo(planned.at(job).outputPlain).absolutePath();
        const QString gone = isDeleted(sourceFolder)   ? sourceFolder
                             : isDeleted(outputFolder) ? outputFolder
                                                       : QString();
        folders.append({job, gone});
    }
    return folders;
}

void RunJobs::planWorkPathAgain(FolderPresence &presence, qsizetype job)
{
    PlannedJob &each = planned[job];
    // While the output folder is away, a work folder made at its path would be on the disk
    // below the mount point: the job keeps its own, and goes on waiting or comes here again.
    if (presence.isAway(QFileInfo(each.outputPlain).absolutePath()))
        return;
    const QString workPlain = WorkFolders::workPathFor(each.outputPlain);
    // The job also keeps its path when the new one is the same or the folder to hold it does not
    // exist.
    if (workPlain == each.workPlain || !QFileInfo(QFileInfo(workPlain).path()).isDir())
        return;
    moveToWorkPath(each, workPlain);
    WorkFolders::prepare(workPlain);
}

QString RunJobs::commandFailure(qsizetype job, int exitStatus, const QString &output) const
{
    using namespace BatchReport;
    using namespace ConversionVerdict;
    const PlannedJob &each = planned.at(job);
    // The exit status comes first: a failed command is reported as such, whatever it left on disk.
    // An empty result means success.
    if (exitStatus != 0)
        return failureReport(each.displayPath, exitStatus, output);
    // HandBrakeCLI can end with status 0 after an encode that produced nothing; and whatever a
    // worker says, its result must have come back.
    const OutputCheck written = checkOutputFile(each.workPlain);
    if (written != OutputCheck::Written)
        return missingOutputReport(each.displayPath, written, output);
    return {};
}

// Returns only news: a report equal to the last one comes back empty, so a second try that leaves
// out the same subtitles does not repeat it.
QString RunJobs::takeSubtitles(qsizetype job)
{
    PlannedJob &each = planned[job];
    if (each.subtitlesBeside.isEmpty())
        return {};
    // A job that runs again takes its files as they are then.
    for (const QString &copy : std::exchange(each.subtitleCopies, {}))
        WorkFolders::removeResult(copy);
    const TakenSubtitles taken =
        SubtitleCopies::take(each.subtitlesBeside, each.workPlain, each.displayPath);
    each.subtitleCopies = taken.copies;
    // The commands are built anew because their subtitle arguments depend on the copies just
    // taken.
    each.makeCommands(taken.arguments, taken.workerArguments);
    // Compared before the next line overwrites the earlier report.
    const bool saidBefore = taken.report == each.subtitlesLeftOut;
    each.subtitlesLeftOut = taken.report;
    return saidBefore ? QString() : taken.report;
}

void RunJobs::removePartialOutput(qsizetype job) const
{
    WorkFolders::removeResult(planned.at(job).workPlain);
}

// Settled jobs keep their files, and FailedUnstarted counts as settled here.
void RunJobs::removeUnsettledOutputs() const
{
    for (qsizetype job = 0; job < planned.size(); ++job)
        if (!isSettled(job))
            removePartialOutput(job);
}

void RunJobs::removeWorkFolders() const
{
    for (const PlannedJob &each : planned) {
        // The copies go first, as one left in the work folder would keep it from being empty.
        for (const QString &copy : each.subtitleCopies)
            WorkFolders::removeResult(copy);
        WorkFolders::removeIfEmpty(each.workPlain);
    }
}
