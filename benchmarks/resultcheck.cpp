// SPDX-License-Identifier: GPL-3.0-or-later
// The check of one converted result, as the batch run makes it: the time it adds after the
// conversion.
// Usage: bench_resultcheck <result> <source>
#include "batch/resultcheck.h"
#include "measure.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: %s <result> <source>\n", argv[0]);
        return 2;
    }
    QList<double> times;
    BatchRunRules::ConversionCheck::Verdict verdict{};
    for (int run = 0; run < 5; ++run) {
        ResultCheck check(
            {QStringLiteral("HandBrakeCLI"), arguments.at(1), arguments.at(2), 0, false});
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
    Measure::report("whole", verdict == BatchRunRules::ConversionCheck::Verdict::Whole ? 1 : 0);
    return 0;
}
