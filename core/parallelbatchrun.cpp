#include "core/parallelbatchrun.h"

#include "core/app.h"
#include "core/batchrun.h"
#include "core/batchrunview.h"
#include "core/fileentry.h"
#include "core/processtable.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QSysInfo>
#include <QTemporaryDir>

#include <csignal>

using namespace BatchRunRules;

namespace {

const QChar lineEnd(13);

QString engineMissingReport()
{
    return QCoreApplication::translate("ParallelBatchRun",
                                       "GNU parallel is not installed, so the files cannot be "
                                       "converted several at once. Install the package "
                                       "'parallel' or choose \"this computer, one file at a "
                                       "time\" under File > Where batches run...") +
           lineEnd;
}

QString engineFailureReport(const QString &reason)
{
    return QCoreApplication::translate("ParallelBatchRun",
                                       "GNU parallel could not convert the files: %1")
               .arg(reason) +
           lineEnd;
}

QString jobLostReport(const QString &displayPath, const QString &engineOutput)
{
    return QCoreApplication::translate("ParallelBatchRun",
                                       "'%1': not converted: GNU parallel ended without "
                                       "running it to its end.")
               .arg(displayPath) +
           lineEnd + engineOutput + lineEnd;
}

// Whether a living process is a job of the parallel with this process id: GNU parallel puts
// PARALLEL_PID into the environment of every job it starts.
bool jobProcessesLeft(qint64 enginePid)
{
    const QByteArray mark = "PARALLEL_PID=" + QByteArray::number(enginePid);
    return anyLivingProcess([&mark](const ListedProcess &process) {
        return environmentOf(process.pid).contains(mark);
    });
}

QString fileText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

} // namespace

ParallelBatchRun::ParallelBatchRun(App &application, BatchRunView &batchView, QObject *parent)
    : QObject(parent)
    , app(application)
    , view(batchView)
    , engine(new QProcess(this))
{
    engine->setProcessChannelMode(QProcess::MergedChannels);
    engine->setStandardInputFile(QProcess::nullDevice());
    connect(engine, &QProcess::finished, this, &ParallelBatchRun::onEngineFinished);
    connect(engine, &QProcess::errorOccurred, this, &ParallelBatchRun::onEngineError);
    pollTimer.setInterval(pollIntervalMs);
    connect(&pollTimer, &QTimer::timeout, this, &ParallelBatchRun::poll);
    jobsGoneTimer.setInterval(jobsGonePollMs);
    connect(&jobsGoneTimer, &QTimer::timeout, this, &ParallelBatchRun::waitForJobsThenConclude);
}

ParallelBatchRun::~ParallelBatchRun()
{
    // Destroying a running QProcess would SIGKILL parallel and leave its jobs running. After a
    // SIGTERM parallel ends its jobs itself; the process object goes once parallel has ended.
    if (engine->state() != QProcess::NotRunning) {
        engine->disconnect(this);
        engine->setParent(nullptr);
        connect(engine, &QProcess::finished, engine, &QObject::deleteLater);
        engine->terminate();
    }
}

QString ParallelBatchRun::cacheFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation))
        .filePath(QStringLiteral("reelbatcher"));
}

void ParallelBatchRun::processBatch()
{
    if (app.isProcessing)
        return;
    app.isProcessing = true;
    phase = Phase::Running;
    endingBy = EarlyEnd::None;
    ++runGeneration;
    report.clear();
    failedFiles = 0;
    progress = BatchProgress{};
    progressJob = -1;
    plan = BatchPlan{};
    jobStates.clear();

    const quint64 generation = runGeneration;
    view.hideMessageOkButton();
    view.showMessage(App::ltProcessing());
    if (generation != runGeneration)
        return;

    if (view.outputFolderText().trimmed().isEmpty() && !view.saveInSourceTicked()) {
        report += noFolderReport();
        view.closeMessage();
        view.showMessage(report);
        endRun();
        return;
    }

    plan = makeBatchPlan(app, view);
    jobStates.resize(plan.jobs.size());
    progress.fileCount = entriesToConvert(app.theFiles);
    for (const RefusedEntry &refusal : plan.refusals) {
        report += refusal.reportLines;
        ++failedFiles;
        ++progress.fileNumber;
    }
    view.focusFileList();
    if (plan.jobs.isEmpty() || !dispatch())
        finishRun();
}

