// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QListView>

// The main window's list box. Every row has the same size, so a changed row text needs only
// that row redrawn; QListView would lay out every row again, which a batch run over a long
// list pays for each file.
class FileListView : public QListView
{
    Q_OBJECT

public:
    using QListView::QListView;

protected:
    void dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                     const QList<int> &roles = QList<int>()) override;
};
