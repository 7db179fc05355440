// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/app.h"
#include "intake/fileentrybuilder.h"
#include "intake/filelistmodel.h"
#include "presentation/accesskeys.h"
#include "presentation/fontscale.h"
#include "presentation/readablecolour.h"
#include "startup/outputformats.h"
#include "ui/anchoredarea.h"
#include "ui/mainwindow.h"
#include "ui/mainwindowviews.h"
#include "ui/menubar.h"
#include "ui/messagewindow.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QToolBar>

namespace {

// The paths given here need not exist on the disk: these tests are about rows and their texts.
BatchEntry entryFor(const QString &plainPath)
{
    return makeFileEntry(plainPath);
}

// The number in each name is its row, clip0 to clip4, so the names left after a removal tell which
// rows went. Each call builds a new list, which therefore also serves as the expected value after
// a test has changed the App's own.
BatchList fiveEntries()
{
    BatchList files;
    for (int i = 0; i < 5; ++i)
        files.append(entryFor(QStringLiteral("/v/clip%1.avi").arg(i)));
    return files;
}

// Selects through the selection model, as the Select flag only adds to what is selected. That
// allows rows that do not touch, such as 1 and 3, and is why the old selection is cleared first.
void selectRows(QListView *list, const QList<int> &rows)
{
    list->clearSelection();
    for (const int row : rows)
        list->selectionModel()->select(list->model()->index(row, 0), QItemSelectionModel::Select);
}

} // namespace

// Each test makes its own App and then its own window, so no state passes from one test to the
// next. The App comes first because the window refers to it and has to be destroyed before it.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void outputFolderLabel_data();
    void outputFolderLabel();
    void geometry_data();
    void geometry();
    void minimumSize();
    void tabOrder();
    void captionsAndNames_data();
    void captionsAndNames();
    void looks();
    void readableUnderADarkPalette();
    void growsWithTheFont();
    void accessKeysReachTheControls();
    void emptyList();
    void longRowWidensTheWindow();
    void deletingRowsOneAndThree();
    void backspaceOnAllRows();
    void keysThatRemoveNothing_data();
    void keysThatRemoveNothing();
    void noRemovalDuringARun();
    void fileNamesArePlainText();
    void rowRewriteWidensForLongText();
    void popupsFollowTheLists();
    void saveInSourceStates();
    void toolbarDispatch_data();
    void toolbarDispatch();
    void processWithoutFolderAsksForOne();
    void dropsOfLocalFiles();
    void closingIsAnnounced();
};

void TestMainWindow::geometry_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("contentSize");
    QTest::addColumn<QRect>("expected");

    // All positions are counted from the corner of the content area, also for the controls inside
    // the group box. The list takes up the growth both ways, 569 by 381 becoming 769 by 481.
    // ProcInfo and the group box grow in width and move down. The controls in the box keep their
    // size and move down with it: PushButton1 goes from 555 to 655 and stays 184 wide.
    const struct
    {
        const char *name;
        QRect design;
        QRect grown; // content area 809 by 790: 200 wider, 100 higher
    } controls[] = {
        {"FileList", {20, 20, 569, 381}, {20, 20, 769, 481}},
        {"ProcInfo", {151, 413, 306, 20}, {151, 513, 506, 20}},
        {"GroupBox1", {20, 445, 569, 225}, {20, 545, 769, 225}},
        {"PopupMenuPreset", {243, 461, 185, 20}, {243, 561, 185, 20}},
        {"StaticText18", {40, 555, 191, 20}, {40, 655, 191, 20}},
        {"StaticText181", {40, 461, 191, 20}, {40, 561, 191, 20}},
        {"StaticText1811", {40, 493, 191, 20}, {40, 593, 191, 20}},
        {"PushButton1", {244, 555, 184, 20}, {244, 655, 184, 20}},
        {"TextAreaOutput", {243, 619, 326, 39}, {243, 719, 326, 39}},
        {"StaticText1812", {40, 587, 192, 20}, {40, 687, 192, 20}},
        {"cbSaveInSource", {242, 587, 327, 20}, {242, 687, 327, 20}},
        {"cbCrop", {243, 525, 326, 18}, {243, 625, 326, 18}},
        {"PopupMenuEXT", {243, 495, 124, 20}, {243, 595, 124, 20}},
    };
    // Two data rows for each of the 13 controls, 26 in all, each with a window of its own.
    for (const auto &control : controls) {
        QTest::addRow("%s at design size", control.name)
            << control.name << QSize(609, 690) << control.design;
        QTest::addRow("%s after a resize", control.name)
            << control.name << QSize(809, 790) << control.grown;
    }
}

