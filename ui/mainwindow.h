// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/app.h"

#include <QMainWindow>

class AnchoredArea;
class FileListModel;
class MenuBar1;
class MessagePresenter;
class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListView;
class QPushButton;
class Toolbar1;

// The program's working window: the file list, the status line, and the settings group with
// the preset, the output format, auto-crop and the output folder. The toolbar and the menu bar
// sit above the content area, whose controls keep their design coordinates.
class Window1 : public QMainWindow, public BatchListView
{
    Q_OBJECT

public:
    static constexpr QSize designSize{609, 690};
    static constexpr QSize minimumContentSize{609, 450};

    Window1(App &app, QWidget *parent = nullptr);
    ~Window1() override;

    // The window's menu bar shows the program's commands; the captioned controls get access keys
    // that the menus leave free.
    void useMenus(const MenuBar1 &menus);
    // Where notices of this window go.
    void setMessagePresenter(MessagePresenter *presenter) { messages = presenter; }

    AnchoredArea *content;
    QLabel *ProcInfo;
    Toolbar1 *Toolbar11;
    QGroupBox *GroupBox1;
    QComboBox *PopupMenuPreset;
    QLabel *StaticText18;
    QLabel *StaticText181;
    QLabel *StaticText1811;
    QPushButton *PushButton1;
    QLabel *TextAreaOutput;
    QLabel *StaticText1812;
    QCheckBox *cbSaveInSource;
    QCheckBox *cbCrop;
    QComboBox *PopupMenuEXT;
    QListView *FileList;

    // Refills the list from the batch list, sorted unless mode is "N".
    void ShowFileList(const QString &mode);
    // Removes the selected rows on Backspace or Delete; true when the key was used.
    bool FileList_KeyDown(const QString &key);
    void buildPopSetPreset();
    void buildPopExtensions();
    void PopupMenuPreset_SelectionChanged();
    void PopupMenuEXT_SelectionChanged();
    void cbSaveInSource_ValueChanged();
    void Toolbar11_Pressed(QAction *item);

    // Rewrites one row, as the batch run does for every file it takes up; widens the window
    // when the new text needs more room.
    void setRowText(int row, const QString &text);
    FileListModel *fileListModel() const { return model; }
    // The column width last given to the list: "100%", a number of pixels, or empty.
    QString columnWidths() const { return columnWidthsText; }

    // What resetting the batch list does to the window.
    void removeAllRows() override;
    void setColumnWidths(const QString &widths) override;
    void addRow(const QString &text) override;
    void setStatusText(const QString &text) override;

signals:
    void processRequested();
    void outputFolderButtonPressed();
    // Local files and folders dropped onto the window, as plain paths in drop order.
    void filesDropped(const QStringList &plainPaths);
    void closing();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void createControls();
    // Controls of the settings group, given in content-area coordinates.
    void placeInGroup(QWidget *control, const QRect &contentGeometry);
    void arrangeGroup();
    void applyTextColours();

    App &app;
    MessagePresenter *messages = nullptr;
    FileListModel *model;
    QString columnWidthsText;
    QList<std::pair<QWidget *, QRect>> groupPlacements;
};
