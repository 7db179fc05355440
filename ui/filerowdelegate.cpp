// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/filerowdelegate.h"

#include "intake/filelistmodel.h"

#include <QApplication>
#include <QIcon>
#include <QStyle>

// Adds an icon to the rows that carry a note, by completing the style option that the base class
// has filled in.
void FileRowDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    const QVariant kind = index.data(FileListModel::NoteKindRole);
    // A row without a note has no kind and keeps the base class's look.
    if (!kind.isValid())
        return;
    const bool failed = kind.toInt() == int(RowNote::Kind::Failed);
    QStyle *style = option->widget ? option->widget->style() : QApplication::style();
    // The style's own icon stands in where the theme lacks the named one. Any kind but Failed gets
    // the information icon.
    option->icon = failed ? QIcon::fromTheme(QStringLiteral("dialog-error"),
                                             style->standardIcon(QStyle::SP_MessageBoxCritical))
                          : QIcon::fromTheme(QStringLiteral("dialog-information"),
                                             style->standardIcon(QStyle::SP_MessageBoxInformation));
    // Without this flag the style neither draws the icon nor leaves room for it.
    option->features |= QStyleOptionViewItem::HasDecoration;
    option->decorationSize = QSize(16, 16);
}