void TestMainWindow::geometry()
{
    QFETCH(QString, name);
    QFETCH(QSize, contentSize);
    QFETCH(QRect, expected);

    App app;
    MenuBar1 menus(app);
    Window1 window(app);
    // The menus go in before the window is shown, so the content area is measured with the menu
    // bar already taking its room.
    window.useMenus(menus);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.menuBar()->isVisible() && window.menuBar()->height() > 0);
    QCOMPARE(window.content->size(), QSize(609, 690));
    // The window is higher than its content by the menu bar and the toolbar, whose heights depend
    // on the style. Adding only the difference avoids having to know them: 809 by 790 less 609 by
    // 690 makes the window 200 wider and 100 higher, and in the rows at design size it changes
    // nothing.
    window.resize(window.size() + (contentSize - window.content->size()));
    QTRY_COMPARE(window.content->size(), contentSize);

    auto *control = window.findChild<QWidget *>(name);
    QVERIFY(control);
    QCOMPARE(control->objectName(), name);
    // A control's own position is relative to its parent, which may be the group box, so it is
    // converted to the content area in which the table counts.
    const QRect placed(control->mapTo(window.content, QPoint(0, 0)), control->size());
    QCOMPARE(placed, expected);
    // The toolbar sits above the content area.
    QVERIFY(window.Toolbar11->geometry().bottom() < window.content->mapTo(&window, QPoint()).y());
}

// Asks for far less than the window allows and looks at what it settles on. The content stops at
// 450 high, 240 less than the design's 690, and the list alone gives that up: 381 less 240 leaves
// 141, while the group box keeps its 225.
void TestMainWindow::minimumSize()
{
    App app;
    Window1 window(app);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.resize(100, 100);
    QTRY_COMPARE(window.content->size(), QSize(609, 450));
    QCOMPARE(window.width(), 609);
    QCOMPARE(window.FileList->height(), 141);
    QCOMPARE(window.GroupBox1->height(), 225);
    QCOMPARE(window.maximumSize(), QSize(32000, 32000));
}

void TestMainWindow::tabOrder()
{
    App app;
    Window1 window(app);
    window.show();
    // Only the active window has a focus widget, so being on the screen is not enough here.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.PopupMenuPreset->setFocus();
    QTRY_VERIFY(window.PopupMenuPreset->hasFocus());

    // The stops after the preset popup, in order. The popup is the last one again, which shows
    // that the chain closes and that no further control takes the focus.
    const QList<QWidget *> expected{window.PushButton1, window.cbSaveInSource,
                                    window.cbCrop,      window.PopupMenuEXT,
                                    window.FileList,    window.PopupMenuPreset};
    for (QWidget *next : expected) {
        // Each key goes to the control that has the focus now, so the test walks the chain as a
        // user does, and one wrong stop shows at once.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
}

// A null caption marks a control without a text of its own, such as a popup or the list. Its
// accessible name then says what the neighbouring label or the layout tells the eye: the preset
// popup is called "Choose a preset", like the label beside it.
void TestMainWindow::captionsAndNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("accessibleName");

    QTest::newRow("StaticText18") << "StaticText18"
                                  << "Save into"
                                  << "Save into";
    QTest::newRow("StaticText181") << "StaticText181"
                                   << "Choose a preset"
                                   << "Choose a preset";
    QTest::newRow("StaticText1811") << "StaticText1811"
                                    << "Convert movies to"
                                    << "Convert movies to";
    QTest::newRow("StaticText1812") << "StaticText1812"
                                    << "or"
                                    << "or";
    QTest::newRow("PushButton1") << "PushButton1"
                                 << "Select Folder..."
                                 << "Select Folder...";
    QTest::newRow("cbSaveInSource") << "cbSaveInSource"
                                    << "Save in source folder"
                                    << "Save in source folder";
    QTest::newRow("cbCrop") << "cbCrop"
                            << "Auto-crop"
                            << "Auto-crop";
    QTest::newRow("PopupMenuPreset") << "PopupMenuPreset" << QString() << "Choose a preset";
    QTest::newRow("PopupMenuEXT") << "PopupMenuEXT" << QString() << "Convert movies to";
    QTest::newRow("FileList") << "FileList" << QString() << "Files to convert";
    QTest::newRow("GroupBox1") << "GroupBox1" << QString() << "Conversion settings";
    QTest::newRow("tbProcess") << "tbProcess"
                               << "Process"
                               << "Process";
    QTest::newRow("tbStartOver") << "tbStartOver"
                                 << "Start over"
                                 << "Start over";
}

