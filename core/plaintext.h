// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The program builds its window texts with carriage returns (character 13) as line breaks;
// the widgets break lines at line feeds. CR LF counts as one break.
QString withDisplayLineBreaks(const QString &text);
