// SPDX-License-Identifier: GPL-3.0-or-later
// Planning a big batch for several files at once: the real run over every file of a folder,
// from Process to the moment it would hand its jobs to GNU parallel, and the longest pause of
// the event loop meanwhile, as the window would feel it. GNU parallel is kept out of reach, so
// that the run ends there: each job then fails with the report that says it is missing.
// Usage: bench_planning <folder of source files> <output folder>
#include "batch/report/remotereport.h"
#include "batch/run/parallelbatchrun.h"
#include "core/app.h"
#include "core/shellquoting.h"
#include "intake/fileentrybuilder.h"
#include "measure.h"
#include "timedrun.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <folder of source files> <output folder>\n", argv[0]);
        return 2;
    }
    const QDir sources(QString::fromLocal8Bit(argv[1]));
    const QString outputFolder = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(outputFolder);
    // A search path without GNU parallel on it.
    const QTemporaryDir emptyPath;
    qputenv("PATH", QFile::encodeName(emptyPath.path()));

    App app;
    app.theToolPath = ToolCommand(QStringLiteral("/usr/bin/HandBrakeCLI"));
    app.thePreset = QStringLiteral("Fast 1080p30");
    app.theExtension = QStringLiteral(".mkv");
    const QStringList names = sources.entryList(QDir::Files, QDir::Name);
    for (const QString &name : names)
        app.theFiles.append(makeFileEntry(sources.filePath(name)));
    TestChoices choices;
    choices.folder = outputFolder + u'/';
    ParallelBatchRun run(app, choices);
    run.setJobCount(2);

    // Process is pressed from the event loop, as the window's button does it.
    QElapsedTimer sinceTick;
    double longestPause = 0;
    QTimer tick;
    tick.setInterval(5);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        longestPause = qMax(longestPause, double(sinceTick.nsecsElapsed()) / 1e6);
        sinceTick.restart();
    });
    RunOutcome outcome;
    QObject::connect(&run, &BatchRun::ended,
                     [&outcome](const RunOutcome &ended) { outcome = ended; });
    QEventLoop loop;
    QObject::connect(&run, &BatchRun::finished, &loop, &QEventLoop::quit);
    QElapsedTimer planning;
    QTimer::singleShot(0, &run, [&] {
        planning.start();
        run.processBatch();
    });
    sinceTick.start();
    tick.start();
    loop.exec();
    const double planningMs = double(planning.nsecsElapsed()) / 1e6;
    // The run may end before the next tick.
    longestPause = qMax(longestPause, double(sinceTick.nsecsElapsed()) / 1e6);

    // Only a run that planned every file and stopped at GNU parallel measures what it should.
    if (outcome.failedFiles != names.size() ||
        !outcome.finalText.contains(BatchReport::parallelMissingReport())) {
        std::fprintf(stderr, "the run did not plan every file: %d of %lld, %s\n",
                     outcome.failedFiles, static_cast<long long>(names.size()),
                     qPrintable(outcome.finalText.left(300)));
        return 1;
    }
    Measure::report("files", double(names.size()));
    Measure::report("planning_ms", planningMs);
    Measure::report("longest_pause_ms", longestPause);
    return 0;
}
