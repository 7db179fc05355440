// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "batch/run/endaction.h"

#include <QDialog>
#include <QObject>
#include <QPointer>
#include <QSet>

class AnchoredArea;
class App;
class FileDialogs;
class MenuBar1;
class QLabel;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class RunProgressPanel;
struct BatchProgress;

// The one window through which the program talks to the user: a picture, a scrolling plain
// text and up to two buttons. Made on use, discarded with all its changes when closed.
class Message : public QDialog
{
    Q_OBJECT

public:
    Message(App &app, MenuBar1 &menus, QWidget *mainWindow);

    AnchoredArea *content;
    QLabel *Canvas1;
    QPlainTextEdit *TextArea1;
    QPushButton *PushButton1;
    QPushButton *PushButton2;
    // Writes the whole text where the user chooses; shown with a report and with a cut text.
    QPushButton *SaveReportButton;

    void PushButton1_Pressed();
    void PushButton2_Pressed();

    // The batch run's progress below the text, added on first use; null before.
    RunProgressPanel *progressPanel() const { return runProgress; }
    RunProgressPanel *addProgressPanel();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void applySizeLimits();

    App &app;
    QPointer<QWidget> mainWindow;
    QMenuBar *menuBar;
    RunProgressPanel *runProgress = nullptr;
    // The access keys of the menus and buttons, which the progress panel leaves free.
    QSet<QChar> captionKeys;
};

// Gives the program its messages: keeps the one message window and makes a fresh one when the
// last was closed.
class MessagePresenter : public QObject
{
    Q_OBJECT

public:
    MessagePresenter(App &app, MenuBar1 &menus, QObject *parent = nullptr);
    ~MessagePresenter() override;

    // The main window bounds the message window's size once it exists.
    void setMainWindow(QWidget *main) { mainWindow = main; }

    // Shows a notice and returns at once; carriage returns break its lines. A text too long to
    // read is cut, and the whole of it can be saved.
    void showMessage(const QString &text);
    // Shows a run's report as showMessage() does, always with "Save report...".
    void showReport(const QString &text);
    // The dialog that asks where a report goes; by default the desktop's, over the message window.
    void setFileDialogs(FileDialogs &dialogs) { fileDialogs = &dialogs; }
    void closeMessage();
    // The batch run's "please wait" note has no button.
    void hideOkButton();
    bool isMessageOpen() const;
    // Shows where a batch run stands below "Processing..." with Pause and Stop buttons. A message
    // window that the user closed during the run stays closed.
    void showRunProgress(const BatchProgress &progress);
    // Shows a notice with only a Cancel button, without waiting; pressing it or closing the
    // window emits noticeCancelled(). Shown anew with the next text while it is open.
    void showCancellableNotice(const QString &text);
    // Asks with OK and Cancel, waits for the answer and tells whether OK was pressed.
    bool askQuestion(const QString &text);

    // The open message window, or null.
    Message *message() const { return window; }

signals:
    // The Stop button of a run's progress was pressed.
    void stopRequested();
    // Its Pause (true) or Resume (false) button was pressed.
    void pauseRequested(bool pause);
    // The choice of what follows the run, made in its progress.
    void whenDoneChosen(WhenDone choice);
    // The notice of showCancellableNotice() was cancelled or closed.
    void noticeCancelled();

private:
    Message *takeWindow();
    void show(const QString &text, bool offerSaving);
    void setText(Message *shown, const QString &text, bool offerSaving);
    void saveReport();
    // The open window shows a cancellable notice.
    bool showsNotice = false;

    App &app;
    MenuBar1 &menus;
    QPointer<QWidget> mainWindow;
    QPointer<Message> window;
    // The whole text of the message shown, whatever part of it the window shows.
    QString wholeText;
    FileDialogs *fileDialogs = nullptr;
};
