// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/runplacedialog.h"

#include "intake/filedialogs.h"
#include "ui/captionkeys.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

// Builds the controls, fills them from the current choice and only then connects them. The members
// are created in the order of their declaration, which also sets the order in which Tab visits
// them, so moving a declaration moves its control in that order.
RunPlaceDialog::RunPlaceDialog(const RunPlace &current, FileDialogs &fileDialogs, QWidget *parent)
    : QDialog(parent)
    , oneAtATime(new QRadioButton(tr("this computer, one file at a time"), this))
    , severalAtOnce(new QRadioButton(tr("this computer, N files at once"), this))
    , jobCount(new QSpinBox(this))
    , otherComputers(new QRadioButton(tr("other computers"), this))
    , loginFile(new QLineEdit(this))
    , chooseLogin(new QPushButton(tr("Choose..."), this))
    , sharedFolders(new QRadioButton(tr("shared folders"), this))
    , copying(new QRadioButton(tr("copying"), this))
    , buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this))
    , dialogs(fileDialogs)
    , jobsBefore(current.jobs)
{
    setObjectName(QStringLiteral("RunPlaceDialog"));
    setWindowTitle(tr("Where batches run"));
    // A screen reader names the box around OK and Cancel by the dialog they answer.
    buttons->setAccessibleName(windowTitle());
    oneAtATime->setObjectName(QStringLiteral("OneAtATime"));
    severalAtOnce->setObjectName(QStringLiteral("SeveralAtOnce"));
    jobCount->setObjectName(QStringLiteral("JobCount"));
    otherComputers->setObjectName(QStringLiteral("OtherComputers"));
    loginFile->setObjectName(QStringLiteral("LoginFile"));
    chooseLogin->setObjectName(QStringLiteral("ChooseLoginFile"));
    sharedFolders->setObjectName(QStringLiteral("SharedFolders"));
    copying->setObjectName(QStringLiteral("Copying"));

    // The range comes before the value, since a spin box clamps its value to the range it has at
    // that moment. Should maxJobsAtOnce() be below 2, Qt leaves 2 as the only value.
    jobCount->setRange(2, maxJobsAtOnce());
    jobCount->setPrefix(tr("N = "));
    // One file at a time has its own button, so a stored count of 1 or less shows as 2, the
    // smallest count offered here; a count above the maximum shows as the maximum.
    jobCount->setValue(current.jobs <= 1 ? 2 : current.jobs);
    // The path changes only through chooseLoginFile(), which updates the OK button itself; a field
    // open to typing would need its own signal for that.
    loginFile->setReadOnly(true);
    loginFile->setPlaceholderText(tr("GNU parallel login file, one computer a line: 2/user@host"));
    loginFile->setText(current.loginFile);
    loginFile->setMinimumWidth(320);
    jobCount->setAccessibleName(tr("Files at once"));
    loginFile->setAccessibleName(tr("Login file"));
    chooseLogin->setAccessibleName(tr("Choose a login file"));
    // Two groups of radio buttons in one dialog: where, and how the files travel.
    auto *where = new QButtonGroup(this);
    for (QRadioButton *button : {oneAtATime, severalAtOnce, otherComputers})
        where->addButton(button);
    // Radio buttons with the same parent exclude each other by default, so without a second group
    // choosing "copying" would clear the choice of place.
    auto *storage = new QButtonGroup(this);
    storage->addButton(sharedFolders);
    storage->addButton(copying);
    oneAtATime->setChecked(current.runsOneAtATime());
    // Takes the case that the other two leave, so that one button of the group is checked whatever
    // the current choice is.
    severalAtOnce->setChecked(!current.onOtherComputers && !current.runsOneAtATime());
    otherComputers->setChecked(current.onOtherComputers);
    copying->setChecked(current.storage == WorkerStorage::Copying);
    // A storage value other than Copying shows as shared folders, and chosen() maps it back the
    // same way.
    sharedFolders->setChecked(current.storage != WorkerStorage::Copying);
    // A change of place toggles two buttons and so calls updateControls() twice; that does no
    // harm, as it works from the state of the buttons and not from the signal.
    for (QRadioButton *button : {oneAtATime, severalAtOnce, otherComputers})
        connect(button, &QRadioButton::toggled, this, &RunPlaceDialog::updateControls);
    connect(chooseLogin, &QPushButton::clicked, this, &RunPlaceDialog::chooseLoginFile);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *several = new QHBoxLayout;
    several->addWidget(severalAtOnce);
    several->addWidget(jobCount);
    several->addStretch();
    auto *remote = new QGridLayout;
    // The empty first column indents the login file and the storage choice below their radio
    // button.
    remote->setColumnMinimumWidth(0, 20);
    remote->addWidget(loginFile, 0, 1);
    remote->addWidget(chooseLogin, 0, 2);
    auto *storageRow = new QHBoxLayout;
    storageRow->addWidget(sharedFolders);
    storageRow->addWidget(copying);
    storageRow->addStretch();
    remote->addLayout(storageRow, 1, 1, 1, 2);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(oneAtATime);
    layout->addLayout(several);
    layout->addWidget(otherComputers);
    layout->addLayout(remote);
    layout->addWidget(buttons);
    giveCaptionKeys({oneAtATime, severalAtOnce, otherComputers, chooseLogin, sharedFolders, copying,
                     buttons->button(QDialogButtonBox::Ok),
                     buttons->button(QDialogButtonBox::Cancel)});
    // The buttons were checked before their signals were connected, so the first state of the
    // controls has to be set here.
    updateControls();
}

// The path and the storage are returned for each place, even while their controls are disabled, so
// they survive a switch to this computer. If the dialog was opened with 4 jobs, "other computers"
// returns 4 even after the spin box was changed, "N files at once" returns the spin box's number
// and one file at a time returns 1.
RunPlace RunPlaceDialog::chosen() const
{
    // Other computers keep the choice for this computer for a later return to it.
    const int jobs = otherComputers->isChecked()  ? jobsBefore
                     : severalAtOnce->isChecked() ? jobCount->value()
                                                  : 1;
    return {jobs, otherComputers->isChecked(), loginFile->text(),
            copying->isChecked() ? WorkerStorage::Copying : WorkerStorage::SharedFolders};
}

void RunPlaceDialog::chooseLoginFile()
{
    OpenFilesRequest request;
    request.title = tr("Choose a GNU parallel login file");
    request.suggestedName = loginFile->text();
    const std::optional<QStringList> chosenFiles = dialogs.openFiles(request);
    // Covers both a cancelled dialog and an empty answer, since constFirst() needs an entry.
    if (!chosenFiles || chosenFiles->isEmpty())
        return;
    loginFile->setText(chosenFiles->constFirst());
    // No signal is connected to the field's text, so OK would stay disabled after the first choice
    // of a file without this call.
    updateControls();
}

// Works out each enabled state afresh from the buttons and the path, so it can be called at any
// time and in any order.
void RunPlaceDialog::updateControls()
{
    const bool remote = otherComputers->isChecked();
    jobCount->setEnabled(severalAtOnce->isChecked());
    for (QWidget *control :
         std::initializer_list<QWidget *>{loginFile, chooseLogin, sharedFolders, copying})
        control->setEnabled(remote);
    // With "other computers" checked and no path, OK is disabled; with a choice for this computer
    // an empty path does not matter.
    buttons->button(QDialogButtonBox::Ok)->setEnabled(!remote || !loginFile->text().isEmpty());
}
