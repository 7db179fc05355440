// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/toolcommand.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class ProcessSession;

// How HandBrakeCLI starts, and whether one of the tests found it.
struct ToolLocation
{
    ToolCommand tool;
    bool found = false;

    bool operator==(const ToolLocation &) const = default;
};

namespace HandBrakeSearch {
inline constexpr char searchCommand[] = "which fr.handbrake.HandBrakeCLI";
inline constexpr char flatpakListCommand[] = "flatpak list --app | grep -i HandBrakeCLI";
inline constexpr char flatpakRunPrefix[] = "flatpak run fr.handbrake.HandBrakeCLI";
inline constexpr char nativeProgramName[] = "HandBrakeCLI";
} // namespace HandBrakeSearch

// First test: the search command printed the path of the Flatpak launcher ("no " in its output
// means a search tool reporting that it found nothing).
bool searchFindsTool(const QString &searchOutput);

// Second test: the Flatpak application list names HandBrakeCLI.
bool flatpakListShowsTool(const QString &flatpakListOutput);

// The whole decision. The fall-back output is asked for only when the search fails, the native
// search only when the Flatpak list fails too; the native search returns an absolute path or
// nothing. A found path is the tool's one plain word, whatever characters it holds; when nothing
// is found the word is the trimmed search output.
ToolLocation decideToolLocation(const QString &searchOutput,
                                const std::function<QString()> &flatpakListOutput,
                                const std::function<QString()> &nativeToolPath);

// Runs the searches through /bin/sh without blocking the event loop and emits located() once.
// The Flatpak list runs only when the first search failed; the native search looks through the
// search path. Each shell runs in a session of its own, so that a search still running when
// the locator goes (or searches again) is ended with everything it started.
class HandBrakeLocator : public QObject
{
    Q_OBJECT

public:
    explicit HandBrakeLocator(QObject *parent = nullptr);
    ~HandBrakeLocator() override;

    void locateHandBrakeCLI();
    // Whether a search still runs.
    bool isSearching() const;

signals:
    void located(const ToolLocation &location);

private:
    void runShellCommand(const QString &command, std::optional<QString> &output);
    void decideWhenAnswered();
    void endSearches();

    bool decided = false;
    bool flatpakListStarted = false;
    std::optional<QString> searchOutput;
    std::optional<QString> flatpakListOutput;
    QList<ProcessSession *> searches;
};
