// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// What the run that ended an entry made of it.
struct EntryOutcome
{
    // Why it was not converted; empty for a converted file.
    QString reason;
    // The plain path of the result of a converted file.
    QString resultPath;

    bool operator==(const EntryOutcome &) const = default;
};

// One file of the batch list, by its plain path. Every run of the program passes over an entry
// that is not waiting; Retry puts an entry that a run ended back to waiting.
struct BatchEntry
{
    enum class State
    {
        Waiting,
        InProgress, // a run took it up
        Done,       // converted
        Skipped,    // its output already existed and the user keeps existing files
        Failed,
        Refused, // a run would not convert it
    };

    // Told apart from every other entry of the program, whatever its path, so that copies of it
    // before and after a run are the same entry.
    quint64 id = newId();
    QString sourcePath;
    // The plain path, relative to the added folder, of the subfolder that holds the file: its
    // output goes to the same folder below the chosen output folder. Empty for every other file.
    QString subfolder;
    State state = State::Waiting;
    // Set by the run of this program that ended it; none for an entry kept from an earlier
    // start.
    std::optional<EntryOutcome> outcome;

    bool operator==(const BatchEntry &) const = default;

    static quint64 newId();

    // Whether a run converts it: a waiting entry that names a file.
    bool isLeftToConvert() const { return state == State::Waiting && !sourcePath.isEmpty(); }
    // What the list shows for it: the plain path, or a status text before it.
    QString shownText() const;

    // The steps of a run: taken up, then ended with an outcome, or put back as it was.
    void takeUp();
    void end(State endState, EntryOutcome endOutcome);
    // Waiting again, as before the run took it up.
    void putBack();
};

// The batch list, in the order the user sees it.
class BatchList : public QList<BatchEntry>
{
public:
    using QList<BatchEntry>::QList;
    BatchList(QList<BatchEntry> entries)
        : QList<BatchEntry>(std::move(entries))
    {}

    // The entries that a run converts.
    int leftToConvert() const;
    // What the list shows, row by row.
    QStringList shownTexts() const;

    // Puts the entry at this index back as it was before the run that ended it, so that the next
    // run converts it; false when no run of this program ended it.
    bool retry(qsizetype index);
    // Puts back every entry that a run of this program failed or refused; the number put back.
    int retryFailed();
};

// "--> Processing...: <path>", shown while a run converts the file, and after it failed.
QString inProgressMark(const QString &plainPath);
// "Ready : <path>", shown once the file was converted.
QString doneMark(const QString &plainPath);
// "Skipped : <path>", shown when the file's output already existed and the user keeps existing
// files.
QString skippedMark(const QString &plainPath);
