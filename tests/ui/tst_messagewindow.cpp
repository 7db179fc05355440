// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/report/filereport.h"
#include "batch/report/runlines.h"
#include "batch/run/batchprogress.h"
#include "core/app.h"
#include "core/translations.h"
#include "intakefakes.h"
#include "presentation/accesskeys.h"
#include "presentation/messagewindowlimits.h"
#include "presentation/readabletext.h"
#include "presentation/reasonsfirst.h"
#include "testfiles.h"
#include "ui/anchoredarea.h"
#include "ui/mainwindow.h"
#include "ui/menubar.h"
#include "ui/messagewindow.h"
#include "ui/runprogresspanel.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// Drives a MessagePresenter and checks the message window it opens: layout, text, buttons,
// answers, the saved report and the progress panel of a run. Apart from the pure size calculation
// in limits(), each test builds its own App, MenuBar1 and presenter, so no notice or hidden button
// carries over to the next. The window is reached through messages.message(), and what the user
// does comes back as signals, as the answer of askQuestion() or as requests noted by FakeDialogs.
// Qt Test runs the private slots and feeds a test from the slot of the same name ending in _data.
// Checks on results that arrive through the event loop wait with the QTRY macros or for the window
// to be exposed or active.
class TestMessageWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void freshWindow();
    void oneWindowAtATime();
    void lineBreaksAndPlainText();
    void longTextScrolls();
    void saveReportOnlyWithAReportOrACutText_data();
    void saveReportOnlyWithAReportOrACutText();
    void hugeTextIsCutAndSavedWhole();
    void savedReportHoldsEveryReasonAndLog_data();
    void savedReportHoldsEveryReasonAndLog();
    void reportThatCannotBeSavedSaysWhy();
    void okButtonHiddenUntilClosed();
    void answers_data();
    void answers();
    void limits_data();
    void limits();
    void resizingKeepsTheLimits();
    void runProgressBelowTheNote();
    void runProgressLeavesAClosedWindowClosed();
    void pauseAndWhenDone_data();
    void pauseAndWhenDone();
    void cancellableNotice();
    void runButtonsAnswerTheirKeys();
};

// Qt Test calls this once before the first test. The translations go to the application object, so
// they hold for every test that compares English captions and counts.
void TestMessageWindow::initTestCase()
{
    // English says "1 file" and "2 files": its plural forms come with the program's English.
    installTranslations(*QCoreApplication::instance(), QLocale(QLocale::English));
}