bool ParallelBatchRun::dispatch()
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("parallel"));
    if (program.isEmpty()) {
        report += engineMissingReport();
        failedFiles += plan.jobs.size();
        return false;
    }
    const QString cache = cacheFolder();
    QDir().mkpath(cache);
    workFolder =
        std::make_unique<QTemporaryDir>(QDir(cache).filePath(QStringLiteral("run-XXXXXX")));
    if (!workFolder->isValid()) {
        report += engineFailureReport(workFolder->errorString());
        failedFiles += plan.jobs.size();
        return false;
    }
    const QDir work(workFolder->path());
    QFile commands(work.filePath(QStringLiteral("commands")));
    if (!commands.open(QIODevice::WriteOnly)) {
        report += engineFailureReport(commands.errorString());
        failedFiles += plan.jobs.size();
        return false;
    }
    // Paths with a line feed never enter the list, so every command is one line.
    for (const PlannedJob &job : std::as_const(plan.jobs))
        commands.write(job.command.toLocal8Bit() + '\n');
    commands.close();
    work.mkpath(QStringLiteral("results"));
    work.mkpath(QStringLiteral("tmp"));

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PARALLEL_HOME"),
                       QDir(cache).filePath(QStringLiteral("parallel")));
    environment.insert(QStringLiteral("TMPDIR"), work.filePath(QStringLiteral("tmp")));
    engine->setProcessEnvironment(environment);
    engine->setProgram(program);
    engine->setArguments({QStringLiteral("--jobs"), QString::number(jobs),
                          QStringLiteral("--joblog"), work.filePath(QStringLiteral("joblog")),
                          QStringLiteral("--results"), work.filePath(QStringLiteral("results/{#}")),
                          QStringLiteral("--tmpdir"), work.filePath(QStringLiteral("tmp")),
                          QStringLiteral("--arg-file"), commands.fileName(),
                          // parallel quotes {} for the shell: sh -c gets the line as one word.
                          QStringLiteral("/bin/sh -c {} </dev/null 2>&1")});
    jobLogRead = 0;
    jobLogPending.clear();
    engine->start();
    enginePid = engine->processId();
    pollTimer.start();
    return true;
}

void ParallelBatchRun::poll()
{
    const quint64 generation = runGeneration;
    noticeStartedJobs();
    if (generation == runGeneration)
        readJobLog();
    if (generation == runGeneration)
        readProgress();
}

void ParallelBatchRun::noticeStartedJobs()
{
    // parallel creates a job's output file as the job starts.
    const quint64 generation = runGeneration;
    for (qsizetype job = 0; job < plan.jobs.size() && generation == runGeneration; ++job)
        if (!jobStates.at(job).started && QFileInfo::exists(jobOutputPath(job)))
            markInProgress(job);
}

void ParallelBatchRun::markInProgress(qsizetype job)
{
    jobStates[job].started = true;
    const PlannedJob &planned = plan.jobs.at(job);
    app.theFiles[planned.entryIndex] = inProgressMark(planned.displayPath);
    view.entryRewritten(static_cast<int>(planned.entryIndex));
}

void ParallelBatchRun::readJobLog()
{
    if (!workFolder)
        return;
    QFile log(QDir(workFolder->path()).filePath(QStringLiteral("joblog")));
    if (!log.open(QIODevice::ReadOnly) || log.size() <= jobLogRead)
        return;
    log.seek(jobLogRead);
    const QByteArray piece = log.readAll();
    jobLogRead += piece.size();
    jobLogPending += piece;
    const quint64 generation = runGeneration;
    // A line counts once it is whole: "Seq Host Starttime JobRuntime Send Receive Exitval
    // Signal Command", separated by tabs.
    qsizetype lineEndAt;
    while ((lineEndAt = jobLogPending.indexOf('\n')) >= 0 && generation == runGeneration) {
        const QList<QByteArray> fields = jobLogPending.left(lineEndAt).split('\t');
        jobLogPending.remove(0, lineEndAt + 1);
        bool isNumber = false;
        const qsizetype seq = fields.value(0).toLongLong(&isNumber);
        if (!isNumber || fields.size() < 8 || seq < 1 || seq > plan.jobs.size())
            continue;
        const int exitValue = fields.at(6).toInt();
        const int signalNumber = fields.at(7).toInt();
        jobEnded(seq - 1, signalNumber != 0 ? -signalNumber : exitValue);
    }
}

void ParallelBatchRun::jobEnded(qsizetype job, int exitStatus)
{
    if (jobStates.at(job).ended)
        return;
    jobStates[job].ended = true;
    const PlannedJob &planned = plan.jobs.at(job);
    if (exitStatus != 0 || checkOutputFile(planned.outputPlain) != OutputCheck::Written) {
        const OutputCheck check = checkOutputFile(planned.outputPlain);
        removePartialOutput(job);
        report +=
            exitStatus != 0
                ? failureReport(exitStatus, jobOutput(job),
                                advisesFullDiskAccess(QSysInfo::productType(),
                                                      versionTag(app.osversionText), exitStatus))
                : missingOutputReport(planned.displayPath, check, jobOutput(job));
        ++failedFiles;
        // A failed file keeps its in-progress mark, as in the built-in run.
        if (!jobStates.at(job).started)
            markInProgress(job);
        return;
    }
    jobStates[job].started = true;
    app.theFiles[planned.entryIndex] = doneMark(planned.displayPath);
    view.entryRewritten(static_cast<int>(planned.entryIndex));
}

