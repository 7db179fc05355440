// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/programaccessible.h"

#include <QAccessibleObject>
#include <QApplication>
#include <QMenu>

namespace {

// A visible menu that no menu bar or menu holds: a context menu.
bool isOpenContextMenu(const QWidget *widget)
{
    const auto *menu = qobject_cast<const QMenu *>(widget);
    // A menu that belongs to a menu bar or another menu has its action added there, so an empty
    // list marks a menu standing on its own.
    return menu && menu->isVisible() && menu->menuAction()->associatedObjects().isEmpty();
}

// Numbers the open context menus after the children that Qt's own root reports: with 3 windows and
// one open menu, indexes 0 to 2 are Qt's and 3 is the menu. The menus are gathered anew in each
// call, so an index holds only until a menu opens or closes.
class ProgramAccessible : public QAccessibleApplication
{
public:
    int childCount() const override
    {
        return QAccessibleApplication::childCount() + int(contextMenus().size());
    }

    QAccessibleInterface *child(int index) const override
    {
        const int windows = QAccessibleApplication::childCount();
        if (index < windows)
            return QAccessibleApplication::child(index);
        const QList<QWidget *> menus = contextMenus();
        // An index past the last menu gives null.
        return index - windows < menus.size()
                   ? QAccessible::queryAccessibleInterface(menus.at(index - windows))
                   : nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const int index = QAccessibleApplication::indexOfChild(child);
        // Qt's own answer goes first; a null child must leave here, before child->object() is
        // called below.
        if (index >= 0 || !child)
            return index;
        const auto menus = contextMenus();
        // An object that is no widget casts to null, which the list never holds, so it gives -1.
        const qsizetype at = menus.indexOf(qobject_cast<QWidget *>(child->object()));
        return at < 0 ? -1 : QAccessibleApplication::childCount() + int(at);
    }

private:
    static QList<QWidget *> contextMenus()
    {
        QList<QWidget *> menus;
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (isOpenContextMenu(window))
                menus.append(window);
        }
        return menus;
    }
};

QAccessibleInterface *programAccessible(const QString &key, QObject *object)
{
    // Null for other objects lets Qt go on to its other factories.
    Q_UNUSED(key)
    return object == qApp ? new ProgramAccessible : nullptr;
}

} // namespace

void listContextMenusAmongWindows()
{
    // The static's initializer runs a single time, so a repeated call does not install the factory
    // again.
    static const bool installed = [] {
        QAccessible::installFactory(programAccessible);
        return true;
    }();
    Q_UNUSED(installed)
}