void TestMainWindow::captionsAndNames()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, accessibleName);

    App app;
    Window1 window(app);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QWidget *control = window.findChild<QWidget *>(name);
    // A toolbar item is an action and not a widget, so it is looked for by itself. The button that
    // the toolbar shows for it then stands in as the control whose accessible name is checked.
    if (auto *item = window.findChild<QAction *>(name)) {
        QCOMPARE(item->text(), caption);
        control = window.Toolbar11->widgetForAction(item);
    } else if (auto *label = qobject_cast<QLabel *>(control); label && !caption.isNull()) {
        // Labels and buttons may carry the mark of an access key in their text, which is no part
        // of the caption. The action's text above is compared as it is, since it has no such mark.
        QCOMPARE(withoutAccessKey(label->text()), caption);
    } else if (auto *button = qobject_cast<QAbstractButton *>(control)) {
        QCOMPARE(withoutAccessKey(button->text()), caption);
    }
    // Checked only now, because for a toolbar item the control is found in the branch above.
    QVERIFY(control);
    QCOMPARE(control->accessibleName(), accessibleName);
    // Asks the accessibility interface as well, since that is where a screen reader gets the name,
    // and the mark of an access key must not turn up there.
    QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(control);
    QVERIFY(reader);
    QCOMPARE(reader->text(QAccessible::Name), accessibleName);
}

