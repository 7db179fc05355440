// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace {

const QString programTranslatorName = QStringLiteral("reelbatcherTranslator");
const QString qtTranslatorName = QStringLiteral("qtbaseTranslator");

void removeTranslator(QCoreApplication &app, const QString &name)
{
    if (auto *old = app.findChild<QTranslator *>(name, Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(old);
        delete old;
    }
}

// Installs the translation file "<baseName>_<language>.qm" from the folder; false when none fits.
bool installTranslator(QCoreApplication &app, const QString &name, const QLocale &language,
                       const QString &baseName, const QString &folder)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(language, baseName, QStringLiteral("_"), folder))
        return false;
    translator->setObjectName(name);
    translator->setParent(&app);
    QCoreApplication::installTranslator(translator.release());
    return true;
}

} // namespace

QString installTranslations(QCoreApplication &app, const QLocale &locale)
{
    removeTranslator(app, programTranslatorName);
    removeTranslator(app, qtTranslatorName);

    // QTranslator::load(locale) alone would pass over an English preference, for which no file
    // exists, and take the next language of the list.
    const QStringList languages = locale.uiLanguages();
    for (const QString &name : languages) {
        const QLocale language(name);
        if (language.language() == QLocale::English || language.language() == QLocale::C) {
            // English needs a translation only for the plural forms of texts with a count.
            installTranslator(app, programTranslatorName, QLocale(QLocale::English),
                              QStringLiteral("reelbatcher"), QStringLiteral(":/i18n"));
            return {};
        }
        if (!installTranslator(app, programTranslatorName, language, QStringLiteral("reelbatcher"),
                               QStringLiteral(":/i18n")))
            continue;
        installTranslator(app, qtTranslatorName, language, QStringLiteral("qtbase"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        return QLocale::languageToCode(language.language());
    }
    return {};
}
