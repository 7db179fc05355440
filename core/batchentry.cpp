// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/batchentry.h"

#include "core/app.h"

#include <QCoreApplication>

#include <algorithm>
#include <atomic>

// Moves a batch entry through its states and builds the text of its row. Taking up or putting back
// an entry clears its outcome and ending it stores one, so BatchList's retry methods use the
// outcome to tell which entries have ended.
quint64 BatchEntry::newId()
{
    // Incremented before use, so the first id is 1; being atomic, it gives no two threads the same
    // id.
    static std::atomic<quint64> lastId{0};
    return ++lastId;
}

QString BatchEntry::shownText() const
{
    switch (state) {
    case State::Waiting:
        return sourcePath;
    // Failed and refused entries keep the in-progress mark, so only the state tells them apart.
    case State::InProgress:
    case State::Failed:
    case State::Refused:
        return inProgressMark(sourcePath);
    case State::Done:
        return doneMark(sourcePath);
    case State::Skipped:
        return skippedMark(sourcePath);
    }
    return sourcePath;
}

void BatchEntry::takeUp()
{
    state = State::InProgress;
    outcome.reset();
}

void BatchEntry::end(State endState, EntryOutcome endOutcome)
{
    state = endState;
    outcome = std::move(endOutcome);
}

void BatchEntry::putBack()
{
    state = State::Waiting;
    outcome.reset();
}

int BatchList::leftToConvert() const
{
    return int(std::count_if(cbegin(), cend(),
                             [](const BatchEntry &entry) { return entry.isLeftToConvert(); }));
}

QStringList BatchList::shownTexts() const
{
    QStringList texts;
    texts.reserve(size());
    for (const BatchEntry &entry : *this)
        texts.append(entry.shownText());
    return texts;
}

bool BatchList::retry(qsizetype index)
{
    // The bounds come first because at() needs a valid index; an entry without an outcome is left
    // alone.
    if (index < 0 || index >= size() || !at(index).outcome)
        return false;
    (*this)[index].putBack();
    return true;
}

int BatchList::retryFailed()
{
    int putBack = 0;
    for (BatchEntry &entry : *this) {
        // Narrower than retry(): with one failed, one refused and one done entry, all with
        // outcomes, this returns 2.
        if (entry.outcome && (entry.state == BatchEntry::State::Failed ||
                              entry.state == BatchEntry::State::Refused)) {
            entry.putBack();
            ++putBack;
        }
    }
    return putBack;
}

QString inProgressMark(const QString &plainPath)
{
    return QStringLiteral("--> ") + App::ltProcessing() + QStringLiteral(": ") + plainPath;
}

QString doneMark(const QString &plainPath)
{
    return App::ltProcessedReady() + QStringLiteral(" : ") + plainPath;
}

QString skippedMark(const QString &plainPath)
{
    return QCoreApplication::translate("FileEntry", "Skipped") + QStringLiteral(" : ") + plainPath;
}
