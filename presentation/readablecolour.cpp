// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/readablecolour.h"

#include <algorithm>
#include <cmath>

namespace {

// Measures contrast and shifts a text colour until it is readable. channel() turns one colour byte
// into linear light, luminance() weights the three, and contrastRatio() compares two results;
// readableColour() tests blends from mixed() with it.
double channel(Rgb colour, int shift)
{
    const double value = ((colour >> shift) & 0xFF) / 255.0;
    return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double luminance(Rgb colour)
{
    return 0.2126 * channel(colour, 16) + 0.7152 * channel(colour, 8) + 0.0722 * channel(colour, 0);
}

Rgb mixed(Rgb from, Rgb to, double share)
{
    Rgb result = 0;
    for (const int shift : {16, 8, 0}) {
        const double a = (from >> shift) & 0xFF;
        const double b = (to >> shift) & 0xFF;
        // Rounded per channel: from 0x80 to 0xFF at share 0.5 gives 191.5, stored as 192 (0xC0).
        result |= static_cast<Rgb>(std::lround(a + (b - a) * share)) << shift;
    }
    return result;
}

} // namespace

double contrastRatio(Rgb first, Rgb second)
{
    const double lighter = std::max(luminance(first), luminance(second));
    const double darker = std::min(luminance(first), luminance(second));
    return (lighter + 0.05) / (darker + 0.05);
}

Rgb readableColour(Rgb designed, Rgb background)
{
    if (contrastRatio(designed, background) >= readableContrast)
        return designed;
    const Rgb toward = luminance(background) < 0.5 ? 0xFFFFFF : 0x000000;
    // Steps of a twentieth, smallest first, so the first candidate that passes is the one closest
    // to the designed colour.
    for (int step = 1; step <= 20; ++step) {
        const Rgb candidate = mixed(designed, toward, step / 20.0);
        if (contrastRatio(candidate, background) >= readableContrast)
            return candidate;
    }
    return toward;
}
