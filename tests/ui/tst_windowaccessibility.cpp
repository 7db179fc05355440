// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/run/batchprogress.h"
#include "core/app.h"
#include "core/translations.h"
#include "intake/fileentrybuilder.h"
#include "presentation/accesskeys.h"
#include "ui/aboutwindow.h"
#include "ui/commandsdialog.h"
#include "ui/filerowactions.h"
#include "ui/mainwindow.h"
#include "ui/menubar.h"
#include "ui/messagewindow.h"
#include "ui/programaccessible.h"
#include "ui/runplacedialog.h"
#include "ui/runprogresspanel.h"
#include "ui/screenfittedarea.h"

#include "intakefakes.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <memory>

namespace {

// Every window is looked at in English and in each language the program speaks.
const QStringList languages{"en", "nl", "fr", "de", "it", "es"};

bool usesLanguage(const QString &language)
{
    // English is the program's own language, with no translation to load.
    return installTranslations(*qApp, QLocale(language)) ==
           (language == u"en" ? QString() : language);
}

// The caption that a control shows with its access key; empty when it shows none.
QString captionOf(const QWidget *control)
{
    if (const auto *item = qobject_cast<const QToolButton *>(control))
        return item->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->text();
    if (const auto *group = qobject_cast<const QGroupBox *>(control))
        return group->title();
    if (const auto *label = qobject_cast<const QLabel *>(control); label && label->buddy())
        return label->text();
    return {};
}

// The texts that name no purpose: the object names of the window and the picture files.
QSet<QString> meaninglessNames(const QWidget *window)
{
    QSet<QString> names;
    for (const QObject *object : window->findChildren<QObject *>())
        names.insert(object->objectName());
    const QStringList pictures =
        QDir(QStringLiteral(RESOURCE_SOURCE_FOLDER)).entryList({"*.png", "*.svg"}, QDir::Files);
    for (const QString &picture : pictures)
        names.insert(picture.section(u'.', 0, 0).section(u'@', 0, 0));
    names.remove(QString());
    return names;
}

// Controls that a screen reader must name: what takes the focus, pictures and text areas.
bool needsAName(const QWidget *widget)
{
    // A spin box speaks for its text field.
    if (qobject_cast<const QAbstractSpinBox *>(widget->parentWidget()))
        return false;
    if (const auto *label = qobject_cast<const QLabel *>(widget);
        label && !label->pixmap().isNull())
        return true;
    // The area that scrolls a window's content on a small screen is a frame, not a control.
    if (qobject_cast<const ScreenFittedArea *>(widget))
        return false;
    return widget->focusPolicy() != Qt::NoFocus ||
           qobject_cast<const QAbstractScrollArea *>(widget);
}

QString accessibleText(QWidget *widget, QAccessible::Text which)
{
    QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(widget);
    return reader ? reader->text(which) : QStringLiteral("<no accessible interface>");
}

// The accessibility events of the test, for the object they were sent about.
QList<std::pair<QObject *, QAccessible::Event>> &sentEvents()
{
    static QList<std::pair<QObject *, QAccessible::Event>> events;
    return events;
}

void keepEvent(QAccessibleEvent *event)
{
    sentEvents().append({event->object(), event->type()});
}

} // namespace

class TestWindowAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void everyWindow_data();
    void everyWindow();
    void statusLineAndFolderRead_data();
    void statusLineAndFolderRead();
    void newStatusIsAnnounced();
    void barsHaveNames_data();
    void barsHaveNames();
    void progressReadsAsShown();
    void oneFocusInTheMessageWindow();
    void editMenuOffersWhatActs();
    void rowMenuItemsInTheTree();
    void dialogButtonsLieInNamedParts_data();
    void dialogButtonsLieInNamedParts();

private:
    // Shows the window named in the row and returns it; what it needs stays with the test.
    QWidget *openWindow(const QString &window);
    void closeWindows();

    std::unique_ptr<App> app;
    std::unique_ptr<MenuBar1> menus;
    std::unique_ptr<Window1> mainWindow;
    std::unique_ptr<MessagePresenter> messages;
    std::unique_ptr<QWidget> dialog;
    FakeDialogs dialogs;
};

