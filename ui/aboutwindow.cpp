// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/aboutwindow.h"

#include "core/app.h"
#include "core/buildsettings.h"
#include "core/plaintext.h"
#include "core/resourcefolder.h"
#include "presentation/aboutcontent.h"
#include "ui/anchoredarea.h"
#include "ui/captionkeys.h"
#include "ui/menubar.h"
#include "ui/pictures.h"
#include "ui/screenfittedarea.h"

#include <QDesktopServices>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// The text, pictures and link scroll on a small screen; the buttons below them stay in view.
const QSize designSize(398, 404);
// Both areas are 398 wide, so the button row lines up under the content. The content needs its
// height of 404 because its lowest control, the text area, starts at 181 and is 221 high, which
// ends at 402.
const QSize buttonRowDesignSize(398, 50);
const QSize donationPictureSize(259, 62);
constexpr Qt::Edges fixed = Qt::LeftEdge | Qt::TopEdge;

void openPage(const char *url)
{
    QDesktopServices::openUrl(QUrl(QString::fromUtf8(url)));
}

bool isFollowKey(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
}

// Sets two roles because labels draw with WindowText and text areas with Text. The palette is a
// copy, so nothing changes on screen until it is handed back to the widget.
void setTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    widget->setPalette(palette);
}

// A button that shows only a picture. With no caption to read out, its purpose becomes the
// accessible name. It takes no focus, so Tab passes it by and only the mouse presses it.
QPushButton *makePictureButton(const char *name, const QString &pictureName, const QString &purpose,
                               QWidget *parent)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setAccessibleName(purpose);
    button->setIcon(picture(pictureName));
    button->setIconSize(donationPictureSize);
    button->setFlat(true);
    // A button in a QDialog is auto-default unless told otherwise, and Return could then press it
    // from elsewhere in the window.
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; }"));
    return button;
}

QPushButton *makeButton(const char *name, const QString &caption, QWidget *parent)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setAccessibleName(caption);
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

} // namespace