void TestMessageWindow::freshWindow()
{
    App app;
    MenuBar1 menus(app);
    MessagePresenter messages(app, menus);
    QVERIFY(!messages.isMessageOpen());
    messages.showMessage("Hello");
    QVERIFY(messages.isMessageOpen());
    Message *window = messages.message();
    // Showing a window finishes in the event loop; the sizes and visibility below are read once it
    // is on screen.
    QVERIFY(QTest::qWaitForWindowExposed(window));

    QCOMPARE(window->windowTitle(), "ReelBatcher");
    // The design layout, on which the other tests build: the text and PushButton1 both end at x =
    // 495 (96 + 399 and 405 + 90), 20 short of the width 515. PushButton1 ends at y = 140, also 20
    // short of the height 160. PushButton2 ends at 393, which leaves a gap of 12 before
    // PushButton1.
    QCOMPARE(window->content->size(), QSize(515, 160));
    QCOMPARE(window->Canvas1->geometry(), QRect(20, 15, 64, 64));
    QCOMPARE(window->TextArea1->geometry(), QRect(96, 20, 399, 84));
    QCOMPARE(window->PushButton1->geometry(), QRect(405, 120, 90, 20));
    QCOMPARE(window->PushButton2->geometry(), QRect(303, 120, 90, 20));
    QVERIFY(window->PushButton1->isVisible() && window->PushButton1->isEnabled());
    QVERIFY(window->PushButton1->isDefault());
    // The caption carries the mark of its access key, so it is compared with the mark taken out.
    // The accessible name must hold the bare word, as a screen reader speaks it.
    QCOMPARE(withoutAccessKey(window->PushButton1->text()), "OK");
    QVERIFY(!accessKeyOf(window->PushButton1->text()).isNull());
    QCOMPARE(window->PushButton1->accessibleName(), "OK");
    // PushButton2 has its caption from the start but stays hidden and disabled in a plain message;
    // answers() and cancellableNotice() check where it appears.
    QVERIFY(!window->PushButton2->isVisible() && !window->PushButton2->isEnabled());
    QCOMPARE(withoutAccessKey(window->PushButton2->text()), App::ltCancel());
    QVERIFY(window->TextArea1->isReadOnly());
    QCOMPARE(window->TextArea1->palette().color(QPalette::Base), QColor(Qt::white));
    QCOMPARE(window->TextArea1->palette().color(QPalette::Text), QColor(Qt::black));
    QVERIFY(window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(window->findChild<QMenuBar *>());
}

void TestMessageWindow::oneWindowAtATime()
{
    App app;
    MenuBar1 menus(app);
    MessagePresenter messages(app, menus);
    messages.showMessage("first");
    // A QPointer turns null when its object is destroyed, which lets the check after
    // closeMessage() see that the window is really gone and not just hidden. A plain pointer would
    // dangle there.
    QPointer<Message> first = messages.message();
    messages.showMessage("second");
    QCOMPARE(messages.message(), first.data());
    QCOMPARE(first->TextArea1->toPlainText(), "second");
    // Counts the visible message windows among all top-level widgets. The cast gives null for
    // other widgets, so each window adds 0 or 1, and a second message window would show up even if
    // the presenter had lost track of it.
    const auto open = [] {
        int count = 0;
        for (QWidget *window : QApplication::topLevelWidgets())
            count += qobject_cast<Message *>(window) && window->isVisible();
        return count;
    };
    QCOMPARE(open(), 1);

    messages.closeMessage();
    QVERIFY(!messages.isMessageOpen());
    // Waits with the event loop running, because a window may be deleted only after control
    // returns to that loop.
    QTRY_VERIFY(first.isNull());
    messages.showMessage("third");
    QVERIFY(messages.message() != nullptr);
    QCOMPARE(open(), 1);
}

void TestMessageWindow::lineBreaksAndPlainText()
{
    App app;
    MenuBar1 menus(app);
    MessagePresenter messages(app, menus);
    // A lone \r and the pair \r\n must each make one line break, hence three blocks; a pair
    // counted twice would give four. The tags and the &amp; must come out letter for letter, so a
    // path that looks like markup is still shown as it is.
    messages.showMessage(QStringLiteral("Error 1:\r<b>/v/x.avi</b>\r\n&amp; done"));
    QPlainTextEdit *text = messages.message()->TextArea1;
    QCOMPARE(text->document()->blockCount(), 3);
    QCOMPARE(text->toPlainText(), "Error 1:\n<b>/v/x.avi</b>\n&amp; done");
}

void TestMessageWindow::longTextScrolls()
{
    App app;
    MenuBar1 menus(app);
    MessagePresenter messages(app, menus);
    QStringList lines;
    // Each line ends in 200 letters without a space. Breaking at spaces alone could not fit such a
    // run into the width, so a horizontal maximum of 0 below proves that words are broken too.
    for (int i = 0; i < 400; ++i)
        lines.append(QStringLiteral("line %1 ").arg(i) + QString(200, QLatin1Char('w')));
    messages.showMessage(lines.join(QLatin1Char('\r')));
    Message *window = messages.message();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTRY_VERIFY(window->TextArea1->verticalScrollBar()->maximum() > 0);
    QCOMPARE(window->TextArea1->horizontalScrollBar()->maximum(), 0);
    window->TextArea1->setFocus();
    window->TextArea1->selectAll();
    // selectedText() marks a paragraph break with U+2029 where toPlainText() has \n. Both are one
    // character, so the sizes can be compared although the strings differ.
    QCOMPARE(window->TextArea1->textCursor().selectedText().size(),
             window->TextArea1->toPlainText().size());
}

// A report offers saving at any length, a plain message only when it is too long to be shown
// whole. The last row is one character over the limit. The cast to int is needed because the type
// of a value must match the type of its column.
void TestMessageWindow::saveReportOnlyWithAReportOrACutText_data()
{
    QTest::addColumn<bool>("report");
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("offered");

    QTest::newRow("short message") << false << 100 << false;
    QTest::newRow("short report") << true << 100 << true;
    QTest::newRow("message cut") << false << int(ReadableLength::maxCharacters) + 1 << true;
}

void TestMessageWindow::saveReportOnlyWithAReportOrACutText()
{
    QFETCH(bool, report);
    QFETCH(int, length);
    QFETCH(bool, offered);
    App app;
    MenuBar1 menus(app);
    MessagePresenter messages(app, menus);
    const QString text(length, u'x');
    if (report)
        messages.showReport(text);
    else
        messages.showMessage(text);
    QVERIFY(QTest::qWaitForWindowExposed(messages.message()));
    QPushButton *save = messages.message()->SaveReportButton;
    QCOMPARE(save->isVisible(), offered);
    QCOMPARE(withoutAccessKey(save->text()), "Save report...");
    QVERIFY(!accessKeyOf(save->text()).isNull());
    // Checked in every row, also while the buttons are hidden: the place of the save button must
    // leave that of PushButton2 free.
    QVERIFY(!save->geometry().intersects(messages.message()->PushButton2->geometry()));
}

void TestMessageWindow::hugeTextIsCutAndSavedWhole()
{
    // A report of thousands of failures: the window lays out a readable part only.
    QString report;
    // Adds entries until the text passes 20 * 1024 * 1024 = 20,971,520 characters. An entry takes
    // about 350 of them, 47 for the first reason line and 301 for its filler line, so the report
    // ends up with nearly 60,000 entries.
    for (int i = 0; report.size() < 20 * 1024 * 1024; ++i)
        report += QStringLiteral("'/v/clip %1.avi': Error 2 (Invalid preset Fast)\r").arg(i) +
                  QString(300, u'l') + u'\r';
    App app;
    MenuBar1 menus(app);
    MessagePresenter messages(app, menus);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Stands in for the file dialog: saveAnswer is the path it hands back, and saveRequests keeps
    // what it was asked. No real dialog opens, which would block the test.
    FakeDialogs dialogs;
    dialogs.saveAnswer = dir.filePath("report.txt");
    messages.setFileDialogs(dialogs);
    messages.showReport(report);
    Message *window = messages.message();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QString shown = window->TextArea1->toPlainText();
    // The 200 characters on top of the limit leave room for the closing note that tells the reader
    // about the cut. That note is checked two lines below.
    QVERIFY(shown.size() < ReadableLength::maxCharacters + 200);
    QVERIFY(shown.startsWith("'/v/clip 0.avi': Error 2 (Invalid preset Fast)\n"));
    QVERIFY(shown.endsWith("\"Save report...\" keeps all of it.]"));

    // The click is handled before mouseClick() returns, so the request and the file can be checked
    // without waiting.
    QTest::mouseClick(window->SaveReportButton, Qt::LeftButton);
    QCOMPARE(dialogs.saveRequests.size(), 1);
    QVERIFY(dialogs.saveRequests.constFirst().suggestedPath.endsWith(".txt"));
    QFile saved(dir.filePath("report.txt"));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    // The file is compared with the full report and not with the shown text, so a save that took
    // its text from the window would fail here. The file is opened without text mode, which makes
    // this a comparison of the raw UTF-8 bytes, with \n where the report has \r.
    QCOMPARE(saved.readAll(), QString(report).replace(u'\r', u'\n').toUtf8());
}

// One row for each hostile text, which the test then uses as part of a file name.
void TestMessageWindow::savedReportHoldsEveryReasonAndLog_data()
{
    QTest::addColumn<QString>("name");
    for (const auto &[row, text] : TestFiles::hostileTexts())
        QTest::newRow(row) << QString::fromUtf8(text);
}

// Follows three failures the whole way: failureReport() words each one, RunReport collects them,
// reasonsFirstReport() puts them in order, and the window saves the result. The name under test
// sits inside each path, so it must survive every one of these steps.
void TestMessageWindow::savedReportHoldsEveryReasonAndLog()
{
    QFETCH(QString, name);
    // Three files that failed, each with its converter's log, as a run reports them.
    RunReport report;
    QStringList reasonLines;
    QStringList logs;
    for (int file = 1; file <= 3; ++file) {
        const QString path = QStringLiteral("/v/%1/").arg(file) + name + QStringLiteral(".avi");
        // The file number makes each log unique. Without it, the search for one log at the end
        // could be satisfied by another.
        const QString log = QStringLiteral("log of file %1\nEncode failed (error 3).\n").arg(file);
        const QString lines = BatchReport::failureReport(path, 3, log);
        report.addFailure(lines);
        // Keeps the part before the first \r, which is the line with the reason. The log goes into
        // its own list, because reasons and logs are looked for in different places of the saved
        // text.
        reasonLines << lines.section(u'\r', 0, 0);
        logs << log;
    }
    RunOutcome outcome{3, report.text()};
    outcome.countLine = BatchReport::outcomeCountReport(0, 0, 3);
    outcome.reportParts = report.parts();

    App app;
    MenuBar1 menus(app);
    MessagePresenter messages(app, menus);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    FakeDialogs dialogs;
    dialogs.saveAnswer = dir.filePath("report.txt");
    messages.setFileDialogs(dialogs);
    const QString shown = reasonsFirstReport(outcome);
    messages.showReport(shown);
    // Active, not merely exposed: the key press below works through the window's access keys, and
    // these answer only in the active window.
    QVERIFY(QTest::qWaitForWindowActive(messages.message()));
    // Reached by the keyboard: its access key presses it, once its press has been shown.
    QPushButton *save = messages.message()->SaveReportButton;
    QVERIFY(save->focusPolicy() & Qt::TabFocus);
    QCOMPARE(save->accessibleName(), withoutAccessKey(save->text()));
    QTest::keyClick(messages.message(), accessKeyOf(save->text()).toLatin1(), Qt::AltModifier);
    // The press through an access key is animated, so the dialog is asked a little later than the
    // key event. A plain QCOMPARE could still see 0 requests.
    QTRY_COMPARE(dialogs.saveRequests.size(), 1);

    QFile saved(dir.filePath("report.txt"));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(saved.readAll());
    // The whole report, whatever part of it the window shows, with its lines as the run made
    // them; only the line ends are the file's.
    QCOMPARE(text, QString(shown).replace(u'\r', u'\n'));
    // Starting at -1 makes one comparison do two jobs. A reason that is missing gives indexOf() ==
    // -1, which is not greater than -1 and fails; a reason that is present must stand after the
    // one before it.
    qsizetype lastReason = -1;
    for (const QString &reason : std::as_const(reasonLines)) {
        const qsizetype at = text.indexOf(QString(reason).replace(u'\r', u'\n') + u'\n');
        QVERIFY2(at > lastReason, qPrintable(reason));
        lastReason = at;
    }
    // lastReason now holds the position of the third reason. Each log must start beyond it, which
    // proves that all the reasons come before any log. A missing log gives -1 and fails as well.
    for (const QString &log : std::as_const(logs))
        QVERIFY2(text.indexOf(log) > lastReason, qPrintable(log));
}

void TestMessageWindow::reportThatCannotBeSavedSaysWhy()
{
    App app;
    MenuBar1 menus(app);
    MessagePresenter messages(app, menus);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    FakeDialogs dialogs;
    // The folder in this path does not exist, so opening the file for writing fails on every
    // platform without any change of permissions.
    const QString path = dir.filePath("no such folder/report.txt");
    dialogs.saveAnswer = path;
    messages.setFileDialogs(dialogs);
    messages.showReport(QStringLiteral("'/v/a.avi': Error 3\r"));
    QVERIFY(QTest::qWaitForWindowExposed(messages.message()));
    QTest::mouseClick(messages.message()->SaveReportButton, Qt::LeftButton);
    QVERIFY(!QFileInfo::exists(path));
    const QString shown = messages.message()->TextArea1->toPlainText();
    // The explanation must join the report and not replace it: the window still holds the only
    // copy the user can read or try to save again.
    QVERIFY2(shown.startsWith(QStringLiteral("'/v/a.avi': Error 3\n")), qPrintable(shown));
    QVERIFY2(shown.contains(QStringLiteral("The report could not be saved in ") + path + u':'),
             qPrintable(shown));
}

// Hiding the OK button lasts until closeMessage(). A second notice in the same window must not
// bring the button back, while the first message after closing must have it again.
void TestMessageWindow::okButtonHiddenUntilClosed()
{
    App app;
    MenuBar1 menus(app);
    MessagePresenter messages(app, menus);
    messages.showMessage(App::ltProcessing());
    messages.hideOkButton();
    messages.showMessage("next notice");
    QVERIFY(!messages.message()->PushButton1->isVisible());
    QVERIFY(!messages.message()->PushButton1->isEnabled());

    messages.closeMessage();
    messages.showMessage("after closing");
    QVERIFY(messages.message()->PushButton1->isVisible());
    QVERIFY(messages.message()->PushButton1->isEnabled());
}

void TestMessageWindow::answers_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("msgOK");
    QTest::addColumn<bool>("yes");

    // The value in "before" is the opposite of the expected msgOK, so a way of answering that
    // leaves msgOK untouched fails its row. The close box has to count as Cancel.
    QTest::newRow("OK") << "PushButton1" << 0 << 1 << true;
    QTest::newRow("Cancel") << "PushButton2" << 1 << 0 << false;
    QTest::newRow("close box") << "close" << 1 << 0 << false;
}

