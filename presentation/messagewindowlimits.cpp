// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/messagewindowlimits.h"

namespace {
// The largest size a widget may take (QWIDGETSIZE_MAX, which lives in Qt Widgets).
constexpr int unlimited = (1 << 24) - 1;
} // namespace

SizeLimits messageWindowLimits(const QSize &mainWindowSize)
{
    using namespace MessageWindowSize;
    if (!mainWindowSize.isValid())
        return {designed, QSize(unlimited, unlimited)};
    const QSize reduced = mainWindowSize - QSize(mainWindowMargin, mainWindowMargin);
    return {designed, reduced.expandedTo(designed)};
}
