#pragma once

#include <QWidget>

struct BatchProgress;
class QLabel;
class QProgressBar;
class QPushButton;

// The lower part of the message window during a batch run: the current file, its percentage
// and estimate, a bar for the file and one for the whole batch, the files still to convert,
// and the Stop button.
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
    QLabel *remainingLabel;
    QPushButton *stopButton;

signals:
    // Pressed once; the button stays disabled until the run ends.
    void stopPressed();
};
