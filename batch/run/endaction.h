// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "batch/run/runendnotice.h"

#include <QMetaType>
#include <QObject>
#include <QString>
#include <QTimer>

// What the program does once a batch has ended, as the user chose for this run.
enum class WhenDone
{
    Nothing,
    Quit,
    Suspend,
    PowerOff
};

Q_DECLARE_METATYPE(WhenDone)

// Whether the choice acts after this end: not after the user's Stop.
bool endActionFollows(WhenDone choice, const RunOutcome &outcome);

// The notice during the countdown: "The batch is done. The computer will be suspended in 42 s."
QString endActionNotice(WhenDone choice, int secondsLeft);

// The time the user has to cancel the end action, announced second by second.
class EndActionCountdown : public QObject
{
    Q_OBJECT

public:
    static constexpr int noticeSeconds = 60;

    explicit EndActionCountdown(int seconds = noticeSeconds, QObject *parent = nullptr);

    // Starts anew: ticked() at once and after each second, then due(). Does nothing for
    // WhenDone::Nothing.
    void start(WhenDone choice);
    // Nothing follows; does nothing when no countdown runs.
    void cancel();
    bool isCounting() const { return clock.isActive(); }

signals:
    void ticked(WhenDone choice, int secondsLeft);
    void due(WhenDone choice);

private:
    void tick();

    const int seconds;
    WhenDone action = WhenDone::Nothing;
    int secondsLeft = 0;
    QTimer clock;
};
