// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/fileentry.h"

#include "core/app.h"

#include <QCoreApplication>

// Reads and writes batch entries in the older text format, and recognises the status texts that
// took their place. parse() splits an entry at this separator and toText() joins it again, while
// markedEntry() turns a status text into a BatchEntry with its end state. parse() does not look
// for marks: a status text simply lands in its first field.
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
    // No path of that format holds "~~~" or ends in "~", so a third separator ends the plain
    // path.
    const qsizetype thirdStart = second + separator.size();
    const qsizetype third = entry.indexOf(separator, thirdStart);
    // A length of -1 takes the rest of the text. For "a~~~b~~~c" the plain path starts at 8 and no
    // third separator follows, so it is "c".
    fields.displayPath = entry.mid(thirdStart, third < 0 ? -1 : third - thirdStart);
    if (third >= 0)
        fields.subfolder = entry.mid(third + separator.size());
    return fields;
}

QString FileEntry::toText() const
{
    const QString text = sourceShellPath + separator + sourceShellFolder + separator + displayPath;
    return subfolder.isEmpty() ? text : text + separator + subfolder;
}

std::optional<BatchEntry> markedEntry(const QString &firstField)
{
    // Gives nullopt when the prefix is absent, which differs from a mark followed by an empty
    // path.
    const auto after = [&firstField](const QString &prefix) -> std::optional<QString> {
        if (!firstField.startsWith(prefix, Qt::CaseInsensitive))
            return std::nullopt;
        return firstField.mid(prefix.size());
    };
    BatchEntry entry;
    if (const auto path = after(App::ltProcessedReady() + QStringLiteral(" : "))) {
        entry.state = BatchEntry::State::Done;
        entry.sourcePath = *path;
    } else if (const auto skipped = after(QCoreApplication::translate("FileEntry", "Skipped") +
                                          QStringLiteral(" : "))) {
        entry.state = BatchEntry::State::Skipped;
        entry.sourcePath = *skipped;
    } else if (firstField.startsWith(QStringLiteral("-->"), Qt::CaseInsensitive)) {
        // A file that failed kept its in-progress mark: "--> <processing>: <path>".
        const qsizetype pathStart = firstField.indexOf(QStringLiteral(": "));
        entry.state = BatchEntry::State::Failed;
        // The first ": " ends the mark, so a later one stays in the path: in "--> Processing...:
        // /v/a: b.mkv" it is found at 17 and the path starts at 19.
        entry.sourcePath = pathStart < 0 ? firstField.mid(3) : firstField.mid(pathStart + 2);
    } else {
        return std::nullopt;
    }
    return entry;
}
