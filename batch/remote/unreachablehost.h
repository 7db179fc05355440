// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// A computer that could not be reached, or a login line left out, with the reason.
struct UnreachableHost
{
    QString host;
    QString reason;
    bool operator==(const UnreachableHost &) const = default;
};
