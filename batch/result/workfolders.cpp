// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/result/workfolders.h"

#include "core/processtable.h"
#include "core/regularfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>
#include <QSet>
#include <QStandardPaths>
#include <QSysInfo>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

namespace WorkFolders {

namespace {

const QString folderPrefix = QStringLiteral(".reelbatcher-work-");
// A record names every result of a run of 100,000 files with room to spare.
constexpr qint64 maxRecordBytes = 256 * 1024 * 1024;

struct Identity
{
    dev_t device = 0;
    ino_t inode = 0;
    // The kind and the own identity of the file system (statfs), which a share keeps when it
    // comes back under another device number; 0 when not known (a record of an older version).
    qint64 kind = 0;
    quint64 fileSystem = 0;

    // The same folder: the same inode on the same device, or on a file system of the same kind
    // and identity.
    bool isSameFolderAs(const Identity &first) const
    {
        return inode == first.inode &&
               (device == first.device ||
                (kind != 0 && kind == first.kind && fileSystem == first.fileSystem));
    }
};

void addFileSystemOf(int fd, Identity &identity)
{
    struct statfs disk = {};
    if (::fstatfs(fd, &disk) != 0)
        return;
    identity.kind = static_cast<qint64>(disk.f_type);
    std::memcpy(&identity.fileSystem, &disk.f_fsid,
                qMin(sizeof identity.fileSystem, sizeof disk.f_fsid));
}

struct MadeFolder
{
    QString path;
    Identity identity;
};

// The work folders of this process, by the folder of the outputs they hold.
QHash<QString, MadeFolder> &madeFolders()
{
    static QHash<QString, MadeFolder> folders;
    return folders;
}

// Closes a file descriptor when it goes out of scope.
class OpenFolder
{
public:
    explicit OpenFolder(int descriptor)
        : fd(descriptor)
    {}
    ~OpenFolder()
    {
        if (fd >= 0)
            ::close(fd);
    }
    OpenFolder(const OpenFolder &) = delete;
    OpenFolder &operator=(const OpenFolder &) = delete;
    bool isOpen() const { return fd >= 0; }
    int get() const { return fd; }

private:
    int fd;
};

QByteArray plainBytes(const QString &path)
{
    return QFile::encodeName(path);
}

// A path the system cannot take as written: it would end at the NUL.
bool holdsNul(const QString &path)
{
    return path.contains(QChar(u'\0'));
}

QString computerName()
{
    // Host names hold letters, digits, dots and hyphens; anything else is kept out of the name.
    QString name = QSysInfo::machineHostName();
    for (QChar &c : name)
        if (!c.isLetterOrNumber() && c != u'.' && c != u'-')
            c = u'_';
    return name.isEmpty() ? QStringLiteral("localhost") : name;
}

// "<computer>-<process id>-<start time>": the start time tells a process from a later one that
// got the same id. Read once: a run of 100,000 files records each result.
const QString &ownRecordName()
{
    static const QString name = [] {
        const qint64 pid = QCoreApplication::applicationPid();
        return computerName() + u'-' + QString::number(pid) + u'-' +
               QString::number(processStartTime(pid));
    }();
    return name;
}

bool processLives(qint64 processId, qint64 startTime)
{
    return processId > 0 && processStartTime(processId) == startTime;
}

QByteArray identityText(const Identity &identity)
{
    return QByteArray::number(quint64(identity.device)) + ' ' +
           QByteArray::number(quint64(identity.inode));
}

// This process's record in the folder of records, open for appending. It stays open, since a
// run of 100,000 files records each result; opened anew when the folder has moved with the
// user's cache folder or the record is gone.
QFile *openRecord(const QString &records)
{
    static QFile file;
    const QString path = records + u'/' + ownRecordName();
    struct stat info;
    if (file.isOpen() && file.fileName() == path && ::fstat(file.handle(), &info) == 0 &&
        info.st_nlink > 0)
        return &file;
    file.close();
    file.setFileName(path);
    // The folder is made when the record cannot be opened: most runs find it there.
    if (!file.open(QIODevice::Append) && !(QDir().mkpath(records) && file.open(QIODevice::Append)))
        return nullptr;
    return &file;
}

// The line of a work folder in this process's record: its identity, then its name.
QByteArray folderLine(const Identity &identity, const QByteArray &plainPath)
{
    return "folder " + identityText(identity) + ' ' + QByteArray::number(identity.kind) + ' ' +
           QByteArray::number(identity.fileSystem) + ' ' + plainPath.toPercentEncoding() + '\n';
}

// A line of this process's record.
QByteArray recordLine(const char *kind, const Identity &identity, const QByteArray &plainName)
{
    // A name may hold a line feed: the record keeps it percent-encoded.
    return QByteArray(kind) + ' ' + identityText(identity) + ' ' + plainName.toPercentEncoding() +
           '\n';
}

// Adds lines to this process's record in the folder of records, with one write.
bool appendToRecord(const QString &records, const QByteArray &lines)
{
    QFile *file = openRecord(records);
    return file && file->write(lines) == lines.size() && file->flush();
}

bool record(const QString &records, const char *kind, const Identity &identity,
            const QByteArray &plainName)
{
    return appendToRecord(records, recordLine(kind, identity, plainName));
}

// The work paths of the results recorded so far, by the folder of records: once per result and
// record, since the records move with the user's cache folder.
QSet<QString> &recordedResults(const QString &records)
{
    static QHash<QString, QSet<QString>> recorded;
    return recorded[records];
}

// A folder of this user's, with its file system as the descriptor (of it or of its parent) says.
std::optional<Identity> identityOfOwnFolder(const struct stat &info, int fileSystemFd)
{
    if (!S_ISDIR(info.st_mode) || info.st_uid != ::geteuid())
        return std::nullopt;
    Identity identity{info.st_dev, info.st_ino};
    addFileSystemOf(fileSystemFd, identity);
    return identity;
}

// Opens a folder without following a link at its own name; only a real folder of this user with
// the expected identity.
int openFolderOf(int parentFd, const QByteArray &name, const Identity &expected)
{
    const int fd =
        ::openat(parentFd, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat info;
    const std::optional<Identity> identity =
        ::fstat(fd, &info) == 0 ? identityOfOwnFolder(info, fd) : std::nullopt;
    if (identity && identity->isSameFolderAs(expected))
        return fd;
    ::close(fd);
    errno = ENOENT;
    return -1;
}

const MadeFolder *madeFolderOf(const QString &workPlain)
{
    const QString folder = QFileInfo(workPlain).path();
    const auto made = madeFolders().constFind(QFileInfo(folder).path());
    return made != madeFolders().cend() && made->path == folder ? &*made : nullptr;
}

// The work folder of a work path, opened and checked to be the one this process made.
int openWorkFolderOf(const QString &workPlain)
{
    const MadeFolder *made = madeFolderOf(workPlain);
    if (!made) {
        errno = ENOENT;
        return -1;
    }
    return openFolderOf(AT_FDCWD, plainBytes(made->path), made->identity);
}

bool stillInPlace(const MadeFolder &made)
{
    const OpenFolder folder(openFolderOf(AT_FDCWD, plainBytes(made.path), made.identity));
    return folder.isOpen();
}

std::optional<MadeFolder> makeWorkFolder(const QString &outputFolder)
{
    if (holdsNul(outputFolder))
        return std::nullopt;
    QByteArray pattern = plainBytes(outputFolder + u'/' + folderPrefix) + "XXXXXX";
    if (!::mkdtemp(pattern.data()))
        return std::nullopt;
    // Made just now with mode 0700; checked all the same before anything goes in.
    const OpenFolder made(
        ::open(pattern.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat info;
    const std::optional<Identity> identity = made.isOpen() && ::fstat(made.get(), &info) == 0
                                                 ? identityOfOwnFolder(info, made.get())
                                                 : std::nullopt;
    if (!identity)
        return std::nullopt;
    // Without a record the folder still serves; only a crash would leave it for good.
    appendToRecord(recordFolder(), folderLine(*identity, pattern));
    return MadeFolder{QFile::decodeName(pattern), *identity};
}

QString unforeseeableName()
{
    QString name = folderPrefix;
    for (int letter = 0; letter < 16; ++letter)
        name += QChar(u'a' + QRandomGenerator::system()->bounded(26));
    return name;
}

// Renames without replacing: true when moved, false with errno set otherwise.
bool renameNoReplace(int fromFolder, const QByteArray &from, const QByteArray &to)
{
    if (::renameat2(fromFolder, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // A file system without that kind of rename: a hard link cannot replace a file either.
    if (::linkat(fromFolder, from.constData(), AT_FDCWD, to.constData(), 0) == 0) {
        ::unlinkat(fromFolder, from.constData(), 0);
        return true;
    }
    if (errno == EEXIST)
        return false;
    // Neither: the name is taken only if something is there now.
    struct stat info;
    if (::lstat(to.constData(), &info) == 0) {
        errno = EEXIST;
        return false;
    }
    return ::renameat(fromFolder, from.constData(), AT_FDCWD, to.constData()) == 0;
}

// What a record says: the folders by their device and inode, the results put in each, and the
// final names of those that were whole.
struct Recorded
{
    QHash<QByteArray, std::pair<Identity, QByteArray>> folders;
    QHash<QByteArray, QList<QByteArray>> results;
    QHash<QByteArray, QHash<QByteArray, QByteArray>> wholeResults;
};

std::optional<Identity> identityFromFields(const QList<QByteArray> &fields)
{
    bool deviceRead = false;
    bool inodeRead = false;
    Identity identity{dev_t(fields.value(1).toULongLong(&deviceRead)),
                      ino_t(fields.value(2).toULongLong(&inodeRead))};
    if (!deviceRead || !inodeRead)
        return std::nullopt;
    // Older records name the device and inode only.
    if (fields.size() == 6) {
        identity.kind = fields.at(3).toLongLong();
        identity.fileSystem = fields.at(4).toULongLong();
    }
    return identity;
}

Recorded parseRecord(const QByteArray &text)
{
    Recorded recorded;
    for (const QByteArray &line : text.split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() < 4)
            continue;
        const QByteArray key = fields.at(1) + ' ' + fields.at(2);
        const QByteArray name = QByteArray::fromPercentEncoding(fields.at(3));
        if (fields.at(0) == "folder" && (fields.size() == 4 || fields.size() == 6)) {
            if (const std::optional<Identity> identity = identityFromFields(fields))
                recorded.folders.insert(
                    key, {*identity, QByteArray::fromPercentEncoding(fields.constLast())});
        } else if (fields.at(0) == "result" && fields.size() == 4) {
            recorded.results[key].append(name);
        } else if (fields.at(0) == "whole" && fields.size() == 5) {
            recorded.wholeResults[key].insert(name, QByteArray::fromPercentEncoding(fields.at(4)));
        }
    }
    return recorded;
}

// rsync fetches a result under ".<name>.XXXXXX" and renames it when whole.
bool isTransferOf(const QByteArray &entry, const QList<QByteArray> &results)
{
    for (const QByteArray &name : results)
        if (entry.size() == name.size() + 8 && entry.startsWith('.' + name + '.'))
            return true;
    return false;
}

// Moves a whole result, a regular file in the open work folder, to its final name or the next
// free numbered one; removed when it cannot be.
LeftResult placeLeftResult(int folder, const QByteArray &name, const QByteArray &outputPlain)
{
    LeftResult left{QFile::decodeName(outputPlain), {}, {}};
    struct stat info;
    if (::fstatat(folder, name.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISREG(info.st_mode))
        return {};
    for (int number = 1;; ++number) {
        const QString target =
            number == 1 ? left.outputPlain : numberedName(left.outputPlain, number);
        if (renameNoReplace(folder, name, plainBytes(target))) {
            left.placedPath = target;
            return left;
        }
        if (errno != EEXIST)
            break;
    }
    left.error = QString::fromLocal8Bit(std::strerror(errno));
    ::unlinkat(folder, name.constData(), 0);
    return left;
}

QList<LeftResult> removeRecordedFolder(const QByteArray &path, const Identity &identity,
                                       const QList<QByteArray> &results,
                                       const QHash<QByteArray, QByteArray> &wholeResults)
{
    const qsizetype slash = path.lastIndexOf('/');
    const QByteArray name = path.mid(slash + 1);
    if (slash < 0 || !QFile::decodeName(name).startsWith(folderPrefix))
        return {};
    const OpenFolder parent(::open(path.left(qMax<qsizetype>(slash, 1)).constData(),
                                   O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!parent.isOpen())
        return {};
    const OpenFolder folder(openFolderOf(parent.get(), name, identity));
    if (!folder.isOpen())
        return {};
    // A result that was whole and checked is the conversion's work: it goes to its place.
    QList<LeftResult> placed;
    for (auto whole = wholeResults.cbegin(); whole != wholeResults.cend(); ++whole)
        if (!whole.key().contains('/'))
            if (const LeftResult left = placeLeftResult(folder.get(), whole.key(), whole.value());
                !left.outputPlain.isEmpty())
                placed.append(left);
    for (const QByteArray &result : results)
        if (!result.contains('/'))
            ::unlinkat(folder.get(), result.constData(), 0);
    if (DIR *entries = ::fdopendir(::dup(folder.get()))) {
        while (const dirent *entry = ::readdir(entries))
            if (entry->d_type != DT_DIR && isTransferOf(entry->d_name, results))
                ::unlinkat(folder.get(), entry->d_name, 0);
        ::closedir(entries);
    }
    // Gone only when empty: whatever else is there was not put there by the program.
    ::unlinkat(parent.get(), name.constData(), AT_REMOVEDIR);
    return placed;
}

} // namespace

QString namePrefix()
{
    return folderPrefix;
}

QString workPathFor(const QString &outputPlain)
{
    const QFileInfo output(outputPlain);
    return workFolderFor(output.path()) + u'/' + output.fileName();
}

QString workFolderFor(const QString &outputFolder)
{
    auto made = madeFolders().constFind(outputFolder);
    if (made == madeFolders().cend() || !stillInPlace(*made)) {
        const std::optional<MadeFolder> folder = makeWorkFolder(outputFolder);
        if (!folder)
            return outputFolder + u'/' + unforeseeableName();
        made = madeFolders().insert(outputFolder, *folder);
    }
    return made->path;
}

bool prepare(const QString &workPlain)
{
    const MadeFolder *made = madeFolderOf(workPlain);
    if (!made || !stillInPlace(*made))
        return false;
    const QString records = recordFolder();
    QSet<QString> &recorded = recordedResults(records);
    if (!recorded.contains(workPlain) &&
        record(records, "result", made->identity, plainBytes(QFileInfo(workPlain).fileName())))
        recorded.insert(workPlain);
    return true;
}

void prepareAll(const QStringList &workPlains)
{
    const QString records = recordFolder();
    QSet<QString> &recorded = recordedResults(records);
    // Each work folder is checked once for all its results.
    QHash<QString, bool> inPlace;
    QByteArray lines;
    QStringList written;
    for (const QString &workPlain : workPlains) {
        const MadeFolder *made = madeFolderOf(workPlain);
        if (!made || recorded.contains(workPlain))
            continue;
        auto checked = inPlace.constFind(made->path);
        if (checked == inPlace.cend())
            checked = inPlace.insert(made->path, stillInPlace(*made));
        if (!*checked)
            continue;
        lines += recordLine("result", made->identity, plainBytes(QFileInfo(workPlain).fileName()));
        written.append(workPlain);
    }
    if (!lines.isEmpty() && appendToRecord(records, lines))
        for (const QString &workPlain : std::as_const(written))
            recorded.insert(workPlain);
}

QString makeFile(const QString &filePlain, const QByteArray &content)
{
    if (!prepare(filePlain))
        return systemReason(ENOENT);
    const OpenFolder folder(openWorkFolderOf(filePlain));
    if (!folder.isOpen())
        return systemReason(errno);
    const QByteArray name = plainBytes(QFileInfo(filePlain).fileName());
    const int file = ::openat(folder.get(), name.constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (file < 0)
        return systemReason(errno);
    qsizetype written = 0;
    while (written < content.size()) {
        const ssize_t wrote =
            ::write(file, content.constData() + written, content.size() - written);
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote < 0)
            break;
        written += wrote;
    }
    const int writeError = errno;
    const bool closed = ::close(file) == 0;
    if (written == content.size() && closed)
        return {};
    // Half a file is of no use to anyone.
    ::unlinkat(folder.get(), name.constData(), 0);
    return systemReason(written == content.size() ? EIO : writeError);
}

void removeResult(const QString &workPlain)
{
    const OpenFolder folder(openWorkFolderOf(workPlain));
    if (folder.isOpen())
        ::unlinkat(folder.get(), plainBytes(QFileInfo(workPlain).fileName()).constData(), 0);
}

void removeIfEmpty(const QString &workPlain)
{
    const MadeFolder *made = madeFolderOf(workPlain);
    if (!made)
        return;
    const QString outputFolder = QFileInfo(made->path).path();
    const OpenFolder parent(
        ::open(plainBytes(outputFolder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    const QByteArray name = plainBytes(QFileInfo(made->path).fileName());
    struct stat info;
    if (!parent.isOpen() ||
        ::fstatat(parent.get(), name.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0)
        return;
    const std::optional<Identity> identity = identityOfOwnFolder(info, parent.get());
    if (!identity || !identity->isSameFolderAs(made->identity))
        return;
    if (::unlinkat(parent.get(), name.constData(), AT_REMOVEDIR) == 0)
        madeFolders().remove(outputFolder);
}

void noteWhole(const QString &workPlain, const QString &outputPlain)
{
    const MadeFolder *made = madeFolderOf(workPlain);
    if (!made)
        return;
    appendToRecord(recordFolder(),
                   "whole " + identityText(made->identity) + ' ' +
                       plainBytes(QFileInfo(workPlain).fileName()).toPercentEncoding() + ' ' +
                       plainBytes(outputPlain).toPercentEncoding() + '\n');
}

QString recordFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation))
        .filePath(QStringLiteral("reelbatcher/work-folders"));
}

QList<LeftResult> removeLeftovers(const QString &records)
{
    QList<LeftResult> placed;
    const QString recordPrefix = computerName() + u'-';
    const QDir recordDir(records);
    for (const QString &recordName : recordDir.entryList(QDir::Files)) {
        if (!recordName.startsWith(recordPrefix))
            continue;
        const QStringList owner = recordName.mid(recordPrefix.size()).split(u'-');
        bool pidRead = false;
        bool startRead = false;
        const qint64 processId = owner.value(0).toLongLong(&pidRead);
        const qint64 startTime = owner.value(1).toLongLong(&startRead);
        if (owner.size() != 2 || !pidRead || !startRead || processLives(processId, startTime))
            continue;
        const QString recordPath = recordDir.filePath(recordName);
        const std::optional<QByteArray> text = readRegularFile(recordPath, maxRecordBytes);
        if (!text)
            continue;
        const Recorded recorded = parseRecord(*text);
        for (auto folder = recorded.folders.cbegin(); folder != recorded.folders.cend(); ++folder)
            placed += removeRecordedFolder(folder->second, folder->first,
                                           recorded.results.value(folder.key()),
                                           recorded.wholeResults.value(folder.key()));
        QFile::remove(recordPath);
    }
    return placed;
}

QString numberedName(const QString &outputPlain, int number)
{
    const QFileInfo output(outputPlain);
    const QString name = output.fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString stem = dot < 0 ? name : name.left(dot);
    const QString extension = dot < 0 ? QString() : name.mid(dot);
    return output.path() + u'/' + stem + QStringLiteral(" (") + QString::number(number) + u')' +
           extension;
}

Placed placeResult(const QString &workPlain, const QString &outputPlain, bool replace)
{
    const auto failed = [] { return Placed{{}, QString::fromLocal8Bit(std::strerror(errno))}; };
    const OpenFolder folder(openWorkFolderOf(workPlain));
    if (!folder.isOpen())
        return failed();
    const QByteArray from = plainBytes(QFileInfo(workPlain).fileName());
    // Only a file that HandBrakeCLI wrote becomes a result, never what a link leads to.
    struct stat info;
    if (::fstatat(folder.get(), from.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0)
        return failed();
    if (!S_ISREG(info.st_mode)) {
        errno = S_ISLNK(info.st_mode) ? ELOOP : S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
        return failed();
    }
    // Should the program end before the move, the next start makes it.
    noteWhole(workPlain, outputPlain);
    if (replace) {
        if (::renameat(folder.get(), from.constData(), AT_FDCWD,
                       plainBytes(outputPlain).constData()) == 0)
            return {outputPlain, {}};
        return failed();
    }
    for (int number = 1;; ++number) {
        const QString target = number == 1 ? outputPlain : numberedName(outputPlain, number);
        if (renameNoReplace(folder.get(), from, plainBytes(target)))
            return {target, {}};
        if (errno != EEXIST)
            return failed();
    }
}

bool copyModificationTime(const QString &sourcePlain, const QString &targetPlain)
{
    struct stat source;
    if (::stat(plainBytes(sourcePlain).constData(), &source) != 0)
        return false;
    // A work folder only as this process made it; any other folder as the path leads.
    const OpenFolder folder(madeFolderOf(targetPlain)
                                ? openWorkFolderOf(targetPlain)
                                : ::open(plainBytes(QFileInfo(targetPlain).path()).constData(),
                                         O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    const struct timespec times[2] = {{0, UTIME_OMIT}, source.st_mtim};
    return folder.isOpen() &&
           ::utimensat(folder.get(), plainBytes(QFileInfo(targetPlain).fileName()).constData(),
                       times, AT_SYMLINK_NOFOLLOW) == 0;
}

} // namespace WorkFolders
