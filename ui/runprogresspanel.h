// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "batch/endaction.h"

#include <QWidget>

struct BatchProgress;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;

// The lower part of the message window during a batch run: the current file, its percentage
// and estimate, a bar for the file and one for the whole batch with its estimate, the files
// still to convert, what follows the batch ("When done"), and the Pause and Stop buttons.
class RunProgressPanel : public QWidget
{
    Q_OBJECT

public:
    explicit RunProgressPanel(QWidget *parent = nullptr);

    void setProgress(const BatchProgress &progress);

    QLabel *fileLabel;
    QProgressBar *fileBar;
    QLabel *percentLabel;
    QProgressBar *batchBar;
    QLabel *batchPercentLabel;
    QLabel *remainingLabel;
    // Starts at "Do nothing" for every run.
    QComboBox *whenDoneChoice;
    QPushButton *pauseButton;
    QPushButton *stopButton;

signals:
    // Pause (true) or Resume (false) was pressed.
    void pauseToggled(bool pause);
    void whenDoneChosen(WhenDone choice);
    // Pressed once; the button stays disabled until the run ends.
    void stopPressed();
};
