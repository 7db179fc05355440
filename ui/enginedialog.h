#pragma once

#include "startup/enginesetting.h"

#include <QDialog>

class QRadioButton;
class QSpinBox;

// The choice of where batches run: this computer one file at a time (the program itself), or
// this computer several files at once (through GNU parallel).
class EngineDialog : public QDialog
{
    Q_OBJECT

public:
    explicit EngineDialog(const EngineSetting &current, QWidget *parent = nullptr);

    // The choice as the dialog shows it now.
    EngineSetting chosen() const;

    QRadioButton *oneAtATime;
    QRadioButton *severalAtOnce;
    QSpinBox *jobCount;
};
