// SPDX-License-Identifier: GPL-3.0-or-later
#include "intake/videofiletypes.h"

#include <QFile>
#include <QMimeDatabase>
#include <QTest>

#include <algorithm>

namespace {

// The value of a key in the launcher's [Desktop Entry] group.
QString desktopValue(const QString &key)
{
    // The path comes from the environment. A file that cannot be opened gives an empty value, just
    // like a missing key, and the comparisons in the tests then fail.
    QFile file(qEnvironmentVariable("DESKTOP_FILE"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    // The equals sign belongs to the prefix, so that "Icon" does not match a longer key or a
    // translated one such as "Icon[de]". The first match in the file wins.
    const QString prefix = key + u'=';
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(prefix))
            return line.mid(prefix.size());
    }
    return QString();
}

QStringList listedMimeTypes()
{
    // The list in a launcher ends with a semicolon, which would otherwise add an empty last type.
    return desktopValue(QStringLiteral("MimeType")).split(u';', Qt::SkipEmptyParts);
}

} // namespace

// Holds the launcher, the program's own type table and the MIME database against each other, so
// that a type added to or removed from only one of them is noticed.
class TestDesktopEntry : public QObject
{
    Q_OBJECT

private slots:
    void startsTheProgramWithFiles();
    void listsTheTypesThatTheProgramOffers();
    void everyListedTypeIsTaken_data();
    void everyListedTypeIsTaken();
    void dialogFilterNamesTheSameTypes();
};

void TestDesktopEntry::startsTheProgramWithFiles()
{
    QCOMPARE(desktopValue("Exec"), "reelbatcher %F");
    QCOMPARE(desktopValue("Icon"), "org.reelbatcher.ReelBatcher");
}

void TestDesktopEntry::listsTheTypesThatTheProgramOffers()
{
    QStringList listed = listedMimeTypes();
    QStringList offered = FileTypes1::offeredMimeTypes();
    // Sorting makes the order irrelevant, but a type listed twice on one side still fails.
    listed.sort();
    offered.sort();
    QCOMPARE(listed, offered);
}

void TestDesktopEntry::everyListedTypeIsTaken_data()
{
    QTest::addColumn<QString>("mimeType");
    const QStringList types = listedMimeTypes();
    // Without this check an empty list would give no rows, and nothing would be tested.
    QVERIFY(!types.isEmpty());
    for (const QString &type : types)
        QTest::newRow(qPrintable(type)) << type;
}

void TestDesktopEntry::everyListedTypeIsTaken()
{
    QFETCH(QString, mimeType);
    const QMimeType type = QMimeDatabase().mimeTypeForName(mimeType);
    QVERIFY2(type.isValid(), "unknown to the MIME database");
    // The database also finds a type by an alias and then returns its main name, so an alias in
    // the launcher fails here.
    QCOMPARE(type.name(), mimeType);
    // A type without suffixes would pass the loop below without a single check.
    QVERIFY(!type.suffixes().isEmpty());
    const FileTypes1 types;
    for (const QString &suffix : type.suffixes())
        QVERIFY2(types.isVideoFile(QStringLiteral("/nowhere/clip.") + suffix), qPrintable(suffix));
}

void TestDesktopEntry::dialogFilterNamesTheSameTypes()
{
    const QMimeDatabase database;
    const FileTypes1 types;
    const QStringList filter = types.filterExtensions();
    const QStringList listed = listedMimeTypes();
    for (const QString &type : listed)
        for (const QString &suffix : database.mimeTypeForName(type).suffixes())
            QVERIFY2(filter.contains(u'.' + suffix), qPrintable(suffix));
    // Beyond those, only extensions of the fixed table that the database does not know.
    for (const QString &extension : filter) {
        // The extension is looked up as a file name, ".avi" as "x.avi". One extension can belong
        // to several types, and one listed type among them is enough; an empty result means that
        // the database does not know it.
        const QList<QMimeType> byName = database.mimeTypesForFileName(u'x' + extension);
        const bool ofListedType =
            std::any_of(byName.cbegin(), byName.cend(),
                        [&listed](const QMimeType &type) { return listed.contains(type.name()); });
        QVERIFY2(ofListedType || (byName.isEmpty() && types.allExtensions().contains(extension)),
                 qPrintable(extension));
        // The filter must not offer a file that intake would then turn away. The path does not
        // exist, so the name alone decides.
        QVERIFY2(types.isVideoFile(QStringLiteral("/nowhere/clip") + extension),
                 qPrintable(extension));
    }
}

QTEST_GUILESS_MAIN(TestDesktopEntry)
#include "tst_desktopentry.moc"