void TestMainWindow::looks()
{
    App app;
    Window1 window(app);
    QCOMPARE(window.windowTitle(), "ReelBatcher");
    QVERIFY(window.ProcInfo->font().italic());
    // The designed colours, on the light palette of the tests.
    QCOMPARE(window.ProcInfo->palette().color(QPalette::WindowText), QColor("#7E0100"));
    QCOMPARE(window.TextAreaOutput->palette().color(QPalette::WindowText), QColor("#666666"));
    QVERIFY(window.TextAreaOutput->wordWrap());
    // The alignment also holds a vertical part, which the mask takes off before the comparison.
    QCOMPARE(window.StaticText18->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    QCOMPARE(window.StaticText18->palette().color(QPalette::WindowText),
             window.palette().color(QPalette::WindowText));
    QVERIFY(window.GroupBox1->title().isEmpty());
    QCOMPARE(window.FileList->selectionMode(), QAbstractItemView::ExtendedSelection);
    // Fills the list with its hint row, without which there would be no row 0 to measure.
    app.initFields();
    QCOMPARE(window.FileList->sizeHintForRow(0), 20);
    QCOMPARE(window.PopupMenuEXT->count(), 4);
    QCOMPARE(window.PopupMenuEXT->itemText(3), "webm");
    // The extensions are offered, but none is chosen yet.
    QCOMPARE(window.PopupMenuEXT->currentIndex(), -1);
    QCOMPARE(window.PopupMenuPreset->count(), 0);
    // As neither, the button is not pressed by a Return meant for something else in the window.
    QVERIFY(!window.PushButton1->isDefault() && !window.PushButton1->autoDefault());
    QVERIFY(!window.cbSaveInSource->isChecked() && !window.cbCrop->isChecked());
    QVERIFY(window.acceptDrops());
}

void TestMainWindow::readableUnderADarkPalette()
{
    // The Fusion style with a dark palette, as a dark desktop theme gives it.
    const QString lightStyle = QApplication::style()->name();
    // setStyle deletes the style in use before, so the test remembers that style's name and not a
    // pointer to it.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // Declared before the App and the window, so it runs after they are destroyed, and it also
    // runs when a failed check leaves the test early. The later tests count on the light style.
    const auto restore = qScopeGuard([&lightStyle] { QApplication::setStyle(lightStyle); });

    App app;
    MenuBar1 menus(app);
    Window1 window(app);
    window.useMenus(menus);
    app.thePresets = {QStringLiteral("Fast 1080p30"), QStringLiteral("HQ 1080p30 Surround")};
    // Set before the popup is built, which then selects this preset.
    app.thePreset = app.thePresets.last();
    window.buildPopSetPreset();
    fillExtensions(app);
    window.buildPopExtensions();
    app.theFiles = {entryFor(QStringLiteral("/home/ann/Videos/Holiday at the sea.avi")),
                    entryFor(QStringLiteral("/home/ann/Videos/Birthday.mkv"))};
    window.ShowFileList(QStringLiteral("S"));
    window.TextAreaOutput->setText(QStringLiteral("/home/ann/Videos/converted/"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::WindowText, QColor(0xEE, 0xEE, 0xEE));
    dark.setColor(QPalette::Base, QColor(0x2A, 0x2A, 0x2A));
    dark.setColor(QPalette::AlternateBase, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::Text, QColor(0xEE, 0xEE, 0xEE));
    dark.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::ButtonText, QColor(0xEE, 0xEE, 0xEE));
    dark.setColor(QPalette::Highlight, QColor(0x2A, 0x82, 0xDA));
    dark.setColor(QPalette::HighlightedText, Qt::black);
    // The application passes a new theme on to its windows only while its event loop runs;
    // the window takes it the same way.
    window.setPalette(dark);

    // Every caption and text stands out from what it is drawn on, as the theme changes.
    const QList<QWidget *> texts{window.ProcInfo,      window.TextAreaOutput, window.StaticText18,
                                 window.StaticText181, window.StaticText1811, window.StaticText1812,
                                 window.cbCrop,        window.cbSaveInSource};
    for (QWidget *text : texts) {
        const QPalette shown = text->palette();
        // Each widget names the palette role that it draws its text with, so labels and tick boxes
        // are judged alike. The mask drops the alpha byte, which rgb() puts above the three colour
        // bytes and contrastRatio is not meant to get.
        const Rgb foreground = shown.color(text->foregroundRole()).rgb() & 0xFFFFFF;
        const Rgb background = shown.color(QPalette::Window).rgb() & 0xFFFFFF;
        QVERIFY2(contrastRatio(foreground, background) >= readableContrast,
                 qPrintable(text->objectName()));
    }
    // Proves that the dark palette did reach the labels: the contrasts above would also hold if
    // the window had stayed light.
    QCOMPARE(window.StaticText181->palette().color(QPalette::Window), QColor(0x35, 0x35, 0x35));

    // scripts/screenshots.sh asks for the picture of the window in docs/screenshots.
    const QString pictures = qEnvironmentVariable("REELBATCHER_SCREENSHOT_FOLDER");
    // In an ordinary run the variable is unset and no picture is written.
    if (!pictures.isEmpty())
        QVERIFY(
            window.grab().save(QDir(pictures).filePath(QStringLiteral("main-window-dark.png"))));
}

void TestMainWindow::growsWithTheFont()
{
    // Half as large again as the font the design is made for.
    const QFont original = QApplication::font();
    // The original is kept aside for the guard below, as the font belongs to the whole application
    // and the later tests expect sizes made for the old one.
    QFont large = original;
    large.setPointSizeF(designFontPointSize * 1.5);
    QApplication::setFont(large);
    const auto restore = qScopeGuard([&original] { QApplication::setFont(original); });

    App app;
    MenuBar1 menus(app);
    Window1 window(app);
    window.useMenus(menus);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // One and a half times the design: 609 by 690 gives 913.5 by 1035, rounded up to 914.
    QCOMPARE(window.content->size(), QSize(914, 1035));
    // The height is 337, where 225 times 1.5 would round to 338. It fits with rounding the edges
    // and not the size: the top goes from 445 to 668 and the bottom from 670 to 1005, which leaves
    // 337 between them.
    QCOMPARE(window.GroupBox1->size(), QSize(854, 337));

    // Every caption fits its control, in width and in height.
    const QList<QWidget *> captioned{
        window.StaticText18,   window.StaticText181, window.StaticText1811,
        window.StaticText1812, window.cbCrop,        window.cbSaveInSource,
        window.PushButton1,    window.PopupMenuEXT,  window.PopupMenuPreset};
    window.PopupMenuEXT->setCurrentIndex(3);
    // The first item added to an empty combo box becomes its current one, so this long name is the
    // text measured for the popup below.
    window.PopupMenuPreset->addItem(QStringLiteral("HQ 1080p30 Surround"));
    for (QWidget *control : captioned) {
        QString text;
        if (auto *label = qobject_cast<QLabel *>(control))
            text = withoutAccessKey(label->text());
        else if (auto *button = qobject_cast<QAbstractButton *>(control))
            text = withoutAccessKey(button->text());
        else if (auto *popup = qobject_cast<QComboBox *>(control))
            text = popup->currentText();
        const QFontMetrics metrics = control->fontMetrics();
        // Strictly less, so that some room is left beside the text.
        QVERIFY2(metrics.horizontalAdvance(text) < control->width(), qPrintable(text));
        QVERIFY2(metrics.height() <= control->height(), qPrintable(text));
        // The size a control asks for includes the frame its style draws; up to four pixels of
        // that may go short as long as the text itself fits.
        QVERIFY2(control->sizeHint().height() <= control->height() + 4, qPrintable(text));
    }
}

void TestMainWindow::accessKeysReachTheControls()
{
    App app;
    MenuBar1 menus(app);
    Window1 window(app);
    window.useMenus(menus);
    window.show();
    // Access keys are shortcuts, which act only in the active window.
    QVERIFY(QTest::qWaitForWindowActive(&window));

    const struct
    {
        QLabel *label;
        QWidget *control;
    } buddies[] = {{window.StaticText181, window.PopupMenuPreset},
                   {window.StaticText1811, window.PopupMenuEXT}};
    // The key is read from the label and pressed on the window, and the focus has to arrive at the
    // control beside the label. A label cannot take it itself.
    for (const auto &[label, control] : buddies) {
        const QChar key = accessKeyOf(label->text());
        QVERIFY2(!key.isNull(), qPrintable(label->text()));
        QTest::keyClick(&window, key.toLatin1(), Qt::AltModifier);
        QTRY_COMPARE(QApplication::focusWidget(), control);
    }
    for (QAbstractButton *button : {static_cast<QAbstractButton *>(window.cbCrop),
                                    static_cast<QAbstractButton *>(window.cbSaveInSource)}) {
        const QChar key = accessKeyOf(button->text());
        QVERIFY2(!key.isNull(), qPrintable(button->text()));
        // Compared with the state before and not with a fixed one, since the key toggles the box.
        const bool before = button->isChecked();
        QTest::keyClick(&window, key.toLatin1(), Qt::AltModifier);
        QTRY_COMPARE(button->isChecked(), !before);
    }
    // Only looked up and not pressed: the loop above has just ticked cbSaveInSource, which
    // disables this button.
    QVERIFY(!accessKeyOf(window.PushButton1->text()).isNull());
    // The toolbar's items too, though their captions stay as they were.
    QSignalSpy toolbarItems(window.Toolbar11, &QToolBar::actionTriggered);
    // The key is marked on the button that the toolbar shows and not on the action, whose text has
    // to stay equal to ltStartOver below.
    const auto *startOver = qobject_cast<QAbstractButton *>(
        window.Toolbar11->widgetForAction(window.Toolbar11->tbStartOver));
    QVERIFY(startOver);
    QTest::keyClick(&window, accessKeyOf(startOver->text()).toLatin1(), Qt::AltModifier);
    QTRY_COMPARE(toolbarItems.count(), 1);
    QCOMPARE(toolbarItems.at(0).at(0).value<QAction *>(), window.Toolbar11->tbStartOver);
    QCOMPARE(window.Toolbar11->tbStartOver->text(), App::ltStartOver());

    // No letter serves two controls, nor a control and a menu.
    QSet<QChar> letters;
    // A set keeps a letter once however often it is added, so a letter used twice makes the set
    // smaller than the number of captions put in. The count at the end adds the seven captions
    // below to the menus.
    for (QAction *menu : window.menuBar()->actions())
        letters.insert(accessKeyOf(menu->text()));
    for (const QString &caption :
         {window.StaticText181->text(), window.StaticText1811->text(), window.cbCrop->text(),
          window.cbSaveInSource->text(), window.PushButton1->text(),
          window.Toolbar11->tbProcess->iconText(), startOver->text()})
        letters.insert(accessKeyOf(caption));
    QCOMPARE(letters.size(), window.menuBar()->actions().size() + 7);
}

// Two different hints have names that are easily confused: ltDragFiles stands in the list after
// initFields, ltFilesDrag after ShowFileList has found no files. In both cases the single column
// fills the list, which columnWidths gives as "100%".
void TestMainWindow::emptyList()
{
    App app;
    Window1 window(app);
    app.initFields();
    QCOMPARE(window.fileListModel()->rows(), QStringList{App::ltDragFiles()});
    QCOMPARE(window.columnWidths(), "100%");

    window.ProcInfo->setText("old");
    window.ShowFileList("S");
    QCOMPARE(window.fileListModel()->rows(), QStringList{App::ltFilesDrag()});
    QVERIFY(window.ProcInfo->text().isEmpty());
    QCOMPARE(window.columnWidths(), "100%");
}

void TestMainWindow::longRowWidensTheWindow()
{
    App app;
    Window1 window(app);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.width(), 609);
    // Three characters in front, 93 in the middle and four for the suffix make exactly 100, which
    // keeps the widths below easy to work out.
    const QString path = QStringLiteral("/v/") + QString(93, QLatin1Char('x')) + ".avi";
    QCOMPARE(path.size(), 100);
    app.theFiles = {entryFor(path)};

    window.ShowFileList("S");
    // Seven pixels for each character: 100 characters give a column of 700. The window adds 44 to
    // that and becomes 744 wide, and the list is 40 narrower than the window, as in the design,
    // where 609 stands against 569.
    QCOMPARE(window.columnWidths(), "700");
    QTRY_COMPARE(window.width(), 744);
    QTRY_COMPARE(window.FileList->width(), 744 - 40);
    QCOMPARE(window.ProcInfo->text(), App::ltFilesRead() + " 1");
}

