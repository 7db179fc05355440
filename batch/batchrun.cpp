// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/batchrun.h"

#include "batch/batchchoices.h"
#include "batch/sourcetrash.h"
#include "batch/subtitlecopies.h"
#include "batch/usercommands.h"
#include "batch/workfolders.h"
#include "core/app.h"

#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QTimer>

#include <algorithm>
#include <utility>

using namespace BatchRunRules;

namespace {

// A slice of the planning of a whole run gives the event loop its turn after this many entries
// or this long, whichever comes first (the files may be on a slow network mount). Each step
// plans a few entries between looks at the clock.
constexpr qsizetype entriesPerSlice = 1000;
constexpr qsizetype entriesPerStep = 50;
constexpr qint64 sliceMs = 10;
// A disk with less room than this left is full: no writer can go on there.
constexpr qint64 fullDiskBytes = 1024 * 1024;

} // namespace

BatchRun::BatchRun(App &application, const BatchChoices &batchChoices, QObject *parent)
    : QObject(parent)
    , app(application)
    , choices(batchChoices)
    , userCommands(new UserCommands(UserCommands::defaultTimeLimitMs, this))
{
    waitTimer.setInterval(defaultWaitIntervalMs);
    connect(&waitTimer, &QTimer::timeout, this, &BatchRun::lookAgain);
    connect(userCommands, &UserCommands::failed, this, &BatchRun::addToReport);
    connect(userCommands, &UserCommands::idle, this, [this] {
        if (!awaitingBatchCommand)
            concludeWhenChecked();
        else if (endingBy == EarlyEnd::Abort)
            endRun();
        else
            finishRun();
    });
}

void BatchRun::processBatch()
{
    if (app.isProcessing)
        return;
    app.isProcessing = true;
    running = true;
    endingBy = EarlyEnd::None;
    ++runGeneration;
    planning.reset();
    planner.reset();
    placeEnded = false;
    plannedJobs.clear();
    jobStates.clear();
    nextEntry = 0;
    takenUpIndex = -1;
    anyEntry = false;
    takenUpFiles = 0;
    failedFiles = 0;
    skippedFiles = 0;
    retries.clear();
    waitsBegun = 0;
    report.clear();
    failureReasons.clear();
    progress = BatchProgress{};
    progress.pauseOffered = offersPause();
    paused = false;
    convertingMsBeforePause = 0;
    sinceResumed.start();
    currentStartedAtMs = 0;
    convertedFiles = 0;
    lastConvertedAtMs = 0;

    const quint64 thisRun = runGeneration;
    emit started();
    if (thisRun != runGeneration)
        return;
    if (choices.outputFolder().trimmed().isEmpty() && !choices.saveInSourceTicked()) {
        report += noFolderReport();
        finishRun();
        return;
    }
    emit convertingBegins();
    if (thisRun != runGeneration)
        return;
    progress.fileCount = entriesToConvert(app.theFiles);
    planner.emplace(app, choices);
    convert();
}

std::optional<qsizetype> BatchRun::takeUpNextEntry()
{
    // The sources of all the files are known before the first is marked.
    if (nextEntry == 0)
        planner->addSources(app.theFiles);
    // The last index is read anew at every pass.
    for (; nextEntry < app.theFiles.size(); ++nextEntry) {
        const BatchEntry &entry = app.theFiles.at(nextEntry);
        if (entry.sourcePath.isEmpty())
            continue;
        anyEntry = true;
        if (!entry.isLeftToConvert())
            continue;
        takenUpIndex = nextEntry++;
        takenUpEntry = entry;
        const quint64 thisRun = runGeneration;
        markTakenUp(takenUpIndex);
        if (thisRun != runGeneration)
            return std::nullopt;
        progress.displayPath = takenUpEntry.sourcePath;
        progress.filePercent = 0;
        progress.eta.clear();
        progress.fileNumber = takenUpFiles;
        currentStartedAtMs = convertingMs();
        updateBatchEta();
        encodeProgress.reset();
        emit progressChanged(progress);
        if (thisRun != runGeneration)
            return std::nullopt;
        return takenUpIndex;
    }
    return std::nullopt;
}

