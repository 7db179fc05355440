#include "core/fileentry.h"

#include "core/app.h"

#include <QCoreApplication>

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
    fields.displayPath = entry.mid(second + separator.size());
    return fields;
}

QString FileEntry::toText() const
{
    return sourceShellPath + separator + sourceShellFolder + separator + displayPath;
}

QString FileEntry::shownText() const
{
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
    if (firstField.startsWith(QStringLiteral("-->"), Qt::CaseInsensitive))
        return true;
    for (const QString &status : {App::ltProcessedReady(), skippedText()})
        if (firstField.startsWith(status + QStringLiteral(" : "), Qt::CaseInsensitive))
            return true;
    return false;
}
