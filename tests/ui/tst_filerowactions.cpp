// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/run/oneatatimerun.h"
#include "batch/run/parallelbatchrun.h"
#include "core/app.h"
#include "core/fileentry.h"
#include "core/shellquoting.h"
#include "intake/fileentrybuilder.h"
#include "intake/filelistmodel.h"
#include "privatebus.h"
#include "testchoices.h"
#include "ui/batchrunpresenter.h"
#include "ui/filerowactions.h"
#include "ui/mainwindow.h"
#include "ui/menubar.h"
#include "ui/messagewindow.h"
#include "urlcatcher.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QFile>
#include <QListView>
#include <QMenu>
#include <QMutex>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

namespace {

// The desktop's file manager as it answers on the session bus, reduced to recording what it was
// asked. It lives in a thread of its own, as a file manager lives in its own process, so that it
// answers while the program waits for it.
class StandInFileManager : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")

public:
    // Runs in the test's thread while ShowItems runs in the service thread, so the list is copied
    // out under the lock and the caller never reads it while a call is being recorded.
    QList<QStringList> shownItems() const
    {
        const QMutexLocker lock(&mutex);
        return calls;
    }

public slots:
    // The slot's name and parameter types are its signature on the bus, exported through
    // ExportAllSlots. Each call adds one inner list, so one call with two addresses can be told
    // from two calls with one each.
    void ShowItems(const QStringList &uris, const QString &startupId)
    {
        Q_UNUSED(startupId)
        const QMutexLocker lock(&mutex);
        calls.append(uris);
    }

private:
    // Mutable because shownItems is const and still has to lock it.
    mutable QMutex mutex;
    QList<QStringList> calls;
};

} // namespace

// The rows after a real run with the stand-in converter, used by keyboard alone: the failed
// row's note, Retry from its menu, Retry failed, and opening or showing a result.
class TestFileRowActions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test calls init and cleanup around each test function and around each of its data rows,
    // so each row starts with an empty list, a new folder and a new window.
    void init();
    void cleanup();
    void rowsAfterARunByKeyboard();
    void resultShownByTheFileManager_data();
    void resultShownByTheFileManager();
    void nothingActsDuringARun();
    void rowOpensItsLatestResult();
    void resultThatCannotOpenSaysWhy_data();
    void resultThatCannotOpenSaysWhy();
    void manualThatCannotOpenSaysWhy();

private:
    QString makeSource(const QString &name);
    void runToItsEnd();
    void runToItsEnd(BatchRun &batch);
    QMenu *openRowMenu();
    void choose(QMenu *menu, int downPresses);

    // Set once in initTestCase; init copies it into each new App.
    ToolCommand tool;
    // The session bus of this test.
    std::unique_ptr<PrivateBus> bus;
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<App> app;
    std::unique_ptr<MenuBar1> menus;
    std::unique_ptr<MessagePresenter> messages;
    std::unique_ptr<Window1> window;
    std::unique_ptr<BatchRunPresenter> presenter;
    // Both kinds of run are constructed with this one object. A test may change it between two
    // runs, as rowOpensItsLatestResult does with whenExists, and expects the next run to go by the
    // new value.
    TestChoices choices;
    std::unique_ptr<OneAtATimeRun> run;
    std::unique_ptr<FileRowActions> actions;
};

void TestFileRowActions::initTestCase()
{
    const QString path = qEnvironmentVariable("FAKECONVERTER");
    // Once initTestCase has failed, Qt Test runs no test function, so a tool that cannot be
    // executed shows as one clear failure instead of one in each test.
    QVERIFY2(QFileInfo(path).isExecutable(), "FAKECONVERTER must name the stand-in tool");
    tool = ToolCommand(path);
    // The program's first use of the session bus connects it to the test's own.
    bus = std::make_unique<PrivateBus>();
    QVERIFY2(!bus->address().isEmpty(), qPrintable(bus->error()));
    // Qt opens the session connection at its first use and keeps it for the life of the process,
    // so the address is set once here, before any test makes the App.
    qputenv("DBUS_SESSION_BUS_ADDRESS", bus->address().toUtf8());
}