void TestMainWindow::deletingRowsOneAndThree()
{
    App app;
    Window1 window(app);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    app.theFiles = fiveEntries();
    window.ShowFileList("N");
    // Two rows with one between them, because removing a row moves up those below it. Taking row 1
    // out first and then row 3 by its old number would remove clip4 and leave clip3.
    selectRows(window.FileList, {1, 3});
    window.FileList->setFocus();

    QTest::keyClick(window.FileList, Qt::Key_Delete);

    const QStringList all = fiveEntries().shownTexts();
    QCOMPARE(app.theFiles.shownTexts(), (QStringList{all[0], all[2], all[4]}));
    QCOMPARE(window.fileListModel()->rows(),
             (QStringList{"/v/clip0.avi", "/v/clip2.avi", "/v/clip4.avi"}));
    QCOMPARE(window.ProcInfo->text(), App::ltFilesRead() + " 3");
    // The rows that moved up into the old places must not be selected, or a second press of the
    // key would remove them too.
    QVERIFY(window.FileList->selectionModel()->selectedRows().isEmpty());
}

void TestMainWindow::backspaceOnAllRows()
{
    App app;
    Window1 window(app);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    app.theFiles = fiveEntries();
    window.ShowFileList("N");
    window.FileList->selectAll();

    QTest::keyClick(window.FileList, Qt::Key_Backspace);

    QVERIFY(app.theFiles.isEmpty());
    // With the last file gone the list shows the hint again, the one that ShowFileList gives, and
    // the count of files read disappears.
    QCOMPARE(window.fileListModel()->rows(), QStringList{App::ltFilesDrag()});
    QVERIFY(window.ProcInfo->text().isEmpty());

    // The hint row cannot be removed: the key is passed on and the selection cleared.
    window.FileList->selectAll();
    // The handler takes the key as a one-character text, 8 being Backspace. False means that it
    // made no use of the key.
    QVERIFY(!window.FileList_KeyDown(QString(QChar(8))));
    QVERIFY(window.FileList->selectionModel()->selectedRows().isEmpty());
    QCOMPARE(window.fileListModel()->rowCount(), 1);
}

