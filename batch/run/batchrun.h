// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "batch/handbrakeoutput/encodeprogress.h"
#include "batch/planning/batchplan.h"
#include "batch/result/folderpresence.h"
#include "batch/result/resultcheck.h"
#include "batch/run/afterfilesteps.h"
#include "batch/run/batchprogress.h"
#include "batch/run/runendnotice.h"
#include "batch/run/runjobs.h"
#include "batch/run/runprogress.h"
#include "batch/run/runtally.h"
#include "batch/run/runwait.h"
#include "batch/run/slicedplanning.h"
#include "core/batchentry.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class App;
class BatchChoices;
class UserCommands;

// A batch run, wherever it runs: it converts the entries of theFiles that carry no mark, each by
// one HandBrakeCLI command, marks each entry with its outcome and collects every failure into
// one report. The rules are the same in every place: which files are refused or skipped and
// why, the marks, the work folders where results stay until they are whole, the check of every
// result and its move to its final name, Stop, the end of the run and its report. A place only says
// how its commands run: it starts them in convert(), calls back as each file starts and ends, and
// ends them all in endProcesses().
//
// isProcessing stays true from processBatch() until finished(); the event loop keeps running.
class BatchRun : public QObject
{
    Q_OBJECT

public:
    // How often a run that waits for a folder or for room on a disk looks again.
    static constexpr int defaultWaitIntervalMs = 3000;
    // What a file may need on its output's disk beyond its source's size.
    static constexpr qint64 roomMarginBytes = 64LL * 1024 * 1024;

    // The choices must outlive the run.
    BatchRun(App &app, const BatchChoices &choices, QObject *parent = nullptr);

    void setWaitInterval(int milliseconds) { wait->setInterval(milliseconds); }
    // What a file may need beyond its estimate, from the next file on (roomMarginBytes unless
    // set).
    void setRoomMargin(qint64 bytes) { roomMargin = bytes; }
    bool isWaiting() const { return wait->isWaiting(); }

    bool isRunning() const { return runPhase != Phase::Idle; }
    bool isPaused() const { return holdState == Hold::Paused; }

public slots:
    // Starts a run; ignored while any run is under way (theFiles is addressed by index).
    void processBatch();
    // The user's Stop: every process of the run is ended, the outputs that they left half
    // written are removed, and the run ends the normal way with a report line saying so. Files
    // that were taken up keep their in-progress mark; the others stay as they are. The program
    // of the user's own that runs gets a short grace, and none starts after a file any more; the
    // one after the batch still runs, within that grace. Does nothing when no run is under way.
    void stop();
    // As stop(), but the run ends without ended() (the program is closing).
    void abort();
    // Holds every conversion of the run where it is, or lets them go on; no file is taken up
    // while the run is paused, and its progress and estimates hold still. Ignored where the
    // place offers no pause and when no run is under way; stop() and abort() let the run go on
    // first.
    void setPaused(bool pause);

signals:
    // The run has begun: nothing is converted yet.
    void started();
    // The output folder check has passed: the files are taken up now.
    void convertingBegins();
    // The entry now carries the in-progress mark.
    void fileTakenUp(int entryIndex);
    // The entry's file was converted (it carries the done mark), failed or was refused (it
    // keeps the in-progress mark), or a Stop ended it (its entry is back as it was).
    void fileEnded(int entryIndex);
    // A file was taken up, or its command reported a new percentage or estimate.
    void progressChanged(const BatchProgress &progress);
    // A run that went to its end (not aborted): what it shows at its end.
    void ended(const RunOutcome &outcome);
    // Every end of a run, also after abort(): isProcessing is false again.
    void finished();
    // The run holds until a folder of the next file is back or its disk has room, with the
    // status that says why; empty once it goes on or ends.
    void waitingChanged(const QString &status);

protected:
    // Starts converting. A place that takes its files one by one calls takeUpNextEntry() and
    // planTakenUpEntry(); one that runs them together calls planAllEntries(). Either calls
    // jobStarted() and jobEnded() as its commands start and end, and convertingEnded() once
    // none of its processes is left.
    virtual void convert() = 0;
    // Ends every process of the run now; convertingEnded() follows once none is left, which
    // may be before this returns.
    virtual void endProcesses() = 0;
    // Whether the place can hold its conversions: processes on other computers it cannot.
    virtual bool offersPause() const = 0;
    // Stops (SIGSTOP) or continues (SIGCONT) every process of the run.
    virtual void holdProcesses(bool hold) = 0;

