// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/run/batchrun.h"

#include "batch/handbrakeoutput/toolreading.h"
#include "batch/planning/runentries.h"
#include "batch/report/commandreport.h"
#include "batch/report/filereport.h"
#include "batch/report/remotereport.h"
#include "batch/report/runlines.h"
#include "batch/result/conversioncheck.h"
#include "batch/result/sourcetrash.h"
#include "batch/result/workfolders.h"
#include "batch/run/batchchoices.h"
#include "batch/run/jobroom.h"
#include "batch/subtitles/subtitlecopies.h"
#include "batch/usercommands/usercommands.h"
#include "core/app.h"
#include "core/fileidentity.h"

#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <utility>

using namespace BatchReport;
using namespace ConversionVerdict;
using namespace HandBrakeOutput;
using namespace RunEntries;

BatchRun::BatchRun(App &application, const BatchChoices &batchChoices, QObject *parent)
    : QObject(parent)
    , app(application)
    , choices(batchChoices)
    , userCommands(new UserCommands(UserCommands::defaultTimeLimitMs, this))
    , wait(new RunWait(defaultWaitIntervalMs, this))
    , commandAfterFile(*userCommands, choices, endingBy)
    , commandAfterBatch(*userCommands, choices)
    , afterFile{KeepSourceDate{}, PlaceResult{}, [this](EndedFile &file) { recordOutcome(file); },
                TrashSource{}, commandAfterFile}
{
    connect(wait, &RunWait::timeToLookAgain, this, &BatchRun::lookAgain);
    connect(userCommands, &UserCommands::failed, this, &BatchRun::addToReport);
    connect(userCommands, &UserCommands::idle, this, [this] {
        if (runPhase != Phase::AwaitingBatchCommand)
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
    beginRun();
    // A receiver of started() may have ended the run.
    if (runPhase != Phase::Starting)
        return;
    if (choices.outputFolder().trimmed().isEmpty() && !choices.saveInSourceTicked()) {
        tally.report() += noFolderReport();
        finishRun();
        return;
    }
    beginConverting();
    if (runPhase == Phase::Converting)
        convert();
}

void BatchRun::beginRun()
{
    app.isProcessing = true;
    runPhase = Phase::Starting;
    endingBy = EarlyEnd::None;
    ++runGeneration;
    planning.reset();
    planner.reset();
    runJobs.clear();
    nextEntry = 0;
    takenUpIndex = -1;
    anyEntry = false;
    takenUpFiles = 0;
    wait->restart();
    tally.clear();
    progress = BatchProgress{};
    progress.pauseOffered = offersPause();
    holdState = Hold::Going;
    watched.restart();
    emit started();
}

void BatchRun::beginConverting()
{
    runPhase = Phase::Converting;
    progress.fileCount = entriesToConvert(app.theFiles);
    planner.emplace(app, choices);
    emit convertingBegins();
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
        watched.fileBegins(takenUpEntry.sourcePath, takenUpFiles, convertingMs());
        // The place goes on from a queued step, which looks whether the run still goes on.
        emit progressChanged(progress);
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
    runPhase = Phase::Planning;
    const quint64 thisRun = runGeneration;
    planning.emplace(
        app, *planner,
        SlicedPlanning::Steps{[this, thisRun] { return thisRun == runGeneration; },
                              [this](BatchPlan plan) { takeUpPlanned(std::move(plan)); },
                              [this, whenPlanned] {
                                  if (runPhase == Phase::Planning)
                                      runPhase = Phase::Converting;
                                  whenPlanned();
                              }});
    planning->start();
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
    QList<qsizetype> left;
    const quint64 thisRun = runGeneration;
    for (const auto &[job, gone] : runJobs.deletedFoldersOf(presence, jobNumbers)) {
        if (gone.isEmpty()) {
            left.append(job);
            continue;
        }
        failGoneJob(job, gone);
        if (thisRun != runGeneration)
            return {};
    }
    return left;
}

qsizetype BatchRun::keepJob(PlannedJob job)
{
    tally.report() += job.renamedReport;
    return runJobs.add(std::move(job));
}

void BatchRun::refuse(const RefusedEntry &refusal)
{
    if (refusal.skipped) {
        noteOutcome(refusal.entryIndex, BatchEntry::State::Skipped,
                    tally.addSkipped(refusal.reportLines));
    } else {
        noteOutcome(refusal.entryIndex, BatchEntry::State::Refused,
                    tally.addFailure(refusal.reportLines, refusal.reason));
    }
    emit fileEnded(static_cast<int>(refusal.entryIndex));
}

void BatchRun::markTakenUp(qsizetype entryIndex)
{
    ++takenUpFiles;
    app.theFiles[entryIndex].takeUp();
    emit fileTakenUp(static_cast<int>(entryIndex));
}

void BatchRun::jobStarted(qsizetype job)
{
    if (hasStarted(job))
        return;
    markStarted(job);
    markTakenUp(runJobs.at(job).entryIndex);
}

void BatchRun::jobEnded(qsizetype job, int exitStatus, const QString &output, const QString &host)
{
    if (hasEnded(job))
        return;
    const quint64 thisRun = runGeneration;
    jobStarted(job);
    if (thisRun != runGeneration)
        return;
    // A command that failed while the run was being stopped was ended by the Stop: it is not a
    // failure of its own, and its output goes with the others'.
    if (isEnding() && exitStatus != 0)
        return;
    const QString failure = runJobs.commandFailure(job, exitStatus, output);
    // A result fetched from another computer while its output folder was away landed on the disk
    // below the mount point: it goes, and the file runs again once the folder is back.
    const PlannedJob &planned = runJobs.at(job);
    if (!host.isEmpty() && presence.isAway(QFileInfo(planned.outputPlain).absolutePath())) {
        failJobUnlessHeld(job,
                          failure.isEmpty()
                              ? placingFailedReport(planned.displayPath, planned.outputPlain,
                                                    QString::fromLocal8Bit(std::strerror(ENOENT)))
                              : failure);
        return;
    }
    // Its folder was deleted while it ran, or before GNU parallel started it.
    if (!failure.isEmpty())
        if (const std::optional<QString> gone = runJobs.goneFolderOf(presence, job)) {
            failGoneJob(job, *gone);
            return;
        }
    runJobs.commandEnded(job);
    if (failure.isEmpty())
        startResultCheck(job, output, host);
    else
        settleJob(job, failure, exitStatus, output, host, false);
}

bool BatchRun::mayStart(qsizetype job)
{
    // A file that failed before its command ran holds nothing back.
    if (hasEnded(job))
        return true;
    if (const std::optional<QString> gone = runJobs.goneFolderOf(presence, job)) {
        failGoneJob(job, *gone);
        return false;
    }
    const QString status = runJobs.holdStatusOf(presence, job, roomMargin);
    if (status.isEmpty())
        return true;
    waitFor(job, status);
    return false;
}

BatchRun::Interruption BatchRun::interruptedByHold(qsizetype job, const QString &output)
{
    // The job's own half result would make its disk look short: it goes before the disk is
    // judged.
    const std::optional<qint64> writtenForRoom =
        JobRoom::writtenWhenDiskFull(runJobs.at(job), output);
    runJobs.removePartialOutput(job);
    if (writtenForRoom) {
        runJobs.noteWrittenForRoom(job, *writtenForRoom);
        if (runJobs.cannotFit(job, roomMargin))
            return Interruption::CannotFit;
    }
    const QString status = runJobs.holdStatusOf(presence, job, roomMargin);
    // What the run waited for while the job ran may have failed it, even when it is back by the
    // time the failure is seen (a share that dropped for a moment).
    const bool waitedMeanwhile = wait->begun() > runJobs.waitsBefore(job);
    if (!writtenForRoom && status.isEmpty() && !waitedMeanwhile)
        return Interruption::None;
    // A try that a wait cost is a try all the same: no file runs more often than the user chose.
    if (runJobs.retries(job) >= choices.timesToTryAgain())
        return Interruption::None;
    runJobs.countRetry(job);
    runJobs.runAgain(job);
    const bool waitChanged = !status.isEmpty() && beginWaitFor(job, status);
    runJobs.setWaitsBefore(job, wait->begun());
    jobInterrupted(job);
    if (waitChanged)
        tellWait(status);
    return Interruption::RunsAgain;
}

bool BatchRun::triedAgain(qsizetype job, int exitStatus, const QString &output)
{
    if (exitStatus == 0 || !mayPassAgain(exitStatus, output) ||
        runJobs.retries(job) >= choices.timesToTryAgain())
        return false;
    const int tries = runJobs.countRetry(job);
    tally.report() +=
        triedAgainReport(runJobs.at(job).displayPath, tries + 1, failureReason(exitStatus, output));
    runJobs.removePartialOutput(job);
    runJobs.runAgain(job);
    jobInterrupted(job);
    return true;
}

int BatchRun::triesLeft(qsizetype job) const
{
    return qMax(0, choices.timesToTryAgain() - runJobs.retries(job));
}

void BatchRun::triedAfterLostWorker(qsizetype job, const QString &host)
{
    const int tries = runJobs.countRetry(job);
    tally.report() +=
        triedAgainReport(runJobs.at(job).displayPath, tries + 1, lostWorkerReason(host));
}

void BatchRun::failGoneJob(qsizetype job, const QString &folder)
{
    const quint64 thisRun = runGeneration;
    jobStarted(job);
    if (thisRun != runGeneration)
        return;
    const PlannedJob &planned = runJobs.at(job);
    failJob(job, folderDeletedReport(planned.displayPath, folder));
    jobSettled(job);
    emit fileEnded(static_cast<int>(planned.entryIndex));
}

void BatchRun::waitFor(qsizetype job, const QString &status)
{
    if (beginWaitFor(job, status))
        tellWait(status);
}

bool BatchRun::beginWaitFor(qsizetype job, const QString &status)
{
    const RunWait::Change change = wait->waitFor(job, status);
    if (change == RunWait::Change::None)
        return false;
    progress.waitText = status;
    if (change == RunWait::Change::Began)
        waitBegan();
    return true;
}

void BatchRun::tellWait(const QString &status)
{
    const quint64 thisRun = runGeneration;
    emit waitingChanged(status);
    if (thisRun == runGeneration)
        emit progressChanged(progress);
}

void BatchRun::lookAgain()
{
    if (runPhase == Phase::Idle || isEnding()) {
        endWait();
        return;
    }
    const QString status = runJobs.holdStatusOf(presence, wait->job(), roomMargin);
    if (!status.isEmpty()) {
        waitFor(wait->job(), status);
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
    progress.waitText.clear();
    if (wait->end())
        emit waitingChanged({});
}

void BatchRun::startResultCheck(qsizetype job, const QString &output, const QString &host)
{
    const PlannedJob &planned = runJobs.at(job);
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
            tally.report() += notCheckedReport(runJobs.at(job).displayPath);
        settleJob(job, conversionCheckReport(runJobs.at(job).displayPath, outcome), 0, output, host,
                  outcome.verdict == ConversionCheck::Verdict::Whole);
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
            failure = runJobs.cannotFitReport(job, output);
            reason.clear();
            break;
        case Interruption::None:
            if (triedAgain(job, exitStatus, output))
                return;
            break;
        }
    }
    runJobs.settle(job);
    EndedFile file{runJobs.at(job), checkPassed, failure, {}, tally.report(), host, output, reason};
    for (const AfterFileStep &step : afterFile)
        step(file);
    jobSettled(job);
    emit fileEnded(static_cast<int>(file.job.entryIndex));
}

void BatchRun::recordOutcome(const EndedFile &file)
{
    const PlannedJob &planned = file.job;
    if (!file.converted()) {
        // Only the work folder was ever written: the final name holds nothing of it.
        WorkFolders::removeResult(planned.workPlain);
        QString lines = file.failure;
        if (!file.host.isEmpty())
            lines += hostLine(file.host);
        if (!file.host.isEmpty() && !planned.userPresetName.isEmpty())
            lines += sentPresetReport(file.host, planned.userPresetName, planned.userPresetEncoder,
                                      file.commandOutput);
        noteOutcome(planned.entryIndex, BatchEntry::State::Failed,
                    tally.addFailure(lines, file.reason));
        return;
    }
    planner->noteWritten(file.resultPath);
    watched.fileConverted();
    noteOutcome(planned.entryIndex, BatchEntry::State::Done, {}, file.resultPath);
}

void BatchRun::failJob(qsizetype job, const QString &reportLines, const QString &reason)
{
    if (hasEnded(job))
        return;
    runJobs.settle(job);
    const QString failureReason = tally.addFailure(reportLines, reason);
    // A job that never started keeps its row as it was.
    if (hasStarted(job)) {
        runJobs.removePartialOutput(job);
        noteOutcome(runJobs.at(job).entryIndex, BatchEntry::State::Failed, failureReason);
        EndedFile file{runJobs.at(job), false, reportLines, {}, tally.report()};
        commandAfterFile(file);
    }
}

void BatchRun::failJobUnlessHeld(qsizetype job, const QString &reportLines)
{
    if (hasEnded(job))
        return;
    switch (interruptedByHold(job, reportLines)) {
    case Interruption::RunsAgain:
        return;
    case Interruption::CannotFit:
        failJob(job, runJobs.cannotFitReport(job, reportLines));
        return;
    case Interruption::None:
        failJob(job, reportLines);
        return;
    }
}

void BatchRun::noteOutcome(qsizetype entryIndex, BatchEntry::State state, const QString &reason,
                           const QString &resultPath)
{
    app.theFiles[entryIndex].end(state, EntryOutcome{reason, resultPath});
}

void BatchRun::failAllJobs(const QString &reportLines)
{
    tally.report() += reportLines;
    for (qsizetype job = 0; job < runJobs.size(); ++job) {
        if (hasEnded(job))
            continue;
        runJobs.settle(job);
        tally.countFailure();
    }
}

void BatchRun::watchProgressOf(qsizetype job)
{
    watched.fileBegins(runJobs.at(job).displayPath, takenUpFiles, runJobs.startedAtMs(job));
    emit progressChanged(progress);
}

void BatchRun::feedProgress(const QString &output)
{
    // Output that was under way as the run paused is not shown until it goes on.
    if (runPhase == Phase::Idle || isEnding() || holdState == Hold::Paused || !watched.feed(output))
        return;
    emit progressChanged(progress);
}

void BatchRun::showJobsUnderWay(const QList<JobProgress> &jobs)
{
    // As with the watched file, what came while the run was paused waits until it goes on.
    if (runPhase == Phase::Idle || isEnding() || holdState == Hold::Paused ||
        jobs == progress.jobsUnderWay)
        return;
    progress.jobsUnderWay = jobs;
    emit progressChanged(progress);
}

void BatchRun::setPaused(bool pause)
{
    const Hold wanted = pause ? Hold::Paused : Hold::Going;
    if (runPhase == Phase::Idle || isEnding() || !offersPause() || wanted == holdState)
        return;
    holdState = wanted;
    watched.setPaused(pause);
    holdProcesses(pause);
    emit progressChanged(progress);
}

void BatchRun::removeUnfinishedOutputs() const
{
    if (runPhase == Phase::Idle)
        return;
    runJobs.removeUnsettledOutputs();
    runJobs.removeWorkFolders();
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
    if (runPhase == Phase::Idle)
        return;
    // The programs of the user's own end at once with the program; Stop gives the one that
    // runs a short grace and starts no more after a file.
    if (how == EarlyEnd::Abort)
        userCommands->endAll();
    else
        userCommands->stop();
    // Once the run is ending, or every file has ended, only whether it shows its end can change.
    if (isEnding() || runPhase == Phase::AwaitingBatchCommand) {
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
    if (runPhase == Phase::Idle || runPhase == Phase::AwaitingBatchCommand)
        return;
    runPhase = Phase::Concluding;
    concludeWhenChecked();
}

void BatchRun::convertingGoesOn()
{
    if (runPhase == Phase::Concluding)
        runPhase = Phase::Converting;
}

void BatchRun::concludeWhenChecked()
{
    if (runPhase != Phase::Concluding || !checks.isEmpty() || !userCommands->isIdle())
        return;
    runPhase = Phase::Finishing;
    const QList<qsizetype> endedByStop =
        endingBy == EarlyEnd::Stop ? entriesEndedByStop() : QList<qsizetype>();
    // What an ended command left behind is incomplete.
    for (qsizetype job = 0; job < runJobs.size(); ++job) {
        if (!hasEnded(job))
            runJobs.removePartialOutput(job);
        runJobs.settle(job);
    }
    // Those files did not fail: their rows are as before the run, for the next Process and the
    // kept batch.
    for (const qsizetype entryIndex : endedByStop) {
        app.theFiles[entryIndex].putBack();
        emit fileEnded(static_cast<int>(entryIndex));
    }
    runJobs.removeWorkFolders();
    if (endingBy == EarlyEnd::Abort) {
        endRun();
        return;
    }
    if (endingBy == EarlyEnd::Stop)
        tally.report() += stoppedReport();
    finishRun();
}

QList<qsizetype> BatchRun::entriesEndedByStop() const
{
    QList<qsizetype> entries;
    // The entries under way are those the run took up that have no outcome yet.
    for (qsizetype entryIndex = 0; entryIndex < app.theFiles.size(); ++entryIndex) {
        if (app.theFiles.at(entryIndex).state != BatchEntry::State::InProgress)
            continue;
        const std::optional<qsizetype> job = runJobs.jobOfEntry(entryIndex);
        // Taken up but not yet started, or running: either way no failure of its own.
        if (!job || !hasEnded(*job))
            entries.append(entryIndex);
    }
    return entries;
}

void BatchRun::finishRun()
{
    // The program after the batch, once every file has ended; only a batch that took up files.
    if (runPhase != Phase::AwaitingBatchCommand && commandAfterBatch.isSet() && takenUpFiles > 0) {
        runPhase = Phase::AwaitingBatchCommand;
        commandAfterBatch(endingBy, tally.anyFailed());
        return;
    }
    const RunOutcome outcome = tally.outcome(watched.convertedFiles(), app.theFiles.size(),
                                             anyEntry, endingBy == EarlyEnd::Stop);
    // Neither a stale continuation nor a Stop may act while the receivers of ended() run.
    ++runGeneration;
    runPhase = Phase::Idle;
    emit ended(outcome);
    endRun();
}

void BatchRun::endRun()
{
    endWait();
    ++runGeneration;
    runPhase = Phase::Idle;
    holdState = Hold::Going;
    app.isProcessing = false;
    app.cleanList = true;
    emit finished();
}
