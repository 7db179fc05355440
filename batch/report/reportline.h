// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>

namespace BatchReport {

// Each line of the report ends with a carriage return.
inline constexpr QChar lineEnd(13);

} // namespace BatchReport
