// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QUrl>

// Opens a file or a web page with the desktop's program for it. Returns why it could not, in
// words for the user ("the file is gone"), or an empty text once the desktop took it.
QString openWithDesktop(const QUrl &url);
