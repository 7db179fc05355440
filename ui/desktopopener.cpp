// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/desktopopener.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMimeDatabase>

// Refuses a missing local file before asking the desktop, and after a failure picks the wording by
// the kind of address: a web link gets a fixed sentence, a local file one that names its type.
QString openWithDesktop(const QUrl &url)
{
    const bool localFile = url.isLocalFile();
    // A link that leads nowhere is as gone as the file it named.
    if (localFile && !QFileInfo::exists(url.toLocalFile()))
        return QCoreApplication::translate("DesktopOpener", "the file is gone");
    if (QDesktopServices::openUrl(url))
        return {};
    if (!localFile) {
        return QCoreApplication::translate("DesktopOpener",
                                           "this computer has no program that opens web pages");
    }
    // The comment is the type's description for people, not its MIME name such as video/mp4.
    const QString type = QMimeDatabase().mimeTypeForFile(url.toLocalFile()).comment();
    return QCoreApplication::translate("DesktopOpener",
                                       "this computer has no program for this type of file (%1)")
        .arg(type);
}
