// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/run/parallelbatchrun.h"

#include "batch/report/remotereport.h"
#include "core/app.h"
#include "settings/loginfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <utility>

using namespace BatchReport;
using namespace ParallelInvocation;

namespace {

// A login file names a few computers, one a line.
constexpr qint64 maxLoginFileBytes = 1024 * 1024;

QString fileText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

} // namespace

ParallelBatchRun::ParallelBatchRun(App &application, const BatchChoices &batchChoices,
                                   QObject *parent)
    : BatchRun(application, batchChoices, parent)
{
    parallel.leader().setProcessChannelMode(QProcess::MergedChannels);
    connect(&parallel.leader(), &QProcess::errorOccurred, this,
            [this](QProcess::ProcessError error) {
                if (error == QProcess::FailedToStart)
                    parallelFailedToStart = true;
            });
    connect(&parallel, &ProcessSession::gone, this, &ParallelBatchRun::onParallelGone);
    connect(&helper, &ProcessSession::gone, this, &ParallelBatchRun::onHelperGone);
    pollTimer.setInterval(pollIntervalMs);
    connect(&pollTimer, &QTimer::timeout, this, &ParallelBatchRun::poll);
}

ParallelBatchRun::~ParallelBatchRun()
{
    // Nothing of a run destroyed under way outlives it: not its processes, not what they left
    // half written, not its folder.
    parallel.disconnect(this);
    helper.disconnect(this);
    parallel.endNow();
    helper.endNow();
    // Jobs that started since the last look may have begun to write.
    if (workFolder)
        noticeStartedJobs();
    removeUnfinishedOutputs();
}

QString ParallelBatchRun::cacheFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation))
        .filePath(QStringLiteral("reelbatcher"));
}

void ParallelBatchRun::setTarget(const ParallelTarget &where)
{
    target = where;
    target.jobs = qMax(1, target.jobs);
}

void ParallelBatchRun::convert()
{
    runTarget = target;
    downHosts.clear();
    usableLogins.clear();
    reachableLogins.clear();
    firstRound = true;
    statusToken = newStatusToken();
    seenTries.clear();
    workerFolder.clear();
    progressJob = -1;
    planAllEntries([this] {
        outputRead = QList<qint64>(jobs().size(), 0);
        jobProgress = QList<JobOutputProgress>(jobs().size());
        roundJobs.clear();
        for (qsizetype job = 0; job < jobs().size(); ++job)
            roundJobs.append(job);
        putBack.clear();
        heldForWait = false;
        if (jobs().isEmpty() || !dispatch())
            concludeRun();
    });
}

bool ParallelBatchRun::dispatch()
{
    if (QStandardPaths::findExecutable(QStringLiteral("parallel")).isEmpty()) {
        failAllJobs(parallelMissingReport());
        return false;
    }
    if (runTarget.onOtherComputers() &&
        QStandardPaths::findExecutable(QStringLiteral("ssh")).isEmpty()) {
        failAllJobs(toolMissingReport(QStringLiteral("ssh"), QStringLiteral("openssh-client")));
        return false;
    }
    if (runTarget.copiesFiles() &&
        QStandardPaths::findExecutable(QStringLiteral("rsync")).isEmpty()) {
        failAllJobs(toolMissingReport(QStringLiteral("rsync"), QStringLiteral("rsync")));
        return false;
    }
    if (runTarget.onOtherComputers()) {
        QString reason;
        const std::optional<QByteArray> logins =
            readRegularFile(runTarget.loginFile, maxLoginFileBytes, &reason);
        if (!logins) {
            failAllJobs(loginFileReport(runTarget.loginFile, reason));
            return false;
        }
        const LoginFile::CheckedLogins checked = LoginFile::checkedLogins(*logins);
        if (checked.usable.isEmpty()) {
            failAllJobs(noLoginReport(runTarget.loginFile, checked.refused));
            return false;
        }
        usableLogins = checked.usable;
        downHosts = checked.refused;
    }
    if (!prepareRound() || (runTarget.onOtherComputers() && !writeLogins(usableLogins)))
        return false;
    if (runTarget.onOtherComputers())
        startHostCheck();
    else
        startRoundWhenReady();
    return true;
}

