#pragma once

#include "core/batchprogress.h"
#include "core/commandrunner.h"
#include "core/encodeprogress.h"
#include "core/fileentry.h"
#include "core/runendnotice.h"

#include <QList>
#include <QObject>
#include <QString>

#include <optional>
#include <sys/types.h>

class App;
class BatchRunView;

// The decisions of a batch run, free of processes and windows.
namespace BatchRunRules {

// The operating-system version text's last 8 characters, trimmed, of them the first 5.
QString versionTag(const QString &osVersionText);
// Whether a failure is reported with the Full Disk Access advice: only on macOS (as
// QSysInfo::productType() names it), for an exit status above 0 and a tag at or above "10.14".
bool advisesFullDiskAccess(const QString &productType, const QString &versionTag, int exitStatus);

// The error report's lines; each line ends with a carriage return.
QString noFolderReport();
QString sameFileReport(const QString &displayPath);
QString failureReport(int exitStatus, const QString &output, bool fullDiskAccessAdvice);
QString outputCollisionReport(const QString &displayPath, const QString &outputPath);
QString outputIsSourceReport(const QString &displayPath, const QString &outputPath);
QString stoppedReport();

// The entries that a run would take up: not empty and without a mark.
int entriesToConvert(const QStringList &theFiles);

// What an exit status 0 left behind at the output path.
enum class OutputCheck
{
    Written,
    Missing,
    Empty
};
OutputCheck checkOutputFile(const QString &plainPath);
QString missingOutputReport(const QString &displayPath, OutputCheck check, const QString &output);

// A file as the file system knows it, whatever spelling of its path led there.
struct FileIdentity
{
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const FileIdentity &) const = default;
};
std::optional<FileIdentity> fileIdentity(const QString &plainPath);
// The source files of the entries that a run will convert (those without a mark): no output
// may overwrite one of them.
QList<FileIdentity> sourcesToConvert(const QStringList &entries);
// Whether two plain paths reach one existing file (links, "..", hard links).
bool namesSameFile(const QString &plainPathA, const QString &plainPathB);

// The count of entries still to come after a successful entry `index`: empty when none.
QString remainingCountText(qsizetype lastIndex, qsizetype index);
// "Conversion has finished. N movies converted."
QString finishedText(qsizetype entryCount);

// Whether anything is at the path; also true for a link whose target is missing, as writing
// through it would create a file.
bool pathExists(const QString &plainPath);

// Whether a file is refused because its output path names the source itself.
bool refusedAsSameFile(const QString &sourceShellPath, const QString &outputPath);

// The end of a run that went to its end: closes the progress message and shows the report, the
// finished text or the empty-list notice.
RunOutcome showRunEnd(BatchRunView &view, int failedFiles, const QString &report, bool anyEntry,
                      qsizetype entryCount);
// What every end of a run leaves: no run under way, the list holding its outcome.
void releaseRun(App &app, BatchRunView &view);

} // namespace BatchRunRules

// Converts the entries of theFiles one after the other, each by one HandBrakeCLI command run
// through the shell, marks each row with its outcome and collects every failure into one report.
// The event loop keeps running throughout; isProcessing stays true for the whole run.
class BatchRun : public QObject
{
    Q_OBJECT

public:
    // Rows that stay visible above the current one once the list scrolls.
    static constexpr int visibleRows = 15;

    // The view must outlive the run.
    BatchRun(App &app, BatchRunView &view, QObject *parent = nullptr);

    // The count text worked out after the last successful file (empty before and at the end).
    QString remainingCount() const { return remainingCountLine; }
    // The running command's output arrives through this runner's outputArrived().
    const CommandRunner &commandRunner() const { return runner; }

public slots:
    // Starts a run; ignored while one is under way.
    void processBatch();
    // Ends the run at once, whatever it is doing: ends the running command's process group and
    // removes the output file that this command created. finished() follows when nothing of
    // the command runs any more. Does nothing when no run is under way.
    void abort();
    // The user's Stop: ends the command as abort() does, then ends the run the normal way with
    // a report line saying so. The current row keeps its in-progress mark and the rows not yet
    // taken up stay as they are. Does nothing when no run is under way.
    void stop();

signals:
    // Every end of a run, also after abort().
    void finished();
    // A run that went to its end (not aborted), just before finished().
    void ended(const RunOutcome &outcome);
    void remainingCountChanged(const QString &text);
    // A file was taken up, or its command reported a new percentage or estimate.
    void progressChanged(const BatchProgress &progress);

private:
    enum class Phase
    {
        Idle,
        BetweenFiles,
        Converting,
        // The command is being ended; endingBy tells what follows.
        Ending
    };
    enum class EarlyEnd
    {
        Abort,
        Stop
    };

    void takeUpNextEntry();
    void convertCurrentEntry();
    void onCommandFinished(int exitStatus);
    void goOnWithNextEntry();
    void letEventsThrough(void (BatchRun::*step)());
    void removePartialOutput() const;
    void endEarly(EarlyEnd how);
    void concludeEarlyEnd();
    void readProgress(const QString &output);
    void failEntry(const QString &reportLines);
    void finishRun();
    void endRun();

    App &app;
    BatchRunView &view;
    CommandRunner runner;
    Phase phase = Phase::Idle;
    EarlyEnd endingBy = EarlyEnd::Abort;
    // Tells continuations queued by an earlier or aborted run that they are stale.
    quint64 runGeneration = 0;

    QString report;
    QString currentOutputFolder;
    bool anyEntry = false;
    qsizetype index = 0;
    FileEntry currentEntry;
    QString currentOutputPlain;
    bool outputExistedBefore = false;
    QList<BatchRunRules::FileIdentity> convertedOutputs;
    QList<BatchRunRules::FileIdentity> sourcesOfRun;
    QString remainingCountLine;
    int failedFiles = 0;
    EncodeProgressParser encodeProgress;
    BatchProgress progress;
};
