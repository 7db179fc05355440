// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "batch/run/runendnotice.h"

#include <QString>

// A run's report as the message window shows it: the line of counts, then every reason line (one
// for each failed or refused file, and the run's other notes), and only below all of them the
// details behind each failure, each under its file's reason line again. The lines are the
// report's own, carriage returns and all; only their order differs.
QString reasonsFirstReport(const RunOutcome &outcome);
