// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/savedbatch.h"

#include "core/regularfile.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>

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

std::optional<SavedBatch> SavedBatch::fromText(const QByteArray &text)
{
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
    if (lock || !QDir().mkpath(folder))
        return std::nullopt;
    const QDir dir(folder);
    for (const int place : placesToTry(folder)) {
        auto candidate = std::make_unique<QLockFile>(dir.filePath(lockFileName(place)));
        // A lock is left over only when its process is gone, however old it is.
        candidate->setStaleLockTime(0);
        if (!candidate->tryLock(0)) {
            if (candidate->error() == QLockFile::LockFailedError)
                continue;
            return std::nullopt;
        }
        lock = std::move(candidate);
        filePath = dir.filePath(batchFileName(place));
        // A list of a million long paths stays far below this.
        const std::optional<QByteArray> text = readRegularFile(filePath, 1024 * 1024 * 1024);
        if (!text)
            return std::nullopt;
        return SavedBatch::fromText(*text);
    }
    return std::nullopt;
}

bool BatchStore::isClaimed() const
{
    return lock != nullptr;
}

bool BatchStore::save(const SavedBatch &batch)
{
    if (!lock)
        return false;
    QSaveFile file(filePath);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(batch.toText());
    return file.commit();
}

void BatchStore::discard()
{
    if (lock)
        QFile::remove(filePath);
}
