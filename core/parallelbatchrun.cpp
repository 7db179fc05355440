/*
 * Converts the batch list with GNU parallel, on this computer or on those of a login file. A run
 * plans its jobs, writes their commands into a temporary folder, checks the other computers if
 * there are any, and starts parallel. A timer then follows the job log and output files to update
 * rows, report and progress. When parallel has ended and its jobs have gone, the remaining jobs
 * are settled, worker folders are cleaned and the run is concluded. The phase tells the process
 * signals what they belong to; the generation number tells a method that its run ended during a
 * call.
 */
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
#include <unistd.h>

using namespace BatchRunRules;
using namespace ParallelInvocation;

namespace {

// A carriage return: the lines of a report are separated by it and not by a line feed.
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

// The engine's output is appended after arg() has run, so a percent sign in it is never taken for
// a placeholder.
QString jobLostReport(const QString &displayPath, const QString &engineOutput)
{
    return QCoreApplication::translate("ParallelBatchRun",
                                       "'%1': not converted: GNU parallel ended without "
                                       "running it to its end.")
               .arg(displayPath) +
           lineEnd + engineOutput + lineEnd;
}

QString toolMissingReport(const QString &tool, const QString &package)
{
    return QCoreApplication::translate("ParallelBatchRun",
                                       "%1 is not installed, so the files cannot be converted on "
                                       "other computers. Install the package '%2' or choose "
                                       "\"this computer\" under File > Where batches run...")
               .arg(tool, package) +
           lineEnd;
}

// Both values go into one arg() call, which fills the places in a single pass: a "%2" in the
// file's path stays as it is.
QString loginFileReport(const QString &loginFile, const QString &reason)
{
    return QCoreApplication::translate("ParallelBatchRun", "The login file '%1' cannot be read: %2")
               .arg(loginFile, reason) +
           lineEnd;
}

QString noLoginReport(const QString &loginFile)
{
    return QCoreApplication::translate("ParallelBatchRun", "The login file '%1' names no computer.")
               .arg(loginFile) +
           lineEnd;
}

// Gives one indented line for each computer, with "no answer" where no reason is known. An empty
// list gives an empty text.
QString downHostsLines(const QList<UnreachableHost> &hosts)
{
    QString lines;
    for (const UnreachableHost &host : hosts)
        lines +=
            QStringLiteral("  ") + host.host + QStringLiteral(": ") +
            (host.reason.isEmpty() ? QCoreApplication::translate("ParallelBatchRun", "no answer")
                                   : host.reason) +
            lineEnd;
    return lines;
}

// Holds the computers and the files in a single text, because failAllJobs adds its report once for
// the whole plan and not once for each job.
QString noComputerReport(const QString &loginFile, const QList<UnreachableHost> &hosts,
                         const QList<PlannedJob> &jobs)
{
    QString report = QCoreApplication::translate("ParallelBatchRun",
                                                 "None of the computers of the login file '%1' "
                                                 "could be reached, so no file was converted:")
                         .arg(loginFile) +
                     lineEnd + downHostsLines(hosts) +
                     QCoreApplication::translate("ParallelBatchRun", "Files not converted:") +
                     lineEnd;
    for (const PlannedJob &job : jobs)
        report += QStringLiteral("  ") + job.displayPath + lineEnd;
    return report;
}

QString someComputersDownReport(const QList<UnreachableHost> &hosts)
{
    return QCoreApplication::translate("ParallelBatchRun",
                                       "These computers could not be reached and converted "
                                       "nothing:") +
           lineEnd + downHostsLines(hosts);
}

QString hostLine(const QString &host)
{
    return QCoreApplication::translate("ParallelBatchRun", "This file ran on %1.").arg(host) +
           lineEnd;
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

// A file that is missing or cannot be read counts as empty, so jobOutput can ask for output that
// was never written.
QString fileText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

} // namespace

// Sets up the two processes and timers once; the runs reuse them. Both finished and errorOccurred
// are connected because a process that fails to start emits only the latter, and the run would
// otherwise wait for ever.
ParallelBatchRun::ParallelBatchRun(App &application, BatchRunView &batchView, QObject *parent)
    : QObject(parent)
    , app(application)
    , view(batchView)
    , engine(new QProcess(this))
    , helper(new QProcess(this))
{
    for (QProcess *process : {engine, helper}) {
        process->setStandardInputFile(QProcess::nullDevice());
        // A session of its own, without a terminal: nothing that ssh runs can ask the user.
        process->setChildProcessModifier([] { ::setsid(); });
    }
    // Messages on either channel come out of the one readAll in settleJobs. The helper keeps its
    // channels apart, so hostCheckEnded reads both.
    engine->setProcessChannelMode(QProcess::MergedChannels);
    connect(engine, &QProcess::finished, this, &ParallelBatchRun::onEngineFinished);
    connect(engine, &QProcess::errorOccurred, this, &ParallelBatchRun::onEngineError);
    connect(helper, &QProcess::finished, this, &ParallelBatchRun::onHelperFinished);
    connect(helper, &QProcess::errorOccurred, this, &ParallelBatchRun::onHelperError);
    pollTimer.setInterval(pollIntervalMs);
    connect(&pollTimer, &QTimer::timeout, this, &ParallelBatchRun::poll);
    jobsGoneTimer.setInterval(jobsGonePollMs);
    connect(&jobsGoneTimer, &QTimer::timeout, this, &ParallelBatchRun::waitForJobsThenConclude);
}

ParallelBatchRun::~ParallelBatchRun()
{
    // Destroying a running QProcess would SIGKILL parallel and leave its jobs running. After a
    // SIGTERM parallel ends its jobs itself; the process object goes once parallel has ended.
    for (QProcess *process : {engine, helper}) {
        // A process that is not running stays a child of this object and is deleted with it.
        if (process->state() == QProcess::NotRunning)
            continue;
        // The signals must not reach this object while it is being destroyed. The connection to
        // deleteLater goes from the process to itself and is made afterwards, so it remains.
        process->disconnect(this);
        // Without a parent the process outlives this object.
        process->setParent(nullptr);
        connect(process, &QProcess::finished, process, &QObject::deleteLater);
        process->terminate();
    }
}

// Holds the temporary folder of a run and, beside it, the folder given to parallel as
// PARALLEL_HOME, which stays when the run's folder is removed.
QString ParallelBatchRun::cacheFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation))
        .filePath(QStringLiteral("reelbatcher"));
}