// Builds the program's parts in the order in which they need each other: each constructor takes
// references to objects made above it. cleanup takes them down in the reverse order.
void TestFileRowActions::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("out")));
    app = std::make_unique<App>();
    app->theToolPath = tool;
    app->thePreset = QStringLiteral("write");
    // This is why the tests look for out/a.mkv after converting a.avi.
    app->theExtension = QStringLiteral(".mkv");
    // QTemporaryDir::filePath gives the path without a closing slash, so one is added here.
    choices.folder = dir->filePath(QStringLiteral("out")) + u'/';
    choices.takeSubtitles = false;
    menus = std::make_unique<MenuBar1>(*app);
    messages = std::make_unique<MessagePresenter>(*app, *menus);
    window = std::make_unique<Window1>(*app);
    // The message presenter is made before the window and so learns of it only now.
    messages->setMainWindow(window.get());
    run = std::make_unique<OneAtATimeRun>(*app, choices);
    presenter = std::make_unique<BatchRunPresenter>(*app, *window, *messages);
    presenter->follow(*run);
    actions = std::make_unique<FileRowActions>(*app, *window);
    actions->useMenus(*menus);
    // As the program tells the user.
    connect(actions.get(), &FileRowActions::cannotOpen, messages.get(),
            &MessagePresenter::showMessage);
    connect(menus.get(), &MenuBar1::cannotOpen, messages.get(), &MessagePresenter::showMessage);
    window->show();
    // The tests send keys and open popup menus, which need the window on the screen first.
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

// The exact reverse of init: whatever holds a reference goes before the object it refers to, and
// the folder goes last. Without this the next init would replace the old App while the old window
// and menus still referred to it.
void TestFileRowActions::cleanup()
{
    actions.reset();
    presenter.reset();
    run.reset();
    window.reset();
    messages.reset();
    menus.reset();
    app.reset();
    dir.reset();
}

// Writes a small file below videos/ and adds its entry to the App's list. The window is not told:
// a test that uses the rows calls ShowFileList afterwards.
QString TestFileRowActions::makeSource(const QString &name)
{
    const QString path = dir->filePath(QStringLiteral("videos/") + name);
    // init makes only the out folder. mkpath also succeeds when the folder is there already, so
    // each call can repeat it.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write("source");
    app->theFiles << makeFileEntry(path, {});
    return path;
}

void TestFileRowActions::runToItsEnd()
{
    runToItsEnd(*run);
}

// The spy is set up before processBatch, so a finish signalled within that call is counted as
// well. Waiting comes second in the condition, since after such an early finish it would wait 30
// seconds for a signal that is not coming. A failed QVERIFY here returns from this helper only,
// and the calling test goes on.
void TestFileRowActions::runToItsEnd(BatchRun &batch)
{
    QSignalSpy finished(&batch, &BatchRun::finished);
    batch.processBatch();
    QVERIFY(finished.size() == 1 || finished.wait(30000));
}

// Opens the menu by keyboard for the list's current row, so the caller has to make the wanted row
// current first.
QMenu *TestFileRowActions::openRowMenu()
{
    QTest::keyClick(window->FileList, Qt::Key_F10, Qt::ShiftModifier);
    // None when no menu opens; the callers check it.
    if (!QTest::qWaitFor([] { return qobject_cast<QMenu *>(QApplication::activePopupWidget()); }))
        return nullptr;
    return qobject_cast<QMenu *>(QApplication::activePopupWidget());
}

// The number counts key presses and is no index into the menu's actions: two presses show the
// result on a converted row, but reach Retry on a failed row, whose first two actions are
// disabled.
void TestFileRowActions::choose(QMenu *menu, int downPresses)
{
    for (int i = 0; i < downPresses; ++i)
        QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Return);
    // The next openRowMenu takes whatever popup is active, so this one has to be gone before the
    // test goes on.
    QTRY_VERIFY(!QApplication::activePopupWidget());
}