std::optional<qsizetype> BatchRun::planTakenUpEntry()
{
    std::variant<PlannedJob, RefusedEntry> planned = planner->plan(takenUpIndex, takenUpEntry);
    if (const auto *refusal = std::get_if<RefusedEntry>(&planned)) {
        refuse(*refusal);
        return std::nullopt;
    }
    const qsizetype job = addJob(std::get<PlannedJob>(std::move(planned)));
    markStarted(job);
    return job;
}

void BatchRun::planAllEntries(const std::function<void()> &whenPlanned)
{
    planning.emplace(app, *planner);
    planNextSlice(whenPlanned);
}

void BatchRun::planNextSlice(const std::function<void()> &whenPlanned)
{
    const quint64 thisRun = runGeneration;
    QElapsedTimer slice;
    slice.start();
    for (qsizetype planned = 0;
         planned < entriesPerSlice && !planning->isDone() && !slice.hasExpired(sliceMs);
         planned += entriesPerStep) {
        takeUpPlanned(planning->planNext(entriesPerStep));
        if (thisRun != runGeneration)
            return;
    }
    if (planning->isDone()) {
        whenPlanned();
        return;
    }
    QTimer::singleShot(0, this, [this, thisRun, whenPlanned] {
        if (thisRun == runGeneration)
            planNextSlice(whenPlanned);
    });
}

void BatchRun::takeUpPlanned(BatchPlan plan)
{
    anyEntry = anyEntry || plan.anyEntry;
    const quint64 thisRun = runGeneration;
    for (const RefusedEntry &refusal : std::as_const(plan.refusals)) {
        markTakenUp(refusal.entryIndex);
        if (thisRun != runGeneration)
            return;
        refuse(refusal);
        if (thisRun != runGeneration)
            return;
    }
    QStringList workPaths;
    workPaths.reserve(plan.jobs.size());
    for (const PlannedJob &job : std::as_const(plan.jobs))
        workPaths.append(job.workPlain);
    WorkFolders::prepareAll(workPaths);
    for (PlannedJob &job : plan.jobs)
        keepJob(std::move(job));
}

qsizetype BatchRun::addJob(PlannedJob job)
{
    // A folder that cannot be made fails the conversion as it writes, with HandBrakeCLI's words.
    WorkFolders::prepare(job.workPlain);
    return keepJob(std::move(job));
}

QList<qsizetype> BatchRun::withoutJobsOfDeletedFolders(const QList<qsizetype> &jobNumbers)
{
    QHash<QString, bool> deleted;
    const auto isDeleted = [this, &deleted](const QString &folder) {
        auto known = deleted.constFind(folder);
        if (known == deleted.cend())
            known = deleted.insert(folder, presence.stateOf(folder) == FolderPresence::State::Gone);
        return *known;
    };
    QList<qsizetype> left;
    const quint64 thisRun = runGeneration;
    for (const qsizetype job : jobNumbers) {
        const PlannedJob &planned = plannedJobs.at(job);
        const QString sourceFolder = QFileInfo(planned.sourcePlain).absolutePath();
        const QString outputFolder = QFileInfo(planned.outputPlain).absolutePath();
        if (isDeleted(sourceFolder) || isDeleted(outputFolder)) {
            failGoneJob(job, isDeleted(sourceFolder) ? sourceFolder : outputFolder);
            if (thisRun != runGeneration)
                return {};
        } else {
            left.append(job);
        }
    }
    return left;
}

void BatchRun::planWorkPathAgain(qsizetype job)
{
    PlannedJob &planned = plannedJobs[job];
    // While the output folder is away, a work folder made at its path would be on the disk
    // below the mount point: the job keeps its own, and goes on waiting or comes here again.
    if (presence.isAway(QFileInfo(planned.outputPlain).absolutePath()))
        return;
    const QString workPlain = WorkFolders::workPathFor(planned.outputPlain);
    if (workPlain == planned.workPlain || !QFileInfo(QFileInfo(workPlain).path()).isDir())
        return;
    moveToWorkPath(planned, workPlain);
    WorkFolders::prepare(workPlain);
}

qsizetype BatchRun::keepJob(PlannedJob job)
{
    plannedJobs.append(std::move(job));
    jobStates.append(JobState{});
    return plannedJobs.size() - 1;
}

