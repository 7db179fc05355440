// SPDX-License-Identifier: GPL-3.0-or-later
#include "intake/filedialogs.h"
#include "ui/commandsdialog.h"

#include "testfiles.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <QTest>

Q_DECLARE_METATYPE(UserCommand)

// The programs of the user's own, as the user gives them in the dialog: a program, and its
// arguments one a line.
class TestCommandsDialog : public QObject
{
    Q_OBJECT

private slots:
    void showsTheCommandsAndGivesThemBack_data();
    void showsTheCommandsAndGivesThemBack();
    void argumentsAreLines();
    void programChosenThroughTheFileDialog();
};

namespace {

// Answers the open-file dialog as the test says.
class AnsweringDialogs : public FileDialogs
{
public:
    std::optional<QStringList> openFiles(const OpenFilesRequest &) override { return answer; }
    std::optional<QString> selectFolder(const SelectFolderRequest &) override { return {}; }
    std::optional<QString> saveFile(const SaveFileRequest &) override { return {}; }

    std::optional<QStringList> answer;
};

} // namespace

void TestCommandsDialog::showsTheCommandsAndGivesThemBack_data()
{
    QTest::addColumn<UserCommand>("command");
    QTest::newRow("none") << UserCommand{};
    QTest::newRow("no arguments") << UserCommand{QStringLiteral("/usr/bin/sync"), {}};
    QTest::newRow("arguments") << UserCommand{QStringLiteral("notify-send"),
                                              {QStringLiteral("--app-name=ReelBatcher"),
                                               QStringLiteral("Film done"), QString(),
                                               QStringLiteral("-u critical")}};
    // Any text without a line break (a carriage return breaks a line too) is one argument as it
    // stands.
    for (const auto &[row, text] : TestFiles::hostileTexts()) {
        const QString argument = QString::fromUtf8(text);
        if (!argument.contains(u'\n') && !argument.contains(u'\r'))
            QTest::newRow(row) << UserCommand{QStringLiteral("/bin/echo"), {argument, argument}};
    }
}

void TestCommandsDialog::showsTheCommandsAndGivesThemBack()
{
    QFETCH(UserCommand, command);
    AnsweringDialogs dialogs;
    const UserCommand other{QStringLiteral("/usr/local/bin/library-update"), {}};
    CommandsDialog dialog(command, other, dialogs);
    QCOMPARE(dialog.fileProgram->text(), command.program);
    QCOMPARE(dialog.afterEachFile(), command);
    QCOMPARE(dialog.afterBatch(), other);
}

void TestCommandsDialog::argumentsAreLines()
{
    AnsweringDialogs dialogs;
    CommandsDialog dialog({}, {}, dialogs);
    // Without a program there is no command, whatever the arguments.
    dialog.fileArguments->setPlainText(QStringLiteral("a"));
    QCOMPARE(dialog.afterEachFile(), UserCommand{});
    dialog.fileProgram->setText(QStringLiteral("  /bin/echo "));
    // A line break after the last line starts no argument; an empty line between is one.
    dialog.fileArguments->setPlainText(QStringLiteral("one two\n\n  three\n"));
    QCOMPARE(dialog.afterEachFile(),
             (UserCommand{QStringLiteral("/bin/echo"), {"one two", "", "  three"}}));
    QCOMPARE(dialog.afterBatch(), UserCommand{});
}

void TestCommandsDialog::programChosenThroughTheFileDialog()
{
    AnsweringDialogs dialogs;
    CommandsDialog dialog({QStringLiteral("/bin/true"), {}}, {}, dialogs);
    // Cancelled: the program shown stays.
    dialog.chooseFileProgram->click();
    QCOMPARE(dialog.fileProgram->text(), QStringLiteral("/bin/true"));
    dialogs.answer = QStringList{QStringLiteral("/opt/tools/after batch.sh")};
    dialog.chooseBatchProgram->click();
    QCOMPARE(dialog.afterBatch().program, QStringLiteral("/opt/tools/after batch.sh"));
    QCOMPARE(dialog.fileProgram->text(), QStringLiteral("/bin/true"));
}

QTEST_MAIN(TestCommandsDialog)
#include "tst_commandsdialog.moc"
