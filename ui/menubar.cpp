// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/menubar.h"

#include "core/app.h"
#include "core/buildsettings.h"
#include "presentation/accesskeys.h"
#include "ui/aboutwindow.h"
#include "ui/desktopopener.h"
#include "ui/pictures.h"

#include <QAbstractItemView>
#include <QActionGroup>
#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QUrl>
#include <QWidgetAction>

namespace {

// Builds the menu commands and the main window's toolbar. MenuBar1 makes one set of QActions in
// its constructor, and buildMenuBar puts those same actions into a bar for each window, so
// enabling, checking or renaming an action shows in each bar at once. Choices in the Options menu
// are gathered by optionChosen and sent out as one Options value; showOptions goes the other way.
// Edit commands go to the widget that has the focus, and updateEditCommands follows focus and
// selection to enable what applies there. Process, Start over and Stop are passed on as signals,
// and setRunUnderWay switches them on and off.
enum class EditCommand
{
    Undo,
    Cut,
    Copy,
    Paste,
    Clear,
    SelectAll
};

// The standard edit commands act on the text field that has the keyboard focus; Select All
// also selects every row of a focused list.
bool applyEditCommand(QWidget *focus, EditCommand command)
{
    // The three text widgets share no base class that offers these edit slots, so each needs a
    // branch of its own. The result is true once the class matches, even if the command found
    // nothing to change. A null focus fails each cast and ends in false.
    if (auto *line = qobject_cast<QLineEdit *>(focus)) {
        switch (command) {
        case EditCommand::Undo:
            line->undo();
            break;
        case EditCommand::Cut:
            line->cut();
            break;
        case EditCommand::Copy:
            line->copy();
            break;
        case EditCommand::Paste:
            line->paste();
            break;
        // Without a selection, del() removes the character after the cursor, whereas the two
        // branches below remove selected text only. With the cursor before "abc" and nothing
        // selected, this leaves "bc".
        case EditCommand::Clear:
            line->del();
            break;
        case EditCommand::SelectAll:
            line->selectAll();
            break;
        }
        return true;
    }
    if (auto *plain = qobject_cast<QPlainTextEdit *>(focus)) {
        switch (command) {
        case EditCommand::Undo:
            plain->undo();
            break;
        case EditCommand::Cut:
            plain->cut();
            break;
        case EditCommand::Copy:
            plain->copy();
            break;
        case EditCommand::Paste:
            plain->paste();
            break;
        case EditCommand::Clear:
            // Edits made through a QTextCursor go straight to the document and are not stopped by
            // the widget's read-only state, so that state is tested here. textCursor() returns a
            // copy, but the copy still edits the widget's own document.
            if (!plain->isReadOnly())
                plain->textCursor().removeSelectedText();
            break;
        case EditCommand::SelectAll:
            plain->selectAll();
            break;
        }
        return true;
    }
    if (auto *rich = qobject_cast<QTextEdit *>(focus)) {
        switch (command) {
        case EditCommand::Undo:
            rich->undo();
            break;
        case EditCommand::Cut:
            rich->cut();
            break;
        case EditCommand::Copy:
            rich->copy();
            break;
        case EditCommand::Paste:
            rich->paste();
            break;
        case EditCommand::Clear:
            if (!rich->isReadOnly())
                rich->textCursor().removeSelectedText();
            break;
        case EditCommand::SelectAll:
            rich->selectAll();
            break;
        }
        return true;
    }
    // A list takes Select All alone; the other commands fall through to the false below and leave
    // it unchanged.
    if (auto *view = qobject_cast<QAbstractItemView *>(focus);
        view && command == EditCommand::SelectAll) {
        view->selectAll();
        return true;
    }
    return false;
}

// The items of one menu, or the menus of one bar, each get a letter of their own.
void giveAccessKeys(const QList<QAction *> &items)
{
    // named and captions grow together, so index i means the same item in both even when
    // separators are skipped. In the File menu, Quit is the sixth action but stands at index 4 of
    // named, after the four commands above the separator.
    QList<QAction *> named;
    QStringList captions;
    for (QAction *item : items) {
        if (!item->isSeparator()) {
            named.append(item);
            captions.append(item->text());
        }
    }
    // The marked captions are read back by index, so withAccessKeys must return one caption for
    // each it was given, in the same order.
    const QStringList marked = withAccessKeys(captions);
    for (qsizetype i = 0; i < named.size(); ++i)
        named.at(i)->setText(marked.at(i));
}

// What the Edit menu can do in the focused control.
enum class EditScope
{
    // Nothing to edit or select: a button, a label.
    None,
    // A list: Select All only.
    Selection,
    // A text that can be read but not changed (a report): Copy what is selected, Select All.
    ReadOnlyText,
    // A text field: every command.
    Text,
};

// updateEditCommands turns this answer into enabled and disabled items. With no focused widget the
// casts yield null and the scope is None, which disables the Edit commands.
EditScope editScope(const QWidget *focus)
{
    if (const auto *line = qobject_cast<const QLineEdit *>(focus))
        return line->isReadOnly() ? EditScope::ReadOnlyText : EditScope::Text;
    if (const auto *plain = qobject_cast<const QPlainTextEdit *>(focus))
        return plain->isReadOnly() ? EditScope::ReadOnlyText : EditScope::Text;
    if (const auto *rich = qobject_cast<const QTextEdit *>(focus))
        return rich->isReadOnly() ? EditScope::ReadOnlyText : EditScope::Text;
    if (qobject_cast<const QAbstractItemView *>(focus))
        return EditScope::Selection;
    return EditScope::None;
}

// Only text counts: a list with selected rows gives false, since Copy has nothing to do there.
bool hasSelectedText(const QWidget *focus)
{
    if (const auto *line = qobject_cast<const QLineEdit *>(focus))
        return line->hasSelectedText();
    if (const auto *plain = qobject_cast<const QPlainTextEdit *>(focus))
        return plain->textCursor().hasSelection();
    if (const auto *rich = qobject_cast<const QTextEdit *>(focus))
        return rich->textCursor().hasSelection();
    return false;
}

} // namespace

