// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/regularfile.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Tells what stands at a path from its st_mode, and reads regular files up to a byte limit without
// waiting on pipes. Both public readers go through readFile(), which opens first and then checks
// the kind on the open descriptor, so the file checked is the file read. A failure gives an empty
// optional and, when the caller asked for it, a sentence from fileKindReason(), systemReason() or
// readFile() itself. The queries by path only call stat(), so their answer holds for that moment
// alone.
FileKind fileKindOfMode(mode_t mode)
{
    if (S_ISREG(mode))
        return FileKind::Regular;
    if (S_ISDIR(mode))
        return FileKind::Folder;
    if (S_ISFIFO(mode))
        return FileKind::Pipe;
    if (S_ISSOCK(mode))
        return FileKind::Socket;
    // Reached by character and block devices, and by any mode that none of the tests above knows.
    return FileKind::Device;
}

namespace {

// Closes the descriptor whichever way the reading ends.
class Descriptor
{
public:
    explicit Descriptor(int descriptor)
        : fd(descriptor)
    {}
    ~Descriptor()
    {
        // A failed open() leaves -1 here, with nothing to close.
        if (fd >= 0)
            ::close(fd);
    }
    // A copy would close the same number twice, perhaps after the system had given it to another
    // file.
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return fd; }

private:
    int fd;
};

} // namespace

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

FileKind fileKindOf(const QString &path)
{
    struct stat info;
    // Any failure of stat() counts as Missing, not just an absent name: a link whose target is
    // gone, or a folder that may not be searched, gives it too.
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return FileKind::Missing;
    return fileKindOfMode(info.st_mode);
}

bool isSpecialFile(FileKind kind)
{
    return kind == FileKind::Pipe || kind == FileKind::Socket || kind == FileKind::Device;
}

bool mayWriteFileAt(const QString &path)
{
    const FileKind kind = fileKindOf(path);
    return kind == FileKind::Regular || kind == FileKind::Missing;
}

QString fileKindReason(FileKind kind)
{
    switch (kind) {
    case FileKind::Regular:
        return {};
    case FileKind::Missing:
        return QCoreApplication::translate("RegularFile", "it does not exist");
    case FileKind::Folder:
        return QCoreApplication::translate("RegularFile", "it is a folder, not a file");
    case FileKind::Pipe:
        return QCoreApplication::translate("RegularFile", "it is a named pipe, not a file");
    case FileKind::Socket:
        return QCoreApplication::translate("RegularFile", "it is a socket, not a file");
    case FileKind::Device:
        return QCoreApplication::translate("RegularFile", "it is a device, not a file");
    }
    return {};
}

namespace {

enum class LinkAtPath
{
    Followed,
    Refused
};

enum class LargerFile
{
    Cut,
    Refused
};

std::optional<QByteArray> readFile(const QByteArray &path, qint64 maxBytes, LinkAtPath link,
                                   LargerFile larger, QString *reason)
{
    const auto fail = [reason](const QString &why) -> std::optional<QByteArray> {
        if (reason)
            *reason = why;
        return std::nullopt;
    };
    // O_NONBLOCK: opening a named pipe returns at once instead of waiting for a writer.
    const int flags =
        O_RDONLY | O_NONBLOCK | O_CLOEXEC | (link == LinkAtPath::Refused ? O_NOFOLLOW : 0);
    const Descriptor file(::open(path.constData(), flags));
    // O_NOFOLLOW concerns the last part of the path alone; links among the folders before it are
    // still followed.
    if (file.get() < 0 && errno == ELOOP && link == LinkAtPath::Refused)
        return fail(QCoreApplication::translate("RegularFile", "it is a link, not a file"));
    // A socket cannot be opened at all; its kind says why better than the system's words.
    struct stat atPath;
    if (file.get() < 0 && errno == ENXIO && ::stat(path.constData(), &atPath) == 0)
        return fail(fileKindReason(fileKindOfMode(atPath.st_mode)));
    if (file.get() < 0)
        return fail(errno == ENOENT ? fileKindReason(FileKind::Missing) : systemReason(errno));
    struct stat info;
    if (::fstat(file.get(), &info) != 0)
        return fail(systemReason(errno));
    if (const FileKind kind = fileKindOfMode(info.st_mode); kind != FileKind::Regular)
        return fail(fileKindReason(kind));
    const auto tooLarge = [&fail, maxBytes] {
        return fail(QCoreApplication::translate("RegularFile", "it is larger than %1 MB")
                        .arg(maxBytes / (1024 * 1024)));
    };
    if (larger == LargerFile::Refused && info.st_size > maxBytes)
        return tooLarge();
    // One byte more than allowed tells a file that grew past the bound while it was read.
    const qint64 readBytes = larger == LargerFile::Refused ? maxBytes + 1 : maxBytes;
    // The reported size is just a first guess: some files, such as those in /proc, report 0 and
    // still hold bytes, so the loop reads until the end.
    QByteArray bytes(qMin<qint64>(info.st_size, readBytes), Qt::Uninitialized);
    qint64 filled = 0;
    // A regular file never blocks; it may still grow or shrink while it is read.
    while (filled < readBytes) {
        // A full buffer grows before the next read, so that read never asks for 0 bytes and a
        // result of 0 can only mean the end. A 10-byte file fills its 10 bytes, grows to 4096 if
        // the limit allows, then reads 0.
        if (filled == bytes.size())
            bytes.resize(qMin<qint64>(readBytes, qMax<qint64>(4096, filled * 2)));
        const ssize_t got = ::read(file.get(), bytes.data() + filled, bytes.size() - filled);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return fail(systemReason(errno));
        if (got == 0)
            break;
        filled += got;
    }
    // Only a refusing read can get here: with a limit of 100 it reads up to 101 bytes, while a
    // cutting read stops at 100.
    if (filled > maxBytes)
        return tooLarge();
    // Drops the unfilled tail, whose bytes were never set.
    bytes.truncate(filled);
    return bytes;
}

} // namespace

// A cut result looks like a whole one; a caller that must tell them apart asks for one byte more
// than it accepts, as BatchStore::claim() does.
std::optional<QByteArray> readRegularFile(const QString &path, qint64 maxBytes, QString *reason)
{
    return readFile(QFile::encodeName(path), maxBytes, LinkAtPath::Followed, LargerFile::Cut,
                    reason);
}

std::optional<QByteArray> readWholeFileAt(const QByteArray &path, qint64 maxBytes, QString *reason)
{
    return readFile(path, maxBytes, LinkAtPath::Refused, LargerFile::Refused, reason);
}
