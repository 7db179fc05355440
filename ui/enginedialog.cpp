/*
 * Asks whether batches convert one file at a time or several at once, and how many. The
 * constructor sets two radio buttons and a number field from the current setting, and chosen turns
 * them back into a job count, where 1 stands for one at a time.
 */
#include "ui/enginedialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

EngineDialog::EngineDialog(const EngineSetting &current, QWidget *parent)
    : QDialog(parent)
    , oneAtATime(new QRadioButton(tr("this computer, one file at a time"), this))
    , severalAtOnce(new QRadioButton(tr("this computer, N files at once"), this))
    , jobCount(new QSpinBox(this))
{
    setObjectName(QStringLiteral("EngineDialog"));
    setWindowTitle(tr("Where batches run"));
    oneAtATime->setObjectName(QStringLiteral("OneAtATime"));
    severalAtOnce->setObjectName(QStringLiteral("SeveralAtOnce"));
    jobCount->setObjectName(QStringLiteral("JobCount"));
    // Starts at 2 because the other button covers 1. The range must be set before the value, which
    // is clamped to it: a count above the maximum is shown as the maximum.
    jobCount->setRange(2, maxJobsAtOnce());
    jobCount->setPrefix(tr("N = "));
    jobCount->setValue(current.runsOneAtATime() ? 2 : current.jobs);
    oneAtATime->setChecked(current.runsOneAtATime());
    severalAtOnce->setChecked(!current.runsOneAtATime());
    // The buttons are set before toggled is connected, so the first state of the field has to be
    // set by hand.
    jobCount->setEnabled(!current.runsOneAtATime());
    connect(severalAtOnce, &QRadioButton::toggled, jobCount, &QSpinBox::setEnabled);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *several = new QHBoxLayout;
    several->addWidget(severalAtOnce);
    several->addWidget(jobCount);
    several->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(oneAtATime);
    layout->addLayout(several);
    layout->addWidget(buttons);
}

EngineSetting EngineDialog::chosen() const
{
    // The field keeps its number while disabled, so it counts only when its button is checked.
    return {severalAtOnce->isChecked() ? jobCount->value() : 1};
}