void TestWindowAccessibility::initTestCase()
{
    // As the program does at its start.
    listContextMenusAmongWindows();
    QAccessible::installUpdateHandler(keepEvent);
}

void TestWindowAccessibility::closeWindows()
{
    // The windows go before the state and menus they use.
    dialog.reset();
    messages.reset();
    mainWindow.reset();
    menus.reset();
    app.reset();
}

void TestWindowAccessibility::cleanup()
{
    closeWindows();
    sentEvents().clear();
    installTranslations(*qApp, QLocale(QLocale::English));
}

QWidget *TestWindowAccessibility::openWindow(const QString &window)
{
    closeWindows();
    app = std::make_unique<App>();
    app->hasDonated = window == "about, donated" ? 1 : 0;
    menus = std::make_unique<MenuBar1>(*app);
    mainWindow = std::make_unique<Window1>(*app);
    mainWindow->useMenus(*menus);
    QWidget *shown = mainWindow.get();
    if (window.startsWith("message")) {
        messages = std::make_unique<MessagePresenter>(*app, *menus);
        messages->setMainWindow(mainWindow.get());
        messages->showReport(QStringLiteral("Processing..."));
        BatchProgress progress{1, 3, QStringLiteral("/v/a.avi"), 5, {}, {}};
        progress.pauseOffered = true;
        progress.paused = window.endsWith("paused");
        messages->showRunProgress(progress);
        shown = messages->message();
    } else if (window.startsWith("about")) {
        shown = menus->showAboutWindow();
    } else if (window == "where batches run") {
        dialog = std::make_unique<RunPlaceDialog>(RunPlace{}, dialogs);
        shown = dialog.get();
    } else if (window == "commands") {
        dialog = std::make_unique<CommandsDialog>(UserCommand{}, UserCommand{}, dialogs);
        shown = dialog.get();
    }
    shown->show();
    return shown;
}

void TestWindowAccessibility::everyWindow_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("window");
    for (const QString &language : languages) {
        for (const char *window :
             {"main", "message during a run", "message, paused", "about, not donated",
              "about, donated", "where batches run", "commands"}) {
            QTest::addRow("%s, %s", qPrintable(language), window) << language << window;
        }
    }
}

// Alt and a letter of its own reach every captioned control, and every control that a screen
// reader meets says what it is for.
void TestWindowAccessibility::everyWindow()
{
    QFETCH(QString, language);
    QFETCH(QString, window);
    QVERIFY(usesLanguage(language));
    QWidget *shown = openWindow(window);
    QVERIFY(QTest::qWaitForWindowExposed(shown));

    QMap<QChar, QString> keys;
    if (const auto *bar = shown->findChild<QMenuBar *>()) {
        for (const QAction *menu : bar->actions())
            keys.insert(accessKeyOf(menu->text()), menu->text());
    }
    const QSet<QString> meaningless = meaninglessNames(shown);
    for (QWidget *widget : shown->findChildren<QWidget *>()) {
        const QString caption = captionOf(widget);
        if (!caption.isEmpty()) {
            const QChar key = accessKeyOf(caption);
            QVERIFY2(!key.isNull(), qPrintable(caption));
            QVERIFY2(!keys.contains(key),
                     qPrintable(QStringLiteral("%1 and %2").arg(caption, keys.value(key))));
            keys.insert(key, caption);
        }
        if (widget->isVisibleTo(shown) && needsAName(widget)) {
            const QString name = accessibleText(widget, QAccessible::Name);
            const QString which =
                QLatin1String(widget->metaObject()->className()) + u' ' + widget->objectName();
            QVERIFY2(!name.trimmed().isEmpty(), qPrintable(which));
            QVERIFY2(!meaningless.contains(name), qPrintable(which + u' ' + name));
        }
    }
}

void TestWindowAccessibility::statusLineAndFolderRead_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : languages)
        QTest::newRow(qPrintable(language)) << language;
}

