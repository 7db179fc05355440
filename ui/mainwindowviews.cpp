#include "ui/mainwindowviews.h"

#include "core/app.h"
#include "core/fileentry.h"
#include "intake/filelistmodel.h"
#include "ui/mainwindow.h"
#include "ui/messagewindow.h"

#include <QCheckBox>
#include <QLabel>
#include <QListView>

MainWindowViews::MainWindowViews(App &application, Window1 &mainWindow,
                                 MessagePresenter &messagePresenter)
    : app(application)
    , window(mainWindow)
    , messages(messagePresenter)
{}

void MainWindowViews::showMessage(const QString &text)
{
    messages.showMessage(text);
}

QString MainWindowViews::outputFolderText() const
{
    return window.TextAreaOutput->text();
}

bool MainWindowViews::saveInSourceTicked() const
{
    return window.cbSaveInSource->isChecked();
}

bool MainWindowViews::autoCropTicked() const
{
    return window.cbCrop->isChecked();
}

void MainWindowViews::closeMessage()
{
    messages.closeMessage();
}

void MainWindowViews::hideMessageOkButton()
{
    messages.hideOkButton();
}

void MainWindowViews::focusFileList()
{
    window.FileList->setFocus();
}

int MainWindowViews::firstVisibleRow() const
{
    return std::max(0, window.FileList->indexAt(QPoint(1, 1)).row());
}

void MainWindowViews::setFirstVisibleRow(int row)
{
    window.FileList->scrollTo(window.fileListModel()->index(row), QAbstractItemView::PositionAtTop);
}

void MainWindowViews::selectRow(int row)
{
    window.FileList->selectionModel()->select(window.fileListModel()->index(row),
                                              QItemSelectionModel::ClearAndSelect);
}

void MainWindowViews::entryRewritten(int index)
{
    // What a refill of the whole list would show, for the one entry that changed.
    window.FileList->clearSelection();
    window.setRowText(index, FileEntry::parse(app.theFiles.at(index)).shownText());
}

void MainWindowViews::setStatusText(const QString &text)
{
    window.setStatusText(text);
}

void MainWindowViews::setArrowCursor()
{
    window.setCursor(Qt::ArrowCursor);
}

void MainWindowViews::ShowFileList(const QString &mode)
{
    window.ShowFileList(mode);
}

void MainWindowViews::setOutputFolderText(const QString &text)
{
    window.TextAreaOutput->setText(text);
}

bool MainWindowViews::saveInSource() const
{
    return window.cbSaveInSource->isChecked();
}

void MainWindowViews::setSaveInSource(bool ticked)
{
    window.cbSaveInSource->setChecked(ticked);
}

bool MainWindowViews::autoCrop() const
{
    return window.cbCrop->isChecked();
}

void MainWindowViews::setAutoCrop(bool ticked)
{
    window.cbCrop->setChecked(ticked);
}
