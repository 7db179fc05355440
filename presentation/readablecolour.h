// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// Colours as 0xRRGGBB.
using Rgb = quint32;

// The contrast ratio of two colours, from 1 (the same) to 21 (black on white), as the web's
// accessibility guidelines measure it.
double contrastRatio(Rgb first, Rgb second);

// Text with at least this contrast to its background reads well at ordinary sizes.
inline constexpr double readableContrast = 4.5;

// The designed text colour when it reads well on the background; otherwise the designed colour
// moved toward white on a dark background (or toward black on a light one) just far enough.
Rgb readableColour(Rgb designed, Rgb background);