void TestMainWindow::keysThatRemoveNothing_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("selectRow");

    // Character 127 is Delete. The key would remove rows here, but none is selected, while the two
    // rows below have a selection and the wrong key; 13 is Return.
    QTest::newRow("Delete without a selection") << QString(QChar(127)) << false;
    QTest::newRow("a letter with a selection") << "x" << true;
    QTest::newRow("Return with a selection") << QString(QChar(13)) << true;
}

void TestMainWindow::keysThatRemoveNothing()
{
    QFETCH(QString, key);
    QFETCH(bool, selectRow);
    App app;
    Window1 window(app);
    app.theFiles = fiveEntries();
    window.ShowFileList("N");
    if (selectRow)
        selectRows(window.FileList, {2});

    // The handler is called directly, so its answer can be checked along with the list: false
    // tells the caller to pass the key on.
    QVERIFY(!window.FileList_KeyDown(key));
    QCOMPARE(app.theFiles.shownTexts(), fiveEntries().shownTexts());
    QCOMPARE(window.fileListModel()->rowCount(), 5);
}

void TestMainWindow::noRemovalDuringARun()
{
    App app;
    Window1 window(app);
    app.theFiles = fiveEntries();
    window.ShowFileList("N");
    selectRows(window.FileList, {0});
    // Set by hand in place of a real run, as the handler only needs to see the flag.
    app.isProcessing = true;
    QVERIFY(!window.FileList_KeyDown(QString(QChar(127))));
    QCOMPARE(app.theFiles.size(), 5);

    // The selection is not made again: the key refused above must have left row 0 selected for
    // this press to remove it.
    app.isProcessing = false;
    QVERIFY(window.FileList_KeyDown(QString(QChar(127))));
    QCOMPARE(app.theFiles.size(), 4);
}

void TestMainWindow::fileNamesArePlainText()
{
    App app;
    Window1 window(app);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QString path = QStringLiteral("/v/<b>x</b>.avi");
    app.theFiles = {entryFor(path)};
    window.ShowFileList("S");
    // The row's data is the path with its tags, letter for letter.
    QCOMPARE(window.fileListModel()->index(0).data().toString(), path);

    for (QLabel *label : {window.TextAreaOutput, window.ProcInfo}) {
        // By default a QLabel guesses from the text whether it is rich, and this text would pass
        // for it. A file name with tags would then lose them on the screen, so the labels have to
        // be set to plain text.
        label->setText("<b>x</b>");
        QCOMPARE(label->textFormat(), Qt::PlainText);
    }
    // Shown as plain text, the tags take room of their own; read as rich text they would not.
    QLabel rich("<b>x</b>");
    // The same text and font read as rich text, for comparison. The seven characters of the two
    // tags take up room only in the plain form, hence the 20 pixels of difference asked for at
    // least.
    rich.setTextFormat(Qt::RichText);
    rich.setFont(window.ProcInfo->font());
    QVERIFY(window.ProcInfo->sizeHint().width() > rich.sizeHint().width() + 20);
}

void TestMainWindow::rowRewriteWidensForLongText()
{
    App app;
    Window1 window(app);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    app.theFiles = fiveEntries();
    window.ShowFileList("N");

    // Rewrites a single row in place, without ShowFileList. This text still fits, so the window
    // keeps its 609.
    window.setRowText(2, doneMark("/v/clip2.avi"));
    QCOMPARE(window.fileListModel()->rows().at(2), App::ltProcessedReady() + " : /v/clip2.avi");
    QCOMPARE(window.width(), 609);

    const QString longText = QString(120, QLatin1Char('y'));
    window.setRowText(4, longText);
    QCOMPARE(window.fileListModel()->rows().at(4), longText);
    // 120 characters at seven pixels and the 44 beside the column make 884. setRowText widens the
    // window by itself, as ShowFileList does for a whole list.
    QTRY_COMPARE(window.width(), 120 * 7 + 44);
}

