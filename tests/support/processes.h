// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDeadlineTimer>
#include <QList>
#include <QString>
#include <QStringList>

// What tests see of processes, read from /proc. A zombie has ended and counts as gone.
namespace Processes {

bool isAlive(qint64 pid);

// The command lines of the living processes that mention the text. A process in the middle of
// starting a program shows none for a moment: wait for what a process runs with
// livingProgramIdsMentioning().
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

// Waits until one living process of the program mentions the text, is none of `passed` and has
// used the processor, then holds it there (SIGSTOP); its id, or -1 when none did so within
// guardMs. The caller lets it go on (SIGCONT) or ends it.
qint64 holdOnceItRuns(const QString &programName, const QString &text, const QList<qint64> &passed,
                      int guardMs);

// What /proc/<pid>/stat says of a process: its state letter ('R', 'S', 'T' when stopped...),
// its nice value, the processor time it has used (user and system, in clock ticks), its parent,
// its session and its process group; -1 and a blank state when the process is gone.
struct ProcessStat
{
    char state = ' ';
    int nice = -1;
    qint64 cpuTicks = -1;
    qint64 parent = -1;
    qint64 session = -1;
    qint64 group = -1;
};
ProcessStat statOf(qint64 pid);

// The arguments of /bin/bash for a program of the user's own whose work leaves its process
// group: `sleep` under `timeout`, which makes a group of its own, and a job of `set -m`, both
// sleeping `seconds` (a text that names them), which it waits for. First it writes the argument
// after these (the source, after a file) as a line of the log.
QStringList leavingItsGroup(const QString &seconds, const QString &log);

// The I/O scheduling class of a process (1 real time, 2 best effort, 3 idle; 0 none set).
int ioClassOf(qint64 pid);

} // namespace Processes
