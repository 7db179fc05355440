// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/app.h"
#include "core/translations.h"
#include "handover/instancehandover.h"
#include "program/programcontroller.h"
#include "ui/programaccessible.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>

#include <algorithm>

namespace {

// --help, --version and paths; "--" ends the options, so that a file named "-x.avi" can follow.
void describeCommandLine(QCommandLineParser &parser)
{
    // "-x.avi" is one unknown option, not -x, -a, -v (version) and -i.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine", "Converts many video files in one go with HandBrakeCLI."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(
        QCoreApplication::translate("CommandLine", "paths"),
        QCoreApplication::translate("CommandLine",
                                    "Video files or folders to add to the list. A running "
                                    "program takes them into its window."),
        QCoreApplication::translate("CommandLine", "[paths...]"));
}

// --help and --version print and end the program before any window, display or running
// instance is involved. The window system's own options (-platform, -style) are not known yet
// here; they are taken out by the application object afterwards.
void answerPrintingOptions(int argc, char *argv[])
{
    // Without an argument that begins with a dash there is no option to answer, and the start
    // need not make and end an application object of its own for it.
    if (std::none_of(argv + 1, argv + argc, [](const char *argument) { return *argument == '-'; }))
        return;
    QCoreApplication reader(argc, argv);
    installTranslations(reader);
    QCommandLineParser parser;
    describeCommandLine(parser);
    parser.parse(QCoreApplication::arguments());
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all")))
        parser.showHelp();
    if (parser.isSet(QStringLiteral("version")))
        parser.showVersion();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication::setApplicationName(QStringLiteral("ReelBatcher"));
    QCoreApplication::setApplicationVersion(App::fullVersionText());
    answerPrintingOptions(argc, argv);

    QApplication application(argc, argv);
    // Ties the windows to the desktop entry, whose icon docks and task switchers show; the
    // windows get the icon itself once the main window has been drawn.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.reelbatcher.ReelBatcher"));
    installTranslations(application);
    listContextMenusAmongWindows();
    // Every other argument is a path; an unknown option ends the program with a hint.
    QCommandLineParser parser;
    describeCommandLine(parser);
    parser.process(application);

    // A second start hands its paths to the running program and ends.
    InstanceHandover handover(InstanceHandover::defaultSocketPath());
    const QStringList documents =
        InstanceHandover::absolutePaths(parser.positionalArguments(), QDir::currentPath());
    const InstanceHandover::Role role = handover.start(documents);
    if (role == InstanceHandover::Role::HandedOver)
        return 0;

    ProgramController program;
    if (role == InstanceHandover::Role::Alone)
        program.noteOnce(QCoreApplication::translate("InstanceHandover",
                                                     "Files opened with ReelBatcher while it "
                                                     "runs will open a window of their own: %1")
                             .arg(handover.aloneReason()));
    QObject::connect(&handover, &InstanceHandover::pathsHandedOver, &program,
                     &ProgramController::openDocuments);
    QObject::connect(&handover, &InstanceHandover::activationRequested, &program,
                     &ProgramController::raiseMainWindow);
    program.openDocuments(documents);
    program.start();
    return QApplication::exec();
}
