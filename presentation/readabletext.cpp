// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/readabletext.h"

#include "core/plaintext.h"

#include <QCoreApplication>
#include <QSaveFile>

// Prepares long texts for reading and for saving. readableText() converts and cuts only a prefix
// for display, while saveTextFile() converts and writes the whole text.
ReadableText readableText(const QString &text, qsizetype maxCharacters, qsizetype maxLines)
{
    // Only the part that can be shown is prepared; the rest is counted, not copied.
    const qsizetype looked = qMin(text.size(), maxCharacters + 1);
    QString shown = withDisplayLineBreaks(text.left(looked));
    qsizetype end = qMin(shown.size(), maxCharacters);
    qsizetype lines = 0;
    for (qsizetype at = 0; at < end; ++at) {
        // The break that reaches the limit is itself dropped: with two lines allowed, "a\nb\nc" is
        // cut to "a\nb".
        if (shown.at(at) == u'\n' && ++lines == maxLines) {
            end = at;
            break;
        }
    }
    // Both tests are needed: if conversion shortens the prefix, all of it may fit although more
    // text follows.
    if (end == shown.size() && looked == text.size())
        return {shown, false};
    shown.truncate(end);
    const QString note =
        QCoreApplication::translate("Message", "[The text is cut here. \"Save report...\" keeps "
                                               "all of it.]");
    return {shown + u'\n' + note, true};
}

QString saveTextFile(const QString &path, const QString &text)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    const QByteArray bytes = withDisplayLineBreaks(text).toUtf8();
    // The target is replaced only by commit(), so an earlier return leaves an existing file as it
    // was.
    if (file.write(bytes) != bytes.size() || !file.commit())
        return file.errorString();
    return {};
}