    // The next entry without a mark, now marked as taken up; none when the list is done.
    std::optional<qsizetype> takeUpNextEntry();
    // Plans the entry just taken up, with the choices as they are now: its job, or none when
    // the entry is refused (reported and ended).
    std::optional<qsizetype> planTakenUpEntry();
    // Plans every entry, a slice at a time from the event loop; refused entries are taken up,
    // reported and ended as their slice is planned. Then `whenPlanned` runs, unless the run
    // ended meanwhile (Stop).
    void planAllEntries(const std::function<void()> &whenPlanned);
    const QList<PlannedJob> &jobs() const { return runJobs.all(); }
    // Right before the job's command is handed over to run: its subtitle files are checked and
    // copied again (SubtitleCopies), its commands name those copies, and the report names each
    // file left out.
    void takeSubtitles(qsizetype job) { tally.report() += runJobs.takeSubtitles(job); }
    // Whether the job may start now. When a folder of it is away or its output's disk lacks room,
    // the run holds, looks again now and then, and calls resumeAfterWait() once it may. When a
    // folder of it was deleted, the job fails (jobSettled() follows) and the run does not hold.
    bool mayStart(qsizetype job);
    // The job that the run waited for may start now.
    virtual void resumeAfterWait() {}
    // The jobs whose folder was deleted fail now; the others, in their order. Each folder is
    // looked at once.
    QList<qsizetype> withoutJobsOfDeletedFolders(const QList<qsizetype> &jobNumbers);
    // Before a job's command runs again: the work folder it was planned with may have gone with
    // a share while the run waited, and it writes into the one that is there now.
    void planWorkPathAgain(qsizetype job) { runJobs.planWorkPathAgain(presence, job); }
    // The run begins to wait: a place that starts files on its own holds them.
    virtual void waitBegan() {}
    // The job's command failed while a folder of it was away or its disk was full, or with a
    // failure that may pass: it is not ended, and the place runs it again (after the wait, when
    // the run waits).
    virtual void jobInterrupted(qsizetype job) { Q_UNUSED(job) }
    // How many more times a failure that may pass lets the job run.
    int triesLeft(qsizetype job) const;
    // The job's try on another computer ended as that computer stopped answering, and the job
    // went on to another try: the report says so.
    void triedAfterLostWorker(qsizetype job, const QString &host);
    // Its command ran, or runs.
    bool hasStarted(qsizetype job) const { return runJobs.hasStarted(job); }
    // Its command ended, or it failed without one.
    bool hasEnded(qsizetype job) const { return runJobs.hasEnded(job); }

    // The job's command runs: its entry carries the in-progress mark.
    void jobStarted(qsizetype job);
    // The job's command ended: a status other than 0 or a missing or empty output is a failure;
    // otherwise its result is checked, and settles once the check has ended (see jobSettled()).
    // On other computers, `host` names the computer that ran it.
    void jobEnded(qsizetype job, int exitStatus, const QString &output, const QString &host = {});
    // The job's outcome is final: its result is at its final name, or it failed. A place that
    // takes its files one by one goes on from here.
    virtual void jobSettled(qsizetype job) { Q_UNUSED(job) }
    // A job that did not run to its end, for the given reason (when empty, the one the first
    // report line gives). A job that never started keeps its row as it was, so that the next
    // Process tries it again.
    void failJob(qsizetype job, const QString &reportLines, const QString &reason = {});
    // A job whose command never said how it ended: while a folder of it is away or its disk
    // lacks room, that is why, and it runs again after the wait; otherwise it failed.
    void failJobUnlessHeld(qsizetype job, const QString &reportLines);
    // The run cannot convert its jobs at all (the place cannot be used): one report, no row
    // touched.
    void failAllJobs(const QString &reportLines);
    void addToReport(const QString &lines) { tally.report() += lines; }
    bool hasReport() const { return !tally.report().isEmpty(); }

    // The job whose progress the user watches; its command's output arrives by feedProgress().
    void watchProgressOf(qsizetype job);
    void feedProgress(const QString &output);
    // Where several files convert at once: each one under way, in the order they started.
    void showJobsUnderWay(const QList<JobProgress> &jobs);

    // Nothing of the place runs any more: what stopped jobs left behind is removed, and the run
    // ends once the checks of the results still under way have ended.
    void convertingEnded();
    // A file that the place had ended runs again (its result's check failed while a folder was
    // away): the run does not end until the place says so once more.
    void convertingGoesOn();
    // For a run destroyed under way, once its processes are gone: what they left half written
    // is removed.
    void removeUnfinishedOutputs() const;
    // Stop or abort was asked for.
    bool isEnding() const { return endingBy != EarlyEnd::None; }
    // Changes whenever a run starts or ends: a continuation queued earlier compares it.
    quint64 generation() const { return runGeneration; }

