// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class App;
class MenuBar1;
class QMenu;
class QPoint;
class Window1;
struct BatchEntry;

// What can be done with a row of the main window's list once a run has passed over it: open its
// result, show the result or the source in the file manager, put it back for the next Process
// (Retry), or remove it. The row's menu opens by right-click, the Menu key or Shift+F10; Enter
// or a double-click on a converted row opens its result. Nothing acts while a run is under way.
class FileRowActions : public QObject
{
    Q_OBJECT

public:
    // Shows the file in the desktop's file manager; false when that cannot be asked.
    using FileManagerCall = std::function<bool(const QString &plainPath)>;

    FileRowActions(App &app, Window1 &window, QObject *parent = nullptr);

    // Batch > Retry failed.
    void useMenus(const MenuBar1 &menus);
    void setFileManagerCall(FileManagerCall call) { showInFileManager = std::move(call); }

    // The row's menu, its actions enabled where they apply; the caller owns it.
    QMenu *menuForRow(int row);

    void openResult(int row);
    void showResultInFolder(int row);
    void showSourceInFolder(int row);
    void retry(int row);
    void remove(int row);
    // Every entry that failed or was refused goes back unmarked.
    void retryFailed();

    // The desktop's file manager over D-Bus (org.freedesktop.FileManager1.ShowItems).
    static bool showItemOverDBus(const QString &plainPath);

signals:
    // A result could not be opened, and why, as one line for the message window.
    void cannotOpen(const QString &line);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The entry of the row when a run of this program ended it, else none.
    const BatchEntry *endedEntryOf(int row) const;
    void popUpMenu(const QPoint &viewportPos, bool fromKeyboard);
    void showInFolder(const QString &plainPath);

    App &app;
    Window1 &window;
    FileManagerCall showInFileManager = &FileRowActions::showItemOverDBus;
};
