// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/processtable.h"

#include <QFile>
#include <QList>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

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

// A process's stat line, read with one system call and found from the /proc folder already
// open: the whole table is read whenever a child ends, and the window waits while it is.
QByteArray statLine(int procFolder, const char *pid)
{
    char path[64];
    std::snprintf(path, sizeof path, "%s/stat", pid);
    const int fd = ::openat(procFolder, path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {};
    char line[2048];
    const ssize_t length = ::read(fd, line, sizeof line);
    ::close(fd);
    return length > 0 ? QByteArray(line, length) : QByteArray();
}

// "pid (comm) state ppid pgrp session ...": the name may hold blanks and parentheses. Only the
// fields up to the start time are looked at, in place.
std::optional<ListedProcess> listedProcess(qint64 id, QByteArrayView stat)
{
    // The fields after the name, from the state (0): the group is 2, the session 3, the start
    // time 19.
    constexpr int startTimeField = 19;
    QByteArrayView fields[startTimeField + 1];
    qsizetype at = stat.lastIndexOf(')') + 2;
    for (QByteArrayView &field : fields) {
        if (at > stat.size())
            return std::nullopt;
        qsizetype end = stat.indexOf(' ', at);
        if (end < 0)
            end = stat.size();
        field = stat.sliced(at, end - at);
        at = end + 1;
    }
    return ListedProcess{id, fields[2].toLongLong(), fields[3].toLongLong(),
                         fields[0] == "Z" || fields[0] == "X", fields[startTimeField].toLongLong()};
}

// Calls `visit` for every process that has not ended until it returns false. The folder is
// read as it stands, unsorted, and every entry that is not a number is passed over unread.
void forEachLivingProcess(const std::function<bool(const ListedProcess &)> &visit)
{
    const std::unique_ptr<DIR, int (*)(DIR *)> proc(::opendir("/proc"), ::closedir);
    if (!proc)
        return;
    while (const dirent *entry = ::readdir(proc.get())) {
        char *end = nullptr;
        const qint64 id = std::strtoll(entry->d_name, &end, 10);
        if (end == entry->d_name || *end != '\0')
            continue;
        const std::optional<ListedProcess> process =
            listedProcess(id, statLine(::dirfd(proc.get()), entry->d_name));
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