void BatchRun::takeSubtitles(qsizetype job)
{
    PlannedJob &planned = plannedJobs[job];
    if (planned.subtitlesBeside.isEmpty())
        return;
    // A job that runs again takes its files as they are then.
    for (const QString &copy : std::exchange(planned.subtitleCopies, {}))
        WorkFolders::removeResult(copy);
    const TakenSubtitles taken =
        SubtitleCopies::take(planned.subtitlesBeside, planned.workPlain, planned.displayPath);
    planned.subtitleCopies = taken.copies;
    planned.makeCommands(taken.arguments, taken.workerArguments);
    // Said once for a job, however many times it runs.
    if (taken.report != planned.subtitlesLeftOut)
        report += taken.report;
    planned.subtitlesLeftOut = taken.report;
}

void BatchRun::refuse(const RefusedEntry &refusal)
{
    if (refusal.skipped) {
        report += refusal.reportLines;
        ++skippedFiles;
        noteOutcome(refusal.entryIndex, BatchEntry::State::Skipped,
                    reasonOfReport(refusal.reportLines));
    } else {
        noteOutcome(refusal.entryIndex, BatchEntry::State::Refused,
                    addFailure(refusal.reportLines, refusal.reason));
    }
    emit fileEnded(static_cast<int>(refusal.entryIndex));
}

void BatchRun::markTakenUp(qsizetype entryIndex)
{
    ++takenUpFiles;
    app.theFiles[entryIndex].takeUp();
    emit fileTakenUp(static_cast<int>(entryIndex));
}

// May be called more than once for a job: only the first call marks the row and counts the file.
void BatchRun::jobStarted(qsizetype job)
{
    if (jobStates.at(job).started)
        return;
    markStarted(job);
    markTakenUp(plannedJobs.at(job).entryIndex);
}

void BatchRun::markStarted(qsizetype job)
{
    jobStates[job].started = true;
    jobStates[job].startedAtMs = convertingMs();
    jobStates[job].waitsBefore = waitsBegun;
}

void BatchRun::jobEnded(qsizetype job, int exitStatus, const QString &output, const QString &host)
{
    if (jobStates.at(job).ended)
        return;
    const quint64 thisRun = runGeneration;
    jobStarted(job);
    if (thisRun != runGeneration)
        return;
    // A command that failed while the run was being stopped was ended by the Stop: it is not a
    // failure of its own, and its output goes with the others'.
    if (isEnding() && exitStatus != 0)
        return;
    const QString failure = commandFailure(job, exitStatus, output);
    // Its folder was deleted while it ran, or before GNU parallel started it.
    if (!failure.isEmpty())
        if (const std::optional<QString> gone = goneFolderOf(job)) {
            failGoneJob(job, *gone);
            return;
        }
    jobStates[job].ended = true;
    if (failure.isEmpty())
        startResultCheck(job, output, host);
    else
        settleJob(job, failure, exitStatus, output, host, false);
}

// Returns the report lines, or an empty string when the command ended with status 0 and left a
// written file at the work path.
QString BatchRun::commandFailure(qsizetype job, int exitStatus, const QString &output) const
{
    const PlannedJob &planned = plannedJobs.at(job);
    if (exitStatus != 0)
        return failureReport(planned.displayPath, exitStatus, output,
                             advisesFullDiskAccess(QSysInfo::productType(),
                                                   versionTag(app.osversionText), exitStatus));
    // HandBrakeCLI can end with status 0 after an encode that produced nothing; and whatever a
    // worker says, its result must have come back.
    const OutputCheck written = checkOutputFile(planned.workPlain);
    if (written != OutputCheck::Written)
        return missingOutputReport(planned.displayPath, written, output);
    return {};
}

bool BatchRun::mayStart(qsizetype job)
{
    // A file that failed before its command ran holds nothing back.
    if (jobStates.at(job).ended)
        return true;
    if (const std::optional<QString> gone = goneFolderOf(job)) {
        failGoneJob(job, *gone);
        return false;
    }
    const QString status = holdStatusOf(job);
    if (status.isEmpty())
        return true;
    waitFor(job, status);
    return false;
}

