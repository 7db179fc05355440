// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/toolcommand.h"
#include "startup/toolpresets.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class ProcessSession;

// Asks the installed HandBrakeCLI for its version, then for its preset list and its encoders
// unless the cache folder already holds the answer for that version on this computer; the
// answer is kept there. Runs without blocking the event loop; a query still running when the
// object goes is ended with everything it started.
class ToolPresetQuery : public QObject
{
    Q_OBJECT

public:
    explicit ToolPresetQuery(const QString &cacheFolder, QObject *parent = nullptr);
    ~ToolPresetQuery() override;

    // Asks the tool that the command starts; an earlier question no longer answers.
    void ask(const ToolCommand &toolCommand);
    bool isAsking() const { return running != nullptr; }
    // Where the facts of the last answer are kept (empty when the version was not read).
    QString factsFile() const { return cacheFile; }

signals:
    // The facts; the catalogue is empty when the tool's list could not be read. fromCache
    // tells that the tool was not asked for its list.
    void answered(const ToolPresetFacts &facts, bool fromCache);

private:
    void run(const QString &arguments, std::function<void(const QString &)> then);
    void versionRead(const QString &output);

    const QString cacheFolder;
    ToolCommand tool;
    QString cacheFile;
    ToolPresetFacts facts;
    std::unique_ptr<ProcessSession> running;
};
