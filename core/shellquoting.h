// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The shell-quoted form of a path: a backslash before every character that a POSIX shell could
// read as anything but a plain character of one word, and a line feed between single quotes (the
// shell drops a backslash-newline pair). A path reads back as one shell word with exactly its own
// characters. Files whose names hold a line feed are still refused where files come in.
QString shellQuoted(const QString &plainPath);

// Decodes backslash escapes: a backslash stands for the character after it.
QString shellUnquoted(const QString &quotedPath);
