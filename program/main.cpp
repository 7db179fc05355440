#include "core/translations.h"
#include "handover/instancehandover.h"
#include "program/startupsequence.h"

#include <QApplication>
#include <QDir>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    installTranslations(application);

    // A second start hands its paths to the running program and ends.
    InstanceHandover handover(InstanceHandover::defaultSocketPath());
    const QStringList documents =
        InstanceHandover::absolutePaths(QApplication::arguments().mid(1), QDir::currentPath());
    if (handover.start(documents) == InstanceHandover::Role::HandedOver)
        return 0;

    StartupSequence program;
    QObject::connect(&handover, &InstanceHandover::pathsHandedOver, &program,
                     &StartupSequence::openDocuments);
    QObject::connect(&handover, &InstanceHandover::activationRequested, &program,
                     &StartupSequence::raiseMainWindow);
    program.openDocuments(documents);
    program.start();
    return QApplication::exec();
}
