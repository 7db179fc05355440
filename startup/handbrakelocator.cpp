// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/handbrakelocator.h"

#include "core/processsession.h"
#include "core/shellquoting.h"

#include <QProcessEnvironment>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

extern char **environ;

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

namespace {

QByteArray runSearchShell(const std::vector<std::string> &environment)
{
    std::vector<char *> envp;
    for (const std::string &entry : environment)
        envp.push_back(const_cast<char *>(entry.c_str()));
    envp.push_back(nullptr);
    int channel[2];
    if (pipe2(channel, O_CLOEXEC) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, channel[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, channel[1], STDERR_FILENO);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    char shell[] = "/bin/sh";
    char option[] = "-c";
    char command[sizeof HandBrakeSearch::searchCommand];
    std::copy(std::begin(HandBrakeSearch::searchCommand), std::end(HandBrakeSearch::searchCommand),
              command);
    char *arguments[] = {shell, option, command, nullptr};
    pid_t pid = 0;
    const bool started =
        posix_spawn(&pid, shell, &actions, &attributes, arguments, envp.data()) == 0;
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    close(channel[1]);
    QByteArray output;
    char buffer[4096];
    for (;;) {
        const ssize_t got = read(channel[0], buffer, sizeof buffer);
        if (got > 0)
            output.append(buffer, got);
        else if (got == 0 || errno != EINTR)
            break;
    }
    close(channel[0]);
    if (started) {
        while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
        }
    }
    return output;
}

} // namespace

std::future<QByteArray> startSearchCommand()
{
    std::vector<std::string> environment;
    for (char **entry = environ; *entry; ++entry)
        environment.emplace_back(*entry);
    return std::async(std::launch::async, runSearchShell, std::move(environment));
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
    return !searches.isEmpty() || startedSearch.valid();
}

void HandBrakeLocator::locateHandBrakeCLI(std::future<QByteArray> started)
{
    // An earlier search must not answer for this one.
    endSearches();
    decided = false;
    searchOutput.reset();
    flatpakListOutput.reset();
    flatpakListStarted = false;
    if (!started.valid()) {
        runShellCommand(QString::fromLatin1(HandBrakeSearch::searchCommand), searchOutput);
        return;
    }
    // It answers from the event loop, as the locator's own search does.
    startedSearch = std::move(started);
    QMetaObject::invokeMethod(this, &HandBrakeLocator::takeStartedSearch, Qt::QueuedConnection);
}

void HandBrakeLocator::takeStartedSearch()
{
    // A search started again since then has put this one away.
    if (!startedSearch.valid())
        return;
    searchOutput = QString::fromLocal8Bit(startedSearch.get());
    decideWhenAnswered();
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
    // A first search started on its thread is short and is waited for.
    startedSearch = {};
    // Their answers no longer count; each session ends with everything it started before the
    // next goes.
    for (ProcessSession *search : std::exchange(searches, {})) {
        search->disconnect(this);
        delete search;
    }
}