bool ParallelBatchRun::prepareRound()
{
    // A file whose folder was deleted fails before the round: fetching its result would make
    // the folder again.
    roundJobs = withoutJobsOfDeletedFolders(roundJobs);
    if (roundJobs.isEmpty())
        return false;
    const QString cache = cacheFolder();
    QDir().mkpath(cache);
    workFolder =
        std::make_unique<QTemporaryDir>(QDir(cache).filePath(QStringLiteral("run-XXXXXX")));
    if (!workFolder->isValid()) {
        failAllJobs(parallelFailureReport(workFolder->errorString()));
        return false;
    }
    files = RunFiles{workFolder->path()};
    roundStarted = QList<bool>(roundJobs.size(), false);
    return writeJobFiles();
}

void ParallelBatchRun::startRoundWhenReady()
{
    // A first file whose folder was deleted has failed; the others go on.
    if (mayStart(roundJobs.constFirst()) || !isWaiting())
        startParallel();
    else
        phase = Phase::Waiting;
}

void ParallelBatchRun::startNextRound()
{
    roundJobs = std::exchange(putBack, {});
    for (const qsizetype job : std::as_const(roundJobs)) {
        outputRead[job] = 0;
        jobProgress[job] = {};
        planWorkPathAgain(job);
    }
    if (!prepareRound() || (runTarget.onOtherComputers() && !writeLogins(reachableLogins))) {
        concludeRun();
        return;
    }
    startRoundWhenReady();
}

void ParallelBatchRun::waitBegan()
{
    // No new file starts meanwhile. Here the files under way go on once the run does; on other
    // computers, which cannot be held, they go on meanwhile.
    if (phase == Phase::Running && !isPaused() && !heldForWait) {
        heldForWait = true;
        if (runTarget.onOtherComputers())
            parallel.pauseLeader();
        else
            parallel.pause();
    }
}

void ParallelBatchRun::resumeAfterWait()
{
    if (phase == Phase::RoundDue) {
        startNextRound();
        return;
    }
    if (phase == Phase::Waiting) {
        startRoundWhenReady();
        return;
    }
    if (std::exchange(heldForWait, false) && !isPaused())
        parallel.resume();
}

void ParallelBatchRun::jobInterrupted(qsizetype job)
{
    if (!putBack.contains(job))
        putBack.append(job);
    if (phase != Phase::Idle)
        return;
    phase = Phase::RoundDue;
    convertingGoesOn();
    // Without a wait, no wait's end would start the round: it starts once this try has settled.
    if (!isWaiting())
        QTimer::singleShot(0, this, [this, thisRun = generation()] {
            if (thisRun == generation() && phase == Phase::RoundDue && !isWaiting())
                startNextRound();
        });
}

bool ParallelBatchRun::writeJobFiles()
{
    const QDir work(files.folder);
    work.mkpath(QStringLiteral("results"));
    work.mkpath(QStringLiteral("tmp"));
    const bool copying = runTarget.copiesFiles();
    QByteArray commands;
    QByteArray transfers;
    QByteArray returns;
    QByteArray tries;
    // Each job ends with a NUL (parallel reads them with --null), whatever its texts hold.
    for (qsizetype number = 1; number <= roundJobs.size(); ++number) {
        const qsizetype job = roundJobs.at(number - 1);
        // GNU parallel starts the round's jobs on its own: each one's subtitles are taken as the
        // round is handed to it.
        takeSubtitles(job);
        const PlannedJob &planned = jobs().at(job);
        const QString &command = copying                        ? planned.workerCommand
                                 : runTarget.onOtherComputers() ? planned.sharedFolderCommand
                                                                : planned.command;
        if (runTarget.onOtherComputers()) {
            commands += withReportedStatus(command, statusToken).toLocal8Bit() + '\0';
            // GNU parallel counts every try; 0 would mean endlessly.
            tries += QByteArray::number(1 + triesLeft(job)) + '\0';
        } else {
            commands += command.toLocal8Bit() + '\0';
        }
        if (!copying)
            continue;
        const QString link = sourceLink(files, number, planned.sourcePlain);
        if (!work.mkpath(QFileInfo(link).path()) || !QFile::link(planned.sourcePlain, link)) {
            failAllJobs(parallelFailureReport(link));
            return false;
        }
        // The subtitles travel beside the source: their copies in the work folder.
        for (const QString &subtitle : planned.subtitleCopies) {
            const QString sent = sentSubtitleLink(files, number, subtitle);
            if (!QFile::link(subtitle, sent)) {
                failAllJobs(parallelFailureReport(sent));
                return false;
            }
        }
        const QString transfer = !planned.commandParts.withSubtitles
                                     ? transferFile(files, number, planned.sourcePlain)
                                     : transferFolder(files, number);
        transfers += QFile::encodeName(transfer) + '\0';
        returns += QFile::encodeName(returnFile(planned.workPlain)) + '\0';
    }
    const QList<std::pair<QString, QByteArray>> written{{files.commands(), commands},
                                                        {files.transfers(), transfers},
                                                        {files.returns(), returns},
                                                        {files.tries(), tries}};
    for (const auto &[path, content] : written) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size()) {
            failAllJobs(parallelFailureReport(file.errorString()));
            return false;
        }
    }
    return true;
}

