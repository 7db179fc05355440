// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The desktop's trash, for a source whose result has passed its check.
namespace SourceTrash {

// Moves the file to the trash of its disk (the user's own trash on the home disk), where the
// file manager can put it back; false when that disk has no trash for the user, and the file
// stays where it was. Never deletes.
bool moveToTrash(const QString &plainPath);

} // namespace SourceTrash