// Takes effect with the next run: processBatch copies the target into runTarget, and a run under
// way keeps its own copy. Fewer than one job becomes one.
void ParallelBatchRun::setTarget(const ParallelTarget &where)
{
    target = where;
    target.jobs = qMax(1, target.jobs);
}

// Resets the state left by the run before, plans the jobs and starts them. It returns while the
// jobs are running; the end comes later through the process signals, unless nothing could be
// started.
void ParallelBatchRun::processBatch()
{
    if (app.isProcessing)
        return;
    app.isProcessing = true;
    phase = Phase::Running;
    endingBy = EarlyEnd::None;
    // Starting and ending a run both change this number. A method that calls the view compares it
    // afterwards and stops if it has moved, since the plan and job states it was using may be
    // gone.
    ++runGeneration;
    runTarget = target;
    report.clear();
    failedFiles = 0;
    progress = BatchProgress{};
    progressJob = -1;
    plan = BatchPlan{};
    jobStates.clear();
    downHosts.clear();
    workerFolder.clear();

    // stop() or abort() during showMessage finds no engine running and concludes the run at once.
    // Going on from here would then start jobs for a run that is over.
    const quint64 generation = runGeneration;
    view.hideMessageOkButton();
    view.showMessage(App::ltProcessing());
    if (generation != runGeneration)
        return;

    // This way out skips finishRun, so finished is emitted but ended is not.
    if (view.outputFolderText().trimmed().isEmpty() && !view.saveInSourceTicked()) {
        report += noFolderReport();
        view.closeMessage();
        view.showMessage(report);
        endRun();
        return;
    }

    plan = makeBatchPlan(app, view);
    // jobStates and plan.jobs share their index, so they need the same size before the first poll.
    jobStates.resize(plan.jobs.size());
    progress.fileCount = entriesToConvert(app.theFiles);
    // A refused entry counts as failed and as already dealt with. It gets no job, so parallel
    // never sees it.
    for (const RefusedEntry &refusal : plan.refusals) {
        report += refusal.reportLines;
        ++failedFiles;
        ++progress.fileNumber;
    }
    view.focusFileList();
    // With no jobs the run finishes without asking whether parallel is installed. After a false
    // from dispatch the jobs are already counted as failed, so only the end is left to do.
    if (plan.jobs.isEmpty() || !dispatch())
        finishRun();
}

