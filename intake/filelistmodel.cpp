// SPDX-License-Identifier: GPL-3.0-or-later
#include "intake/filelistmodel.h"

#include <QSize>

int FileListModel::rowCount(const QModelIndex &parent) const
{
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
    case Qt::SizeHintRole:
        // Every row the same size, so that the view never measures the texts one by one.
        return QSize(width, rowHeight);
    default:
        return {};
    }
}

void FileListModel::setRows(const QStringList &rows, int columnWidth)
{
    beginResetModel();
    texts = rows;
    width = columnWidth;
    endResetModel();
}

void FileListModel::clear()
{
    setRows({}, width);
}

void FileListModel::appendRow(const QString &text)
{
    const int row = int(texts.size());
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
