// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/mainwindow.h"

#include "intake/filelist.h"
#include "intake/filelistmodel.h"
#include "presentation/fontscale.h"
#include "presentation/readablecolour.h"
#include "startup/outputformats.h"
#include "startup/presetcatalogue.h"
#include "ui/anchoredarea.h"
#include "ui/captionkeys.h"
#include "ui/filelistview.h"
#include "ui/filerowdelegate.h"
#include "ui/menubar.h"
#include "ui/messagewindow.h"
#include "ui/screenfittedarea.h"

#include <algorithm>
#include <cmath>

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFontInfo>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QSignalBlocker>
#include <QUrl>

namespace {

// Builds the main window and keeps its controls in step with App's batch list and settings.
// Changes to the batch list are made in App first and reach the screen when ShowFileList refills
// the model, while setRowText rewrites a single row without a refill. Choices in the two pop-ups
// are written straight to App. Process, the folder button, dropped files and closing leave the
// window as signals, so the work behind them is done by whoever is connected. Keys and toolbar
// commands that would change the list are refused while App is processing.
constexpr Qt::Edges allEdges = Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge;
// For what keeps its height at the bottom and only widens with the window; the list, held at all
// four edges, takes the extra height.
constexpr Qt::Edges leftRightBottom = Qt::LeftEdge | Qt::RightEdge | Qt::BottomEdge;
// Where the settings group sits in the content area; its controls are placed relative to it.
const QPoint groupOrigin(20, 445);

// The designed colour, or one near it that reads well on the background.
void setTextColour(QWidget *widget, Rgb designed, const QColor &backgroundColour)
{
    QPalette palette = widget->palette();
    // rgb() carries the alpha value in its top byte; the mask leaves 0xRRGGBB, the form in which
    // the designed colours are written.
    const Rgb background = backgroundColour.rgb() & 0xFFFFFF;
    palette.setColor(QPalette::WindowText, QColor::fromRgb(readableColour(designed, background)));
    widget->setPalette(palette);
}

QLabel *makeCaptionLabel(const char *name, const QString &caption, QWidget *group)
{
    auto *label = new QLabel(caption, group);
    label->setObjectName(QLatin1String(name));
    label->setAccessibleName(caption);
    label->setTextFormat(Qt::PlainText);
    // arrangeGroup reads this alignment too: a label set to the right gets its extra room on the
    // left, away from the control it names.
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

// Gives Backspace and Delete one fixed character each, whatever text the key event holds for them,
// so that FileList_KeyDown can tell them by text alone.
QString keyText(const QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Backspace:
        return QString(QChar(8));
    case Qt::Key_Delete:
        return QString(QChar(127));
    default:
        return event->text();
    }
}

// Fills a pop-up with the texts, an empty text giving a separator row.
void fillPopup(QComboBox *popup, const QStringList &texts)
{
    popup->clear();
    for (const QString &text : texts) {
        // A separator takes up a row of its own, so pop-up rows and list indexes stay equal: "A",
        // "", "B" become rows 0, 1 and 2. The selection handlers rely on this when they look a row
        // up in App's lists.
        if (text.isEmpty())
            popup->insertSeparator(popup->count());
        else
            popup->addItem(text);
    }
    // QComboBox selects the first item added to an empty box by itself; this undoes it, and the
    // caller makes the choice.
    popup->setCurrentIndex(-1);
}

} // namespace

Window1::Window1(App &application, QWidget *parent)
    : QMainWindow(parent)
    , app(application)
{
    setObjectName(QStringLiteral("Window1"));
    setWindowTitle(QStringLiteral("ReelBatcher"));
    setMaximumSize(32000, 32000);
    setAcceptDrops(true);
    createControls();
    contentView->fitWindowToScreen();
    // Comes last, because App may call the view's methods from here on, and these use the model
    // and the status line that createControls makes.
    app.setBatchListView(this);
}

Window1::~Window1()
{
    // App must not keep a pointer to a window that is going away.
    app.setBatchListView(nullptr);
}