// Lets a failing step report and leave in one statement.
bool ParallelBatchRun::failDispatch(const QString &reportLines)
{
    failAllJobs(reportLines);
    return false;
}

// Counts the whole plan as failed, so it may be called once in a run and only before jobs have
// been counted one by one.
void ParallelBatchRun::failAllJobs(const QString &reportLines)
{
    report += reportLines;
    failedFiles += plan.jobs.size();
}

// Tests what the target needs before it creates any file. True means that a process was asked to
// start; if that fails, onEngineError or onHelperError ends the run.
bool ParallelBatchRun::dispatch()
{
    if (QStandardPaths::findExecutable(QStringLiteral("parallel")).isEmpty())
        return failDispatch(engineMissingReport());
    if (runTarget.onOtherComputers() &&
        QStandardPaths::findExecutable(QStringLiteral("ssh")).isEmpty())
        return failDispatch(
            toolMissingReport(QStringLiteral("ssh"), QStringLiteral("openssh-client")));
    if (runTarget.copiesFiles() &&
        QStandardPaths::findExecutable(QStringLiteral("rsync")).isEmpty())
        return failDispatch(toolMissingReport(QStringLiteral("rsync"), QStringLiteral("rsync")));
    if (runTarget.onOtherComputers()) {
        QFile logins(runTarget.loginFile);
        if (!logins.open(QIODevice::ReadOnly))
            return failDispatch(loginFileReport(runTarget.loginFile, logins.errorString()));
        // Leaving out no computer gives all usable logins, so an empty result means that the file
        // names none.
        if (loginsWithout(QString::fromLocal8Bit(logins.readAll()), {}).isEmpty())
            return failDispatch(noLoginReport(runTarget.loginFile));
    }
    const QString cache = cacheFolder();
    QDir().mkpath(cache);
    // The X's are replaced to make a unique name. The folder lives as long as this object, until
    // endRun resets it.
    workFolder =
        std::make_unique<QTemporaryDir>(QDir(cache).filePath(QStringLiteral("run-XXXXXX")));
    if (!workFolder->isValid())
        return failDispatch(engineFailureReport(workFolder->errorString()));
    files = RunFiles{workFolder->path()};
    // writeJobFiles has already reported its failure; reporting here would count the jobs twice.
    if (!writeJobFiles())
        return false;
    // With other computers the engine starts later, from hostCheckEnded, and uses only those that
    // answered.
    if (runTarget.onOtherComputers())
        startHostCheck();
    else
        startEngine();
    return true;
}

