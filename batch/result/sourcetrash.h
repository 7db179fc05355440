// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/fileidentity.h"

#include <QString>

// The desktop's trash, for a source whose result has passed its check.
namespace SourceTrash {

enum class Outcome
{
    Moved,
    // The disk has no trash for the user.
    NoTrash,
    // The file at the path is not the one that was converted (saved over, or another disk in
    // the place of the one it was on).
    Changed
};

// Moves the file at the path to the trash of its disk (the user's own trash on the home disk),
// where the file manager can put it back, when it is still the converted version; otherwise it
// stays where it is. Never deletes.
Outcome moveToTrash(const QString &plainPath, const FileVersion &converted);

} // namespace SourceTrash
