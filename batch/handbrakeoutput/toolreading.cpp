// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/handbrakeoutput/toolreading.h"

#include "core/plaintext.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QRegularExpression>

namespace {

constexpr qsizetype maxToolLineLength = 200;

// HandBrake counts in ticks of a 90 kHz clock.
constexpr double ticksPerSecond = 90000.0;

// The JSON document that begins the text; the log's lines that follow it are not part of it.
QJsonDocument leadingJson(const QByteArray &text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    return error.error == QJsonParseError::GarbageAtEnd
               ? QJsonDocument::fromJson(text.left(error.offset))
               : document;
}

// The ticks of a title's or chapter's Duration; none where it has no sound one.
std::optional<double> durationTicks(const QJsonValue &holder)
{
    const QJsonValue ticks = holder.toObject()
                                 .value(QStringLiteral("Duration"))
                                 .toObject()
                                 .value(QStringLiteral("Ticks"));
    if (!ticks.isDouble() || ticks.toDouble() < 0)
        return std::nullopt;
    return ticks.toDouble();
}

} // namespace

namespace HandBrakeOutput {

std::optional<int> signalOfStatus(int exitStatus)
{
    constexpr int shellSignalBase = 128;
    constexpr int highestSignal = 64;
    if (exitStatus < 0 && exitStatus >= -highestSignal)
        return -exitStatus;
    if (exitStatus > shellSignalBase && exitStatus <= shellSignalBase + highestSignal)
        return exitStatus - shellSignalBase;
    return std::nullopt;
}

bool mayPassAgain(int exitStatus, const QString &output)
{
    return signalOfStatus(exitStatus).has_value() ||
           output.contains(QStringLiteral("Input/output error")) ||
           output.contains(QStringLiteral("I/O error"), Qt::CaseInsensitive);
}

QString toolErrorLine(const QString &output)
{
    // HandBrakeCLI's own words for what stops it; the lines of its log around them are noise.
    static const QRegularExpression errorLine(
        QStringLiteral("^(Invalid .+|No title found.*|ERROR: .+|Encode failed.*)$"),
        QRegularExpression::MultilineOption);
    const QString line = errorLine.match(withDisplayLineBreaks(output)).captured(1).trimmed();
    return line.size() > maxToolLineLength ? line.left(maxToolLineLength) + QChar(0x2026) : line;
}

bool namesFullDisk(const QString &output)
{
    return output.contains(QStringLiteral("No space left on device"));
}

qint64 muxedBytes(const QString &conversionOutput)
{
    static const QRegularExpression muxed(
        QStringLiteral(R"(mux: track \d+, \d+ frames, (\d+) bytes)"));
    qint64 bytes = 0;
    for (const QRegularExpressionMatch &match : muxed.globalMatch(conversionOutput))
        bytes += match.captured(1).toLongLong();
    return bytes;
}

std::optional<double> scannedSeconds(const QByteArray &scanOutput)
{
    // A line of its own begins the title set; inside JSON a line break is always escaped, so no
    // name that the scan repeats can begin one.
    static const QByteArray marker("JSON Title Set:");
    qsizetype at = scanOutput.lastIndexOf("\n" + marker);
    at = at >= 0 ? at + 1 : (scanOutput.startsWith(marker) ? 0 : -1);
    if (at < 0)
        return std::nullopt;
    const std::optional<double> ticks =
        durationTicks(leadingJson(scanOutput.mid(at + marker.size()))
                          .object()
                          .value(QStringLiteral("TitleList"))
                          .toArray()
                          .at(0));
    if (!ticks)
        return std::nullopt;
    return *ticks / ticksPerSecond;
}

std::optional<double> intendedSeconds(const QString &conversionOutput,
                                      const QString &sourceFileName)
{
    // The marker ends a line of the log; the job's JSON begins on the next one.
    static const QRegularExpression jobMarker(QStringLiteral(R"(^\[\d\d:\d\d:\d\d\] json job:\n)"),
                                              QRegularExpression::MultilineOption);
    for (const QRegularExpressionMatch &marker : jobMarker.globalMatch(conversionOutput)) {
        const QJsonDocument document =
            leadingJson(conversionOutput.mid(marker.capturedEnd()).toUtf8());
        const QJsonObject source = document.object().value(QStringLiteral("Source")).toObject();
        if (QFileInfo(source.value(QStringLiteral("Path")).toString()).fileName() != sourceFileName)
            continue;
        const QJsonObject range = source.value(QStringLiteral("Range")).toObject();
        if (range.value(QStringLiteral("Type")).toString() != QStringLiteral("chapter"))
            return std::nullopt;
        const QJsonArray chapters = document.object()
                                        .value(QStringLiteral("Destination"))
                                        .toObject()
                                        .value(QStringLiteral("ChapterList"))
                                        .toArray();
        // The range counts chapters from 1.
        const qsizetype first = range.value(QStringLiteral("Start")).toInteger();
        const qsizetype last = range.value(QStringLiteral("End")).toInteger();
        if (first < 1 || last < first || last > chapters.size())
            return std::nullopt;
        double ticks = 0;
        for (qsizetype chapter = first - 1; chapter < last; ++chapter) {
            const std::optional<double> duration = durationTicks(chapters.at(chapter));
            if (!duration)
                return std::nullopt;
            ticks += *duration;
        }
        return ticks / ticksPerSecond;
    }
    return std::nullopt;
}

} // namespace HandBrakeOutput