// Writes one line for each job into the command file and, if files are copied, into the transfer
// and return files. Line n is the job with index n - 1 in all of them, so a job must never be
// skipped in just one.
bool ParallelBatchRun::writeJobFiles()
{
    const QDir work(files.folder);
    work.mkpath(QStringLiteral("results"));
    work.mkpath(QStringLiteral("tmp"));
    const bool copying = runTarget.copiesFiles();
    QByteArray commands;
    QByteArray transfers;
    QByteArray returns;
    // Paths with a line feed never enter the list, so every line is one job's.
    for (qsizetype job = 0; job < plan.jobs.size(); ++job) {
        const PlannedJob &planned = plan.jobs.at(job);
        commands += (copying ? planned.workerCommand : planned.command).toLocal8Bit() + '\n';
        if (!copying)
            continue;
        // Each job has its own numbered link to the source. Its folder has to exist before the
        // link can be made.
        const QString link = sourceLink(files, job + 1, planned.sourcePlain);
        if (!work.mkpath(QFileInfo(link).path()) || !QFile::link(planned.sourcePlain, link))
            return failDispatch(engineFailureReport(link));
        transfers += QFile::encodeName(transferFile(files, job + 1, planned.sourcePlain)) + '\n';
        returns += QFile::encodeName(returnFile(planned.outputPlain)) + '\n';
    }
    // In a run that copies nothing the last two files are written too, but empty.
    const QList<std::pair<QString, QByteArray>> written{
        {files.commands(), commands}, {files.transfers(), transfers}, {files.returns(), returns}};
    for (const auto &[path, content] : written) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            return failDispatch(engineFailureReport(file.errorString()));
    }
    return true;
}

// Used for the engine and the helper alike, so the host check and the cleaning run under the same
// settings as the jobs. TMPDIR points into the run's folder, and what is left there goes with it.
QProcessEnvironment ParallelBatchRun::engineEnvironment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PARALLEL_HOME"),
                       QDir(cacheFolder()).filePath(QStringLiteral("parallel")));
    environment.insert(QStringLiteral("TMPDIR"), files.tmp());
    // The rsync of Debian 12 otherwise gets the names that parallel quoted for the remote
    // shell quoted once more, and misses outputs with blanks or quotes while reporting success.
    environment.insert(QStringLiteral("RSYNC_OLD_ARGS"), QStringLiteral("1"));
    // Not even a login line with its own ssh command may ask for a password.
    environment.insert(QStringLiteral("SSH_ASKPASS_REQUIRE"), QStringLiteral("never"));
    return environment;
}

// One process serves both the host check and the cleaning. They never overlap, as cleaning waits
// for the engine to end. The caller sets the phase first, because the handlers tell the two apart
// by it.
void ParallelBatchRun::startHelper(const QStringList &arguments)
{
    helper->setProcessEnvironment(engineEnvironment());
    helper->setProgram(QStandardPaths::findExecutable(QStringLiteral("parallel")));
    helper->setArguments(arguments);
    helper->start();
}

void ParallelBatchRun::startHostCheck()
{
    phase = Phase::CheckingHosts;
    startHelper(hostCheckArguments(runTarget.loginFile, files.hostCheckLog()));
}

// Sorts out which computers answered, writes their logins to a file of their own and starts the
// engine, or fails all jobs if none is left.
void ParallelBatchRun::hostCheckEnded()
{
    QFile log(files.hostCheckLog());
    const QByteArray jobLog = log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
    downHosts =
        unreachableHosts(jobLog, helper->readAllStandardOutput() + helper->readAllStandardError());
    QFile logins(runTarget.loginFile);
    // A login file that can no longer be opened gives an empty text and is treated like one whose
    // computers are all down.
    const QString reachable =
        logins.open(QIODevice::ReadOnly)
            ? loginsWithout(QString::fromLocal8Bit(logins.readAll()), downHosts)
            : QString();
    QFile reachableFile(files.reachableLogins());
    if (reachable.isEmpty()) {
        failAllJobs(noComputerReport(runTarget.loginFile, downHosts, plan.jobs));
        // The report has just listed these computers; finishRun would otherwise list them a second
        // time.
        downHosts.clear();
        finishRun();
        return;
    }
    // A short text may sit in the file's buffer after write, so an error such as a full disk can
    // show only at flush.
    if (!reachableFile.open(QIODevice::WriteOnly) ||
        reachableFile.write(reachable.toLocal8Bit()) < 0 || !reachableFile.flush()) {
        failAllJobs(engineFailureReport(reachableFile.errorString()));
        finishRun();
        return;
    }
    reachableFile.close();
    phase = Phase::Running;
    startEngine();
}