// Builds the whole window in a fixed order: menu bar, the two areas, their controls, the
// connections, then the text. The content is fitted to the screen last, once everything is in
// place.
Splash::Splash(App &application, MenuBar1 &menus, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint)
    , app(application)
{
    setObjectName(QStringLiteral("Splash"));
    // Closing the window also deletes it, so it must be created with new and not be used after
    // close().
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(App::ltAbout());

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The window keeps to the size its layout asks for, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    QMenuBar *menuBar = menus.buildMenuBar(this);
    layout->setMenuBar(menuBar);

    content = new AnchoredArea(designSize, this);
    content->setObjectName(QStringLiteral("content"));
    // The design size, grown with the font as the controls are.
    content->setFixedSize(content->sizeHint());
    // A child widget paints no background of its own by default. Without this the palette's colour
    // below would not show.
    content->setAutoFillBackground(true);
    QPalette background = content->palette();
    background.setColor(QPalette::Window, QColor(0xF5, 0xF5, 0xEE));
    content->setPalette(background);
    auto *contentView = new ScreenFittedArea(content, this);
    layout->addWidget(contentView);
    buttonRow = new AnchoredArea(buttonRowDesignSize, this);
    buttonRow->setObjectName(QStringLiteral("buttonRow"));
    buttonRow->setFixedSize(buttonRow->sizeHint());
    buttonRow->setAutoFillBackground(true);
    buttonRow->setPalette(background);
    layout->addWidget(buttonRow);

    StaticText1 = new QLabel(content);
    StaticText1->setObjectName(QStringLiteral("StaticText1"));
    // Plain text keeps Qt from reading a character such as < as markup.
    StaticText1->setTextFormat(Qt::PlainText);
    StaticText1->setWordWrap(true);
    StaticText1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextColour(StaticText1, Qt::black);
    // The right edge is 160 + 218 = 378, which leaves the same margin of 20 to the width of 398 as
    // the icon has on the left. The link below keeps to the same column.
    content->place(StaticText1, {160, 30, 218, 97}, fixed);

    StaticText2 = new QLabel(App::ltWebPage(), content);
    StaticText2->setObjectName(QStringLiteral("StaticText2"));
    StaticText2->setAccessibleName(App::ltWebPage());
    StaticText2->setTextFormat(Qt::PlainText);
    QFont underlined = StaticText2->font();
    underlined.setUnderline(true);
    StaticText2->setFont(underlined);
    setTextColour(StaticText2, QColor(0x00, 0x00, 0xFF));
    // The link is reached with Tab and followed with Return or Space, as a button is.
    StaticText2->setFocusPolicy(Qt::StrongFocus);
    StaticText2->setAccessibleDescription(tr("Opens the web page in your browser"));
    // A QLabel with plain text has no signal for a click, so its mouse, key and focus events are
    // picked up in eventFilter().
    StaticText2->installEventFilter(this);
    content->place(StaticText2, {160, 139, 218, 19}, fixed);

    EditField1 = new QPlainTextEdit(content);
    EditField1->setObjectName(QStringLiteral("EditField1"));
    EditField1->setAccessibleName(tr("Version, programs and release history"));
    EditField1->setReadOnly(true);
    EditField1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Tab moves on to the next control instead of being kept by the text area, so the keyboard can
    // get out of it.
    EditField1->setTabChangesFocus(true);
    EditField1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    EditField1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    EditField1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // The inner area would report the text's focus as its own: a screen reader hears one focus.
    EditField1->viewport()->setFocusProxy(nullptr);
    QPalette page = EditField1->palette();
    page.setColor(QPalette::Base, Qt::white);
    page.setColor(QPalette::Text, Qt::black);
    // The selection is drawn only while the text area has the focus.
    page.setColor(QPalette::Inactive, QPalette::Highlight, Qt::white);
    page.setColor(QPalette::Inactive, QPalette::HighlightedText, Qt::black);
    EditField1->setPalette(page);
    content->place(EditField1, {20, 181, 358, 221}, fixed);

    // Created after the text area, so that they lie on top of it.
    PPbutton = makePictureButton("PPbutton", QStringLiteral("paypaldonateen"),
                                 tr("Donate with PayPal"), content);
    // Lies over the lower part of the text: 320 to 382, inside the text area's 181 to 402. The
    // other picture covers 201 to 263, so the two do not touch.
    content->place(PPbutton, {70, 320, 259, 62}, fixed);
    PPbutton1 = makePictureButton("PPbutton1", QStringLiteral("buymesomething"),
                                  tr("Buy me something"), content);
    content->place(PPbutton1, {70, 201, 259, 62}, fixed);

    PushButton1 = makeButton("PushButton1", App::ltClose(), buttonRow);
    buttonRow->place(PushButton1, {261, 10, 117, 20}, fixed);

    Canvas2 = new QLabel(content);
    Canvas2->setObjectName(QStringLiteral("Canvas2"));
    Canvas2->setAccessibleName(tr("Program icon"));
    Canvas2->setPixmap(picture(QStringLiteral("telly_128")).pixmap(QSize(128, 128)));
    content->place(Canvas2, {20, 30, 128, 128}, fixed);

    btnDonate = makeButton("btnDonate", tr("Donate..."), buttonRow);
    buttonRow->place(btnDonate, {20, 10, 80, 20}, fixed);

    // The window opens with the text in focus, as before the link took the focus.
    EditField1->setFocus();
    // Tab goes from the link to the text, then to Close and Donate, whatever order the controls
    // were created in.
    setTabOrder(StaticText2, EditField1);
    setTabOrder(EditField1, PushButton1);
    setTabOrder(PushButton1, btnDonate);
    giveCaptionKeys({PushButton1, btnDonate}, menuBarKeys(menuBar));

    // The pictures act as soon as they are pressed, the two captioned buttons only when released
    // over the button.
    connect(PPbutton, &QPushButton::pressed, this, &Splash::PPbutton_Pressed);
    connect(PPbutton1, &QPushButton::pressed, this, &Splash::PPbutton1_Pressed);
    connect(btnDonate, &QPushButton::clicked, this, &Splash::btnDonate_Pressed);
    connect(PushButton1, &QPushButton::clicked, this, &QWidget::close);

    // Has to come after all controls exist, since it fills and hides them without checking the
    // pointers.
    fillOnOpening();
    contentView->fitWindowToScreen();
}

