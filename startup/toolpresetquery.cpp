// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/toolpresetquery.h"

#include "core/commandline.h"
#include "core/processsession.h"

#include <QProcessEnvironment>

// Puts up to three questions to a command-line tool, one shell process after another, and gathers
// the output into one set of facts. ask() starts with the version; versionRead() then answers from
// the cache file of that version or goes on to the preset list and the help text. run() starts
// each process and hands its output to the next step, while `running` holds the one process whose
// end still counts.
ToolPresetQuery::ToolPresetQuery(const QString &cacheFolderPath, QObject *parent)
    : QObject(parent)
    , cacheFolder(cacheFolderPath)
{}

// Defined here, where ProcessSession is a complete type, as the unique_ptr needs that to delete
// it.
ToolPresetQuery::~ToolPresetQuery() = default;

void ToolPresetQuery::ask(const ToolCommand &toolCommand)
{
    tool = toolCommand;
    cacheFile.clear();
    facts = {};
    run(QStringLiteral("--version"), [this](const QString &output) { versionRead(output); });
}

void ToolPresetQuery::versionRead(const QString &output)
{
    facts.version = toolVersion(output);
    if (!facts.version.isEmpty()) {
        cacheFile = toolFactsFile(cacheFolder, toolPrefix(tool), facts.version);
        if (const std::optional<ToolPresetFacts> kept = readToolFacts(cacheFile);
            kept && kept->version == facts.version) {
            emit answered(*kept, true);
            return;
        }
    }
    // The facts are whole only after both answers, so the help is asked for inside the list's
    // handler. They are kept only with a version and a catalogue, since readToolFacts() refuses a
    // file that lacks either.
    run(QStringLiteral("--preset-list"), [this](const QString &listOutput) {
        facts.catalogue = presetsFromToolList(listOutput);
        run(QStringLiteral("--help"), [this](const QString &helpOutput) {
            facts.videoEncoders = videoEncodersFromHelp(helpOutput);
            if (!cacheFile.isEmpty() && !facts.catalogue.isEmpty())
                writeToolFacts(cacheFile, facts);
            emit answered(facts, false);
        });
    });
}

void ToolPresetQuery::run(const QString &arguments, std::function<void(const QString &)> then)
{
    auto session = std::make_unique<ProcessSession>(QByteArray(), nullptr);
    session->leader().setProcessChannelMode(QProcess::MergedChannels);
    ProcessSession *started = session.get();
    connect(started, &ProcessSession::leaderFinished, this, [this, started, then] {
        // A session that a later ask() has replaced no longer answers.
        if (running.get() != started)
            return;
        const QString output = QString::fromLocal8Bit(started->leader().readAll());
        // The session goes once its signal has returned.
        running.release()->deleteLater();
        // `running` is empty by now, so the next step can start its own process, and isAsking() is
        // already false when answered() is emitted.
        then(output);
    });
    running = std::move(session);
    // The tool's prefix is shell text, hence the shell; with /dev/null as its input the tool
    // cannot wait for something to be typed.
    started->start(
        QStringLiteral("/bin/sh"),
        {QStringLiteral("-c"), toolPrefix(tool) + u' ' + arguments + QStringLiteral(" </dev/null")},
        QProcessEnvironment::systemEnvironment());
}
