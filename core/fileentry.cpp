// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/fileentry.h"

#include "core/app.h"

#include <QCoreApplication>

// Converts list entries between text and fields, and builds and recognises the marks that take the
// place of an entry's first field. A mark holds the display path within that first field and ends
// in two separators, so parse() returns the whole mark as sourceShellPath and leaves the other
// fields empty. That field is what carriesMark() and carriesDoneMark() test.
const QString FileEntry::separator = QStringLiteral("~~~");

FileEntry FileEntry::parse(const QString &entry)
{
    FileEntry fields;
    const qsizetype first = entry.indexOf(separator);
    if (first < 0) {
        fields.sourceShellPath = entry;
        return fields;
    }
    fields.sourceShellPath = entry.left(first);
    const qsizetype secondStart = first + separator.size();
    const qsizetype second = entry.indexOf(separator, secondStart);
    if (second < 0) {
        fields.sourceShellFolder = entry.mid(secondStart);
        return fields;
    }
    fields.sourceShellFolder = entry.mid(secondStart, second - secondStart);
    // No path holds "~~~" or ends in "~", so a third separator ends the plain path.
    const qsizetype thirdStart = second + separator.size();
    const qsizetype third = entry.indexOf(separator, thirdStart);
    // A length of -1 takes the rest: "a~~~b~~~c" gives "c" and no subfolder, "a~~~b~~~c~~~d" gives
    // "c" and subfolder "d".
    fields.displayPath = entry.mid(thirdStart, third < 0 ? -1 : third - thirdStart);
    if (third >= 0)
        fields.subfolder = entry.mid(third + separator.size());
    return fields;
}

QString FileEntry::toText() const
{
    const QString text = sourceShellPath + separator + sourceShellFolder + separator + displayPath;
    // An empty subfolder adds no separator, so an entry of three fields comes back from parse()
    // and toText() unchanged.
    return subfolder.isEmpty() ? text : text + separator + subfolder;
}

QString FileEntry::shownText() const
{
    // A marked entry has no display path of its own, so the mark itself is shown.
    return displayPath.isEmpty() ? sourceShellPath : displayPath;
}

QString inProgressMark(const QString &displayPath)
{
    return QStringLiteral("--> ") + App::ltProcessing() + QStringLiteral(": ") + displayPath +
           FileEntry::separator + FileEntry::separator;
}

QString doneMark(const QString &displayPath)
{
    return App::ltProcessedReady() + QStringLiteral(" : ") + displayPath + FileEntry::separator +
           FileEntry::separator;
}

namespace {

// Shared by skippedMark() and carriesMark(), which must agree on the text for a skipped row to be
// recognised.
QString skippedText()
{
    return QCoreApplication::translate("FileEntry", "Skipped");
}

} // namespace

QString skippedMark(const QString &displayPath)
{
    return skippedText() + QStringLiteral(" : ") + displayPath + FileEntry::separator +
           FileEntry::separator;
}

bool carriesMark(const QString &firstField)
{
    // The arrow alone identifies a row in progress, whatever text follows it.
    if (firstField.startsWith(QStringLiteral("-->"), Qt::CaseInsensitive))
        return true;
    return carriesDoneMark(firstField) ||
           firstField.startsWith(skippedText() + QStringLiteral(" : "), Qt::CaseInsensitive);
}

bool carriesDoneMark(const QString &firstField)
{
    return firstField.startsWith(App::ltProcessedReady() + QStringLiteral(" : "),
                                 Qt::CaseInsensitive);
}