void ParallelBatchRun::startEngine()
{
    // Stays empty when nothing is copied, and waitForJobsThenConclude then skips the cleaning.
    if (runTarget.copiesFiles())
        workerFolder = newWorkerFolder();
    engine->setProcessEnvironment(engineEnvironment());
    engine->setProgram(QStandardPaths::findExecutable(QStringLiteral("parallel")));
    engine->setArguments(runArguments(runTarget, files, workerFolder));
    jobLogRead = 0;
    jobLogPending.clear();
    engine->start();
    // Kept because QProcess forgets the id when the process ends, while jobProcessesLeft needs it
    // just then.
    enginePid = engine->processId();
    pollTimer.start();
}

void ParallelBatchRun::onHelperFinished()
{
    // However the cleaning went, the run ends: its result changes nothing in the report.
    if (phase == Phase::CleaningWorkers) {
        concludeRun();
        return;
    }
    if (phase != Phase::CheckingHosts)
        return;
    if (endingBy != EarlyEnd::None) {
        // Stopped before any job ran: the rows stay as they are.
        concludeRun();
        return;
    }
    hostCheckEnded();
}

// Other errors are left to onHelperFinished, which follows once a started process ends.
void ParallelBatchRun::onHelperError(QProcess::ProcessError error)
{
    if (error != QProcess::FailedToStart)
        return;
    if (phase == Phase::CleaningWorkers) {
        concludeRun();
        return;
    }
    if (phase != Phase::CheckingHosts)
        return;
    // A run that the user has already ended does not report its jobs as failed.
    if (endingBy == EarlyEnd::None)
        failAllJobs(engineFailureReport(helper->errorString()));
    concludeRun();
}

// Progress comes last, so that it sees the jobs the first two steps found started or ended. The
// view is called on the way, hence the test of the generation between the steps.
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

// Replaces the whole list element by the mark. entryIndex was fixed when the plan was made, so
// entries must keep their places during a run.
void ParallelBatchRun::markInProgress(qsizetype job)
{
    jobStates[job].started = true;
    const PlannedJob &planned = plan.jobs.at(job);
    app.theFiles[planned.entryIndex] = inProgressMark(planned.displayPath);
    view.entryRewritten(static_cast<int>(planned.entryIndex));
}

// Reads only what was added to the job log since the last call. A line still being written waits
// in jobLogPending for its rest.
void ParallelBatchRun::readJobLog()
{
    if (!workFolder)
        return;
    QFile log(files.jobLog());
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
        // Skips the heading, whose first field is "Seq", and lines that are too short or name no
        // job of the plan. The job's number counts from 1.
        if (!isNumber || fields.size() < 8 || seq < 1 || seq > plan.jobs.size())
            continue;
        const int exitValue = fields.at(6).toInt();
        const int signalNumber = fields.at(7).toInt();
        // A signal is passed on as a negative status: signal 9 gives -9, whatever the exit value
        // says. Number 3 in the log is the job with index 2.
        jobEnded(seq - 1, signalNumber != 0 ? -signalNumber : exitValue,
                 QString::fromUtf8(fields.at(1)));
    }
}

