// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/app.h"
#include "core/translations.h"
#include "presentation/accesskeys.h"
#include "ui/aboutwindow.h"
#include "ui/mainwindow.h"
#include "ui/menubar.h"
#include "ui/messagewindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>

namespace {

// The caption of a label, button, action or menu, found by its object name in any of the
// given owners.
QString captionOf(const QList<const QObject *> &owners, const QString &name)
{
    // The first owner that has a child of this name decides; the owner itself is not searched,
    // only what lies below it.
    for (const QObject *owner : owners) {
        // Menus are tried first because a QMenu keeps its caption as a title. The general search
        // below would find it too, but would read an empty "text" from it.
        if (const auto *menu = owner->findChild<QMenu *>(name))
            return menu->title();
        // The "text" property serves labels, buttons and actions alike, without a cast for each.
        if (const QObject *object = owner->findChild<QObject *>(name))
            return object->property("text").toString();
    }
    // A name that is not found comes back inside the text, so the failed comparison shows which
    // one it was.
    return QStringLiteral("<no %1>").arg(name);
}

} // namespace

// Each test installs a language first and builds its windows after that, then compares the
// captions they show. The translation belongs to the one application object that all tests share,
// so cleanup has to take it back.
class TestTranslatedWindows : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void mainWindowInGerman_data();
    void mainWindowInGerman();
    void otherWindowsInGerman();
    void standardButtonsInGerman();
    void untranslatedCaptionsStayEnglish();
};

// Qt Test calls this after each test and each data row, also after a failed one, so no language
// carries over to the next.
void TestTranslatedWindows::cleanup()
{
    installTranslations(*qApp, QLocale(QLocale::English));
}

// Each row pairs an object name with the exact German caption. The "&" is part of it, so a moved
// access key fails the test as well as a changed word.
void TestTranslatedWindows::mainWindowInGerman_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");

    QTest::newRow("preset caption") << "StaticText181"
                                    << "&Voreinstellung wählen";
    QTest::newRow("format caption") << "StaticText1811"
                                    << "Filme &konvertieren in";
    QTest::newRow("save into") << "StaticText18"
                               << "Speichern in";
    QTest::newRow("or") << "StaticText1812"
                        << "oder";
    QTest::newRow("folder button") << "PushButton1"
                                   << "O&rdner auswählen...";
    QTest::newRow("save in source") << "cbSaveInSource"
                                    << "&Im Quellordner speichern";
    QTest::newRow("auto-crop") << "cbCrop"
                               << "&Automatisch zuschneiden";
    QTest::newRow("process") << "tbProcess"
                             << "Verarbeiten";
    QTest::newRow("start over") << "tbStartOver"
                                << "Neu beginnen";
    QTest::newRow("toolbar stretch") << "ToolItem2"
                                     << "Unbenannt";
    // The menus of the bar each have a letter of their own: d, b, o, f, h and s.
    QTest::newRow("file menu") << "FileMenu"
                               << "&Datei";
    QTest::newRow("edit menu") << "EditMenu"
                               << "&Bearbeiten";
    QTest::newRow("options menu") << "OptionsMenu"
                                  << "&Optionen";
    QTest::newRow("include subfolders") << "OptionsIncludeSubfolders"
                                        << "Un&terordner einbeziehen";
    QTest::newRow("window menu") << "WindowMenu"
                                 << "&Fenster";
    QTest::newRow("help menu") << "HelpMenu"
                               << "&Hilfe";
    QTest::newRow("options menu") << "OptionsMenu"
                                  << "&Optionen";
    QTest::newRow("batch menu") << "BatchMenu"
                                << "&Stapel";
    QTest::newRow("stop") << "BatchStop"
                          << "&Anhalten";
    QTest::newRow("process item") << "BatchProcess"
                                  << "&Verarbeiten";
    QTest::newRow("add files") << "FileOpenFile"
                               << "&Dateien hinzufügen...";
    QTest::newRow("add a folder") << "FileOpenFolder"
                                  << "&Ordner hinzufügen...";
    QTest::newRow("quit") << "FileQuit"
                          << "&Beenden";
    QTest::newRow("undo") << "EditUndo"
                          << "&Rückgängig";
    // Within the Edit menu the letters differ too: r, s, k, i, l and a. "Aus&schneiden" takes its
    // s, while a belongs to "&Alles auswählen".
    QTest::newRow("cut") << "EditCut"
                         << "Aus&schneiden";
    QTest::newRow("copy") << "EditCopy"
                          << "&Kopieren";
    QTest::newRow("paste") << "EditPaste"
                           << "E&infügen";
    QTest::newRow("delete") << "EditClear"
                            << "&Löschen";
    QTest::newRow("select all") << "EditSelectAll"
                                << "&Alles auswählen";
    QTest::newRow("about") << "About"
                           << "&Über ReelBatcher...";
    QTest::newRow("manual") << "HelpHelp"
                            << "&Handbuch ...";
}

