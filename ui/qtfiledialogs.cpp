// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qtfiledialogs.h"

#include <QCoreApplication>
#include <QFileDialog>

namespace {

// Settings that both dialogs share; the prompt has no place in these dialogs.
template <typename Request> void applyCommonSettings(QFileDialog &dialog, const Request &request)
{
    dialog.setWindowTitle(request.title);
    // An empty caption or name leaves what the dialog has by itself.
    if (!request.actionCaption.isEmpty())
        dialog.setLabelText(QFileDialog::Accept, request.actionCaption);
    if (!request.cancelCaption.isEmpty())
        dialog.setLabelText(QFileDialog::Reject, request.cancelCaption);
    if (!request.suggestedName.isEmpty())
        dialog.selectFile(request.suggestedName);
}

} // namespace

QStringList caseBlindPatterns(const QStringList &extensions)
{
    QStringList patterns;
    for (const QString &extension : extensions) {
        // Only the star is put before the extension, so its dot must come with it: ".mp4" becomes
        // "*.[mM][pP]4".
        QString pattern = QStringLiteral("*");
        for (const QChar c : extension) {
            const QChar lower = c.toLower();
            const QChar upper = c.toUpper();
            // Dots, digits and other characters without case stand as they are; a bracket pair is
            // needed only where the two forms differ.
            if (lower == upper)
                pattern += c;
            else
                pattern += u'[' + QString(lower) + QString(upper) + u']';
        }
        patterns += pattern;
    }
    return patterns;
}

// The window is not owned. Each call below builds its dialog on the stack with this parent, so the
// window must still exist whenever a dialog is asked for.
QtFileDialogs::QtFileDialogs(QWidget *parentWindow)
    : parent(parentWindow)
{}

std::optional<QStringList> QtFileDialogs::openFiles(const OpenFilesRequest &request)
{
    QFileDialog dialog(parent);
    applyCommonSettings(dialog, request);
    dialog.setFileMode(request.multipleSelection ? QFileDialog::ExistingFiles
                                                 : QFileDialog::ExistingFile);
    // The filter then reads "Video files" alone, without the bracketed patterns, which are hard to
    // read.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    // Without extensions no filter is set, and files of any kind can be picked.
    if (!request.filterExtensions.isEmpty())
        dialog.setNameFilter(QCoreApplication::translate("Intake", "Video files") +
                             QStringLiteral(" (") +
                             caseBlindPatterns(request.filterExtensions).join(u' ') + u')');
    // Waits for the user. A cancelled dialog gives no value rather than an empty list, so the
    // caller can tell it from an answer.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.selectedFiles();
}

std::optional<QString> QtFileDialogs::selectFolder(const SelectFolderRequest &request)
{
    QFileDialog dialog(parent);
    applyCommonSettings(dialog, request);
    dialog.setFileMode(QFileDialog::Directory);
    // Takes effect only in the Directory mode set above.
    dialog.setOption(QFileDialog::ShowDirsOnly);
    if (!request.initialFolder.isEmpty())
        dialog.setDirectory(request.initialFolder);
    // constFirst() needs a list that is not empty, hence the second test.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

// Takes only the title and the suggested path from the request, so the buttons keep the dialog's
// own captions.
std::optional<QString> QtFileDialogs::saveFile(const SaveFileRequest &request)
{
    QFileDialog dialog(parent);
    dialog.setWindowTitle(request.title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // AnyFile accepts a name that does not exist yet, as a new file needs; in save mode Qt asks
    // before an existing file is replaced.
    dialog.setFileMode(QFileDialog::AnyFile);
    if (!request.suggestedPath.isEmpty())
        dialog.selectFile(request.suggestedPath);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}