void ParallelBatchRun::jobEnded(qsizetype job, int exitStatus, const QString &host)
{
    // A job is settled by its first line in the log; a further one would count a failure twice.
    if (jobStates.at(job).ended)
        return;
    jobStates[job].ended = true;
    const PlannedJob &planned = plan.jobs.at(job);
    // Whatever parallel says, the output must be here, also when a worker sent it back.
    if (exitStatus != 0 || checkOutputFile(planned.outputPlain) != OutputCheck::Written) {
        // Taken before the partial output is removed, or the report would describe the file as it
        // is after the removal.
        const OutputCheck check = checkOutputFile(planned.outputPlain);
        removePartialOutput(job);
        report +=
            exitStatus != 0
                ? failureReport(exitStatus, jobOutput(job),
                                advisesFullDiskAccess(QSysInfo::productType(),
                                                      versionTag(app.osversionText), exitStatus))
                : missingOutputReport(planned.displayPath, check, jobOutput(job));
        if (runTarget.onOtherComputers())
            report += hostLine(host);
        ++failedFiles;
        // A failed file keeps its in-progress mark, as in the built-in run.
        if (!jobStates.at(job).started)
            markInProgress(job);
        return;
    }
    // A short job can start and end between two polls and never get the in-progress mark. It still
    // has to count as taken up in readProgress.
    jobStates[job].started = true;
    app.theFiles[planned.entryIndex] = doneMark(planned.displayPath);
    view.entryRewritten(static_cast<int>(planned.entryIndex));
}

void ParallelBatchRun::readProgress()
{
    // The earliest running job is the one whose progress the user watches.
    qsizetype current = -1;
    // Refused entries count as taken up. With one refusal and three started jobs, the first of
    // them ended, the second job is shown as file 4.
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
    // Another job is now the earliest running one. The parser starts afresh, because what it holds
    // belongs to the other job's output.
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
    // The offset is kept for each job, so a poll reads new output only and a job shown later
    // begins with its first byte.
    if (!output.open(QIODevice::ReadOnly) || output.size() <= jobStates.at(current).outputRead)
        return;
    output.seek(jobStates.at(current).outputRead);
    const QByteArray piece = output.readAll();
    jobStates[current].outputRead += piece.size();
    // Nothing is announced unless the new output changed what the parser knows.
    if (!encodeProgress.feed(QString::fromUtf8(piece)))
        return;
    progress.filePercent = encodeProgress.percent();
    progress.eta = encodeProgress.eta();
    emit progressChanged(progress);
}

// Indexes count from 0 here, but parallel numbers its jobs from 1.
QString ParallelBatchRun::jobOutputPath(qsizetype job) const
{
    return files.jobOutput(job + 1);
}

QString ParallelBatchRun::jobOutput(qsizetype job) const
{
    // The command's own output, then what ssh or rsync said about the job.
    return fileText(jobOutputPath(job)) + fileText(files.jobErrors(job + 1));
}

void ParallelBatchRun::removePartialOutput(qsizetype job) const
{
    const PlannedJob &planned = plan.jobs.at(job);
    // A file that was there before the run is kept, even if the job failed.
    if (!planned.outputExistedBefore && pathExists(planned.outputPlain))
        QFile::remove(planned.outputPlain);
}

// Also called by endEarly when no engine is running, so that a stopped run takes the same way to
// its end.
void ParallelBatchRun::onEngineFinished()
{
    if (phase == Phase::Idle || phase == Phase::CleaningWorkers)
        return;
    pollTimer.stop();
    // parallel has sent its jobs their last signal; the run is over once they have gone.
    jobsGonePolls = 0;
    waitForJobsThenConclude();
}

// Called once directly and then by the timer until no job process is left or the number of polls
// is used up. Settling earlier could remove an output that a job is still writing.
void ParallelBatchRun::waitForJobsThenConclude()
{
    // An id of 0 means that no engine was started in this run, so there is nothing to wait for.
    if (enginePid > 0 && jobProcessesLeft(enginePid) && ++jobsGonePolls < maxJobsGonePolls) {
        if (!jobsGoneTimer.isActive())
            jobsGoneTimer.start();
        return;
    }
    jobsGoneTimer.stop();
    const quint64 generation = runGeneration;
    settleJobs();
    if (generation != runGeneration)
        return;
    if (!workerFolder.isEmpty()) {
        // A job that was stopped or lost its worker leaves its work folder behind.
        phase = Phase::CleaningWorkers;
        // The run is concluded when this helper ends or fails to start.
        startHelper(workerCleanupArguments(files.reachableLogins(), workerFolder));
        return;
    }
    concludeRun();
}