void TestTranslatedWindows::mainWindowInGerman()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);

    // The returned name shows which translation was taken. A locale with a country still gives
    // plain "de", and the tests below expect the same for Austria and Switzerland.
    QCOMPARE(installTranslations(*qApp, QLocale(QLocale::German, QLocale::Germany)),
             QStringLiteral("de"));
    // The windows are built anew for each row. They are destroyed in reverse order, so the window
    // goes before the menus it uses and the state behind both goes last.
    App app;
    MenuBar1 menus(app);
    Window1 w(app);
    w.useMenus(menus);

    // The window is searched before the menu bar object, so a row can name a control, a menu or an
    // action without saying where it lives.
    QCOMPARE(captionOf({&w, &menus}, name), caption);
}

void TestTranslatedWindows::otherWindowsInGerman()
{
    QCOMPARE(installTranslations(*qApp, QLocale(QLocale::German, QLocale::Austria)),
             QStringLiteral("de"));
    App app;
    MenuBar1 menus(app);
    Window1 w(app);
    w.useMenus(menus);

    Splash about(app, menus);
    // The title carries no "&", unlike the menu item "&Über ReelBatcher..." that has the same
    // words.
    QCOMPARE(about.windowTitle(), QStringLiteral("Über ReelBatcher..."));
    // The access key is taken out of the button texts here, so only the words are fixed and the
    // letter may change.
    QCOMPARE(withoutAccessKey(about.btnDonate->text()), QStringLiteral("Spenden..."));
    QCOMPARE(withoutAccessKey(about.PushButton1->text()), QStringLiteral("Schließen"));
    // Only the about window is searched, so the File menu has to be found below it and not in the
    // main window.
    QCOMPARE(captionOf({&about}, QStringLiteral("FileMenu")), QStringLiteral("&Datei"));

    // Declared after the main window that it is given, so it is destroyed before it.
    Message message(app, menus, &w);
    QCOMPARE(withoutAccessKey(message.PushButton2->text()), QStringLiteral("Abbrechen"));
}

// Qt's own translation comes with the program's, so standard dialogs speak the same language.
void TestTranslatedWindows::standardButtonsInGerman()
{
    QCOMPARE(installTranslations(*qApp, QLocale(QLocale::German, QLocale::Switzerland)),
             QStringLiteral("de"));
    // These buttons get their texts from Qt, so no window of the program is needed.
    QDialogButtonBox buttons(QDialogButtonBox::Cancel | QDialogButtonBox::Close);
    // Removing the "&" lets the comparison hold whether or not Qt gives the button an access key.
    QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text().remove(u'&'),
             QStringLiteral("Abbrechen"));
    QCOMPARE(buttons.button(QDialogButtonBox::Close)->text().remove(u'&'),
             QStringLiteral("Schließen"));
}

// The test translation "eo" covers "Save into" and "&File" only.
void TestTranslatedWindows::untranslatedCaptionsStayEnglish()
{
    // The language counts as installed although it covers only two texts; the rest of the test
    // checks what happens to the others.
    QCOMPARE(installTranslations(*qApp, QLocale(QLocale::Esperanto)), QStringLiteral("eo"));
    App app;
    MenuBar1 menus(app);
    Window1 w(app);
    w.useMenus(menus);

    QCOMPARE(w.StaticText18->text(), QStringLiteral("Konservi en"));
    QCOMPARE(captionOf({&w}, QStringLiteral("FileMenu")), QStringLiteral("&Dosiero"));

    using Key = MessageCatalogue::Key;
    // The expected words come from the catalogue of English texts, so a new English wording needs
    // no change here. The access key is left out of the comparison.
    QCOMPARE(withoutAccessKey(w.cbCrop->text()), MessageCatalogue::englishText(Key::ltAutoCrop));
    QCOMPARE(withoutAccessKey(w.StaticText181->text()),
             MessageCatalogue::englishText(Key::ltPresetSelect));
    // Here the "&" is compared too: an untranslated menu keeps its English access key along with
    // its words.
    QCOMPARE(captionOf({&w}, QStringLiteral("EditMenu")), QStringLiteral("&Edit"));
    QCOMPARE(menus.FileQuit->text(), QStringLiteral("&Quit"));
}

// Creates the QApplication that the windows need and on which the translations are installed.
QTEST_MAIN(TestTranslatedWindows)
#include "tst_translatedwindows.moc"