// The order matters. Actions must exist before they are grouped, checked or connected, and
// setRunUnderWay and updateEditCommands may run only after the actions they switch have been made.
MenuBar1::MenuBar1(App &application, QObject *parent)
    : QObject(parent)
    , app(application)
{
    FileOpenFile =
        makeAction("FileOpenFile", App::ltOpenFile(), QKeySequence(QStringLiteral("Ctrl+O")));
    FileOpenFolder =
        makeAction("FileOpenFolder", App::ltOpenFolder(), QKeySequence(QStringLiteral("Ctrl+F")));
    FileImportPresets = makeAction("FileImportPresets", tr("Import presets..."), {});
    FileWhereBatchesRun = makeAction("FileWhereBatchesRun", tr("Where batches run..."), {});
    FileQuit = makeAction("FileQuit", tr("&Quit"), QKeySequence(QStringLiteral("Ctrl+Q")));
    EditUndo = makeAction("EditUndo", tr("&Undo"), QKeySequence(QStringLiteral("Ctrl+Z")));
    EditCut = makeAction("EditCut", tr("Cu&t"), QKeySequence(QStringLiteral("Ctrl+X")));
    EditCopy = makeAction("EditCopy", tr("&Copy"), QKeySequence(QStringLiteral("Ctrl+C")));
    EditPaste = makeAction("EditPaste", tr("&Paste"), QKeySequence(QStringLiteral("Ctrl+V")));
    EditClear = makeAction("EditClear", tr("&Delete"), {});
    EditSelectAll =
        makeAction("EditSelectAll", tr("Select &All"), QKeySequence(QStringLiteral("Ctrl+A")));
    OptionsIncludeSubfolders = makeAction("OptionsIncludeSubfolders", tr("Include subfolders"), {});
    OptionsLowPriority = makeAction("OptionsLowPriority", tr("Low priority"), {});
    OptionsLowPriority->setToolTip(tr("Convert at low processor and disk priority, so that the "
                                      "computer stays responsive during a batch"));
    OptionsSkipExisting = makeAction("OptionsSkipExisting", tr("&Skip the file"), {});
    OptionsReplaceExisting = makeAction("OptionsReplaceExisting", tr("&Replace it"), {});
    OptionsKeepBoth = makeAction("OptionsKeepBoth", tr("&Keep both"), {});
    OptionsKeepSourceDate = makeAction("OptionsKeepSourceDate", tr("Keep the source's &date"), {});
    OptionsTakeSubtitles =
        makeAction("OptionsTakeSubtitles", tr("Take subtitle files found beside each video"), {});
    OptionsCheckForUpdates =
        makeAction("OptionsCheckForUpdates", tr("Check for &updates at start"), {});
    OptionsCommands = makeAction("OptionsCommands", tr("Commands…"), {});
    // The index is the number of further tries, so this list needs Options::maxTriesAgain + 1
    // captions; at() does not accept an index past the end. Raising the maximum means adding a
    // caption here.
    const QStringList triesCaptions{tr("Never"), tr("Once"), tr("Twice"), tr("3 times")};
    for (qsizetype tries = 0; tries <= Options::maxTriesAgain; ++tries)
        OptionsTriesAgain << makeAction(
            QStringLiteral("OptionsTriesAgain%1").arg(tries).toLatin1().constData(),
            triesCaptions.at(tries), {});
    OptionsKeepSource = makeAction("OptionsKeepSource", tr("Keep it"), {});
    OptionsTrashSource = makeAction("OptionsTrashSource", tr("Move it to the trash"), {});
    // Each inner list becomes one exclusive group, in which checking one action clears the others.
    // OptionsTriesAgain has to be filled by the loop above before it is copied into this list.
    for (const QList<QAction *> &choices :
         {QList<QAction *>{OptionsSkipExisting, OptionsReplaceExisting, OptionsKeepBoth},
          QList<QAction *>{OptionsKeepSource, OptionsTrashSource}, OptionsTriesAgain}) {
        // QActionGroup is exclusive by default. The menu bar object is its parent, so it lives as
        // long as the actions.
        auto *group = new QActionGroup(this);
        for (QAction *action : choices) {
            action->setCheckable(true);
            group->addAction(action);
        }
    }
    // These are independent switches and join no group, so any combination of them can be checked.
    for (QAction *action : {OptionsKeepSourceDate, OptionsTakeSubtitles, OptionsIncludeSubfolders,
                            OptionsLowPriority, OptionsCheckForUpdates})
        action->setCheckable(true);
    // Marks the default options, so that each group has a checked item before optionChosen first
    // reads the menu.
    showOptions(options);
    // triggered is sent when the user picks an item, but not by setChecked(). showOptions can
    // therefore set the marks without optionsChanged being sent back to the caller; toggled would
    // send it.
    for (QAction *action :
         {OptionsSkipExisting, OptionsReplaceExisting, OptionsKeepBoth, OptionsKeepSource,
          OptionsTrashSource, OptionsKeepSourceDate, OptionsTakeSubtitles, OptionsIncludeSubfolders,
          OptionsLowPriority, OptionsCheckForUpdates})
        connect(action, &QAction::triggered, this, &MenuBar1::optionChosen);
    for (QAction *action : std::as_const(OptionsTriesAgain))
        connect(action, &QAction::triggered, this, &MenuBar1::optionChosen);
    About = makeAction("About", App::ltAbout(), {});
    BatchProcess =
        makeAction("BatchProcess", App::ltProcess(), QKeySequence(QStringLiteral("Ctrl+Return")));
    BatchStartOver =
        makeAction("BatchStartOver", App::ltStartOver(), QKeySequence(QStringLiteral("Ctrl+R")));
    // Escape belongs to Stop only while a run is under way: a disabled item leaves the key to the
    // windows, where it closes dialogs.
    BatchStop = makeAction("BatchStop", tr("&Stop"), QKeySequence(Qt::Key_Escape));
    BatchRetryFailed = makeAction("BatchRetryFailed", tr("Retry &failed"), {});
    HelpHelp = makeAction("HelpHelp", App::ltHelp(), {});

    // Opening, importing, processing, starting over and stopping leave as signals of this class,
    // and the receiver does the work. About and Help are handled here.
    connect(FileOpenFile, &QAction::triggered, this, &MenuBar1::FileOpenFile_Action);
    connect(FileOpenFolder, &QAction::triggered, this, &MenuBar1::FileOpenFolder_Action);
    connect(FileImportPresets, &QAction::triggered, this, &MenuBar1::importPresetsTriggered);
    connect(FileWhereBatchesRun, &QAction::triggered, this, &MenuBar1::whereBatchesRunTriggered);
    connect(OptionsCommands, &QAction::triggered, this, &MenuBar1::commandsTriggered);
    connect(About, &QAction::triggered, this, &MenuBar1::About_Action);
    connect(HelpHelp, &QAction::triggered, this, &MenuBar1::HelpHelp_Action);
    connect(BatchProcess, &QAction::triggered, this, &MenuBar1::processTriggered);
    connect(BatchStartOver, &QAction::triggered, this, &MenuBar1::startOverTriggered);
    connect(BatchStop, &QAction::triggered, this, &MenuBar1::stopTriggered);
    setRunUnderWay(false);
    // The toolkit's own quit path closes every window, so the main window's closing runs.
    connect(FileQuit, &QAction::triggered, qApp, &QApplication::closeAllWindows,
            Qt::QueuedConnection);

    // Each action is paired with the command it applies. The lambdas below copy the command,
    // because this array is gone once the constructor returns.
    const std::pair<QAction *, EditCommand> editActions[] = {
        {EditUndo, EditCommand::Undo},   {EditCut, EditCommand::Cut},
        {EditCopy, EditCommand::Copy},   {EditPaste, EditCommand::Paste},
        {EditClear, EditCommand::Clear}, {EditSelectAll, EditCommand::SelectAll}};
    for (const auto &[action, command] : editActions) {
        // The focused widget is looked up when the command is triggered, not when it is connected,
        // so one action serves whichever window is in use.
        connect(action, &QAction::triggered, this,
                [command] { applyEditCommand(QApplication::focusWidget(), command); });
    }
    // focusChanged covers later moves of the focus; the direct call after it sets the state for
    // the focus as it is now.
    connect(qApp, &QApplication::focusChanged, this, &MenuBar1::updateEditCommands);
    updateEditCommands();
}

