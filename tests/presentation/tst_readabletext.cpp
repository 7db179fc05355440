// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/readabletext.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Checks the shortening of long reports for the window and the saving of the same text in full.
// readableText() turns the line breaks into line feeds and cuts at a number of characters or
// lines, whichever is passed first, then adds a note that points to the save button.
// saveTextFile() writes the text uncut and returns an error text, empty on success.
class TestReadableText : public QObject
{
    Q_OBJECT

private slots:
    void cut_data();
    void cut();
    void hundredMegabytes();
    void savedWhole();
};

void TestReadableText::cut_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown"); // before the note
    QTest::addColumn<bool>("cut");

    QTest::newRow("short") << "a\rb\r\nc"
                           << "a\nb\nc" << false;
    // Exactly ten characters still fit the limit of 10 that cut() passes; the eleventh in the next
    // row causes the cut.
    QTest::newRow("at the character limit") << QString(10, u'x') << QString(10, u'x') << false;
    QTest::newRow("past the character limit") << QString(11, u'x') << QString(10, u'x') << true;
    QTest::newRow("at the line limit") << "1\r2\r3"
                                       << "1\n2\n3" << false;
    QTest::newRow("past the line limit") << "1\r2\r3\r4"
                                         << "1\n2\n3" << true;
}

void TestReadableText::cut()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QFETCH(bool, cut);
    const ReadableText readable = readableText(text, 10, 3);
    QCOMPARE(readable.cut, cut);
    if (!cut) {
        QCOMPARE(readable.text, shown);
        return;
    }
    // The kept part ends with a line feed of its own, so the note starts at shown.size() + 1.
    QVERIFY2(readable.text.startsWith(shown + u'\n'), qPrintable(readable.text));
    QVERIFY(readable.text.mid(shown.size() + 1).contains("\"Save report...\""));
}

void TestReadableText::hundredMegabytes()
{
    // A refusal that names a message's worth of paths: the window gets a readable part only.
    const QString text = QString(50 * 1024 * 1024, u'x');
    const ReadableText readable = readableText(text);
    QVERIFY(readable.cut);
    // The 200 characters on top of the limit leave room for the line feed and the note.
    QVERIFY(readable.text.size() < ReadableLength::maxCharacters + 200);
    QVERIFY(readable.text.startsWith(QString(ReadableLength::maxCharacters, u'x') + u'\n'));
}

void TestReadableText::savedWhole()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString text = "'/v/a.avi': Error 2\r" + QString(30000, u'y') + "\r\n";
    QCOMPARE(saveTextFile(dir.filePath("report.txt"), text), QString());
    QFile saved(dir.filePath("report.txt"));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    // CR and CR LF both become a single line feed in the file, and the 30000 characters arrive
    // whole.
    QCOMPARE(saved.readAll(), ("'/v/a.avi': Error 2\n" + QString(30000, u'y') + "\n").toUtf8());
    QVERIFY(!saveTextFile(dir.filePath("no folder/report.txt"), text).isEmpty());
}

QTEST_GUILESS_MAIN(TestReadableText)
#include "tst_readabletext.moc"
