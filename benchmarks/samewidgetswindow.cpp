// SPDX-License-Identifier: GPL-3.0-or-later
// A bare Qt Widgets program with the widgets of the program's main window: a list, two pop-ups,
// two check boxes, a toolbar with two pictures and a menu bar, and nothing behind them. What
// start-up and memory cost for the same window before a program adds any work of its own.
// Usage: bench_samewidgetswindow first-picture.png second-picture.png
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QIcon>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QToolBar>
#include <QVBoxLayout>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const QStringList pictures = QApplication::arguments().mid(1);
    QMainWindow window;

    for (const char *title : {"File", "Batch", "Options", "Help"})
        window.menuBar()->addMenu(QString::fromLatin1(title))->addAction(QStringLiteral("Item"));
    QToolBar *toolbar = window.addToolBar(QStringLiteral("Toolbar"));
    toolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    for (const QString &picture : pictures)
        toolbar->addAction(QIcon(picture), QStringLiteral("Item"));

    auto *content = new QWidget(&window);
    auto *layout = new QVBoxLayout(content);
    layout->addWidget(new QListWidget(content), 1);
    auto *group = new QGroupBox(content);
    auto *groupLayout = new QVBoxLayout(group);
    for (int popup = 0; popup < 2; ++popup) {
        auto *choices = new QComboBox(group);
        choices->addItems({QStringLiteral("First"), QStringLiteral("Second")});
        groupLayout->addWidget(choices);
    }
    for (int box = 0; box < 2; ++box)
        groupLayout->addWidget(new QCheckBox(QStringLiteral("Choice"), group));
    layout->addWidget(group);
    window.setCentralWidget(content);

    window.resize(609, 690);
    window.show();
    return QApplication::exec();
}
