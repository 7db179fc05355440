// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>

// The sizes the message window's content may take while the user resizes it.
struct SizeLimits
{
    QSize minimum;
    QSize maximum;
};

namespace MessageWindowSize {
inline constexpr QSize designed{515, 160};
inline constexpr int mainWindowMargin = 44;
} // namespace MessageWindowSize

// At least the designed size; at most the main window's size less the margin. Without a main
// window (messages at start) there is no upper limit.
SizeLimits messageWindowLimits(const QSize &mainWindowSize);
