// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/filelistview.h"

void FileListView::dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                               const QList<int> &roles)
{
    // An empty list of roles means that anything may have changed, the size too.
    const bool sizeMayChange = roles.isEmpty() || roles.contains(Qt::SizeHintRole);
    if (uniformItemSizes() && !sizeMayChange)
        QAbstractItemView::dataChanged(topLeft, bottomRight, roles);
    else
        QListView::dataChanged(topLeft, bottomRight, roles);
}
