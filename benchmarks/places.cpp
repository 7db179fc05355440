// SPDX-License-Identifier: GPL-3.0-or-later
// One batch of real clips converted by the real HandBrakeCLI, by the program's own run (one
// file at a time) or through GNU parallel (several files at once, or on other computers over
// SSH): the throughput of each way.
// Usage: bench_places <clips folder> <output folder> one
//        bench_places <clips folder> <output folder> jobs <count>
//        bench_places <clips folder> <output folder> workers <login file> shared|copying
#include "batch/report/runlines.h"
#include "batch/run/oneatatimerun.h"
#include "batch/run/parallelbatchrun.h"
#include "core/app.h"
#include "core/shellquoting.h"
#include "intake/fileentrybuilder.h"
#include "measure.h"
#include "timedrun.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include <cstdio>

namespace {

int usage(const char *program)
{
    std::fprintf(stderr,
                 "usage: %s <clips folder> <output folder> one\n"
                 "       %s <clips folder> <output folder> jobs <count>\n"
                 "       %s <clips folder> <output folder> workers <login file> shared|copying\n",
                 program, program, program);
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() < 4)
        return usage(argv[0]);
    const QDir clips(arguments.at(1));
    const QString mode = arguments.at(3);
    const bool oneAtATime = mode == QLatin1String("one") && arguments.size() == 4;
    const bool severalAtOnce = mode == QLatin1String("jobs") && arguments.size() == 5;
    const bool onWorkers =
        mode == QLatin1String("workers") && arguments.size() == 6 &&
        (arguments.at(5) == QLatin1String("shared") || arguments.at(5) == QLatin1String("copying"));
    if (!oneAtATime && !severalAtOnce && !onWorkers)
        return usage(argv[0]);

    App app;
    app.theToolPath = ToolCommand(QStandardPaths::findExecutable(QStringLiteral("HandBrakeCLI")));
    app.thePreset = QStringLiteral("Very Fast 480p30");
    app.theExtension = QStringLiteral(".mp4");
    const QStringList names = clips.entryList(QDir::Files, QDir::Name);
    for (const QString &name : names)
        app.theFiles.append(makeFileEntry(clips.filePath(name)));
    TestChoices choices;
    choices.folder = arguments.at(2) + u'/';

    TimedRun timed;
    if (oneAtATime) {
        OneAtATimeRun run(app, choices);
        timed = timeRun(run);
    } else if (severalAtOnce) {
        ParallelBatchRun run(app, choices);
        run.setJobCount(arguments.at(4).toInt());
        timed = timeRun(run);
    } else {
        ParallelBatchRun run(app, choices);
        run.setTarget({1, arguments.at(4),
                       arguments.at(5) == QLatin1String("shared") ? WorkerStorage::SharedFolders
                                                                  : WorkerStorage::Copying});
        timed = timeRun(run);
    }
    // Only a batch in which every file was converted measures what it should.
    if (timed.outcome.finalText != BatchReport::finishedText(names.size())) {
        std::fprintf(stderr, "the batch did not convert every file: %s\n",
                     qPrintable(timed.outcome.finalText.left(300)));
        return 1;
    }
    Measure::report("files", double(names.size()));
    Measure::report("seconds", timed.seconds);
    return 0;
}
