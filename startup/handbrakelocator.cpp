// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/handbrakelocator.h"

#include "core/processsession.h"

#include <QProcessEnvironment>
#include <QStandardPaths>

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
    const QString trimmed = searchOutput.trimmed();
    const ToolCommand searched = trimmed.isEmpty() ? ToolCommand() : ToolCommand(trimmed);
    if (searchFindsTool(searchOutput))
        return {searched, true};
    if (flatpakListShowsTool(flatpakListOutput()))
        return {ToolCommand(QString::fromLatin1(HandBrakeSearch::flatpakRunPrefix).split(u' ')),
                true};
    const QString nativePath = nativeToolPath();
    if (!nativePath.isEmpty())
        return {ToolCommand(nativePath), true};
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
    flatpakListStarted = false;
    runShellCommand(QString::fromLatin1(HandBrakeSearch::searchCommand), searchOutput);
}

void HandBrakeLocator::decideWhenAnswered()
{
    // A successful search decides alone; only a failed one asks the Flatpak list.
    if (decided || !searchOutput)
        return;
    if (!searchFindsTool(*searchOutput) && !flatpakListOutput) {
        // Without the flatpak command the list names nothing: the start need not wait for it.
        if (QStandardPaths::findExecutable(QStringLiteral("flatpak")).isEmpty()) {
            flatpakListOutput = QString();
        } else {
            if (!flatpakListStarted) {
                flatpakListStarted = true;
                runShellCommand(QString::fromLatin1(HandBrakeSearch::flatpakListCommand),
                                flatpakListOutput);
            }
            return;
        }
    }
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
    auto *search = new ProcessSession({}, this);
    search->leader().setProcessChannelMode(QProcess::MergedChannels);
    // Also when the shell cannot start: its output is then empty.
    connect(search, &ProcessSession::leaderFinished, this, [this, search, &output] {
        searches.removeOne(search);
        output = QString::fromLocal8Bit(search->leader().readAll());
        search->deleteLater();
        decideWhenAnswered();
    });
    searches.append(search);
    search->start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), command},
                  QProcessEnvironment::systemEnvironment());
}

void HandBrakeLocator::endSearches()
{
    // Their answers no longer count; each session ends with everything it started before the
    // next goes.
    for (ProcessSession *search : std::exchange(searches, {})) {
        search->disconnect(this);
        delete search;
    }
}
