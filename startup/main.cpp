/*
 * Builds the application state, the menus, the main window and the message presenter, connects
 * them, and runs the event loop.
 */
#include "core/app.h"
#include "startup/outputformats.h"
#include "ui/mainwindow.h"
#include "ui/menubar.h"
#include "ui/messagewindow.h"

#include <QApplication>
#include <QFileInfo>

int main(int argc, char *argv[])
{
    // Locals are destroyed in reverse order, so app and menus outlive the window and the messages
    // built from them.
    QApplication application(argc, argv);
    App app;
    fillExtensions(app);
    MenuBar1 menus(app);
    Window1 window(app);
    window.useMenus(menus);
    MessagePresenter messages(app, menus);
    messages.setMainWindow(&window);
    window.setMessagePresenter(&messages);

    window.buildPopSetPreset();
    window.buildPopExtensions();
    app.initFields();
    window.setWindowTitle(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    window.show();
    if (app.hasDonated == 0)
        menus.showAboutWindow();
    return QApplication::exec();
}