// The status line and the output folder give a screen reader their texts.
void TestWindowAccessibility::statusLineAndFolderRead()
{
    QFETCH(QString, language);
    QVERIFY(usesLanguage(language));
    Window1 *window = static_cast<Window1 *>(openWindow(QStringLiteral("main")));
    QVERIFY(QTest::qWaitForWindowExposed(window));

    app->theFiles = {makeFileEntry("/v/a & b.avi"), makeFileEntry("/v/c.avi")};
    window->ShowFileList(QStringLiteral("S"));
    const QString count = window->ProcInfo->text();
    QVERIFY(!count.isEmpty());
    QCOMPARE(accessibleText(window->ProcInfo, QAccessible::Name), count);

    const QString finished = QStringLiteral("Conversion has finished. 2 movies converted.");
    window->setStatusText(finished);
    QCOMPARE(accessibleText(window->ProcInfo, QAccessible::Name), finished);
    // The reader also learns what the line is.
    QCOMPARE(accessibleText(window->ProcInfo, QAccessible::Description), Window1::tr("Status"));

    // A folder name keeps its "&", which no access key takes.
    const QString folder = QStringLiteral("/home/ann/Tom & Jerry/");
    window->TextAreaOutput->setText(folder);
    QCOMPARE(window->TextAreaOutput->text(), folder);
    QCOMPARE(accessibleText(window->TextAreaOutput, QAccessible::Name), folder);
    QCOMPARE(accessibleText(window->TextAreaOutput, QAccessible::Description),
             Window1::tr("Output folder"));
    window->cbSaveInSource->setChecked(true);
    QCOMPARE(accessibleText(window->TextAreaOutput, QAccessible::Name), QString());
}

// Screen readers hear of a new status as it comes. Qt tells them only while it speaks to an
// accessibility bus, which the offscreen platform has none of: ctest runs this once more on a
// virtual screen with a bus of its own (tst_windowaccessibility_announced).
void TestWindowAccessibility::newStatusIsAnnounced()
{
    if (QGuiApplication::platformName() == u"offscreen")
        QSKIP("No accessibility bus on the offscreen platform");
    QTRY_VERIFY(QAccessible::isActive());
    Window1 *window = static_cast<Window1 *>(openWindow(QStringLiteral("main")));
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const std::pair<QObject *, QAccessible::Event> announced{window->ProcInfo,
                                                             QAccessible::NameChanged};

    const QString finished = QStringLiteral("Conversion has finished. 2 movies converted.");
    sentEvents().clear();
    window->setStatusText(finished);
    QVERIFY(sentEvents().contains(announced));
    // Only a change is news.
    sentEvents().clear();
    window->setStatusText(finished);
    QVERIFY(!sentEvents().contains(announced));
}

void TestWindowAccessibility::barsHaveNames_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : languages)
        QTest::newRow(qPrintable(language)) << language;
}

// The menu bars of every window and the main window's tool bar say what they are.
void TestWindowAccessibility::barsHaveNames()
{
    QFETCH(QString, language);
    QVERIFY(usesLanguage(language));
    int toolBars = 0;
    for (const char *window : {"main", "message during a run", "about, not donated"}) {
        QWidget *shown = openWindow(QString::fromLatin1(window));
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        QList<QWidget *> bars;
        for (QMenuBar *bar : shown->findChildren<QMenuBar *>(Qt::FindDirectChildrenOnly))
            bars << bar;
        for (QToolBar *bar : shown->findChildren<QToolBar *>()) {
            bars << bar;
            ++toolBars;
        }
        QVERIFY(!bars.isEmpty());
        for (QWidget *bar : bars) {
            QVERIFY2(!accessibleText(bar, QAccessible::Name).trimmed().isEmpty(),
                     qPrintable(QString::fromLatin1(window) + u' ' + bar->objectName()));
        }
    }
    QCOMPARE(toolBars, 1);
}