void TestFileRowActions::rowsAfterARunByKeyboard()
{
    UrlCatcher catcher({QStringLiteral("file")});
    QStringList shownInFileManager;
    actions->setFileManagerCall([&shownInFileManager](const QString &path) {
        shownInFileManager << path;
        // False says that no file manager took the call, which makes the action fall back to
        // opening the folder.
        return false;
    });
    const QStringList sources{makeSource(QStringLiteral("a.avi")),
                              makeSource(QStringLiteral("b-fail.avi")),
                              makeSource(QStringLiteral("c-fail.avi"))};
    // A copy from before the run, against which the entries are compared once Retry has put them
    // back.
    const BatchList entriesBefore = app->theFiles;
    window->ShowFileList(QStringLiteral("N"));
    runToItsEnd();
    messages->closeMessage();
    window->ShowFileList(QStringLiteral("N"));

    // The failed rows keep their text and say why; the converted one has no note.
    const FileListModel *model = window->fileListModel();
    // A failed row still reads as in progress, so only its note tells that the run is over for it.
    QCOMPARE(app->theFiles.at(1).shownText(), inProgressMark(sources.at(1)));
    QCOMPARE(model->index(1).data().toString(), app->theFiles.at(1).shownText());
    for (int row : {1, 2}) {
        QCOMPARE(model->index(row).data(Qt::AccessibleDescriptionRole).toString(),
                 "failed: Error 1");
        QCOMPARE(model->index(row).data(Qt::ToolTipRole).toString(), "failed: Error 1");
    }
    // An invalid value rather than an empty text: the row offers no note at all.
    QVERIFY(!model->index(0).data(Qt::AccessibleDescriptionRole).isValid());

    // Enter on the converted row opens its result.
    window->FileList->setFocus();
    QTest::keyClick(window->FileList, Qt::Key_Home);
    QTest::keyClick(window->FileList, Qt::Key_Return);
    QCOMPARE(catcher.opened,
             QList<QUrl>{QUrl::fromLocalFile(dir->filePath(QStringLiteral("out/a.mkv")))});

    // Its menu shows the result in its folder: the file manager first, the folder if it fails.
    QMenu *menu = openRowMenu();
    QVERIFY(menu);
    QVERIFY(menu->actions().at(0)->isEnabled());
    choose(menu, 2);
    QCOMPARE(shownInFileManager, QStringList{dir->filePath(QStringLiteral("out/a.mkv"))});
    // The result opened with Enter is still first in the catcher's list, so the folder is looked
    // for at its end.
    QCOMPARE(catcher.opened.constLast(), QUrl::fromLocalFile(dir->filePath(QStringLiteral("out"))));

    // A failed row has no result; Retry puts it back as it was.
    QTest::keyClick(window->FileList, Qt::Key_Down);
    QCOMPARE(window->FileList->currentIndex().row(), 1);
    menu = openRowMenu();
    QVERIFY(menu);
    // The first two actions open and show the result, and both need one.
    QVERIFY(!menu->actions().at(0)->isEnabled());
    QVERIFY(!menu->actions().at(1)->isEnabled());
    choose(menu, 2);
    // The whole entry is compared, not only its text, so nothing of the failed try may stay behind
    // in it.
    QCOMPARE(app->theFiles.at(1), entriesBefore.at(1));
    QCOMPARE(model->index(1).data().toString(), sources.at(1));
    // Retry from the menu concerns its own row alone: the other failed row keeps its text and its
    // note.
    QCOMPARE(app->theFiles.at(2).shownText(), inProgressMark(sources.at(2)));
    QVERIFY(model->index(2).data(Qt::ToolTipRole).isValid());

    // The next Process tries that one alone; Retry failed then puts both failed ones back.
    QSignalSpy takenUp(run.get(), &BatchRun::fileTakenUp);
    runToItsEnd();
    // Row 0 is done and row 2 is still marked as failed, so the run passes over both and takes up
    // row 1 only.
    QCOMPARE(takenUp.size(), 1);
    QCOMPARE(takenUp.first().first().toInt(), 1);
    menus->BatchRetryFailed->trigger();
    // Rows 1 and 2 are as they were before the first run; row 0, which succeeded, is not touched
    // by Retry failed.
    QCOMPARE(app->theFiles.mid(1), entriesBefore.mid(1));
    QCOMPARE(app->theFiles.at(0).shownText(), doneMark(sources.at(0)));
}

void TestFileRowActions::resultShownByTheFileManager_data()
{
    QTest::addColumn<bool>("fileManagerOnTheBus");
    QTest::addColumn<QString>("source");
    // The result's name as it stands in its address.
    QTest::addColumn<QString>("encodedName");
    QTest::newRow("file manager") << true << "a.avi"
                                  << "a.mkv";
    // In the address each byte of the UTF-8 form is encoded, so É becomes %C3%89. A blank becomes
    // %20, # becomes %23, which would otherwise start a fragment, and the percent sign itself
    // becomes %25.
    QTest::newRow("file manager, a name that an address must encode")
        << true << QStringLiteral("Été à la mer #2 100%.avi")
        << "%C3%89t%C3%A9%20%C3%A0%20la%20mer%20%232%20100%25.mkv";
    QTest::newRow("no file manager: its folder opens") << false << "a.avi"
                                                       << "a.mkv";
}

