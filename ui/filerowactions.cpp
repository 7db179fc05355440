// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/filerowactions.h"

#include "batch/run/batchrun.h"
#include "core/app.h"
#include "intake/filelist.h"
#include "ui/desktopopener.h"
#include "ui/mainwindow.h"
#include "ui/menubar.h"

#include <QAction>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QFileInfo>
#include <QKeyEvent>
#include <QListView>
#include <QMenu>
#include <QUrl>

// Turns right-clicks, keys and double-clicks on the list into actions on one batch entry.
// Right-click and keyboard both end in popUpMenu, which picks the row and shows the menu that
// menuForRow builds. A menu action carries only a row number, so the method behind it checks what
// it needs anew when it runs. Retry and removal change App's batch list first and then have the
// window refill its rows from it; both are refused while a run is under way.
FileRowActions::FileRowActions(App &application, Window1 &mainWindow, QObject *parent)
    : QObject(parent)
    , app(application)
    , window(mainWindow)
{
    QListView *list = window.FileList;
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(list, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { popUpMenu(pos, false); });
    list->installEventFilter(this);
    connect(list, &QAbstractItemView::activated, this, [this](const QModelIndex &index) {
        const BatchEntry *ended = endedEntryOf(index.row());
        if (ended && !ended->outcome->resultPath.isEmpty())
            openResult(index.row());
    });
}

bool FileRowActions::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != window.FileList || event->type() != QEvent::KeyPress)
        return false;
    // The menu of the current row, where the keyboard is.
    const auto *key = static_cast<QKeyEvent *>(event);
    // The modifiers must be Shift alone: Ctrl+Shift+F10 is left to the list.
    const bool shiftF10 = key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier;
    if (key->key() != Qt::Key_Menu && !shiftF10)
        return false;
    popUpMenu({}, true);
    // True keeps the key from the list, which would otherwise handle it as well.
    return true;
}

void FileRowActions::useMenus(const MenuBar1 &menus)
{
    connect(menus.BatchRetryFailed, &QAction::triggered, this, &FileRowActions::retryFailed);
}

const BatchEntry *FileRowActions::endedEntryOf(int row) const
{
    // Rows come from the view and from menus opened earlier, so both ends are checked before at():
    // with 3 entries, -1 and 3 give none.
    if (row < 0 || row >= app.theFiles.size())
        return nullptr;
    const BatchEntry &entry = app.theFiles.at(row);
    // An entry without an outcome has not ended yet. Callers use the pointer at once, before the
    // list changes.
    return entry.outcome ? &entry : nullptr;
}

QMenu *FileRowActions::menuForRow(int row)
{
    // During a run no row counts as ended, which disables opening, showing and retrying together;
    // removal also applies to rows that never ran, so it has its own test below.
    const BatchEntry *ended = app.isProcessing ? nullptr : endedEntryOf(row);
    const bool hasResult = ended && !ended->outcome->resultPath.isEmpty();
    auto *menu = new QMenu(window.FileList);
    menu->setObjectName(QStringLiteral("RowMenu"));
    // A screen reader names the menu by the row it is for.
    menu->setAccessibleName(window.FileList->model()->index(row, 0).data().toString());
    const auto add = [this, menu, row](const QString &caption, bool enabled,
                                       void (FileRowActions::*act)(int)) {
        QAction *action = menu->addAction(caption, this, [this, row, act] { (this->*act)(row); });
        action->setEnabled(enabled);
    };
    add(tr("Open the result"), hasResult, &FileRowActions::openResult);
    add(tr("Show the result in its folder"), hasResult, &FileRowActions::showResultInFolder);
    add(tr("Show the source in its folder"), ended && !ended->sourcePath.isEmpty(),
        &FileRowActions::showSourceInFolder);
    menu->addSeparator();
    add(tr("Retry"), ended != nullptr, &FileRowActions::retry);
    add(tr("Remove from the list"), !app.isProcessing && row >= 0 && row < app.theFiles.size(),
        &FileRowActions::remove);
    return menu;
}

void FileRowActions::popUpMenu(const QPoint &viewportPos, bool fromKeyboard)
{
    QListView *list = window.FileList;
    QModelIndex index = fromKeyboard ? QModelIndex() : list->indexAt(viewportPos);
    if (!index.isValid())
        index = list->currentIndex();
    // With an empty batch list a shown row is only text that addRow wrote to the model, and it
    // gets no menu.
    if (!index.isValid() || app.theFiles.isEmpty())
        return;
    // A right-click below the last row falls back to the current row, and the menu then opens at
    // that row's centre, as it does for the keyboard. Only a click on the row itself opens it
    // under the pointer.
    const QPoint at = index == list->indexAt(viewportPos) && !fromKeyboard
                          ? viewportPos
                          : list->visualRect(index).center();
    QMenu *menu = menuForRow(index.row());
    // popup() returns at once, so the menu cannot be deleted here; it deletes itself when it
    // closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(list->viewport()->mapToGlobal(at));
}

void FileRowActions::openResult(int row)
{
    const BatchEntry *ended = endedEntryOf(row);
    if (!ended || ended->outcome->resultPath.isEmpty())
        return;
    const QString resultPath = ended->outcome->resultPath;
    const QString why = openWithDesktop(QUrl::fromLocalFile(resultPath));
    if (!why.isEmpty())
        emit cannotOpen(tr("'%1' cannot be opened: %2.").arg(resultPath, why));
}

void FileRowActions::showResultInFolder(int row)
{
    if (const BatchEntry *ended = endedEntryOf(row); ended && !ended->outcome->resultPath.isEmpty())
        showInFolder(ended->outcome->resultPath);
}

void FileRowActions::showSourceInFolder(int row)
{
    if (const BatchEntry *ended = endedEntryOf(row); ended && !ended->sourcePath.isEmpty())
        showInFolder(ended->sourcePath);
}

void FileRowActions::showInFolder(const QString &plainPath)
{
    // The fallback opens only the folder, without pointing out the file.
    if (!showInFileManager(plainPath))
        QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(plainPath).absolutePath()));
}

bool FileRowActions::showItemOverDBus(const QString &plainPath)
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"),
        QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    // A URI as file managers read it: spaces, "#", "%" and letters beyond ASCII escaped.
    call << QStringList{QUrl::fromLocalFile(plainPath).toString(QUrl::FullyEncoded)} << QString();
    // A file manager that is not running is started by the bus, which may take a moment.
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 5000);
    // An error, a missing service or no answer within 5000 ms gives another type of message, and
    // showInFolder then opens the folder instead.
    return reply.type() == QDBusMessage::ReplyMessage;
}

void FileRowActions::retry(int row)
{
    if (app.isProcessing)
        return;
    if (app.theFiles.retry(row))
        window.ShowFileList(QStringLiteral("N"));
}

void FileRowActions::remove(int row)
{
    if (app.isProcessing || row < 0 || row >= app.theFiles.size())
        return;
    removeEntries(app.theFiles, {row});
    window.ShowFileList(QStringLiteral("N"));
}

void FileRowActions::retryFailed()
{
    if (app.isProcessing)
        return;
    // The number of entries put back; at 0 nothing changed and the rows stay as they are.
    if (app.theFiles.retryFailed() > 0)
        window.ShowFileList(QStringLiteral("N"));
}
