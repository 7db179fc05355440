// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/run/oneatatimerun.h"
#include "batch/run/parallelbatchrun.h"
#include "core/app.h"
#include "core/plaintext.h"
#include "core/shellquoting.h"
#include "intake/fileentrybuilder.h"
#include "intake/filelistmodel.h"
#include "testchoices.h"
#include "ui/batchrunpresenter.h"
#include "ui/mainwindow.h"
#include "ui/menubar.h"
#include "ui/messagewindow.h"
#include "ui/runprogresspanel.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// What the windows show of a run, whichever place runs it: the run's events come from a real
// one-at-a-time run, or are sent as a run sends them.
class TestBatchRunPresenter : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void startShowsProcessingAtTheTop();
    void noFolderCheckComesBeforeTheList();
    void statusLineCountsTheListDuringTheRun_data();
    void statusLineCountsTheListDuringTheRun();
    void takenUpRowIsSelectedAndScrolledTo_data();
    void takenUpRowIsSelectedAndScrolledTo();
    void endedFileRows();
    void outcomeIsShown_data();
    void outcomeIsShown();
    void stopInTheMessageWindowStopsTheRun();
    void filesUnderWayHaveALineEach_data();
    void filesUnderWayHaveALineEach();
    void reportShowsEveryReasonBeforeAnyLog_data();
    void reportShowsEveryReasonBeforeAnyLog();

private:
    QString messageText() const;
    // The stand-in converter with this preset, three sources in a fresh folder (named as the
    // row says, the list shown anew) and a run of `jobs` files at once that the windows follow.
    QStringList runWithStandIn(const QString &preset, int jobs);
    // The lines of the files under way that the message window shows; none while it shows the
    // one file that converts.
    QStringList jobLines() const;

    std::unique_ptr<QTemporaryDir> runFolder;
    std::unique_ptr<BatchRun> standInRun;
    std::unique_ptr<BatchRunPresenter> standInPresenter;

    std::unique_ptr<App> app;
    std::unique_ptr<MenuBar1> menus;
    std::unique_ptr<MessagePresenter> messages;
    std::unique_ptr<Window1> window;
    TestChoices choices;
    std::unique_ptr<OneAtATimeRun> run;
    std::unique_ptr<BatchRunPresenter> presenter;
};

void TestBatchRunPresenter::init()
{
    app = std::make_unique<App>();
    menus = std::make_unique<MenuBar1>(*app);
    messages = std::make_unique<MessagePresenter>(*app, *menus);
    window = std::make_unique<Window1>(*app);
    messages->setMainWindow(window.get());
    for (int i = 0; i < 40; ++i) {
        const QString path = QStringLiteral("/v/clip%1.avi").arg(i, 2, 10, QLatin1Char('0'));
        app->theFiles << makeFileEntry(path);
    }
    window->ShowFileList(QStringLiteral("N"));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    choices.takeSubtitles = false;
    run = std::make_unique<OneAtATimeRun>(*app, choices);
    presenter = std::make_unique<BatchRunPresenter>(*app, *window, *messages);
    presenter->follow(*run);
}

void TestBatchRunPresenter::cleanup()
{
    // A run that a failed check left under way ends with its converters.
    standInPresenter.reset();
    standInRun.reset();
    runFolder.reset();
    presenter.reset();
    run.reset();
    window.reset();
    messages.reset();
    menus.reset();
    app.reset();
}

// Gives an empty text when no message window exists. The text box returns its line breaks as \n,
// so expected texts holding \r go through withDisplayLineBreaks() before they are compared.
QString TestBatchRunPresenter::messageText() const
{
    return messages->message() ? messages->message()->TextArea1->toPlainText() : QString();
}

void TestBatchRunPresenter::startShowsProcessingAtTheTop()
{
    // Starting away from the top gives the later check for row 0 its meaning: the list must really
    // have moved.
    window->FileList->scrollToBottom();
    QVERIFY(window->FileList->indexAt(QPoint(1, 1)).row() > 0);
    emit run->started();
    QVERIFY(messages->isMessageOpen());
    QCOMPARE(messageText(), App::ltProcessing());
    // No OK while a run is under way: only Stop ends it.
    QVERIFY(!messages->message()->PushButton1->isVisible());
    // The message window opens on started(); the list's return to the top and its focus are
    // checked after this second signal.
    emit run->convertingBegins();
    QCOMPARE(window->FileList->indexAt(QPoint(1, 1)).row(), 0);
    QCOMPARE(window->focusWidget(), window->FileList);
}

