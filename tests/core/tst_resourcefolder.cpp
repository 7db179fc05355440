// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/resourcefolder.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

// Builds up install layouts step by step in a temporary folder and checks which resource folder is
// named; with neither candidate on disk, the answer is the one beside the executable.
class TestResourceFolder : public QObject
{
    Q_OBJECT

private slots:
    void resourceFolderBesideExecutableOrInstalled();
};

void TestResourceFolder::resourceFolderBesideExecutableOrInstalled()
{
    QTemporaryDir prefix;
    QVERIFY(prefix.isValid());
    const QString bin = prefix.filePath("bin");
    QVERIFY(QDir().mkpath(bin));
    QCOMPARE(resourceFolderFor(bin), bin + "/resources");

    QVERIFY(QDir().mkpath(prefix.filePath("share/reelbatcher")));
    QCOMPARE(resourceFolderFor(bin), prefix.filePath("share/reelbatcher"));

    // Both folders exist now, so this shows that the one beside the executable wins.
    QVERIFY(QDir().mkpath(bin + "/resources"));
    QCOMPARE(resourceFolderFor(bin), bin + "/resources");
}

QTEST_GUILESS_MAIN(TestResourceFolder)
#include "tst_resourcefolder.moc"
