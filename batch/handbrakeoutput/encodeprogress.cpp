// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/handbrakeoutput/encodeprogress.h"

#include <QRegularExpression>

namespace {

// Past this a line without an end is no progress line; keeping its tail bounds the memory.
constexpr qsizetype longestLine = 4096;

} // namespace

bool EncodeProgressParser::feed(QStringView piece)
{
    bool changed = false;
    qsizetype start = 0;
    for (qsizetype i = 0; i < piece.size(); ++i) {
        if (piece.at(i) != u'\r' && piece.at(i) != u'\n')
            continue;
        pendingLine += piece.mid(start, i - start);
        changed = readLine(pendingLine, LineState::Ended) || changed;
        pendingLine.clear();
        start = i + 1;
    }
    pendingLine += piece.mid(start);
    if (pendingLine.size() > longestLine)
        pendingLine = pendingLine.right(longestLine);
    return readLine(pendingLine, LineState::Unended) || changed;
}

void EncodeProgressParser::reset()
{
    pendingLine.clear();
    filePercent = 0;
    etaText.clear();
}

bool EncodeProgressParser::readLine(QStringView line, LineState state)
{
    // Log lines on standard error can run into a progress line, so the pattern may sit
    // anywhere; the last one of a line is the newest.
    static const QRegularExpression progressPattern(QStringLiteral(
        R"(Encoding: task (\d+) of (\d+), (\d+(?:\.\d+)?) %(?: \([^)]*ETA (\d+h\d+m\d+s)\))?)"));
    QRegularExpressionMatch last;
    for (const QRegularExpressionMatch &match : progressPattern.globalMatch(line))
        last = match;
    if (!last.hasMatch())
        return false;

    const int task = last.capturedView(1).toInt();
    const int tasks = last.capturedView(2).toInt();
    const double taskPercent = last.capturedView(3).toDouble();
    if (tasks < 1 || task < 1 || task > tasks || taskPercent > 100)
        return false;
    const double percent = ((task - 1) * 100.0 + taskPercent) / tasks;
    const QString eta =
        last.hasCaptured(4) || state == LineState::Ended ? last.captured(4) : etaText;
    if (percent == filePercent && eta == etaText)
        return false;
    filePercent = percent;
    etaText = eta;
    return true;
}
