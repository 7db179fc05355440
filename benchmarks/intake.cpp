// SPDX-License-Identifier: GPL-3.0-or-later
// Adding one folder of video files to the batch list, as "Add a folder..." does, sorting the
// list as the refill that follows it does, and keeping the batch on disk as the program does
// after every change; with "subfolders", every folder below it too.
// Usage: bench_intake <folder> [subfolders]
#include "core/app.h"
#include "core/savedbatch.h"
#include "intake/fileintake.h"
#include "intake/filelist.h"
#include "intake/videofiletypes.h"
#include "measure.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const bool subfolders = argc == 3 && qstrcmp(argv[2], "subfolders") == 0;
    if (argc != 2 && !subfolders) {
        std::fprintf(stderr, "usage: %s <folder> [subfolders]\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    App app;
    const FileTypes1 types;
    FileIntake intake(app, types);
    intake.setFolderWalk({subfolders, QString()});
    const qint64 peakBefore = Measure::statusKiB("VmHWM");

    QElapsedTimer timer;
    timer.start();
    const IntakeOutcome outcome = intake.folderChosen(folder);
    const double intakeMs = double(timer.nsecsElapsed()) / 1e6;
    timer.restart();
    const FileListDisplay display = showFileList(app.theFiles, QStringLiteral("S"), 0);
    const double sortMs = double(timer.nsecsElapsed()) / 1e6;

    QTemporaryDir state;
    BatchStore store(state.path());
    store.claim();
    SavedBatch batch;
    batch.entries = app.theFiles;
    timer.restart();
    const bool saved = store.save(batch);
    const double saveMs = double(timer.nsecsElapsed()) / 1e6;

    if (!outcome.refused.isEmpty() || display.rows.size() != app.theFiles.size() || !saved)
        return 1;
    Measure::report("entries", double(app.theFiles.size()));
    Measure::report("intake_ms", intakeMs);
    Measure::report("sort_and_rows_ms", sortMs);
    Measure::report("save_ms", saveMs);
    Measure::report("peak_before_kib", double(peakBefore));
    Measure::report("peak_kib", double(Measure::statusKiB("VmHWM")));
    return 0;
}
