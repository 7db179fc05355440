// SPDX-License-Identifier: GPL-3.0-or-later
#include "intake/filedialogs.h"
#include "presentation/accesskeys.h"
#include "ui/runplacedialog.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <QTest>

// The choice of where batches run, as the user makes it in the dialog.
class TestRunPlaceDialog : public QObject
{
    Q_OBJECT

private slots:
    void showsTheCurrentChoice_data();
    void showsTheCurrentChoice();
    void otherComputersNeedALoginFile();
    void cancelledFileDialogKeepsTheLoginFile();
    void backToThisComputerKeepsTheLoginFile();
    void choicesAnswerTheirKeys();
};

namespace {

// Answers the open-file dialog as the test says, and keeps the request.
class AnsweringDialogs : public FileDialogs
{
public:
    // Returns at once without showing a dialog, so a test must set the answer before it triggers
    // the request.
    std::optional<QStringList> openFiles(const OpenFilesRequest &request) override
    {
        requests << request;
        return answer;
    }
    std::optional<QString> selectFolder(const SelectFolderRequest &) override { return {}; }
    std::optional<QString> saveFile(const SaveFileRequest &) override { return {}; }

    // Left unset, it stands for a dialog that the user cancelled.
    std::optional<QStringList> answer;
    QList<OpenFilesRequest> requests;
};

bool okEnabled(const RunPlaceDialog &dialog)
{
    return dialog.buttons->button(QDialogButtonBox::Ok)->isEnabled();
}

} // namespace

// The storage passes through the table as an int and is cast back in the test. The last column
// holds the object name by which the radio button is looked up.
void TestRunPlaceDialog::showsTheCurrentChoice_data()
{
    QTest::addColumn<int>("jobs");
    QTest::addColumn<bool>("remote");
    QTest::addColumn<int>("storage");
    QTest::addColumn<QString>("checked");
    QTest::newRow("one at a time")
        << 1 << false << int(WorkerStorage::SharedFolders) << "OneAtATime";
    QTest::newRow("three at once") << 3 << false << int(WorkerStorage::Copying) << "SeveralAtOnce";
    QTest::newRow("other computers, copying")
        << 1 << true << int(WorkerStorage::Copying) << "OtherComputers";
}

void TestRunPlaceDialog::showsTheCurrentChoice()
{
    QFETCH(int, jobs);
    QFETCH(bool, remote);
    QFETCH(int, storage);
    QFETCH(QString, checked);
    AnsweringDialogs dialogs;
    // The login file is given in the local rows too, as the dialog shows it whichever place is
    // chosen.
    const RunPlace current{jobs, remote, QStringLiteral("/home/ann/logins"),
                           static_cast<WorkerStorage>(storage)};
    RunPlaceDialog dialog(current, dialogs);
    QCOMPARE(dialog.findChild<QRadioButton *>(checked)->isChecked(), true);
    QCOMPARE(dialog.loginFile->text(), current.loginFile);
    QVERIFY(dialog.loginFile->isReadOnly());
    QCOMPARE(dialog.copying->isChecked(), current.storage == WorkerStorage::Copying);
    // The controls of other computers only count while that choice is made.
    QCOMPARE(dialog.chooseLogin->isEnabled(), remote);
    QCOMPARE(dialog.copying->isEnabled(), remote);
    // True only for the row with three jobs: one job means one at a time, and other computers do
    // not use this count.
    QCOMPARE(dialog.jobCount->isEnabled(), !remote && jobs > 1);
    QVERIFY(okEnabled(dialog));
    // A dialog in which nothing was changed gives back exactly what it was given.
    QCOMPARE(dialog.chosen(), current);
}

