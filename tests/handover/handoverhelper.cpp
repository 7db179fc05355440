// A later start of the program in miniature: hands its arguments to the instance that listens
// on the socket given first, or says that none did. Usage: handoverhelper <socket> [paths...]
#include "handover/instancehandover.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.isEmpty())
        return 2;
    InstanceHandover handover(arguments.takeFirst());
    const auto role =
        handover.start(InstanceHandover::absolutePaths(arguments, QDir::currentPath()));
    std::puts(role == InstanceHandover::Role::HandedOver ? "handed over" : "first");
    return 0;
}
