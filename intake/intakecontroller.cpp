// SPDX-License-Identifier: GPL-3.0-or-later
#include "intake/intakecontroller.h"

#include "core/app.h"
#include "intake/filedialogs.h"
#include "intake/outputfolder.h"
#include "intake/videofiletypes.h"

#include <QCoreApplication>
#include <QStandardPaths>

#include <utility>

namespace {

// "Select Folder...", the caption of the output folder button, without its "...".
QString selectFolderText()
{
    return replaceFirst(App::ltFolderSelect(), QStringLiteral("..."), QString());
}

} // namespace

// The application, types, dialogs and view are kept as references and must outlive the controller.
IntakeController::IntakeController(App &application, const FileTypes1 &videoTypes,
                                   FileDialogs &fileDialogs, IntakeView &intakeView,
                                   QObject *parent)
    : QObject(parent)
    , app(application)
    , types(videoTypes)
    , dialogs(fileDialogs)
    , view(intakeView)
    , intake(application, videoTypes)
{}

void IntakeController::dropped(const QStringList &plainPaths)
{
    apply(intakeNow().dropped(plainPaths));
}

void IntakeController::openDocuments(const QStringList &paths)
{
    // FileIntake would drop the paths during a run, so they are held here; several calls add up
    // until runFinished takes them.
    if (app.isProcessing) {
        waitingDocuments += paths;
        return;
    }
    apply(intakeNow().openDocuments(paths));
}

void IntakeController::runFinished()
{
    // The run must have cleared isProcessing before this is called; otherwise the paths go on
    // waiting for a later call.
    if (waitingDocuments.isEmpty() || app.isProcessing)
        return;
    // Both values are read before apply, which refills the list and may change the status line.
    const qsizetype entriesBefore = app.theFiles.size();
    const QString runEndText = view.statusLineText();
    // Added to the list of the run, so that its outcome stays in view.
    apply(intakeNow().takeDocuments(std::exchange(waitingDocuments, {})));
    // The outcome names only refusals, so the number added is the growth of the list: a folder
    // that brought five videos counts as five. This holds because takeDocuments does not reset the
    // list.
    const qsizetype added = app.theFiles.size() - entriesBefore;
    if (added == 0)
        return;
    // What the run's end showed stays, the note beside it; the next change of the list counts it.
    const QString note =
        QCoreApplication::translate("Intake", "Files handed over during the run were added: %1")
            .arg(added);
    view.setStatusText(runEndText.isEmpty() ? note : runEndText + u' ' + note);
}

void IntakeController::FileOpenFile_Action()
{
    // Tested before the dialog opens; filesChosen tests again afterwards, in case a run began in
    // the meantime.
    if (app.isProcessing)
        return;
    OpenFilesRequest request;
    request.actionCaption = App::ltOpenFileButton();
    request.cancelCaption = App::ltCancel();
    request.title = App::ltOpenFileTitle();
    request.prompt = App::ltOpenFileTitle();
    request.filterExtensions = types.filterExtensions();
    request.multipleSelection = true;
    if (const auto chosen = dialogs.openFiles(request))
        apply(intakeNow().filesChosen(*chosen));
}

void IntakeController::FileOpenFolder_Action()
{
    if (app.isProcessing)
        return;
    SelectFolderRequest request;
    request.actionCaption = selectFolderText();
    request.cancelCaption = App::ltCancel();
    request.title = App::ltOpenFolderTitle();
    request.prompt = App::ltOpenFolderTitle();
    request.initialFolder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // intakeNow is called after the dialog has closed, so the walk uses the settings of that
    // moment.
    if (const auto chosen = dialogs.selectFolder(request))
        apply(intakeNow().folderChosen(*chosen));
}

// There is no test for a run here, as this changes only the view's output folder and not the batch
// list.
void IntakeController::PushButton1_Pressed()
{
    SelectFolderRequest request;
    request.actionCaption = App::ltSelect();
    request.title = selectFolderText();
    request.prompt = App::ltSelectPrompt();
    request.initialFolder = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    const auto chosen = dialogs.selectFolder(request);
    if (!chosen)
        return;
    // Without a checked folder the view keeps the one it had, and the message says why.
    if (const auto folder = checkedOutputFolder(*chosen)) {
        view.setOutputFolder(*folder);
        return;
    }
    view.showMessage(QCoreApplication::translate("Intake",
                                                 "This folder cannot take the converted movies "
                                                 "because its name holds a line break:") +
                     u'\r' + shownOnOneLine(*chosen));
}

void IntakeController::setIncludeSubfolders(bool include)
{
    // Takes effect with the next intakeNow; entries already on the list stay as they are.
    includeSubfolders = include;
}

void IntakeController::restoreBatch(const SavedBatch &kept)
{
    // The kept batch replaces the list, so it is emptied before the two restore calls append to
    // it.
    app.theFiles.clear();
    QStringList notes;
    // intake is used directly, without intakeNow, because restoring walks no folder and needs no
    // walk settings.
    QList<RefusedPath> refused = intake.restoreEntries(kept.entries);
    refused += intake.restoreEarlierEntries(kept.earlierEntries);
    if (!refused.isEmpty())
        notes += refusalMessage(
            refused,
            QCoreApplication::translate("Intake", "These files of the kept batch were left out:"));
    // A text in the earlier form, when there is one, takes precedence over the plain folder.
    const QString outputFolder = kept.earlierOutputFolderText.isEmpty()
                                     ? kept.outputFolder
                                     : earlierOutputFolder(kept.earlierOutputFolderText);
    if (!kept.saveInSource && !outputFolder.isEmpty()) {
        if (const std::optional<QString> folder = keptOutputFolder(outputFolder))
            view.setOutputFolder(*folder);
        else
            notes += QCoreApplication::translate(
                         "Intake", "The output folder of the kept batch was left out, as it is no "
                                   "folder here:") +
                     u'\r' + shownOnOneLine(outputFolder);
    }
    // Refused files and a refused folder share one message, parted by an empty line.
    if (!notes.isEmpty())
        view.showMessage(notes.join(QStringLiteral("\r\r")));
}

FileIntake &IntakeController::intakeNow()
{
    // The settings are handed over at each use because the view's output folder can change between
    // two calls; a folder added through intake directly would be walked with the previous ones.
    intake.setFolderWalk({includeSubfolders, view.chosenOutputFolder()});
    return intake;
}

void IntakeController::apply(const IntakeOutcome &outcome)
{
    // The list is refilled before the message, so it already shows the accepted files when the
    // refusals are named. The default outcome returned during a run triggers neither.
    if (outcome.refreshList)
        view.ShowFileList(QStringLiteral("S"));
    if (!outcome.refused.isEmpty())
        view.showMessage(refusalMessage(outcome.refused));
}
