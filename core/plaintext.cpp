// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/plaintext.h"

QString withDisplayLineBreaks(const QString &text)
{
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}