void TestMessageWindow::answers()
{
    QFETCH(QString, how);
    QFETCH(int, before);
    QFETCH(int, msgOK);
    QFETCH(bool, yes);

    App app;
    MenuBar1 menus(app);
    MessagePresenter messages(app, menus);
    app.msgOK = before;
    bool wasModal = false;
    bool cancelShown = false;
    // askQuestion() returns only after an answer, so the answer is queued first and runs once the
    // question's own event loop is turning. Capturing by reference is fine because the call
    // returns within this scope.
    QTimer::singleShot(0, this, [&] {
        Message *window = messages.message();
        // Findings are stored here and checked after the question has closed. A failing QVERIFY in
        // this lambda would leave it before the click, and askQuestion() would go on waiting.
        wasModal = window->isModal() && QApplication::activeModalWidget() == window;
        cancelShown = window->PushButton2->isVisible() && window->PushButton2->isEnabled();
        if (how == QLatin1String("close"))
            window->close();
        else
            window->findChild<QPushButton *>(how)->click();
    });
    // The returned answer and app.msgOK must agree, so code that reads either one sees the same
    // decision.
    QCOMPARE(messages.askQuestion("A newer version exists."), yes);
    QCOMPARE(app.msgOK, msgOK);
    QVERIFY(wasModal);
    QVERIFY(cancelShown);
    QVERIFY(!messages.isMessageOpen());
}

