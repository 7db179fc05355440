#include "ui/runprogresspanel.h"

#include "batch/batchprogress.h"

#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace {

// The bars count tenths of a percent, as the percentage line shows them.
constexpr int barSteps = 1000;

QLabel *plainLabel(const QString &name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QProgressBar *progressBar(const QString &name, const QString &accessibleName, QWidget *parent)
{
    auto *bar = new QProgressBar(parent);
    bar->setObjectName(name);
    bar->setAccessibleName(accessibleName);
    bar->setRange(0, barSteps);
    bar->setValue(0);
    return bar;
}

int barValue(double percent)
{
    return qBound(0, qRound(percent * barSteps / 100.0), barSteps);
}

} // namespace

RunProgressPanel::RunProgressPanel(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("RunProgressPanel"));

    fileLabel = plainLabel(QStringLiteral("fileLabel"), this);
    // A long path is cut at the window's edge rather than widening the window.
    fileLabel->setWordWrap(true);
    fileLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    fileBar = progressBar(QStringLiteral("fileBar"), tr("Current file"), this);
    percentLabel = plainLabel(QStringLiteral("percentLabel"), this);
    auto *batchCaption = plainLabel(QStringLiteral("batchCaption"), this);
    batchCaption->setText(tr("All files:"));
    batchBar = progressBar(QStringLiteral("batchBar"), tr("All files"), this);
    remainingLabel = plainLabel(QStringLiteral("remainingLabel"), this);
    stopButton = new QPushButton(tr("Stop"), this);
    stopButton->setObjectName(QStringLiteral("stopButton"));
    stopButton->setAccessibleName(stopButton->text());
    stopButton->setToolTip(tr("Stop the conversion; the files not yet converted stay in the "
                              "list for a later run"));
    stopButton->setAutoDefault(false);

    // Lined up with the message text above, which starts 96 points from the left.
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(96, 0, 20, 16);
    grid->addWidget(fileLabel, 0, 0, 1, 2);
    grid->addWidget(fileBar, 1, 0, 1, 2);
    grid->addWidget(percentLabel, 2, 0, 1, 2);
    grid->addWidget(batchCaption, 3, 0, 1, 2);
    grid->addWidget(batchBar, 4, 0, 1, 2);
    grid->addWidget(remainingLabel, 5, 0);
    grid->addWidget(stopButton, 5, 1, Qt::AlignRight);
    grid->setColumnStretch(0, 1);

    connect(stopButton, &QPushButton::clicked, this, [this] {
        stopButton->setEnabled(false);
        emit stopPressed();
    });
}

void RunProgressPanel::setProgress(const BatchProgress &progress)
{
    fileLabel->setText(progress.fileLine());
    fileBar->setValue(barValue(progress.filePercent));
    percentLabel->setText(progress.percentLine());
    batchBar->setValue(barValue(progress.batchPercent()));
    remainingLabel->setText(progress.remainingLine());
}
