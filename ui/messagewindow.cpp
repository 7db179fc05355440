#include "ui/messagewindow.h"

#include "core/app.h"
#include "core/plaintext.h"
#include "presentation/messagewindowlimits.h"
#include "ui/anchoredarea.h"
#include "ui/menubar.h"
#include "ui/pictures.h"
#include "ui/runprogresspanel.h"

#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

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
    layout->setSizeConstraint(QLayout::SetMinAndMaxSize);
    layout->setMenuBar(menus.buildMenuBar(this));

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
    TextArea1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    TextArea1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    TextArea1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    TextArea1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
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
    PushButton2->setVisible(false);
    PushButton2->setEnabled(false);
    content->place(PushButton2, {303, 120, 90, 20}, bottomRight);

    connect(PushButton1, &QPushButton::clicked, this, &Message::PushButton1_Pressed);
    connect(PushButton2, &QPushButton::clicked, this, &Message::PushButton2_Pressed);

    applySizeLimits();
    resize(sizeHint());
}

void Message::PushButton1_Pressed()
{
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
        layout()->addWidget(runProgress);
    }
    return runProgress;
}

void Message::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    applySizeLimits();
}

void Message::applySizeLimits()
{
    const SizeLimits limits = messageWindowLimits(mainWindow ? mainWindow->size() : QSize());
    if (content->minimumSize() != limits.minimum)
        content->setMinimumSize(limits.minimum);
    if (content->maximumSize() != limits.maximum)
        content->setMaximumSize(limits.maximum);
}

MessagePresenter::MessagePresenter(App &application, MenuBar1 &menuBar, QObject *parent)
    : QObject(parent)
    , app(application)
    , menus(menuBar)
{}

MessagePresenter::~MessagePresenter()
{
    delete window;
}

Message *MessagePresenter::takeWindow()
{
    if (!window) {
        window = new Message(app, menus, mainWindow);
        // A closed window is gone for every later use, even before it is deleted.
        connect(window, &QDialog::finished, this, [this] { window = nullptr; });
    }
    return window;
}

void MessagePresenter::showMessage(const QString &text)
{
    if (QApplication::overrideCursor())
        QApplication::changeOverrideCursor(Qt::ArrowCursor);
    Message *shown = takeWindow();
    shown->TextArea1->setPlainText(withDisplayLineBreaks(text));
    shown->show();
    shown->raise();
    shown->activateWindow();
}

void MessagePresenter::closeMessage()
{
    if (window) {
        window->close();
        window = nullptr;
    }
}

void MessagePresenter::hideOkButton()
{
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
    if (!window)
        return;
    RunProgressPanel *panel = window->progressPanel();
    if (!panel) {
        panel = window->addProgressPanel();
        connect(panel, &RunProgressPanel::stopPressed, this, &MessagePresenter::stopRequested);
    }
    panel->setProgress(progress);
}

bool MessagePresenter::askQuestion(const QString &text)
{
    Message *asking = takeWindow();
    asking->TextArea1->setPlainText(withDisplayLineBreaks(text));
    asking->PushButton2->setVisible(true);
    asking->PushButton2->setEnabled(true);
    app.msgOK = 0;
    // A window already shown without waiting becomes modal only when shown anew.
    asking->hide();
    asking->exec();
    return app.msgOK == 1;
}
