// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// A text as a window shows it. Laying out megabytes of text would freeze the window, and nobody
// reads that far: a long text is cut, with a note that says so.
struct ReadableText
{
    QString text;
    bool cut = false;
};

namespace ReadableLength {
inline constexpr qsizetype maxCharacters = 20000;
inline constexpr qsizetype maxLines = 400;
} // namespace ReadableLength

// The text with its line breaks for display, cut after maxLines lines or maxCharacters
// characters, whichever comes first, with a closing note on a line of its own.
ReadableText readableText(const QString &text,
                          qsizetype maxCharacters = ReadableLength::maxCharacters,
                          qsizetype maxLines = ReadableLength::maxLines);

// Writes the whole text to a file with LF line ends. Empty on success, else why it failed.
QString saveTextFile(const QString &path, const QString &text);