// Closes the account of every job without a line in the log. Rows that never started keep their
// plain entry.
void ParallelBatchRun::settleJobs()
{
    const quint64 generation = runGeneration;
    // The last lines of the job log and the jobs that started since the last look.
    noticeStartedJobs();
    if (generation == runGeneration)
        readJobLog();
    if (generation != runGeneration)
        return;
    const QString engineOutput = QString::fromLocal8Bit(engine->readAll());
    for (qsizetype job = 0; job < plan.jobs.size(); ++job) {
        // jobEnded has already dealt with these.
        if (jobStates.at(job).ended)
            continue;
        // What a stopped job left behind is incomplete; the row keeps its mark.
        if (jobStates.at(job).started)
            removePartialOutput(job);
        // After a stop or abort an unfinished job is expected and is neither reported nor counted
        // as failed.
        if (endingBy == EarlyEnd::None) {
            report += jobLostReport(plan.jobs.at(job).displayPath, engineOutput);
            ++failedFiles;
        }
    }
}

void ParallelBatchRun::concludeRun()
{
    // An abort shows no report and emits only finished.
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
    // A crash also leads to finished and is handled there, so only a failed start is left for this
    // method.
    if (error != QProcess::FailedToStart || phase == Phase::Idle)
        return;
    pollTimer.stop();
    // No job can have run yet, so the whole plan fails at once and there are no jobs to wait for
    // and no worker folders to clean.
    failAllJobs(engineFailureReport(engine->errorString()));
    concludeRun();
}

void ParallelBatchRun::stop()
{
    endEarly(EarlyEnd::Stop);
}

void ParallelBatchRun::abort()
{
    endEarly(EarlyEnd::Abort);
}

// Asks the running process to end and returns; the run is concluded when its signal arrives.
void ParallelBatchRun::endEarly(EarlyEnd how)
{
    if (phase == Phase::Idle)
        return;
    // Once the run is ending, only whether it shows its end can change.
    if (endingBy != EarlyEnd::None || phase == Phase::CleaningWorkers) {
        // An abort replaces an earlier stop, but a stop never replaces an abort.
        if (how == EarlyEnd::Abort)
            endingBy = how;
        return;
    }
    endingBy = how;
    if (phase == Phase::CheckingHosts) {
        helper->terminate();
        return;
    }
    phase = Phase::Ending;
    // Only parallel itself: it ends its jobs with its own sequence of signals.
    if (engine->state() != QProcess::NotRunning) {
        engine->terminate();
        return;
    }
    // An active timer means that the engine has ended and its jobs are being waited for; a second
    // call would start the count of polls again.
    if (!jobsGoneTimer.isActive())
        onEngineFinished();
}

void ParallelBatchRun::finishRun()
{
    // Computers that were down are mentioned only beside other problems: if every file was
    // converted, the report stays empty.
    if (!report.isEmpty() && !downHosts.isEmpty())
        report += someComputersDownReport(downHosts);
    const RunOutcome outcome =
        showRunEnd(view, failedFiles, report, plan.anyEntry, app.theFiles.size());
    // Methods further up the call chain now see that their run is over, even if a receiver of
    // ended calls back into this object.
    ++runGeneration;
    phase = Phase::Idle;
    emit ended(outcome);
    endRun();
}

// Every way out of a run ends here, with or without a report.
void ParallelBatchRun::endRun()
{
    ++runGeneration;
    phase = Phase::Idle;
    pollTimer.stop();
    jobsGoneTimer.stop();
    enginePid = 0;
    // Deletes the folder with its logs and job outputs, so the report has to be complete by now.
    workFolder.reset();
    releaseRun(app, view);
    emit finished();
}
