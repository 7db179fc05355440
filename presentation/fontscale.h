// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The windows' designed coordinates and sizes fit the desktop's default font of 10 points. A larger
// font grows them by the same factor; a smaller one keeps them.
inline constexpr double designFontPointSize = 10.0;

// The factor for a font of this size (in points); 1 for an unknown size.
double layoutScale(double fontPointSize);
