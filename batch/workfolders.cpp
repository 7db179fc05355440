// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/workfolders.h"

#include "core/regularfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStandardPaths>
#include <QSysInfo>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace WorkFolders {

namespace {

// Keeps unfinished outputs apart from finished ones and cleans up after processes that died. For
// each output, workPathFor() gives the path to write to, prepare() must come before the writing,
// placeResult() moves the result out, and removeIfEmpty() then drops the folder. The folder's name
// and the record's name are both built from computer and process id, which lets removeLeftovers()
// work back from a record to the one folder name it may delete.
const QString namePrefix = QStringLiteral(".reelbatcher-work-");

QString computerName()
{
    // Host names hold letters, digits, dots and hyphens; anything else is kept out of the name.
    QString name = QSysInfo::machineHostName();
    for (QChar &c : name)
        if (!c.isLetterOrNumber() && c != u'.' && c != u'-')
            c = u'_';
    return name.isEmpty() ? QStringLiteral("localhost") : name;
}

QString folderNameOf(const QString &computer, qint64 processId)
{
    return namePrefix + computer + u'-' + QString::number(processId);
}

QString recordFileOf(const QString &records, const QString &computer, qint64 processId)
{
    return records + u'/' + computer + u'-' + QString::number(processId);
}

// Signal 0 sends nothing and only asks whether the process exists; EPERM means that it does, under
// another user. Ids of 0 and below are kept out because kill() takes them for process groups.
bool processLives(qint64 processId)
{
    return processId > 0 && (::kill(static_cast<pid_t>(processId), 0) == 0 || errno == EPERM);
}

// Renames without replacing: true when moved, false with errno set otherwise.
bool renameNoReplace(const QByteArray &from, const QByteArray &to)
{
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return true;
    // Only these two errors mean that the kind of rename is not supported. Any other, EEXIST among
    // them, goes back to the caller in errno.
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // A file system without that kind of rename: a hard link cannot replace a file either.
    if (::link(from.constData(), to.constData()) == 0) {
        ::unlink(from.constData());
        return true;
    }
    if (errno == EEXIST)
        return false;
    // Neither: the name is taken only if something is there now.
    struct stat info;
    // lstat() does not follow links, so a dangling link counts as a taken name too. Its success
    // sets no errno, hence EEXIST by hand: placeResult() goes on to the next number only on that.
    if (::lstat(to.constData(), &info) == 0) {
        errno = EEXIST;
        return false;
    }
    return ::rename(from.constData(), to.constData()) == 0;
}

} // namespace

QString folderName()
{
    return folderNameOf(computerName(), QCoreApplication::applicationPid());
}

QString workPathFor(const QString &outputPlain)
{
    const QFileInfo output(outputPlain);
    // "/v/a.mp4" becomes "/v/.reelbatcher-work-pc-123/a.mp4" for process 123 on "pc".
    return output.path() + u'/' + folderName() + u'/' + output.fileName();
}

QString recordFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation))
        .filePath(QStringLiteral("reelbatcher/work-folders"));
}

bool prepare(const QString &workPlain)
{
    static QSet<QString> recorded;
    const QString folder = QFileInfo(workPlain).path();
    const QString records = recordFolder();
    // Once per folder and record: the records move with the user's cache folder.
    const QString key = records + u'\n' + folder;
    // A key is remembered only after its line was written, so a failed record is tried again at
    // the next output. The folder is made either way.
    if (!recorded.contains(key) && QDir().mkpath(records)) {
        QFile record(recordFileOf(records, computerName(), QCoreApplication::applicationPid()));
        if (record.open(QIODevice::Append) && record.write(QFile::encodeName(folder) + '\n') > 0)
            recorded.insert(key);
    }
    // EEXIST is a success because outputs in the same folder share one work folder. mkdir() makes
    // a single level, so the output folder must already be there.
    return ::mkdir(QFile::encodeName(folder).constData(), 0700) == 0 || errno == EEXIST;
}

void removeIfEmpty(const QString &workPlain)
{
    ::rmdir(QFile::encodeName(QFileInfo(workPlain).path()).constData());
}

void removeLeftovers(const QString &records)
{
    const QString computer = computerName();
    const QString recordPrefix = computer + u'-';
    const QDir recordDir(records);
    for (const QString &recordName : recordDir.entryList(QDir::Files)) {
        // Process ids mean something only on their own computer, so the records of others in a
        // shared cache folder are left alone.
        if (!recordName.startsWith(recordPrefix))
            continue;
        bool isNumber = false;
        const qint64 processId = recordName.mid(recordPrefix.size()).toLongLong(&isNumber);
        // The prefix "pc-" also fits a record "pc-2-123" of the computer "pc-2"; its rest,
        // "2-123", is no number, and the record is skipped.
        if (!isNumber || processLives(processId))
            continue;
        const QString recordPath = recordDir.filePath(recordName);
        const std::optional<QByteArray> record = readRegularFile(recordPath, 1024 * 1024);
        if (!record)
            continue;
        const QString ownName = folderNameOf(computer, processId);
        // The newline that ends the record yields an empty last line, whose file name matches no
        // work folder.
        for (const QByteArray &line : record->split('\n')) {
            const QString folder = QFile::decodeName(line);
            const QFileInfo info(folder);
            // Only a folder with that process's own name, never one that a link leads to.
            if (info.fileName() == ownName && info.isDir() && !info.isSymLink())
                QDir(folder).removeRecursively();
        }
        // Goes last: if the cleaning is cut short, the record is still there for the next start.
        QFile::remove(recordPath);
    }
}

QString numberedName(const QString &outputPlain, int number)
{
    const QFileInfo output(outputPlain);
    const QString name = output.fileName();
    // Only the last dot counts: "My.Clip.mp4" with 2 gives "My.Clip (2).mp4", and "Clip" without a
    // dot gives "Clip (2)".
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString stem = dot < 0 ? name : name.left(dot);
    const QString extension = dot < 0 ? QString() : name.mid(dot);
    return output.path() + u'/' + stem + QStringLiteral(" (") + QString::number(number) + u')' +
           extension;
}

Placed placeResult(const QString &workPlain, const QString &outputPlain, bool replace)
{
    const QByteArray from = QFile::encodeName(workPlain);
    if (replace) {
        if (::rename(from.constData(), QFile::encodeName(outputPlain).constData()) == 0)
            return {outputPlain, {}};
        return {{}, QString::fromLocal8Bit(std::strerror(errno))};
    }
    // Each name is claimed by the move itself rather than looked up first. With "a.mp4" and "a
    // (2).mp4" taken, the third round lands on "a (3).mp4". Errors other than EEXIST must leave
    // the loop, as another number would not cure them.
    for (int number = 1;; ++number) {
        const QString target = number == 1 ? outputPlain : numberedName(outputPlain, number);
        if (renameNoReplace(from, QFile::encodeName(target)))
            return {target, {}};
        if (errno != EEXIST)
            return {{}, QString::fromLocal8Bit(std::strerror(errno))};
    }
}

bool copyModificationTime(const QString &sourcePlain, const QString &targetPlain)
{
    struct stat source;
    if (::stat(QFile::encodeName(sourcePlain).constData(), &source) != 0)
        return false;
    // The first entry is the access time, which UTIME_OMIT leaves as it is.
    const struct timespec times[2] = {{0, UTIME_OMIT}, source.st_mtim};
    return ::utimensat(AT_FDCWD, QFile::encodeName(targetPlain).constData(), times, 0) == 0;
}

} // namespace WorkFolders