void TestBatchRunPresenter::noFolderCheckComesBeforeTheList()
{
    window->FileList->scrollToBottom();
    const int firstVisible = window->FileList->indexAt(QPoint(1, 1)).row();
    QVERIFY(firstVisible > 0);
    window->PopupMenuEXT->setFocus();
    const BatchList entries = app->theFiles;
    // Only blanks: the Process command lets it through, the run's own check does not.
    choices.folder = QStringLiteral("   ");
    QSignalSpy finished(run.get(), &BatchRun::finished);

    run->processBatch();

    QVERIFY(finished.size() == 1 || finished.wait(30000));
    QCOMPARE(messageText(), withDisplayLineBreaks(App::ltErrNoFolder() + u'\r'));
    // The list keeps its place and the focus stays where the user left it.
    QCOMPARE(window->FileList->indexAt(QPoint(1, 1)).row(), firstVisible);
    QCOMPARE(window->focusWidget(), window->PopupMenuEXT);
    QCOMPARE(app->theFiles, entries);
}

void TestBatchRunPresenter::statusLineCountsTheListDuringTheRun_data()
{
    QTest::addColumn<int>("entries");
    QTest::addColumn<QString>("count");
    QTest::newRow("a list") << 40 << App::ltFilesRead() + QStringLiteral(" 40");
    // As the list shows no count while it is empty.
    QTest::newRow("an empty list") << 0 << QString();
}

void TestBatchRunPresenter::statusLineCountsTheListDuringTheRun()
{
    QFETCH(int, entries);
    QFETCH(QString, count);
    app->theFiles.resize(entries);
    window->setStatusText(QStringLiteral("A note of the program's own"));
    emit run->started();
    emit run->convertingBegins();
    QCOMPARE(window->ProcInfo->text(), count);
    // While the run waits, the status line says why; then it counts the list again.
    const QString waiting = QStringLiteral("Waiting for /v to come back…");
    emit run->waitingChanged(waiting);
    QCOMPARE(window->ProcInfo->text(), waiting);
    emit run->waitingChanged({});
    QCOMPARE(window->ProcInfo->text(), count);

    // After failures the report is in the message window; the status line keeps the count.
    emit run->ended(RunOutcome{1, QStringLiteral("Error 1\rcannot read the source\r"), false});
    emit run->finished();
    QCOMPARE(window->ProcInfo->text(), count);
}

// The expected top row is the entry less 15, but not below 0: 3 and 15 both give 0, and 20 gives
// 5.
void TestBatchRunPresenter::takenUpRowIsSelectedAndScrolledTo_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("firstVisible");
    QTest::newRow("near the top") << 3 << 0;
    QTest::newRow("the 15th") << 15 << 0;
    QTest::newRow("past the 15th") << 20 << 5;
}

void TestBatchRunPresenter::takenUpRowIsSelectedAndScrolledTo()
{
    QFETCH(int, entry);
    QFETCH(int, firstVisible);
    app->theFiles[entry].sourcePath = QStringLiteral("/v/taken.avi");
    app->theFiles[entry].takeUp();
    emit run->fileTakenUp(entry);
    const QModelIndex row = window->fileListModel()->index(entry);
    QCOMPARE(row.data().toString(), inProgressMark(QStringLiteral("/v/taken.avi")));
    QCOMPARE(window->FileList->selectionModel()->selectedIndexes(), QModelIndexList{row});
    QCOMPARE(window->FileList->indexAt(QPoint(1, 1)).row(), firstVisible);
}

void TestBatchRunPresenter::endedFileRows()
{
    // A converted file's row shows the done mark; a failed one keeps its row and selection.
    app->theFiles[2].takeUp();
    emit run->fileTakenUp(2);
    emit run->fileEnded(2);
    const QModelIndex failed = window->fileListModel()->index(2);
    QCOMPARE(window->FileList->selectionModel()->selectedIndexes(), QModelIndexList{failed});

    app->theFiles[3].takeUp();
    emit run->fileTakenUp(3);
    app->theFiles[3].end(BatchEntry::State::Done, {});
    emit run->fileEnded(3);
    QCOMPARE(window->fileListModel()->index(3).data().toString(),
             doneMark(QStringLiteral("/v/clip03.avi")));
    QVERIFY(window->fileListModel()->index(3).data().toString().startsWith(u"Ready"));
}

void TestBatchRunPresenter::outcomeIsShown_data()
{
    QTest::addColumn<QString>("finalText");
    QTest::addColumn<bool>("inStatusLine");
    // The flag decides where the text goes: true puts it in the status line and closes the message
    // window, false leaves it in the message window.
    QTest::newRow("finished text") << "Conversion has finished. 40 movies converted." << true;
    QTest::newRow("report") << "Error 1\rcannot read the source\n\r" << false;
    QTest::newRow("empty list") << "No files processed." << false;
}

