// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/app.h"
#include "core/buildsettings.h"
#include "ui/aboutwindow.h"
#include "ui/mainwindow.h"
#include "ui/menubar.h"
#include "ui/messagewindow.h"
#include "urlcatcher.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

// "Menu/Caption/Shortcut" lines for a menu bar, separators as "-".
void addMenuItems(QStringList &tree, const QMenu *menu, const QString &indent)
{
    // Walks one menu depth first. An action that carries a submenu is written as that menu's name
    // and title, then its entries follow two spaces deeper. The `continue` keeps such an action
    // from also being written as a plain command.
    for (QAction *item : menu->actions()) {
        if (item->menu()) {
            tree.append(indent + item->menu()->objectName() + " " + item->menu()->title());
            addMenuItems(tree, item->menu(), indent + "  ");
            continue;
        }
        // A separator becomes a bare dash. Other items give name, text and shortcut, with empty
        // brackets when there is no shortcut. A check mark is added only for checkable items, so a
        // ticked item without a shortcut ends in "[] (x)". PortableText keeps the shortcut
        // spelling the same on each platform and in each language, which the literal strings
        // compared against rely on.
        tree.append(item->isSeparator()
                        ? indent + "-"
                        : indent + item->objectName() + " " + item->text() + " [" +
                              item->shortcut().toString(QKeySequence::PortableText) + "]" +
                              (item->isCheckable() ? (item->isChecked() ? " (x)" : " ( )") : ""));
    }
}

// Expects every action placed directly on the bar to carry a menu, because the pointer is used
// without a check. Entries start at an indent of two spaces, under a title line that has none.
QStringList menuTree(const QMenuBar *bar)
{
    QStringList tree;
    for (QAction *menuAction : bar->actions()) {
        QMenu *menu = menuAction->menu();
        tree.append(menu->objectName() + " " + menu->title());
        addMenuItems(tree, menu, "  ");
    }
    return tree;
}

} // namespace

// Qt Test calls each private slot as a test, and a slot ending in `_data` first fills the table of
// rows for the slot it is named after. Each test builds its own App and MenuBar1, so ticks and
// enabled states do not carry over from one test or row to the next.
class TestMenuBar : public QObject
{
    Q_OBJECT

private slots:
    void everyWindowShowsTheSameMenus();
    void optionsMenu();
    void appHandlers_data();
    void appHandlers();
    void manualOpensTheWebPage();
    void aboutIsModal();
    void editCommandsActOnTheFocusedField_data();
    void editCommandsActOnTheFocusedField();
    void quitClosesTheMainWindow();
    void toolbarItems();
    void batchCommandsFollowTheRun();
};

void TestMenuBar::everyWindowShowsTheSameMenus()
{
    // The declaration order matters: locals are destroyed in reverse, so the windows go before the
    // menus they show, and the menus before the App they were given.
    App app;
    MenuBar1 menus(app);
    Window1 window(app);
    window.useMenus(menus);
    MessagePresenter messages(app, menus);
    messages.showMessage("hello");
    Splash about(app, menus);

    // Names, captions, shortcuts, ticks and order must all match exactly, so a change to a menu
    // has to be repeated here. The ticks are those of a fresh MenuBar1 to which no options have
    // been passed.
    const QStringList expected{
        "FileMenu &File",
        "  FileOpenFile &Add files... [Ctrl+O]",
        "  FileOpenFolder Add a &folder... [Ctrl+F]",
        "  FileImportPresets &Import presets... []",
        "  FileWhereBatchesRun &Where batches run... []",
        "  -",
        "  FileQuit &Quit [Ctrl+Q]",
        "EditMenu &Edit",
        "  EditUndo &Undo [Ctrl+Z]",
        "  -",
        "  EditCut Cu&t [Ctrl+X]",
        "  EditCopy &Copy [Ctrl+C]",
        "  EditPaste &Paste [Ctrl+V]",
        "  EditClear &Delete []",
        "  -",
        "  EditSelectAll Select &All [Ctrl+A]",
        "  About About &ReelBatcher... []",
        "OptionsMenu &Options",
        "  OptionsExistingMenu &When the output already exists",
        "    OptionsSkipExisting &Skip the file [] (x)",
        "    OptionsReplaceExisting &Replace it [] ( )",
        "    OptionsKeepBoth &Keep both [] ( )",
        "  OptionsCheckedSourceMenu When &a result has been checked, the source",
        "    OptionsKeepSource &Keep it [] (x)",
        "    OptionsTrashSource &Move it to the trash [] ( )",
        "  OptionsKeepSourceDate Keep the source's &date [] (x)",
        "  OptionsTakeSubtitles &Take subtitle files found beside each video [] (x)",
        "  OptionsIncludeSubfolders &Include subfolders [] ( )",
        "  OptionsLowPriority &Low priority [] ( )",
        "  OptionsCheckForUpdates Check for &updates at start [] (x)",
        "  OptionsTriesAgainMenu Try a &failed file again",
        "    OptionsTriesAgain0 &Never [] ( )",
        "    OptionsTriesAgain1 &Once [] (x)",
        "    OptionsTriesAgain2 &Twice [] ( )",
        "    OptionsTriesAgain3 3 t&imes [] ( )",
        "  OptionsCommands &Commands… []",
        "BatchMenu &Batch",
        "  BatchProcess &Process [Ctrl+Return]",
        "  BatchStartOver Start &over [Ctrl+R]",
        "  BatchStop &Stop [Esc]",
        "  BatchRetryFailed Retry &failed []",
        "WindowMenu &Window",
        "HelpMenu &Help",
        "  HelpHelp &Manual ... []",
    };
    // The plain caption has no ampersand, while the menu text "&Add files..." marks its access key
    // with one.
    QCOMPARE(App::ltOpenFile(), "Add files...");
    const QList<QWidget *> windows{&window, messages.message(), &about};
    for (QWidget *shown : windows) {
        auto *bar = shown->findChild<QMenuBar *>();
        QVERIFY(bar);
        QCOMPARE(menuTree(bar), expected);
        // The very same commands, not copies.
        QCOMPARE(bar->actions().at(0)->menu()->actions().at(0), menus.FileOpenFile);
    }
}

