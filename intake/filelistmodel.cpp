// SPDX-License-Identifier: GPL-3.0-or-later
#include "intake/filelistmodel.h"

#include <QCoreApplication>
#include <QSize>

// Serves the rows of the list box to a view, with each note found by the row's text and not by its
// number. setRows resets the whole model, while appendRow and setRowText announce a single row.
// The notes live in a hash of their own that neither a refill nor clear touches, and rows with
// equal texts share one note.
int FileListModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : int(texts.size());
}

QVariant FileListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= texts.size())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return texts.at(index.row());
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole:
    case NoteKindRole: {
        const auto note = notes.constFind(texts.at(index.row()));
        if (note == notes.cend())
            return {};
        if (role == NoteKindRole)
            return int(note->kind);
        return noteDescription(*note);
    }
    case Qt::SizeHintRole:
        // Every row the same size, so that the view never measures the texts one by one.
        return QSize(width, rowHeight);
    default:
        return {};
    }
}

void FileListModel::setRows(const QStringList &rows, int columnWidth)
{
    // The view has to hear of the reset before texts changes. setColumnWidth passes in texts
    // itself, which the assignment below leaves as it was.
    beginResetModel();
    texts = rows;
    width = columnWidth;
    endResetModel();
}

void FileListModel::clear()
{
    // Passing the present width on keeps the column as wide as before.
    setRows({}, width);
}

void FileListModel::appendRow(const QString &text)
{
    const int row = int(texts.size());
    // First and last are the same index because one row goes in after the last: with 3 rows, the
    // new one is row 3.
    beginInsertRows({}, row, row);
    texts.append(text);
    endInsertRows();
}

void FileListModel::setRowText(int row, const QString &text)
{
    if (row < 0 || row >= texts.size())
        return;
    texts[row] = text;
    const QModelIndex changed = index(row);
    emit dataChanged(changed, changed, {Qt::DisplayRole, Qt::AccessibleTextRole});
}

void FileListModel::setColumnWidth(int columnWidth)
{
    if (columnWidth == width)
        return;
    // The view caches the uniform row size; a reset makes it measure again.
    setRows(texts, columnWidth);
}

void FileListModel::setRowNote(const QString &rowText, const RowNote &note)
{
    if (note.reason.isEmpty())
        notes.remove(rowText);
    else
        notes.insert(rowText, note);
    rowsShowingChanged(rowText);
}

QString FileListModel::noteDescription(const RowNote &note)
{
    return note.kind == RowNote::Kind::Failed
               ? QCoreApplication::translate("FileListModel", "failed: %1").arg(note.reason)
               : QCoreApplication::translate("FileListModel", "skipped: %1").arg(note.reason);
}

void FileListModel::rowsShowingChanged(const QString &rowText)
{
    for (int row = 0; row < texts.size(); ++row) {
        // Several rows can show the same text, so the search goes on after a match.
        if (texts.at(row) != rowText)
            continue;
        const QModelIndex changed = index(row);
        emit dataChanged(changed, changed,
                         {Qt::ToolTipRole, Qt::AccessibleDescriptionRole, NoteKindRole});
    }
}
