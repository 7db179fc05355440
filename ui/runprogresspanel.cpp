// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/runprogresspanel.h"

#include "batch/run/batchprogress.h"
#include "presentation/accesskeys.h"
#include "ui/captionkeys.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>

#include <cmath>

namespace {

// The bars count whole percents, as they show them: a screen reader reads the bar's value.
constexpr int barSteps = 100;

// Plain text matters because labels otherwise guess the format: a file name such as "<b>x</b>.wav"
// would be taken for markup and shown without its tags.
QLabel *plainLabel(const QString &name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// The value is set to 0 explicitly because a new QProgressBar starts below its minimum, with no
// progress to show. The accessible name tells the two otherwise alike bars apart for a screen
// reader.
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
    // Whole percents as the bar has always drawn them: 45.7 % fills and reads 45.
    return qBound(0, int(std::floor(percent * barSteps / 100.0)), barSteps);
}

} // namespace

RunProgressPanel::RunProgressPanel(QWidget *parent)
    : QWidget(parent)
    , pauseCaption(tr("Pause"))
    , resumeCaption(tr("Resume"))
{
    setObjectName(QStringLiteral("RunProgressPanel"));
    // No taller than its lines: height that the window has to spare goes to the text, and a
    // window that its lines fit need not grow past them.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);

    fileLabel = plainLabel(QStringLiteral("fileLabel"), this);
    // A long path is cut at the window's edge rather than widening the window.
    fileLabel->setWordWrap(true);
    fileLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    fileBar = progressBar(QStringLiteral("fileBar"), tr("Current file"), this);
    percentLabel = plainLabel(QStringLiteral("percentLabel"), this);
    jobList = new QListWidget(this);
    jobList->setObjectName(QStringLiteral("jobList"));
    jobList->setAccessibleName(tr("Files under way"));
    jobList->setSelectionMode(QAbstractItemView::NoSelection);
    // A long name is cut in its middle, so that its percentage stays in view.
    jobList->setTextElideMode(Qt::ElideMiddle);
    jobList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    jobList->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    jobList->setVisible(false);
    auto *batchCaption = plainLabel(QStringLiteral("batchCaption"), this);
    batchCaption->setText(tr("All files:"));
    batchBar = progressBar(QStringLiteral("batchBar"), tr("All files"), this);
    batchPercentLabel = plainLabel(QStringLiteral("batchPercentLabel"), this);
    remainingLabel = plainLabel(QStringLiteral("remainingLabel"), this);
    whenDoneCaption = plainLabel(QStringLiteral("whenDoneCaption"), this);
    whenDoneCaption->setText(tr("When done:"));
    whenDoneChoice = new QComboBox(this);
    whenDoneChoice->setObjectName(QStringLiteral("whenDoneChoice"));
    whenDoneChoice->setAccessibleName(tr("When done"));
    whenDoneChoice->addItem(tr("Do nothing"), QVariant::fromValue(WhenDone::Nothing));
    whenDoneChoice->addItem(tr("Quit the program"), QVariant::fromValue(WhenDone::Quit));
    whenDoneChoice->addItem(tr("Suspend"), QVariant::fromValue(WhenDone::Suspend));
    whenDoneChoice->addItem(tr("Power off"), QVariant::fromValue(WhenDone::PowerOff));
    whenDoneCaption->setBuddy(whenDoneChoice);
    pauseButton = new QPushButton(pauseCaption, this);
    pauseButton->setObjectName(QStringLiteral("pauseButton"));
    pauseButton->setAccessibleName(pauseButton->text());
    pauseButton->setCheckable(true);
    pauseButton->setAutoDefault(false);
    stopButton = new QPushButton(tr("Stop"), this);
    stopButton->setObjectName(QStringLiteral("stopButton"));
    stopButton->setAccessibleName(stopButton->text());
    stopButton->setToolTip(tr("Stop the conversion; the files not yet converted stay in the "
                              "list for a later run"));
    stopButton->setAutoDefault(false);

    // Lined up with the message text above, which starts 96 points from the left.
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(96, 0, 20, 16);
    grid->addWidget(fileLabel, 0, 0, 1, 3);
    grid->addWidget(fileBar, 1, 0, 1, 3);
    grid->addWidget(percentLabel, 2, 0, 1, 3);
    grid->addWidget(jobList, 2, 0, 1, 3);
    grid->addWidget(batchCaption, 3, 0, 1, 3);
    grid->addWidget(batchBar, 4, 0, 1, 3);
    grid->addWidget(batchPercentLabel, 5, 0, 1, 3);
    auto *whenDoneRow = new QHBoxLayout;
    whenDoneRow->addWidget(whenDoneCaption);
    whenDoneRow->addWidget(whenDoneChoice);
    whenDoneRow->addStretch();
    grid->addLayout(whenDoneRow, 6, 0, 1, 3);
    // The count has a line of its own, so that a long one in a narrow window leaves the buttons
    // their room.
    grid->addWidget(remainingLabel, 7, 0, 1, 3);
    grid->addWidget(pauseButton, 8, 1, Qt::AlignRight);
    grid->addWidget(stopButton, 8, 2, Qt::AlignRight);
    grid->setColumnStretch(0, 1);

    connect(whenDoneChoice, &QComboBox::activated, this,
            [this] { emit whenDoneChosen(whenDoneChoice->currentData().value<WhenDone>()); });
    connect(pauseButton, &QPushButton::clicked, this, &RunProgressPanel::pauseToggled);
    connect(stopButton, &QPushButton::clicked, this, [this] {
        stopButton->setEnabled(false);
        pauseButton->setEnabled(false);
        emit stopPressed();
    });
}