void TestRunPlaceDialog::otherComputersNeedALoginFile()
{
    AnsweringDialogs dialogs;
    // Only the job count is given, so there is no login file yet and OK has to wait for one.
    RunPlaceDialog dialog(RunPlace{2}, dialogs);
    dialog.otherComputers->setChecked(true);
    QVERIFY(!okEnabled(dialog));
    QVERIFY(dialog.chooseLogin->isEnabled());

    dialogs.answer = QStringList{QStringLiteral("/home/ann/my logins")};
    // The fake answers during the click, so the request and the new text can be checked straight
    // after it.
    QTest::mouseClick(dialog.chooseLogin, Qt::LeftButton);
    QCOMPARE(dialogs.requests.size(), 1);
    // One file is asked for, of any extension.
    QVERIFY(!dialogs.requests.constFirst().multipleSelection);
    QVERIFY(dialogs.requests.constFirst().filterExtensions.isEmpty());
    QCOMPARE(dialog.loginFile->text(), QStringLiteral("/home/ann/my logins"));
    QVERIFY(okEnabled(dialog));
    dialog.copying->setChecked(true);
    // The job count for this computer stays as it was for a later return to it.
    QCOMPARE(dialog.chosen(),
             (RunPlace{2, true, QStringLiteral("/home/ann/my logins"), WorkerStorage::Copying}));
}

void TestRunPlaceDialog::cancelledFileDialogKeepsTheLoginFile()
{
    AnsweringDialogs dialogs;
    RunPlaceDialog dialog(RunPlace{1, true, QStringLiteral("/home/ann/logins")}, dialogs);
    // No answer was set, so this request counts as cancelled and the path must stay.
    dialog.chooseLoginFile();
    QCOMPARE(dialogs.requests.size(), 1);
    // The present login file is offered as the starting point of the file dialog.
    QCOMPARE(dialogs.requests.constFirst().suggestedName, QStringLiteral("/home/ann/logins"));
    QCOMPARE(dialog.loginFile->text(), QStringLiteral("/home/ann/logins"));
    QVERIFY(okEnabled(dialog));
}

void TestRunPlaceDialog::backToThisComputerKeepsTheLoginFile()
{
    AnsweringDialogs dialogs;
    RunPlaceDialog dialog(
        RunPlace{1, true, QStringLiteral("/home/ann/logins"), WorkerStorage::Copying}, dialogs);
    // Checking this button takes the choice away from the other computers, which also enables the
    // job count set next.
    dialog.severalAtOnce->setChecked(true);
    dialog.jobCount->setValue(3);
    QVERIFY(okEnabled(dialog));
    // The login file and the way of copying stay in the result although they are not used on this
    // computer, ready for a later return.
    QCOMPARE(dialog.chosen(),
             (RunPlace{3, false, QStringLiteral("/home/ann/logins"), WorkerStorage::Copying}));
    // Other computers chosen without a login file: OK waits for one.
    RunPlaceDialog fresh(RunPlace{}, dialogs);
    fresh.otherComputers->setChecked(true);
    QVERIFY(!okEnabled(fresh));
    // Running on this computer needs no login file, so OK comes back at once.
    fresh.oneAtATime->setChecked(true);
    QVERIFY(okEnabled(fresh));
}

// Alt and the underlined letter choose each place and way, and answer the dialog.
void TestRunPlaceDialog::choicesAnswerTheirKeys()
{
    AnsweringDialogs dialogs;
    RunPlaceDialog dialog(RunPlace{1, false, QStringLiteral("/home/ann/logins")}, dialogs);
    dialog.show();
    // Shortcuts reach the active window only, so the keys must not be sent before.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // The letter is read from the caption shown, so the test follows a changed caption but fails
    // on one without an access key.
    const auto press = [&dialog](const QAbstractButton *button) {
        const QChar key = accessKeyOf(button->text());
        QVERIFY2(!key.isNull(), qPrintable(button->text()));
        QTest::keyClick(&dialog, key.toLatin1(), Qt::AltModifier);
    };
    // The order matters. One at a time is checked at the start, so it comes last, when choosing it
    // is a real change. Copying can be chosen only while other computers are, so it follows them.
    for (QRadioButton *choice : {dialog.severalAtOnce, dialog.otherComputers, dialog.copying,
                                 dialog.sharedFolders, dialog.oneAtATime}) {
        press(choice);
        QTRY_VERIFY2(choice->isChecked(), qPrintable(choice->text()));
    }
    // Comes after all the choices because accepting closes the dialog.
    press(dialog.buttons->button(QDialogButtonBox::Ok));
    QTRY_COMPARE(dialog.result(), int(QDialog::Accepted));
}

// Widgets need a full QApplication, which this macro creates.
QTEST_MAIN(TestRunPlaceDialog)
#include "tst_runplacedialog.moc"