// A screen reader reads the bars' values as the bars show them.
void TestWindowAccessibility::progressReadsAsShown()
{
    openWindow(QStringLiteral("message during a run"));
    RunProgressPanel *panel = messages->message()->progressPanel();
    BatchProgress progress{2, 9, QStringLiteral("/v/b.avi"), 99.4, {}, {}};
    progress.pauseOffered = true;
    panel->setProgress(progress);
    for (QProgressBar *bar : {panel->fileBar, panel->batchBar}) {
        const QString shown = bar->text();
        QVERIFY(shown.endsWith(u'%'));
        QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(bar);
        QVERIFY(reader && reader->valueInterface());
        QCOMPARE(reader->valueInterface()->currentValue().toString() + u'%', shown);
        QCOMPARE(reader->valueInterface()->maximumValue().toInt(), 100);
    }
    QCOMPARE(panel->fileBar->text(), QStringLiteral("99%"));
}

// The parts of one window that say they have the focus, below the given one.
void collectFocused(QAccessibleInterface *part, QStringList &focused)
{
    if (!part || !part->isValid())
        return;
    if (part->state().focused)
        focused << part->text(QAccessible::Name) + QStringLiteral(" (") +
                       QString::number(int(part->role()), 16) + u')';
    for (int i = 0; i < part->childCount(); ++i)
        collectFocused(part->child(i), focused);
}

// With the report in focus, one part of the window says so, not also the area inside it; the
// same in the about window's text.
void TestWindowAccessibility::oneFocusInTheMessageWindow()
{
    QWidget *about = openWindow(QStringLiteral("about, not donated"));
    QVERIFY(QTest::qWaitForWindowActive(about));
    QPlainTextEdit *history = static_cast<Splash *>(about)->EditField1;
    history->setFocus();
    QTRY_VERIFY(history->hasFocus());
    QStringList focused;
    collectFocused(QAccessible::queryAccessibleInterface(about), focused);
    QCOMPARE(focused.size(), 1);

    QWidget *shown = openWindow(QStringLiteral("message during a run"));
    QVERIFY(QTest::qWaitForWindowActive(shown));
    Message *window = messages->message();
    window->TextArea1->setFocus();
    QTRY_VERIFY(window->TextArea1->hasFocus());
    focused.clear();
    collectFocused(QAccessible::queryAccessibleInterface(shown), focused);
    QCOMPARE(focused.size(), 1);
    QVERIFY2(focused.constFirst().startsWith(Message::tr("Message")),
             qPrintable(focused.join(u',')));
    // A click on the text still gives it the focus.
    window->PushButton1->setFocus();
    QTRY_VERIFY(!window->TextArea1->hasFocus());
    QTest::mouseClick(window->TextArea1->viewport(), Qt::LeftButton);
    QTRY_VERIFY(window->TextArea1->hasFocus());
}

// In the message window's report, which cannot be changed, the Edit menu offers Copy once text
// is selected, and Select All; nothing that would change the text.
void TestWindowAccessibility::editMenuOffersWhatActs()
{
    QWidget *shown = openWindow(QStringLiteral("message during a run"));
    QVERIFY(QTest::qWaitForWindowActive(shown));
    Message *window = messages->message();
    window->TextArea1->setFocus();
    QTRY_VERIFY(window->TextArea1->hasFocus());
    for (const QAction *idle :
         {menus->EditUndo, menus->EditCut, menus->EditPaste, menus->EditClear, menus->EditCopy})
        QVERIFY2(!idle->isEnabled(), qPrintable(idle->objectName()));
    QVERIFY(menus->EditSelectAll->isEnabled());
    menus->EditSelectAll->trigger();
    QVERIFY(window->TextArea1->textCursor().hasSelection());
    QVERIFY(menus->EditCopy->isEnabled());
    for (const QAction *idle :
         {menus->EditUndo, menus->EditCut, menus->EditPaste, menus->EditClear})
        QVERIFY2(!idle->isEnabled(), qPrintable(idle->objectName()));
    // On a button there is nothing to edit or select.
    window->PushButton2->setVisible(true);
    window->PushButton2->setEnabled(true);
    window->PushButton2->setFocus();
    QTRY_VERIFY(window->PushButton2->hasFocus());
    QVERIFY(!menus->EditCopy->isEnabled() && !menus->EditSelectAll->isEnabled());
}

