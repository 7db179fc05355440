// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <utility>

namespace TestFiles {

// The whole content of a file, or "<missing>" when it cannot be read, so that a comparison with
// the expected content names the reason.
QByteArray contentOf(const QString &path);

// File names that the shell, GNU parallel, ssh or rsync could take for something else, each with
// the name of its test row. No two have the same base name.
QList<std::pair<const char *, QString>> awkwardFileNames();

// Texts that must never change what a command does, as raw bytes (one is not UTF-8), each with
// the name of its test row: control characters, the shell's quotes and substitutions, a
// leading dash, 3.5 KiB in folders of 200 bytes (a path must stay below 4 KiB), invalid UTF-8,
// tildes.
QList<std::pair<const char *, QByteArray>> hostileTexts();

// Mounts a small file system of its own (tmpfs of the given size, "64k") over the folder; empty,
// or why it cannot be mounted here (a test then skips).
QString mountSmallFileSystem(const QString &folder, const QString &size);
// Mounts the folder `from` over the folder `onto` (a bind mount), so that the same files show at
// both; empty, or why it cannot be mounted here.
QString bindFolder(const QString &from, const QString &onto);
// Makes an ext4 file system of the given size ("16M") in the file `image`, and mounts it over
// the folder; empty, or why it cannot be made or mounted here.
QString mountNewImage(const QString &image, const QString &size, const QString &folder);
// Mounts a copy of the image, taken once every write to it has reached it (also of a mount that
// was taken away while a process held it), over the folder: the same file system with the same
// inodes, on another device, as a share that comes back. Empty, or why it cannot be mounted.
QString mountImageAgain(const QString &image, const QString &copy, const QString &folder);
// Writes a file of the given size in MiB, which takes up room on its disk; whether it could.
bool writeBallast(const QString &path, int mebibytes);

} // namespace TestFiles