void Window1::createControls()
{
    content = new AnchoredArea(designSize, this);
    content->setObjectName(QStringLiteral("content"));
    content->setDesignMinimumSize(minimumContentSize);
    contentView = new ScreenFittedArea(content, this);
    contentView->setObjectName(QStringLiteral("contentView"));
    setCentralWidget(contentView);

    ProcInfo = new QLabel(content);
    ProcInfo->setObjectName(QStringLiteral("ProcInfo"));
    ProcInfo->setTextFormat(Qt::PlainText);
    ProcInfo->setTextInteractionFlags(Qt::NoTextInteraction);
    QFont italic = ProcInfo->font();
    italic.setItalic(true);
    ProcInfo->setFont(italic);
    // Without a name of its own, a label is named by its text and tells screen readers of each new
    // one; what the line is goes into its description.
    ProcInfo->setAccessibleDescription(tr("Status"));
    content->place(ProcInfo, {151, 413, 306, 20}, leftRightBottom);

    Toolbar11 = new Toolbar1(this);
    Toolbar11->setObjectName(QStringLiteral("Toolbar11"));
    addToolBar(Qt::TopToolBarArea, Toolbar11);

    GroupBox1 = new QGroupBox(content);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setAccessibleName(tr("Conversion settings"));
    // In design units the group ends at 445 + 225 = 670 and 20 + 569 = 589, which leaves a margin
    // of 20 at the bottom and the right of the 609 by 690 area.
    content->place(GroupBox1, {groupOrigin, QSize(569, 225)}, leftRightBottom);

    PopupMenuPreset = new QComboBox(GroupBox1);
    PopupMenuPreset->setObjectName(QStringLiteral("PopupMenuPreset"));
    placeInGroup(PopupMenuPreset, {243, 461, 185, 20});

    StaticText18 = makeCaptionLabel("StaticText18", App::ltSaveInto(), GroupBox1);
    placeInGroup(StaticText18, {40, 555, 191, 20});
    StaticText181 = makeCaptionLabel("StaticText181", App::ltPresetSelect(), GroupBox1);
    placeInGroup(StaticText181, {40, 461, 191, 20});
    StaticText1811 = makeCaptionLabel("StaticText1811", App::ltMovieTypeSelect(), GroupBox1);
    placeInGroup(StaticText1811, {40, 493, 191, 20});

    PushButton1 = new QPushButton(App::ltFolderSelect(), GroupBox1);
    PushButton1->setObjectName(QStringLiteral("PushButton1"));
    PushButton1->setAccessibleName(PushButton1->text());
    PushButton1->setAutoDefault(false);
    placeInGroup(PushButton1, {244, 555, 184, 20});

    TextAreaOutput = new QLabel(GroupBox1);
    TextAreaOutput->setObjectName(QStringLiteral("TextAreaOutput"));
    // Named by the folder it shows, as the status line is by its text.
    TextAreaOutput->setAccessibleDescription(tr("Output folder"));
    TextAreaOutput->setTextFormat(Qt::PlainText);
    TextAreaOutput->setWordWrap(true);
    TextAreaOutput->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    TextAreaOutput->setTextInteractionFlags(Qt::NoTextInteraction);
    placeInGroup(TextAreaOutput, {243, 619, 326, 39});

    StaticText1812 = makeCaptionLabel("StaticText1812", App::ltOr(), GroupBox1);
    placeInGroup(StaticText1812, {40, 587, 192, 20});

    cbSaveInSource = new QCheckBox(App::ltSaveInSorce(), GroupBox1);
    cbSaveInSource->setObjectName(QStringLiteral("cbSaveInSource"));
    cbSaveInSource->setAccessibleName(cbSaveInSource->text());
    placeInGroup(cbSaveInSource, {242, 587, 327, 20});

    cbCrop = new QCheckBox(App::ltAutoCrop(), GroupBox1);
    cbCrop->setObjectName(QStringLiteral("cbCrop"));
    cbCrop->setAccessibleName(cbCrop->text());
    placeInGroup(cbCrop, {243, 525, 326, 18});

    PopupMenuEXT = new QComboBox(GroupBox1);
    PopupMenuEXT->setObjectName(QStringLiteral("PopupMenuEXT"));
    // The formats shown until buildPopExtensions fills the pop-up from App's list.
    fillPopup(PopupMenuEXT, {QStringLiteral("m4v"), QStringLiteral("mp4"), QStringLiteral("mkv"),
                             QStringLiteral("webm")});
    placeInGroup(PopupMenuEXT, {243, 495, 124, 20});

    // The pop-ups are named by the captions beside them.
    PopupMenuPreset->setAccessibleName(StaticText181->text());
    // The buddy is the control that gets the focus when the label's access key, given in useMenus,
    // is pressed.
    StaticText181->setBuddy(PopupMenuPreset);
    PopupMenuEXT->setAccessibleName(StaticText1811->text());
    StaticText1811->setBuddy(PopupMenuEXT);

    model = new FileListModel(this);
    FileList = new FileListView(content);
    FileList->setObjectName(QStringLiteral("FileList"));
    FileList->setAccessibleName(tr("Files to convert"));
    FileList->setModel(model);
    // A view does not own its delegate, so the list is made its parent to have it deleted along
    // with the list.
    FileList->setItemDelegate(new FileRowDelegate(FileList));
    // FileListView depends on this: only with uniform sizes does it redraw a changed row without
    // laying out the others.
    FileList->setUniformItemSizes(true);
    FileList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    FileList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The list takes no drops itself, so files dropped onto it go on to the window's own drop
    // handlers.
    FileList->setDragDropMode(QAbstractItemView::NoDragDrop);
    FileList->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    FileList->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    FileList->installEventFilter(this);
    content->place(FileList, {20, 20, 569, 381}, allEdges);

    // Each call puts its second control right behind its first, so the calls form a chain: every
    // one starts where the one before ended. A control added between two others needs both links
    // changed.
    setTabOrder(PopupMenuPreset, PushButton1);
    setTabOrder(PushButton1, cbSaveInSource);
    setTabOrder(cbSaveInSource, cbCrop);
    setTabOrder(cbCrop, PopupMenuEXT);
    setTabOrder(PopupMenuEXT, FileList);

    // Gives the controls their first geometry, so it must follow the last placeInGroup call.
    arrangeGroup();
    applyTextColours();

    // Connected only now, so that filling the format pop-up above does not run a handler that
    // writes to App.
    connect(Toolbar11, &QToolBar::actionTriggered, this, &Window1::Toolbar11_Pressed);
    connect(PopupMenuPreset, &QComboBox::currentIndexChanged, this,
            &Window1::PopupMenuPreset_SelectionChanged);
    connect(PopupMenuEXT, &QComboBox::currentIndexChanged, this,
            &Window1::PopupMenuEXT_SelectionChanged);
    connect(PushButton1, &QPushButton::clicked, this, &Window1::outputFolderButtonPressed);
    connect(cbSaveInSource, &QCheckBox::toggled, this, &Window1::cbSaveInSource_ValueChanged);
}

