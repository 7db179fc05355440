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

QByteArray procFile(const QString &pid, const char *name)
{
    QFile file(QStringLiteral("/proc/") + pid + u'/' + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A process's stat line, read with one system call: the whole table is read several times
// whenever a child ends, and the window waits while it is.
QByteArray statLine(const char *pid)
{
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%s/stat", pid);
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {};
    char line[2048];
    const ssize_t length = ::read(fd, line, sizeof line);
    ::close(fd);
    return length > 0 ? QByteArray(line, length) : QByteArray();
}

// "pid (comm) state ppid pgrp session ...": the name may hold blanks and parentheses.
std::optional<ListedProcess> listedProcess(qint64 id, const QByteArray &stat)
{
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    // The start time is field 22, the 20th after the name.
    constexpr qsizetype startTimeField = 19;
    if (fields.size() <= startTimeField)
        return std::nullopt;
    return ListedProcess{id, fields.at(2).toLongLong(), fields.at(3).toLongLong(),
                         fields.at(0) == "Z" || fields.at(0) == "X",
                         fields.at(startTimeField).toLongLong()};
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
        const std::optional<ListedProcess> process = listedProcess(id, statLine(entry->d_name));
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
    return procFile(QString::number(pid), "environ").split('\0');
}
