#include "processes.h"

#include <QDir>
#include <QFile>

namespace {

bool hasEnded(const QByteArray &stat)
{
    const qsizetype state = stat.lastIndexOf(')') + 2;
    return state <= 1 || state >= stat.size() || stat.at(state) == 'Z' || stat.at(state) == 'X';
}

QByteArray readProcFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

namespace Processes {

bool isAlive(qint64 pid)
{
    const QByteArray stat = readProcFile(QStringLiteral("/proc/%1/stat").arg(pid));
    return !stat.isEmpty() && !hasEnded(stat);
}

QStringList livingProcessesMentioning(const QString &text)
{
    QStringList found;
    const QStringList pids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString &pid : pids) {
        const QByteArray stat = readProcFile("/proc/" + pid + "/stat");
        if (stat.isEmpty() || hasEnded(stat))
            continue;
        const QString arguments =
            QString::fromUtf8(readProcFile("/proc/" + pid + "/cmdline").replace('\0', ' '));
        if (arguments.contains(text))
            found << arguments;
    }
    return found;
}

} // namespace Processes