void TestMainWindow::popupsFollowTheLists()
{
    App app;
    Window1 window(app);
    // The empty entries are kept as items of their own, so that a place in the popup is also the
    // place in the list: five items, with Gamma at index 3.
    app.thePresets = {"Alpha 1080p", "Beta 720p", "", "Gamma", ""};
    // Differs from the entry in case only. It is found all the same, and the App then holds the
    // name as the list spells it.
    app.thePreset = "gamma";
    window.buildPopSetPreset();
    QCOMPARE(window.PopupMenuPreset->count(), 5);
    QCOMPARE(window.PopupMenuPreset->currentIndex(), 3);
    QCOMPARE(app.thePreset, "Gamma");
    QCOMPARE(window.PopupMenuPreset->itemText(2), QString());
    // The other direction: a choice in the popup goes into the App.
    window.PopupMenuPreset->setCurrentIndex(1);
    QCOMPARE(app.thePreset, "Beta 720p");

    // A preset that the list does not have falls back to the first entry, in the popup and in the
    // App alike.
    app.thePreset = "Omega";
    window.buildPopSetPreset();
    QCOMPARE(window.PopupMenuPreset->currentIndex(), 0);
    QCOMPARE(app.thePreset, "Alpha 1080p");

    fillExtensions(app);
    window.buildPopExtensions();
    QCOMPARE(window.PopupMenuEXT->count(), 4);
    QCOMPARE(window.PopupMenuEXT->itemText(0), ".m4v");
    // Unlike right after initFields, building the popup here selects its first entry and passes it
    // on to the App.
    QCOMPARE(app.theExtension, ".m4v");
    window.PopupMenuEXT->setCurrentIndex(2);
    QCOMPARE(app.theExtension, ".mkv");
}

void TestMainWindow::saveInSourceStates()
{
    App app;
    Window1 window(app);
    window.TextAreaOutput->setText("/home/ann/Converted/");

    window.cbSaveInSource->setChecked(true);
    QVERIFY(!window.PushButton1->isEnabled());
    QVERIFY(window.TextAreaOutput->text().isEmpty());

    // Taking the tick off enables the button again but does not bring the old folder back: the
    // user has to choose one anew.
    window.cbSaveInSource->setChecked(false);
    QVERIFY(window.PushButton1->isEnabled());
    QVERIFY(window.TextAreaOutput->text().isEmpty());

    QSignalSpy pressed(&window, &Window1::outputFolderButtonPressed);
    // click() does nothing on a disabled button, so the signal also shows that the button is in
    // use again.
    window.PushButton1->click();
    QCOMPARE(pressed.count(), 1);
}

void TestMainWindow::toolbarDispatch_data()
{
    QTest::addColumn<QString>("itemName");
    QTest::addColumn<bool>("startsOver");
    QTest::addColumn<bool>("processes");

    QTest::newRow("tbStartOver") << "tbStartOver" << true << false;
    QTest::newRow("tbProcess") << "tbProcess" << false << true;
    // The item's name is compared without regard to case.
    QTest::newRow("name in other case") << "TBPROCESS" << false << true;
    QTest::newRow("ToolItem2") << "ToolItem2" << false << false;
}

void TestMainWindow::toolbarDispatch()
{
    QFETCH(QString, itemName);
    QFETCH(bool, startsOver);
    QFETCH(bool, processes);

    App app;
    Window1 window(app);
    // Without this tick or an output folder, Process asks for a folder and processRequested is not
    // sent, as processWithoutFolderAsksForOne shows.
    window.cbSaveInSource->setChecked(true);
    app.theFiles = fiveEntries();
    window.ShowFileList("N");
    QSignalSpy process(&window, &Window1::processRequested);

    // An action of the test's own with only the name in common, so the handler has to tell the
    // items apart by name and not by pointer.
    QAction item(itemName);
    item.setObjectName(itemName);
    window.Toolbar11_Pressed(&item);

    QCOMPARE(process.count(), processes ? 1 : 0);
    QCOMPARE(app.theFiles.isEmpty(), startsOver);
    QCOMPARE(window.fileListModel()->rows().first(),
             startsOver ? App::ltDragFiles() : QStringLiteral("/v/clip0.avi"));

    // The toolbar's own items reach the handler.
    const QList<QAction *> items = window.Toolbar11->actions();
    QCOMPARE(items.size(), 3);
    QCOMPARE(items.at(0)->objectName(), "tbProcess");
    QCOMPARE(items.at(1)->objectName(), "tbStartOver");
    QCOMPARE(items.at(2)->objectName(), "ToolItem2");
    // The real Process item adds one signal to those counted above. It does so in the rows that
    // started over or did nothing as well, hence one there and two where the item was Process
    // already.
    window.Toolbar11->actions().at(0)->trigger();
    QCOMPARE(process.count(), processes ? 2 : 1);
}

