// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/captionkeys.h"

#include "presentation/accesskeys.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QToolButton>

namespace {

QString captionOf(const QWidget *control)
{
    if (const auto *item = qobject_cast<const QToolButton *>(control);
        item && item->defaultAction())
        return item->defaultAction()->iconText();
    if (const auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->text();
    if (const auto *group = qobject_cast<const QGroupBox *>(control))
        return group->title();
    if (const auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    return {};
}

void setCaption(QWidget *control, const QString &caption)
{
    // A tool button shows its item's text anew whenever the item changes.
    if (auto *item = qobject_cast<QToolButton *>(control); item && item->defaultAction())
        item->defaultAction()->setIconText(caption);
    else if (auto *button = qobject_cast<QAbstractButton *>(control))
        button->setText(caption);
    else if (auto *group = qobject_cast<QGroupBox *>(control))
        group->setTitle(caption);
    else if (auto *label = qobject_cast<QLabel *>(control))
        label->setText(caption);
}

} // namespace

QSet<QChar> menuBarKeys(const QMenuBar *bar)
{
    QSet<QChar> keys;
    for (const QAction *menu : bar->actions()) {
        if (const QChar key = accessKeyOf(menu->text()); !key.isNull())
            keys.insert(key);
    }
    return keys;
}

QSet<QChar> giveCaptionKeys(const QList<QWidget *> &controls, QSet<QChar> taken)
{
    QStringList captions;
    for (const QWidget *control : controls)
        captions.append(captionOf(control));
    const QStringList marked = withAccessKeys(captions, taken);
    for (qsizetype i = 0; i < controls.size(); ++i) {
        if (marked.at(i) != captions.at(i))
            setCaption(controls.at(i), marked.at(i));
        if (const QChar key = accessKeyOf(marked.at(i)); !key.isNull())
            taken.insert(key);
    }
    return taken;
}
