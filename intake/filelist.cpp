// SPDX-License-Identifier: GPL-3.0-or-later
#include "intake/filelist.h"

#include "core/app.h"

#include <algorithm>
#include <numeric>
#include <vector>

// Works out what the list box shows and keeps the batch list in step with it. showFileList puts
// entries and shown texts into one common order, so that row i stands for entry i; removeEntries
// depends on this when it is given row numbers. Widths are estimated from the number of
// characters, not measured from a font.
int estimatedTextWidth(const QString &text)
{
    return FileListLayout::pixelsPerCharacter * int(text.size());
}

QString fileCountText(qsizetype entryCount)
{
    return App::ltFilesRead() + QLatin1Char(' ') + QString::number(entryCount);
}

FileListDisplay showFileList(BatchList &files, const QString &mode, int windowWidth)
{
    FileListDisplay display;
    int width = std::max(windowWidth, FileListLayout::minimumWidth);
    if (files.isEmpty()) {
        display.rows.append(App::ltFilesDrag());
        display.columnWidths = QStringLiteral("100%");
        return display;
    }

    display.rows = files.shownTexts();
    if (mode.compare(QLatin1String("N"), Qt::CaseInsensitive) != 0) {
        // Each text is made once, not at every comparison.
        std::vector<qsizetype> order(size_t(files.size()));
        std::iota(order.begin(), order.end(), qsizetype(0));
        // Positions are sorted, not entries, so one order serves both lists. Being stable, it
        // leaves texts that differ only in letter case in their earlier order.
        std::stable_sort(order.begin(), order.end(), [&display](qsizetype a, qsizetype b) {
            return display.rows.at(a).compare(display.rows.at(b), Qt::CaseInsensitive) < 0;
        });
        BatchList sorted;
        QStringList sortedRows;
        sorted.reserve(files.size());
        sortedRows.reserve(files.size());
        for (const qsizetype index : order) {
            // Each position occurs once, so no entry is moved from twice; files holds emptied
            // entries until the swap.
            sorted.append(std::move(files[index]));
            sortedRows.append(display.rows.at(index));
        }
        files.swap(sorted);
        display.rows.swap(sortedRows);
    }

    bool widened = false;
    // In a window of 609, a row of 87 characters needs just 609 and changes nothing; one of 88
    // needs 616, and the window grows to 660.
    for (const QString &row : std::as_const(display.rows)) {
        const int needed = estimatedTextWidth(row);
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

void removeEntries(BatchList &files, const QList<int> &rows)
{
    // Rows are marked before anything is taken out, so every number still means its original
    // position.
    std::vector<bool> removed(size_t(files.size()), false);
    for (const int row : rows) {
        if (row >= 0 && row < files.size())
            removed[size_t(row)] = true;
    }
    BatchList kept;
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
