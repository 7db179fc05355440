// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

// Gives each source of a batch a result name of its own when several would share one: the first
// in list order keeps the plain name, each later one takes the next name that "Keep both" gives
// ("name (2).ext", "name (3).ext", ...) that is not taken. Decided as the batch is planned, so
// that the names do not depend on which file finishes first.
namespace OutputNames {

// Whether a result may not take this name: another source of the batch has it, or a file there
// keeps it.
using IsTaken = std::function<bool(const QString &outputPlain)>;

// The first numbered name of `outputPlain` that is not taken.
QString firstFreeNumberedName(const QString &outputPlain, const IsTaken &isTaken);

} // namespace OutputNames
