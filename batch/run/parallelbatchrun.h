// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "batch/remote/parallelinvocation.h"
#include "batch/run/batchrun.h"
#include "core/processsession.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QTimer>

#include <memory>

class QTemporaryDir;

// Runs a batch through GNU parallel, several files at once on this computer or on other
// computers over SSH. The whole run is planned before dispatch, a slice at a time from the event
// loop; parallel only runs each file's command through /bin/sh -c with an empty standard input.
// The run follows parallel's job log and per-job output files as they grow and reports each
// job's start and end (in any order).
// GNU parallel keeps its state and temporary files in the program's cache folder, never in
// ~/.parallel or a shared /tmp.
//
// On other computers, a host check first leaves out the computers that cannot be reached; with
// copying, each source is sent to a work folder of its own on its worker, the output comes back
// to its planned path, and the work folders are removed on every computer at the end of the
// run, also after Stop, and after each round that puts files back for another. A file whose
// computer stops answering while it runs goes to another one, as many times as the user's tries
// allow, and the report names the computer that dropped.
class ParallelBatchRun : public BatchRun
{
    Q_OBJECT

public:
    static constexpr int pollIntervalMs = 100;

    ParallelBatchRun(App &app, const BatchChoices &choices, QObject *parent = nullptr);
    ~ParallelBatchRun() override;

    // How many files run at once on this computer, from the next run on.
    void setJobCount(int count) { target.jobs = qMax(1, count); }
    int jobCount() const { return target.jobs; }
    // Between SIGTERM and SIGKILL for the sessions of GNU parallel and the helper.
    void setGracePeriodMs(int ms)
    {
        parallel.setGracePeriodMs(ms);
        helper.setGracePeriodMs(ms);
    }
    int gracePeriodMs() const { return parallel.gracePeriodMs(); }
    // Where the next run's jobs run: this computer or the computers of a login file.
    void setTarget(const ParallelTarget &where);

    // The folder under the user's cache folder that holds GNU parallel's state and each run's
    // working files.
    static QString cacheFolder();

protected:
    void convert() override;
    void endProcesses() override;
    // The jobs on other computers run on their own.
    bool offersPause() const override { return !target.onOtherComputers(); }
    void holdProcesses(bool hold) override;
    void waitBegan() override;
    void resumeAfterWait() override;
    void jobInterrupted(qsizetype job) override;

private:
    enum class Phase
    {
        Idle,
        CheckingHosts,
        // The next round of GNU parallel waits for a folder that is away or for room.
        Waiting,
        // GNU parallel has ended, but a file failed its check while a folder was away, or after
        // a wait: a round of its own follows, after the wait when the run waits.
        RoundDue,
        Running,
        // The round's work folders go from the workers; then the next round, or the run's end.
        CleaningWorkers
    };

    bool dispatch();
    // The run's folder and job files for the jobs of this round; false, with every job failed,
    // when they cannot be made, or when every job of the round failed as its folder was deleted.
    bool prepareRound();
    // GNU parallel starts once the round's first file may start.
    void startRoundWhenReady();
    // The jobs that failed while their folder was away or their disk was full run again.
    void startNextRound();
    bool writeJobFiles();
    // Writes the logins that GNU parallel is to use; false, with every job failed, when it cannot.
    bool writeLogins(const QString &logins);
    QProcessEnvironment parallelEnvironment() const;
    void startHelper(const QStringList &arguments);
    void startHostCheck();
    void onHelperGone();
    void hostCheckEnded();
    void startParallel();
    void onParallelGone();
    void poll();
    void noticeStartedJobs();
    // On other computers: the try of each running job, from the first line of its output.
    void noticeTries();
    void readJobLog();
    // A job on other computers ended: its tries on computers that stopped answering are
    // reported, then its outcome as the converter's own status says.
    void remoteJobEnded(qsizetype jobNumber, int exitValue, const QString &host);
    void readProgress();
    // What the round's job with this number (from 1) wrote since the last look.
    QString newOutputOf(qsizetype jobNumber);
    // The output of the round's job with this number (from 1).
    QString jobOutput(qsizetype jobNumber) const;
    void settleJobs();
    void concludeRun();

    ParallelTarget target;
    ParallelTarget runTarget;
    // The jobs of this round of GNU parallel, by their number in it less one: every job at first,
    // then those put back, and which of them started.
    QList<qsizetype> roundJobs;
    QList<bool> roundStarted;
    // Jobs that failed while their folder was away or their disk was full: the next round's.
    QList<qsizetype> putBack;
    // GNU parallel and its jobs are held while the run waits.
    bool heldForWait = false;
    Phase phase = Phase::Idle;
    // The temporary files go with the run; the processes of a destroyed run go before them.
    std::unique_ptr<QTemporaryDir> workFolder;
    ParallelInvocation::RunFiles files;
    // GNU parallel marks its jobs with PARALLEL_PID.
    ProcessSession parallel{"PARALLEL_PID"};
    // The host check before a run on other computers and the removal of work folders after it.
    ProcessSession helper{"PARALLEL_PID"};
    bool parallelFailedToStart = false;
    QTimer pollTimer;
    QString workerFolder;
    // Jobs whose command succeeded: GNU parallel removed what each of them sent and fetched.
    qsizetype jobsSucceeded = 0;
    // The login file's lines that may be used, as read once at the start of the run.
    QString usableLogins;
    // The login lines left out and the computers that did not answer.
    QList<UnreachableHost> downHosts;
    // The logins of the computers that answered the host check.
    QString reachableLogins;
    // Until the run's first round of GNU parallel has ended: a later one leaves out the computers
    // that stopped answering.
    bool firstRound = true;
    // Marks the lines through which a job's command on a worker reports its try and status.
    QString statusToken;
    // The tries seen of each job under way on other computers ("<id> <login>"), in order.
    QHash<qsizetype, QStringList> seenTries;
    qint64 jobLogRead = 0;
    QByteArray jobLogPending;
    QList<qint64> outputRead;
    // Each job's progress as its output tells it.
    struct JobOutputProgress
    {
        EncodeProgressParser parser;
        JobProgress::State state = JobProgress::State::Started;
    };
    QList<JobOutputProgress> jobProgress;
    qsizetype progressJob = -1;
};
