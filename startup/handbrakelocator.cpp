#include "startup/handbrakelocator.h"

#include "core/processtable.h"
#include "core/shellquoting.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>
#include <csignal>
#include <unistd.h>
#include <utility>

bool searchFindsTool(const QString &searchOutput)
{
    const QString trimmed = searchOutput.trimmed();
    return trimmed.contains(QLatin1String("fr.handbrake.HandBrakeCLI"), Qt::CaseInsensitive) &&
           !trimmed.contains(QLatin1String("no "), Qt::CaseInsensitive);
}

bool flatpakListShowsTool(const QString &flatpakListOutput)
{
    return flatpakListOutput.contains(QLatin1String("HandBrakeCLI"), Qt::CaseInsensitive);
}

ToolLocation decideToolLocation(const QString &searchOutput,
                                const std::function<QString()> &flatpakListOutput,
                                const std::function<QString()> &nativeToolPath)
{
    const QString searched = shellQuoted(searchOutput.trimmed());
    if (searchFindsTool(searchOutput))
        return {searched, true};
    if (flatpakListShowsTool(flatpakListOutput()))
        return {QString::fromLatin1(HandBrakeSearch::flatpakRunPrefix), true};
    const QString nativePath = nativeToolPath();
    if (!nativePath.isEmpty())
        return {shellQuoted(nativePath), true};
    return {searched, false};
}

HandBrakeLocator::HandBrakeLocator(QObject *parent)
    : QObject(parent)
{}

HandBrakeLocator::~HandBrakeLocator()
{
    // A Flatpak list that never answers must not outlive the program.
    endSearches();
}

bool HandBrakeLocator::isSearching() const
{
    return !searches.isEmpty();
}

void HandBrakeLocator::locateHandBrakeCLI()
{
    // An earlier search must not answer for this one.
    endSearches();
    decided = false;
    searchOutput.reset();
    flatpakListOutput.reset();
    runShellCommand(QString::fromLatin1(HandBrakeSearch::searchCommand), searchOutput);
    runShellCommand(QString::fromLatin1(HandBrakeSearch::flatpakListCommand), flatpakListOutput);
}

void HandBrakeLocator::decideWhenAnswered()
{
    // A successful search decides alone; otherwise the Flatpak list is needed as well.
    if (decided || !searchOutput || (!searchFindsTool(*searchOutput) && !flatpakListOutput))
        return;
    decided = true;
    const auto listOutput = [this] { return flatpakListOutput.value_or(QString()); };
    const auto nativeSearch = [] {
        return QStandardPaths::findExecutable(
            QString::fromLatin1(HandBrakeSearch::nativeProgramName));
    };
    emit located(decideToolLocation(*searchOutput, listOutput, nativeSearch));
}

void HandBrakeLocator::runShellCommand(const QString &command, std::optional<QString> &output)
{
    auto *process = new QProcess(this);
    process->setProcessChannelMode(QProcess::MergedChannels);
    process->setChildProcessModifier([] { ::setpgid(0, 0); });
    const auto finish = [this, process, &output] {
        searches.removeIf([process](const Search &search) { return search.process == process; });
        output = QString::fromLocal8Bit(process->readAll());
        process->deleteLater();
        decideWhenAnswered();
    };
    connect(process, &QProcess::finished, this, finish);
    // A shell that cannot start never emits finished(); its output is empty.
    connect(process, &QProcess::errorOccurred, this, [finish](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            finish();
    });
    process->start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), command});
    const qint64 groupId = process->processId();
    if (groupId > 0) {
        // Also from this side, so that ending the search right after the start finds the group.
        ::setpgid(static_cast<pid_t>(groupId), static_cast<pid_t>(groupId));
        searches.append({process, groupId});
    }
}

void HandBrakeLocator::endSearches()
{
    const QList<Search> ending = std::exchange(searches, {});
    if (ending.isEmpty())
        return;
    const auto groupLives = [](qint64 groupId) {
        return anyLivingProcess(
            [groupId](const ListedProcess &listed) { return listed.groupId == groupId; });
    };
    const auto anyGroupLives = [&] {
        return std::any_of(ending.cbegin(), ending.cend(),
                           [&](const Search &search) { return groupLives(search.groupId); });
    };
    for (const Search &search : ending) {
        // Their answers no longer count.
        search.process->disconnect(this);
        ::kill(-static_cast<pid_t>(search.groupId), SIGTERM);
    }
    // This may run while the object goes, so the grace period is waited out here and not in
    // the event loop; a shell and the tools it started end on SIGTERM within moments.
    const QDeadlineTimer grace(gracePeriodMs);
    while (anyGroupLives() && !grace.hasExpired())
        QThread::msleep(10);
    for (const Search &search : ending) {
        if (groupLives(search.groupId))
            ::kill(-static_cast<pid_t>(search.groupId), SIGKILL);
        // Collects the shell, so that it is not left a zombie.
        search.process->waitForFinished(gracePeriodMs);
        delete search.process;
    }
}
