// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/run/endaction.h"

#include <QCoreApplication>

// Decides whether something follows a batch's end, words the notice for it and counts the seconds
// down. start() arms a repeating one-second timer that drives tick(), which emits ticked() while
// seconds remain and then due() once. The countdown performs no action itself; that is left to
// whoever receives due().
bool endActionFollows(WhenDone choice, const RunOutcome &outcome)
{
    return choice != WhenDone::Nothing && !outcome.stopped;
}

QString endActionNotice(WhenDone choice, int secondsLeft)
{
    switch (choice) {
    case WhenDone::Quit:
        return QCoreApplication::translate("EndAction",
                                           "The batch is done. ReelBatcher quits in %1 s.")
            .arg(secondsLeft);
    case WhenDone::Suspend:
        return QCoreApplication::translate(
                   "EndAction", "The batch is done. The computer will be suspended in %1 s.")
            .arg(secondsLeft);
    case WhenDone::PowerOff:
        return QCoreApplication::translate(
                   "EndAction", "The batch is done. The computer will be powered off in %1 s.")
            .arg(secondsLeft);
    case WhenDone::Nothing:
        break;
    }
    return {};
}

EndActionCountdown::EndActionCountdown(int countdownSeconds, QObject *parent)
    : QObject(parent)
    , seconds(countdownSeconds)
{
    clock.setInterval(1000);
    connect(&clock, &QTimer::timeout, this, &EndActionCountdown::tick);
}

void EndActionCountdown::start(WhenDone choice)
{
    clock.stop();
    if (choice == WhenDone::Nothing)
        return;
    action = choice;
    secondsLeft = seconds;
    clock.start();
    emit ticked(action, secondsLeft);
}

void EndActionCountdown::cancel()
{
    clock.stop();
}

void EndActionCountdown::tick()
{
    // From 60, start() announces 60 and this branch 59 down to 1; the 60th timeout goes on to
    // due().
    if (--secondsLeft > 0) {
        emit ticked(action, secondsLeft);
        return;
    }
    // The timer repeats, so without this stop due() would come again a second later.
    clock.stop();
    emit due(action);
}
