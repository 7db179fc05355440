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
        const EntryOutcome *outcome = outcomeOf(index.row());
        if (outcome && !outcome->resultPath.isEmpty())
            openResult(index.row());
    });
}

bool FileRowActions::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != window.FileList || event->type() != QEvent::KeyPress)
        return false;
    // The menu of the current row, where the keyboard is.
    const auto *key = static_cast<QKeyEvent *>(event);
    const bool shiftF10 = key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier;
    if (key->key() != Qt::Key_Menu && !shiftF10)
        return false;
    popUpMenu({}, true);
    return true;
}

void FileRowActions::follow(const BatchRun &run)
{
    runs.append(&run);
}

void FileRowActions::useMenus(const MenuBar1 &menus)
{
    connect(menus.BatchRetryFailed, &QAction::triggered, this, &FileRowActions::retryFailed);
}

const EntryOutcome *FileRowActions::outcomeOf(int row) const
{
    if (row < 0 || row >= app.theFiles.size())
        return nullptr;
    // Each run keeps its own outcome of the row: the one that ended last is the row's.
    const EntryOutcome *latest = nullptr;
    for (const BatchRun *run : runs) {
        const EntryOutcome *outcome = run->entryOutcomes().find(app.theFiles.at(row));
        if (outcome && (!latest || outcome->endedAs > latest->endedAs))
            latest = outcome;
    }
    return latest;
}

QMenu *FileRowActions::menuForRow(int row)
{
    const EntryOutcome *outcome = app.isProcessing ? nullptr : outcomeOf(row);
    const bool hasResult = outcome && !outcome->resultPath.isEmpty();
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
    add(tr("Show the source in its folder"), outcome && !outcome->sourcePath.isEmpty(),
        &FileRowActions::showSourceInFolder);
    menu->addSeparator();
    add(tr("Retry"), outcome != nullptr, &FileRowActions::retry);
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
    if (!index.isValid() || app.theFiles.isEmpty())
        return;
    const QPoint at = index == list->indexAt(viewportPos) && !fromKeyboard
                          ? viewportPos
                          : list->visualRect(index).center();
    QMenu *menu = menuForRow(index.row());
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(list->viewport()->mapToGlobal(at));
}

void FileRowActions::openResult(int row)
{
    const EntryOutcome *outcome = outcomeOf(row);
    if (!outcome || outcome->resultPath.isEmpty())
        return;
    const QString why = openWithDesktop(QUrl::fromLocalFile(outcome->resultPath));
    if (!why.isEmpty())
        emit cannotOpen(tr("'%1' cannot be opened: %2.").arg(outcome->resultPath, why));
}

void FileRowActions::showResultInFolder(int row)
{
    if (const EntryOutcome *outcome = outcomeOf(row); outcome && !outcome->resultPath.isEmpty())
        showInFolder(outcome->resultPath);
}

void FileRowActions::showSourceInFolder(int row)
{
    if (const EntryOutcome *outcome = outcomeOf(row); outcome && !outcome->sourcePath.isEmpty())
        showInFolder(outcome->sourcePath);
}

void FileRowActions::showInFolder(const QString &plainPath)
{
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
    return reply.type() == QDBusMessage::ReplyMessage;
}

void FileRowActions::retry(int row)
{
    if (app.isProcessing)
        return;
    for (const BatchRun *run : std::as_const(runs)) {
        if (run->entryOutcomes().retry(app.theFiles, row)) {
            window.ShowFileList(QStringLiteral("N"));
            return;
        }
    }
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
    int putBack = 0;
    for (const BatchRun *run : std::as_const(runs))
        putBack += run->entryOutcomes().retryFailed(app.theFiles);
    if (putBack > 0)
        window.ShowFileList(QStringLiteral("N"));
}