    App &app;
    const BatchChoices &choices;

private:
    // Where the run is in its life; each change of it is made by one function, and the signals
    // that it gives follow the change.
    enum class Phase
    {
        Idle,
        // started() is told; the output folder is checked next.
        Starting,
        // The place plans every file before it converts them.
        Planning,
        // The place converts the files.
        Converting,
        // Nothing of the place runs any more: the run ends once the checks of the results and
        // the user's programs after a file have ended.
        Concluding,
        // The end is being made: the rows that a Stop ended get their entries back.
        Finishing,
        // Every file has ended; the user's program after the batch runs.
        AwaitingBatchCommand
    };
    // Whether the user holds the conversions where they are, whatever the phase.
    enum class Hold
    {
        Going,
        Paused
    };
    // What a failed try of a job that met a folder away or a disk without room comes to.
    enum class Interruption
    {
        // It failed on its own, or has no try left.
        None,
        // It runs again, after the wait when the run waits.
        RunsAgain,
        // It failed for room that its disk can never give it.
        CannotFit
    };

    // Idle to Starting: everything of the last run is forgotten.
    void beginRun();
    // Starting to Converting: the output folder check has passed.
    void beginConverting();
    void endEarly(EarlyEnd how);
    // The job fails as its folder was deleted, and the run goes on with the others.
    void failGoneJob(qsizetype job, const QString &folder);
    void waitFor(qsizetype job, const QString &status);
    // The run waits for the job now, or for another reason; whether anything changed. Told by
    // tellWait(), once nothing else is left to do.
    bool beginWaitFor(qsizetype job, const QString &status);
    void tellWait(const QString &status);
    void lookAgain();
    void endWait();
    // A command that failed because its folder went away or its disk filled did not fail on
    // its own: what it wrote goes first, so that it is no reason to wait, and the job runs again
    // after the wait while it has tries left. A job whose disk cannot hold what it writes fails.
    Interruption interruptedByHold(qsizetype job, const QString &output);
    // A failure that may pass is tried again while the user's count of tries allows it; the
    // report names the reason of each try.
    bool triedAgain(qsizetype job, int exitStatus, const QString &output);
    // The planned jobs join the run; the refused entries are taken up, reported and ended.
    void takeUpPlanned(BatchPlan plan);
    // The job's result is recorded in its work folder, then the job joins the run.
    qsizetype addJob(PlannedJob job);
    // The job joins the run; the report names the result of a source that took another name.
    qsizetype keepJob(PlannedJob job);
    void refuse(const RefusedEntry &refusal);
    void markTakenUp(qsizetype entryIndex);
    void startResultCheck(qsizetype job, const QString &output, const QString &host);
    // The job ends as converted (its result placed) or, with report lines, as failed. A
    // converted job whose result passed the check may let its source go to the trash.
    void settleJob(qsizetype job, QString failure, int exitStatus, const QString &output,
                   const QString &host, bool checkPassed);
    // The step after a file that marks its entry and counts it, as converted or failed.
    void recordOutcome(const EndedFile &file);
    // Once the place has ended and no check and no program of the user's own is left.
    void concludeWhenChecked();
    void noteOutcome(qsizetype entryIndex, BatchEntry::State state, const QString &reason,
                     const QString &resultPath = {});
    void finishRun();
    void endRun();
    // The entries taken up whose files a Stop ended: not yet started, or still running.
    QList<qsizetype> entriesEndedByStop() const;
    void markStarted(qsizetype job) { runJobs.start(job, convertingMs(), wait->begun()); }
    // The run's converting time so far: time paused does not count.
    qint64 convertingMs() const { return watched.convertingMs(); }

    Phase runPhase = Phase::Idle;
    Hold holdState = Hold::Going;
    EarlyEnd endingBy = EarlyEnd::None;
    quint64 runGeneration = 0;
    std::optional<BatchPlanner> planner;
    std::optional<SlicedPlanning> planning;
    // The checks of results still under way, by job.
    QHash<qsizetype, ResultCheck *> checks;
    UserCommands *userCommands;
    RunWait *wait;
    const RunCommandAfter commandAfterFile;
    const RunCommandAfterBatch commandAfterBatch;
    // What follows each file whose command ended, in this order.
    const QList<AfterFileStep> afterFile;
    RunJobs runJobs;
    qsizetype nextEntry = 0;
    // The entry that takeUpNextEntry() marked, as it was before.
    qsizetype takenUpIndex = -1;
    BatchEntry takenUpEntry;
    bool anyEntry = false;
    int takenUpFiles = 0;
    RunTally tally;
    BatchProgress progress;
    RunProgress watched{progress};
    FolderPresence presence;
    qint64 roomMargin = roomMarginBytes;
};
