#include "batch/batchrun.h"

#include "batch/batchchoices.h"
#include "batch/workfolders.h"
#include "core/app.h"

#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

using namespace BatchRunRules;

BatchRun::BatchRun(App &application, const BatchChoices &batchChoices, QObject *parent)
    : QObject(parent)
    , app(application)
    , choices(batchChoices)
{}

void BatchRun::processBatch()
{
    if (app.isProcessing)
        return;
    app.isProcessing = true;
    running = true;
    endingBy = EarlyEnd::None;
    ++runGeneration;
    planner.reset();
    plannedJobs.clear();
    jobStates.clear();
    nextEntry = 0;
    takenUpIndex = -1;
    anyEntry = false;
    takenUpFiles = 0;
    failedFiles = 0;
    report.clear();
    progress = BatchProgress{};

    const quint64 thisRun = runGeneration;
    emit started();
    if (thisRun != runGeneration)
        return;
    if (choices.outputFolderText().trimmed().isEmpty() && !choices.saveInSourceTicked()) {
        report += noFolderReport();
        finishRun();
        return;
    }
    progress.fileCount = entriesToConvert(app.theFiles);
    planner.emplace(app, choices);
    convert();
}

std::optional<qsizetype> BatchRun::takeUpNextEntry()
{
    // The last index is read anew at every pass.
    for (; nextEntry < app.theFiles.size(); ++nextEntry) {
        const QString &entry = app.theFiles.at(nextEntry);
        if (entry.isEmpty())
            continue;
        anyEntry = true;
        const FileEntry fields = FileEntry::parse(entry);
        if (carriesMark(fields.sourceShellPath))
            continue;
        takenUpIndex = nextEntry++;
        takenUpFields = fields;
        const quint64 thisRun = runGeneration;
        markTakenUp(takenUpIndex);
        if (thisRun != runGeneration)
            return std::nullopt;
        progress.displayPath = fields.displayPath;
        progress.filePercent = 0;
        progress.eta.clear();
        progress.fileNumber = takenUpFiles;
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
    std::variant<PlannedJob, RefusedEntry> planned = planner->plan(takenUpIndex, takenUpFields);
    if (const auto *refusal = std::get_if<RefusedEntry>(&planned)) {
        refuse(*refusal);
        return std::nullopt;
    }
    const qsizetype job = addJob(std::get<PlannedJob>(std::move(planned)));
    jobStates[job].started = true;
    return job;
}

void BatchRun::planAllEntries()
{
    BatchPlan plan = makeBatchPlan(app, choices);
    anyEntry = plan.anyEntry;
    const quint64 thisRun = runGeneration;
    for (const RefusedEntry &refusal : std::as_const(plan.refusals)) {
        markTakenUp(refusal.entryIndex);
        if (thisRun != runGeneration)
            return;
        refuse(refusal);
        if (thisRun != runGeneration)
            return;
    }
    for (PlannedJob &job : plan.jobs)
        addJob(std::move(job));
}

qsizetype BatchRun::addJob(PlannedJob job)
{
    // A folder that cannot be made fails the conversion as it writes, with HandBrakeCLI's words.
    WorkFolders::prepare(job.workPlain);
    plannedJobs.append(std::move(job));
    jobStates.append(JobState{});
    return plannedJobs.size() - 1;
}

void BatchRun::refuse(const RefusedEntry &refusal)
{
    report += refusal.reportLines;
    if (refusal.skipped)
        app.theFiles[refusal.entryIndex] = skippedMark(refusal.displayPath);
    else
        ++failedFiles;
    emit fileEnded(static_cast<int>(refusal.entryIndex));
}

void BatchRun::markTakenUp(qsizetype entryIndex)
{
    ++takenUpFiles;
    app.theFiles[entryIndex] =
        inProgressMark(FileEntry::parse(app.theFiles.at(entryIndex)).displayPath);
    emit fileTakenUp(static_cast<int>(entryIndex));
}

void BatchRun::jobStarted(qsizetype job)
{
    if (jobStates.at(job).started)
        return;
    jobStates[job].started = true;
    markTakenUp(plannedJobs.at(job).entryIndex);
}

void BatchRun::jobEnded(qsizetype job, int exitStatus, const QString &output, const QString &host)
{
    if (jobStates.at(job).ended)
        return;
    const quint64 thisRun = runGeneration;
    jobStarted(job);
    if (thisRun != runGeneration)
        return;
    const PlannedJob &planned = plannedJobs.at(job);
    // A command that failed while the run was being stopped was ended by the Stop: it is not a
    // failure of its own, and its output goes with the others'.
    if (isEnding() && exitStatus != 0)
        return;
    jobStates[job].ended = true;
    QString failure = resultFailure(job, exitStatus, output);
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
        report += failure;
        if (!host.isEmpty())
            report += hostLine(host);
        ++failedFiles;
        emit fileEnded(static_cast<int>(planned.entryIndex));
        return;
    }
    planner->noteWritten(placed.path);
    app.theFiles[planned.entryIndex] = doneMark(planned.displayPath);
    emit fileEnded(static_cast<int>(planned.entryIndex));
}