void Splash::fillOnOpening()
{
    // The years run to the newest release, not to the clock's year.
    StaticText1->setText(withDisplayLineBreaks(AboutContent::headline(BuildSettings::releaseYear)));
    StaticText1->setAccessibleName(StaticText1->text());

    // Only the value 1 counts as donated. The pictures then give way to the small Donate button;
    // with any other value they stay and that button is hidden.
    if (app.hasDonated == 1) {
        for (QPushButton *pictureButton : {PPbutton1, PPbutton}) {
            pictureButton->hide();
            pictureButton->setEnabled(false);
        }
        btnDonate->show();
        btnDonate->setEnabled(true);
    } else {
        btnDonate->hide();
        btnDonate->setEnabled(false);
    }

    // Lightness runs from 0 to 255, so below 128 means a dark desktop palette. The lighter blue
    // then replaces the one set in the constructor.
    if (palette().color(QPalette::Window).lightness() < 128)
        setTextColour(StaticText2, QColor(0, 178, 238));

    const QString history = AboutContent::readReleaseHistory(
        QDir(resourceFolder()).filePath(QStringLiteral("releasehistory.txt")));

    EditField1->setPlainText(withDisplayLineBreaks(
        AboutContent::longText(app.osversionText, app.theToolPath.words.join(u' '), history)));
}

// The flag is set before the signal goes out, so that a receiver reading it finds the new value.
// Both pictures disappear whichever was pressed; btnDonate stays hidden until the window is built
// again.
void Splash::donated(const char *pageUrl)
{
    app.hasDonated = 1;
    emit preferencesChanged();
    openPage(pageUrl);
    for (QPushButton *pictureButton : {PPbutton, PPbutton1}) {
        pictureButton->setEnabled(false);
        pictureButton->hide();
    }
}

void Splash::PPbutton_Pressed()
{
    donated(BuildSettings::donationPageBUrl);
}

void Splash::PPbutton1_Pressed()
{
    donated(BuildSettings::donationPageAUrl);
}

// Does not go through donated(): this button is only shown when hasDonated is already 1, so there
// is nothing to record.
void Splash::btnDonate_Pressed()
{
    openPage(BuildSettings::donationPageAUrl);
}

void Splash::StaticText2_Pressed()
{
    openPage(BuildSettings::webPageUrl);
}

// Returning true ends the event here; otherwise it goes on to the label as usual.
bool Splash::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != StaticText2)
        return QDialog::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        StaticText2_Pressed();
        return true;
    case QEvent::KeyPress:
        // Taking the key here keeps it from travelling on to the dialog's keyPressEvent(). Other
        // keys, Tab among them, pass through.
        if (isFollowKey(static_cast<QKeyEvent *>(event)->key())) {
            StaticText2_Pressed();
            return true;
        }
        break;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        // A frame in the link's colour shows where the keyboard is.
        StaticText2->setFrameShape(event->type() == QEvent::FocusIn ? QFrame::Box
                                                                    : QFrame::NoFrame);
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

// Gets the keys that the focused control has not used itself.
void Splash::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Cancel)) {
        close();
        return;
    }
    // Return presses the focused button; in the text it presses nothing, as no button is the
    // default one.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // focusWidget() may be null or something other than a button, such as the text area; the
        // cast then gives null and nothing is clicked.
        if (auto *button = qobject_cast<QPushButton *>(focusWidget());
            button && isAncestorOf(button))
            button->click();
        // Return stops here in either case, so QDialog never gets to look for a default button to
        // press.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
