// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/options.h"

#include "core/regularfile.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>

namespace {

// Keeps the options of a batch in an INI file through QSettings. readOptions starts from the
// defaults and takes over each stored value only after a helper has checked it; writeOptions
// clears the old keys and stores each option anew. Both sides share the keys and words below, so
// changing one of them makes values already stored unreadable. Both also look at what stands at
// the path before QSettings opens it.
const QString whenOutputExistsKey = QStringLiteral("options/whenOutputExists");
const QString keepSourceDateKey = QStringLiteral("options/keepSourceDate");
const QString includeSubfoldersKey = QStringLiteral("options/includeSubfolders");
const QString lowPriorityKey = QStringLiteral("options/lowPriority");
const QString checkForUpdatesKey = QStringLiteral("options/checkForUpdates");
const QString takeSubtitlesBesideKey = QStringLiteral("options/takeSubtitlesBeside");
const QString checkedSourceKey = QStringLiteral("options/checkedSource");
const QString triesAgainKey = QStringLiteral("options/triesAgain");
// These two are only the beginnings of keys: "Program" and "Arguments" are added, as in
// "commands/afterEachFileProgram".
const QString afterEachFileKey = QStringLiteral("commands/afterEachFile");
const QString afterBatchKey = QStringLiteral("commands/afterBatch");

const QString skip = QStringLiteral("skip");
const QString replace = QStringLiteral("replace");
const QString keepBoth = QStringLiteral("keep both");
const QString trash = QStringLiteral("trash");

// Gives the word that existingOutputRule reads back; a new rule needs a case in both, or it is
// stored and read as skip.
QString existingOutputText(ExistingOutput rule)
{
    switch (rule) {
    case ExistingOutput::Replace:
        return replace;
    case ExistingOutput::KeepBoth:
        return keepBoth;
    case ExistingOutput::Skip:
        break;
    }
    return skip;
}

ExistingOutput existingOutputRule(const QString &text)
{
    if (text == replace)
        return ExistingOutput::Replace;
    if (text == keepBoth)
        return ExistingOutput::KeepBoth;
    // A missing, damaged or differently capitalised word ends here too, at the rule that leaves
    // the existing file alone.
    return ExistingOutput::Skip;
}

// Only "true" and "false" count, so a damaged value falls back to the default.
bool flag(const QSettings &file, const QString &key, bool defaultValue)
{
    // setValue stores a bool as the word "true" or "false", which is why comparing the text is
    // enough; "1" or "True" gives the default.
    const QString text = file.value(key).toString();
    if (text == QLatin1String("true"))
        return true;
    if (text == QLatin1String("false"))
        return false;
    return defaultValue;
}

// Only a count from 0 to the highest counts, so a damaged value falls back to the default.
int triesAgainCount(const QSettings &file, int defaultValue)
{
    bool isNumber = false;
    // A failed conversion also returns 0, which is a valid count, so isNumber has to tell them
    // apart. With a highest count of 3, "0" gives 0, while "4", "-1" and "two" give the default.
    const int count = file.value(triesAgainKey).toString().toInt(&isNumber);
    return isNumber && count >= 0 && count <= Options::maxTriesAgain ? count : defaultValue;
}

// A text with a NUL cannot reach a program whole: a damaged command is no command.
UserCommand userCommand(const QSettings &file, const QString &key)
{
    UserCommand command{file.value(key + QStringLiteral("Program")).toString(),
                        file.value(key + QStringLiteral("Arguments")).toStringList()};
    // Program and arguments are checked together, so one damaged argument drops the whole command
    // instead of running it with an argument missing.
    const QStringList texts = QStringList(command.program) + command.arguments;
    if (std::any_of(texts.cbegin(), texts.cend(),
                    [](const QString &text) { return text.contains(QChar(0)); }))
        return {};
    return command;
}

void setUserCommand(QSettings &file, const QString &key, const UserCommand &command)
{
    file.setValue(key + QStringLiteral("Program"), command.program);
    file.setValue(key + QStringLiteral("Arguments"), command.arguments);
}

} // namespace

QString optionsFilePath()
{
    // The generic location has no subfolder for the organisation or application, so the file lies
    // directly in the configuration folder.
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("rlb-options.ini"));
}

Options readOptions(const QString &filePath)
{
    // Already holds the defaults from the member initialisers, so returning early gives a complete
    // set.
    Options options;
    // QSettings would wait forever on a named pipe in place of the file.
    if (fileKindOf(filePath) != FileKind::Regular)
        return options;
    const QSettings file(filePath, QSettings::IniFormat);
    const Options defaults;
    options.whenOutputExists = existingOutputRule(file.value(whenOutputExistsKey).toString());
    options.keepSourceDate = flag(file, keepSourceDateKey, defaults.keepSourceDate);
    options.includeSubfolders = flag(file, includeSubfoldersKey, defaults.includeSubfolders);
    options.lowPriority = flag(file, lowPriorityKey, defaults.lowPriority);
    options.checkForUpdates = flag(file, checkForUpdatesKey, defaults.checkForUpdates);
    options.takeSubtitlesBeside = flag(file, takeSubtitlesBesideKey, defaults.takeSubtitlesBeside);
    // Anything but the exact word keeps the source.
    options.checkedSource = file.value(checkedSourceKey).toString() == trash
                                ? CheckedSource::MoveToTrash
                                : CheckedSource::Keep;
    options.triesAgain = triesAgainCount(file, defaults.triesAgain);
    options.afterEachFile = userCommand(file, afterEachFileKey);
    options.afterBatch = userCommand(file, afterBatchKey);
    return options;
}

bool writeOptions(const QString &filePath, const Options &options)
{
    // Checked before anything is created, so a refused path leaves no new folder behind.
    if (!mayWriteFileAt(filePath))
        return false;
    QDir().mkpath(QFileInfo(filePath).absolutePath());
    // QSettings writes through a file of its own that then replaces the old one.
    QSettings file(filePath, QSettings::IniFormat);
    // Drops every key of the old file, so only what is set below remains. A new option must be
    // added here and in readOptions, or it is lost at the next write.
    file.clear();
    file.setValue(whenOutputExistsKey, existingOutputText(options.whenOutputExists));
    file.setValue(keepSourceDateKey, options.keepSourceDate);
    file.setValue(includeSubfoldersKey, options.includeSubfolders);
    file.setValue(lowPriorityKey, options.lowPriority);
    file.setValue(checkForUpdatesKey, options.checkForUpdates);
    file.setValue(takeSubtitlesBesideKey, options.takeSubtitlesBeside);
    // The word "keep" is never compared on reading; it only has to differ from the trash word.
    file.setValue(checkedSourceKey, options.checkedSource == CheckedSource::MoveToTrash
                                        ? trash
                                        : QStringLiteral("keep"));
    file.setValue(triesAgainKey, options.triesAgain);
    setUserCommand(file, afterEachFileKey, options.afterEachFile);
    setUserCommand(file, afterBatchKey, options.afterBatch);
    // setValue changes only the values in memory. The write has to happen here, before status() is
    // asked, because a failure while the object is destroyed could no longer be returned.
    file.sync();
    return file.status() == QSettings::NoError;
}