void TestMessageWindow::limits_data()
{
    QTest::addColumn<QSize>("mainWindow");
    QTest::addColumn<QSize>("maximum");

    // The maximum is the main window less 44 in each direction: 609 - 44 = 565 and 690 - 44 = 646.
    // In the last row that would give 256 x 56, less than the minimum, so the minimum of 515 x 160
    // is the maximum too and the two limits cannot cross.
    QTest::newRow("design size") << QSize(609, 690) << QSize(565, 646);
    QTest::newRow("wide window") << QSize(1200, 800) << QSize(1156, 756);
    QTest::newRow("smaller than the message") << QSize(300, 100) << QSize(515, 160);
}

void TestMessageWindow::limits()
{
    QFETCH(QSize, mainWindow);
    QFETCH(QSize, maximum);
    const SizeLimits limits = messageWindowLimits(mainWindow);
    QCOMPARE(limits.minimum, QSize(515, 160));
    QCOMPARE(limits.maximum, maximum);
    // A default QSize is invalid, which stands for having no main window. The message is then
    // practically unlimited in width.
    QVERIFY(messageWindowLimits(QSize()).maximum.width() > 10000);
}

void TestMessageWindow::resizingKeepsTheLimits()
{
    App app;
    MenuBar1 menus(app);
    Window1 main(app);
    // Only the width is fixed. The height stays what the main window gives itself, so the checks
    // below calculate from main.height() and not from a number.
    main.resize(800, main.height());
    MessagePresenter messages(app, menus);
    messages.setMainWindow(&main);
    messages.showMessage("resize me");
    Message *window = messages.message();
    QVERIFY(QTest::qWaitForWindowExposed(window));

    window->resize(100, 50);
    // The content is measured and not the window, which also holds the menu bar. Asking for 100 x
    // 50 must end at the design size with the text in its design place.
    QTRY_COMPARE(window->content->size(), QSize(515, 160));
    QCOMPARE(window->TextArea1->geometry(), QRect(96, 20, 399, 84));

    window->resize(5000, 5000);
    // Far more than allowed, so the maximum applies: 800 - 44 = 756 wide.
    QTRY_COMPARE(window->content->width(), 800 - 44);
    QCOMPARE(window->content->height(), main.height() - 44);
    // Anchored to all sides the text grows; the buttons keep their distance to the corner.
    QCOMPARE(window->TextArea1->width(), 399 + (800 - 44 - 515));
    // QRect::right() and bottom() name the last pixel inside, one less than position plus size,
    // hence the extra - 1. With a width of 756 the button's last column is 735.
    QCOMPARE(window->PushButton1->geometry().right(), window->content->width() - 20 - 1);
    QCOMPARE(window->PushButton1->geometry().bottom(), window->content->height() - 20 - 1);
}

