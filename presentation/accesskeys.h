// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

// Access keys ("&" before a letter) for captions that have none, so that every menu item and
// labelled control can be reached with Alt and a letter in every language. A caption that already
// marks its key keeps it. A free letter that starts a word is preferred, then any free letter;
// a caption with no free letter stays as it is. Letters are compared without regard to case.
QStringList withAccessKeys(const QStringList &captions, QSet<QChar> taken = {});

// The letter a caption marks as its access key, lower case; null when it marks none.
QChar accessKeyOf(const QString &caption);

// The caption as shown, without its access key mark.
QString withoutAccessKey(const QString &caption);