// splash is a QPointer, so it is null if the about window has already been deleted, and the delete
// then does nothing. The window was given a reference to this object, so it goes first, while the
// actions and members still exist.
MenuBar1::~MenuBar1()
{
    delete splash;
}

// The menu bar object owns the action, not the menus that show it, so an action outlives any
// window's bar. An empty shortcut leaves the command without a key. The name is copied into a
// QString, so a temporary buffer is enough for the caller.
QAction *MenuBar1::makeAction(const char *name, const QString &caption,
                              const QKeySequence &shortcut)
{
    auto *action = new QAction(caption, this);
    action->setObjectName(QLatin1String(name));
    action->setShortcut(shortcut);
    return action;
}

// Creates only the bar and its menus; the commands in them are the shared actions. Adding an
// action to a menu does not hand over ownership, so deleting one window's bar leaves the other
// bars working.
QMenuBar *MenuBar1::buildMenuBar(QWidget *window) const
{
    auto *bar = new QMenuBar(window);
    bar->setObjectName(QStringLiteral("MenuBar1"));
    bar->setAccessibleName(tr("Menu bar"));
    const auto addMenu = [bar](const char *name, const QString &caption) {
        QMenu *menu = bar->addMenu(caption);
        menu->setObjectName(QLatin1String(name));
        return menu;
    };

    QMenu *fileMenu = addMenu("FileMenu", tr("&File"));
    fileMenu->addAction(FileOpenFile);
    fileMenu->addAction(FileOpenFolder);
    fileMenu->addAction(FileImportPresets);
    fileMenu->addAction(FileWhereBatchesRun);
    fileMenu->addSeparator()->setObjectName(QStringLiteral("UntitledSeparator"));
    fileMenu->addAction(FileQuit);

    QMenu *editMenu = addMenu("EditMenu", tr("&Edit"));
    editMenu->addAction(EditUndo);
    editMenu->addSeparator()->setObjectName(QStringLiteral("EditSeparator1"));
    editMenu->addAction(EditCut);
    editMenu->addAction(EditCopy);
    editMenu->addAction(EditPaste);
    editMenu->addAction(EditClear);
    editMenu->addSeparator()->setObjectName(QStringLiteral("EditSeparator2"));
    editMenu->addAction(EditSelectAll);
    editMenu->addAction(About);

    QMenu *optionsMenu = addMenu("OptionsMenu", tr("&Options"));
    QMenu *existingMenu = optionsMenu->addMenu(tr("When the output already exists"));
    existingMenu->setObjectName(QStringLiteral("OptionsExistingMenu"));
    existingMenu->addAction(OptionsSkipExisting);
    existingMenu->addAction(OptionsReplaceExisting);
    existingMenu->addAction(OptionsKeepBoth);
    QMenu *checkedSourceMenu =
        optionsMenu->addMenu(tr("When a result has been checked, the source"));
    checkedSourceMenu->setObjectName(QStringLiteral("OptionsCheckedSourceMenu"));
    checkedSourceMenu->addAction(OptionsKeepSource);
    checkedSourceMenu->addAction(OptionsTrashSource);
    optionsMenu->addAction(OptionsKeepSourceDate);
    optionsMenu->addAction(OptionsTakeSubtitles);
    optionsMenu->addAction(OptionsIncludeSubfolders);
    optionsMenu->addAction(OptionsLowPriority);
    optionsMenu->addAction(OptionsCheckForUpdates);
    QMenu *triesMenu = optionsMenu->addMenu(tr("Try a failed file again"));
    triesMenu->setObjectName(QStringLiteral("OptionsTriesAgainMenu"));
    // Added in list order, so the submenu runs from no further try up to the maximum.
    triesMenu->addActions(OptionsTriesAgain);
    optionsMenu->addAction(OptionsCommands);

    QMenu *batchMenu = addMenu("BatchMenu", tr("&Batch"));
    batchMenu->addAction(BatchProcess);
    batchMenu->addAction(BatchStartOver);
    batchMenu->addAction(BatchStop);
    batchMenu->addAction(BatchRetryFailed);

    addMenu("WindowMenu", tr("Window"));

    QMenu *helpMenu = addMenu("HelpMenu", tr("&Help"));
    helpMenu->addAction(HelpHelp);

    // Letters are given out per menu, not for the whole bar: Delete in the Edit menu and the
    // source's date in the Options menu can both use D. The actions are shared, so a second
    // window's bar starts from captions that the first one has already marked.
    giveAccessKeys(bar->actions());
    // findChildren searches at any depth, so submenus such as OptionsExistingMenu, which belong to
    // the Options menu, get their letters too.
    for (const QMenu *menu : bar->findChildren<QMenu *>())
        giveAccessKeys(menu->actions());
    return bar;
}

