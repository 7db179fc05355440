// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/savedbatch.h"

#include "core/regularfile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>

namespace {

const QByteArray headerStart = QByteArrayLiteral("ReelBatcher batch ");
const QByteArray earlierVersion = QByteArrayLiteral("1");
const QByteArray thisVersion = QByteArrayLiteral("2");
const QByteArray entriesLine = QByteArrayLiteral("[entries]");
const QByteArray presetKey = QByteArrayLiteral("preset=");
const QByteArray extensionKey = QByteArrayLiteral("extension=");
const QByteArray outputKey = QByteArrayLiteral("output=");
const QByteArray saveInSourceKey = QByteArrayLiteral("saveInSource=");
const QByteArray autoCropKey = QByteArrayLiteral("autoCrop=");

// More places than this many programs at once means the folder does not work as it should.
constexpr int placeLimit = 1000;

QString batchFileName(int place)
{
    return QStringLiteral("batch-%1.txt").arg(place);
}

QString lockFileName(int place)
{
    return QStringLiteral("batch-%1.lock").arg(place);
}

// The places that hold a batch, in order, then every other place.
QList<int> placesToTry(const QString &folder)
{
    static const QRegularExpression batchName(QStringLiteral("^batch-([1-9][0-9]{0,3})\\.txt$"));
    QList<int> places;
    for (const QString &name :
         QDir(folder).entryList({QStringLiteral("batch-*.txt")}, QDir::Files)) {
        const QRegularExpressionMatch match = batchName.match(name);
        if (match.hasMatch())
            places.append(match.captured(1).toInt());
    }
    std::sort(places.begin(), places.end());
    for (int place = 1; place <= placeLimit; ++place)
        if (!places.contains(place))
            places.append(place);
    return places;
}

// Every byte but letters, digits and "-._~/" as "%XX": a value never holds a line break or a
// space, whatever the name holds.
QByteArray encoded(const QString &value)
{
    return value.toUtf8().toPercentEncoding("/");
}

// The value of an encoded text; none when it holds a byte that encoding never writes.
std::optional<QString> decoded(QByteArrayView text)
{
    for (qsizetype at = 0; at < text.size(); ++at) {
        const char byte = text.at(at);
        const bool plain = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                           (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' ||
                           byte == '_' || byte == '~' || byte == '/';
        const auto isHex = [](char digit) {
            return (digit >= '0' && digit <= '9') || (digit >= 'A' && digit <= 'F');
        };
        if (plain)
            continue;
        if (byte != '%' || at + 2 >= text.size() || !isHex(text.at(at + 1)) ||
            !isHex(text.at(at + 2)))
            return std::nullopt;
        at += 2;
    }
    return QString::fromUtf8(QByteArray::fromPercentEncoding(text.toByteArray()));
}

QByteArray stateWord(BatchEntry::State state)
{
    switch (state) {
    case BatchEntry::State::Waiting:
    case BatchEntry::State::InProgress: // a crash would leave it unconverted
        return QByteArrayLiteral("waiting");
    case BatchEntry::State::Done:
        return QByteArrayLiteral("done");
    case BatchEntry::State::Skipped:
        return QByteArrayLiteral("skipped");
    case BatchEntry::State::Failed:
        return QByteArrayLiteral("failed");
    case BatchEntry::State::Refused:
        return QByteArrayLiteral("refused");
    }
    return QByteArrayLiteral("waiting");
}

std::optional<BatchEntry::State> stateOfWord(QByteArrayView word)
{
    for (const BatchEntry::State state :
         {BatchEntry::State::Waiting, BatchEntry::State::Done, BatchEntry::State::Skipped,
          BatchEntry::State::Failed, BatchEntry::State::Refused})
        if (word == stateWord(state))
            return state;
    return std::nullopt;
}

// "<state> <path> <subfolder>"; none for a line that no batch of this version holds.
std::optional<BatchEntry> entryOfLine(const QByteArray &line)
{
    const QList<QByteArray> fields = line.split(' ');
    if (fields.size() != 3)
        return std::nullopt;
    const std::optional<BatchEntry::State> state = stateOfWord(fields.at(0));
    const std::optional<QString> path = decoded(fields.at(1));
    const std::optional<QString> subfolder = decoded(fields.at(2));
    if (!state || !path || !subfolder)
        return std::nullopt;
    BatchEntry entry;
    entry.state = *state;
    entry.sourcePath = *path;
    entry.subfolder = *subfolder;
    return entry;
}

// Reads the settings lines of either version, up to the entries line; the index of that line,
// or none when a value is damaged or the line is missing.
std::optional<qsizetype> readSettings(const QList<QByteArray> &lines, bool earlier,
                                      SavedBatch &batch)
{
    qsizetype line = 1;
    for (; line < lines.size() && lines.at(line) != entriesLine; ++line) {
        const QByteArray &setting = lines.at(line);
        const auto readText = [&setting, earlier](const QByteArray &key, QString &into) {
            const QByteArray value = setting.mid(key.size());
            const std::optional<QString> text =
                earlier ? std::optional<QString>(QString::fromUtf8(value)) : decoded(value);
            into = text.value_or(QString());
            return text.has_value();
        };
        const auto ticked = [&setting](const QByteArray &key) {
            return setting.mid(key.size()) == "1";
        };
        bool readable = true;
        if (setting.startsWith(presetKey))
            readable = readText(presetKey, batch.preset);
        else if (setting.startsWith(extensionKey))
            readable = readText(extensionKey, batch.extension);
        else if (setting.startsWith(outputKey))
            readable =
                readText(outputKey, earlier ? batch.earlierOutputFolderText : batch.outputFolder);
        else if (setting.startsWith(saveInSourceKey))
            batch.saveInSource = ticked(saveInSourceKey);
        else if (setting.startsWith(autoCropKey))
            batch.autoCrop = ticked(autoCropKey);
        if (!readable)
            return std::nullopt;
    }
    if (line == lines.size())
        return std::nullopt;
    return line;
}

} // namespace

bool SavedBatch::operator==(const SavedBatch &other) const
{
    const auto sameEntries = [](const BatchList &a, const BatchList &b) {
        return std::equal(a.cbegin(), a.cend(), b.cbegin(), b.cend(),
                          [](const BatchEntry &x, const BatchEntry &y) {
                              return x.sourcePath == y.sourcePath && x.subfolder == y.subfolder &&
                                     x.state == y.state;
                          });
    };
    return sameEntries(entries, other.entries) && preset == other.preset &&
           extension == other.extension && outputFolder == other.outputFolder &&
           saveInSource == other.saveInSource && autoCrop == other.autoCrop &&
           earlierEntries == other.earlierEntries &&
           earlierOutputFolderText == other.earlierOutputFolderText;
}

QByteArray SavedBatch::toText() const
{
    QByteArray text;
    qsizetype size = 256;
    for (const BatchEntry &entry : entries)
        size += (entry.sourcePath.size() + entry.subfolder.size()) * 3 + 16;
    text.reserve(size);
    text += headerStart + thisVersion + '\n';
    text += presetKey + encoded(preset) + '\n';
    text += extensionKey + encoded(extension) + '\n';
    text += outputKey + encoded(outputFolder) + '\n';
    text += saveInSourceKey + (saveInSource ? '1' : '0') + '\n';
    text += autoCropKey + (autoCrop ? '1' : '0') + '\n';
    text += entriesLine + '\n';
    for (const BatchEntry &entry : entries)
        text += stateWord(entry.state) + ' ' + encoded(entry.sourcePath) + ' ' +
                encoded(entry.subfolder) + '\n';
    return text;
}

bool SavedBatch::withinBounds(const QByteArray &text)
{
    if (text.size() > maxTextBytes)
        return false;
    // The header, the settings and the entries line come before the entries.
    constexpr qsizetype otherLines = 16;
    qsizetype lines = 0;
    for (qsizetype start = 0; start < text.size(); ++lines) {
        qsizetype end = text.indexOf('\n', start);
        if (end < 0)
            end = text.size();
        if (end - start > maxLineBytes || lines >= maxEntries + otherLines)
            return false;
        start = end + 1;
    }
    return true;
}

std::optional<SavedBatch> SavedBatch::fromText(const QByteArray &text)
{
    if (!withinBounds(text))
        return std::nullopt;
    const QList<QByteArray> lines = text.split('\n');
    if (!lines.constFirst().startsWith(headerStart))
        return std::nullopt;
    const QByteArray version = lines.constFirst().mid(headerStart.size());
    const bool earlier = version == earlierVersion;
    // Every line of this version ends with a line break, so the last piece is empty: a text cut
    // short is damaged.
    if (!earlier && (version != thisVersion || !lines.constLast().isEmpty()))
        return std::nullopt;
    SavedBatch batch;
    const std::optional<qsizetype> settingsEnd = readSettings(lines, earlier, batch);
    if (!settingsEnd)
        return std::nullopt;
    for (qsizetype line = *settingsEnd + 1; line < lines.size() - 1; ++line) {
        if (earlier) {
            batch.earlierEntries.append(QString::fromUtf8(lines.at(line)));
            continue;
        }
        std::optional<BatchEntry> entry = entryOfLine(lines.at(line));
        if (!entry)
            return std::nullopt;
        batch.entries.append(*std::move(entry));
    }
    return batch;
}

QString batchStateFolder()
{
    QString stateHome = qEnvironmentVariable("XDG_STATE_HOME");
    // The standard asks to ignore a relative path.
    if (stateHome.isEmpty() || QDir::isRelativePath(stateHome))
        stateHome = QDir::homePath() + QStringLiteral("/.local/state");
    return stateHome + QStringLiteral("/reelbatcher");
}

BatchStore::BatchStore(const QString &stateFolder)
    : folder(stateFolder)
{}

BatchStore::~BatchStore() = default;

std::optional<SavedBatch> BatchStore::claim()
{
    if (lock)
        return std::nullopt;
    if (!QDir().mkpath(folder)) {
        lastProblem =
            QCoreApplication::translate("BatchStore", "the folder %1 cannot be made").arg(folder);
        return std::nullopt;
    }
    const QDir dir(folder);
    for (const int place : placesToTry(folder)) {
        auto candidate = std::make_unique<QLockFile>(dir.filePath(lockFileName(place)));
        // A lock is left over only when its process is gone, however old it is.
        candidate->setStaleLockTime(0);
        if (!candidate->tryLock(0)) {
            if (candidate->error() == QLockFile::LockFailedError)
                continue;
            lastProblem =
                QCoreApplication::translate("BatchStore", "the folder %1 cannot be written")
                    .arg(folder);
            return std::nullopt;
        }
        lock = std::move(candidate);
        filePath = dir.filePath(batchFileName(place));
        // One byte past the bound tells a text that is too large from one that just fits.
        const std::optional<QByteArray> text =
            readRegularFile(filePath, SavedBatch::maxTextBytes + 1);
        if (!text)
            return std::nullopt;
        if (!SavedBatch::withinBounds(*text)) {
            setAsideBatchFile(QStringLiteral("too-large"));
            return std::nullopt;
        }
        std::optional<SavedBatch> batch = SavedBatch::fromText(*text);
        // A batch of a later version or a damaged one is kept for the user, never written over.
        if (!batch)
            setAsideBatchFile(QStringLiteral("unreadable"));
        return batch;
    }
    lastProblem =
        QCoreApplication::translate("BatchStore", "the folder %1 has no free place").arg(folder);
    return std::nullopt;
}

void BatchStore::setAsideBatchFile(const QString &why)
{
    const QString asideName =
        filePath.chopped(4) +
        QStringLiteral("-%1-%2.txt")
            .arg(why, QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss")));
    const bool tooLarge = why == QStringLiteral("too-large");
    if (QFile::rename(filePath, asideName)) {
        setAside =
            tooLarge
                ? QCoreApplication::translate("BatchStore", "The batch kept from an earlier start "
                                                            "was too large to read. It was set "
                                                            "aside as %1.")
                      .arg(asideName)
                : QCoreApplication::translate("BatchStore", "The batch kept from an earlier start "
                                                            "could not be read. It was set aside "
                                                            "as %1.")
                      .arg(asideName);
        return;
    }
    // Never read again, at the cost of what it held.
    QFile::remove(filePath);
    setAside =
        tooLarge
            ? QCoreApplication::translate("BatchStore", "The batch kept from an earlier start was "
                                                        "too large to read, and could not be set "
                                                        "aside: it was removed.")
            : QCoreApplication::translate("BatchStore", "The batch kept from an earlier start "
                                                        "could not be read, and could not be set "
                                                        "aside: it was removed.");
}

bool BatchStore::isClaimed() const
{
    return lock != nullptr;
}

bool BatchStore::save(const SavedBatch &batch)
{
    if (!lock) {
        if (lastProblem.isEmpty())
            lastProblem = QCoreApplication::translate("BatchStore", "no place for it was claimed");
        return false;
    }
    // Written beside the file, then renamed over it: the previous batch stays until the new one
    // is whole on the disk.
    QSaveFile file(filePath);
    const QByteArray text = batch.toText();
    // Unbuffered: a write that the disk refuses fails at once, and errno tells why (Qt's own
    // text for a failed write is "Unknown error").
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) ||
        file.write(text) != text.size() || !file.flush()) {
        lastProblem = errno != 0 ? systemReason(errno) : file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        lastProblem = file.errorString();
        return false;
    }
    return true;
}

void BatchStore::discard()
{
    if (lock)
        QFile::remove(filePath);
}