void TestMessageWindow::runProgressBelowTheNote()
{
    App app;
    MenuBar1 menus(app);
    MessagePresenter messages(app, menus);
    QSignalSpy stopRequested(&messages, &MessagePresenter::stopRequested);
    // Called before any window is open, while okButtonHiddenUntilClosed() calls it afterwards.
    // Both orders must hide the button.
    messages.hideOkButton();
    messages.showMessage(App::ltProcessing());
    Message *window = messages.message();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(!window->progressPanel());
    const int noteHeight = window->height();

    // The tags in the name show whether the label takes it for markup; they must appear as typed.
    const QString name = QStringLiteral("/v/<b>trip</b>.avi");
    messages.showRunProgress({2, 3, name, 45.67, QStringLiteral("00h01m02s"), {}});
    RunProgressPanel *panel = window->progressPanel();
    QVERIFY(panel);
    QTRY_VERIFY(panel->isVisible());
    QVERIFY(window->height() > noteHeight);
    // The panel adds to the window's height below the note. The note's own area keeps its size, so
    // its text and buttons do not move.
    QCOMPARE(window->content->size(), QSize(515, 160));
    QCOMPARE(window->TextArea1->toPlainText(), QStringLiteral("Processing..."));
    QCOMPARE(panel->fileLabel->text(), "File 2 of 3: " + name);
    QCOMPARE(panel->fileLabel->textFormat(), Qt::PlainText);
    // The label rounds 45.67 to 45.7, while the integer divisions below cut the bar values down to
    // whole percents, here 45.
    QCOMPARE(panel->percentLabel->text(), QStringLiteral("45.7 %, about 00h01m02s left"));
    QCOMPARE(panel->fileBar->value() * 100 / panel->fileBar->maximum(), 45);
    // The batch counts finished files plus the part done of the current one: (1 + 0.4567) / 3 is
    // about 48.6 %, cut to 48.
    QCOMPARE(panel->batchBar->value() * 100 / panel->batchBar->maximum(), 48);
    // The file in work still counts as left: files 2 and 3 of 3 make two, and during the last file
    // it is one, with its own singular wording.
    QCOMPARE(panel->remainingLabel->text(), QStringLiteral("Still 2 files left to convert."));
    QVERIFY(!window->PushButton1->isVisible());
    QVERIFY(panel->stopButton->isVisible() && panel->stopButton->isEnabled());
    QCOMPARE(withoutAccessKey(panel->stopButton->text()), QStringLiteral("Stop"));

    // Later progress reaches the same panel.
    messages.showRunProgress({3, 3, name, 10, {}, {}});
    QCOMPARE(window->progressPanel(), panel);
    // With an empty remaining time the label ends after the percentage, without the "about ...
    // left" part.
    QCOMPARE(panel->percentLabel->text(), QStringLiteral("10.0 %"));
    QCOMPARE(panel->remainingLabel->text(), QStringLiteral("Only 1 file left to convert."));
    // A run that waits says why in place of the file, until it goes on.
    BatchProgress waiting{3, 3, name, 10, {}, {}};
    waiting.waitText = QStringLiteral("Waiting for /v to come back…");
    messages.showRunProgress(waiting);
    QCOMPARE(panel->fileLabel->text(), waiting.waitText);
    messages.showRunProgress({3, 3, name, 10, {}, {}});
    QCOMPARE(panel->fileLabel->text(), "File 3 of 3: " + name);

    QTest::mouseClick(panel->stopButton, Qt::LeftButton);
    // The first click disables the button, so the second does nothing. An impatient user asks for
    // one stop, not two.
    QTest::mouseClick(panel->stopButton, Qt::LeftButton);
    QCOMPARE(stopRequested.size(), 1);
    QVERIFY(!panel->stopButton->isEnabled());

    // The run's final message comes in a fresh window as every notice does.
    messages.closeMessage();
    messages.showMessage(QStringLiteral("The conversion was stopped by the user."));
    QVERIFY(!messages.message()->progressPanel());
    // isVisibleTo() asks whether the button would show together with its window, so there is no
    // need to wait for the new window to appear. It also proves that closing ended the hiding of
    // the OK button.
    QVERIFY(messages.message()->PushButton1->isVisibleTo(messages.message()));
}

