// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/regularfile.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
        if (fd >= 0)
            ::close(fd);
    }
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

std::optional<QByteArray> readRegularFile(const QString &path, qint64 maxBytes, QString *reason)
{
    const auto fail = [reason](const QString &why) -> std::optional<QByteArray> {
        if (reason)
            *reason = why;
        return std::nullopt;
    };
    // O_NONBLOCK: opening a named pipe returns at once instead of waiting for a writer.
    const Descriptor file(
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0)
        return fail(errno == ENOENT ? fileKindReason(FileKind::Missing) : systemReason(errno));
    struct stat info;
    if (::fstat(file.get(), &info) != 0)
        return fail(systemReason(errno));
    if (const FileKind kind = fileKindOfMode(info.st_mode); kind != FileKind::Regular)
        return fail(fileKindReason(kind));
    QByteArray bytes(qMin<qint64>(info.st_size, maxBytes), Qt::Uninitialized);
    qint64 filled = 0;
    // A regular file never blocks; it may still grow or shrink while it is read.
    while (filled < maxBytes) {
        if (filled == bytes.size())
            bytes.resize(qMin<qint64>(maxBytes, qMax<qint64>(4096, filled * 2)));
        const ssize_t got = ::read(file.get(), bytes.data() + filled, bytes.size() - filled);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return fail(systemReason(errno));
        if (got == 0)
            break;
        filled += got;
    }
    bytes.truncate(filled);
    return bytes;
}