void TestFileRowActions::resultShownByTheFileManager()
{
    QFETCH(bool, fileManagerOnTheBus);
    QFETCH(QString, source);
    QFETCH(QString, encodedName);
    UrlCatcher catcher({QStringLiteral("file")});
    const QString serviceName = QStringLiteral("org.freedesktop.FileManager1");
    const QString objectPath = QStringLiteral("/org/freedesktop/FileManager1");
    QThread serviceThread;
    StandInFileManager fileManager;
    fileManager.moveToThread(&serviceThread);
    serviceThread.start();
    // A connection apart from the program's own, so the call travels over the bus as it would to
    // another process.
    QDBusConnection service =
        QDBusConnection::connectToBus(bus->address(), QStringLiteral("file manager"));
    // Runs on an early return from a failed check too, and before the thread and the object are
    // destroyed: a QThread destroyed while it runs aborts the program. Qt keeps the named
    // connection for the next data row, so a service left registered would still be found by the
    // row that wants none.
    const auto endService = qScopeGuard([&] {
        service.unregisterService(serviceName);
        service.unregisterObject(objectPath);
        serviceThread.quit();
        serviceThread.wait();
    });
    if (fileManagerOnTheBus) {
        // The object comes before the service name, so that whoever sees the name can call it at
        // once.
        QVERIFY(service.registerObject(objectPath, &fileManager, QDBusConnection::ExportAllSlots));
        QVERIFY(service.registerService(serviceName));
    }
    // The session bus is the test's own.
    QCOMPARE(QDBusConnection::sessionBus().interface()->isServiceRegistered(serviceName).value(),
             fileManagerOnTheBus);

    makeSource(source);
    runToItsEnd();
    messages->closeMessage();
    window->ShowFileList(QStringLiteral("N"));
    // completeBaseName takes off only the last suffix: "Été à la mer #2 100%.avi" gives "Été à la
    // mer #2 100%", to which .mkv is added.
    const QString result = dir->filePath(
        QStringLiteral("out/") + QFileInfo(source).completeBaseName() + QStringLiteral(".mkv"));
    QVERIFY(QFileInfo::exists(result));
    window->FileList->setFocus();
    QTest::keyClick(window->FileList, Qt::Key_Home);
    QMenu *menu = openRowMenu();
    QVERIFY(menu);
    choose(menu, 2);

    if (fileManagerOnTheBus) {
        // The temporary folder's path differs from run to run, so QUrl encodes that part; the
        // file's name is compared with the encoding written out in the data row.
        const QString folderAddress = QString::fromUtf8(
            QUrl::fromLocalFile(dir->filePath(QStringLiteral("out"))).toEncoded());
        QCOMPARE(fileManager.shownItems(),
                 QList<QStringList>{{folderAddress + u'/' + encodedName}});
        // Once the file manager has answered, the folder must not be opened as well.
        QCOMPARE(catcher.opened, QList<QUrl>());
    } else {
        QCOMPARE(fileManager.shownItems(), QList<QStringList>());
        QCOMPARE(catcher.opened,
                 QList<QUrl>{QUrl::fromLocalFile(dir->filePath(QStringLiteral("out")))});
    }
}

// The run is only pretended, by setting isProcessing by hand, so the state holds still while the
// menu is examined.
void TestFileRowActions::nothingActsDuringARun()
{
    makeSource(QStringLiteral("a.avi"));
    runToItsEnd();
    messages->closeMessage();
    window->ShowFileList(QStringLiteral("N"));
    QCOMPARE(app->theFiles.at(0).shownText(),
             doneMark(dir->filePath(QStringLiteral("videos/a.avi"))));
    // menuForRow hands the menu over to its caller, which has to delete it.
    std::unique_ptr<QMenu> idle(actions->menuForRow(0));
    QVERIFY(idle->actions().at(0)->isEnabled());
    app->isProcessing = true;
    std::unique_ptr<QMenu> busy(actions->menuForRow(0));
    for (QAction *action : busy->actions())
        QVERIFY(action->isSeparator() || !action->isEnabled());
    // Called directly, past the disabled menu: remove has to refuse by itself during a run.
    actions->remove(0);
    QCOMPARE(app->theFiles.size(), 1);
    app->isProcessing = false;
}