QString BatchRun::resultFailure(qsizetype job, int exitStatus, const QString &output) const
{
    const PlannedJob &planned = plannedJobs.at(job);
    if (exitStatus != 0)
        return failureReport(exitStatus, output,
                             advisesFullDiskAccess(QSysInfo::productType(),
                                                   versionTag(app.osversionText), exitStatus));
    // HandBrakeCLI can end with status 0 after an encode that produced nothing, a part of the
    // source or a file that does not play; and whatever a worker says, its result must have
    // come back.
    const OutputCheck written = checkOutputFile(planned.workPlain);
    if (written != OutputCheck::Written)
        return missingOutputReport(planned.displayPath, written, output);
    return conversionCheckReport(planned.displayPath,
                                 checkConversion(output, QFileInfo(planned.workPlain).size()));
}

void BatchRun::failJob(qsizetype job, const QString &reportLines)
{
    if (jobStates.at(job).ended)
        return;
    jobStates[job].ended = true;
    removePartialOutput(job);
    report += reportLines;
    ++failedFiles;
}

void BatchRun::failAllJobs(const QString &reportLines)
{
    report += reportLines;
    for (JobState &state : jobStates) {
        if (state.ended)
            continue;
        state.ended = true;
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
    emit progressChanged(progress);
}

void BatchRun::feedProgress(const QString &output)
{
    if (!running || isEnding() || !encodeProgress.feed(output))
        return;
    progress.filePercent = encodeProgress.percent();
    progress.eta = encodeProgress.eta();
    emit progressChanged(progress);
}

void BatchRun::removePartialOutput(qsizetype job) const
{
    // Only the work folder was ever written: the final name holds nothing of an unfinished job.
    QFile::remove(plannedJobs.at(job).workPlain);
}

void BatchRun::removeWorkFolders() const
{
    for (const PlannedJob &planned : plannedJobs)
        WorkFolders::removeIfEmpty(planned.workPlain);
}

void BatchRun::removeUnfinishedOutputs() const
{
    if (!running)
        return;
    for (qsizetype job = 0; job < plannedJobs.size(); ++job)
        if (!jobStates.at(job).ended)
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
    // Once the run is ending, only whether it shows its end can change.
    if (isEnding()) {
        if (how == EarlyEnd::Abort)
            endingBy = how;
        return;
    }
    endingBy = how;
    endProcesses();
}

void BatchRun::convertingEnded()
{
    if (!running)
        return;
    // What an ended command left behind is incomplete; its row keeps the in-progress mark.
    for (qsizetype job = 0; job < plannedJobs.size(); ++job) {
        if (!jobStates.at(job).ended)
            removePartialOutput(job);
        jobStates[job].ended = true;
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

void BatchRun::finishRun()
{
    RunOutcome outcome{failedFiles, report};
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
    ++runGeneration;
    running = false;
    app.isProcessing = false;
    app.cleanList = true;
    emit finished();
}
