// SPDX-License-Identifier: GPL-3.0-or-later
// The batch run's own cost: the real BatchRun over N entries with a stand-in tool that takes no
// time, kept on disk as the program keeps it, seen through a view that does nothing. Also writes
// the same N commands, one a line, for the plain shell loop that scripts/benchmark.sh runs as the
// reference. Usage: bench_batchrun <entries> <tool> <work folder> <commands file>
#include "batch/keeping/batchkeeper.h"
#include "batch/report/runlines.h"
#include "batch/run/oneatatimerun.h"
#include "core/app.h"
#include "core/batchentry.h"
#include "core/commandline.h"
#include "core/shellquoting.h"
#include "intake/fileentrybuilder.h"
#include "measure.h"
#include "timedrun.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s <entries> <tool> <work folder> <commands file>\n", argv[0]);
        return 2;
    }
    const int count = QString::fromLocal8Bit(argv[1]).toInt();
    const QString tool = QString::fromLocal8Bit(argv[2]);
    const QDir work(QString::fromLocal8Bit(argv[3]));
    work.mkpath(QStringLiteral("out"));
    const QString outputFolder = work.filePath(QStringLiteral("out")) + u'/';

    App app;
    app.theToolPath = ToolCommand(tool);
    app.thePreset = QStringLiteral("Fast 1080p30");
    app.theExtension = QStringLiteral(".mp4");
    QFile commands(QString::fromLocal8Bit(argv[4]));
    if (!commands.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 1;
    for (int i = 0; i < count; ++i) {
        const QString source = work.filePath(QStringLiteral("Clip %1.avi").arg(i));
        // The run weighs each source against the room on the disk, and the check of each result
        // reads its source as well.
        QFile sourceFile(source);
        if (!sourceFile.open(QIODevice::WriteOnly) || sourceFile.write("x", 1) != 1)
            return 1;
        sourceFile.close();
        app.theFiles.append(makeFileEntry(source));
        // The shell loop's own commands, made as a script's author would.
        const QString output =
            buildOutputPath(outputFolder, source, work.path() + u'/', app.theExtension);
        commands.write(buildCommand(app.theToolPath, app.thePreset, true, source, output).toUtf8() +
                       '\n');
    }
    commands.close();

    TestChoices choices;
    choices.folder = work.filePath(QStringLiteral("out")) + u'/';
    OneAtATimeRun run(app, choices);
    BatchStore store(work.filePath(QStringLiteral("state")));
    store.claim();
    BatchKeeper keeper(app, choices, store);
    keeper.follow(run);
    const TimedRun timed = timeRun(run);
    const double seconds = timed.seconds;

    // Only a run in which every file took the success path measures what it should.
    const QString expected = BatchReport::finishedText(count);
    if (timed.outcome.finalText != expected) {
        std::fprintf(stderr, "the run did not convert every file: %s\n",
                     qPrintable(timed.outcome.finalText.left(300)));
        return 1;
    }
    Measure::report("seconds", seconds);
    Measure::report("ms_per_file", seconds * 1000.0 / count);
    Measure::report("peak_kib", double(Measure::statusKiB("VmHWM")));
    return 0;
}