BatchRun::Interruption BatchRun::interruptedByHold(qsizetype job, const QString &output)
{
    // The job's own half result would make its disk look short: it goes before the disk is
    // judged.
    const std::optional<qint64> writtenForRoom = writtenWhenDiskFull(job, output);
    removePartialOutput(job);
    if (writtenForRoom) {
        JobState &state = jobStates[job];
        state.writtenForRoom = qMax(state.writtenForRoom, *writtenForRoom);
        if (cannotFit(job))
            return Interruption::CannotFit;
    }
    const QString status = holdStatusOf(job);
    // What the run waited for while the job ran may have failed it, even when it is back by the
    // time the failure is seen (a share that dropped for a moment).
    const bool waitedMeanwhile = waitsBegun > jobStates.at(job).waitsBefore;
    if (!writtenForRoom && status.isEmpty() && !waitedMeanwhile)
        return Interruption::None;
    // A try that a wait cost is a try all the same: no file runs more often than the user chose.
    if (retries.value(job) >= choices.timesToTryAgain())
        return Interruption::None;
    ++retries[job];
    jobStates[job].ended = false;
    const quint64 thisRun = runGeneration;
    if (!status.isEmpty())
        waitFor(job, status);
    jobStates[job].waitsBefore = waitsBegun;
    if (thisRun == runGeneration)
        jobInterrupted(job);
    return Interruption::RunsAgain;
}

std::optional<qint64> BatchRun::writtenWhenDiskFull(qsizetype job, const QString &output) const
{
    const PlannedJob &planned = plannedJobs.at(job);
    const std::optional<qint64> free =
        FolderPresence::bytesAvailable(QFileInfo(planned.outputPlain).absolutePath());
    if (!namesFullDisk(output) && (!free || *free >= fullDiskBytes))
        return std::nullopt;
    // A result that came back from another computer left nothing here, but its muxer counted it.
    return qMax(QFileInfo(planned.workPlain).size(), muxedBytes(output));
}

bool BatchRun::cannotFit(qsizetype job) const
{
    const PlannedJob &planned = plannedJobs.at(job);
    const QString outputFolder = QFileInfo(planned.outputPlain).absolutePath();
    const qint64 need = roomNeedOf(job);
    const std::optional<qint64> inAll = FolderPresence::bytesInAll(outputFolder);
    if (inAll && need > *inAll)
        return true;
    const std::optional<qint64> free = FolderPresence::bytesAvailable(outputFolder);
    if (!free)
        return false;
    // No wait gives it more room than is free now and what the other files of the run under way
    // hold on its disk, should they fail.
    qint64 room = *free;
    const std::optional<FileIdentity> disk = fileIdentity(outputFolder);
    for (qsizetype other = 0; other < plannedJobs.size() && disk; ++other) {
        const JobState &state = jobStates.at(other);
        if (other == job || !state.started || state.settled)
            continue;
        const QString &work = plannedJobs.at(other).workPlain;
        const std::optional<FileIdentity> written = fileIdentity(work);
        if (written && written->device == disk->device)
            room += QFileInfo(work).size();
    }
    return need > room;
}

qint64 BatchRun::roomNeedOf(qsizetype job) const
{
    // The source's size is a fair ceiling of its result's, until a try has shown more.
    const qint64 written = jobStates.at(job).writtenForRoom;
    return (written > 0 ? written : QFileInfo(plannedJobs.at(job).sourcePlain).size()) + roomMargin;
}

QString BatchRun::cannotFitReport(qsizetype job, const QString &output) const
{
    const PlannedJob &planned = plannedJobs.at(job);
    const std::optional<qint64> inAll =
        FolderPresence::bytesInAll(QFileInfo(planned.outputPlain).absolutePath());
    return tooBigForDiskReport(planned.displayPath, jobStates.at(job).writtenForRoom,
                               inAll.value_or(0), output);
}

bool BatchRun::triedAgain(qsizetype job, int exitStatus, const QString &output)
{
    if (exitStatus == 0 || !mayPassAgain(exitStatus, output) ||
        retries.value(job) >= choices.timesToTryAgain())
        return false;
    const int tries = ++retries[job];
    report += triedAgainReport(plannedJobs.at(job).displayPath, tries + 1,
                               failureReason(exitStatus, output));
    removePartialOutput(job);
    jobStates[job].ended = false;
    jobInterrupted(job);
    return true;
}

int BatchRun::triesLeft(qsizetype job) const
{
    return qMax(0, choices.timesToTryAgain() - retries.value(job));
}

void BatchRun::triedAfterLostWorker(qsizetype job, const QString &host)
{
    const int tries = ++retries[job];
    report += triedAgainReport(plannedJobs.at(job).displayPath, tries + 1, lostWorkerReason(host));
}