void TestMainWindow::processWithoutFolderAsksForOne()
{
    App app;
    MenuBar1 menus(app);
    Window1 window(app);
    MessagePresenter messages(app, menus);
    window.setMessagePresenter(&messages);
    QSignalSpy process(&window, &Window1::processRequested);

    // Neither a folder nor the tick is set, so the press ends in a message and not in a run.
    window.Toolbar11->actions().at(0)->trigger();
    QCOMPARE(process.count(), 0);
    QVERIFY(messages.isMessageOpen());
    QCOMPARE(messages.message()->TextArea1->toPlainText(), App::ltSaveIntoMsg());

    window.TextAreaOutput->setText("/home/ann/Converted/");
    window.Toolbar11->actions().at(0)->trigger();
    QCOMPARE(process.count(), 1);
}

void TestMainWindow::dropsOfLocalFiles()
{
    App app;
    Window1 window(app);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy dropped(&window, &Window1::filesDropped);

    QMimeData data;
    // A web address between two local ones: it is left out, the folder is kept like a file, and
    // the order stays. The blank in the first name has to arrive as a blank.
    data.setUrls({QUrl::fromLocalFile("/v/b clip.avi"), QUrl("https://example.org/x.avi"),
                  QUrl::fromLocalFile("/v/Folder")});
    // A point on the list, given in the window's coordinates because the events are sent to the
    // window.
    const QPoint over = window.FileList->mapTo(&window, QPoint(30, 30));
    QDragEnterEvent enter(over, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(over, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &drop);

    QCOMPARE(dropped.count(), 1);
    QCOMPARE(dropped.first().first().toStringList(), (QStringList{"/v/b clip.avi", "/v/Folder"}));

    QMimeData remote;
    remote.setUrls({QUrl("https://example.org/x.avi")});
    QDragEnterEvent refused(over, Qt::CopyAction, &remote, Qt::LeftButton, Qt::NoModifier);
    // Starts the event as refused, so that only the window's own acceptance could make the last
    // check fail.
    refused.ignore();
    QApplication::sendEvent(&window, &refused);
    QVERIFY(!refused.isAccepted());
}

void TestMainWindow::closingIsAnnounced()
{
    App app;
    Window1 window(app);
    window.show();
    QSignalSpy closing(&window, &Window1::closing);
    // close() returns true only when the window did close, so a handler that refuses the event
    // would show here.
    QVERIFY(window.close());
    QCOMPARE(closing.count(), 1);
    QVERIFY(!window.isVisible());
}

void TestMainWindow::outputFolderLabel_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("label");

    QTest::newRow("plain") << "/home/ann/Converted/"
                           << "/home/ann/Converted/";
    QTest::newRow("root") << "/"
                          << "/";
    QTest::newRow("blank") << "/home/ann/My Movies/"
                           << "/home/ann/My\\ Movies/";
    // A backslash goes before the quote, each blank, the dollar sign and the brackets, while
    // letters, digits and slashes stay as they are. In these literals each backslash is written
    // twice.
    QTest::newRow("specials") << "/in/it's $x (2)/"
                              << "/in/it\\'s\\ \\$x\\ \\(2\\)/";
    // The folder's name holds one backslash, which the label shows as two, since a backslash is
    // itself marked with another.
    QTest::newRow("backslash") << "/in/a\\b/"
                               << "/in/a\\\\b/";
}

// The window shows the output folder, and the preferences file keeps it, in its shell-quoted
// form; the rest of the program gets the plain path back.
void TestMainWindow::outputFolderLabel()
{
    QFETCH(QString, folder);
    QFETCH(QString, label);
    App app;
    MenuBar1 menus(app);
    MessagePresenter messages(app, menus);
    Window1 window(app);
    // The rest of the program reaches the window through this object, so the folder is set and
    // read through it and only the label is looked at directly.
    MainWindowViews views(window, messages);

    views.setOutputFolder(folder);
    QCOMPARE(window.TextAreaOutput->text(), label);
    QCOMPARE(views.outputFolderText(), label);
    QCOMPARE(views.outputFolder(), folder);
    // Both give the plain path as long as saving in the source folder is off.
    QCOMPARE(views.chosenOutputFolder(), folder);
    views.setSaveInSource(true);
    // Empty means that each result goes beside its source, so no one folder is chosen.
    QCOMPARE(views.chosenOutputFolder(), QString());

    // As the preferences file gives it back, with blanks around it.
    views.setOutputFolderText(u' ' + label + u' ');
    // The outer blanks are dropped, while those inside the path are kept by their backslashes. The
    // tick is still set at this point: outputFolder goes by the text alone.
    QCOMPARE(views.outputFolder(), folder);
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
