// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/app.h"
#include "core/buildsettings.h"
#include "core/translations.h"
#include "presentation/accesskeys.h"
#include "ui/aboutwindow.h"
#include "ui/anchoredarea.h"
#include "ui/menubar.h"
#include "urlcatcher.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {
// Opens the about window with a fresh App and MenuBar1 in nearly every test and checks its layout,
// texts, donation controls, keys, focus and accessible names. Some tests build Splash directly on
// the stack; others ask MenuBar1::showAboutWindow for it, which is the path that keeps a single
// window open and deletes it on closing. Pages that the window opens are collected by a
// UrlCatcher, so a test can compare them with the addresses in BuildSettings. The installed
// language belongs to the application and outlives a test, so cleanup sets it back.
QUrl setting(const char *url)
{
    return QUrl(QString::fromUtf8(url));
}
} // namespace

// Qt Test runs the private slots in the order declared here. A slot whose name ends in _data fills
// the table for the slot of the same name, which then runs once for each row, with cleanup after
// each run.
class TestAboutWindow : public QObject
{
    Q_OBJECT

private slots:
    void layout_data();
    void layout();
    void texts();
    void donationStates_data();
    void donationStates();
    void pressingAPicture_data();
    void pressingAPicture();
    void donateButtonAndLink();
    void cleanup();
    void keysThatClose_data();
    void keysThatClose();
    void oneAtATime();
    void selectionHiddenWhileUnfocused();
    void linkFollowsTheKeyboard_data();
    void linkFollowsTheKeyboard();
    void namesSayWhatEachPartIs();
};

void TestAboutWindow::layout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("expected");

    // Rectangles are x, y, width and height within the control's parent. The content is 398 wide,
    // so the text field, from 20 to 20 + 358 = 378, leaves a margin of 20 on both sides. Both
    // pictures lie within the text field's area: it spans 181 to 402 in height, the lower picture
    // 320 to 382.
    QTest::newRow("StaticText1") << "StaticText1" << QRect(160, 30, 218, 97);
    QTest::newRow("StaticText2") << "StaticText2" << QRect(160, 139, 218, 19);
    QTest::newRow("EditField1") << "EditField1" << QRect(20, 181, 358, 221);
    QTest::newRow("PPbutton") << "PPbutton" << QRect(70, 320, 259, 62);
    QTest::newRow("PPbutton1") << "PPbutton1" << QRect(70, 201, 259, 62);
    QTest::newRow("Canvas2") << "Canvas2" << QRect(20, 30, 128, 128);
    // The buttons lie in the row below the content, which scrolls on a small screen.
    QTest::newRow("PushButton1") << "PushButton1" << QRect(261, 10, 117, 20);
    QTest::newRow("btnDonate") << "btnDonate" << QRect(20, 10, 80, 20);
}

void TestAboutWindow::layout()
{
    QFETCH(QString, name);
    QFETCH(QRect, expected);
    App app;
    MenuBar1 menus(app);
    Splash about(app, menus);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QCOMPARE(about.content->size(), QSize(398, 404));
    QCOMPARE(about.buttonRow->size(), QSize(398, 50));
    QCOMPARE(about.buttonRow->palette().color(QPalette::Window), QColor("#F5F5EE"));
    QCOMPARE(about.content->palette().color(QPalette::Window), QColor("#F5F5EE"));
    QCOMPARE(about.windowTitle(), App::ltAbout());
    QVERIFY(about.findChild<QMenuBar *>());
    // Equal limits mean that the user cannot resize the window, so the fixed rectangles of the
    // table hold.
    QCOMPARE(about.minimumSize(), about.maximumSize());

    // The table does not say which part holds a control: the content is searched first, then the
    // button row. A name found in neither leaves a null pointer, which fails the check below
    // before it is used.
    auto *control = about.content->findChild<QWidget *>(name);
    if (!control)
        control = about.buttonRow->findChild<QWidget *>(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), expected);
}