QString BatchRun::holdStatusOf(qsizetype job)
{
    const PlannedJob &planned = plannedJobs.at(job);
    const QString outputFolder = QFileInfo(planned.outputPlain).absolutePath();
    if (const std::optional<QString> away =
            presence.firstAway({QFileInfo(planned.sourcePlain).absolutePath(), outputFolder}))
        return waitingForFolderText(*away);
    const std::optional<qint64> free = FolderPresence::bytesAvailable(outputFolder);
    const qint64 need = roomNeedOf(job);
    // A file that failed for room was judged by what it wrote as it failed: its next try tells.
    // Here a wait holds the run's other files, so it could wait for room that only they give.
    if (!free || *free >= need || jobStates.at(job).writtenForRoom > 0)
        return {};
    // The estimate is a ceiling: on a disk smaller than it no wait could ever end, and the try
    // tells whether the file fits.
    const std::optional<qint64> inAll = FolderPresence::bytesInAll(outputFolder);
    if (inAll && need > *inAll)
        return {};
    return diskShortText(outputFolder, *free, need);
}

std::optional<QString> BatchRun::goneFolderOf(qsizetype job)
{
    const PlannedJob &planned = plannedJobs.at(job);
    return presence.firstGone({QFileInfo(planned.sourcePlain).absolutePath(),
                               QFileInfo(planned.outputPlain).absolutePath()});
}

void BatchRun::failGoneJob(qsizetype job, const QString &folder)
{
    const quint64 thisRun = runGeneration;
    jobStarted(job);
    if (thisRun != runGeneration)
        return;
    const PlannedJob &planned = plannedJobs.at(job);
    failJob(job, folderDeletedReport(planned.displayPath, folder));
    emit fileEnded(static_cast<int>(planned.entryIndex));
    if (thisRun == runGeneration)
        jobSettled(job);
}

void BatchRun::waitFor(qsizetype job, const QString &status)
{
    waitingJob = job;
    const bool began = waitStatus.isEmpty();
    if (status == waitStatus)
        return;
    waitStatus = status;
    progress.waitText = status;
    const quint64 thisRun = runGeneration;
    if (began) {
        ++waitsBegun;
        waitTimer.start();
        waitBegan();
    }
    if (thisRun == runGeneration)
        emit waitingChanged(status);
    if (thisRun == runGeneration)
        emit progressChanged(progress);
}

void BatchRun::lookAgain()
{
    if (!running || isEnding()) {
        endWait();
        return;
    }
    const QString status = holdStatusOf(waitingJob);
    if (!status.isEmpty()) {
        waitFor(waitingJob, status);
        return;
    }
    endWait();
    const quint64 thisRun = runGeneration;
    emit progressChanged(progress);
    if (thisRun == runGeneration)
        resumeAfterWait();
}

void BatchRun::endWait()
{
    waitTimer.stop();
    waitingJob = -1;
    progress.waitText.clear();
    if (std::exchange(waitStatus, QString()).isEmpty())
        return;
    emit waitingChanged({});
}

void BatchRun::startResultCheck(qsizetype job, const QString &output, const QString &host)
{
    const PlannedJob &planned = plannedJobs.at(job);
    auto *check =
        new ResultCheck({app.theToolPath, planned.workPlain, planned.sourcePlain,
                         muxedBytes(output), choices.lowPriorityTicked(),
                         intendedSeconds(output, QFileInfo(planned.sourcePlain).fileName())},
                        this);
    checks.insert(job, check);
    connect(check, &ResultCheck::done, this, [this, job, check, output, host] {
        checks.remove(job);
        check->deleteLater();
        const ConversionCheck &outcome = check->outcome();
        if (outcome.verdict == ConversionCheck::Verdict::NotChecked)
            report += notCheckedReport(plannedJobs.at(job).displayPath);
        const quint64 thisRun = runGeneration;
        settleJob(job, conversionCheckReport(plannedJobs.at(job).displayPath, outcome), 0, output,
                  host, outcome.verdict == ConversionCheck::Verdict::Whole);
        if (thisRun == runGeneration)
            concludeWhenChecked();
    });
    check->start();
}

