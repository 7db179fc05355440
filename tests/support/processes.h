// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDeadlineTimer>
#include <QList>
#include <QString>
#include <QStringList>

// What tests see of processes, read from /proc. A zombie has ended and counts as gone.
namespace Processes {

bool isAlive(qint64 pid);

// The command lines of the living processes that mention the text.
QStringList livingProcessesMentioning(const QString &text);

// The command lines of the living processes that mention the text and ignore SIGTERM.
QStringList processesIgnoringTermMentioning(const QString &text);

// The ids of the same processes, for a test to end what it started.
QList<qint64> livingProcessIdsMentioning(const QString &text);

// Waits for the end of each of the processes until the deadline, woken by the kernel when one
// ends; whether they all ended.
bool waitForEnd(const QList<qint64> &pids, QDeadlineTimer deadline);

// The ids of the living processes that mention the text and whose program file has this name
// (/proc/<pid>/exe): the program itself, not the shell or wrapper that started it.
QList<qint64> livingProgramIdsMentioning(const QString &programName, const QString &text);

// What /proc/<pid>/stat says of a process: its state letter ('R', 'S', 'T' when stopped...),
// its nice value, the processor time it has used (user and system, in clock ticks), its parent
// and its session; -1 and a blank state when the process is gone.
struct ProcessStat
{
    char state = ' ';
    int nice = -1;
    qint64 cpuTicks = -1;
    qint64 parent = -1;
    qint64 session = -1;
};
ProcessStat statOf(qint64 pid);

// The I/O scheduling class of a process (1 real time, 2 best effort, 3 idle; 0 none set).
int ioClassOf(qint64 pid);

} // namespace Processes
