// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "batch/batchrunrules.h"
#include "batch/subtitlesbeside.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <variant>

class App;
class BatchChoices;
class QFileInfo;
struct FileEntry;

// One file that a run converts: everything about it is decided before its command runs.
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
    // The source goes to the trash once its result has passed the check.
    bool trashSource = false;
    // Links in the work folder to the subtitle files beside the source, under names that
    // HandBrakeCLI's lists can carry; they go when the run ends.
    QStringList subtitleLinks = {};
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
// names its source, when an earlier file of the run already writes that output (in whatever
// spelling), when the output is the source of another file of the run, or when its subfolder
// cannot be made, or when it goes to the chosen folder and none was chosen ("Save in source folder"
// cleared during the run); it is skipped when a file is at its output path and the user keeps
// existing files. With low priority ticked, every command runs at low priority. With subtitles
// taken, the subtitle files beside each source are linked into the work folder under plain
// names of the program's own, and the command runs in that folder to name them.
class BatchPlanner
{
public:
    // The output folder text is read once, as the run starts.
    BatchPlanner(const App &app, const BatchChoices &choices);

    // The sources of the entries that the run converts: no output may overwrite one. Every
    // entry's source is added before the first file is planned or marked, the list's entries
    // from the first on, at once or in slices that follow each other.
    void addSources(const QStringList &entries);

    // Plans entry `entryIndex` of theFiles with "Save in source folder" and Auto Crop as the
    // user has them now.
    std::variant<PlannedJob, RefusedEntry> plan(qsizetype entryIndex, const FileEntry &fields);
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
        std::optional<BatchRunRules::FileIdentity> folder;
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
    // The names in a folder, case-folded, from one reading; none when it cannot be read.
    // Outputs of the run are not written into it while the run is planned.
    using FolderNames = std::optional<QSet<QString>>;
    static FolderNames namesIn(const QString &folderPath);
    // Whether something may stand at the path: false only when its folder's names lack it.
    bool mayBeTaken(const QString &folderPath, const QString &fileName);
    // Where HandBrakeCLI writes the output.
    QString workPathFor(const QString &folderPath, const QString &fileName);
    // The conversion, at low priority when the user chose it.
    QString conversionCommand(const QString &sourcePath, const QString &outputPath,
                              const QString &presetFile,
                              const QString &subtitleArguments = {}) const;
    // The subtitle files beside the source, linked into the work folder of workPlain: the
    // links, and the options that name them in that folder and on a worker they were sent to.
    struct LinkedSubtitles
    {
        QStringList links;
        QString arguments;
        QString workerArguments;
    };
    LinkedSubtitles linkSubtitles(const QString &sourcePlain, const QString &workPlain);

    const App &app;
    const BatchChoices &choices;
    const QString folderText;
    // Sets, so that each file of a run of 100,000 is looked up in constant time.
    QSet<BatchRunRules::FileIdentity> sources;
    QSet<OutputPlace> plannedOutputs;
    QSet<BatchRunRules::FileIdentity> plannedFiles;
    // The identity of each output folder, by its cleaned path, as the run's first output there
    // found it.
    QHash<QString, std::optional<BatchRunRules::FileIdentity>> folderIdentities;
    bool wholeRunAtOnce = false;
    // What the look at each entry's source found as it was added, by the entry's index.
    QList<BatchRunRules::FileAtPath> sourceLooks;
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

// Plans the entries of app.theFiles that carry no mark, in list order, a slice at a time: a run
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

// Plans the entries of app.theFiles that carry no mark, in list order, with the choices as the
// user has them now.
BatchPlan makeBatchPlan(const App &app, const BatchChoices &choices);
