#pragma once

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

} // namespace Processes