bool ParallelBatchRun::writeLogins(const QString &logins)
{
    QFile file(files.reachableLogins());
    if (!file.open(QIODevice::WriteOnly) || file.write(logins.toUtf8()) < 0 || !file.flush()) {
        failAllJobs(parallelFailureReport(file.errorString()));
        return false;
    }
    return true;
}

QProcessEnvironment ParallelBatchRun::parallelEnvironment() const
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

void ParallelBatchRun::startHelper(const QStringList &arguments)
{
    helper.leader().setWorkingDirectory(files.folder);
    helper.start(QStandardPaths::findExecutable(QStringLiteral("parallel")), arguments,
                 parallelEnvironment());
}

void ParallelBatchRun::startHostCheck()
{
    phase = Phase::CheckingHosts;
    startHelper(hostCheckArguments(files.reachableLogins(), files));
}

void ParallelBatchRun::onHelperGone()
{
    if (phase == Phase::CleaningWorkers) {
        workerFolder.clear();
        // Also a file whose result's check failed while the folders went.
        if (putBack.isEmpty() || isEnding())
            concludeRun();
        else
            startNextRound();
        return;
    }
    if (phase != Phase::CheckingHosts)
        return;
    // Stopped before any job ran: the rows stay as they are.
    if (isEnding()) {
        concludeRun();
        return;
    }
    hostCheckEnded();
}

void ParallelBatchRun::hostCheckEnded()
{
    if (helper.leader().error() == QProcess::FailedToStart) {
        failAllJobs(parallelFailureReport(helper.leader().errorString()));
        concludeRun();
        return;
    }
    QFile log(files.hostCheckLog());
    const QByteArray jobLog = log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
    const QList<UnreachableHost> unreachable = unreachableHosts(
        jobLog, helper.leader().readAllStandardOutput() + helper.leader().readAllStandardError());
    downHosts += unreachable;
    const QString reachable = LoginFile::loginsWithout(usableLogins, unreachable);
    if (reachable.isEmpty()) {
        QStringList displayPaths;
        for (const PlannedJob &job : jobs())
            displayPaths << job.displayPath;
        failAllJobs(noComputerReport(runTarget.loginFile, downHosts, displayPaths));
        downHosts.clear();
        concludeRun();
        return;
    }
    reachableLogins = reachable;
    if (!writeLogins(reachable)) {
        concludeRun();
        return;
    }
    startRoundWhenReady();
}

void ParallelBatchRun::startParallel()
{
    phase = Phase::Running;
    if (runTarget.copiesFiles())
        workerFolder = newWorkerFolder();
    jobLogRead = 0;
    jobLogPending.clear();
    jobsSucceeded = 0;
    parallelFailedToStart = false;
    parallel.leader().setWorkingDirectory(files.folder);
    parallel.start(QStandardPaths::findExecutable(QStringLiteral("parallel")),
                   withTriesOnOtherComputers(runArguments(runTarget, files, workerFolder),
                                             runTarget, files, !firstRound),
                   parallelEnvironment());
    pollTimer.start();
}

void ParallelBatchRun::poll()
{
    const quint64 thisRun = generation();
    noticeStartedJobs();
    // Before GNU parallel starts the next file, its folders must be there and its disk have room.
    const qsizetype next = roundStarted.indexOf(false);
    if (thisRun == generation() && next >= 0 && !isWaiting())
        mayStart(roundJobs.at(next));
    if (thisRun == generation() && runTarget.onOtherComputers())
        noticeTries();
    if (thisRun == generation())
        readJobLog();
    if (thisRun == generation())
        readProgress();
}

