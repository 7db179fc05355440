#include "startup/handbrakelocator.h"

#include "core/shellquoting.h"

#include <QProcess>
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

void HandBrakeLocator::locateHandBrakeCLI()
{
    searchOutput.reset();
    flatpakListOutput.reset();
    runShellCommand(QString::fromLatin1(HandBrakeSearch::searchCommand), searchOutput);
    runShellCommand(QString::fromLatin1(HandBrakeSearch::flatpakListCommand), flatpakListOutput);
}

void HandBrakeLocator::decideOnceBothAnswered()
{
    if (!searchOutput || !flatpakListOutput)
        return;
    const QString listOutput = *std::exchange(flatpakListOutput, std::nullopt);
    const QString search = *std::exchange(searchOutput, std::nullopt);
    const auto nativeSearch = [] {
        return QStandardPaths::findExecutable(
            QString::fromLatin1(HandBrakeSearch::nativeProgramName));
    };
    emit located(decideToolLocation(
        search, [&listOutput] { return listOutput; }, nativeSearch));
}

void HandBrakeLocator::runShellCommand(const QString &command, std::optional<QString> &output)
{
    auto *process = new QProcess(this);
    process->setProcessChannelMode(QProcess::MergedChannels);
    const auto finish = [this, process, &output] {
        output = QString::fromLocal8Bit(process->readAll());
        process->deleteLater();
        decideOnceBothAnswered();
    };
    connect(process, &QProcess::finished, this, finish);
    // A shell that cannot start never emits finished(); its output is empty.
    connect(process, &QProcess::errorOccurred, this, [finish](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            finish();
    });
    process->start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), command});
}
