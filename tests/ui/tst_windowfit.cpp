// SPDX-License-Identifier: GPL-3.0-or-later
// Every window in every language, at the design font and at one half as large again: each caption
// has the room it needs, each control lies inside its parent, and each window fits the screen's
// available area with its buttons in view. Run on a 1280x1024 screen, once as it is and once at
// 144 dpi, and on 1366x768 and 1024x768 screens at 96, 144 and 192 dpi (ctest does each).
#include "batch/run/batchprogress.h"
#include "core/app.h"
#include "core/translations.h"
#include "intake/fileentrybuilder.h"
#include "presentation/accesskeys.h"
#include "presentation/fontscale.h"
#include "settings/options.h"
#include "settings/runplace.h"
#include "ui/aboutwindow.h"
#include "ui/anchoredarea.h"
#include "ui/commandsdialog.h"
#include "ui/mainwindow.h"
#include "ui/menubar.h"
#include "ui/messagewindow.h"
#include "ui/runplacedialog.h"
#include "ui/runprogresspanel.h"
#include "ui/screenfittedarea.h"

#include "intakefakes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// What the user reads on a control: its caption as Qt draws it, without the access-key mark.
QString shownCaption(const QWidget *widget)
{
    QString caption;
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        caption = label->text();
    else if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        caption = button->text();
    else if (const auto *group = qobject_cast<const QGroupBox *>(widget))
        caption = group->title();
    return withoutAccessKey(caption);
}

// Why the caption of this control does not fit, or empty when it does.
QString captionProblem(const QWidget *widget)
{
    const QString caption = shownCaption(widget);
    const QString name = QStringLiteral("%1 \"%2\"").arg(widget->objectName(), caption);
    const auto *label = qobject_cast<const QLabel *>(widget);
    if (label && label->wordWrap()) {
        if (label->heightForWidth(label->width()) > label->height())
            return name + QStringLiteral(" needs more height");
    } else if (widget->sizeHint().width() > widget->width()) {
        return name + QStringLiteral(" needs %1 pixels, has %2")
                          .arg(widget->sizeHint().width())
                          .arg(widget->width());
    }
    if (widget->fontMetrics().height() > widget->height())
        return name + QStringLiteral(" is lower than its text");
    if (!widget->parentWidget()->rect().contains(widget->geometry()))
        return name + QStringLiteral(" lies outside its parent");
    return {};
}

// The visible controls with a caption in the window.
QList<QWidget *> captionedControls(const QWidget *window)
{
    QList<QWidget *> controls;
    const QList<QWidget *> children = window->findChildren<QWidget *>();
    for (QWidget *child : children) {
        const bool captioned = qobject_cast<QLabel *>(child) ||
                               qobject_cast<QAbstractButton *>(child) ||
                               qobject_cast<QGroupBox *>(child);
        if (captioned && child->isVisible() && !shownCaption(child).isEmpty())
            controls.append(child);
    }
    return controls;
}

// One window of the program, built and shown with the content a user sees.
struct ShownWindow
{
    App app;
    MenuBar1 menus{app};
    Window1 main{app};
    FakeDialogs dialogs;
    std::unique_ptr<QWidget> window;
};

using WindowMaker = std::function<QWidget *(ShownWindow &)>;

QWidget *mainWindow(ShownWindow &shown)
{
    shown.main.useMenus(shown.menus);
    shown.main.PopupMenuPreset->addItem(QStringLiteral("HQ 1080p30 Surround"));
    return &shown.main;
}

QWidget *messageWindow(ShownWindow &shown)
{
    auto *message = new Message(shown.app, shown.menus, &shown.main);
    message->TextArea1->setPlainText(QStringLiteral("3 converted, 1 skipped, 2 failed"));
    message->SaveReportButton->setVisible(true);
    message->PushButton2->setVisible(true);
    return message;
}

QWidget *messageWindowDuringARun(ShownWindow &shown)
{
    auto *message = new Message(shown.app, shown.menus, &shown.main);
    BatchProgress progress;
    progress.fileNumber = 2;
    progress.fileCount = 5;
    progress.displayPath = QStringLiteral("/videos/Holiday at the sea.avi");
    progress.filePercent = 45.7;
    progress.eta = QStringLiteral("00h01m02s");
    progress.batchEta = QStringLiteral("00h12m40s");
    progress.pauseOffered = true;
    message->addProgressPanel()->setProgress(progress);
    return message;
}

