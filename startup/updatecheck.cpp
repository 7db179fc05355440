// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/updatecheck.h"

#include "core/numbervalue.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>

#include <utility>

namespace {

QUrl urlOnHost(const QString &host, const char *path)
{
    return QUrl(QStringLiteral("https://") + host + QString::fromLatin1(path));
}

} // namespace

QUrl versionFileUrl(const QString &host)
{
    return urlOnHost(host, "/downloads/reelbatcher/files/rlb-version.js");
}

QUrl downloadPageUrl(const QString &host)
{
    return urlOnHost(host, "/downloads/reelbatcher/index.html");
}

std::optional<QString> versionInVersionFile(const QString &versionFileText)
{
    // In "document.write('v3.6');" the marker is found at 11 and is 6 long, so the version starts
    // at 17; the end marker is at 20, which leaves the 3 characters "3.6".
    const QLatin1String startMarker("ite('v");
    const qsizetype start = versionFileText.indexOf(startMarker, 0, Qt::CaseInsensitive);
    if (start < 0)
        return std::nullopt;
    const qsizetype versionStart = start + startMarker.size();
    const qsizetype end = versionFileText.indexOf(QLatin1String("');"), versionStart);
    if (end < 0)
        return std::nullopt;
    return versionFileText.mid(versionStart, end - versionStart);
}

std::optional<QString> newerVersion(const QString &versionFileText, const QString &ownVersion)
{
    const std::optional<QString> version = versionInVersionFile(versionFileText);
    if (version && numberValue(*version) > numberValue(ownVersion))
        return version;
    return std::nullopt;
}

QString newVersionQuestion(const QString &version)
{
    return replaceFirst(App::ltNewVersion(), QStringLiteral("%v"), version);
}

QString updateCheckProgramFor(const QString &executableFolder)
{
    // isFile() passes over a folder of that name. For the executable folder /usr/bin the second
    // place is /usr/libexec/reelbatcher/reelbatcher-update-check, as cleanPath() resolves the ".."
    // in the text of the path.
    const QLatin1String name("reelbatcher-update-check");
    const QString besideExecutable = QDir(executableFolder).filePath(name);
    if (QFileInfo(besideExecutable).isFile())
        return besideExecutable;
    const QString installed =
        QDir::cleanPath(executableFolder + QStringLiteral("/../libexec/reelbatcher/") + name);
    if (QFileInfo(installed).isFile())
        return installed;
    return besideExecutable;
}

QString updateCheckProgram()
{
    return updateCheckProgramFor(QCoreApplication::applicationDirPath());
}

UpdateCheck::UpdateCheck(const QString &helperProgram, const QUrl &versionFileToCheck,
                         const QString &trustedAuthoritiesFile, QObject *parent)
    : QObject(parent)
    , helper(helperProgram)
    , versionFile(versionFileToCheck)
    , authoritiesFile(trustedAuthoritiesFile)
    , process(new QProcess(this))
{
    process->setProcessChannelMode(QProcess::SeparateChannels);
    // Only standard output is the answer; what the helper says on standard error must not get into
    // the version text.
    process->setStandardErrorFile(QProcess::nullDevice());
    connect(process, &QProcess::finished, this, &UpdateCheck::helperEnded);
    // QProcess emits no finished() for a program that did not start, so the check is ended from
    // here. After other errors of a running helper, such as a crash, finished() still comes.
    connect(process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            helperEnded();
    });
    // A helper that prints more than a version file can be is not listened to.
    connect(process, &QProcess::readyReadStandardOutput, this, [this] {
        // Nothing is read before the helper ends, so the bytes waiting are all that it has
        // printed. The kill makes its end a crash, which helperEnded() takes as no answer.
        if (process->bytesAvailable() > maxAnswerBytes)
            process->kill();
    });
}

void UpdateCheck::checkForUpdate()
{
    QStringList arguments;
    if (!authoritiesFile.isEmpty())
        arguments << QStringLiteral("--trust") << authoritiesFile;
    if (fetchLimitMs)
        arguments << QStringLiteral("--time-limit") << QString::number(*fetchLimitMs);
    // By convention "--" ends the options, so the address after it is not taken for one.
    arguments << QStringLiteral("--") << versionFile.toString();
    auto *limit = new QTimer(this);
    limit->setSingleShot(true);
    // The kill leads to finished() and so to helperEnded(), like any other end. When the helper
    // has ended before the time is up, the kill has nothing to do.
    connect(limit, &QTimer::timeout, process, &QProcess::kill);
    limit->start(timeLimitMs);
    process->start(helper, arguments);
}

void UpdateCheck::helperEnded()
{
    // The end can be told by finished() or by errorOccurred(); only the first counts, so
    // finished() of this object is emitted once.
    if (std::exchange(ended, true))
        return;
    // A process that never started still has the exit status and code of a good end, so that error
    // is looked at as well.
    const bool answered = process->exitStatus() == QProcess::NormalExit &&
                          process->exitCode() == 0 && process->error() != QProcess::FailedToStart;
    // One byte more than allowed is read, to tell an answer that just fits (16384 bytes) from one
    // that is too long (16385) and is dropped whole. An empty text passes the size check, but
    // holds no version to offer.
    const QByteArray text = answered ? process->read(maxAnswerBytes + 1) : QByteArray();
    if (text.size() <= maxAnswerBytes) {
        if (const std::optional<QString> version = newerVersion(QString::fromUtf8(text)))
            emit newVersionOffered(*version);
    }
    emit finished();
}