// The row menu and its items are in the tree that a screen reader walks from the program, named
// by the row's file; the menus of the menu bar stay below their bar.
void TestWindowAccessibility::rowMenuItemsInTheTree()
{
    Window1 *window = static_cast<Window1 *>(openWindow(QStringLiteral("main")));
    QVERIFY(QTest::qWaitForWindowActive(window));
    FileRowActions actions(*app, *window);
    app->theFiles = {makeFileEntry("/v/a.avi")};
    window->ShowFileList(QStringLiteral("S"));
    window->FileList->setFocus();
    window->FileList->setCurrentIndex(window->FileList->model()->index(0, 0));
    QAccessibleInterface *root = QAccessible::queryAccessibleInterface(qApp);
    QVERIFY(root);
    const int windowsAlone = root->childCount();
    QTest::keyClick(window->FileList, Qt::Key_Menu);
    QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
    auto *menu = static_cast<QMenu *>(QApplication::activePopupWidget());
    const auto closeMenu = qScopeGuard([menu] { menu->close(); });

    QCOMPARE(root->childCount(), windowsAlone + 1);
    QAccessibleInterface *found = root->child(windowsAlone);
    QVERIFY(found);
    QCOMPARE(found->object(), menu);
    QCOMPARE(root->indexOfChild(found), windowsAlone);
    QCOMPARE(found->text(QAccessible::Name),
             window->FileList->model()->index(0, 0).data().toString());
    QStringList items;
    for (int i = 0; i < found->childCount(); ++i) {
        if (found->child(i)->role() == QAccessible::MenuItem)
            items << found->child(i)->text(QAccessible::Name);
    }
    QStringList captions;
    for (const QAction *action : menu->actions()) {
        if (!action->isSeparator())
            captions << withoutAccessKey(action->text());
    }
    QCOMPARE(captions.size(), 5);
    QCOMPARE(items, captions);

    // A menu of the menu bar is no window of its own.
    menu->close();
    QTRY_COMPARE(root->childCount(), windowsAlone);
    QMenu *fileMenu = window->findChild<QMenuBar *>()->actions().constFirst()->menu();
    fileMenu->popup(window->mapToGlobal(QPoint(0, 0)));
    QTRY_VERIFY(fileMenu->isVisible());
    QCOMPARE(root->childCount(), windowsAlone);
    fileMenu->close();
}

void TestWindowAccessibility::dialogButtonsLieInNamedParts_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("window");
    for (const QString &language : languages) {
        for (const char *window : {"where batches run", "commands"})
            QTest::addRow("%s, %s", qPrintable(language), window) << language << window;
    }
}

// From each button of a dialog up to the dialog, every part that a screen reader names says what
// it is: OK and Cancel lie in a box named by the dialog.
void TestWindowAccessibility::dialogButtonsLieInNamedParts()
{
    QFETCH(QString, language);
    QFETCH(QString, window);
    QVERIFY(usesLanguage(language));
    QWidget *shown = openWindow(window);
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    const QList<QPushButton *> buttons = shown->findChildren<QPushButton *>();
    QVERIFY(buttons.size() >= 3);
    for (QPushButton *button : buttons) {
        QAccessibleInterface *part = QAccessible::queryAccessibleInterface(button);
        QVERIFY(part);
        for (part = part->parent(); part && part->object() != shown; part = part->parent()) {
            // A plain filler (the area that scrolls the fields) is passed over unheard.
            if (part->role() == QAccessible::Client)
                continue;
            QVERIFY2(!part->text(QAccessible::Name).isEmpty(),
                     qPrintable(withoutAccessKey(button->text()) + u' ' +
                                QString::fromLatin1(part->object()->metaObject()->className())));
        }
        QVERIFY(part);
        QCOMPARE(part->text(QAccessible::Name), shown->windowTitle());
    }
}

QTEST_MAIN(TestWindowAccessibility)
#include "tst_windowaccessibility.moc"
