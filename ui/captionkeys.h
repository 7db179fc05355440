// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>
#include <QList>
#include <QSet>

class QMenuBar;
class QWidget;

// The letters of a menu bar's menus, which Alt opens from anywhere in its window.
QSet<QChar> menuBarKeys(const QMenuBar *bar);

// Gives every captioned control (a button's text, a tool button's item, a group box's title, a
// label's text) an access key of its own that none of the taken letters has, and returns the
// letters taken now. A caption that marks its key already keeps it.
QSet<QChar> giveCaptionKeys(const QList<QWidget *> &controls, QSet<QChar> taken = {});
