// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/accesskeys.h"

#include <QTest>

// Checks how captions get their access keys, the letters marked with "&", and how a marked caption
// is read back. Captions are assigned as a group, because a letter used by one is closed to the
// others, as are letters already taken elsewhere. Reading back gives the key and the text without
// its mark. Both tests take their cases from rows of captions and expected results.
class TestAccessKeys : public QObject
{
    Q_OBJECT

private slots:
    void marked_data();
    void marked();
    void keyAndShownText_data();
    void keyAndShownText();
};

void TestAccessKeys::marked_data()
{
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QString>("taken");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("first letters")
        << QStringList{"Add files...", "Where batches run..."} << QString()
        << QStringList{"&Add files...", "&Where batches run..."};
    // "a" belongs to the first caption, and both "Add" and "a" start with it, so "folder" supplies
    // the key.
    QTest::newRow("a clash moves to the next word")
        << QStringList{"Add files...", "Add a folder..."} << QString()
        << QStringList{"&Add files...", "Add a &folder..."};
    // The mark on the later caption counts before the first one chooses: "s" is gone, so "Select
    // Folder..." goes to "f".
    QTest::newRow("marked captions keep their key and reserve it")
        << QStringList{"Select Folder...", "&Save into"} << QString()
        << QStringList{"Select &Folder...", "&Save into"};
    QTest::newRow("no free word start: any free letter")
        << QStringList{"or"} << QString("o") << QStringList{"o&r"};
    QTest::newRow("letters taken by the menu bar")
        << QStringList{"Edit"} << QString("e") << QStringList{"E&dit"};
    // The caption comes back unmarked rather than sharing a letter.
    QTest::newRow("no free letter at all")
        << QStringList{"or"} << QString("or") << QStringList{"or"};
    QTest::newRow("case does not count")
        << QStringList{"Choose a preset", "convert movies to"} << QString()
        << QStringList{"&Choose a preset", "convert &movies to"};
    QTest::newRow("letters beyond ASCII")
        << QStringList{"Édition"} << QString() << QStringList{"&Édition"};
    // "Ricomincia" has no free letter except "r", which the first caption would hold. That one can
    // move: "i" is taken, so it goes on to "t" and leaves "r" free.
    QTest::newRow("a caption without a free letter takes one over from one that can move")
        << QStringList{"Ritaglio automatico", "Ricomincia"} << QString("aciomn")
        << QStringList{"Ri&taglio automatico", "&Ricomincia"};
    QTest::newRow("a marked caption keeps its letter, which no other takes over")
        << QStringList{"&Ab", "ba", "a"} << QString() << QStringList{"&Ab", "&ba", "a"};
    // "ab" holds "a" and could move only to "b", which the second caption needs, so the third
    // stays without a key.
    QTest::newRow("no take-over from a caption that cannot move")
        << QStringList{"ab", "b", "a"} << QString() << QStringList{"&ab", "&b", "a"};
    // "&&" stands for a shown ampersand and stays; the new mark before "A" makes three in a row.
    QTest::newRow("a literal ampersand is no mark")
        << QStringList{"Q&&A"} << QString("q") << QStringList{"Q&&&A"};
}

void TestAccessKeys::marked()
{
    QFETCH(QStringList, captions);
    QFETCH(QString, taken);
    QFETCH(QStringList, expected);

    QSet<QChar> takenLetters;
    for (const QChar c : taken)
        takenLetters.insert(c);
    QCOMPARE(withAccessKeys(captions, takenLetters), expected);
}

void TestAccessKeys::keyAndShownText_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QChar>("key");
    QTest::addColumn<QString>("shown");

    QTest::newRow("marked") << "Add a &folder..." << QChar(u'f') << "Add a folder...";
    QTest::newRow("upper case") << "&Quit" << QChar(u'q') << "Quit";
    // Without a mark the key is the null character, which is also what an unset QChar gives.
    QTest::newRow("unmarked") << "Process" << QChar() << "Process";
    // The first two signs are the shown ampersand and the third is the mark, so the key is "a" and
    // the text "Q&A". Keys come back in lower case.
    QTest::newRow("literal ampersand") << "Q&&&A" << QChar(u'a') << "Q&A";
}

void TestAccessKeys::keyAndShownText()
{
    QFETCH(QString, caption);
    QFETCH(QChar, key);
    QFETCH(QString, shown);

    QCOMPARE(accessKeyOf(caption), key);
    QCOMPARE(withoutAccessKey(caption), shown);
}

QTEST_GUILESS_MAIN(TestAccessKeys)
#include "tst_accesskeys.moc"