void BatchRun::settleJob(qsizetype job, QString failure, int exitStatus, const QString &output,
                         const QString &host, bool checkPassed)
{
    QString reason = exitStatus != 0 ? failureReason(exitStatus, output) : QString();
    if (!failure.isEmpty()) {
        switch (interruptedByHold(job, output)) {
        case Interruption::RunsAgain:
            return;
        case Interruption::CannotFit:
            failure = cannotFitReport(job, output);
            reason.clear();
            break;
        case Interruption::None:
            if (triedAgain(job, exitStatus, output))
                return;
            break;
        }
    }
    const PlannedJob &planned = plannedJobs.at(job);
    jobStates[job].settled = true;
    WorkFolders::Placed placed;
    if (failure.isEmpty()) {
        if (planned.keepSourceDate)
            WorkFolders::copyModificationTime(planned.sourcePlain, planned.workPlain);
        placed = WorkFolders::placeResult(planned.workPlain, planned.outputPlain,
                                          planned.replaceExisting);
        if (placed.path.isEmpty())
            failure = placingFailedReport(planned.displayPath, planned.outputPlain, placed.error);
    }
    if (!failure.isEmpty()) {
        removePartialOutput(job);
        QString lines = failure;
        if (!host.isEmpty())
            lines += hostLine(host);
        if (!host.isEmpty() && !planned.userPresetName.isEmpty())
            lines +=
                sentPresetReport(host, planned.userPresetName, planned.userPresetEncoder, output);
        noteOutcome(planned.entryIndex, BatchEntry::State::Failed, addFailure(lines, reason));
    } else {
        planner->noteWritten(placed.path);
        ++convertedFiles;
        lastConvertedAtMs = convertingMs();
        noteOutcome(planned.entryIndex, BatchEntry::State::Done, {}, placed.path);
        // A result kept without its check is no reason to let the source go.
        if (planned.trashSource && checkPassed)
            trashSource(planned);
    }
    runCommandAfter(job, failure.isEmpty() ? placed.path : QString());
    const quint64 thisRun = runGeneration;
    emit fileEnded(static_cast<int>(planned.entryIndex));
    if (thisRun == runGeneration)
        jobSettled(job);
}

void BatchRun::trashSource(const PlannedJob &planned)
{
    // A source that could not be looked at as it was planned is not known to be the one that
    // was converted.
    const SourceTrash::Outcome trashed =
        planned.sourceVersion
            ? SourceTrash::moveToTrash(planned.sourcePlain, *planned.sourceVersion)
            : SourceTrash::Outcome::Changed;
    if (trashed == SourceTrash::Outcome::NoTrash)
        report += sourceKeptReport(planned.displayPath);
    else if (trashed == SourceTrash::Outcome::Changed)
        report += sourceChangedReport(planned.displayPath);
}

void BatchRun::failJob(qsizetype job, const QString &reportLines, const QString &reason)
{
    if (jobStates.at(job).ended)
        return;
    jobStates[job].ended = true;
    jobStates[job].settled = true;
    const QString failureReason = addFailure(reportLines, reason);
    // A job that never started keeps its row as it was.
    if (jobStates.at(job).started) {
        removePartialOutput(job);
        noteOutcome(plannedJobs.at(job).entryIndex, BatchEntry::State::Failed, failureReason);
        runCommandAfter(job, {});
    }
}

void BatchRun::failJobUnlessHeld(qsizetype job, const QString &reportLines)
{
    if (jobStates.at(job).ended)
        return;
    switch (interruptedByHold(job, reportLines)) {
    case Interruption::RunsAgain:
        return;
    case Interruption::CannotFit:
        failJob(job, cannotFitReport(job, reportLines));
        return;
    case Interruption::None:
        failJob(job, reportLines);
        return;
    }
}

void BatchRun::runCommandAfter(qsizetype job, const QString &result)
{
    const UserCommand command = choices.commandAfterEachFile();
    // The program is closing: nothing new starts.
    if (!command.isSet() || endingBy == EarlyEnd::Abort)
        return;
    const PlannedJob &planned = plannedJobs.at(job);
    // Nor after a file once the run is stopped.
    if (endingBy == EarlyEnd::Stop) {
        report += commandFailedReport(planned.displayPath, commandNotRunAfterStop(), {});
        return;
    }
    userCommands->run({command, planned.displayPath, planned.sourcePlain, result,
                       result.isEmpty() ? QStringLiteral("failed") : QStringLiteral("converted"),
                       choices.lowPriorityTicked()});
}

// Keeps the report, the list of reasons and the count in step, and returns the reason used, so
// that the caller can note it with the row.
QString BatchRun::addFailure(const QString &reportLines, const QString &reason)
{
    report += reportLines;
    failureReasons += reason.isEmpty() ? reasonOfReport(reportLines) : reason;
    ++failedFiles;
    return failureReasons.constLast();
}

