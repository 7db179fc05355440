// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/batchentry.h"

#include <QList>
#include <QString>
#include <QStringList>

// How the batch list is shown in the main window's list box.
namespace FileListLayout {
inline constexpr int minimumWidth = 609;     // the main window's design and minimum width
inline constexpr int pixelsPerCharacter = 7; // estimated width of one shown character
inline constexpr int windowMargin = 44;      // room beside the widest text when widening
} // namespace FileListLayout

// Everything a refill of the list box shows.
struct FileListDisplay
{
    QStringList rows;
    QString statusText;   // the count line under the list, or empty for an empty list
    QString columnWidths; // "100%", a number of pixels, or empty for the default width
    int windowWidth = 0;  // the width the window must grow to, or 0 to keep it
};

// Estimated width in pixels of a shown text.
int estimatedTextWidth(const QString &text);

// The status line's count of a list that is not empty: "Number of files read : 12".
QString fileCountText(qsizetype entryCount);

// Sorts the batch list by the shown texts unless the mode is "N" (letter case ignored), then works
// out the rows, the count line, the column width and the window width for a window that is
// windowWidth wide.
FileListDisplay showFileList(BatchList &files, const QString &mode, int windowWidth);

// Removes the entries at the given rows, keeping the order of the rest. Rows may come in any
// order, repeated or out of range; the work is linear in the length of the list.
void removeEntries(BatchList &files, const QList<int> &rows);

// Whether a key (given as its text) removes the selected rows: Backspace (8) or Delete (127).
bool isDeleteKey(const QString &key);
