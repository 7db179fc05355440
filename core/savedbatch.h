// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/batchentry.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QLockFile;

// A batch as it is kept on disk: the entries with their states, and the choices that decide
// where and how the files not yet done are converted. Each line of the text holds one setting or
// one entry; a text value is percent-encoded, so that any character of a name is kept.
struct SavedBatch
{
    // Only the plain path, subfolder and state of each entry are kept.
    BatchList entries;
    QString preset;
    QString extension;
    QString outputFolder; // plain, or empty
    bool saveInSource = false;
    bool autoCrop = false;
    // A batch kept by an earlier version of the program: its entries as their texts and its
    // output folder shell-quoted, as the intake reads them. Empty for a batch of this version.
    QStringList earlierEntries;
    QString earlierOutputFolderText;

    // What a kept batch may hold: room for 100,000 entries of long paths, so that reading one
    // never takes more than a moment and a modest share of memory.
    static constexpr qsizetype maxEntries = 100000;
    static constexpr qsizetype maxLineBytes = 64 * 1024;
    static constexpr qint64 maxTextBytes = 128 * 1024 * 1024;

    // Whether it holds an entry, of either version.
    bool holdsEntries() const { return !entries.isEmpty() || !earlierEntries.isEmpty(); }

    // The same batch: the entries' paths, subfolders and states, and the choices.
    bool operator==(const SavedBatch &other) const;

    // The text of this version.
    QByteArray toText() const;
    // None when the text is not a saved batch of this program (of this version or the earlier
    // one), is damaged, or is past the bounds.
    static std::optional<SavedBatch> fromText(const QByteArray &text);
    // Whether the text stays within the bounds above.
    static bool withinBounds(const QByteArray &text);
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
    // batch left there, if any. A batch past the bounds is set aside under another name and
    // setAsideNote() tells of it. Without a claimed place, save() does nothing.
    std::optional<SavedBatch> claim();
    bool isClaimed() const;
    // Replaces the kept batch whole: a failed write or a crash in the middle leaves the one
    // before. False when the batch could not be kept; problem() then says why.
    bool save(const SavedBatch &batch);
    // Why the place could not be claimed or the last save failed.
    QString problem() const { return lastProblem; }
    // For the user, after claim(): where the batch that was too large to read went; else empty.
    QString setAsideNote() const { return setAside; }
    // Nothing is kept any more: the next start finds no batch here.
    void discard();
    // The file that holds the batch once a place is claimed.
    QString batchFile() const { return filePath; }

private:
    QString folder;
    // Moves the batch file out of the way, keeping it for the user to look at; the name tells
    // why.
    void setAsideBatchFile(const QString &why);

    std::unique_ptr<QLockFile> lock;
    QString filePath;
    QString lastProblem;
    QString setAside;
};
