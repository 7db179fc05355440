// SPDX-License-Identifier: GPL-3.0-or-later
// The program as it starts for the user, with the paths given as arguments, that presses Process
// once they are on the list: a run that a test can end from outside, as a crash would. It
// writes "converting" on its standard output once the run has taken up a file and the work of
// its start has ended; with
// PAUSE_WHEN_CONVERTING=1 in its environment it presses Pause once the progress of a file shows,
// and writes "paused".
// Usage: processonstart <resource folder> <paths...>
#include "core/app.h"
#include "core/batchentry.h"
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

#include <algorithm>
#include <cstdio>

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
    const bool pause = qEnvironmentVariable("PAUSE_WHEN_CONVERTING") == QLatin1String("1");
    // What the program does once its window stands (asking HandBrakeCLI for its presets, the
    // update check) has ended before the run is said to convert, so that no process starts
    // after the test has looked at them.
    bool startupWorkDone = false;
    QObject::connect(&program, &ProgramController::startupWorkDone, &program,
                     [&startupWorkDone] { startupWorkDone = true; });
    bool takenUpTold = false;
    const auto tell = [](const char *line) {
        std::fputs(line, stdout);
        std::fflush(stdout);
    };
    QTimer progressWatch;
    QObject::connect(&progressWatch, &QTimer::timeout, &program, [&, pause] {
        const QStringList files = program.app().theFiles.shownTexts();
        if (!takenUpTold && startupWorkDone &&
            std::any_of(paths.cbegin(), paths.cend(), [&files](const QString &path) {
                return files.contains(inProgressMark(path));
            })) {
            takenUpTold = true;
            tell("converting\n");
        }
        Message *message = program.messages().message();
        RunProgressPanel *panel = message ? message->progressPanel() : nullptr;
        if (!pause) {
            if (takenUpTold)
                progressWatch.stop();
        } else if (panel && panel->fileBar->value() > 0 && panel->pauseButton->isEnabled()) {
            progressWatch.stop();
            panel->pauseButton->click();
            tell("paused\n");
        }
    });
    progressWatch.start(50);
    program.openDocuments(paths);
    program.start();
    return QApplication::exec();
}