void ParallelBatchRun::noticeTries()
{
    for (qsizetype number = 1; number <= roundJobs.size(); ++number) {
        const qsizetype job = roundJobs.at(number - 1);
        // A job put back has ended in this round; its next try comes in the next.
        if (!roundStarted.at(number - 1) || hasEnded(job) || putBack.contains(job))
            continue;
        QFile output(files.jobOutput(number));
        if (!output.open(QIODevice::ReadOnly))
            continue;
        // GNU parallel writes each try's output anew, the try's own line first; a line counts
        // once it is whole.
        const QByteArray firstLine = output.readLine();
        const ReportedJob reported = reportedJob(QString::fromUtf8(firstLine), statusToken);
        if (!firstLine.endsWith('\n') || reported.tryId.isEmpty())
            continue;
        const QString seen = reported.tryId + u' ' + reported.login;
        QStringList &tries = seenTries[job];
        if (tries.isEmpty() || tries.constLast() != seen)
            tries.append(seen);
    }
}

void ParallelBatchRun::noticeStartedJobs()
{
    // parallel creates a job's output file as the job starts.
    const quint64 thisRun = generation();
    for (qsizetype number = 1; number <= roundJobs.size() && thisRun == generation(); ++number) {
        if (roundStarted.at(number - 1) || !QFileInfo::exists(files.jobOutput(number)))
            continue;
        roundStarted[number - 1] = true;
        jobStarted(roundJobs.at(number - 1));
    }
}

void ParallelBatchRun::readJobLog()
{
    QFile log(files.jobLog());
    if (!log.open(QIODevice::ReadOnly) || log.size() <= jobLogRead)
        return;
    log.seek(jobLogRead);
    const QByteArray piece = log.readAll();
    jobLogRead += piece.size();
    jobLogPending += piece;
    const quint64 thisRun = generation();
    // A line counts once it is whole: "Seq Host Starttime JobRuntime Send Receive Exitval
    // Signal Command", separated by tabs.
    qsizetype lineEndAt;
    while ((lineEndAt = jobLogPending.indexOf('\n')) >= 0 && thisRun == generation()) {
        const QList<QByteArray> fields = jobLogPending.left(lineEndAt).split('\t');
        jobLogPending.remove(0, lineEndAt + 1);
        bool isNumber = false;
        const qsizetype seq = fields.value(0).toLongLong(&isNumber);
        if (!isNumber || fields.size() < 8 || seq < 1 || seq > roundJobs.size())
            continue;
        const int exitValue = fields.at(6).toInt();
        const int signalNumber = fields.at(7).toInt();
        if (exitValue == 0 && signalNumber == 0)
            ++jobsSucceeded;
        const int status = signalNumber != 0 ? -signalNumber : exitValue;
        if (runTarget.onOtherComputers())
            remoteJobEnded(seq, status, QString::fromUtf8(fields.at(1)));
        else
            jobEnded(roundJobs.at(seq - 1), status, jobOutput(seq), {});
    }
}

void ParallelBatchRun::remoteJobEnded(qsizetype jobNumber, int exitValue, const QString &host)
{
    const qsizetype job = roundJobs.at(jobNumber - 1);
    const ReportedJob reported = reportedJob(fileText(files.jobOutput(jobNumber)), statusToken);
    const QString output = reported.output + fileText(files.jobErrors(jobNumber));
    // Stopped: as on this computer, the Stop ended it.
    if (isEnding()) {
        jobEnded(job, reported.status.value_or(exitValue), output, host);
        return;
    }
    // It failed before it ran (its folder was deleted): what its command did is no news.
    if (hasEnded(job))
        return;
    // Every try but the one that ended the job lost its computer.
    const QString lastTry = reported.tryId + u' ' + reported.login;
    for (const QString &lost : seenTries.take(job))
        if (reported.tryId.isEmpty() || lost != lastTry)
            triedAfterLostWorker(job, lost.section(u' ', 1));
    if (reported.status)
        jobEnded(job, *reported.status, output, host);
    else if (exitValue != 0)
        // Its source could not be sent, or the computer went away.
        failJobUnlessHeld(job, lostWorkerReport(jobs().at(job).displayPath, host, output));
    else
        jobEnded(job, exitValue, output, host);
}

