// SPDX-License-Identifier: GPL-3.0-or-later
// Prints what a screen reader is told of a window: the tree of its accessible parts with each
// part's role, name, description, value, text and state. "about" prints the about window;
// "status" prints the main window after a run of three files, and the events that the end of the
// run sends (these only while Qt speaks to an accessibility bus); "rowmenu" prints the menu of a
// row of the main window, open as the Menu key opens it. With "--stay" the window stays
// open for the desktop's accessibility tools to read until the program is ended.
#include "core/app.h"
#include "intake/fileentrybuilder.h"
#include "ui/aboutwindow.h"
#include "ui/filerowactions.h"
#include "ui/mainwindow.h"
#include "ui/menubar.h"
#include "ui/programaccessible.h"

#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMetaEnum>
#include <QTest>
#include <QTextStream>

namespace {

QTextStream out(stdout);

QString quoted(QString text)
{
    constexpr qsizetype longest = 160;
    if (text.size() > longest)
        text = text.left(longest) + QStringLiteral("…");
    return u'"' + text.replace(u'\n', QLatin1String("\\n")) + u'"';
}

QString roleName(QAccessible::Role role)
{
    return QString::fromLatin1(QMetaEnum::fromType<QAccessible::Role>().valueToKey(role));
}

QString eventName(QAccessible::Event event)
{
    return QString::fromLatin1(QMetaEnum::fromType<QAccessible::Event>().valueToKey(event));
}

QStringList stateWords(const QAccessible::State &state)
{
    QStringList words;
    if (state.focusable)
        words << QStringLiteral("focusable");
    if (state.focused)
        words << QStringLiteral("focused");
    if (state.disabled)
        words << QStringLiteral("disabled");
    if (state.checkable)
        words << (state.checked ? QStringLiteral("checked") : QStringLiteral("not checked"));
    if (state.readOnly)
        words << QStringLiteral("read-only");
    if (state.defaultButton)
        words << QStringLiteral("default");
    return words;
}

// One part and, below it, its visible children; hidden parts are out of a screen reader's reach.
void print(QAccessibleInterface *part, int depth)
{
    if (!part || !part->isValid() || part->state().invisible)
        return;
    const QString indent(depth * 2, u' ');
    out << indent << roleName(part->role()) << u' ' << quoted(part->text(QAccessible::Name));
    const QString description = part->text(QAccessible::Description);
    if (!description.isEmpty())
        out << QStringLiteral(" description=") << quoted(description);
    const QString accelerator = part->text(QAccessible::Accelerator);
    if (!accelerator.isEmpty())
        out << QStringLiteral(" key=") << accelerator;
    if (const QAccessibleValueInterface *value = part->valueInterface())
        out << QStringLiteral(" value=") << value->currentValue().toString();
    else if (const QString valueText = part->text(QAccessible::Value); !valueText.isEmpty())
        out << QStringLiteral(" value=") << quoted(valueText);
    if (const QAccessibleTextInterface *text = part->textInterface())
        out << QStringLiteral(" text=") << quoted(text->text(0, text->characterCount()));
    if (const QStringList state = stateWords(part->state()); !state.isEmpty())
        out << QStringLiteral(" (") << state.join(QLatin1String(", ")) << u')';
    out << u'\n';
    for (int i = 0; i < part->childCount(); ++i)
        print(part->child(i), depth + 1);
}

QList<std::pair<QObject *, QAccessible::Event>> events;

void keepEvent(QAccessibleEvent *event)
{
    events.append({event->object(), event->type()});
}

BatchEntry entry(const QString &path)
{
    return makeFileEntry(path);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    listContextMenusAmongWindows();
    const QString shown = application.arguments().value(1);
    const bool stay = application.arguments().value(2) == QLatin1String("--stay");
    App app;
    MenuBar1 menus(app);

    if (shown == QLatin1String("about")) {
        Splash *about = menus.showAboutWindow();
        QApplication::processEvents();
        out << QStringLiteral("The about window, as a screen reader finds it:\n\n");
        print(QAccessible::queryAccessibleInterface(about), 0);
        out.flush();
        return stay ? application.exec() : 0;
    }
    if (shown != QLatin1String("status") && shown != QLatin1String("rowmenu")) {
        QTextStream(stderr) << "usage: accessibletree about|status|rowmenu\n";
        return 2;
    }

    Window1 window(app);
    window.useMenus(menus);
    window.show();
    QApplication::processEvents();
    app.theFiles = {entry(QStringLiteral("/home/ann/Videos/beach.avi")),
                    entry(QStringLiteral("/home/ann/Videos/Tom & Jerry.mkv")),
                    entry(QStringLiteral("/home/ann/Videos/wedding.mov"))};
    window.ShowFileList(QStringLiteral("S"));
    if (shown == QLatin1String("rowmenu")) {
        FileRowActions actions(app, window);
        window.FileList->setFocus();
        window.FileList->setCurrentIndex(window.FileList->model()->index(1, 0));
        QTest::keyClick(window.FileList, Qt::Key_Menu);
        QApplication::processEvents();
        out << QStringLiteral("The menu of a row before a run, among the program's windows as a "
                              "screen reader finds them:\n\n");
        QAccessibleInterface *root = QAccessible::queryAccessibleInterface(qApp);
        for (int i = 0; i < root->childCount(); ++i) {
            if (qobject_cast<QMenu *>(root->child(i)->object()))
                print(root->child(i), 0);
        }
        out.flush();
        return stay ? application.exec() : 0;
    }
    window.TextAreaOutput->setText(QStringLiteral("/home/ann/Videos/converted/"));
    QAccessible::installUpdateHandler(keepEvent);
    // What the end of a run that converted every file does to the window.
    window.setStatusText(QStringLiteral("Conversion has finished. 3 movies converted."));
    QAccessible::installUpdateHandler(nullptr);

    out << QStringLiteral("The main window's settings and status line after a run, as a screen "
                          "reader finds them:\n\n");
    print(QAccessible::queryAccessibleInterface(window.ProcInfo), 0);
    print(QAccessible::queryAccessibleInterface(window.GroupBox1), 0);
    out << QStringLiteral("\nWhat the end of the run tells a screen reader:\n\n");
    if (!QAccessible::isActive())
        out << QStringLiteral("(nothing here: Qt sends events only to an accessibility bus)\n");
    for (const auto &[object, event] : std::as_const(events)) {
        QAccessibleInterface *part = QAccessible::queryAccessibleInterface(object);
        out << eventName(event) << QStringLiteral(" on ") << roleName(part->role()) << u' '
            << quoted(part->text(QAccessible::Name)) << QStringLiteral(" description=")
            << quoted(part->text(QAccessible::Description)) << u'\n';
    }
    out.flush();
    return stay ? application.exec() : 0;
}
