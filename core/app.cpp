// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/app.h"

// Builds the version texts from compile-time numbers and resets the batch list together with its
// view.
QString App::versionText()
{
    return QStringLiteral("%1.%2").arg(majorVersion).arg(minorVersion);
}

QString App::fullVersionText()
{
    return QStringLiteral("%1.%2.%3").arg(majorVersion).arg(minorVersion).arg(patchLevel);
}

void App::initFields()
{
    theFiles.clear();
    // No view may be set yet; the files are cleared either way.
    if (batchListView) {
        batchListView->removeAllRows();
        batchListView->setColumnWidths(QStringLiteral("100%"));
        batchListView->addRow(ltDragFiles());
        batchListView->setStatusText(QString());
    }
    cleanList = false;
}
