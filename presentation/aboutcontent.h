// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The texts of the about window. Line breaks are carriage returns (character 13).
namespace AboutContent {

// The version line, an empty line, the year line up to the given year (the first year alone
// without one) and the maker's name.
QString headline(int lastYear);

// The release history and description shipped with the program, with its line ends turned into
// carriage returns; empty when the file is missing or unreadable.
QString readReleaseHistory(const QString &path);

// The rule, the maker's notice, the icon credit, the warranty line and the contact line.
QString closingBlock();

// The whole scrolling text: system information, the release history and the closing block.
QString longText(const QString &osVersion, const QString &toolPath, const QString &history);

} // namespace AboutContent
