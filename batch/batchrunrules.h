// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "batch/workfolders.h"
#include "core/batchentry.h"
#include "core/regularfile.h"

#include <QHashFunctions>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>
#include <sys/types.h>

// The rules that every place a batch runs follows, and every line of its report. Each report
// line ends with a carriage return.
namespace BatchRunRules {

// The operating-system version text's last 8 characters, trimmed, of them the first 5.
QString versionTag(const QString &osVersionText);
// Whether a failure is reported with the Full Disk Access advice: only on macOS (as
// QSysInfo::productType() names it), for an exit status above 0 and a tag at or above "10.14".
bool advisesFullDiskAccess(const QString &productType, const QString &versionTag, int exitStatus);

// Every failed or refused file's lines begin with one line that names the file and the reason;
// its details (HandBrakeCLI's output) follow.
QString noFolderReport();
QString sameFileReport(const QString &displayPath);
// "'<file>': Error <status>", with HandBrakeCLI's own error line when it printed one.
QString failureReport(const QString &displayPath, int exitStatus, const QString &output,
                      bool fullDiskAccessAdvice);
// "Error <status>", with HandBrakeCLI's error line when it printed one; for a converter killed
// by a signal, "killed by signal 9 (SIGKILL)".
QString failureReason(int exitStatus, const QString &output);
// The signal that ended the converter: a negative status is the signal that ended the shell
// itself, and 128 + n is how a shell (through it GNU parallel's job log and a worker's report)
// tells that what it ran was killed by signal n (1 to 64). None for any other status.
std::optional<int> signalOfStatus(int exitStatus);
// Whether a second try may cure the failure: the converter was killed by a signal or its output
// names an input/output error. A source that HandBrakeCLI cannot read fails the same way every
// time.
bool mayPassAgain(int exitStatus, const QString &output);
// "'<file>': tried again (try 2) after: <reason>."
QString triedAgainReport(const QString &displayPath, int nextTry, const QString &reason);
// The line of HandBrakeCLI's output that says what went wrong ("Invalid preset Fast"), cut to
// a readable length; empty when it printed none that the program knows.
QString toolErrorLine(const QString &output);
QString outputCollisionReport(const QString &displayPath, const QString &outputPath);
QString outputCollisionReason();
QString outputIsSourceReport(const QString &displayPath, const QString &outputPath);
QString outputIsSourceReason();
// A source that is a named pipe, a socket or a device: HandBrakeCLI would wait on it forever.
QString notAFileReport(const QString &displayPath, FileKind kind);
// A subtitle file beside the source that its conversion goes on without, and why.
QString subtitleLeftOutReport(const QString &displayPath, const QString &subtitlePath,
                              const QString &reason);
// Why a subtitle file is left out whose content is no subtitle of its format.
QString notSubtitleTextReason();
QString outputFolderReport(const QString &displayPath, const QString &folderPath);
QString stoppedReport();
// The status of a run that holds: "Waiting for <folder> to come back…", and "The disk of
// <folder> has <free>; this file may need <need>. The batch goes on when there is room."
QString waitingForFolderText(const QString &folder);
QString diskShortText(const QString &folder, qint64 freeBytes, qint64 neededBytes);
// Whether a command's output says that it found its disk full.
bool namesFullDisk(const QString &output);
// A file whose result is more than its output's disk can hold: "'<file>': not converted: needs
// more room than the disk has: 80 MB written, 74 MiB in all.", then the command's output.
QString tooBigForDiskReport(const QString &displayPath, qint64 writtenBytes, qint64 diskBytes,
                            const QString &output);
// The output path held a file before the run, and the user keeps existing files.
QString skippedReport(const QString &displayPath, const QString &outputPath);
// What the start made of the whole results that a program which ended early left in its work
// folders, a line for each; empty when there were none.
QString leftResultsReport(const QList<WorkFolders::LeftResult> &results);
// A folder of the file, its source's or its output's, was deleted.
QString folderDeletedReport(const QString &displayPath, const QString &folder);
// The checked result could not be moved to its final name.
QString placingFailedReport(const QString &displayPath, const QString &outputPath,
                            const QString &reason);

// The reason that a failure's lines give in their first line, after the file: what the report's
// count groups by when no reason of its own comes with them.
QString reasonOfReport(const QString &reportLines);
// Whether a report of this many failed files begins with a count of them by reason.
bool countsFailures(qsizetype failedFiles);
// "7 files not converted: 4 × Error 2 (Invalid preset Fast); 3 × it is a named pipe, not a
// file", the most frequent reason first.
QString failureCountReport(const QStringList &reasons);
// The first line of the report of a run that failed or skipped files:
// "3 converted, 1 skipped, 2 failed".
QString outcomeCountReport(int converted, int skipped, int failed);

// Failures of GNU parallel and of the way to other computers.
QString parallelMissingReport();
QString parallelFailureReport(const QString &reason);
QString jobLostReport(const QString &displayPath, const QString &parallelOutput);
QString toolMissingReport(const QString &tool, const QString &package);
QString loginFileReport(const QString &loginFile, const QString &reason);
// A computer that could not be reached, or a login line left out, with the reason.
struct UnreachableHost
{
    QString host;
    QString reason;
    bool operator==(const UnreachableHost &) const = default;
};
QString noLoginReport(const QString &loginFile, const QList<UnreachableHost> &refusedLines);
QString noComputerReport(const QString &loginFile, const QList<UnreachableHost> &hosts,
                         const QStringList &displayPaths);
QString someComputersDownReport(const QList<UnreachableHost> &hosts);
QString hostLine(const QString &host);
// A job whose computer stopped answering while it ran there: "the connection to <host> was
// lost", as the reason of a try, and the report of a file whose last try it ended.
QString lostWorkerReason(const QString &host);
QString lostWorkerReport(const QString &displayPath, const QString &host, const QString &output);
// What a worker's failed job says about a preset of the user's own sent with the batch: that
// the worker's HandBrakeCLI does not have it or lacks its encoder; empty when it says neither.
QString sentPresetReport(const QString &host, const QString &presetName, const QString &encoder,
                         const QString &output);

// The entries that a run would take up: waiting ones that name a file.
int entriesToConvert(const BatchList &theFiles);

// What an exit status 0 left behind at the output path.
enum class OutputCheck
{
    Written,
    Missing,
    Empty
};
OutputCheck checkOutputFile(const QString &plainPath);
QString missingOutputReport(const QString &displayPath, OutputCheck check, const QString &output);

// The check of a result that HandBrakeCLI called a success: what the result holds, compared with
// its source. HandBrakeCLI's muxer counts the bytes it wrote in the conversion's log; its scan
// (JSON on standard output, read apart from every message) gives each file's duration as a
// player shows it, that of its longest stream.
struct ConversionCheck
{
    enum class Verdict
    {
        Whole,
        // The scan of the result or of its source could not run to its end: the result is
        // kept, unchecked.
        NotChecked,
        // The scan could not read the result (for example, written to a full disk).
        Unreadable,
        // The result holds fewer bytes than HandBrakeCLI's muxer wrote (a full disk).
        Incomplete,
        // The result is shorter than its source by more than allowedShortfall() (the source
        // ends early: an interrupted download, a damaged file).
        CutShort
    };
    Verdict verdict = Verdict::Whole;
    // In seconds; negative when not known.
    double sourceSeconds = -1;
    double outputSeconds = -1;
    // The bytes that the muxer wrote, by its own count, and the size of the result.
    qint64 muxedBytes = 0;
    qint64 resultBytes = 0;
    bool operator==(const ConversionCheck &) const = default;
};
// The bytes that HandBrakeCLI's muxer says it wrote, summed over its tracks.
qint64 muxedBytes(const QString &conversionOutput);
// The duration of the first title in the standard output of HandBrakeCLI's JSON scan, in
// seconds; none when the scan found no title.
std::optional<double> scannedSeconds(const QByteArray &scanOutput);
// The length that the conversion meant to produce, in seconds: the chapters of its range in the
// job description that HandBrakeCLI logs before it converts ("json job:", then the job as JSON),
// each chapter's duration in ticks of a 90 kHz clock. Only a job whose source has this file name
// counts, so that a name that holds a job description of its own cannot pass for one. None when
// the output holds no such job (a converter other than HandBrakeCLI) or its range is not of
// chapters.
std::optional<double> intendedSeconds(const QString &conversionOutput,
                                      const QString &sourceFileName);
// How much shorter than its source a whole result may be: a second, and a little more for long
// sources, whose streams may end apart.
double allowedShortfall(double sourceSeconds);
// The verdict on a result whose scans both ran: Whole or CutShort.
ConversionCheck::Verdict durationVerdict(double sourceSeconds, double outputSeconds);
// The report line of a result that failed the check; empty for a whole or unchecked one.
QString conversionCheckReport(const QString &displayPath, const ConversionCheck &check);
// The report line of a result that was kept without its check.
QString notCheckedReport(const QString &displayPath);
// The report line of a checked result whose source was to go to the trash, but stays.
QString sourceKeptReport(const QString &displayPath);
// The same when the file at the source's path is no longer the one that was converted.
QString sourceChangedReport(const QString &displayPath);

// The report lines of a program of the user's own that failed after the file (its display path)
// or, when that is empty, after the batch: how it failed, then the end of what it wrote.
QString commandFailedReport(const QString &displayPath, const QString &failure,
                            const QString &output);
// How it failed.
QString commandStatus(int exitStatus);
QString commandKilled();
QString commandTimedOut();
QString commandNotStarted(const QString &error);
// It still ran when the grace that Stop gives it had passed.
QString commandEndedByStop();
// It was to run after a Stop, which starts no more of them after a file.
QString commandNotRunAfterStop();

// A file as the file system knows it, whatever spelling of its path led there.
struct FileIdentity
{
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const FileIdentity &) const = default;
};
inline size_t qHash(const FileIdentity &identity, size_t seed = 0)
{
    return qHashMulti(seed, quint64(identity.device), quint64(identity.inode));
}
std::optional<FileIdentity> fileIdentity(const QString &plainPath);
// Which file is at a path and whether it was written since it was looked at: its inode, size and
// modification time. Not its device, which a share that is mounted again may change.
struct FileVersion
{
    ino_t inode = 0;
    qint64 size = 0;
    qint64 modifiedNs = 0;
    bool operator==(const FileVersion &) const = default;
};
std::optional<FileVersion> fileVersion(const QString &plainPath);
// What a path leads to (links followed), from one look at the file system: its kind and, when
// something is there, which file it is and its version.
struct FileAtPath
{
    FileKind kind = FileKind::Missing;
    std::optional<FileIdentity> identity = {};
    std::optional<FileVersion> version = {};
};
FileAtPath fileAt(const QString &plainPath);
// What stands at an output path: whether anything is there (also a link whose target is missing,
// as writing through it would create a file) and the file it leads to. Most outputs of a run do
// not exist yet, and then one look tells.
struct OutputAtPath
{
    bool taken = false;
    std::optional<FileIdentity> identity = {};
};
OutputAtPath outputAt(const QString &plainPath);
// What a look found at the source of each entry, in the entries' order: no output of the run
// may overwrite one of them. An empty entry or one with a mark, which the run does not convert,
// gets an empty look.
QList<FileAtPath> sourcesToConvert(const BatchList &entries);

// The count of entries still to come after entry `index`, in the language's plural form: empty
// when none.
QString remainingCountText(qsizetype lastIndex, qsizetype index);
// "Conversion has finished. N movies converted.", in the language's plural form.
QString finishedText(qsizetype entryCount);

// Whether a file is refused because its output path names the source itself: in the same
// spelling, or through another that reaches the same file (links, "..", hard links).
bool refusedAsSameFile(const QString &sourcePath, const QString &outputPath,
                       const std::optional<FileIdentity> &source,
                       const std::optional<FileIdentity> &output);

} // namespace BatchRunRules
