// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

// One piece of a run's report: the lines that say what happened (a failed file's first line
// names the file and the reason), and the details behind them (the converter's output), which
// may be empty. Lines end with a carriage return.
struct ReportPart
{
    QString leadLines;
    QString details{};

    bool operator==(const ReportPart &) const = default;
};

// A run's report as the run adds to it: its text in the order the lines came, and the same
// lines as parts, so that a window can show every reason before any details.
class RunReport
{
public:
    // Lines that say what happened, without details.
    RunReport &operator+=(const QString &leadLines);
    // A failed or refused file's lines: the first one names the file and the reason, the rest
    // are its details.
    void addFailure(const QString &reportLines);
    // Lines that come before all the others.
    void prepend(const QString &leadLines);
    void clear() { reportParts.clear(); }

    bool isEmpty() const;
    // Every line in the order it came.
    QString text() const;
    const QList<ReportPart> &parts() const { return reportParts; }

private:
    QList<ReportPart> reportParts;
};
