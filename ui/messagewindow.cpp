// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/messagewindow.h"

#include "core/app.h"
#include "presentation/messagewindowlimits.h"
#include "presentation/readabletext.h"
#include "ui/anchoredarea.h"
#include "ui/captionkeys.h"
#include "ui/menubar.h"
#include "ui/pictures.h"
#include "ui/qtfiledialogs.h"
#include "ui/runprogresspanel.h"
#include "ui/screenfittedarea.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <algorithm>

// Shows messages, reports, notices and questions in a window that is reused while it stays open.
// MessagePresenter gets it from takeWindow, which makes one if needed, and fills it through
// setText. The buttons record the answer in app.msgOK and close the window; askQuestion reads that
// answer after exec(). Closing sends finished, which clears the presenter's pointer, so the next
// message starts with a new window and its original buttons. applySizeLimits recomputes the bounds
// on each resize and when the progress panel is added.
Message::Message(App &application, MenuBar1 &menus, QWidget *mainWin)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint)
    , app(application)
    , mainWindow(mainWin)
{
    setObjectName(QStringLiteral("Message"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("ReelBatcher"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The window's own minimum and maximum follow the layout, so applySizeLimits has to set bounds
    // on content only.
    layout->setSizeConstraint(QLayout::SetMinAndMaxSize);
    menuBar = menus.buildMenuBar(this);
    layout->setMenuBar(menuBar);

    content = new AnchoredArea(MessageWindowSize::designed, this);
    content->setObjectName(QStringLiteral("content"));
    layout->addWidget(content);

    constexpr Qt::Edges topLeft = Qt::LeftEdge | Qt::TopEdge;
    constexpr Qt::Edges bottomRight = Qt::RightEdge | Qt::BottomEdge;

    Canvas1 = new QLabel(content);
    Canvas1->setObjectName(QStringLiteral("Canvas1"));
    Canvas1->setAccessibleName(tr("Program icon"));
    Canvas1->setPixmap(picture(QStringLiteral("telly_64")).pixmap(QSize(64, 64)));
    content->place(Canvas1, {20, 15, 64, 64}, topLeft);

    TextArea1 = new QPlainTextEdit(content);
    TextArea1->setObjectName(QStringLiteral("TextArea1"));
    TextArea1->setAccessibleName(tr("Message"));
    TextArea1->setReadOnly(true);
    // Must follow setReadOnly(), which resets these flags and would drop selection by keyboard.
    TextArea1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    TextArea1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    TextArea1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    TextArea1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The inner area would report the text's focus as its own: a screen reader hears one focus.
    TextArea1->viewport()->setFocusProxy(nullptr);
    // The text is tied to all four edges and OK to the bottom right. Their right sides line up: 96
    // + 399 and 405 + 90 both give 495.
    content->place(TextArea1, {96, 20, 399, 84}, Qt::LeftEdge | Qt::TopEdge | bottomRight);

    PushButton1 = new QPushButton(tr("OK"), content);
    PushButton1->setObjectName(QStringLiteral("PushButton1"));
    PushButton1->setAccessibleName(PushButton1->text());
    PushButton1->setDefault(true);
    content->place(PushButton1, {405, 120, 90, 20}, bottomRight);

    PushButton2 = new QPushButton(App::ltCancel(), content);
    PushButton2->setObjectName(QStringLiteral("PushButton2"));
    PushButton2->setAccessibleName(PushButton2->text());
    PushButton2->setAutoDefault(false);
    // Cancel stays hidden and disabled until a notice or a question turns it on.
    PushButton2->setVisible(false);
    PushButton2->setEnabled(false);
    content->place(PushButton2, {303, 120, 90, 20}, bottomRight);

    SaveReportButton = new QPushButton(tr("Save report..."), content);
    SaveReportButton->setObjectName(QStringLiteral("SaveReportButton"));
    SaveReportButton->setAccessibleName(SaveReportButton->text());
    SaveReportButton->setAutoDefault(false);
    SaveReportButton->setVisible(false);
    content->place(SaveReportButton, {96, 120, 120, 20}, Qt::LeftEdge | Qt::BottomEdge);

    captionKeys =
        giveCaptionKeys({PushButton1, PushButton2, SaveReportButton}, menuBarKeys(menuBar));

    connect(PushButton1, &QPushButton::clicked, this, &Message::PushButton1_Pressed);
    connect(PushButton2, &QPushButton::clicked, this, &Message::PushButton2_Pressed);

    // Needs the menu bar and content to exist, as it measures the one and limits the other.
    applySizeLimits();
    resize(sizeHint());
}

void Message::PushButton1_Pressed()
{
    // Stored before close(), because handlers of finished run inside that call.
    app.msgOK = 1;
    close();
}

void Message::PushButton2_Pressed()
{
    app.msgOK = 0;
    close();
}

RunProgressPanel *Message::addProgressPanel()
{
    if (!runProgress) {
        runProgress = new RunProgressPanel(this);
        runProgress->giveAccessKeys(captionKeys);
        layout()->addWidget(runProgress);
        // The window grows by the panel: the text gives up what the screen has no room for.
        applySizeLimits();
    }
    return runProgress;
}

void Message::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // The panel's height can depend on the window's width, so a resize can change the room left
    // for the text.
    applySizeLimits();
    if (isVisible())
        ScreenFittedArea::keepOnScreen(this);
}

void Message::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    ScreenFittedArea::keepOnScreen(this);
}

void Message::applySizeLimits()
{
    const SizeLimits limits = messageWindowLimits(mainWindow ? mainWindow->size() : QSize());
    // The text takes what the screen leaves beside the menu bar and the run's progress, so that
    // the window's buttons stay on the screen.
    int around = menuBar->sizeHint().height();
    if (runProgress) {
        // heightForWidth() gives -1 for a widget whose height does not depend on its width; the
        // size hint then wins.
        around +=
            std::max(runProgress->minimumSizeHint().height(), runProgress->heightForWidth(width()));
    }
    // With 700 pixels of height available and 120 taken by the menu bar and panel, 580 remain: a
    // maximum of 640 is cut to 580, while a minimum of 150 stays. The room never falls below 1 by
    // 1.
    const QSize room =
        (ScreenFittedArea::largestWindowSize(this) - QSize(0, around)).expandedTo(QSize(1, 1));
    const QSize minimum = limits.minimum.boundedTo(room);
    const QSize maximum = limits.maximum.boundedTo(room);
    // Setting a bound can resize the window and lead back here through resizeEvent, so only
    // changed values are set.
    if (content->minimumSize() != minimum)
        content->setMinimumSize(minimum);
    if (content->maximumSize() != maximum) {
        content->setMaximumSize(maximum);
        // The window takes its new bounds now, not after the next turn of the event loop.
        layout()->activate();
    }
}

MessagePresenter::MessagePresenter(App &application, MenuBar1 &menuBar, QObject *parent)
    : QObject(parent)
    , app(application)
    , menus(menuBar)
{}

MessagePresenter::~MessagePresenter()
{
    // The window has no parent widget to delete it.
    delete window;
}

Message *MessagePresenter::takeWindow()
{
    if (!window) {
        window = new Message(app, menus, mainWindow);
        // A closed window is gone for every later use, even before it is deleted.
        connect(window, &QDialog::finished, this, [this] { window = nullptr; });
        connect(window->SaveReportButton, &QPushButton::clicked, this,
                &MessagePresenter::saveReport);
    }
    return window;
}

void MessagePresenter::showMessage(const QString &text)
{
    show(text, false);
}

void MessagePresenter::showReport(const QString &text)
{
    show(text, true);
}

void MessagePresenter::show(const QString &text, bool offerSaving)
{
    // Replaces the busy pointer without removing it from the stack, so the caller's own
    // restoreOverrideCursor() still matches.
    if (QApplication::overrideCursor())
        QApplication::changeOverrideCursor(Qt::ArrowCursor);
    Message *shown = takeWindow();
    setText(shown, text, offerSaving);
    shown->show();
    shown->raise();
    shown->activateWindow();
}

void MessagePresenter::closeMessage()
{
    if (window) {
        // Closed by the program, not cancelled by the user.
        if (showsNotice) {
            showsNotice = false;
            // Keeps close() from reaching the handler that sends noticeCancelled. It also cuts the
            // handler that clears window, which is why the pointer is reset by hand below.
            window->disconnect(this);
        }
        window->close();
        window = nullptr;
    }
}

void MessagePresenter::hideOkButton()
{
    // Makes the window if there is none, but does not show it. The change ends with this window.
    Message *shown = takeWindow();
    shown->PushButton1->setVisible(false);
    shown->PushButton1->setEnabled(false);
}

bool MessagePresenter::isMessageOpen() const
{
    return window && window->isVisible();
}

void MessagePresenter::showRunProgress(const BatchProgress &progress)
{
    // Progress never opens a window; without one it is dropped.
    if (!window)
        return;
    RunProgressPanel *panel = window->progressPanel();
    // Connected only when the panel is made, so repeated progress does not multiply the signals.
    if (!panel) {
        panel = window->addProgressPanel();
        connect(panel, &RunProgressPanel::stopPressed, this, &MessagePresenter::stopRequested);
        connect(panel, &RunProgressPanel::pauseToggled, this, &MessagePresenter::pauseRequested);
        connect(panel, &RunProgressPanel::whenDoneChosen, this, &MessagePresenter::whenDoneChosen);
    }
    panel->setProgress(progress);
}

void MessagePresenter::setText(Message *shown, const QString &text, bool offerSaving)
{
    const ReadableText readable = readableText(text);
    // Keeps the text uncut for saveReport. A plain message also offers saving if readableText had
    // to shorten it.
    wholeText = text;
    shown->TextArea1->setPlainText(readable.text);
    shown->SaveReportButton->setVisible(offerSaving || readable.cut);
}

void MessagePresenter::saveReport()
{
    const SaveFileRequest request{
        Message::tr("Save report"),
        QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
            .filePath(QStringLiteral("ReelBatcher report.txt"))};
    QtFileDialogs desktopDialogs(window);
    FileDialogs &dialogs = fileDialogs ? *fileDialogs : desktopDialogs;
    const std::optional<QString> path = dialogs.saveFile(request);
    // Without a path, or with an empty one, nothing is written.
    if (!path || path->isEmpty())
        return;
    const QString problem = saveTextFile(*path, wholeText);
    // The pointer is tested again because the window may have closed in the meantime. The added
    // line is only shown; wholeText stays as it was, so a second attempt does not save it.
    if (!problem.isEmpty() && window)
        window->TextArea1->appendPlainText(
            Message::tr("The report could not be saved in %1: %2").arg(*path, problem));
}

void MessagePresenter::showCancellableNotice(const QString &text)
{
    Message *shown = takeWindow();
    // Later calls only replace the text, so an updated notice does not pull itself to the front
    // again.
    if (!showsNotice) {
        showsNotice = true;
        shown->PushButton1->setVisible(false);
        shown->PushButton1->setEnabled(false);
        shown->PushButton2->setVisible(true);
        shown->PushButton2->setEnabled(true);
        shown->PushButton2->setDefault(true);
        // Runs after the handler from takeWindow, which was connected first. window is already
        // null when noticeCancelled goes out, so a receiver can show another message at once.
        connect(shown, &QDialog::finished, this, [this] {
            showsNotice = false;
            emit noticeCancelled();
        });
        shown->show();
        shown->raise();
        shown->activateWindow();
    }
    setText(shown, text, false);
}

bool MessagePresenter::askQuestion(const QString &text)
{
    Message *asking = takeWindow();
    setText(asking, text, false);
    asking->PushButton2->setVisible(true);
    asking->PushButton2->setEnabled(true);
    // Closing the window without a button leaves this 0, which counts as a refusal.
    app.msgOK = 0;
    // A window already shown without waiting becomes modal only when shown anew.
    asking->hide();
    asking->exec();
    // The answer is read from app, because the window deletes itself once closed.
    return app.msgOK == 1;
}
