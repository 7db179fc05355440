// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// How a run left one entry of the list.
struct EntryOutcome
{
    enum class Kind
    {
        Converted,
        Skipped,
        Refused,
        Failed
    };
    Kind kind = Kind::Converted;
    // Why it was not converted; empty for a converted file.
    QString reason;
    // The entry as it was before the run marked it: what Retry puts back.
    QString entryBeforeRun;
    // The plain path of the result of a converted file, and of the source.
    QString resultPath;
    QString sourcePath;
    // Counts up over the outcomes of every run of the program as they end, so that the latest
    // of an entry's outcomes in several runs is told.
    quint64 endedAs = 0;
};

// What the runs made of the entries they marked, found by the entry's text in the list as the
// run left it. The text names the file, so the record follows the entry through sorting and
// removals of other rows; an entry the user changed has no record any more.
class EntryOutcomes
{
public:
    // The run marked the entry at this index; entryBeforeRun is its text until then.
    void noteTakenUp(qsizetype entryIndex, const QString &entryBeforeRun);
    // The entry's outcome is final and markedEntry is its text in the list now.
    void noteEnded(qsizetype entryIndex, const QString &markedEntry, EntryOutcome outcome);
    // The entries that the run took up and that have no outcome yet.
    QList<qsizetype> entriesUnderWay() const { return takenUp.keys(); }
    // The text of an entry under way before the run marked it; it is no longer under way.
    QString takeEntryBeforeRun(qsizetype entryIndex) { return takenUp.take(entryIndex); }
    // A new run: the indexes of the last one mean nothing any more.
    void forgetIndexes();

    // The outcome of the entry whose text in the list is this; none when no run left it so.
    const EntryOutcome *find(const QString &markedEntry) const;

    // Whether Retry can put the entry back as it was before the run.
    bool canRetry(const QString &markedEntry) const;
    // Puts the entry at this index back as it was before the run, so that the next run converts
    // it; false when it has no record.
    bool retry(QStringList &files, qsizetype index) const;
    // Puts back every entry that failed or was refused; the number put back.
    int retryFailed(QStringList &files) const;

private:
    // The entries under way, with their texts before the run marked them.
    QHash<qsizetype, QString> takenUp;
    QHash<QString, EntryOutcome> outcomes;
};
