// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "batch/planning/runentries.h"
#include "batch/subtitles/subtitlesbeside.h"
#include "core/fileidentity.h"
#include "core/toolcommand.h"
#include "settings/options.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <variant>

class App;
class BatchChoices;
class QFileInfo;
struct BatchEntry;
class BatchList;

// What a job's commands are made of, as it was planned; only the options that add its
// subtitles are known later, as its conversion starts.
struct JobCommandParts
{
    ToolCommand tool;
    QString presetName;
    bool autoCrop = true;
    bool lowPriority = false;
    QString sourcePath;
    // A preset of the user's own: the plain path of the file that this computer reads it from,
    // and its text, which other computers get within the command; both empty for one of
    // HandBrakeCLI's own.
    QString userPresetFile;
    QByteArray userPresetText;
    // Subtitle files were found beside the source: the command runs in the work folder, where it
    // names their copies, and a worker gets them sent in a folder with the source.
    bool withSubtitles = false;
};

// One file that a run converts: everything about it is decided before its command runs, but for
// the subtitle files that it takes, which are checked again as it starts.
struct PlannedJob
{
    qsizetype entryIndex = 0;
    QString displayPath;
    // The final path; nothing is written there until the result is whole and checked.
    QString outputPlain;
    // Where HandBrakeCLI writes the result: the same name in the output folder's work folder.
    QString workPlain;
    // The HandBrakeCLI command line, in shell syntax, as this computer runs it.
    QString command;
    QString sourcePlain;
    // The same commands for a worker that got the source sent to a work folder: they name the
    // source and the output by their paths in that folder.
    QString workerCommand;
    // The same commands for a worker that sees the same paths as this computer.
    QString sharedFolderCommand;
    // A preset of the user's own that the commands name, sent within the workers' commands;
    // empty for one of HandBrakeCLI's own.
    QString userPresetName;
    QString userPresetEncoder;
    // Whether the result takes the place of a file at the final path (else it gets a free name).
    bool replaceExisting = false;
    bool keepSourceDate = true;
    // The source goes to the trash once its result has passed the check, if it is still the
    // version that the run planned (none when the planner could not look at it).
    bool trashSource = false;
    std::optional<FileVersion> sourceVersion = {};
    JobCommandParts commandParts = {};
    // The subtitle files found beside the source as the job was planned.
    QList<SubtitleBeside> subtitlesBeside = {};
    // The copies of them that the commands name (see SubtitleCopies); they go when the run ends.
    QStringList subtitleCopies = {};
    // What the last take of its subtitles left out, as the report says it.
    QString subtitlesLeftOut = {};
    // The report line that says which name its result took in place of another file's.
    QString renamedReport = {};

    // Makes the three commands anew with the options that add the subtitles, as they are named
    // here and on a worker that got them sent.
    void makeCommands(const QString &subtitleArguments = {},
                      const QString &workerSubtitleArguments = {});
};

// A file that the run refuses or skips, with the report lines that say why and the reason that a
// long report counts it under (when empty, the reason its first line gives).
struct RefusedEntry
{
    qsizetype entryIndex = 0;
    QString reportLines;
    QString reason = {};
    // Skipped because its output already exists: marked as such, not a failure.
    bool skipped = false;
    QString displayPath = {};
};

// Decides, file by file, where each output of a run goes, whether the file is refused and the
// command that converts it. A file found in a subfolder of an added folder goes to the same
// subfolder below the output folder, which is made here. A file is refused when its source is a
// named pipe, a socket or a device (HandBrakeCLI would wait on it forever), when its output path
// names its source, when an earlier entry of the run converts the same source to that output,
// when the output is the source of another file of the run, or when its subfolder
// cannot be made, or when it goes to the chosen folder and none was chosen ("Save in source folder"
// cleared during the run); it is skipped when a file is at its output path and the user keeps
// existing files. A file whose output an earlier file of the run already has (in whatever
// spelling) takes the next numbered name (OutputNames), as does one whose output exists when the
// user keeps both. With low priority ticked, every command runs at low priority. With subtitles
// taken, the subtitle files beside each source are found; they are copied into the work folder as
// the conversion starts (SubtitleCopies), and the command runs in that folder to name them.
class BatchPlanner
{
public:
    // The output folder text is read once, as the run starts.
    BatchPlanner(const App &app, const BatchChoices &choices);

    // The sources of the entries that the run converts: no output may overwrite one. Every
    // entry's source is added before the first file is planned or marked, the list's entries
    // from the first on, at once or in slices that follow each other.
    void addSources(const BatchList &entries);