void TestMenuBar::optionsMenu()
{
    App app;
    MenuBar1 menus(app);
    // The spy is attached before showOptions() so that a signal sent while the ticks are being set
    // would be counted; the check for zero further down depends on this.
    QSignalSpy changed(&menus, &MenuBar1::optionsChanged);
    Options remembered;
    // Each value set here differs from the ticks a fresh menu shows, so the checks below can pass
    // only if showOptions() really moved them. The subfolder and checked-source options are left
    // at their defaults to show that those ticks stay put.
    remembered.whenOutputExists = ExistingOutput::KeepBoth;
    remembered.keepSourceDate = false;
    remembered.lowPriority = true;
    remembered.takeSubtitlesBeside = false;
    remembered.triesAgain = 3;
    menus.showOptions(remembered);
    QVERIFY(menus.OptionsTriesAgain.at(3)->isChecked());
    QVERIFY(!menus.OptionsTriesAgain.at(1)->isChecked());
    QVERIFY(menus.OptionsKeepBoth->isChecked());
    QVERIFY(!menus.OptionsSkipExisting->isChecked());
    QVERIFY(!menus.OptionsKeepSourceDate->isChecked());
    QVERIFY(menus.OptionsLowPriority->isChecked());
    QVERIFY(!menus.OptionsIncludeSubfolders->isChecked());
    QVERIFY(!menus.OptionsTakeSubtitles->isChecked());
    QVERIFY(menus.OptionsKeepSource->isChecked());
    QVERIFY(!menus.OptionsTrashSource->isChecked());
    QCOMPARE(changed.size(), 0);

    // One of the three at a time; the options the menu does not show stay as they were.
    menus.OptionsReplaceExisting->trigger();
    QCOMPARE(changed.size(), 1);
    // This copy is carried through the rest of the test and changed one step at a time. Comparing
    // whole Options values therefore also catches a command that alters a field other than its
    // own.
    Options expected = remembered;
    expected.whenOutputExists = ExistingOutput::Replace;
    QCOMPARE(changed.constLast().at(0).value<Options>(), expected);
    QVERIFY(!menus.OptionsKeepBoth->isChecked());
    menus.OptionsKeepSourceDate->trigger();
    expected.keepSourceDate = true;
    QCOMPARE(changed.constLast().at(0).value<Options>(), expected);
    // Only the last signal is compared after these three, which is enough because each signal
    // carries the full set of options. Low priority was on, so triggering it turns it off, while
    // the other two go from off to on.
    menus.OptionsIncludeSubfolders->trigger();
    menus.OptionsLowPriority->trigger();
    menus.OptionsTakeSubtitles->trigger();
    expected.includeSubfolders = true;
    expected.lowPriority = false;
    expected.takeSubtitlesBeside = true;
    QCOMPARE(changed.constLast().at(0).value<Options>(), expected);
    // Keep or trash, one at a time.
    menus.OptionsTrashSource->trigger();
    expected.checkedSource = CheckedSource::MoveToTrash;
    QCOMPARE(changed.constLast().at(0).value<Options>(), expected);
    QVERIFY(!menus.OptionsKeepSource->isChecked());
    // One count of tries at a time.
    menus.OptionsTriesAgain.at(0)->trigger();
    expected.triesAgain = 0;
    QCOMPARE(changed.constLast().at(0).value<Options>(), expected);
    QVERIFY(!menus.OptionsTriesAgain.at(3)->isChecked());
    QCOMPARE(menus.shownOptions(), expected);
    // The commands have a dialog of their own, which changes the options once accepted.
    QSignalSpy commands(&menus, &MenuBar1::commandsTriggered);
    const qsizetype changes = changed.size();
    menus.OptionsCommands->trigger();
    QCOMPARE(commands.size(), 1);
    QCOMPARE(changed.size(), changes);
}

