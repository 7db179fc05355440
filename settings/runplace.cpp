// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/runplace.h"

#include "core/regularfile.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QThread>

namespace {

// A file that holds engine/jobs alone is still valid: the other keys read as empty text, which
// means this computer and shared folders.
const QString jobsKey = QStringLiteral("engine/jobs");
const QString whereKey = QStringLiteral("engine/where");
const QString loginFileKey = QStringLiteral("engine/loginfile");
const QString storageKey = QStringLiteral("engine/storage");
const QString otherComputers = QStringLiteral("other computers");
const QString copying = QStringLiteral("copying");
const QString sharedFolders = QStringLiteral("shared folders");

} // namespace

ParallelTarget RunPlace::parallelTarget() const
{
    // ParallelTarget takes any non-empty login file as a wish for other computers. The remembered
    // one must therefore be held back while this computer is chosen, or the jobs would run
    // elsewhere.
    return {jobs, onOtherComputers ? loginFile : QString(), storage};
}

int maxJobsAtOnce()
{
    // Eight processors give 16. The floor of 2 keeps a choice above one file at a time even if the
    // processor count is unknown.
    return qMax(2, QThread::idealThreadCount() * 2);
}

QString runPlaceFilePath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("rlb-engine.ini"));
}

RunPlace readRunPlace(const QString &filePath)
{
    RunPlace setting;
    // QSettings would wait forever on a named pipe in place of the file.
    if (fileKindOf(filePath) != FileKind::Regular)
        return setting;
    const QSettings file(filePath, QSettings::IniFormat);
    bool isNumber = false;
    const int jobs = file.value(jobsKey).toInt(&isNumber);
    // With a limit of 16, a stored 0 becomes 1 and 500 becomes 16; text that is no number leaves
    // the default of 1.
    if (isNumber)
        setting.jobs = qBound(1, jobs, maxJobsAtOnce());
    setting.loginFile = file.value(loginFileKey).toString();
    setting.storage = file.value(storageKey).toString() == copying ? WorkerStorage::Copying
                                                                   : WorkerStorage::SharedFolders;
    setting.onOtherComputers =
        file.value(whereKey).toString() == otherComputers && !setting.loginFile.isEmpty();
    return setting;
}

bool writeRunPlace(const QString &filePath, const RunPlace &setting)
{
    if (!mayWriteFileAt(filePath))
        return false;
    QDir().mkpath(QFileInfo(filePath).absolutePath());
    // QSettings writes through a file of its own that then replaces the old one, and writes a
    // path in the form that it reads back.
    QSettings file(filePath, QSettings::IniFormat);
    // Needed because engine/where is written for other computers alone: an old entry left in place
    // would undo a switch back to this computer.
    file.clear();
    file.setValue(jobsKey, setting.jobs);
    if (setting.onOtherComputers)
        file.setValue(whereKey, otherComputers);
    if (!setting.loginFile.isEmpty()) {
        file.setValue(loginFileKey, setting.loginFile);
        file.setValue(storageKey,
                      setting.storage == WorkerStorage::Copying ? copying : sharedFolders);
    }
    // Writes at once, so that status() reports on this write.
    file.sync();
    return file.status() == QSettings::NoError;
}
