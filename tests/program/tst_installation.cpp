// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/updatecheck.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// Installs the build tree into a temporary prefix with CMake's install step, then checks what
// landed there: the program, its update check helper if one was built, and the data, desktop,
// manual and icon files. CMAKE_COMMAND, BUILD_DIR and ICON_SOURCE_DIR have to be set in the
// environment of the test. The checks share one prefix, which goes away with its contents when the
// method ends.
class TestInstallation : public QObject
{
    Q_OBJECT

private slots:
    void installsIntoStandardPlaces();
};

void TestInstallation::installsIntoStandardPlaces()
{
    QTemporaryDir prefix;
    QVERIFY(prefix.isValid());
    QProcess install;
    // The errors of the install step join its normal output, so the text shown by a failed check
    // below also holds the reason.
    install.setProcessChannelMode(QProcess::MergedChannels);
    install.start(qEnvironmentVariable("CMAKE_COMMAND"),
                  {"--install", qEnvironmentVariable("BUILD_DIR"), "--prefix", prefix.path()});
    QTRY_COMPARE_WITH_TIMEOUT(install.state(), QProcess::NotRunning, 120000);
    QVERIFY2(install.exitStatus() == QProcess::NormalExit && install.exitCode() == 0,
             install.readAll().constData());

    const QFileInfo program(prefix.filePath("bin/reelbatcher"));
    QVERIFY(program.isFile());
    QVERIFY(program.isExecutable());
    // The installed program finds its update check's helper, which starts: without an address it
    // ends with its status for a wrong call.
    if (UPDATE_CHECK_BUILT) {
        // The helper is looked up from the folder of the installed program, here bin, so this also
        // checks that the two places fit together after an installation.
        const QString helper = updateCheckProgramFor(program.path());
        QCOMPARE(helper, prefix.filePath("libexec/reelbatcher/reelbatcher-update-check"));
        QVERIFY(QFileInfo(helper).isExecutable());
        QProcess started;
        started.start(helper, {});
        QTRY_COMPARE_WITH_TIMEOUT(started.state(), QProcess::NotRunning, 60000);
        QCOMPARE(started.exitStatus(), QProcess::NormalExit);
        QCOMPARE(started.exitCode(), 2);
    }
    QVERIFY(QFileInfo(prefix.filePath("share/reelbatcher/defaultpresets.txt")).isFile());
    QVERIFY(QFileInfo(prefix.filePath("share/applications/org.reelbatcher.ReelBatcher.desktop"))
                .isFile());
    QVERIFY(QFileInfo(prefix.filePath("share/metainfo/org.reelbatcher.ReelBatcher.metainfo.xml"))
                .isFile());
    QVERIFY(QFileInfo(prefix.filePath("share/man/man1/reelbatcher.1")).isFile());
    // The desktop files are not resources of the program.
    QVERIFY(!QFileInfo::exists(prefix.filePath("share/reelbatcher/linux")));

    // Every drawn size of the icon lands in its hicolor folder.
    const QString icons = qEnvironmentVariable("ICON_SOURCE_DIR");
    QDirIterator drawn(icons, {"org.reelbatcher.ReelBatcher.*"}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (drawn.hasNext()) {
        // The path below the icon source folder is kept, so a drawing that lies in a subfolder
        // there has to lie in the same subfolder of hicolor.
        const QString relative = QDir(icons).relativeFilePath(drawn.next());
        QVERIFY2(QFileInfo(prefix.filePath("share/icons/hicolor/" + relative)).isFile(),
                 qPrintable(relative));
    }
}

QTEST_GUILESS_MAIN(TestInstallation)
#include "tst_installation.moc"
