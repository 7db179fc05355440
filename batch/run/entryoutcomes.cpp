// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/run/entryoutcomes.h"

#include "core/fileentry.h"
#include "core/shellquoting.h"

// Keeps the text that each entry had before a run marked it, so that a retry can write it back
// into the list. The text is held by index while the entry is under way, then moves into an
// outcome found by the marked text. Without noteTakenUp() for the same index first, noteEnded()
// records an empty earlier text, and canRetry() refuses the entry.
void EntryOutcomes::noteTakenUp(qsizetype entryIndex, const QString &entryBeforeRun)
{
    takenUp.insert(entryIndex, entryBeforeRun);
}

void EntryOutcomes::noteEnded(qsizetype entryIndex, const QString &markedEntry,
                              EntryOutcome outcome)
{
    outcome.entryBeforeRun = takenUp.take(entryIndex);
    outcome.sourcePath = shellUnquoted(FileEntry::parse(outcome.entryBeforeRun).sourceShellPath);
    // The runs end their files in the main thread.
    static quint64 outcomesEnded = 0;
    outcome.endedAs = ++outcomesEnded;
    // A later outcome with the same marked text replaces the earlier one.
    outcomes.insert(markedEntry, std::move(outcome));
}

void EntryOutcomes::forgetIndexes()
{
    takenUp.clear();
}

const EntryOutcome *EntryOutcomes::find(const QString &markedEntry) const
{
    const auto found = outcomes.constFind(markedEntry);
    // The pointer leads into the hash, so use it before the next noteEnded().
    return found == outcomes.cend() ? nullptr : &*found;
}

bool EntryOutcomes::canRetry(const QString &markedEntry) const
{
    const EntryOutcome *outcome = find(markedEntry);
    return outcome && !outcome->entryBeforeRun.isEmpty();
}

bool EntryOutcomes::retry(QStringList &files, qsizetype index) const
{
    if (index < 0 || index >= files.size() || !canRetry(files.at(index)))
        return false;
    files[index] = find(files.at(index))->entryBeforeRun;
    return true;
}

int EntryOutcomes::retryFailed(QStringList &files) const
{
    int putBack = 0;
    for (qsizetype index = 0; index < files.size(); ++index) {
        const EntryOutcome *outcome = find(files.at(index));
        if (!outcome || (outcome->kind != EntryOutcome::Kind::Failed &&
                         outcome->kind != EntryOutcome::Kind::Refused))
            continue;
        // Failed entries without an earlier text stay as they are and are not counted.
        if (retry(files, index))
            ++putBack;
    }
    return putBack;
}