// Eight files under way at once, with long names: the list of them scrolls.
QWidget *messageWindowDuringARunOfSeveral(ShownWindow &shown)
{
    auto *message = new Message(shown.app, shown.menus, &shown.main);
    BatchProgress progress;
    progress.fileNumber = 8;
    progress.fileCount = 20;
    progress.batchEta = QStringLiteral("00h12m40s");
    progress.pauseOffered = true;
    for (int job = 1; job <= 8; ++job)
        progress.jobsUnderWay.append(
            {QStringLiteral("/videos/Holidays/Summer at the sea, part %1 of the long trip.avi")
                 .arg(job),
             job == 8 ? JobProgress::State::Started : JobProgress::State::Converting, 10.0 * job,
             QStringLiteral("00h0%1m02s").arg(job)});
    message->addProgressPanel()->setProgress(progress);
    return message;
}

QWidget *aboutWindow(ShownWindow &shown, int hasDonated)
{
    shown.app.hasDonated = hasDonated;
    return new Splash(shown.app, shown.menus);
}

QWidget *runPlaceDialog(ShownWindow &shown)
{
    return new RunPlaceDialog(RunPlace{}, shown.dialogs);
}

QWidget *commandsDialog(ShownWindow &shown)
{
    return new CommandsDialog(UserCommand{}, UserCommand{}, shown.dialogs);
}

const struct
{
    const char *name;
    WindowMaker make;
} windows[] = {
    {"main window", mainWindow},
    {"message window", messageWindow},
    {"message window during a run", messageWindowDuringARun},
    {"message window during a run of several at once", messageWindowDuringARunOfSeveral},
    {"about window", [](ShownWindow &shown) { return aboutWindow(shown, 0); }},
    {"about window after a donation", [](ShownWindow &shown) { return aboutWindow(shown, 1); }},
    {"where batches run", runPlaceDialog},
    {"commands", commandsDialog},
};

// The fonts of the rows: the desktop's, and one half as large again unless WINDOWFIT_FONT_SCALES
// names others (the small screens take the dpi alone).
QList<double> fontScales()
{
    const QString named = qEnvironmentVariable("WINDOWFIT_FONT_SCALES", QStringLiteral("1 1.5"));
    QList<double> scales;
    for (const QString &scale : named.split(u' ', Qt::SkipEmptyParts))
        scales.append(scale.toDouble());
    return scales;
}

// Why the user cannot reach this button where it is, or empty when it lies whole in view.
QString buttonProblem(const QPushButton *button, const QRect &available)
{
    const QRect onScreen(button->mapToGlobal(QPoint(0, 0)), button->size());
    const QString name = button->objectName() + u' ' + withoutAccessKey(button->text());
    if (!available.contains(onScreen))
        return name + QStringLiteral(" lies beyond the screen");
    if (button->visibleRegion().boundingRect() != button->rect())
        return name + QStringLiteral(" is scrolled or cut out of view");
    return {};
}

const QLocale languages[] = {
    QLocale(QLocale::English), QLocale(QLocale::Dutch),   QLocale(QLocale::French),
    QLocale(QLocale::German),  QLocale(QLocale::Italian), QLocale(QLocale::Spanish),
};

} // namespace

class TestWindowFit : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void fitsInEveryLanguage_data();
    void fitsInEveryLanguage();
    void frenchReportShowsItsSaveButtonWhole();
    void longRowsWidenTheMainWindowAsFarAsTheScreen();
    void growingMessageWindowStaysOnTheScreen();
    void filesUnderWayKeepTheWindowOnTheScreen();
};

void TestWindowFit::cleanup()
{
    installTranslations(*qApp, QLocale(QLocale::English));
}

void TestWindowFit::fitsInEveryLanguage_data()
{
    QTest::addColumn<QLocale>("language");
    QTest::addColumn<double>("fontScale");
    QTest::addColumn<int>("window");

    for (const QLocale &language : languages) {
        for (const double scale : fontScales()) {
            for (int window = 0; window < int(std::size(windows)); ++window) {
                QTest::addRow("%s %gx %s", qPrintable(language.bcp47Name()), scale,
                              windows[window].name)
                    << language << scale << window;
            }
        }
    }
}

