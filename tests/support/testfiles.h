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

} // namespace TestFiles
