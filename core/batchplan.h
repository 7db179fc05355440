#pragma once

#include <QList>
#include <QString>

class App;
class BatchRunView;

// One file that a run dispatches: everything about it is decided before anything runs.
struct PlannedJob
{
    qsizetype entryIndex = 0;
    QString displayPath;
    QString outputPlain;
    // The HandBrakeCLI command line, in shell syntax, as the built-in run would run it.
    QString command;
    QString sourcePlain;
    // The same command for a worker that got the source sent to a work folder: it names the
    // source and the output by their paths in that folder.
    QString workerCommand;
    // A file already at the output path may be the user's own: it is never removed.
    bool outputExistedBefore = false;
};

// A file that the run refuses, with the report lines that say why.
struct RefusedEntry
{
    qsizetype entryIndex = 0;
    QString reportLines;
};

// The whole of a run that hands its files to an engine at once.
struct BatchPlan
{
    QList<PlannedJob> jobs;
    QList<RefusedEntry> refusals;
    // Whether the list held any entry at all, marked or not.
    bool anyEntry = false;
};

// Plans the entries of app.theFiles that carry no mark, in list order, with the output folder,
// the preset and the Auto Crop box as the view shows them now. A file whose output would land
// on a path that an earlier file of the plan already writes (in whatever spelling) is refused,
// as is a file whose output path names its source.
BatchPlan makeBatchPlan(const App &app, const BatchRunView &view);
