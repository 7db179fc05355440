// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/processtable.h"

#include <QDir>
#include <QFile>
#include <QList>
#include <QStringList>

#include <optional>

namespace {

// Reads the process table afresh from /proc on each call and keeps nothing between calls. A
// directory walk parses each numeric entry's stat text, drops ended processes and hands the rest
// to the caller's test. A process may vanish at any moment, so an unreadable file yields empty
// bytes, which the parser turns into no process.
QByteArray procFile(const QString &pid, const char *name)
{
    QFile file(QStringLiteral("/proc/") + pid + u'/' + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// "pid (comm) state ppid pgrp session ...": the name may hold blanks and parentheses.
std::optional<ListedProcess> listedProcess(qint64 id, const QByteArray &stat)
{
    // Searching from the end copes with names like "a) b": from "12 (a) b) S 1 12 12" the fields
    // begin at S, so 0 is the state, 2 the group and 3 the session.
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    // The start time is field 22, the 20th after the name.
    constexpr qsizetype startTimeField = 19;
    // Also catches empty text, which splits into one empty field.
    if (fields.size() <= startTimeField)
        return std::nullopt;
    return ListedProcess{id, fields.at(2).toLongLong(), fields.at(3).toLongLong(),
                         fields.at(0) == "Z" || fields.at(0) == "X",
                         fields.at(startTimeField).toLongLong()};
}

// Calls `visit` for every process that has not ended until it returns false.
void forEachLivingProcess(const std::function<bool(const ListedProcess &)> &visit)
{
    const QStringList pids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString &pid : pids) {
        bool isNumber = false;
        const qint64 id = pid.toLongLong(&isNumber);
        if (!isNumber)
            continue;
        const std::optional<ListedProcess> process = listedProcess(id, procFile(pid, "stat"));
        if (process && !process->ended && !visit(*process))
            return;
    }
}

} // namespace

bool anyLivingProcess(const std::function<bool(const ListedProcess &)> &matches)
{
    bool found = false;
    forEachLivingProcess([&](const ListedProcess &process) {
        found = matches(process);
        // Returning false at the first match stops the walk.
        return !found;
    });
    return found;
}

QList<qint64> livingProcesses(const std::function<bool(const ListedProcess &)> &matches)
{
    QList<qint64> pids;
    forEachLivingProcess([&](const ListedProcess &process) {
        if (matches(process))
            pids.append(process.pid);
        return true;
    });
    return pids;
}

qint64 processStartTime(qint64 pid)
{
    const std::optional<ListedProcess> process =
        listedProcess(pid, procFile(QString::number(pid), "stat"));
    return process && !process->ended ? process->startTime : -1;
}

QList<QByteArray> environmentOf(qint64 pid)
{
    // An unreadable environment gives one empty entry, not an empty list.
    return procFile(QString::number(pid), "environ").split('\0');
}
