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

const QByteArray header = QByteArrayLiteral("ReelBatcher batch 1");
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

} // namespace

QByteArray SavedBatch::toText() const
{
    QByteArray text;
    qsizetype size = 256;
    for (const QString &entry : entries)
        size += entry.size() * 2 + 1;
    text.reserve(size);
    text += header + '\n';
    text += presetKey + preset.toUtf8() + '\n';
    text += extensionKey + extension.toUtf8() + '\n';
    text += outputKey + outputFolderText.toUtf8() + '\n';
    text += saveInSourceKey + (saveInSource ? '1' : '0') + '\n';
    text += autoCropKey + (autoCrop ? '1' : '0') + '\n';
    text += entriesLine + '\n';
    for (const QString &entry : entries)
        text += entry.toUtf8() + '\n';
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
    if (lines.isEmpty() || lines.constFirst() != header)
        return std::nullopt;
    SavedBatch batch;
    qsizetype line = 1;
    for (; line < lines.size() && lines.at(line) != entriesLine; ++line) {
        const QByteArray &setting = lines.at(line);
        const auto valueText = [&setting](const QByteArray &key) {
            return QString::fromUtf8(setting.mid(key.size()));
        };
        const auto ticked = [&setting](const QByteArray &key) {
            return setting.mid(key.size()) == "1";
        };
        if (setting.startsWith(presetKey))
            batch.preset = valueText(presetKey);
        else if (setting.startsWith(extensionKey))
            batch.extension = valueText(extensionKey);
        else if (setting.startsWith(outputKey))
            batch.outputFolderText = valueText(outputKey);
        else if (setting.startsWith(saveInSourceKey))
            batch.saveInSource = ticked(saveInSourceKey);
        else if (setting.startsWith(autoCropKey))
            batch.autoCrop = ticked(autoCropKey);
    }
    if (line == lines.size())
        return std::nullopt;
    // Every entry line ends with a line break, so the last piece is empty.
    batch.entries.reserve(lines.size() - line);
    for (++line; line < lines.size() - 1; ++line)
        batch.entries.append(QString::fromUtf8(lines.at(line)));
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
            setAsideBatchFile();
            return std::nullopt;
        }
        return SavedBatch::fromText(*text);
    }
    lastProblem =
        QCoreApplication::translate("BatchStore", "the folder %1 has no free place").arg(folder);
    return std::nullopt;
}

void BatchStore::setAsideBatchFile()
{
    const QString asideName =
        filePath.chopped(4) +
        QStringLiteral("-too-large-%1.txt")
            .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss")));
    if (QFile::rename(filePath, asideName)) {
        setAside = QCoreApplication::translate("BatchStore",
                                               "The batch kept from an earlier start was too "
                                               "large to read. It was set aside as %1.")
                       .arg(asideName);
        return;
    }
    // Never read again, at the cost of what it held.
    QFile::remove(filePath);
    setAside = QCoreApplication::translate("BatchStore",
                                           "The batch kept from an earlier start was too large "
                                           "to read, and could not be set aside: it was removed.");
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
