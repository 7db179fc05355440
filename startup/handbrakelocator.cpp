#include "startup/handbrakelocator.h"

#include "core/shellquoting.h"

#include <QProcess>
#include <QStandardPaths>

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
    const auto finish = [this, process, &output] {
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
}
