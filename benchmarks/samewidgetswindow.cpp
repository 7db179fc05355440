// SPDX-License-Identifier: GPL-3.0-or-later
// A bare Qt Widgets program with the program's main window as the user sees it, and nothing
// behind it: the same widget tree (a scroll area holding the content at its design places, the
// list with a model and an item delegate, the status line, the settings group with its captions,
// pop-ups, button and check boxes, a toolbar with two pictures and a stretch, and the menu bar
// with every menu, submenu and item and their shortcuts), the same captions through the same
// translations, the pictures read as the program reads them and the window icon looked up in the
// desktop's theme after the first paint, as the program does. What start-up and memory cost for
// this window before the program adds any work of its own.
// Usage: bench_samewidgetswindow resource-folder
#include "core/translations.h"

#include <QAbstractItemView>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QListView>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStringListModel>
#include <QStyledItemDelegate>
#include <QToolBar>
#include <QWidgetAction>

namespace {

QString tr(const char *context, const char *text, const char *key = nullptr)
{
    return QCoreApplication::translate(context, text, key);
}

QString appText(const char *text, const char *key)
{
    return tr("App", text, key);
}

// An item of the menu, with its shortcut where it has one.
QAction *addItem(QMenu *menu, const QString &caption, const char *shortcut = nullptr)
{
    QAction *action = menu->addAction(caption);
    if (shortcut)
        action->setShortcut(QKeySequence(QString::fromLatin1(shortcut)));
    return action;
}

void addChoices(QMenu *menu, const QStringList &captions)
{
    auto *group = new QActionGroup(menu);
    for (const QString &caption : captions) {
        QAction *action = addItem(menu, caption);
        action->setCheckable(true);
        group->addAction(action);
    }
    group->actions().constFirst()->setChecked(true);
}

void addMenus(QMainWindow &window)
{
    auto *bar = new QMenuBar(&window);
    bar->setAccessibleName(tr("MenuBar1", "Menu bar"));

    QMenu *file = bar->addMenu(tr("MenuBar1", "&File"));
    addItem(file, appText("Add files...", "ltOpenFile"), "Ctrl+O");
    addItem(file, appText("Add a folder...", "ltOpenFolder"), "Ctrl+F");
    addItem(file, tr("MenuBar1", "Import presets..."));
    addItem(file, tr("MenuBar1", "Where batches run..."));
    file->addSeparator();
    addItem(file, tr("MenuBar1", "&Quit"), "Ctrl+Q");

    QMenu *edit = bar->addMenu(tr("MenuBar1", "&Edit"));
    addItem(edit, tr("MenuBar1", "&Undo"), "Ctrl+Z");
    edit->addSeparator();
    addItem(edit, tr("MenuBar1", "Cu&t"), "Ctrl+X");
    addItem(edit, tr("MenuBar1", "&Copy"), "Ctrl+C");
    addItem(edit, tr("MenuBar1", "&Paste"), "Ctrl+V");
    addItem(edit, tr("MenuBar1", "&Delete"));
    edit->addSeparator();
    addItem(edit, tr("MenuBar1", "Select &All"), "Ctrl+A");
    addItem(edit, appText("About ReelBatcher...", "ltAbout"));

    QMenu *options = bar->addMenu(tr("MenuBar1", "&Options"));
    addChoices(options->addMenu(tr("MenuBar1", "When the output already exists")),
               {tr("MenuBar1", "&Skip the file"), tr("MenuBar1", "&Replace it"),
                tr("MenuBar1", "&Keep both")});
    addChoices(options->addMenu(tr("MenuBar1", "When a result has been checked, the source")),
               {tr("MenuBar1", "Keep it"), tr("MenuBar1", "Move it to the trash")});
    for (const char *caption :
         {"Keep the source's &date", "Take subtitle files found beside each video",
          "Include subfolders", "Low priority", "Check for &updates at start"})
        addItem(options, tr("MenuBar1", caption))->setCheckable(true);
    addChoices(options->addMenu(tr("MenuBar1", "Try a failed file again")),
               {tr("MenuBar1", "Never"), tr("MenuBar1", "Once"), tr("MenuBar1", "Twice"),
                tr("MenuBar1", "3 times")});
    addItem(options, tr("MenuBar1", "Commands…"));

    QMenu *batch = bar->addMenu(tr("MenuBar1", "&Batch"));
    addItem(batch, appText("Process", "ltProcess"), "Ctrl+Return");
    addItem(batch, appText("Start over", "ltStartOver"), "Ctrl+R");
    addItem(batch, tr("MenuBar1", "&Stop"), "Esc")->setEnabled(false);
    addItem(batch, tr("MenuBar1", "Retry &failed"));

    bar->addMenu(tr("MenuBar1", "Window"));
    addItem(bar->addMenu(tr("MenuBar1", "&Help")), appText("Manual ...", "ltHelp"));
    window.setMenuBar(bar);
}

void addToolbar(QMainWindow &window, const QDir &resources)
{
    auto *toolbar = new QToolBar(&window);
    toolbar->setMovable(false);
    toolbar->setFloatable(false);
    toolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    toolbar->setAccessibleName(tr("Toolbar1", "Tool bar"));
    // As the program: the file is read when the picture is first drawn.
    for (const auto &[picture, caption] :
         {std::pair{"build1.png", appText("Process", "ltProcess")},
          std::pair{"reload.png", appText("Start over", "ltStartOver")}}) {
        QIcon icon;
        icon.addFile(resources.filePath(QLatin1String(picture)));
        toolbar->addAction(icon, caption);
    }
    auto *stretch = new QWidgetAction(toolbar);
    auto *space = new QWidget(toolbar);
    space->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    stretch->setDefaultWidget(space);
    stretch->setText(tr("Toolbar1", "Untitled"));
    toolbar->addAction(stretch);
    window.addToolBar(Qt::TopToolBarArea, toolbar);
}

QLabel *addCaption(const QString &caption, QWidget *group, const QRect &place)
{
    auto *label = new QLabel(caption, group);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setGeometry(place);
    return label;
}

// The content at the main window's design places: the list, the status line and the settings
// group, whose controls sit relative to it.
QWidget *makeContent()
{
    auto *content = new QWidget;
    content->setMinimumSize(609, 450);

    auto *list = new QListView(content);
    list->setAccessibleName(tr("Window1", "Files to convert"));
    // The one row an empty list shows.
    list->setModel(
        new QStringListModel({appText("Drag movies onto this window...", "ltDragFiles")}, list));
    list->setItemDelegate(new QStyledItemDelegate(list));
    list->setUniformItemSizes(true);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setGeometry(20, 20, 569, 381);

    auto *status = new QLabel(content);
    status->setTextFormat(Qt::PlainText);
    QFont italic = status->font();
    italic.setItalic(true);
    status->setFont(italic);
    status->setAccessibleDescription(tr("Window1", "Status"));
    status->setGeometry(151, 413, 306, 20);

    auto *group = new QGroupBox(content);
    group->setAccessibleName(tr("Window1", "Conversion settings"));
    group->setGeometry(20, 445, 569, 225);
    const QPoint origin(20, 445);
    const auto at = [origin](int x, int y, int width, int height) {
        return QRect(QPoint(x, y) - origin, QSize(width, height));
    };
    auto *preset = new QComboBox(group);
    preset->addItem(QStringLiteral("Fast 1080p30"));
    preset->setGeometry(at(243, 461, 185, 20));
    addCaption(appText("Save into", "ltSaveInto"), group, at(40, 555, 191, 20));
    addCaption(appText("Choose a preset", "ltPresetSelect"), group, at(40, 461, 191, 20))
        ->setBuddy(preset);
    auto *button = new QPushButton(appText("Select Folder...", "ltFolderSelect"), group);
    button->setAutoDefault(false);
    button->setGeometry(at(244, 555, 184, 20));
    auto *output = new QLabel(group);
    output->setAccessibleDescription(tr("Window1", "Output folder"));
    output->setTextFormat(Qt::PlainText);
    output->setWordWrap(true);
    output->setGeometry(at(243, 619, 326, 39));
    addCaption(appText("or", "ltOr"), group, at(40, 587, 192, 20));
    (new QCheckBox(appText("Save in source folder", "ltSaveInSorce"), group))
        ->setGeometry(at(242, 587, 327, 20));
    (new QCheckBox(appText("Auto-crop", "ltAutoCrop"), group))->setGeometry(at(243, 525, 326, 18));
    auto *extension = new QComboBox(group);
    extension->addItems({QStringLiteral(".m4v"), QStringLiteral(".mp4"), QStringLiteral(".mkv"),
                         QStringLiteral(".webm")});
    extension->setGeometry(at(243, 495, 124, 20));
    addCaption(appText("Convert movies to", "ltMovieTypeSelect"), group, at(40, 493, 191, 20))
        ->setBuddy(extension);
    return content;
}

// Sets the window icon from the desktop's theme once the window has painted, as the program does.
class IconAfterPaint : public QObject
{
public:
    IconAfterPaint(QWidget *window, QString fallback)
        : QObject(window)
        , fallbackFile(std::move(fallback))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QApplication::setWindowIcon(QIcon::fromTheme(
                QStringLiteral("org.reelbatcher.ReelBatcher"), QIcon(fallbackFile)));
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QString fallbackFile;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("org.reelbatcher.ReelBatcher"));
    installTranslations(application);
    const QDir resources(QApplication::arguments().value(1));

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("reelbatcher"));
    window.setAcceptDrops(true);
    auto *area = new QScrollArea(&window);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(makeContent());
    window.setCentralWidget(area);
    addToolbar(window, resources);
    addMenus(window);
    new IconAfterPaint(&window, resources.filePath(QStringLiteral("telly_128.png")));

    window.resize(609, 690 + window.menuBar()->sizeHint().height() +
                           window.findChild<QToolBar *>()->sizeHint().height());
    window.show();
    return QApplication::exec();
}
