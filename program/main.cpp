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
    const InstanceHandover::Role role = handover.start(documents);
    if (role == InstanceHandover::Role::HandedOver)
        return 0;

    StartupSequence program;
    if (role == InstanceHandover::Role::Alone)
        program.noteOnce(QCoreApplication::translate("InstanceHandover",
                                                     "Files opened with ReelBatcher while it "
                                                     "runs will open a window of their own: %1")
                             .arg(handover.aloneReason()));
    QObject::connect(&handover, &InstanceHandover::pathsHandedOver, &program,
                     &StartupSequence::openDocuments);
    QObject::connect(&handover, &InstanceHandover::activationRequested, &program,
                     &StartupSequence::raiseMainWindow);
    program.openDocuments(documents);
    program.start();
    return QApplication::exec();
}