void Window1::placeInGroup(QWidget *control, const QRect &contentGeometry)
{
    // Kept relative to the group and unscaled: {243, 461} becomes {223, 16}. arrangeGroup starts
    // from these values every time, so repeated font changes add up no rounding errors.
    groupPlacements.append({control, contentGeometry.translated(-groupOrigin)});
}

void Window1::arrangeGroup()
{
    // The group keeps its size, so its controls grow with the font as the content area does.
    const double scale = layoutScale(QFontInfo(font()).pointSizeF());
    const auto at = [scale](int value) { return int(std::lround(value * scale)); };
    for (const auto &[control, design] : std::as_const(groupPlacements)) {
        // The edges are rounded, not the width, so controls that share an edge in the design still
        // share it when scaled. The corners of a QRect are inclusive, hence the - 1: at scale
        // 1.25, left 223 and width 185 give 279 to 509, 231 pixels.
        const QRect placed(
            QPoint(at(design.left()), at(design.top())),
            QPoint(at(design.left() + design.width()) - 1, at(design.top() + design.height()) - 1));
        // The captions beside the controls are set flush right and grow to the left.
        const auto *label = qobject_cast<const QLabel *>(control);
        // Controls that are not labels give a null pointer here and grow to the right, as does the
        // folder text, which is aligned left.
        const bool flushRight = label && label->alignment().testFlag(Qt::AlignRight);
        control->setGeometry(AnchoredArea::withRoomForCaption(
            placed, control, flushRight ? Qt::RightEdge : Qt::LeftEdge));
    }
}

void Window1::applyTextColours()
{
    // The window's own palette: when the theme changes, its controls learn it only after it.
    const QColor background = palette().color(QPalette::Window);
    // Starts from the designed values and not from the colours now shown, so a change of theme and
    // back gives the same result again.
    setTextColour(ProcInfo, 0x7E0100, background);
    setTextColour(TextAreaOutput, 0x666666, background);
}

