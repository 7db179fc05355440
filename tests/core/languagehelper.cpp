// SPDX-License-Identifier: GPL-3.0-or-later
// Starts like the program under the language setting of its environment (LANG, LC_ALL,
// LANGUAGE) and prints the installed language and the "Process" caption, one per line.
#include "core/app.h"
#include "core/translations.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QString language = installTranslations(app);
    QTextStream(stdout) << language << '\n' << App::ltProcess() << '\n';
    return 0;
}
