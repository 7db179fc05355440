// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/accesskeys.h"

namespace {

// The position of the marked letter, or -1; "&&" is a literal ampersand.
qsizetype markedPosition(const QString &caption)
{
    // Stops one short of the end, so that at(i + 1) stays in range and a lone "&" at the end marks
    // nothing.
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption.at(i) != u'&')
            continue;
        if (caption.at(i + 1) == u'&') {
            // Skips the pair's second half, or it would be taken for a mark. In "A && &B" the pair
            // at 2 and 3 is passed and 6 is returned.
            ++i;
            continue;
        }
        return i + 1;
    }
    return -1;
}

qsizetype freeLetter(const QString &caption, const QSet<QChar> &taken, bool wordStartsOnly)
{
    for (qsizetype i = 0; i < caption.size(); ++i) {
        const QChar c = caption.at(i);
        const bool wordStart = i == 0 || !caption.at(i - 1).isLetterOrNumber();
        if (c.isLetter() && (wordStart || !wordStartsOnly) && !taken.contains(c.toLower()))
            return i;
    }
    return -1;
}

} // namespace

QChar accessKeyOf(const QString &caption)
{
    const qsizetype position = markedPosition(caption);
    return position < 0 ? QChar() : caption.at(position).toLower();
}

QString withoutAccessKey(const QString &caption)
{
    QString shown = caption;
    // The mark goes before the pairs are collapsed: "R&&&D" becomes "R&&D", then "R&D".
    if (const qsizetype position = markedPosition(caption); position > 0)
        shown.remove(position - 1, 1);
    return shown.replace(QLatin1String("&&"), QLatin1String("&"));
}

QStringList withAccessKeys(const QStringList &captions, QSet<QChar> taken)
{
    // Collects the existing marks of all captions first, so that a new mark cannot collide with
    // one further down the list.
    for (const QString &caption : captions) {
        if (const QChar key = accessKeyOf(caption); !key.isNull())
            taken.insert(key);
    }
    QStringList marked;
    for (const QString &caption : captions) {
        QString result = caption;
        if (accessKeyOf(caption).isNull()) {
            // With nothing taken, "Open" and "Options" become "&Open" and "O&ptions": the second
            // finds its only word start taken and falls back to the next free letter.
            qsizetype position = freeLetter(caption, taken, true);
            if (position < 0)
                position = freeLetter(caption, taken, false);
            if (position >= 0) {
                taken.insert(caption.at(position).toLower());
                result.insert(position, u'&');
            }
        }
        marked.append(result);
    }
    return marked;
}