// The actions are shared, so one call updates the menus of each window together with their
// shortcuts. The toolbar's tbProcess and tbStartOver are separate actions and are not changed
// here.
void MenuBar1::setRunUnderWay(bool underWay)
{
    BatchProcess->setEnabled(!underWay);
    BatchStartOver->setEnabled(!underWay);
    BatchStop->setEnabled(underWay);
    BatchRetryFailed->setEnabled(!underWay);
}

// Runs when the focus moves and, while a read-only text has the focus, when its selection changes.
// If the focus goes from a text field to a report, Undo, Cut, Paste and Delete go grey, and Copy
// waits until something is selected.
void MenuBar1::updateEditCommands()
{
    QWidget *focus = QApplication::focusWidget();
    const EditScope scope = editScope(focus);
    // Only what acts is offered: a report can be copied from, not changed.
    for (QAction *action : {EditUndo, EditCut, EditPaste, EditClear})
        action->setEnabled(scope == EditScope::Text);
    // An editable text keeps Copy enabled even without a selection, so its selection need not be
    // followed. A read-only text needs the connection made below.
    EditCopy->setEnabled(scope == EditScope::Text ||
                         (scope == EditScope::ReadOnlyText && hasSelectedText(focus)));
    EditSelectAll->setEnabled(scope != EditScope::None);
    // Copy follows the selection of a read-only text.
    disconnect(selectionFollowed);
    // The old connection is dropped first, so at most one text is followed and one that lost the
    // focus no longer causes updates. With an editable text, a list or no focus, nothing is
    // connected.
    if (auto *line = qobject_cast<QLineEdit *>(focus); line && line->isReadOnly())
        selectionFollowed =
            connect(line, &QLineEdit::selectionChanged, this, &MenuBar1::updateEditCommands);
    else if (auto *plain = qobject_cast<QPlainTextEdit *>(focus); plain && plain->isReadOnly())
        selectionFollowed =
            connect(plain, &QPlainTextEdit::selectionChanged, this, &MenuBar1::updateEditCommands);
    else if (auto *rich = qobject_cast<QTextEdit *>(focus); rich && rich->isReadOnly())
        selectionFollowed =
            connect(rich, &QTextEdit::selectionChanged, this, &MenuBar1::updateEditCommands);
}