void TestAboutWindow::texts()
{
    App app;
    // The "<b>" shows whether markup in a system's name is kept as plain characters; read as rich
    // text, it would vanish from the text checked below. Both values are set before the window is
    // built from them.
    app.osversionText = "Debian GNU/Linux 12 <b>";
    app.theToolPath = ToolCommand({"flatpak", "run", "fr.handbrake.HandBrakeCLI"});
    MenuBar1 menus(app);
    Splash about(app, menus);

    // The years run to the newest release of the history (tst_releasehistory checks that year),
    // whatever the clock says.
    const QString year = QString::number(BuildSettings::releaseYear);
    QCOMPARE(about.StaticText1->text(), "ReelBatcher v" + App::versionText() + "\n\n2011-" + year +
                                            "\n" + QString::fromUtf8(BuildSettings::makerName));
    QCOMPARE(about.StaticText1->textFormat(), Qt::PlainText);
    QCOMPARE(about.StaticText2->text(), App::ltWebPage());
    QCOMPARE(about.StaticText2->textFormat(), Qt::PlainText);
    QVERIFY(about.StaticText2->font().underline());
    // The caption carries an access key that the translated word lacks, so it is taken out before
    // comparing. The accessible name must be the bare word.
    QCOMPARE(withoutAccessKey(about.PushButton1->text()), App::ltClose());
    QCOMPARE(withoutAccessKey(about.btnDonate->text()), "Donate...");
    QCOMPARE(about.PushButton1->accessibleName(), App::ltClose());

    const QString text = about.EditField1->toPlainText();
    // The tool's three words appear joined by single spaces, and a blank line parts this heading
    // from what follows.
    QVERIFY(text.startsWith("Linux version : Debian GNU/Linux 12 <b>\nusing : "
                            "flatpak run fr.handbrake.HandBrakeCLI\n\n"));
    QVERIFY(text.contains(QString(37, QLatin1Char('-')) + "\n" +
                          QString::fromUtf8(BuildSettings::makerNotice)));
    QVERIFY(about.EditField1->isReadOnly());
    // Tab must leave the text field, or the keyboard could not get from it to the link and the
    // buttons.
    QVERIFY(about.EditField1->tabChangesFocus());
}

void TestAboutWindow::donationStates_data()
{
    QTest::addColumn<int>("hasDonated");
    QTest::addColumn<bool>("pictures");

    QTest::newRow("not donated") << 0 << true;
    QTest::newRow("donated") << 1 << false;
    // Just the value 1 counts as donated. Any other number that gets into the settings, such as 2,
    // shows the pictures as 0 does.
    QTest::newRow("hand-edited value") << 2 << true;
}

void TestAboutWindow::donationStates()
{
    QFETCH(int, hasDonated);
    QFETCH(bool, pictures);
    App app;
    app.hasDonated = hasDonated;
    MenuBar1 menus(app);
    Splash about(app, menus);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));

    // isVisible is true only once the window itself is shown, hence the wait above. The pictures
    // take no focus, so Tab passes them by.
    for (QPushButton *picture : {about.PPbutton, about.PPbutton1}) {
        QCOMPARE(picture->isVisible(), pictures);
        QCOMPARE(picture->isEnabled(), pictures);
        QCOMPARE(picture->focusPolicy(), Qt::NoFocus);
        QCOMPARE(picture->cursor().shape(), Qt::PointingHandCursor);
    }
    // The button and the pictures exclude each other: with hasDonated at 1 the button shows,
    // otherwise the pictures do.
    QCOMPARE(about.btnDonate->isVisible(), !pictures);
    QCOMPARE(about.btnDonate->isEnabled(), !pictures);
    QCOMPARE(about.StaticText2->cursor().shape(), Qt::ArrowCursor);
}

void TestAboutWindow::pressingAPicture_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QUrl>("page");

    QTest::newRow("PPbutton opens page B")
        << "PPbutton" << setting(BuildSettings::donationPageBUrl);
    QTest::newRow("PPbutton1 opens page A")
        << "PPbutton1" << setting(BuildSettings::donationPageAUrl);
}

void TestAboutWindow::pressingAPicture()
{
    QFETCH(QString, picture);
    QFETCH(QUrl, page);
    UrlCatcher browser;
    App app;
    MenuBar1 menus(app);
    QSignalSpy saved(&menus, &MenuBar1::preferencesChanged);
    Splash *about = menus.showAboutWindow();
    QVERIFY(QTest::qWaitForWindowExposed(about));

    auto *button = about->findChild<QPushButton *>(picture);
    bool donatedBeforeSaving = false;
    // The lambda runs inside the signal, so it records the state at the moment of saving:
    // hasDonated must be 1 already and no page opened yet. Checking after the press could not tell
    // this order.
    connect(&menus, &MenuBar1::preferencesChanged, this,
            [&] { donatedBeforeSaving = app.hasDonated == 1 && browser.opened.isEmpty(); });
    // A press without a release is enough: the picture acts as the mouse button goes down.
    QTest::mousePress(button, Qt::LeftButton);

    QCOMPARE(app.hasDonated, 1);
    QCOMPARE(saved.count(), 1);
    QVERIFY(donatedBeforeSaving);
    QCOMPARE(browser.opened, QList<QUrl>{page});
    QVERIFY(!about->PPbutton->isVisible() && !about->PPbutton1->isVisible());
    // The Donate button does not take the pictures' place in the window that is already open; it
    // shows in a window built with hasDonated at 1.
    QVERIFY(!about->btnDonate->isVisible());
    about->close();
}

