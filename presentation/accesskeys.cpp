// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/accesskeys.h"

#include <QHash>
#include <QList>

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
    for (const QString &caption : captions) {
        if (const QChar key = accessKeyOf(caption); !key.isNull())
            taken.insert(key);
    }
    // Where each caption without a mark of its own gets its key, or -1; and which caption was
    // given each letter here, so that a later caption may take that letter over.
    QList<qsizetype> positions(captions.size(), -1);
    QHash<QChar, qsizetype> givenTo;
    const auto give = [&](qsizetype index, qsizetype position) {
        const QChar letter = captions.at(index).at(position).toLower();
        positions[index] = position;
        taken.insert(letter);
        givenTo.insert(letter, index);
    };
    // A caption whose letters are all taken takes one over from an earlier caption that can move
    // to a free letter of its own.
    const auto takeOver = [&](qsizetype index) {
        const QString &caption = captions.at(index);
        for (const bool wordStartsOnly : {true, false}) {
            for (qsizetype i = 0; i < caption.size(); ++i) {
                const bool wordStart = i == 0 || !caption.at(i - 1).isLetterOrNumber();
                const auto holder = givenTo.constFind(caption.at(i).toLower());
                if (!caption.at(i).isLetter() || (wordStartsOnly && !wordStart) ||
                    holder == givenTo.cend())
                    continue;
                const qsizetype other = *holder;
                qsizetype moved = freeLetter(captions.at(other), taken, true);
                if (moved < 0)
                    moved = freeLetter(captions.at(other), taken, false);
                if (moved < 0)
                    continue;
                give(other, moved);
                give(index, i);
                return true;
            }
        }
        return false;
    };
    for (qsizetype index = 0; index < captions.size(); ++index) {
        const QString &caption = captions.at(index);
        if (!accessKeyOf(caption).isNull())
            continue;
        qsizetype position = freeLetter(caption, taken, true);
        if (position < 0)
            position = freeLetter(caption, taken, false);
        if (position >= 0)
            give(index, position);
        else
            takeOver(index);
    }
    QStringList marked = captions;
    for (qsizetype index = 0; index < captions.size(); ++index) {
        if (positions.at(index) >= 0)
            marked[index].insert(positions.at(index), u'&');
    }
    return marked;
}