void MenuBar1::showOptions(const Options &shown)
{
    // The whole value is kept, including fields that have no mark in this menu, such as the
    // commands run after a file or a batch. optionChosen changes only the fields shown here and
    // sends the rest on as they were given.
    options = shown;
    OptionsSkipExisting->setChecked(options.whenOutputExists == ExistingOutput::Skip);
    OptionsReplaceExisting->setChecked(options.whenOutputExists == ExistingOutput::Replace);
    OptionsKeepBoth->setChecked(options.whenOutputExists == ExistingOutput::KeepBoth);
    OptionsKeepSource->setChecked(options.checkedSource == CheckedSource::Keep);
    OptionsTrashSource->setChecked(options.checkedSource == CheckedSource::MoveToTrash);
    OptionsKeepSourceDate->setChecked(options.keepSourceDate);
    OptionsTakeSubtitles->setChecked(options.takeSubtitlesBeside);
    OptionsIncludeSubfolders->setChecked(options.includeSubfolders);
    OptionsLowPriority->setChecked(options.lowPriority);
    OptionsCheckForUpdates->setChecked(options.checkForUpdates);
    // Clamping keeps the index inside the list: with a maximum of 3, a stored 7 checks the last
    // item and -1 checks the first. Checking one item is enough, because its group clears the one
    // checked before.
    OptionsTriesAgain.at(qBound(0, options.triesAgain, Options::maxTriesAgain))->setChecked(true);
}

