// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/plaintext.h"

#include <algorithm>

// Stateless text helpers that work on copies, leaving the caller's string unchanged; control
// characters are recognised by their Unicode category, so U+0080 to U+009F count too.
QString withDisplayLineBreaks(const QString &text)
{
    QString shown = text;
    // Pairs go first, or CR LF would become two line feeds.
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

bool holdsControlCharacter(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(),
                       [](QChar c) { return c.category() == QChar::Other_Control; });
}

QString withVisibleControlCharacters(QString text)
{
    for (QChar &c : text)
        if (c.category() == QChar::Other_Control)
            c = QChar::ReplacementCharacter;
    return text;
}
