// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <sys/types.h>

// What is at a path, as far as opening it for reading is concerned. Only a regular file can be
// read without waiting for someone else: a named pipe blocks its reader until a writer comes,
// and a device or a socket never ends.
enum class FileKind
{
    Regular,
    Missing,
    Folder,
    Pipe,
    Socket,
    Device,
};

// The kind of what the path leads to (links followed), found without opening it.
FileKind fileKindOf(const QString &path);
// The kind that a file's mode (st_mode) names.
FileKind fileKindOfMode(mode_t mode);

// A named pipe, a socket or a device: a program that opens it to read may wait forever.
bool isSpecialFile(FileKind kind);

// Whether a file of the program's own may be written at the path: nothing is there yet, or a
// regular file is. Whatever else stands there (a named pipe, a folder) is not the program's to
// replace.
bool mayWriteFileAt(const QString &path);

// Why a file of this kind cannot be read as a file, for messages and reports ("it is a named
// pipe"); empty for a regular file.
QString fileKindReason(FileKind kind);

// The system's words for an error number ("No space left on device").
QString systemReason(int error);

// A regular file's bytes, at most maxBytes of them. The file is opened without waiting and
// checked once open, so that nothing put in its place between a check and the opening can
// block the reader. Nothing when the path is not a regular file or cannot be read; `reason`
// then says why.
std::optional<QByteArray> readRegularFile(const QString &path, qint64 maxBytes,
                                          QString *reason = nullptr);
// As readRegularFile(), for a file found by its name in a folder that others may write to: a
// link at the path is not followed, and a file of more than maxBytes is refused, not cut. The
// path is as the file system names it: a name that is not UTF-8 is kept byte for byte.
std::optional<QByteArray> readWholeFileAt(const QByteArray &path, qint64 maxBytes,
                                          QString *reason = nullptr);