void TestBatchRunPresenter::outcomeIsShown()
{
    QFETCH(QString, finalText);
    QFETCH(bool, inStatusLine);
    // Taken before started(), since a report in the message window must leave the status line as
    // it was before the run.
    const QString statusBefore = window->ProcInfo->text();
    emit run->started();
    emit run->ended(RunOutcome{0, finalText, inStatusLine});
    emit run->finished();
    if (inStatusLine) {
        QVERIFY(!messages->isMessageOpen());
        QCOMPARE(window->ProcInfo->text(), finalText);
    } else {
        QCOMPARE(messageText(), withDisplayLineBreaks(finalText));
        // The button hidden during a run is back, so that the user can dismiss the report.
        QVERIFY(messages->message()->PushButton1->isVisible());
        QCOMPARE(window->ProcInfo->text(), statusBefore);
    }
    // Holds for both branches: however the outcome is shown, the pointer is the plain arrow
    // afterwards.
    QCOMPARE(window->cursor().shape(), Qt::ArrowCursor);
}

void TestBatchRunPresenter::stopInTheMessageWindowStopsTheRun()
{
    QTemporaryDir out;
    QVERIFY(out.isValid());
    choices.folder = out.path() + u'/';
    // The source's folder is there, or the run would wait for it to come back.
    const QString source = out.filePath(QStringLiteral("clip.avi"));
    app->theFiles = {makeFileEntry(source)};
    // A tool that converts nothing and takes its time: the shell, which leaves its arguments
    // unread.
    app->theToolPath = ToolCommand({"sh", "-c", "sleep 60", "slow-tool"});
    QSignalSpy finished(run.get(), &BatchRun::finished);
    run->processBatch();
    QTRY_VERIFY_WITH_TIMEOUT(messages->message() && messages->message()->progressPanel(), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(run->commandRunner().isRunning(), 30000);
    auto *stop = messages->message()->findChild<QPushButton *>(QStringLiteral("stopButton"));
    QVERIFY(stop);
    QTest::mouseClick(stop, Qt::LeftButton);
    QVERIFY(finished.size() == 1 || finished.wait(30000));
    QVERIFY(!app->isProcessing);
    QCOMPARE(messageText(),
             withDisplayLineBreaks(QStringLiteral("The conversion was stopped by the user.\r")));
}

QStringList TestBatchRunPresenter::runWithStandIn(const QString &preset, int jobs)
{
    const QString tool = qEnvironmentVariable("FAKECONVERTER");
    if (!QFileInfo(tool).isExecutable())
        return {};
    runFolder = std::make_unique<QTemporaryDir>();
    if (!runFolder->isValid() || !QDir(runFolder->path()).mkdir(QStringLiteral("out")))
        return {};
    app->theToolPath = ToolCommand(tool);
    app->thePreset = preset;
    app->theExtension = QStringLiteral(".mkv");
    choices.folder = runFolder->filePath(QStringLiteral("out")) + u'/';
    app->theFiles.clear();
    QStringList sources;
    for (const char *name : {"first.avi", "second.avi", "third.avi"}) {
        const QString path = runFolder->filePath(QString::fromLatin1(name));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write("source") != 6)
            return {};
        app->theFiles << makeFileEntry(path, {});
        sources << path;
    }
    window->ShowFileList(QStringLiteral("N"));
    if (jobs == 1) {
        standInRun = std::make_unique<OneAtATimeRun>(*app, choices);
    } else {
        auto several = std::make_unique<ParallelBatchRun>(*app, choices);
        several->setTarget({jobs, QString(), WorkerStorage::SharedFolders});
        standInRun = std::move(several);
    }
    standInPresenter = std::make_unique<BatchRunPresenter>(*app, *window, *messages);
    standInPresenter->follow(*standInRun);
    return sources;
}

QStringList TestBatchRunPresenter::jobLines() const
{
    const RunProgressPanel *panel =
        messages->message() ? messages->message()->progressPanel() : nullptr;
    QStringList lines;
    if (!panel || panel->jobList->isHidden())
        return lines;
    for (int row = 0; row < panel->jobList->count(); ++row)
        lines << panel->jobList->item(row)->text();
    return lines;
}

void TestBatchRunPresenter::filesUnderWayHaveALineEach_data()
{
    QTest::addColumn<int>("jobs");
    QTest::newRow("one at a time") << 1;
    QTest::newRow("two at once") << 2;
}