void TestAboutWindow::donateButtonAndLink()
{
    UrlCatcher browser;
    App app;
    app.hasDonated = 1;
    MenuBar1 menus(app);
    Splash about(app, menus);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));

    QTest::mouseClick(about.btnDonate, Qt::LeftButton);
    QTest::mouseClick(about.StaticText2, Qt::LeftButton);
    // The list holds the pages in the order of the clicks, so a page opened twice or in the wrong
    // order fails too.
    QCOMPARE(browser.opened, (QList<QUrl>{setting(BuildSettings::donationPageAUrl),
                                          setting(BuildSettings::webPageUrl)}));
    QCOMPARE(app.hasDonated, 1);
}

void TestAboutWindow::cleanup()
{
    // A failed check returns from its test at once, so the reset is done here, where it runs in
    // any case. Otherwise a row in German could leave later tests comparing English texts with
    // German ones.
    installTranslations(*qApp, QLocale(QLocale::English));
}

void TestAboutWindow::keysThatClose_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("closes");
    // Six languages with five rows each make 30 runs, with names such as "nl, Escape on Close".
    for (const char *language : {"en", "nl", "fr", "de", "it", "es"}) {
        const auto row = [language](const char *focus, const char *keyName, int key, bool closes) {
            QTest::addRow("%s, %s on %s", language, keyName, focus)
                << QString::fromLatin1(language) << QString::fromLatin1(focus) << key << closes;
        };
        row("text", "Escape", Qt::Key_Escape, true);
        row("Close", "Escape", Qt::Key_Escape, true);
        row("Close", "Return", Qt::Key_Return, true);
        row("Close", "Enter", Qt::Key_Enter, true);
        // No button is the default one: Return in the text presses none.
        row("text", "Return", Qt::Key_Return, false);
    }
}

// Escape closes the window and Return presses the focused button, whatever the language makes
// of the buttons' captions and access keys.
void TestAboutWindow::keysThatClose()
{
    QFETCH(QString, language);
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(bool, closes);
    // installTranslations returns the language it loaded, and an empty string for English, which
    // needs none. Without this check, a translation that failed to load would let the row pass on
    // English captions. It comes before the window is built, so that the captions are made in that
    // language.
    const QString expected = language == u"en" ? QString() : language;
    QCOMPARE(installTranslations(*qApp, QLocale(language)), expected);
    App app;
    MenuBar1 menus(app);
    // The pointer turns null when the window is deleted, which is how the test sees that it
    // closed. Deletion may come only after events are processed, so the checks wait for it.
    QPointer<Splash> about = menus.showAboutWindow();
    QVERIFY(QTest::qWaitForWindowActive(about));
    // The casts give both branches one type, as the conditional operator needs.
    QWidget *focused = focus == u"text" ? static_cast<QWidget *>(about->EditField1)
                                        : static_cast<QWidget *>(about->PushButton1);
    focused->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), focused);
    QTest::keyClick(focused, Qt::Key(key));
    if (closes) {
        QTRY_VERIFY(about.isNull());
        return;
    }
    // The key left the window open, so the button closes it here, after the check that it is
    // neither the default button nor becomes one by taking the focus.
    QVERIFY(about && about->isVisible());
    QVERIFY(!about->PushButton1->isDefault() && !about->PushButton1->autoDefault());
    about->PushButton1->click();
    QTRY_VERIFY(about.isNull());
}

void TestAboutWindow::oneAtATime()
{
    App app;
    MenuBar1 menus(app);
    Splash *first = menus.showAboutWindow();
    QCOMPARE(menus.showAboutWindow(), first);
    // The About command brings the open window forward instead of making another.
    menus.About->trigger();
    QCOMPARE(menus.aboutWindow(), first);
    int open = 0;
    // topLevelWidgets also lists hidden windows, so a second about window would be counted even if
    // it never showed. Each match adds 1.
    for (QWidget *window : QApplication::topLevelWidgets())
        open += qobject_cast<Splash *>(window) != nullptr;
    QCOMPARE(open, 1);
}

