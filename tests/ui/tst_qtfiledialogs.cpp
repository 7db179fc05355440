// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qtfiledialogs.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// Checks how file patterns are made blind to letter case, and runs the open and folder dialogs
// without a user. A dialog call blocks until the dialog closes, so a test first hands
// whenDialogShows an answer and then makes the call; the answer runs inside the dialog's event
// loop, notes what it sees, picks files and accepts or rejects. The noted values and the returned
// result are compared once the call is back. Real files and folders in a temporary folder serve as
// the choice.
class TestQtFileDialogs : public QObject
{
    Q_OBJECT

private slots:
    void patternsIgnoreLetterCase_data();
    void patternsIgnoreLetterCase();
    void openFiles_data();
    void openFiles();
    void selectFolder();

private:
    // Once the modal dialog shows, hands it to the answer (which accepts or rejects it).
    template <typename Answer> static void whenDialogShows(Answer answer)
    {
        // The answer is copied into the lambda because this function returns before the timer
        // fires. The test's locals it refers to are still alive then, as the test is waiting in
        // the dialog call. A failed QVERIFY leaves only the lambda, without running the answer.
        QTimer::singleShot(0, qApp, [answer] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            answer(dialog);
        });
    }
};

void TestQtFileDialogs::patternsIgnoreLetterCase_data()
{
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("matches");

    QTest::newRow("upper-case name") << ".mov"
                                     << "*.[mM][oO][vV]"
                                     << "holiday.MOV" << true;
    QTest::newRow("mixed case") << ".mov"
                                << "*.[mM][oO][vV]"
                                << "holiday.Mov" << true;
    QTest::newRow("digits stay") << ".3gp"
                                 << "*.3[gG][pP]"
                                 << "phone.3GP" << true;
    QTest::newRow("other extension") << ".mov"
                                     << "*.[mM][oO][vV]"
                                     << "holiday.mkv" << false;
    QTest::newRow("extension inside the name") << ".mp4"
                                               << "*.[mM][pP]4"
                                               << "a.mp4.txt" << false;
}

void TestQtFileDialogs::patternsIgnoreLetterCase()
{
    QFETCH(QString, extension);
    QFETCH(QString, pattern);
    QFETCH(QString, fileName);
    QFETCH(bool, matches);

    const QStringList patterns = caseBlindPatterns({extension});
    QCOMPARE(patterns, QStringList{pattern});
    // Even a matcher that compares case by case takes every spelling.
    const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(pattern));
    // The converted wildcard has to match the whole name, so a.mp4.txt fails although it contains
    // .mp4. The expression itself is case-sensitive, which leaves it to the [mM] pairs to accept
    // both MOV and Mov.
    QCOMPARE(re.match(fileName).hasMatch(), matches);
}

void TestQtFileDialogs::openFiles_data()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("chosen") << true;
    QTest::newRow("cancelled") << false;
}

void TestQtFileDialogs::openFiles()
{
    QFETCH(bool, accept);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A dialog in ExistingFiles mode accepts only names that exist; empty files are enough.
    for (const char *name : {"holiday.MOV", "trip.mp4"}) {
        QFile file(dir.filePath(QLatin1String(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    OpenFilesRequest request;
    request.actionCaption = "Add selected files";
    request.cancelCaption = "Cancel";
    request.title = "Select one or more movie files";
    request.filterExtensions = {".mov", ".mp4"};
    request.multipleSelection = true;

    QString seenTitle;
    QString seenAccept;
    // Starts with a mode other than the expected one, so the check below fails if the answer did
    // not run.
    QFileDialog::FileMode seenMode = QFileDialog::AnyFile;
    whenDialogShows([&](QFileDialog *dialog) {
        seenTitle = dialog->windowTitle();
        seenAccept = dialog->labelText(QFileDialog::Accept);
        seenMode = dialog->fileMode();
        if (!accept) {
            static_cast<QDialog *>(dialog)->reject();
            return;
        }
        dialog->setDirectory(dir.path());
        // Quotes around the names let one string select two files; the names are relative to the
        // directory set just before.
        dialog->selectFile("\"holiday.MOV\" \"trip.mp4\"");
        static_cast<QDialog *>(dialog)->accept(); // public as a QDialog
    });
    QtFileDialogs dialogs(nullptr);
    const std::optional<QStringList> chosen = dialogs.openFiles(request);

    QCOMPARE(seenTitle, request.title);
    QCOMPARE(seenAccept, request.actionCaption);
    QCOMPARE(seenMode, QFileDialog::ExistingFiles);
    // Cancelling must give no value at all, which differs from an empty list.
    QCOMPARE(chosen.has_value(), accept);
    if (accept)
        QCOMPARE(*chosen, (QStringList{dir.filePath("holiday.MOV"), dir.filePath("trip.mp4")}));
}

void TestQtFileDialogs::selectFolder()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkdir("My Movies"));
    SelectFolderRequest request;
    request.actionCaption = "Select";
    request.title = "Select Folder";
    request.initialFolder = dir.path();

    QString seenFolder;
    whenDialogShows([&](QFileDialog *dialog) {
        seenFolder = dialog->directory().absolutePath();
        // The folder's name contains a space and is passed without quotes; it must come back as
        // one path.
        dialog->selectFile(dir.filePath("My Movies"));
        static_cast<QDialog *>(dialog)->accept(); // public as a QDialog
    });
    QtFileDialogs dialogs(nullptr);
    const std::optional<QString> chosen = dialogs.selectFolder(request);
    QCOMPARE(seenFolder, dir.path());
    QVERIFY(chosen.has_value());
    QCOMPARE(*chosen, dir.filePath("My Movies"));
}

QTEST_MAIN(TestQtFileDialogs)
#include "tst_qtfiledialogs.moc"
