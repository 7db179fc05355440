// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QLockFile;

// A batch as it is kept on disk: the entries with their marks, and the choices that decide
// where and how the files not yet done are converted.
struct SavedBatch
{
    QStringList entries;
    QString preset;
    QString extension;
    QString outputFolderText; // shell-quoted with "/", or empty
    bool saveInSource = false;
    bool autoCrop = false;

    bool operator==(const SavedBatch &) const = default;

    QByteArray toText() const;
    // None when the text is not a saved batch of this program.
    static std::optional<SavedBatch> fromText(const QByteArray &text);
};

// "reelbatcher" in the user's state folder ($XDG_STATE_HOME, by default ~/.local/state).
QString batchStateFolder();

// The place where one running program keeps its batch: a file in the state folder that the
// program claims with a lock of its own, so that two programs never write or take up the same
// batch. The lock ends with the process, however it ends; a later start then takes the batch
// over.
class BatchStore
{
public:
    explicit BatchStore(const QString &folder = batchStateFolder());
    ~BatchStore();

    // Claims a place once: a batch whose program is gone, or else a free place. Returns the
    // batch left there, if any. Without a claimed place, save() does nothing.
    std::optional<SavedBatch> claim();
    bool isClaimed() const;
    // Replaces the kept batch whole: a crash in the middle leaves the one before.
    bool save(const SavedBatch &batch);
    // Nothing is kept any more: the next start finds no batch here.
    void discard();
    // The file that holds the batch once a place is claimed.
    QString batchFile() const { return filePath; }

private:
    QString folder;
    std::unique_ptr<QLockFile> lock;
    QString filePath;
};