void ParallelBatchRun::readProgress()
{
    // The earliest running job is the one whose progress the user watches.
    qsizetype current = -1;
    int takenUp = static_cast<int>(plan.refusals.size());
    for (qsizetype job = 0; job < plan.jobs.size(); ++job) {
        if (!jobStates.at(job).started)
            continue;
        ++takenUp;
        if (current < 0 && !jobStates.at(job).ended)
            current = job;
    }
    if (current < 0)
        return;
    if (current != progressJob) {
        progressJob = current;
        encodeProgress.reset();
        progress.displayPath = plan.jobs.at(current).displayPath;
        progress.filePercent = 0;
        progress.eta.clear();
        progress.fileNumber = takenUp;
        emit progressChanged(progress);
    }
    QFile output(jobOutputPath(current));
    if (!output.open(QIODevice::ReadOnly) || output.size() <= jobStates.at(current).outputRead)
        return;
    output.seek(jobStates.at(current).outputRead);
    const QByteArray piece = output.readAll();
    jobStates[current].outputRead += piece.size();
    if (!encodeProgress.feed(QString::fromUtf8(piece)))
        return;
    progress.filePercent = encodeProgress.percent();
    progress.eta = encodeProgress.eta();
    emit progressChanged(progress);
}

QString ParallelBatchRun::jobOutputPath(qsizetype job) const
{
    return QDir(workFolder->path()).filePath(QStringLiteral("results/") + QString::number(job + 1));
}

QString ParallelBatchRun::jobOutput(qsizetype job) const
{
    return fileText(jobOutputPath(job));
}

void ParallelBatchRun::removePartialOutput(qsizetype job) const
{
    const PlannedJob &planned = plan.jobs.at(job);
    if (!planned.outputExistedBefore && pathExists(planned.outputPlain))
        QFile::remove(planned.outputPlain);
}

void ParallelBatchRun::onEngineFinished()
{
    if (phase == Phase::Idle)
        return;
    pollTimer.stop();
    // parallel has sent its jobs their last signal; the run is over once they have gone.
    jobsGonePolls = 0;
    waitForJobsThenConclude();
}

void ParallelBatchRun::waitForJobsThenConclude()
{
    if (enginePid > 0 && jobProcessesLeft(enginePid) && ++jobsGonePolls < maxJobsGonePolls) {
        if (!jobsGoneTimer.isActive())
            jobsGoneTimer.start();
        return;
    }
    jobsGoneTimer.stop();
    const quint64 generation = runGeneration;
    // The last lines of the job log and the jobs that started since the last look.
    noticeStartedJobs();
    if (generation == runGeneration)
        readJobLog();
    if (generation != runGeneration)
        return;
    const QString engineOutput = QString::fromLocal8Bit(engine->readAll());
    for (qsizetype job = 0; job < plan.jobs.size(); ++job) {
        if (jobStates.at(job).ended)
            continue;
        // What a stopped job left behind is incomplete; the row keeps its mark.
        if (jobStates.at(job).started)
            removePartialOutput(job);
        if (endingBy == EarlyEnd::None) {
            report += jobLostReport(plan.jobs.at(job).displayPath, engineOutput);
            ++failedFiles;
        }
    }
    if (endingBy == EarlyEnd::Abort) {
        endRun();
        return;
    }
    if (endingBy == EarlyEnd::Stop)
        report += stoppedReport();
    finishRun();
}

void ParallelBatchRun::onEngineError(QProcess::ProcessError error)
{
    if (error != QProcess::FailedToStart || phase == Phase::Idle)
        return;
    pollTimer.stop();
    report += engineFailureReport(engine->errorString());
    failedFiles += plan.jobs.size();
    if (endingBy == EarlyEnd::Abort) {
        endRun();
        return;
    }
    finishRun();
}

void ParallelBatchRun::stop()
{
    endEarly(EarlyEnd::Stop);
}

void ParallelBatchRun::abort()
{
    endEarly(EarlyEnd::Abort);
}

void ParallelBatchRun::endEarly(EarlyEnd how)
{
    if (phase == Phase::Idle)
        return;
    if (phase == Phase::Ending) {
        if (how == EarlyEnd::Abort)
            endingBy = how;
        return;
    }
    phase = Phase::Ending;
    endingBy = how;
    // Only parallel itself: it ends its jobs with its own sequence of signals.
    if (engine->state() != QProcess::NotRunning) {
        engine->terminate();
        return;
    }
    if (!jobsGoneTimer.isActive())
        onEngineFinished();
}

void ParallelBatchRun::finishRun()
{
    const RunOutcome outcome =
        showRunEnd(view, failedFiles, report, plan.anyEntry, app.theFiles.size());
    ++runGeneration;
    phase = Phase::Idle;
    emit ended(outcome);
    endRun();
}

void ParallelBatchRun::endRun()
{
    ++runGeneration;
    phase = Phase::Idle;
    pollTimer.stop();
    jobsGoneTimer.stop();
    enginePid = 0;
    workFolder.reset();
    releaseRun(app, view);
    emit finished();
}
