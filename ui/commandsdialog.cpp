// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/commandsdialog.h"

#include "batch/usercommands/usercommands.h"
#include "intake/filedialogs.h"
#include "ui/captionkeys.h"
#include "ui/screenfittedarea.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Lets the user edit two commands, one for after each file and one for after the batch, and gives
// them back as a program with its list of arguments. The constructor fills the fields from the
// current commands, joining the arguments with line breaks, and commandShown reverses that when
// afterEachFile or afterBatch is called. The fields are the only place where the edited commands
// are held, so OK merely closes the dialog and the caller reads the result from it.
UserCommand commandShown(const QLineEdit *program, const QPlainTextEdit *arguments)
{
    const QString programText = program->text().trimmed();
    // Without a program the arguments are dropped as well, and a default command comes back.
    if (programText.isEmpty())
        return {};
    QString text = arguments->toPlainText();
    // A line break after the last argument starts no argument of its own.
    if (text.endsWith(u'\n'))
        text.chop(1);
    // Splitting an empty text would give one empty argument, hence the empty list. Lines are not
    // trimmed, so "b c" stays one argument with its space. Only one closing line break was
    // removed: "a" followed by two breaks gives "a" and an empty argument.
    return {programText, text.isEmpty() ? QStringList() : text.split(u'\n')};
}

} // namespace

CommandsDialog::CommandsDialog(const UserCommand &afterEachFile, const UserCommand &afterBatch,
                               FileDialogs &fileDialogs, QWidget *parent)
    : QDialog(parent)
    , fileProgram(new QLineEdit(afterEachFile.program, this))
    , chooseFileProgram(new QPushButton(tr("Choose..."), this))
    , fileArguments(new QPlainTextEdit(afterEachFile.arguments.join(u'\n'), this))
    , batchProgram(new QLineEdit(afterBatch.program, this))
    , chooseBatchProgram(new QPushButton(tr("Choose..."), this))
    , batchArguments(new QPlainTextEdit(afterBatch.arguments.join(u'\n'), this))
    , buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this))
    , dialogs(fileDialogs)
{
    setObjectName(QStringLiteral("CommandsDialog"));
    setWindowTitle(tr("Commands"));
    // A screen reader names the box around OK and Cancel by the dialog they answer.
    buttons->setAccessibleName(windowTitle());
    fileProgram->setObjectName(QStringLiteral("FileProgram"));
    chooseFileProgram->setObjectName(QStringLiteral("ChooseFileProgram"));
    fileArguments->setObjectName(QStringLiteral("FileArguments"));
    batchProgram->setObjectName(QStringLiteral("BatchProgram"));
    chooseBatchProgram->setObjectName(QStringLiteral("ChooseBatchProgram"));
    batchArguments->setObjectName(QStringLiteral("BatchArguments"));
    for (QLineEdit *program : {fileProgram, batchProgram}) {
        program->setPlaceholderText(tr("No program"));
        program->setMinimumWidth(320);
    }
    for (QPlainTextEdit *arguments : {fileArguments, batchArguments}) {
        arguments->setPlaceholderText(tr("Its arguments, one a line"));
        arguments->setTabChangesFocus(true);
        arguments->setFixedHeight(arguments->fontMetrics().lineSpacing() * 4 +
                                  2 * arguments->frameWidth() +
                                  static_cast<int>(2 * arguments->document()->documentMargin()));
    }
    connect(chooseFileProgram, &QPushButton::clicked, this, [this] { chooseProgram(fileProgram); });
    connect(chooseBatchProgram, &QPushButton::clicked, this,
            [this] { chooseProgram(batchProgram); });
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *explanation = new QLabel(
        tr("Each program runs on this computer, for at most %1 minutes. After each file it gets "
           "its arguments, then the source, the result and the outcome (converted or failed); "
           "after the batch, its arguments and the outcome (finished, failed or stopped). The "
           "same values are in REELBATCHER_SOURCE, REELBATCHER_RESULT and REELBATCHER_OUTCOME.")
            .arg(UserCommands::defaultTimeLimitMs / 60000),
        this);
    explanation->setWordWrap(true);
    auto *form = new QFormLayout;
    // Where the screen is too narrow for a caption beside its field, it goes above it.
    form->setRowWrapPolicy(QFormLayout::WrapLongRows);
    QList<QWidget *> captioned;
    const auto addCommand = [this, form,
                             &captioned](const QString &caption, const QString &argumentsName,
                                         const QString &chooseName, QLineEdit *program,
                                         QPushButton *choose, QPlainTextEdit *arguments) {
        auto *label = new QLabel(caption, this);
        captioned.append({label, choose});
        choose->setAccessibleName(chooseName);
        label->setBuddy(program);
        auto *row = new QHBoxLayout;
        row->addWidget(program);
        row->addWidget(choose);
        form->addRow(label, row);
        form->addRow(QString(), arguments);
        arguments->setAccessibleName(argumentsName);
    };
    addCommand(tr("After each &file:"), tr("Arguments after each file"),
               tr("Choose the program after each file"), fileProgram, chooseFileProgram,
               fileArguments);
    addCommand(tr("After the &batch:"), tr("Arguments after the batch"),
               tr("Choose the program after the batch"), batchProgram, chooseBatchProgram,
               batchArguments);
    for (QAbstractButton *button : buttons->buttons())
        captioned.append(button);
    giveCaptionKeys(captioned);
    // On a small screen the fields scroll; OK and Cancel stay in view below them.
    auto *fields = new QWidget(this);
    fields->setObjectName(QStringLiteral("fields"));
    auto *fieldsLayout = new QVBoxLayout(fields);
    fieldsLayout->setContentsMargins(0, 0, 0, 0);
    fieldsLayout->addWidget(explanation);
    fieldsLayout->addLayout(form);
    auto *fieldsView = new ScreenFittedArea(fields, this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(fieldsView);
    layout->addWidget(buttons);
    fieldsView->fitWindowToScreen();
}

UserCommand CommandsDialog::afterEachFile() const
{
    return commandShown(fileProgram, fileArguments);
}

UserCommand CommandsDialog::afterBatch() const
{
    return commandShown(batchProgram, batchArguments);
}

void CommandsDialog::chooseProgram(QLineEdit *program)
{
    OpenFilesRequest request;
    request.title = tr("Choose a program");
    // The dialog starts from the program shown now, which may be empty or typed by hand.
    request.suggestedName = program->text();
    const std::optional<QStringList> chosen = dialogs.openFiles(request);
    // Takes the first path if several come back; an answer without a path leaves the field alone,
    // just as a cancelled dialog does.
    if (chosen && !chosen->isEmpty())
        program->setText(chosen->constFirst());
}