void TestMessageWindow::runProgressLeavesAClosedWindowClosed()
{
    App app;
    MenuBar1 menus(app);
    MessagePresenter messages(app, menus);
    messages.hideOkButton();
    messages.showMessage(App::ltProcessing());
    // The user closes the notice while the run goes on. Progress that comes later must neither
    // reopen the window nor build a new one, and the presenter must report that none is open.
    messages.message()->close();
    messages.showRunProgress({1, 1, QStringLiteral("/v/a.avi"), 5, {}, {}});
    QVERIFY(!messages.message());
    QVERIFY(!messages.isMessageOpen());
}

void TestMessageWindow::pauseAndWhenDone_data()
{
    QTest::addColumn<bool>("pauseOffered");
    QTest::newRow("this computer") << true;
    QTest::newRow("other computers") << false;
}

void TestMessageWindow::pauseAndWhenDone()
{
    QFETCH(bool, pauseOffered);
    App app;
    MenuBar1 menus(app);
    MessagePresenter messages(app, menus);
    QSignalSpy pauseRequested(&messages, &MessagePresenter::pauseRequested);
    QSignalSpy whenDoneChosen(&messages, &MessagePresenter::whenDoneChosen);
    messages.hideOkButton();
    messages.showMessage(App::ltProcessing());
    BatchProgress progress{1,
                           4,
                           QStringLiteral("/v/a.avi"),
                           50,
                           QStringLiteral("00h00m10s"),
                           QStringLiteral("00h01m10s")};
    // Set by name after the braces, since the braces fill only the leading members in their order.
    progress.pauseOffered = pauseOffered;
    messages.showRunProgress(progress);
    RunProgressPanel *panel = messages.message()->progressPanel();
    QVERIFY(panel);
    // Half of the first of four files: 0.5 / 4 = 12.5 %. The time beside it is the batch's own,
    // the last value above, and not the 10 seconds of the file.
    QCOMPARE(panel->batchPercentLabel->text(), QStringLiteral("12.5 %, about 00h01m10s left"));

    // Every run starts with nothing to follow it.
    QCOMPARE(panel->whenDoneChoice->currentData().value<WhenDone>(), WhenDone::Nothing);
    QCOMPARE(panel->whenDoneChoice->count(), 4);
    panel->whenDoneChoice->setCurrentIndex(2);
    // Changing the index from code does not emit activated(), which Qt keeps for a choice made by
    // the user. The test therefore emits it itself, and the count of 1 below shows that
    // setCurrentIndex() alone announced nothing.
    emit panel->whenDoneChoice->activated(2);
    QCOMPARE(whenDoneChosen.size(), 1);
    QCOMPARE(whenDoneChosen.at(0).at(0).value<WhenDone>(), WhenDone::Suspend);

    QCOMPARE(withoutAccessKey(panel->pauseButton->text()), QStringLiteral("Pause"));
    QCOMPARE(panel->pauseButton->isEnabled(), pauseOffered);
    if (!pauseOffered) {
        // The button says why it does nothing.
        QVERIFY(panel->pauseButton->toolTip().contains(QStringLiteral("other computers")));
        // A disabled button cannot be clicked, so the rest applies only to the row that offers
        // pausing.
        return;
    }
    QTest::mouseClick(panel->pauseButton, Qt::LeftButton);
    QCOMPARE(pauseRequested.size(), 1);
    QCOMPARE(pauseRequested.at(0).at(0).toBool(), true);
    // Plays the part of the run, which reports back that it is paused. The caption is checked
    // after this report, and the next click then asks for the opposite: true was a request to
    // pause, false is one to go on.
    progress.paused = true;
    messages.showRunProgress(progress);
    QCOMPARE(withoutAccessKey(panel->pauseButton->text()), QStringLiteral("Resume"));
    QCOMPARE(panel->pauseButton->accessibleName(), QStringLiteral("Resume"));
    QVERIFY(!accessKeyOf(panel->pauseButton->text()).isNull());
    QTest::mouseClick(panel->pauseButton, Qt::LeftButton);
    QCOMPARE(pauseRequested.size(), 2);
    QCOMPARE(pauseRequested.at(1).at(0).toBool(), false);
    // Once Stop is pressed, pausing is over.
    QTest::mouseClick(panel->stopButton, Qt::LeftButton);
    QVERIFY(!panel->pauseButton->isEnabled());
}

