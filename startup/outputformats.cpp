// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/outputformats.h"

#include "core/app.h"

void fillExtensions(App &app)
{
    app.theExtensions << QStringLiteral(".m4v") << QStringLiteral(".mp4") << QStringLiteral(".mkv")
                      << QStringLiteral(".webm");
}

int firstExtensionRow(const QStringList &extensions)
{
    // The entries "" and ".mp4" give row 1; a list that is empty or holds only separators falls
    // through to -1.
    for (qsizetype i = 0; i < extensions.size(); ++i) {
        if (!extensions.at(i).isEmpty())
            return static_cast<int>(i);
    }
    return -1;
}