void TestWindowFit::fitsInEveryLanguage()
{
    QFETCH(QLocale, language);
    QFETCH(double, fontScale);
    QFETCH(int, window);

    if (language.language() != QLocale::English)
        QCOMPARE(installTranslations(*qApp, language), language.name().left(2));
    const QFont original = QApplication::font();
    // The desktop's default font that the design is made for, or one half as large again.
    QFont font = original;
    font.setPointSizeF(designFontPointSize * fontScale);
    QApplication::setFont(font);
    const auto restore = qScopeGuard([&original] { QApplication::setFont(original); });

    ShownWindow shown;
    QWidget *made = windows[window].make(shown);
    if (made != &shown.main)
        shown.window.reset(made);
    made->show();
    QVERIFY(QTest::qWaitForWindowExposed(made));

    const QList<QWidget *> controls = captionedControls(made);
    QVERIFY(controls.size() >= 2);
    for (const QWidget *control : controls) {
        const QString problem = captionProblem(control);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }

    // Every control of a content area, the about window's text and pictures among them, lies
    // inside the area.
    // The windows with a menu bar are laid out at design coordinates, the dialogs by layouts.
    const QList<AnchoredArea *> areas = made->findChildren<AnchoredArea *>();
    QCOMPARE(!areas.isEmpty(), made->findChild<QMenuBar *>() != nullptr);
    for (const AnchoredArea *area : areas) {
        for (const QWidget *control : area->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            QVERIFY2(!control->isVisible() || area->rect().contains(control->geometry()),
                     qPrintable(control->objectName() + QStringLiteral(" lies outside")));
        }
    }

    // A widened caption does not run into its neighbour.
    for (const QWidget *control : controls) {
        for (const QWidget *other : controls) {
            const bool overlap = control != other &&
                                 control->parentWidget() == other->parentWidget() &&
                                 control->geometry().intersects(other->geometry());
            QVERIFY2(!overlap, qPrintable(control->objectName() + QStringLiteral(" covers ") +
                                          other->objectName()));
        }
    }

    const QRect available = made->screen()->availableGeometry();
    QVERIFY2(available.contains(made->frameGeometry()),
             qPrintable(QStringLiteral("%1x%2 at %3,%4 on %5x%6")
                            .arg(made->frameGeometry().width())
                            .arg(made->frameGeometry().height())
                            .arg(made->frameGeometry().x())
                            .arg(made->frameGeometry().y())
                            .arg(available.width())
                            .arg(available.height())));

    // Content that scrolls up and down, but would fit the screen's width beside its scroll bar,
    // does not scroll sideways too.
    for (const ScreenFittedArea *view : made->findChildren<ScreenFittedArea *>()) {
        const int wanted =
            view->widget()->minimumSizeHint().expandedTo(view->widget()->minimumSize()).width() +
            view->verticalScrollBar()->sizeHint().width();
        if (wanted <= available.width())
            QCOMPARE(view->horizontalScrollBar()->maximum(), 0);
    }

    // The buttons that the keyboard and the mouse reach are in view; the main window's content
    // alone scrolls as a whole.
    if (made != &shown.main) {
        for (const QPushButton *button : made->findChildren<QPushButton *>()) {
            if (!button->isVisible() || button->focusPolicy() == Qt::NoFocus)
                continue;
            const QString problem = buttonProblem(button, available);
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
        }
    }
}

// The report of a run, as a French user gets it: "Enregistrer le rapport..." is read whole.
void TestWindowFit::frenchReportShowsItsSaveButtonWhole()
{
    QCOMPARE(installTranslations(*qApp, QLocale(QLocale::French, QLocale::France)),
             QStringLiteral("fr"));
    ShownWindow shown;
    MessagePresenter messages(shown.app, shown.menus);
    messages.setMainWindow(&shown.main);
    shown.main.show();
    messages.showReport(QStringLiteral("2 converties, 1 en échec\r\r/vidéos/Vacances.avi : "
                                       "HandBrakeCLI s'est terminé avec le code 3"));
    Message *window = messages.message();
    QVERIFY(QTest::qWaitForWindowExposed(window));

    const QPushButton *save = window->SaveReportButton;
    QCOMPARE(withoutAccessKey(save->text()), QStringLiteral("Enregistrer le rapport..."));
    QVERIFY(save->isVisible());
    QCOMPARE(captionProblem(save), QString());
    QVERIFY(!save->geometry().intersects(window->PushButton1->geometry()));
}