void TestMessageWindow::cancellableNotice()
{
    App app;
    MenuBar1 menus(app);
    MessagePresenter messages(app, menus);
    QSignalSpy cancelled(&messages, &MessagePresenter::noticeCancelled);
    messages.showCancellableNotice(QStringLiteral("in 60 s"));
    Message *window = messages.message();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // A countdown calls this again and again. It must change the text in the same window; a new
    // window each second would take the focus and could swallow a click on Cancel.
    messages.showCancellableNotice(QStringLiteral("in 59 s"));
    QCOMPARE(messages.message(), window);
    QCOMPARE(window->TextArea1->toPlainText(), QStringLiteral("in 59 s"));
    QVERIFY(!window->PushButton1->isVisible());
    QVERIFY(window->PushButton2->isVisible());
    QTest::mouseClick(window->PushButton2, Qt::LeftButton);
    QCOMPARE(cancelled.size(), 1);

    // Closed by the program when the action comes: nothing was cancelled.
    messages.showCancellableNotice(QStringLiteral("in 1 s"));
    messages.closeMessage();
    QCOMPARE(cancelled.size(), 1);
}

// Alt and the underlined letter press Pause, Resume and Stop, and open "When done".
void TestMessageWindow::runButtonsAnswerTheirKeys()
{
    App app;
    MenuBar1 menus(app);
    MessagePresenter messages(app, menus);
    QSignalSpy pauseRequested(&messages, &MessagePresenter::pauseRequested);
    QSignalSpy stopRequested(&messages, &MessagePresenter::stopRequested);
    messages.showMessage(App::ltProcessing());
    BatchProgress progress{1, 2, QStringLiteral("/v/a.avi"), 5, {}, {}};
    progress.pauseOffered = true;
    messages.showRunProgress(progress);
    Message *window = messages.message();
    // Access keys answer only in the active window, so being visible is not enough here.
    QVERIFY(QTest::qWaitForWindowActive(window));
    RunProgressPanel *panel = window->progressPanel();
    // Reads the letter from the caption it is given, so the test holds whatever letter a caption
    // carries. The caption is passed anew for each press because Pause turns into Resume and may
    // then have another letter.
    const auto press = [window](const QString &caption) {
        QTest::keyClick(window, accessKeyOf(caption).toLatin1(), Qt::AltModifier);
    };

    // A button's key presses it as a click does, once its press has been shown.
    press(panel->pauseButton->text());
    QTRY_COMPARE(pauseRequested.size(), 1);
    QCOMPARE(pauseRequested.at(0).at(0).toBool(), true);
    progress.paused = true;
    messages.showRunProgress(progress);
    press(panel->pauseButton->text());
    QTRY_COMPARE(pauseRequested.size(), 2);
    QCOMPARE(pauseRequested.at(1).at(0).toBool(), false);

    // The key belongs to a label, which cannot be pressed. It hands the focus to the choice beside
    // it, so the focus is what gets checked.
    press(panel->findChild<QLabel *>(QStringLiteral("whenDoneCaption"))->text());
    QTRY_COMPARE(QApplication::focusWidget(), panel->whenDoneChoice);
    // Stop comes last because it also ends pausing, as pauseAndWhenDone() checks; pressed earlier,
    // it would leave the Pause key without effect.
    press(panel->stopButton->text());
    QTRY_COMPARE(stopRequested.size(), 1);
}

// Supplies main() with a QApplication, which widgets need. The .moc file has to be included below
// because the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(TestMessageWindow)
#include "tst_messagewindow.moc"