void BatchRun::noteOutcome(qsizetype entryIndex, BatchEntry::State state, const QString &reason,
                           const QString &resultPath)
{
    app.theFiles[entryIndex].end(state, EntryOutcome{reason, resultPath});
}

void BatchRun::failAllJobs(const QString &reportLines)
{
    // One text for all the jobs: each job that has not ended counts as failed, but none adds a
    // reason of its own.
    report += reportLines;
    for (JobState &state : jobStates) {
        if (state.ended)
            continue;
        state.ended = true;
        state.settled = true;
        ++failedFiles;
    }
}

void BatchRun::addToReport(const QString &lines)
{
    report += lines;
}

void BatchRun::watchProgressOf(qsizetype job)
{
    encodeProgress.reset();
    progress.displayPath = plannedJobs.at(job).displayPath;
    progress.filePercent = 0;
    progress.eta.clear();
    progress.fileNumber = takenUpFiles;
    // The job's own start rather than the present time, as it may have been converting for a while
    // before it is watched.
    currentStartedAtMs = jobStates.at(job).startedAtMs;
    updateBatchEta();
    emit progressChanged(progress);
}

void BatchRun::feedProgress(const QString &output)
{
    // Output that was under way as the run paused is not shown until it goes on.
    if (!running || isEnding() || paused || !encodeProgress.feed(output))
        return;
    progress.filePercent = encodeProgress.percent();
    progress.eta = encodeProgress.eta();
    updateBatchEta();
    emit progressChanged(progress);
}

void BatchRun::updateBatchEta()
{
    // The first two values give the pace of the converted files, the next two that of the current
    // one. With file 2 of 5 under way, 3 files come after it.
    const BatchPace pace{convertedFiles, lastConvertedAtMs / 1000.0, progress.filePercent,
                         (convertingMs() - currentStartedAtMs) / 1000.0,
                         progress.fileCount - progress.fileNumber};
    const std::optional<double> left = batchSecondsLeft(pace);
    progress.batchEta = left ? durationText(*left) : QString();
}

// Converting time without the pauses: 60 s before a pause and 5 s since it ended give 65 s. While
// paused the timer is invalid and the value stands still.
qint64 BatchRun::convertingMs() const
{
    return convertingMsBeforePause + (sinceResumed.isValid() ? sinceResumed.elapsed() : 0);
}

void BatchRun::setPaused(bool pause)
{
    if (!running || isEnding() || !offersPause() || pause == paused)
        return;
    paused = pause;
    if (pause) {
        // Read before the timer is invalidated, or the time since the last start would be lost.
        convertingMsBeforePause = convertingMs();
        sinceResumed.invalidate();
    } else {
        sinceResumed.start();
    }
    progress.paused = pause;
    holdProcesses(pause);
    emit progressChanged(progress);
}

void BatchRun::removePartialOutput(qsizetype job) const
{
    // Only the work folder was ever written: the final name holds nothing of an unfinished job.
    WorkFolders::removeResult(plannedJobs.at(job).workPlain);
}

void BatchRun::removeWorkFolders() const
{
    for (const PlannedJob &planned : plannedJobs) {
        for (const QString &copy : planned.subtitleCopies)
            WorkFolders::removeResult(copy);
        WorkFolders::removeIfEmpty(planned.workPlain);
    }
}

void BatchRun::removeUnfinishedOutputs() const
{
    if (!running)
        return;
    for (qsizetype job = 0; job < plannedJobs.size(); ++job)
        if (!jobStates.at(job).settled)
            removePartialOutput(job);
    removeWorkFolders();
}

void BatchRun::stop()
{
    endEarly(EarlyEnd::Stop);
}

void BatchRun::abort()
{
    endEarly(EarlyEnd::Abort);
}

void BatchRun::endEarly(EarlyEnd how)
{
    if (!running)
        return;
    // The programs of the user's own end at once with the program; Stop gives the one that
    // runs a short grace and starts no more after a file.
    if (how == EarlyEnd::Abort)
        userCommands->endAll();
    else
        userCommands->stop();
    // Once the run is ending, or every file has ended, only whether it shows its end can change.
    if (isEnding() || awaitingBatchCommand) {
        if (how == EarlyEnd::Abort)
            endingBy = how;
        return;
    }
    // Stopped processes could not end.
    setPaused(false);
    endingBy = how;
    endWait();
    endProcesses();
}

