// SPDX-License-Identifier: GPL-3.0-or-later
#include "intake/filelist.h"

#include "core/app.h"
#include "core/fileentry.h"

#include <algorithm>
#include <vector>

// Works out what the list box shows for the batch list, and edits that list in place. showFileList
// sorts the caller's own list before it builds the rows, so row n of the display stands for entry
// n of files, and removeEntries counts its rows in the same way. Widths are estimates: a fixed
// number of pixels for each UTF-16 unit, with no font measured.
int estimatedTextWidth(const QString &text)
{
    return FileListLayout::pixelsPerCharacter * int(text.size());
}

QString fileCountText(qsizetype entryCount)
{
    return App::ltFilesRead() + QLatin1Char(' ') + QString::number(entryCount);
}

FileListDisplay showFileList(QStringList &files, const QString &mode, int windowWidth)
{
    FileListDisplay display;
    int width = std::max(windowWidth, FileListLayout::minimumWidth);
    if (files.isEmpty()) {
        display.rows.append(App::ltFilesDrag());
        display.columnWidths = QStringLiteral("100%");
        return display;
    }

    if (mode.compare(QLatin1String("N"), Qt::CaseInsensitive) != 0) {
        // Stable, so that entries that differ only in letter case keep the order they had.
        std::stable_sort(files.begin(), files.end(), [](const QString &a, const QString &b) {
            return a.compare(b, Qt::CaseInsensitive) < 0;
        });
    }

    bool widened = false;
    display.rows.reserve(files.size());
    for (const QString &entry : std::as_const(files)) {
        display.rows.append(FileEntry::parse(entry).shownText());
        const int needed = estimatedTextWidth(display.rows.constLast());
        // Only a wider row raises width, so it ends at the widest need. In a window of 609, a row
        // of 87 characters needs exactly 609 and changes nothing; one of 100 gives a column of 700
        // and a window of 744.
        if (needed > width) {
            width = needed;
            widened = true;
            display.columnWidths = QString::number(width);
        }
    }
    display.statusText = fileCountText(files.size());
    if (widened)
        display.windowWidth = width + FileListLayout::windowMargin;
    return display;
}

void removeEntries(QStringList &files, const QList<int> &rows)
{
    // Marking first and copying later keeps the row numbers valid throughout, and a repeated row
    // only sets its mark again.
    std::vector<bool> removed(size_t(files.size()), false);
    for (const int row : rows) {
        if (row >= 0 && row < files.size())
            removed[size_t(row)] = true;
    }
    QStringList kept;
    kept.reserve(files.size());
    for (qsizetype i = 0; i < files.size(); ++i) {
        if (!removed[size_t(i)])
            kept.append(files.at(i));
    }
    files.swap(kept);
}

bool isDeleteKey(const QString &key)
{
    if (key.isEmpty())
        return false;
    const char16_t code = key.at(0).unicode();
    return code == 8 || code == 127;
}