void Window1::useMenus(const MenuBar1 &menus)
{
    // The bar has to be built first, as the letters its menus use are read from it below.
    QMenuBar *bar = menus.buildMenuBar(this);
    setMenuBar(bar);
    // Every control with a caption is reached with Alt and a letter that the menus leave free.
    giveCaptionKeys({StaticText181, StaticText1811, cbCrop, PushButton1, cbSaveInSource,
                     Toolbar11->widgetForAction(Toolbar11->tbProcess),
                     Toolbar11->widgetForAction(Toolbar11->tbStartOver)},
                    menuBarKeys(bar));
    // The content area keeps its design size below the menu bar where the screen has room.
    contentView->fitWindowToScreen();
}

// The base class goes first. The colours are set on two labels and not on the window, so handling
// a palette change does not bring this method another one.
void Window1::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // A new desktop theme: the designed colours are checked against its background again.
    if (event->type() == QEvent::PaletteChange)
        applyTextColours();
    else if (event->type() == QEvent::FontChange)
        arrangeGroup();
}

void Window1::ShowFileList(const QString &mode)
{
    const FileListDisplay display = showFileList(app.theFiles, mode, width());
    columnWidthsText = display.columnWidths;
    // toInt() gives 0 for "100%" or an empty text and 640 for "640", so only a width in pixels
    // reaches the model as a number.
    model->setRows(display.rows, display.columnWidths.toInt());
    ProcInfo->setText(display.statusText);
    // A width of 0 asks for no change of the window.
    if (display.windowWidth > 0)
        widenTo(display.windowWidth);
}

bool Window1::FileList_KeyDown(const QString &key)
{
    // Without entries a selected row is only text, so the selection is dropped and the key passes
    // on to the list.
    if (app.theFiles.isEmpty()) {
        FileList->clearSelection();
        return false;
    }
    if (!FileList->selectionModel()->hasSelection() || !isDeleteKey(key))
        return false;
    // A run addresses its entries by index; the list must keep its rows until it ends.
    if (app.isProcessing)
        return false;

    // Read the selected ranges directly: asking row by row costs time for every range.
    QList<int> rows;
    const QItemSelection selection = FileList->selectionModel()->selection();
    for (const QItemSelectionRange &range : selection) {
        for (int row = range.top(); row <= range.bottom(); ++row)
            rows.append(row);
    }
    // The rows are collected before anything is removed, because the refill replaces the rows that
    // the selection refers to. Ranges 2 to 4 and 7 to 7 give 2, 3, 4 and 7, in the order in which
    // the selection holds its ranges.
    removeEntries(app.theFiles, rows);
    ShowFileList(QStringLiteral("N"));
    return true;
}

void Window1::buildPopSetPreset()
{
    // Worked out before the pop-up is refilled. The signals are blocked during the refill, since
    // the first item added would be selected and its handler would overwrite App's preset.
    const int chosen = chosenPresetRow(app.thePresets, app.thePreset);
    {
        const QSignalBlocker quiet(PopupMenuPreset);
        fillPopup(PopupMenuPreset, app.thePresets);
    }
    // With no presets the pop-up stays without a choice, and App keeps the preset it has.
    if (PopupMenuPreset->count() > 0 && chosen < app.thePresets.size()) {
        PopupMenuPreset->setCurrentIndex(chosen);
        app.thePreset = app.thePresets.at(chosen);
    }
}

void Window1::buildPopExtensions()
{
    // As with the presets, the refill is kept quiet so that it cannot change App's format. A
    // negative row means no choice, and App's format then stays as it is.
    const int chosen = firstExtensionRow(app.theExtensions);
    {
        const QSignalBlocker quiet(PopupMenuEXT);
        fillPopup(PopupMenuEXT, app.theExtensions);
    }
    if (PopupMenuEXT->count() > 0 && chosen >= 0) {
        PopupMenuEXT->setCurrentIndex(chosen);
        app.theExtension = app.theExtensions.at(chosen);
    }
}

void Window1::PopupMenuPreset_SelectionChanged()
{
    // The row is -1 while nothing is selected; App then keeps its last choice.
    const int row = PopupMenuPreset->currentIndex();
    if (PopupMenuPreset->count() > 0 && row >= 0 && row < app.thePresets.size())
        app.thePreset = app.thePresets.at(row);
}

