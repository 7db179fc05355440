// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>

class QCoreApplication;

// Installs the program's translation and Qt's own (standard dialogs and buttons) for the first
// of the locale's interface languages that is English or has a translation of the program, so
// that "English, then German" stays English. A second call replaces the translators of the first.
// Returns the language whose translation was installed ("de"); empty when the English texts are
// used.
QString installTranslations(QCoreApplication &app, const QLocale &locale = QLocale());
