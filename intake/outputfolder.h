// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

// The output folder for a chosen folder: its cleaned plain path with one trailing "/" (the root
// folder gives "/"). Nothing when the name holds a line break or a NUL, which a command line
// cannot carry, or bytes that are not UTF-8.
std::optional<QString> checkedOutputFolder(const QString &plainFolder);

// The output folder of a kept batch, checked as a chosen folder is; it must name an existing
// folder. Nothing when it does not pass.
std::optional<QString> keptOutputFolder(const QString &plainFolder);

// The output folder label shows the folder in the shell-quoted form that the preferences file
// keeps, as earlier versions did: the text shown for a plain folder, and the plain folder of
// such a text.
QString shownOutputFolder(const QString &plainFolder);
QString plainOutputFolder(const QString &shownText);

// The plain path of the output folder of a batch kept by an earlier version, which kept it
// shell-quoted.
QString earlierOutputFolder(const QString &keptText);
