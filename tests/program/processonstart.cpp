// SPDX-License-Identifier: GPL-3.0-or-later
// The program as it starts for the user, with the paths given as arguments, that presses Process
// once they are on the list: a run that a test can end from outside, as a crash would. With
// PAUSE_WHEN_CONVERTING=1 in its environment it presses Pause once the progress of a file shows.
// Usage: processonstart <resource folder> <paths...>
#include "program/programcontroller.h"
#include "ui/mainwindow.h"
#include "ui/messagewindow.h"
#include "ui/runprogresspanel.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QStringList arguments = QApplication::arguments().mid(1);
    if (arguments.isEmpty())
        return 2;
    ProgramPlaces places;
    places.resourceFolder = arguments.takeFirst();
    ProgramController program(places);
    QObject::connect(
        &program, &ProgramController::mainWindowShown, &program,
        [&program] {
            if (auto *process = program.mainWindow()->findChild<QAction *>("tbProcess"))
                process->trigger();
        },
        Qt::QueuedConnection);
    QStringList paths;
    for (const QString &path : std::as_const(arguments))
        paths << QDir::current().absoluteFilePath(path);
    QTimer pauseWatch;
    QObject::connect(&pauseWatch, &QTimer::timeout, &program, [&program, &pauseWatch] {
        Message *message = program.messages().message();
        RunProgressPanel *panel = message ? message->progressPanel() : nullptr;
        if (panel && panel->fileBar->value() > 0 && panel->pauseButton->isEnabled()) {
            panel->pauseButton->click();
            pauseWatch.stop();
        }
    });
    if (qEnvironmentVariable("PAUSE_WHEN_CONVERTING") == QLatin1String("1"))
        pauseWatch.start(50);
    program.openDocuments(paths);
    program.start();
    return QApplication::exec();
}