void TestWindowFit::longRowsWidenTheMainWindowAsFarAsTheScreen()
{
    ShownWindow shown;
    shown.main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shown.main));
    const int screenWidth = shown.main.screen()->availableGeometry().width();
    const QString path = QStringLiteral("/v/") + QString(300, u'x') + QStringLiteral(".avi");
    shown.app.theFiles = {makeFileEntry(path)};

    // At a pixel ratio of 1.5 the screen's logical width holds half a pixel that is not there.
    const auto reachesTheEdge = [&shown, screenWidth] {
        const int width = shown.main.frameGeometry().width();
        return width >= screenWidth - 1 && width <= screenWidth;
    };
    shown.main.ShowFileList(QStringLiteral("S"));
    QTRY_VERIFY(reachesTheEdge());

    shown.main.resize(700, shown.main.height());
    QTRY_COMPARE(shown.main.width(), 700);
    shown.main.setRowText(0, QString(400, u'y'));
    QTRY_VERIFY(reachesTheEdge());
}

// A message window near the screen's lower edge that grows by the run's progress moves up, so
// that Pause and Stop do not fall below the edge.
void TestWindowFit::growingMessageWindowStaysOnTheScreen()
{
    ShownWindow shown;
    MessagePresenter messages(shown.app, shown.menus);
    messages.setMainWindow(&shown.main);
    shown.main.show();
    messages.showReport(QStringLiteral("Processing..."));
    Message *window = messages.message();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QRect available = window->screen()->availableGeometry();
    window->move(available.left(), available.bottom() + 1 - window->frameGeometry().height());
    QTRY_COMPARE(window->frameGeometry().bottom(), available.bottom());

    BatchProgress progress{1, 3, QStringLiteral("/v/a.avi"), 5, {}, {}};
    progress.pauseOffered = true;
    messages.showRunProgress(progress);
    RunProgressPanel *panel = window->progressPanel();
    QVERIFY(panel);
    QTRY_VERIFY(window->frameGeometry().height() > panel->height());
    QTRY_VERIFY(available.contains(window->frameGeometry()));
    for (const QPushButton *button : {panel->pauseButton, panel->stopButton})
        QTRY_COMPARE(buttonProblem(button, available), QString());
}

// The files under way of a run of several at once come after the window has opened with the
// first file's progress: the window takes their lines and keeps to the screen.
void TestWindowFit::filesUnderWayKeepTheWindowOnTheScreen()
{
    ShownWindow shown;
    MessagePresenter messages(shown.app, shown.menus);
    messages.setMainWindow(&shown.main);
    shown.main.show();
    messages.showReport(QStringLiteral("Processing..."));
    Message *window = messages.message();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QRect available = window->screen()->availableGeometry();
    BatchProgress progress{1, 20, QStringLiteral("/v/a.avi"), 0, {}, {}};
    progress.pauseOffered = true;
    messages.showRunProgress(progress);
    RunProgressPanel *panel = window->progressPanel();
    QVERIFY(panel);
    QTRY_VERIFY(available.contains(window->frameGeometry()));

    for (int job = 1; job <= 8; ++job) {
        progress.jobsUnderWay.append({QStringLiteral("/v/file %1.avi").arg(job),
                                      JobProgress::State::Converting, 5.0 * job,
                                      QStringLiteral("00h01m02s")});
        messages.showRunProgress(progress);
        // A panel added to the shown window shows itself at the event loop's next turn.
        QTRY_VERIFY(panel->jobList->isVisible());
        QTRY_VERIFY2(available.contains(window->frameGeometry()),
                     qPrintable(QStringLiteral("%1 files: %2x%3")
                                    .arg(job)
                                    .arg(window->frameGeometry().width())
                                    .arg(window->frameGeometry().height())));
        for (const QPushButton *button : {panel->pauseButton, panel->stopButton})
            QTRY_COMPARE(buttonProblem(button, available), QString());
    }
}

QTEST_MAIN(TestWindowFit)
#include "tst_windowfit.moc"
