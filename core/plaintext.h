// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The program builds its window texts with carriage returns (character 13) as line breaks;
// the widgets break lines at line feeds. CR LF counts as one break.
QString withDisplayLineBreaks(const QString &text);

// A line break, a tab, a NUL or an escape: what no name or single-line text of the program needs,
// and what could end or change a command line or a job that the text reaches.
bool holdsControlCharacter(const QString &text);
// The text on one line, each control character shown as a visible sign.
QString withVisibleControlCharacters(QString text);
