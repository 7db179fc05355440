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

// Both write into a buffer of the largest size they may need, then cut it: a run of 100,000
// files quotes and unquotes every path several times.
QString shellQuoted(const QString &plainPath)
{
    QString quoted(plainPath.size() * 3, Qt::Uninitialized);
    QChar *out = quoted.data();
    for (const QChar c : plainPath) {
        // A backslash before a line feed joins the lines, and the line feed is lost: it stands
        // between single quotes instead.
        if (c == u'\n') {
            *out++ = u'\'';
            *out++ = c;
            *out++ = u'\'';
            continue;
        }
        if (!isPlainCharacter(c))
            *out++ = u'\\';
        *out++ = c;
    }
    quoted.truncate(out - quoted.constData());
    return quoted;
}

QString shellUnquoted(const QString &quotedPath)
{
    QString plain(quotedPath.size(), Qt::Uninitialized);
    QChar *out = plain.data();
    const QChar *in = quotedPath.constData();
    const QChar *end = in + quotedPath.size();
    for (; in < end; ++in) {
        if (*in == u'\\' && in + 1 < end)
            ++in;
        *out++ = *in;
    }
    plain.truncate(out - plain.constData());
    return plain;
}
