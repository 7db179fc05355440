// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/fontscale.h"

#include <algorithm>

// Enlarges layouts but never shrinks them: 15 points give 1.5, 8 give 1.
double layoutScale(double fontPointSize)
{
    // Negated to catch NaN too.
    if (!(fontPointSize > 0))
        return 1.0;
    return std::max(1.0, fontPointSize / designFontPointSize);
}