void BatchRun::convertingEnded()
{
    if (!running)
        return;
    // Stays set while checks or user programs are still under way, so that whichever ends last can
    // conclude the run.
    placeEnded = true;
    concludeWhenChecked();
}

void BatchRun::concludeWhenChecked()
{
    if (!placeEnded || !checks.isEmpty() || !userCommands->isIdle())
        return;
    placeEnded = false;
    const QList<qsizetype> endedByStop =
        endingBy == EarlyEnd::Stop ? entriesEndedByStop() : QList<qsizetype>();
    // What an ended command left behind is incomplete.
    for (qsizetype job = 0; job < plannedJobs.size(); ++job) {
        if (!jobStates.at(job).ended)
            removePartialOutput(job);
        jobStates[job].ended = true;
        jobStates[job].settled = true;
    }
    // Those files did not fail: their rows are as before the run, for the next Process and the
    // kept batch.
    for (const qsizetype entryIndex : endedByStop) {
        app.theFiles[entryIndex].putBack();
        emit fileEnded(static_cast<int>(entryIndex));
    }
    removeWorkFolders();
    if (endingBy == EarlyEnd::Abort) {
        endRun();
        return;
    }
    if (endingBy == EarlyEnd::Stop)
        report += stoppedReport();
    finishRun();
}

QList<qsizetype> BatchRun::entriesEndedByStop() const
{
    QList<qsizetype> entries;
    // The entries under way are those the run took up that have no outcome yet.
    QList<qsizetype> underWay;
    for (qsizetype entryIndex = 0; entryIndex < app.theFiles.size(); ++entryIndex)
        if (app.theFiles.at(entryIndex).state == BatchEntry::State::InProgress)
            underWay.append(entryIndex);
    for (const qsizetype entryIndex : std::as_const(underWay)) {
        const auto job = std::find_if(
            plannedJobs.cbegin(), plannedJobs.cend(),
            [entryIndex](const PlannedJob &planned) { return planned.entryIndex == entryIndex; });
        // Taken up but not yet started, or running: either way no failure of its own.
        if (job == plannedJobs.cend() || !jobStates.at(job - plannedJobs.cbegin()).ended)
            entries.append(entryIndex);
    }
    return entries;
}

void BatchRun::finishRun()
{
    // The program after the batch, once every file has ended; only a batch that took up files.
    const UserCommand afterBatch = choices.commandAfterBatch();
    if (!awaitingBatchCommand && afterBatch.isSet() && takenUpFiles > 0) {
        awaitingBatchCommand = true;
        const QString outcome = endingBy == EarlyEnd::Stop ? QStringLiteral("stopped")
                                : failedFiles > 0          ? QStringLiteral("failed")
                                                           : QStringLiteral("finished");
        // Told of a Stop, it has no more than the Stop's grace.
        const UserCommands::Allowance allowance = endingBy == EarlyEnd::Stop
                                                      ? UserCommands::Allowance::StopGrace
                                                      : UserCommands::Allowance::TimeLimit;
        userCommands->run(
            {afterBatch, {}, {}, {}, outcome, choices.lowPriorityTicked(), allowance});
        return;
    }
    // Many failures: a first line tells how many failed for which reason.
    if (countsFailures(failureReasons.size()))
        report.prepend(failureCountReport(failureReasons));
    RunOutcome outcome{failedFiles, report};
    if (failedFiles > 0 || skippedFiles > 0)
        outcome.countLine = outcomeCountReport(convertedFiles, skippedFiles, failedFiles);
    outcome.stopped = endingBy == EarlyEnd::Stop;
    if (report.isEmpty() && anyEntry) {
        outcome.finalText = finishedText(app.theFiles.size());
        outcome.inStatusLine = true;
    } else if (report.isEmpty()) {
        outcome.finalText = App::ltProcessedNone();
    }
    // Neither a stale continuation nor a Stop may act while the receivers of ended() run.
    ++runGeneration;
    running = false;
    emit ended(outcome);
    endRun();
}

void BatchRun::endRun()
{
    endWait();
    ++runGeneration;
    running = false;
    awaitingBatchCommand = false;
    paused = false;
    app.isProcessing = false;
    app.cleanList = true;
    emit finished();
}
