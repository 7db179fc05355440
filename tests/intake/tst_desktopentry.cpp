#include "intake/videofiletypes.h"

#include <QFile>
#include <QMimeDatabase>
#include <QTest>

namespace {

// The value of a key in the launcher's [Desktop Entry] group.
QString desktopValue(const QString &key)
{
    QFile file(qEnvironmentVariable("DESKTOP_FILE"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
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
    return desktopValue(QStringLiteral("MimeType")).split(u';', Qt::SkipEmptyParts);
}

} // namespace

class TestDesktopEntry : public QObject
{
    Q_OBJECT

private slots:
    void startsTheProgramWithFiles();
    void everyListedTypeIsTaken_data();
    void everyListedTypeIsTaken();
    void everyVideoExtensionIsListed_data();
    void everyVideoExtensionIsListed();
};

void TestDesktopEntry::startsTheProgramWithFiles()
{
    QCOMPARE(desktopValue("Exec"), "reelbatcher %F");
    QCOMPARE(desktopValue("Icon"), "org.reelbatcher.ReelBatcher");
}

void TestDesktopEntry::everyListedTypeIsTaken_data()
{
    QTest::addColumn<QString>("mimeType");
    const QStringList types = listedMimeTypes();
    QVERIFY(!types.isEmpty());
    for (const QString &type : types)
        QTest::newRow(qPrintable(type)) << type;
}

void TestDesktopEntry::everyListedTypeIsTaken()
{
    QFETCH(QString, mimeType);
    const QMimeType type = QMimeDatabase().mimeTypeForName(mimeType);
    QVERIFY2(type.isValid(), "unknown to the MIME database");
    const QStringList extensions = FileTypes1().allExtensions();
    bool taken = false;
    for (const QString &suffix : type.suffixes())
        taken = taken || extensions.contains(u'.' + suffix, Qt::CaseInsensitive);
    QVERIFY2(taken, "none of its extensions is a video type of the program");
}

void TestDesktopEntry::everyVideoExtensionIsListed_data()
{
    QTest::addColumn<QString>("extension");
    for (const QString &extension : FileTypes1().allExtensions())
        QTest::newRow(qPrintable(extension)) << extension;
}

void TestDesktopEntry::everyVideoExtensionIsListed()
{
    QFETCH(QString, extension);
    const QMimeType type = QMimeDatabase().mimeTypeForFile(QStringLiteral("clip") + extension,
                                                           QMimeDatabase::MatchExtension);
    if (!type.name().startsWith(QStringLiteral("video/")))
        QSKIP("the MIME database files this extension under no video type");
    QVERIFY2(listedMimeTypes().contains(type.name()), qPrintable(type.name()));
}

QTEST_GUILESS_MAIN(TestDesktopEntry)
#include "tst_desktopentry.moc"
