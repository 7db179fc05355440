#include "processes.h"

#include <QDir>
#include <QFile>

#include <csignal>
#include <functional>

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

void forEachLivingProcessMentioning(const QString &text,
                                    const std::function<void(qint64, const QString &)> &visit)
{
    const QStringList pids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString &pid : pids) {
        bool isNumber = false;
        const qint64 id = pid.toLongLong(&isNumber);
        if (!isNumber)
            continue;
        const QByteArray stat = readProcFile("/proc/" + pid + "/stat");
        if (stat.isEmpty() || hasEnded(stat))
            continue;
        const QString arguments =
            QString::fromUtf8(readProcFile("/proc/" + pid + "/cmdline").replace('\0', ' '));
        if (arguments.contains(text))
            visit(id, arguments);
    }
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
    forEachLivingProcessMentioning(
        text, [&found](qint64, const QString &arguments) { found << arguments; });
    return found;
}

QList<qint64> livingProcessIdsMentioning(const QString &text)
{
    QList<qint64> found;
    forEachLivingProcessMentioning(text, [&found](qint64 pid, const QString &) { found << pid; });
    return found;
}

} // namespace Processes

QStringList Processes::processesIgnoringTermMentioning(const QString &text)
{
    QStringList found;
    forEachLivingProcessMentioning(text, [&found](qint64 pid, const QString &arguments) {
        for (const QByteArray &line :
             readProcFile(QStringLiteral("/proc/%1/status").arg(pid)).split('\n')) {
            if (!line.startsWith("SigIgn:"))
                continue;
            const quint64 ignored = line.mid(7).trimmed().toULongLong(nullptr, 16);
            if (((ignored >> (SIGTERM - 1)) & 1) != 0)
                found << arguments;
        }
    });
    return found;
}