// Reads the state of the whole menu instead of asking which item was picked, so one slot serves
// each option. Picking the checked item of a group again also arrives here and sends
// optionsChanged with equal values.
void MenuBar1::optionChosen()
{
    if (OptionsReplaceExisting->isChecked())
        options.whenOutputExists = ExistingOutput::Replace;
    else if (OptionsKeepBoth->isChecked())
        options.whenOutputExists = ExistingOutput::KeepBoth;
    else
        options.whenOutputExists = ExistingOutput::Skip;
    options.checkedSource =
        OptionsTrashSource->isChecked() ? CheckedSource::MoveToTrash : CheckedSource::Keep;
    options.keepSourceDate = OptionsKeepSourceDate->isChecked();
    options.takeSubtitlesBeside = OptionsTakeSubtitles->isChecked();
    options.includeSubfolders = OptionsIncludeSubfolders->isChecked();
    options.lowPriority = OptionsLowPriority->isChecked();
    options.checkForUpdates = OptionsCheckForUpdates->isChecked();
    // The group leaves one item checked, and its index is the count: with Twice checked,
    // triesAgain becomes 2.
    for (qsizetype tries = 0; tries < OptionsTriesAgain.size(); ++tries)
        if (OptionsTriesAgain.at(tries)->isChecked())
            options.triesAgain = static_cast<int>(tries);
    emit optionsChanged(options);
}

