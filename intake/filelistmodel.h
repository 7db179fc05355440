// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractListModel>
#include <QStringList>

// The rows of the main window's list box. A refill replaces all rows at once; the batch run
// rewrites single rows, which costs the same however long the list is.
class FileListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    static constexpr int rowHeight = 20;

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    const QStringList &rows() const { return texts; }
    // Replaces every row; columnWidth 0 means the width of the view.
    void setRows(const QStringList &rows, int columnWidth);
    void clear();
    void appendRow(const QString &text);
    // Does nothing for a row that does not exist.
    void setRowText(int row, const QString &text);
    int columnWidth() const { return width; }
    void setColumnWidth(int columnWidth);

private:
    QStringList texts;
    int width = 0;
};
