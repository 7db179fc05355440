// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>

#include <functional>

// A process as /proc shows it. A zombie has ended but stays listed until its parent (for an
// orphan: init, which in some containers never reaps) collects it.
struct ListedProcess
{
    qint64 pid = 0;
    qint64 groupId = 0;
    qint64 sessionId = 0;
    bool ended = false;
    // Clock ticks from the computer's start to the process's: with the id, it names one process.
    qint64 startTime = -1;
};

// Whether a process that has not ended matches the test.
bool anyLivingProcess(const std::function<bool(const ListedProcess &)> &matches);
// The process ids of the processes that have not ended and match the test.
QList<qint64> livingProcesses(const std::function<bool(const ListedProcess &)> &matches);

// When a process that has not ended started, in clock ticks from the computer's start; -1 when
// it is gone.
qint64 processStartTime(qint64 pid);

// The environment of a process, as "NAME=value" texts.
QList<QByteArray> environmentOf(qint64 pid);