void TestAboutWindow::selectionHiddenWhileUnfocused()
{
    App app;
    MenuBar1 menus(app);
    QPointer<Splash> about = menus.showAboutWindow();
    QVERIFY(QTest::qWaitForWindowActive(about));
    QPlainTextEdit *text = about->EditField1;
    // Grabs the viewport alone, without the field's frame, which may look different when focused.
    const auto drawn = [text] { return text->viewport()->grab().toImage(); };
    about->PushButton1->setFocus();
    QTRY_VERIFY(!text->hasFocus());
    // The picture to compare with has to be taken before anything is selected and while the focus
    // is elsewhere, the same state as at the end.
    const QImage plain = drawn();

    text->setFocus();
    QTRY_VERIFY(text->hasFocus());
    text->selectAll();
    QVERIFY(text->textCursor().hasSelection());
    // Proves that a selection changes the picture at all; without it the last comparison would
    // pass even if selections were never drawn.
    QTRY_VERIFY(drawn() != plain);

    // The selection stays, ready to be copied, but is not drawn while the focus is elsewhere.
    about->PushButton1->setFocus();
    QTRY_VERIFY(!text->hasFocus());
    QVERIFY(text->textCursor().hasSelection());
    QCOMPARE(drawn(), plain);
}

void TestAboutWindow::linkFollowsTheKeyboard_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

void TestAboutWindow::linkFollowsTheKeyboard()
{
    QFETCH(int, key);
    UrlCatcher browser;
    App app;
    MenuBar1 menus(app);
    QPointer<Splash> about = menus.showAboutWindow();
    QVERIFY(QTest::qWaitForWindowActive(about));
    // The window opens with the text in focus; Return there opens nothing.
    QTRY_COMPARE(QApplication::focusWidget(), about->EditField1);
    QTest::keyClick(about->EditField1, Qt::Key_Return);

    // Tab goes round the window's controls and reaches the link.
    QList<QWidget *> reached;
    // The limit of 10 ends the loop if Tab never reaches the link; the check after it then fails
    // instead of the test hanging.
    while (QApplication::focusWidget() != about->StaticText2 && reached.size() < 10) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached.append(QApplication::focusWidget());
    }
    QCOMPARE(QApplication::focusWidget(), about->StaticText2);
    QCOMPARE(about->StaticText2->frameShape(), QFrame::Box);
    // Covers the Return in the text as well as the walk with Tab: neither may open a page.
    QVERIFY(browser.opened.isEmpty());

    QTest::keyClick(about->StaticText2, Qt::Key(key));
    QCOMPARE(browser.opened, QList<QUrl>{setting(BuildSettings::webPageUrl)});
    QVERIFY(about && about->isVisible());

    // The frame that shows the focus goes with it.
    QTest::keyClick(about->StaticText2, Qt::Key_Tab);
    // The focus must have left before the frame is read, as the frame follows the focus.
    QTRY_VERIFY(!about->StaticText2->hasFocus());
    QCOMPARE(about->StaticText2->frameShape(), QFrame::NoFrame);
    about->close();
}

void TestAboutWindow::namesSayWhatEachPartIs()
{
    App app;
    MenuBar1 menus(app);
    Splash about(app, menus);

    QCOMPARE(about.EditField1->accessibleName(), "Version, programs and release history");
    QCOMPARE(about.Canvas2->accessibleName(), "Program icon");
    QCOMPARE(about.PPbutton->accessibleName(), "Donate with PayPal");
    QCOMPARE(about.PPbutton1->accessibleName(), "Buy me something");
    QCOMPARE(about.StaticText2->accessibleName(), App::ltWebPage());
    QCOMPARE(about.StaticText2->accessibleDescription(), "Opens the web page in your browser");
    // A caption without an access key gives a null character here, and the failure message then
    // shows that caption.
    for (QPushButton *button : {about.PushButton1, about.btnDonate})
        QVERIFY2(!accessKeyOf(button->text()).isNull(), qPrintable(button->text()));
}

// Makes the main function, which creates the application that qApp refers to and runs the slots.
// The moc file is included below because the Q_OBJECT class is defined in this source file, not in
// a header.
QTEST_MAIN(TestAboutWindow)
#include "tst_aboutwindow.moc"
