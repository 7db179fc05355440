// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/startedprocesses.h"

#include "core/processtable.h"
#include "core/savedbatch.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QSysInfo>
#include <QThread>

#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace StartedProcesses {

namespace {

constexpr int pollIntervalMs = 20;
constexpr int killWaitMs = 10000;
// Rounds of ending a dead program's processes until none of them is left.
constexpr int maxEndRounds = 5;

const QString groupWord = QStringLiteral("group");
const QString sessionWord = QStringLiteral("session");

QString computerName()
{
    // A record's name is split at hyphens from the end; the computer's name comes first.
    QString name = QSysInfo::machineHostName();
    for (QChar &c : name)
        if (!c.isLetterOrNumber() && c != u'.' && c != u'-')
            c = u'_';
    return name.isEmpty() ? QStringLiteral("localhost") : name;
}

// Process ids count in the process namespace that they belong to: a program in a container that
// shares the home folder numbers its processes from 1 again, and its records name processes that
// a program outside cannot see, nor another with the same numbers mistake for them.
QString processNamespace()
{
    struct stat status;
    return ::stat("/proc/self/ns/pid", &status) == 0 ? QString::number(status.st_ino)
                                                     : QStringLiteral("0");
}

struct Record
{
    qint64 ownerId = 0;
    qint64 ownerStart = 0;
    Kind kind = Kind::Group;
    qint64 leaderId = 0;
    qint64 leaderStart = 0;
};

std::optional<Record> parseName(const QString &name)
{
    const QString computer = computerName() + u'-' + processNamespace() + u'-';
    if (!name.startsWith(computer))
        return std::nullopt;
    const QStringList fields = name.mid(computer.size()).split(u'-');
    if (fields.size() != 5 || (fields.at(2) != groupWord && fields.at(2) != sessionWord))
        return std::nullopt;
    bool read[4] = {};
    const Record parsed{fields.at(0).toLongLong(&read[0]), fields.at(1).toLongLong(&read[1]),
                        fields.at(2) == groupWord ? Kind::Group : Kind::Session,
                        fields.at(3).toLongLong(&read[2]), fields.at(4).toLongLong(&read[3])};
    if (!read[0] || !read[1] || !read[2] || !read[3] || parsed.leaderId <= 1)
        return std::nullopt;
    return parsed;
}

// The processes of a dead program's record, or none when the record no longer names them.
QList<qint64> membersOf(const Record &recorded)
{
    const qint64 leaderStart = processStartTime(recorded.leaderId);
    // The id went to another process: what now has it as group or session is not the program's.
    if (leaderStart >= 0 && leaderStart != recorded.leaderStart)
        return {};
    const QByteArray marked = "PARALLEL_PID=" + QByteArray::number(recorded.leaderId);
    return livingProcesses([&](const ListedProcess &listed) {
        if (listed.startTime < recorded.leaderStart)
            return false;
        if (recorded.kind == Kind::Group)
            return listed.groupId == recorded.leaderId;
        return listed.sessionId == recorded.leaderId || environmentOf(listed.pid).contains(marked);
    });
}

// Only the processes that were found: an id may have gone to another process since.
void signalAll(const QList<qint64> &pids, const QList<qint64> &starts, int signalNumber)
{
    for (qsizetype i = 0; i < pids.size(); ++i)
        if (processStartTime(pids.at(i)) == starts.at(i))
            ::kill(pid_t(pids.at(i)), signalNumber);
}

bool anyAlive(const QList<qint64> &pids, const QList<qint64> &starts)
{
    for (qsizetype i = 0; i < pids.size(); ++i)
        if (processStartTime(pids.at(i)) == starts.at(i))
            return true;
    return false;
}

void waitUntilGone(const QList<qint64> &pids, const QList<qint64> &starts, int waitMs)
{
    const QDeadlineTimer deadline(waitMs);
    while (anyAlive(pids, starts) && !deadline.hasExpired())
        QThread::msleep(pollIntervalMs);
}

} // namespace

QString recordFolder()
{
    return batchStateFolder() + QStringLiteral("/processes");
}

QString record(Kind kind, qint64 leaderId, const QString &folder)
{
    if (leaderId <= 1 || !QDir().mkpath(folder))
        return {};
    const qint64 programId = QCoreApplication::applicationPid();
    const QString path =
        folder + u'/' + computerName() + u'-' + processNamespace() + u'-' +
        QString::number(programId) + u'-' + QString::number(processStartTime(programId)) + u'-' +
        (kind == Kind::Group ? groupWord : sessionWord) + u'-' + QString::number(leaderId) + u'-' +
        QString::number(processStartTime(leaderId));
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return {};
    ::close(fd);
    return path;
}

void forget(const QString &record)
{
    if (!record.isEmpty())
        QFile::remove(record);
}

void endLeftovers(const QString &folder, int graceMs)
{
    QList<Record> deadOnes;
    QStringList names;
    const QDir records(folder);
    for (const QString &name : records.entryList(QDir::Files)) {
        const std::optional<Record> recorded = parseName(name);
        if (!recorded || processStartTime(recorded->ownerId) == recorded->ownerStart)
            continue;
        deadOnes.append(*recorded);
        names.append(name);
    }
    // A member may start another process while the others are being ended (GNU parallel a job):
    // the next round finds it.
    for (int round = 0; round < maxEndRounds; ++round) {
        QList<qint64> pids;
        QList<qint64> starts;
        for (const Record &recorded : std::as_const(deadOnes)) {
            for (const qint64 pid : membersOf(recorded)) {
                pids.append(pid);
                starts.append(processStartTime(pid));
            }
        }
        if (pids.isEmpty())
            break;
        // The end waits for each held process as it goes on, before it does anything more.
        signalAll(pids, starts, SIGTERM);
        signalAll(pids, starts, SIGCONT);
        waitUntilGone(pids, starts, graceMs);
        signalAll(pids, starts, SIGKILL);
        waitUntilGone(pids, starts, killWaitMs);
    }
    for (const QString &name : std::as_const(names))
        QFile::remove(records.filePath(name));
}

} // namespace StartedProcesses
