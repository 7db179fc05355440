// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/batchentry.h"

namespace TestEntries {

// An entry of the batch list as a run or a kept batch may leave it.
inline BatchEntry entryOf(const QString &plainPath,
                          BatchEntry::State state = BatchEntry::State::Waiting,
                          const QString &subfolder = {})
{
    BatchEntry entry;
    entry.sourcePath = plainPath;
    entry.subfolder = subfolder;
    entry.state = state;
    return entry;
}

} // namespace TestEntries