void TestBatchRunPresenter::filesUnderWayHaveALineEach()
{
    QFETCH(int, jobs);
    // Each conversion tells its progress and goes on once its source's ".go" file is there.
    const QStringList sources = runWithStandIn(QStringLiteral("progress"), jobs);
    QCOMPARE(sources.size(), 3);
    const auto letGo = [](const QString &source) {
        QFile go(source + QStringLiteral(".go"));
        return go.open(QIODevice::WriteOnly);
    };
    const auto endAll = qScopeGuard([&] {
        for (const QString &source : sources)
            letGo(source);
    });
    const auto lineOf = [](const QString &source) {
        return QFileInfo(source).fileName() + QStringLiteral(": 25.0 %, about 00h00m30s left");
    };
    QSignalSpy finished(standInRun.get(), &BatchRun::finished);
    standInRun->processBatch();
    QTRY_VERIFY_WITH_TIMEOUT(messages->message() && messages->message()->progressPanel(), 30000);
    const RunProgressPanel *panel = messages->message()->progressPanel();

    if (jobs == 1) {
        // The one file that converts, with its bar, as ever.
        QTRY_COMPARE_WITH_TIMEOUT(panel->percentLabel->text(),
                                  QStringLiteral("25.0 %, about 00h00m30s left"), 30000);
        QCOMPARE(panel->fileLabel->text(), QStringLiteral("File 1 of 3: ") + sources.at(0));
        QVERIFY(panel->fileBar->isVisible());
        QCOMPARE(jobLines(), QStringList());
        QVERIFY(letGo(sources.at(0)));
        QTRY_COMPARE_WITH_TIMEOUT(panel->fileLabel->text(),
                                  QStringLiteral("File 2 of 3: ") + sources.at(1), 30000);
        QCOMPARE(jobLines(), QStringList());
    } else {
        // A line for each file under way takes the place of the one file's.
        QTRY_COMPARE_WITH_TIMEOUT(
            jobLines(), (QStringList{lineOf(sources.at(0)), lineOf(sources.at(1))}), 30000);
        QVERIFY(!panel->fileBar->isVisible());
        QVERIFY(!panel->percentLabel->isVisible());
        QVERIFY(panel->batchBar->isVisible());
        // A screen reader finds the list by its name and reads each line whole.
        QAccessibleInterface *list = QAccessible::queryAccessibleInterface(panel->jobList);
        QVERIFY(list);
        QCOMPARE(list->text(QAccessible::Name), QStringLiteral("Files under way"));
        QCOMPARE(list->childCount(), 2);
        for (int row = 0; row < 2; ++row) {
            QCOMPARE(list->child(row)->text(QAccessible::Name), lineOf(sources.at(row)));
            QCOMPARE(list->child(row)->text(QAccessible::Description), sources.at(row));
        }
        // The ended file's line goes; the next file's comes.
        QVERIFY(letGo(sources.at(0)));
        QTRY_COMPARE_WITH_TIMEOUT(
            jobLines(), (QStringList{lineOf(sources.at(1)), lineOf(sources.at(2))}), 30000);
        QVERIFY(letGo(sources.at(1)));
        QTRY_COMPARE_WITH_TIMEOUT(jobLines(), QStringList{lineOf(sources.at(2))}, 30000);
    }
    QVERIFY(letGo(sources.at(1)) && letGo(sources.at(2)));
    QVERIFY(finished.size() == 1 || finished.wait(30000));
    for (const QString &source : sources)
        QCOMPARE(app->theFiles.at(sources.indexOf(source)).shownText(), doneMark(source));
}

void TestBatchRunPresenter::reportShowsEveryReasonBeforeAnyLog_data()
{
    QTest::addColumn<int>("jobs");
    QTest::newRow("one at a time") << 1;
    QTest::newRow("two at once") << 2;
}

void TestBatchRunPresenter::reportShowsEveryReasonBeforeAnyLog()
{
    QFETCH(int, jobs);
    // Every conversion prints a few lines and fails.
    const QStringList sources = runWithStandIn(QStringLiteral("chatter:3"), jobs);
    QCOMPARE(sources.size(), 3);
    QSignalSpy finished(standInRun.get(), &BatchRun::finished);
    standInRun->processBatch();
    QVERIFY(finished.size() == 1 || finished.wait(30000));

    const QStringList lines = messageText().split(u'\n');
    const auto firstLog = std::find_if(lines.cbegin(), lines.cend(), [](const QString &line) {
        return line.startsWith(QStringLiteral("out ")) || line.startsWith(QStringLiteral("err "));
    });
    QVERIFY2(firstLog != lines.cend(), qPrintable(messageText()));
    // Every file's reason line comes before the first line of any converter's output.
    QSet<QString> reasonsBefore;
    for (auto line = lines.cbegin(); line != firstLog; ++line)
        for (const QString &source : sources)
            if (*line == u'\'' + source + QStringLiteral("': Error 3"))
                reasonsBefore.insert(source);
    QCOMPARE(reasonsBefore.size(), 3);
    // And every output is shown below them.
    QCOMPARE(lines.count(QStringLiteral("out 1")), 3);
    QVERIFY(messages->message()->SaveReportButton->isVisible());
}

// The test class is declared in a source file, so the code moc generates for its Q_OBJECT is
// included below, after the class is complete.
QTEST_MAIN(TestBatchRunPresenter)
#include "tst_batchrunpresenter.moc"