void ParallelBatchRun::readProgress()
{
    // Every running job's progress is read; the earliest one's is the file's that the user
    // watches.
    QList<JobProgress> underWay;
    qsizetype watchedJob = -1;
    QString watchedPiece;
    for (qsizetype number = 1; number <= roundJobs.size(); ++number) {
        const qsizetype job = roundJobs.at(number - 1);
        if (!roundStarted.at(number - 1) || hasEnded(job) || putBack.contains(job))
            continue;
        const QString piece = newOutputOf(number);
        JobOutputProgress &read = jobProgress[job];
        if (read.parser.feed(piece))
            read.state = JobProgress::State::Converting;
        underWay.append(
            {jobs().at(job).displayPath, read.state, read.parser.percent(), read.parser.eta()});
        if (watchedJob < 0) {
            watchedJob = job;
            watchedPiece = piece;
        }
    }
    if (watchedJob < 0)
        return;
    const quint64 thisRun = generation();
    if (watchedJob != progressJob) {
        progressJob = watchedJob;
        watchProgressOf(watchedJob);
    }
    if (thisRun == generation() && !watchedPiece.isEmpty())
        feedProgress(watchedPiece);
    if (thisRun == generation())
        showJobsUnderWay(underWay);
}

QString ParallelBatchRun::newOutputOf(qsizetype jobNumber)
{
    const qsizetype job = roundJobs.at(jobNumber - 1);
    QFile output(files.jobOutput(jobNumber));
    if (!output.open(QIODevice::ReadOnly) || output.size() <= outputRead.at(job))
        return {};
    output.seek(outputRead.at(job));
    const QByteArray piece = output.readAll();
    outputRead[job] += piece.size();
    return QString::fromUtf8(piece);
}

QString ParallelBatchRun::jobOutput(qsizetype jobNumber) const
{
    // The command's own output, then what ssh or rsync said about the job.
    return fileText(files.jobOutput(jobNumber)) + fileText(files.jobErrors(jobNumber));
}

void ParallelBatchRun::onParallelGone()
{
    if (phase != Phase::Running)
        return;
    pollTimer.stop();
    heldForWait = false;
    if (parallelFailedToStart) {
        failAllJobs(parallelFailureReport(parallel.leader().errorString()));
        concludeRun();
        return;
    }
    const quint64 thisRun = generation();
    settleJobs();
    if (thisRun != generation())
        return;
    // A job that failed, was stopped, lost its worker or was put back may leave its work folder
    // behind, and the next round makes folders of its own; a later round's host filter makes one
    // on every computer, named by GNU parallel's unreplaced job number. When every job of the
    // first round succeeded, each one's own clean-up removed it, and another pass over every
    // computer would only cost time.
    const bool nextRound = !putBack.isEmpty() && !isEnding();
    const bool leftNothing = std::exchange(firstRound, false) && jobsSucceeded == jobs().size();
    if (!workerFolder.isEmpty() && (nextRound || !leftNothing)) {
        phase = Phase::CleaningWorkers;
        startHelper(workerCleanupArguments(files, workerFolder));
        return;
    }
    if (nextRound) {
        startNextRound();
        return;
    }
    concludeRun();
}

void ParallelBatchRun::settleJobs()
{
    const quint64 thisRun = generation();
    // The last lines of the job log and the jobs that started since the last look.
    noticeStartedJobs();
    if (thisRun == generation())
        readJobLog();
    if (thisRun != generation() || isEnding())
        return;
    const QString parallelOutput = QString::fromLocal8Bit(parallel.leader().readAll());
    for (const qsizetype job : std::as_const(roundJobs))
        if (!hasEnded(job) && !putBack.contains(job))
            failJob(job, jobLostReport(jobs().at(job).displayPath, parallelOutput));
}

void ParallelBatchRun::concludeRun()
{
    phase = Phase::Idle;
    pollTimer.stop();
    workFolder.reset();
    if (!downHosts.isEmpty() && hasReport())
        addToReport(someComputersDownReport(downHosts));
    convertingEnded();
}

void ParallelBatchRun::endProcesses()
{
    switch (phase) {
    case Phase::Idle:
    case Phase::Waiting:
    case Phase::RoundDue:
        concludeRun();
        return;
    case Phase::CheckingHosts:
        helper.end();
        return;
    case Phase::Running:
        // Held processes could not end.
        if (std::exchange(heldForWait, false))
            parallel.resume();
        parallel.end();
        return;
    case Phase::CleaningWorkers:
        // The work folders go in any case; the run ends once they have.
        return;
    }
}

void ParallelBatchRun::holdProcesses(bool hold)
{
    // GNU parallel is held with its jobs, so it starts no new one meanwhile.
    if (hold)
        parallel.pause();
    else if (!heldForWait)
        parallel.resume();
}
