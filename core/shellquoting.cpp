// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/shellquoting.h"

namespace {

// Turns a path into one shell word and back: shellQuoted() puts a backslash before each character
// not listed as plain here, and shellUnquoted() takes it off again.
bool isPlainCharacter(QChar c)
{
    // Both halves of a surrogate pair end here, so no backslash splits one.
    if (c.unicode() >= 0x80)
        return true; // no shell gives a meaning to characters outside ASCII
    if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9'))
        return true;
    switch (c.unicode()) {
    case u'/':
    case u'.':
    case u'_':
    case u'-':
    case u'+':
    case u':':
    case u'@':
        return true;
    default:
        return false;
    }
}

} // namespace

QString shellQuoted(const QString &plainPath)
{
    QString quoted;
    quoted.reserve(plainPath.size() + plainPath.size() / 4);
    for (const QChar c : plainPath) {
        if (!isPlainCharacter(c))
            quoted += u'\\';
        quoted += c;
    }
    return quoted;
}

QString shellUnquoted(const QString &quotedPath)
{
    QString plain;
    plain.reserve(quotedPath.size());
    for (qsizetype i = 0; i < quotedPath.size(); ++i) {
        if (quotedPath.at(i) == u'\\' && i + 1 < quotedPath.size())
            ++i;
        plain += quotedPath.at(i);
    }
    return plain;
}