void RunProgressPanel::giveAccessKeys(const QSet<QChar> &taken)
{
    QSet<QChar> keys = giveCaptionKeys({whenDoneCaption, pauseButton, stopButton}, taken);
    pauseCaption = pauseButton->text();
    // Resume takes the place of Pause, so it may have its letter, but no other one.
    keys.remove(accessKeyOf(pauseCaption));
    resumeCaption = withAccessKeys({tr("Resume")}, keys).constFirst();
}

void RunProgressPanel::setProgress(const BatchProgress &progress)
{
    fileLabel->setText(progress.waitText.isEmpty() ? progress.fileLine() : progress.waitText);
    fileBar->setValue(barValue(progress.filePercent));
    percentLabel->setText(progress.percentLine());
    showJobsUnderWay(progress);
    batchBar->setValue(barValue(progress.batchPercent()));
    batchPercentLabel->setText(progress.batchPercentLine());
    remainingLabel->setText(progress.remainingLine());
    pauseButton->setChecked(progress.paused);
    pauseButton->setText(progress.paused ? resumeCaption : pauseCaption);
    pauseButton->setAccessibleName(withoutAccessKey(pauseButton->text()));
    if (!progress.pauseOffered) {
        pauseButton->setEnabled(false);
        pauseButton->setToolTip(tr("Conversions on other computers cannot be paused from here; "
                                   "Stop ends them"));
    } else {
        pauseButton->setEnabled(stopButton->isEnabled());
        pauseButton->setToolTip(progress.paused
                                    ? tr("Let the held conversions go on")
                                    : tr("Hold the conversions where they are; the computer "
                                         "is free for other work until Resume"));
    }
}

void RunProgressPanel::showJobsUnderWay(const BatchProgress &progress)
{
    const bool several = !progress.jobsUnderWay.isEmpty();
    // A wait's reason stays in view above the files that it holds.
    fileLabel->setVisible(!several || !progress.waitText.isEmpty());
    fileBar->setVisible(!several);
    percentLabel->setVisible(!several);
    jobList->setVisible(several);
    if (!several)
        return;
    while (jobList->count() > progress.jobsUnderWay.size())
        delete jobList->takeItem(jobList->count() - 1);
    while (jobList->count() < progress.jobsUnderWay.size())
        jobList->addItem(new QListWidgetItem);
    for (int row = 0; row < jobList->count(); ++row) {
        const JobProgress &job = progress.jobsUnderWay.at(row);
        const QString line = job.line();
        QListWidgetItem *item = jobList->item(row);
        item->setText(line);
        // The line names the file; its whole path is a look or a question away.
        item->setToolTip(job.displayPath);
        item->setData(Qt::AccessibleTextRole, line);
        item->setData(Qt::AccessibleDescriptionRole, job.displayPath);
    }
    // The list grows to the most lines it has shown, up to a few, and then scrolls: the window
    // neither jumps as files end nor outgrows the screen, as those lines take no more room than
    // the one file's lines, bar and percentage, that they replace.
    const int lines = qBound(1, int(progress.jobsUnderWay.size()), jobListLines);
    const int height = jobList->sizeHintForRow(0) * lines + 2 * jobList->frameWidth();
    if (height > jobList->minimumHeight())
        jobList->setFixedHeight(height);
}