void MenuBar1::FileOpenFile_Action()
{
    emit fileOpenFileTriggered();
}

void MenuBar1::FileOpenFolder_Action()
{
    emit fileOpenFolderTriggered();
}

Splash *MenuBar1::takeAboutWindow()
{
    // The signal is connected only when a window is made, so showing the same window again does
    // not send preferencesChanged twice. Once the window has been deleted the QPointer is null,
    // and the next call makes a new one.
    if (!splash) {
        splash = new Splash(app, *this);
        connect(splash, &Splash::preferencesChanged, this, &MenuBar1::preferencesChanged);
    }
    return splash;
}

// Unlike takeAboutWindow, this makes no window, so the caller must expect null.
Splash *MenuBar1::aboutWindow() const
{
    return splash;
}

Splash *MenuBar1::showAboutWindow()
{
    Splash *window = takeAboutWindow();
    // show() alone does not bring forward a window that is already visible, so it is also raised
    // and activated. Control returns at once, unlike the exec() in About_Action.
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

void MenuBar1::About_Action()
{
    Splash *window = takeAboutWindow();
    if (window->isVisible()) {
        // Already open (the greeting at start): bring it forward rather than make a second one.
        window->raise();
        window->activateWindow();
        return;
    }
    window->exec();
}

void MenuBar1::HelpHelp_Action()
{
    // openWithDesktop answers with an empty string on success and otherwise with the reason. The
    // reason goes out as a signal, because this class has no message window of its own.
    const QString why = openWithDesktop(QUrl(QString::fromUtf8(BuildSettings::webPageUrl)));
    if (!why.isEmpty())
        emit cannotOpen(tr("The manual cannot be opened: %1.").arg(why));
}

Toolbar1::Toolbar1(QWidget *parent)
    : QToolBar(parent)
{
    setMovable(false);
    setFloatable(false);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // A right-click stops here. Passed on to a QMainWindow, it would bring up that window's own
    // menu, which can hide the toolbar.
    setContextMenuPolicy(Qt::PreventContextMenu);
    setAccessibleName(tr("Tool bar"));

    const auto addItem = [this](const char *name, const QString &caption, const QIcon &icon) {
        QAction *item = addAction(icon, caption);
        item->setObjectName(QLatin1String(name));
        // The button exists only after addAction. The filter goes on the button and not on the
        // toolbar, because tooltip events are sent to the widget under the pointer.
        if (QWidget *button = widgetForAction(item)) {
            button->setAccessibleName(caption);
            button->installEventFilter(this);
        }
        return item;
    };
    tbProcess = addItem("tbProcess", App::ltProcess(), picture(QStringLiteral("build1")));
    tbStartOver = addItem("tbStartOver", App::ltStartOver(), picture(QStringLiteral("reload")));
    // An item without command, icon or tooltip, shown as an empty stretch.
    auto *stretch = new QWidgetAction(this);
    // The Expanding policy makes this widget take the width that the two buttons leave.
    // setDefaultWidget hands its ownership to the action.
    auto *space = new QWidget(this);
    space->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    stretch->setDefaultWidget(space);
    stretch->setObjectName(QStringLiteral("ToolItem2"));
    stretch->setText(tr("Untitled"));
    addAction(stretch);
    ToolItem2 = stretch;
}

bool Toolbar1::eventFilter(QObject *watched, QEvent *event)
{
    // The items carry no tooltip; the toolkit would otherwise repeat the caption.
    if (event->type() == QEvent::ToolTip)
        return true;
    // Returning true above ends the tooltip event before the button sees it; other events go on to
    // the toolbar's usual handling.
    return QToolBar::eventFilter(watched, event);
}
