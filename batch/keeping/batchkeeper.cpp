// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/keeping/batchkeeper.h"

#include "batch/planning/runentries.h"
#include "batch/run/batchchoices.h"
#include "batch/run/batchrun.h"
#include "core/app.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <utility>

namespace {

// Long enough to gather the changes of a run's file or of a burst of edits into one write.
constexpr int writeDelayMs = 250;
// Each write takes the whole list: the wait before the next one grows with the time the last
// one took, so that keeping a big batch never takes more than a twentieth of the time (a batch
// of 100,000 entries is written about every 2 s). A crash loses at most this wait's worth of
// finished files, never more than a few seconds.
constexpr int waitPerWrittenMs = 20;
constexpr int longestWriteDelayMs = 5000;

} // namespace

BatchKeeper::BatchKeeper(App &application, const BatchChoices &batchChoices, BatchStore &batchStore,
                         QObject *parent)
    : QObject(parent)
    , app(application)
    , choices(batchChoices)
    , store(batchStore)
{
    pendingWrite.setSingleShot(true);
    pendingWrite.setInterval(writeDelayMs);
    connect(&pendingWrite, &QTimer::timeout, this, &BatchKeeper::saveNow);
}

void BatchKeeper::follow(const BatchRun &run)
{
    connect(&run, &BatchRun::started, this, &BatchKeeper::runStarted);
    connect(&run, &BatchRun::fileTakenUp, this, &BatchKeeper::fileTakenUp);
    connect(&run, &BatchRun::fileEnded, this, &BatchKeeper::fileEnded);
    connect(&run, &BatchRun::ended, this, &BatchKeeper::runEnded);
    connect(&run, &BatchRun::finished, this, &BatchKeeper::runFinished);
}

SavedBatch BatchKeeper::keptBatch() const
{
    SavedBatch batch;
    batch.entries = app.theFiles;
    for (const int entryIndex : converting)
        if (entryIndex < batch.entries.size())
            batch.entries[entryIndex].putBack();
    batch.preset = app.thePreset;
    batch.extension = app.theExtension;
    batch.outputFolder = choices.outputFolder();
    batch.saveInSource = choices.saveInSourceTicked();
    batch.autoCrop = choices.autoCropTicked();
    return batch;
}

bool BatchKeeper::holdsWork() const
{
    return app.isProcessing || !converting.isEmpty() ||
           RunEntries::entriesToConvert(app.theFiles) > 0;
}

QString BatchKeeper::restoredText(const BatchList &entries)
{
    const auto done = std::count_if(entries.cbegin(), entries.cend(), [](const BatchEntry &entry) {
        return entry.state == BatchEntry::State::Done;
    });
    return QCoreApplication::translate(
               "BatchKeeper",
               "The batch that did not finish is back: %1 of %2 files done. Process converts the "
               "rest.")
        .arg(done)
        .arg(entries.size());
}

int BatchKeeper::writeDelayAfter(qint64 writeMs)
{
    return int(std::clamp<qint64>(writeMs * waitPerWrittenMs, writeDelayMs, longestWriteDelayMs));
}

void BatchKeeper::batchChanged()
{
    if (!pendingWrite.isActive())
        pendingWrite.start();
}

void BatchKeeper::saveNow()
{
    pendingWrite.stop();
    if (!holdsWork()) {
        store.discard();
        return;
    }
    QElapsedTimer writing;
    writing.start();
    const bool saved = store.save(keptBatch());
    pendingWrite.setInterval(writeDelayAfter(writing.elapsed()));
    if (saved || std::exchange(failureTold, true))
        return;
    emit cannotKeep(
        QCoreApplication::translate("BatchKeeper", "The batch cannot be kept for a later start: %1")
            .arg(store.problem()));
}

void BatchKeeper::runStarted()
{
    converting.clear();
    batchChanged();
}

void BatchKeeper::fileTakenUp(int entryIndex)
{
    if (entryIndex >= 0 && entryIndex < app.theFiles.size())
        converting.insert(entryIndex);
    batchChanged();
}

void BatchKeeper::fileEnded(int entryIndex)
{
    converting.remove(entryIndex);
    batchChanged();
}

void BatchKeeper::runEnded()
{
    // A run that went to its end (a Stop too) leaves every row as the list shows it.
    converting.clear();
}

void BatchKeeper::runFinished()
{
    // After an abort (the program closing), what was being converted is kept as not yet done.
    saveNow();
    converting.clear();
}
