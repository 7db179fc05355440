/*
 * Keeps the number of files converted at once in a small INI file: QSettings reads it and holds it
 * to the allowed range, while the writer puts out the same form by hand through QSaveFile.
 */
#include "startup/enginesetting.h"

#include <QDir>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <QThread>

namespace {

const QString jobsKey = QStringLiteral("engine/jobs");

} // namespace

int maxJobsAtOnce()
{
    return qMax(2, QThread::idealThreadCount() * 2);
}

QString engineSettingFilePath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("rlb-engine.ini"));
}

EngineSetting readEngineSetting(const QString &filePath)
{
    const QSettings file(filePath, QSettings::IniFormat);
    bool isNumber = false;
    const int jobs = file.value(jobsKey).toInt(&isNumber);
    if (!isNumber)
        return {};
    return {qBound(1, jobs, maxJobsAtOnce())};
}

bool writeEngineSetting(const QString &filePath, const EngineSetting &setting)
{
    QDir().mkpath(QFileInfo(filePath).absolutePath());
    QSaveFile file(filePath);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Must match jobsKey: QSettings reads engine/jobs as jobs under [engine]. A failed write makes
    // commit() return false.
    file.write("[engine]\njobs=" + QByteArray::number(setting.jobs) + '\n');
    return file.commit();
}