void TestFileRowActions::rowOpensItsLatestResult()
{
    UrlCatcher catcher({QStringLiteral("file")});
    makeSource(QStringLiteral("film.avi"));
    ParallelBatchRun twoAtOnce(*app, choices);
    twoAtOnce.setJobCount(2);
    presenter->follow(twoAtOnce);
    // One at a time first; then, after Retry, two at once beside the first result.
    runToItsEnd();
    messages->closeMessage();
    // Without Retry the second run would pass over the row, which is already done.
    actions->retry(0);
    // The first result is still in the folder, so keeping both makes the new one "film (2).mkv".
    choices.whenExists = ExistingOutput::KeepBoth;
    runToItsEnd(twoAtOnce);
    messages->closeMessage();
    window->ShowFileList(QStringLiteral("N"));
    const QString newer = dir->filePath(QStringLiteral("out/film (2).mkv"));
    QVERIFY(QFileInfo::exists(newer));
    QVERIFY(QFileInfo::exists(dir->filePath(QStringLiteral("out/film.mkv"))));

    // Both runs left the row with the same text: the one that ended last speaks for it.
    window->FileList->setFocus();
    QTest::keyClick(window->FileList, Qt::Key_Home);
    QTest::keyClick(window->FileList, Qt::Key_Return);
    QCOMPARE(catcher.opened, QList<QUrl>{QUrl::fromLocalFile(newer)});
    // Once more one at a time, replacing: the older run object has the latest outcome again.
    actions->retry(0);
    choices.whenExists = ExistingOutput::Replace;
    runToItsEnd();
    messages->closeMessage();
    window->ShowFileList(QStringLiteral("N"));
    window->FileList->setFocus();
    QTest::keyClick(window->FileList, Qt::Key_Home);
    QTest::keyClick(window->FileList, Qt::Key_Return);
    QCOMPARE(catcher.opened.constLast(),
             QUrl::fromLocalFile(dir->filePath(QStringLiteral("out/film.mkv"))));
}

// An empty reason stands for the case in which the result opens and nothing is said.
void TestFileRowActions::resultThatCannotOpenSaysWhy_data()
{
    QTest::addColumn<bool>("handlerForFiles");
    QTest::addColumn<bool>("resultRemoved");
    QTest::addColumn<QString>("reason");
    // The offscreen platform, as a desktop without a launcher, has no program for any file.
    QTest::newRow("no program for the type") << false << false
                                             << "this computer has no program for this type of "
                                                "file (Matroska video)";
    QTest::newRow("the file is gone") << true << true << "the file is gone";
    QTest::newRow("opened") << true << false << QString();
}

// "Open the result" says in the message window why nothing opens.
void TestFileRowActions::resultThatCannotOpenSaysWhy()
{
    QFETCH(bool, handlerForFiles);
    QFETCH(bool, resultRemoved);
    QFETCH(QString, reason);
    // Stays null where no program is to take file addresses, so that the desktop service is left
    // to fail.
    std::unique_ptr<UrlCatcher> catcher;
    if (handlerForFiles)
        catcher = std::make_unique<UrlCatcher>(QStringList{QStringLiteral("file")});
    makeSource(QStringLiteral("film.avi"));
    runToItsEnd();
    messages->closeMessage();
    const QString result = dir->filePath(QStringLiteral("out/film.mkv"));
    QVERIFY(QFileInfo::exists(result));
    if (resultRemoved)
        QVERIFY(QFile::remove(result));

    QSignalSpy told(actions.get(), &FileRowActions::cannotOpen);
    actions->openResult(0);
    if (reason.isEmpty()) {
        QCOMPARE(told.count(), 0);
        // The catcher exists here, since the one row with an empty reason has a handler for files.
        QCOMPARE(catcher->opened, QList<QUrl>{QUrl::fromLocalFile(result)});
        QVERIFY(!messages->isMessageOpen());
        return;
    }
    // Both places are filled in a single pass, so a percent sign in the path is not taken for
    // another place to fill.
    const QString line = QStringLiteral("'%1' cannot be opened: %2.").arg(result, reason);
    QCOMPARE(told.count(), 1);
    QCOMPARE(told.at(0).at(0).toString(), line);
    QVERIFY(messages->isMessageOpen());
    QCOMPARE(messages->message()->TextArea1->toPlainText(), line);
    // With the file gone, the handler must not even be asked.
    if (catcher)
        QVERIFY(catcher->opened.isEmpty());
}

// Help > Manual on a desktop without a web browser says so.
void TestFileRowActions::manualThatCannotOpenSaysWhy()
{
    QSignalSpy told(menus.get(), &MenuBar1::cannotOpen);
    menus->HelpHelp->trigger();
    QCOMPARE(told.count(), 1);
    const QString line = QStringLiteral(
        "The manual cannot be opened: this computer has no program that opens web pages.");
    QCOMPARE(told.at(0).at(0).toString(), line);
    QCOMPARE(messages->message()->TextArea1->toPlainText(), line);

    // With a browser it opens, and nothing is said.
    UrlCatcher browser;
    menus->HelpHelp->trigger();
    QCOMPARE(browser.opened.size(), 1);
    // Still the one message from before the browser was there.
    QCOMPARE(told.count(), 1);
}

QTEST_MAIN(TestFileRowActions)
#include "tst_filerowactions.moc"