    // Plans entry `entryIndex` of theFiles with "Save in source folder" and Auto Crop as the
    // user has them now.
    std::variant<PlannedJob, RefusedEntry> plan(qsizetype entryIndex, const BatchEntry &entry);
    // An output that a job has written: no later file of the run may write it again.
    void noteWritten(const QString &outputPlain);
    // For a run planned whole before any of its commands runs, called before the sources are
    // added: the look at each source as it is added serves again as its file is planned, and
    // each output folder is read once, an output whose name is not there (in any case) being
    // taken as free without a look of its own.
    void planWholeRunAtOnce();

private:
    // Where an output lands, whatever spelling of its path leads there: the folder as the file
    // system knows it and the file name.
    struct OutputPlace
    {
        std::optional<FileIdentity> folder;
        QString folderPath;
        QString fileName;
        bool operator==(const OutputPlace &) const = default;
        friend size_t qHash(const OutputPlace &place, size_t seed = 0)
        {
            return qHashMulti(seed, place.folder ? qHash(*place.folder) : size_t(0),
                              place.folderPath, place.fileName);
        }
    };
    OutputPlace outputPlace(const QFileInfo &output);
    // Whether an earlier file of the run has this output, or writes the file that is there.
    bool plannedForAnother(const OutputPlace &place, const RunEntries::OutputAtPath &output) const;
    // Whether a numbered name is not free for a file that shares its plain name.
    bool takenForNumbering(const QFileInfo &candidate, ExistingOutput whenExists);
    // What is at an output path, for the checks of the planning.
    RunEntries::OutputAtPath outputAtPath(const QFileInfo &output);
    // The names in a folder, case-folded, from one reading; none when it cannot be read.
    // Outputs of the run are not written into it while the run is planned.
    using FolderNames = std::optional<QSet<QString>>;
    static FolderNames namesIn(const QString &folderPath);
    // Whether something may stand at the path: false only when its folder's names lack it.
    bool mayBeTaken(const QString &folderPath, const QString &fileName);
    // Where HandBrakeCLI writes the output.
    QString workPathFor(const QString &folderPath, const QString &fileName);

    const App &app;
    const BatchChoices &choices;
    const QString chosenFolder;
    // Sets, so that each file of a run of 100,000 is looked up in constant time.
    QSet<FileIdentity> sources;
    QSet<OutputPlace> plannedOutputs;
    QSet<FileIdentity> plannedFiles;
    // The sources of the jobs planned: an entry of the same source again converts nothing new.
    QSet<FileIdentity> plannedSources;
    // The identity of each output folder, by its cleaned path, as the run's first output there
    // found it.
    QHash<QString, std::optional<FileIdentity>> folderIdentities;
    bool wholeRunAtOnce = false;
    // What the look at each entry's source found as it was added, by the entry's index.
    QList<FileAtPath> sourceLooks;
    // The work folder of each output folder, by its path, found once.
    QHash<QString, QString> workFolders;
    QHash<QString, FolderNames> outputFolderNames;
    SubtitlesBeside subtitles;
};

// The whole of a run planned at once, as the run that hands its files to GNU parallel does.
struct BatchPlan
{
    QList<PlannedJob> jobs;
    QList<RefusedEntry> refusals;
    // Whether the list held any entry at all, marked or not.
    bool anyEntry = false;

    // The plan of the entries that follow joins this one.
    void add(BatchPlan &&following);
};

// Plans the waiting entries of app.theFiles, in list order, a slice at a time: a run
// of 100,000 files plans its slices from the event loop, and the window answers between them.
class BatchPlanning
{
public:
    // Each slice plans its entries with the planner and the choices as they are then.
    BatchPlanning(const App &app, BatchPlanner &planner);

    // Takes the next `entryCount` entries, or those left, a step further: first the planner
    // learns every entry's source, then each entry is planned. The jobs and refusals planned.
    BatchPlan planNext(qsizetype entryCount);
    bool isDone() const;

private:
    const App &app;
    BatchPlanner &planner;
    qsizetype sourcesAdded = 0;
    qsizetype nextEntry = 0;
};

// The job writes into another work folder of its output's folder: its work path and the commands
// that name it change to it.
void moveToWorkPath(PlannedJob &job, const QString &workPlain);

// Plans the waiting entries of app.theFiles, in list order, with the choices as the
// user has them now.
BatchPlan makeBatchPlan(const App &app, const BatchChoices &choices);
