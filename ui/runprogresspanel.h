// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "batch/run/endaction.h"

#include <QSet>
#include <QString>
#include <QWidget>

struct BatchProgress;
class QComboBox;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;

// The lower part of the message window during a batch run: the current file, its percentage
// and estimate, a bar for the file and one for the whole batch with its estimate, the files
// still to convert, what follows the batch ("When done"), and the Pause and Stop buttons. Where
// several files convert at once, a list of a line for each of them takes the current file's
// place; it scrolls beyond three lines, so that the window keeps its size on the screen.
class RunProgressPanel : public QWidget
{
    Q_OBJECT

public:
    explicit RunProgressPanel(QWidget *parent = nullptr);

    // Gives the captions access keys that the window's other ones leave free.
    void giveAccessKeys(const QSet<QChar> &taken);
    void setProgress(const BatchProgress &progress);

    QLabel *fileLabel;
    QProgressBar *fileBar;
    QLabel *percentLabel;
    // The files under way where several convert at once; hidden otherwise.
    QListWidget *jobList;
    // The lines that the list of files under way shows before it scrolls: no more than the
    // one file's line, bar and percentage line take.
    static constexpr int jobListLines = 3;
    QProgressBar *batchBar;
    QLabel *batchPercentLabel;
    QLabel *remainingLabel;
    // Starts at "Do nothing" for every run.
    QComboBox *whenDoneChoice;
    QPushButton *pauseButton;
    QPushButton *stopButton;
    QLabel *whenDoneCaption;

signals:
    // Pause (true) or Resume (false) was pressed.
    void pauseToggled(bool pause);
    void whenDoneChosen(WhenDone choice);
    // Pressed once; the button stays disabled until the run ends.
    void stopPressed();

private:
    void showJobsUnderWay(const BatchProgress &progress);

    // The two captions of the pause button, which takes turns with them.
    QString pauseCaption;
    QString resumeCaption;
};
