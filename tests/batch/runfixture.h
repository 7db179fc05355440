// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "batch/result/workfolders.h"
#include "batch/run/batchrun.h"
#include "core/app.h"
#include "core/shellquoting.h"
#include "intake/fileentrybuilder.h"
#include "testchoices.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QSignalSpy>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>

// Records what a run tells as "started", "takenUp:<entry>", "fileEnded:<entry>",
// "ended:<final text>" and "finished".
class RunRecorder : public QObject
{
public:
    RunRecorder(BatchRun &run, const App &application)
        : app(application)
    {
        connect(&run, &BatchRun::started, this, [this] { record(QStringLiteral("started")); });
        connect(&run, &BatchRun::fileTakenUp, this,
                [this](int entry) { record(QStringLiteral("takenUp"), QString::number(entry)); });
        connect(&run, &BatchRun::fileEnded, this,
                [this](int entry) { record(QStringLiteral("fileEnded"), QString::number(entry)); });
        connect(&run, &BatchRun::ended, this, [this](const RunOutcome &outcome) {
            outcomes << outcome;
            record(QStringLiteral("ended"), outcome.finalText);
        });
        connect(&run, &BatchRun::finished, this, [this] {
            events << QStringLiteral("finished");
            processingAtFinish = app.isProcessing;
        });
    }

    QStringList events;
    QList<RunOutcome> outcomes;
    // Whether isProcessing was true at every event before finished(), and false at it.
    bool processingAtEveryEvent = true;
    bool processingAtFinish = false;
    // Runs after each event is recorded, as a handler would in the moment that follows.
    std::function<void(const QString &event)> onEvent;

    // The arguments of the events called `name`, in order.
    QStringList argumentsOf(const QString &name) const
    {
        QStringList arguments;
        const QString prefix = name + u':';
        for (const QString &event : events)
            if (event.startsWith(prefix))
                arguments << event.mid(prefix.size());
        return arguments;
    }
    // The report or notice that the last run shows in the message window; empty when it showed
    // its finished text in the status line or none ended.
    QString lastMessage() const
    {
        return outcomes.isEmpty() || outcomes.last().inStatusLine ? QString()
                                                                  : outcomes.last().finalText;
    }
    // The finished text of the last run; empty when it showed a message instead.
    QString lastStatus() const
    {
        return outcomes.isEmpty() || !outcomes.last().inStatusLine ? QString()
                                                                   : outcomes.last().finalText;
    }

private:
    void record(const QString &name, const QString &argument = {})
    {
        processingAtEveryEvent = processingAtEveryEvent && app.isProcessing;
        const QString event = argument.isNull() ? name : name + u':' + argument;
        events << event;
        if (onEvent)
            onEvent(event);
    }

    const App &app;
};

// The names of the files with content in the work folders of an output folder: results that
// the run has written and not yet placed.
inline QStringList resultsInWorkFolders(const QString &outputFolder)
{
    QStringList found;
    const QDir out(outputFolder);
    for (const QString &folder :
         out.entryList({WorkFolders::namePrefix() + u'*'}, QDir::Dirs | QDir::Hidden))
        for (const QString &file : QDir(out.filePath(folder)).entryList(QDir::Files))
            if (QFileInfo(out.filePath(folder + u'/' + file)).size() > 0)
                found << file;
    return found;
}

// Runs processBatch() to its end; empty, or what went wrong with the run's end.
inline QString runToItsEnd(BatchRun &run, const App &app, const RunRecorder &recorder,
                           int timeoutMs = 120000)
{
    QSignalSpy finished(&run, &BatchRun::finished);
    run.processBatch();
    // A run with nothing to convert ends within processBatch().
    if (finished.isEmpty() && !finished.wait(timeoutMs))
        return QStringLiteral("the run did not finish");
    if (finished.size() != 1)
        return QStringLiteral("finished() came %1 times").arg(finished.size());
    if (app.isProcessing || !app.cleanList || run.isRunning())
        return QStringLiteral("the end-of-run state is wrong");
    if (!recorder.processingAtEveryEvent || recorder.processingAtFinish)
        return QStringLiteral("isProcessing was wrong during the run");
    return {};
}

// The ground of a run test with a stand-in converter: a fresh temporary folder with videos/ and
// out/, the batch state with the tool, the "write" preset and .mkv, and out/ as the chosen
// folder.
class RunFixture
{
protected:
    // Makes everything anew; false when the folder cannot be made.
    bool makeFixture(const ToolCommand &tool)
    {
        dir = std::make_unique<QTemporaryDir>();
        if (!dir->isValid() || !QDir(dir->path()).mkdir(QStringLiteral("videos")) ||
            !QDir(dir->path()).mkdir(QStringLiteral("out")))
            return false;
        app = std::make_unique<App>();
        app->theToolPath = tool;
        app->thePreset = QStringLiteral("write");
        app->theExtension = QStringLiteral(".mkv");
        choices = TestChoices{};
        choices.folder = dir->filePath(QStringLiteral("out")) + u'/';
        return true;
    }

    // A source file below the test folder, added to the list as found in `subfolder` of an
    // added folder; its plain path.
    QString makeSource(const QString &relativePath, const QByteArray &content = "source",
                       const QString &subfolder = {})
    {
        const QString path = dir->filePath(relativePath);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(content);
        app->theFiles << makeFileEntry(path, subfolder);
        return path;
    }

    // Where a source of this name is converted to in out/, or in that subfolder of out/.
    QString outputOf(const QString &name, const QString &subfolder = {}) const
    {
        const QString folder = subfolder.isEmpty() ? QStringLiteral("out/")
                                                   : QStringLiteral("out/") + subfolder + u'/';
        return dir->filePath(folder + QFileInfo(name).completeBaseName() + app->theExtension);
    }

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<App> app;
    TestChoices choices;
};