void TestMenuBar::appHandlers_data()
{
    // The column names and types must agree with the QFETCH lines in appHandlers(), which look
    // them up by name while the test runs.
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("files");
    QTest::addColumn<bool>("folder");
    QTest::addColumn<bool>("whereBatchesRun");

    // Exactly one flag is true in each row, so a command wired to a neighbour's signal fails
    // twice: its own spy stays at 0 and the other reaches 1.
    QTest::newRow("FileOpenFile") << "FileOpenFile" << true << false << false;
    QTest::newRow("FileOpenFolder") << "FileOpenFolder" << false << true << false;
    QTest::newRow("FileWhereBatchesRun") << "FileWhereBatchesRun" << false << false << true;
}

void TestMenuBar::appHandlers()
{
    QFETCH(QString, action);
    QFETCH(bool, files);
    QFETCH(bool, folder);
    QFETCH(bool, whereBatchesRun);
    App app;
    MenuBar1 menus(app);
    QSignalSpy fileSpy(&menus, &MenuBar1::fileOpenFileTriggered);
    QSignalSpy folderSpy(&menus, &MenuBar1::fileOpenFolderTriggered);
    QSignalSpy whereSpy(&menus, &MenuBar1::whereBatchesRunTriggered);
    // From the message window's menu, since the commands do not depend on the window.
    MessagePresenter messages(app, menus);
    messages.showMessage("in front");
    auto *bar = messages.message()->findChild<QMenuBar *>();
    QAction *item = nullptr;
    // Searches only the direct entries of the first menu on the bar, the File menu, so a row
    // naming a command from another menu would leave `item` null and stop at the check below.
    for (QAction *candidate : bar->actions().at(0)->menu()->actions()) {
        if (candidate->objectName() == action)
            item = candidate;
    }
    QVERIFY(item);
    item->trigger();
    QCOMPARE(fileSpy.count(), files ? 1 : 0);
    QCOMPARE(folderSpy.count(), folder ? 1 : 0);
    QCOMPARE(whereSpy.count(), whereBatchesRun ? 1 : 0);
}

void TestMenuBar::manualOpensTheWebPage()
{
    // Has to exist before the command is triggered, since the test reads the address from its
    // list. Comparing the whole list also fails if the page is opened twice.
    UrlCatcher browser;
    App app;
    MenuBar1 menus(app);
    menus.HelpHelp->trigger();
    QCOMPARE(browser.opened, QList<QUrl>{QUrl(QString::fromUtf8(BuildSettings::webPageUrl))});
}

void TestMenuBar::aboutIsModal()
{
    App app;
    MenuBar1 menus(app);
    bool modal = false;
    // Queued before the trigger, because the callback can run only once events are processed. It
    // must run inside the trigger call itself: if About returned without processing events,
    // `modal` would still be false at the check.
    QTimer::singleShot(0, this, [&] {
        Splash *about = menus.aboutWindow();
        modal = about && QApplication::activeModalWidget() == about;
        // The click is what ends the modal window; without it the trigger call below would not
        // return.
        if (about)
            about->PushButton1->click();
    });
    menus.About->trigger();
    QVERIFY(modal);
    // Retries while events are processed, as the pointer may be cleared only after the trigger has
    // returned.
    QTRY_VERIFY(menus.aboutWindow() == nullptr);
}

void TestMenuBar::editCommandsActOnTheFocusedField_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("textAfter");
    QTest::addColumn<QString>("clipboardAfter");

    // Each row starts with "alpha beta" fully selected and "before" on the clipboard. Copy leaves
    // the text alone, and cut empties the field and fills the clipboard.
    QTest::newRow("EditCopy") << "EditCopy"
                              << "alpha beta"
                              << "alpha beta";
    QTest::newRow("EditCut") << "EditCut"
                             << ""
                             << "alpha beta";
    // Unlike cut, deleting must leave the clipboard as it was.
    QTest::newRow("EditClear") << "EditClear"
                               << ""
                               << "before";
    // Pasting replaces the selection, so the field holds "before" alone rather than both texts.
    QTest::newRow("EditPaste") << "EditPaste"
                               << "before"
                               << "before";
}

