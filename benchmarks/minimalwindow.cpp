// SPDX-License-Identifier: GPL-3.0-or-later
// The smallest Qt Widgets program with a main window and a list: what start-up and memory cost
// before a program adds anything of its own.
#include <QApplication>
#include <QListWidget>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QListWidget(&window));
    window.resize(609, 690);
    window.show();
    return QApplication::exec();
}