void Window1::PopupMenuEXT_SelectionChanged()
{
    const int row = PopupMenuEXT->currentIndex();
    // Checked against App's list as well as the pop-up, because the formats given at creation may
    // be shown before App's list has any.
    if (PopupMenuEXT->count() > 0 && row >= 0 && row < app.theExtensions.size())
        app.theExtension = app.theExtensions.at(row);
}

void Window1::cbSaveInSource_ValueChanged()
{
    if (cbSaveInSource->isChecked()) {
        PushButton1->setEnabled(false);
        // An empty folder text stands for no folder chosen. Clearing the box enables the button
        // but does not bring the old folder back, so the Process check asks for one until the text
        // is set again.
        TextAreaOutput->setText(QString());
    } else {
        PushButton1->setEnabled(true);
    }
}

void Window1::Toolbar11_Pressed(QAction *item)
{
    // The run addresses its entries by index: nothing may change the list under it.
    if (app.isProcessing)
        return;
    // Actions are told apart by their object names, compared in lower case; one with another name
    // does nothing.
    const QString name = item->objectName().toLower();
    if (name == QLatin1String("tbstartover")) {
        app.initFields();
    } else if (name == QLatin1String("tbprocess")) {
        // A run needs a place to save to: either a folder is shown or results go beside their
        // sources. Otherwise the run is not requested, and the user is told why if a presenter has
        // been set.
        if (TextAreaOutput->text().isEmpty() && !cbSaveInSource->isChecked()) {
            if (messages)
                messages->showMessage(App::ltSaveIntoMsg());
            return;
        }
        emit processRequested();
    }
}

void Window1::setRowText(int row, const QString &text)
{
    model->setRowText(row, text);
    // The list is tied to the window's edges, so widening the window makes room for the row
    // without measuring the other rows again.
    const int needed = estimatedTextWidth(text);
    // This only ever asks for more width: a shorter text leaves the window as it is, and so does
    // one that fits the layout's minimum width.
    if (needed > std::max(width(), FileListLayout::minimumWidth))
        widenTo(needed + FileListLayout::windowMargin);
}

// Keeps the height. If 1500 is wanted and the largest window for the screen is 1200 wide, the
// window becomes 1200 wide.
void Window1::widenTo(int wanted)
{
    // Beyond the screen's edge the list scrolls sideways instead.
    resize(std::min(wanted, ScreenFittedArea::largestWindowSize(this).width()), height());
}

void Window1::removeAllRows()
{
    model->clear();
}

void Window1::setColumnWidths(const QString &widths)
{
    // The text is kept beside the number because columnWidths() returns it as given, "100%"
    // included.
    columnWidthsText = widths;
    model->setColumnWidth(widths.toInt());
}

void Window1::addRow(const QString &text)
{
    // Adds to the model alone; App's batch list gets no entry from this.
    model->appendRow(text);
}

void Window1::setStatusText(const QString &text)
{
    ProcInfo->setText(text);
}

bool Window1::eventFilter(QObject *watched, QEvent *event)
{
    // A key that removed rows stops here. Others, such as the arrow keys, go on to the list, so
    // moving and selecting work as usual.
    if (watched == FileList && event->type() == QEvent::KeyPress) {
        if (FileList_KeyDown(keyText(static_cast<QKeyEvent *>(event))))
            return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void Window1::dragEnterEvent(QDragEnterEvent *event)
{
    // One local file is enough to accept the drag; without acceptance here Qt would send no drop.
    // dropEvent sorts out the rest, so two files and a web link give two paths.
    const QList<QUrl> urls = event->mimeData()->urls();
    if (std::any_of(urls.cbegin(), urls.cend(), [](const QUrl &url) { return url.isLocalFile(); }))
        event->acceptProposedAction();
}

void Window1::dropEvent(QDropEvent *event)
{
    QStringList paths;
    const QList<QUrl> urls = event->mimeData()->urls();
    for (const QUrl &url : urls) {
        if (url.isLocalFile())
            paths.append(url.toLocalFile());
    }
    if (paths.isEmpty())
        return;
    event->acceptProposedAction();
    emit filesDropped(paths);
}

void Window1::closeEvent(QCloseEvent *event)
{
    // Sent before the base class handles the event, so receivers still find the window and its
    // settings in place.
    emit closing();
    QMainWindow::closeEvent(event);
}
