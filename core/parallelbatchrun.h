#pragma once

#include "core/batchplan.h"
#include "core/batchprogress.h"
#include "core/encodeprogress.h"
#include "core/parallelinvocation.h"
#include "core/runendnotice.h"

#include <QList>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QTimer>

#include <memory>

class App;
class BatchRunView;
class QTemporaryDir;

// Runs a batch through GNU parallel, several files at once on this computer or on other
// computers over SSH. Every decision is taken before dispatch (makeBatchPlan); parallel only runs
// each file's command through /bin/sh -c with an empty standard input. The run follows
// parallel's job log and per-job output files as they grow, marks rows as their jobs end (in any
// order) and checks every output file here before its done mark. GNU parallel keeps its state
// and temporary files in the program's cache folder, never in ~/.parallel or a shared /tmp.
//
// On other computers, a host check first leaves out the computers that cannot be reached; with
// copying, each source is sent to a work folder of its own on its worker, the output comes back
// to its planned path, and the work folders are removed on every computer at the end of the
// run, also after Stop.
class ParallelBatchRun : public QObject
{
    Q_OBJECT

public:
    static constexpr int pollIntervalMs = 100;
    static constexpr int jobsGonePollMs = 10;
    // A killed job leaves within moments; past this many looks the run ends regardless.
    static constexpr int maxJobsGonePolls = 500;

    // The view must outlive the run.
    ParallelBatchRun(App &app, BatchRunView &view, QObject *parent = nullptr);
    ~ParallelBatchRun() override;

    // How many files run at once on this computer, from the next run on.
    void setJobCount(int count) { target.jobs = qMax(1, count); }
    int jobCount() const { return target.jobs; }
    // Where the next run's jobs run: this computer or the computers of a login file.
    void setTarget(const ParallelTarget &where);
    bool isRunning() const { return phase != Phase::Idle; }

    // The folder under the user's cache folder that holds GNU parallel's state and each run's
    // working files.
    static QString cacheFolder();

public slots:
    // Starts a run; ignored while one is under way.
    void processBatch();
    // The user's Stop: SIGTERM to parallel, which ends its jobs; the partial outputs of the
    // jobs it ended are removed and the report says that the user stopped the run. Rows of
    // files not taken up stay as they are. Does nothing when no run is under way.
    void stop();
    // As stop(), but the run ends without showing anything (the program is closing).
    void abort();

signals:
    void finished();
    void ended(const RunOutcome &outcome);
    void progressChanged(const BatchProgress &progress);

private:
    enum class Phase
    {
        Idle,
        CheckingHosts,
        Running,
        Ending,
        CleaningWorkers
    };
    enum class EarlyEnd
    {
        None,
        Abort,
        Stop
    };
    struct JobState
    {
        bool started = false;
        bool ended = false;
        qint64 outputRead = 0;
    };

    bool dispatch();
    bool failDispatch(const QString &reportLines);
    bool writeJobFiles();
    void startHostCheck();
    void hostCheckEnded();
    void startEngine();
    void startHelper(const QStringList &arguments);
    QProcessEnvironment engineEnvironment() const;
    void onHelperFinished();
    void onHelperError(QProcess::ProcessError error);
    void poll();
    void readJobLog();
    void noticeStartedJobs();
    void readProgress();
    void jobEnded(qsizetype job, int exitStatus, const QString &host);
    void markInProgress(qsizetype job);
    void removePartialOutput(qsizetype job) const;
    QString jobOutputPath(qsizetype job) const;
    QString jobOutput(qsizetype job) const;
    void onEngineFinished();
    void waitForJobsThenConclude();
    void settleJobs();
    void concludeRun();
    void onEngineError(QProcess::ProcessError error);
    void endEarly(EarlyEnd how);
    void failAllJobs(const QString &reportLines);
    void finishRun();
    void endRun();

    App &app;
    BatchRunView &view;
    ParallelTarget target;
    ParallelTarget runTarget;
    Phase phase = Phase::Idle;
    EarlyEnd endingBy = EarlyEnd::None;
    quint64 runGeneration = 0;

    // Handed over to itself when the run is destroyed under way (see the destructor).
    QProcess *engine;
    // The host check before a run on other computers and the removal of work folders after it.
    QProcess *helper;
    QTimer pollTimer;
    QTimer jobsGoneTimer;
    qint64 enginePid = 0;
    int jobsGonePolls = 0;
    std::unique_ptr<QTemporaryDir> workFolder;
    ParallelInvocation::RunFiles files;
    QString workerFolder;
    QList<ParallelInvocation::UnreachableHost> downHosts;
    qint64 jobLogRead = 0;
    QByteArray jobLogPending;

    BatchPlan plan;
    QList<JobState> jobStates;
    QString report;
    int failedFiles = 0;
    qsizetype progressJob = -1;
    EncodeProgressParser encodeProgress;
    BatchProgress progress;
};
