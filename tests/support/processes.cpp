// SPDX-License-Identifier: GPL-3.0-or-later
#include "processes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <qtestsupport_core.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <functional>
#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// The state letter stands two places after the last ")"; the last, because a program's name may
// contain parentheses itself. In "7 (sh) Z 1" that is place 7, a zombie. Without any ")" the place
// is 1, and the process counts as ended.
bool hasEnded(const QByteArray &stat)
{
    const qsizetype state = stat.lastIndexOf(')') + 2;
    return state <= 1 || state >= stat.size() || stat.at(state) == 'Z' || stat.at(state) == 'X';
}

// A process may end between being listed and being read; its files then give an empty result,
// which the callers take as gone.
QByteArray readProcFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The kernel separates arguments with NUL bytes. As blanks they let the text span several
// arguments, such as "sleep 600". The calling test is not left out: it is visited too if its own
// command line has the text.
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

// The deadline is shared by all the processes, not given to each. Waiting for them in turn loses
// nothing, as one that ended meanwhile is ready at once.
bool waitForEnd(const QList<qint64> &pids, QDeadlineTimer deadline)
{
    for (const qint64 pid : pids) {
        // A process descriptor turns readable when its process ends; one that is gone has none.
        const int descriptor = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
        // ESRCH means that the process is gone already. Any other error leaves its end unknown, so
        // the answer is false.
        if (descriptor < 0) {
            if (errno == ESRCH)
                continue;
            return false;
        }
        pollfd ending{descriptor, POLLIN, 0};
        int ready = 0;
        // A signal may interrupt poll(); the remaining time is worked out anew in each round, so
        // interruptions do not lengthen the wait.
        do {
            // -1 without a deadline, which poll() takes as no limit.
            const int waitMs = static_cast<int>(qMin<qint64>(deadline.remainingTime(), INT_MAX));
            ready = ::poll(&ending, 1, waitMs);
        } while (ready < 0 && errno == EINTR);
        ::close(descriptor);
        if (ready != 1)
            return false;
    }
    return true;
}

QList<qint64> livingProgramIdsMentioning(const QString &programName, const QString &text)
{
    QList<qint64> found;
    forEachLivingProcessMentioning(text, [&](qint64 pid, const QString &) {
        // The link names the program really running, whatever the arguments say. If it cannot be
        // read, the name is empty and does not match.
        const QString program = QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget();
        if (QFileInfo(program).fileName() == programName)
            found << pid;
    });
    return found;
}

qint64 holdOnceItRuns(const QString &programName, const QString &text, const QList<qint64> &passed,
                      int guardMs)
{
    QList<qint64> found;
    // Exactly one match is needed: while a passed process still lives beside the new one, two are
    // found and the wait goes on. The size is tested first because constFirst() needs an element.
    const auto running = [&] {
        found = livingProgramIdsMentioning(programName, text);
        return found.size() == 1 && !passed.contains(found.constFirst()) &&
               statOf(found.constFirst()).cpuTicks > 0;
    };
    // The process can still end between the last look and the signal; kill() then fails and
    // nothing is held.
    if (!QTest::qWaitFor(running, guardMs) || ::kill(pid_t(found.constFirst()), SIGSTOP) != 0)
        return -1;
    return found.constFirst();
}

ProcessStat statOf(qint64 pid)
{
    // The fields after the program name's closing parenthesis, from the state (field 3) on.
    const QByteArray stat = readProcFile(QStringLiteral("/proc/%1/stat").arg(pid));
    const qsizetype nameEnd = stat.lastIndexOf(')');
    const QList<QByteArray> fields = stat.mid(nameEnd + 2).split(' ');
    if (nameEnd < 0 || fields.size() < 17)
        return {};
    // The list begins with field 3, so field 19, the nice value, is at index 16; hence the 17
    // fields asked for above.
    const auto field = [&fields](int number) { return fields.at(number - 3); };
    // Follows the order of ProcessStat's members, which has the session (6) before the group (5).
    // User time 250 and system time 30 give 280 ticks.
    return {field(3).at(0),
            field(19).toInt(),
            field(14).toLongLong() + field(15).toLongLong(),
            field(4).toLongLong(),
            field(6).toLongLong(),
            field(5).toLongLong()};
}

// After -c and its script, bash numbers arguments from $0: `seconds` is $0, `log` is $1, and the
// first one the caller appends is $2. The final wait keeps bash alive as long as its two jobs.
QStringList leavingItsGroup(const QString &seconds, const QString &log)
{
    return {QStringLiteral("-c"),
            QStringLiteral("printf '%s\\n' \"$2\" >> \"$1\"; timeout 600 sleep \"$0\" & set -m; "
                           "sleep \"$0\" & wait"),
            seconds, log};
}

// The class sits above the lowest 13 bits, the level within it below: 16388 is 2 * 8192 + 4, so
// class 2. A failed call gives -1.
int ioClassOf(qint64 pid)
{
    constexpr int whoProcess = 1;
    constexpr int classShift = 13;
    const long priority = ::syscall(SYS_ioprio_get, whoProcess, static_cast<pid_t>(pid));
    return priority < 0 ? -1 : static_cast<int>(priority >> classShift);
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
            // The mask is hexadecimal, with signal n at bit n - 1: SIGTERM is 15, so bit 14, and a
            // mask of 4000 has it set.
            const quint64 ignored = line.mid(7).trimmed().toULongLong(nullptr, 16);
            if (((ignored >> (SIGTERM - 1)) & 1) != 0)
                found << arguments;
        }
    });
    return found;
}
