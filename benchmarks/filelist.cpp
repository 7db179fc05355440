// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's file list with many entries: refilling it, rewriting one row as a batch run
// does, and deleting half of it.
// Usage: bench_filelist
#include "core/app.h"
#include "core/batchentry.h"
#include "intake/fileentrybuilder.h"
#include "intake/filelistmodel.h"
#include "measure.h"
#include "ui/mainwindow.h"

#include <QApplication>
#include <QItemSelectionModel>
#include <QListView>

#include <algorithm>

namespace {

// Times the real window, shown and painted, on a made-up list. The window and the benchmark share
// `app.theFiles`: each case fills it, calls ShowFileList() to bring the view in line, and lets
// settle() work off the events, so that the repaint falls inside the timed part. Each figure goes
// out through Measure::report(), and the exit status tells whether the deletions left the right
// number of entries.
constexpr int entryCount = 100000;

// Entries in reverse order, so that the sorted refill has work to do.
BatchList manyEntries(int count)
{
    BatchList files;
    files.reserve(count);
    for (int i = count; i > 0; --i)
        files.append(makeFileEntry(QStringLiteral("/home/ann/Videos/Holiday %1.avi").arg(i)));
    return files;
}

// Handling events can post new ones, such as a repaint after a layout, so the queue is worked off
// more than once.
void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// Median and worst time of rewriting rows spread over the list, each made visible first as the
// run does by scrolling; the timed part is the rewrite and its repaint.
void rewriteRows(App &app, Window1 &window, int count, const char *medianName,
                 const char *worstName)
{
    app.theFiles = manyEntries(count);
    window.ShowFileList(QStringLiteral("N"));
    settle();
    constexpr int rewrites = 201;
    QList<double> times;
    for (int i = 0; i < rewrites; ++i) {
        // Steps of 7919 modulo the count jump about the list: rows 0, 19, 38 for 100 entries, and
        // 0, 7919, 15838 for 100000. With 100 entries the 201 rounds come back to the same rows.
        const int row = int((qint64(i) * 7919) % count);
        window.FileList->scrollTo(window.fileListModel()->index(row));
        settle();
        QElapsedTimer timer;
        timer.start();
        window.setRowText(row,
                          doneMark(QStringLiteral("/home/ann/Videos/Holiday %1.avi").arg(row)));
        settle();
        times.append(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    // Of 201 sorted times, index 100 is the middle one.
    Measure::report(medianName, times.at(rewrites / 2));
    Measure::report(worstName, times.constLast());
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    App app;
    Window1 window(app);
    window.show();
    app.initFields();
    settle();

    const BatchList files = manyEntries(entryCount);

    // The untimed step restores the reversed list, so each of the five runs sorts the same input.
    Measure::report("refill_sorted_ms", Measure::medianMs(
                                            5, [&] { app.theFiles = files; },
                                            [&] {
                                                window.ShowFileList(QStringLiteral("S"));
                                                settle();
                                            }));
    // Nothing to prepare: this refills from the list as the sorted refill left it.
    Measure::report("refill_ms", Measure::medianMs(
                                     5, [] {},
                                     [&] {
                                         window.ShowFileList(QStringLiteral("N"));
                                         settle();
                                     }));

    rewriteRows(app, window, 100, "rewrite_100_ms", "rewrite_100_worst_ms");
    rewriteRows(app, window, entryCount, "rewrite_100000_ms", "rewrite_100000_worst_ms");

    bool allDeleted = true;
    Measure::report("delete_half_ms",
                    Measure::medianMs(
                        5,
                        [&] {
                            app.theFiles = files;
                            window.ShowFileList(QStringLiteral("N"));
                            QItemSelection selection;
                            // Every second row, 0 to 99998, makes 50000 ranges that never touch
                            // and so cannot merge into a few large ones.
                            for (int i = 0; i < entryCount; i += 2)
                                selection.select(window.fileListModel()->index(i),
                                                 window.fileListModel()->index(i));
                            window.FileList->selectionModel()->select(selection,
                                                                      QItemSelectionModel::Select);
                            settle();
                        },
                        [&] {
                            // Character 127 is DEL, handed straight to the window's key handler.
                            window.FileList_KeyDown(QString(QChar(127)));
                            settle();
                            // One wrong run among the five is enough to turn the exit status to 1;
                            // 50000 entries must be left each time.
                            allDeleted = allDeleted && app.theFiles.size() == entryCount / 2;
                        }));
    return allDeleted ? 0 : 1;
}
