// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/savedbatch.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>

class App;
class BatchChoices;
class BatchRun;

// Keeps the batch on disk while it holds work, so that a crash or a restart loses nothing: the
// entries with their marks and the choices that decide the outputs. A file that a run is
// converting is kept without its in-progress mark, as a crash would leave it unconverted. Once
// nothing is left to convert (a run went through the list, or Start over emptied it) and no run
// is under way, nothing is kept. Changes are written together, a moment after the first; the
// moment grows with the time that writing the batch takes.
class BatchKeeper : public QObject
{
    Q_OBJECT

public:
    // The store must have claimed its place; the choices must outlive the keeper.
    BatchKeeper(App &app, const BatchChoices &choices, BatchStore &store,
                QObject *parent = nullptr);

    // Follows a run's files, so that those it converts are kept as not yet done.
    void follow(const BatchRun &run);

    // The batch as it is kept now.
    SavedBatch keptBatch() const;
    // Whether the batch holds work: a run under way, or an entry left to convert.
    bool holdsWork() const;
    // How long changes wait before they are written, in milliseconds, after a write that took
    // this long: a moment, longer for a batch that takes long to write.
    static int writeDelayAfter(qint64 writeMs);

    // The text that tells the user, after a start, that the batch came back.
    static QString restoredText(const BatchList &entries);

public slots:
    // The list or a choice changed: written shortly, together with other changes.
    void batchChanged();
    // Writes (or discards) the batch now.
    void saveNow();

signals:
    // The batch could not be kept on disk: the text tells the user why. Said once, at the first
    // failure; the previous batch on disk, if any, stays as it was.
    void cannotKeep(const QString &text);

private:
    void runStarted();
    void fileTakenUp(int entryIndex);
    void fileEnded(int entryIndex);
    void runEnded();
    void runFinished();

    App &app;
    const BatchChoices &choices;
    BatchStore &store;
    QTimer pendingWrite;
    // The entries that the run is converting.
    QSet<int> converting;
    bool failureTold = false;
};