void TestMenuBar::editCommandsActOnTheFocusedField()
{
    QFETCH(QString, command);
    QFETCH(QString, textAfter);
    QFETCH(QString, clipboardAfter);
    App app;
    MenuBar1 menus(app);
    QWidget window;
    auto *field = new QLineEdit("alpha beta", &window);
    window.show();
    // A widget has keyboard focus only while its window is active, so the test waits for
    // activation before it asks for focus.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    field->setFocus();
    QTRY_VERIFY(field->hasFocus());
    QApplication::clipboard()->setText("before");

    QVERIFY(menus.EditSelectAll->isEnabled());
    menus.EditSelectAll->trigger();
    QCOMPARE(field->selectedText(), "alpha beta");
    // The row's command is found by object name, so the names in the table must match those of the
    // actions.
    menus.findChild<QAction *>(command)->trigger();
    QCOMPARE(field->text(), textAfter);
    QCOMPARE(QApplication::clipboard()->text(), clipboardAfter);

    // One undo must bring back the whole text, even after a paste that both removed and inserted.
    // After a copy there is nothing to undo and the text simply stays.
    menus.EditUndo->trigger();
    QCOMPARE(field->text(), "alpha beta");
}

void TestMenuBar::quitClosesTheMainWindow()
{
    App app;
    MenuBar1 menus(app);
    Window1 window(app);
    window.useMenus(menus);
    window.show();
    QSignalSpy closing(&window, &Window1::closing);
    menus.FileQuit->trigger();
    // Allows for a close that happens after the trigger returns, and requires the signal to be
    // sent just once.
    QTRY_COMPARE(closing.count(), 1);
    QVERIFY(!window.isVisible());
}

void TestMenuBar::toolbarItems()
{
    Toolbar1 toolbar;
    // Compares the actions themselves, in order; a separator would count as an action too and make
    // the lists differ.
    QCOMPARE(toolbar.actions(),
             (QList<QAction *>{toolbar.tbProcess, toolbar.tbStartOver, toolbar.ToolItem2}));
    QCOMPARE(toolbar.tbProcess->text(), App::ltProcess());
    QCOMPARE(toolbar.tbStartOver->text(), App::ltStartOver());
    QCOMPARE(toolbar.ToolItem2->text(), "Untitled");
    for (QAction *item : toolbar.actions())
        QVERIFY(item->isEnabled());
    QVERIFY(toolbar.ToolItem2->icon().isNull());
    QCOMPARE(toolbar.widgetForAction(toolbar.tbProcess)->accessibleName(), "Process");
}

void TestMenuBar::batchCommandsFollowTheRun()
{
    App app;
    MenuBar1 menus(app);
    QSignalSpy process(&menus, &MenuBar1::processTriggered);
    QSignalSpy stop(&menus, &MenuBar1::stopTriggered);
    MessagePresenter messages(app, menus);
    messages.showMessage("Processing...");
    Message *shown = messages.message();
    // Shortcuts are matched against the active window, so key presses sent earlier might not reach
    // the commands.
    QVERIFY(QTest::qWaitForWindowActive(shown));

    // Between runs Escape is the window's: it closes the message window.
    QVERIFY(!menus.BatchStop->isEnabled());
    QTest::keyClick(shown, Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(process.count(), 1);
    QTest::keyClick(shown, Qt::Key_Escape);
    QTRY_VERIFY(!messages.isMessageOpen());
    QCOMPARE(stop.count(), 0);

    // During a run it stops the run, and the window stays.
    menus.setRunUnderWay(true);
    QVERIFY(!menus.BatchProcess->isEnabled() && !menus.BatchStartOver->isEnabled());
    messages.showMessage("Processing...");
    // Fetched again because the earlier message window was closed, and the old pointer need not
    // refer to the one now shown.
    shown = messages.message();
    QVERIFY(QTest::qWaitForWindowActive(shown));
    QTest::keyClick(shown, Qt::Key_Escape);
    QCOMPARE(stop.count(), 1);
    QVERIFY(messages.isMessageOpen());
    QTest::keyClick(shown, Qt::Key_Return, Qt::ControlModifier);
    // Still the single press from before the run: the disabled command ignored Ctrl+Return this
    // time.
    QCOMPARE(process.count(), 1);

    menus.setRunUnderWay(false);
    QVERIFY(menus.BatchProcess->isEnabled() && !menus.BatchStop->isEnabled());
}

// Supplies main() with a QApplication, which the widgets need. The moc output is included below it
// because the Q_OBJECT class is defined in a source file rather than a header.
QTEST_MAIN(TestMenuBar)
#include "tst_menubar.moc"
