#include "core/app.h"

#include <QApplication>
#include <QFileInfo>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    App app;
    QMainWindow window;
    window.setWindowTitle(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    window.resize(609, 690);
    window.show();
    return QApplication::exec();
}
