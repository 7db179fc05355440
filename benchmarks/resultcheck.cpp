// SPDX-License-Identifier: GPL-3.0-or-later
// The check of one converted result, as the batch run makes it from the conversion's log: the
// time it adds after the conversion.
// Usage: bench_resultcheck <result> <source> <conversion log>
#include "batch/result/resultcheck.h"
#include "batch/handbrakeoutput/toolreading.h"
#include "batch/result/conversioncheck.h"
#include "measure.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 4) {
        std::fprintf(stderr, "usage: %s <result> <source> <conversion log>\n", argv[0]);
        return 2;
    }
    QFile logFile(arguments.at(3));
    if (!logFile.open(QIODevice::ReadOnly))
        return 1;
    const QString log = QString::fromUtf8(logFile.readAll());
    const std::optional<double> intended =
        HandBrakeOutput::intendedSeconds(log, QFileInfo(arguments.at(2)).fileName());
    // The run scans the source only when the log has no job: this measures the run's own path.
    if (!intended) {
        std::fprintf(stderr, "the conversion's log holds no job description\n");
        return 1;
    }
    QList<double> times;
    ConversionVerdict::ConversionCheck::Verdict verdict{};
    for (int run = 0; run < 5; ++run) {
        ResultCheck check({ToolCommand(QStringLiteral("HandBrakeCLI")), arguments.at(1),
                           arguments.at(2), HandBrakeOutput::muxedBytes(log), false, intended});
        QObject::connect(&check, &ResultCheck::done, &application, &QCoreApplication::quit);
        QElapsedTimer timer;
        timer.start();
        check.start();
        application.exec();
        times << double(timer.elapsed());
        verdict = check.outcome().verdict;
    }
    std::sort(times.begin(), times.end());
    Measure::report("check_ms", times.at(times.size() / 2));
    Measure::report("whole", verdict == ConversionVerdict::ConversionCheck::Verdict::Whole ? 1 : 0);
    return 0;
}
