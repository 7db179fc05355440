// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

// The output folder text for a chosen folder: its shell-quoted form with one trailing "/" (the
// root folder gives "/"). Nothing when the name holds a line break, which a command line cannot
// carry.
std::optional<QString> outputFolderText(const QString &plainFolder);
