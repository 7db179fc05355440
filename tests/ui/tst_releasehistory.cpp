// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/buildsettings.h"

#include <QDate>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTest>

namespace {

// One release of the history as the about window shows it.
struct Release
{
    QString version;
    QString date;
    // Filled by parseReleases and compared with the age of the release in
    // dateFormAndEmptyLineByAge.
    bool emptyLineAfterDate = false;
    // Holds at least one line in a parsed release and no empty one, because an empty line ends the
    // list.
    QStringList lines;
};

// Gives an empty string when the file cannot be opened, the same as for an empty file;
// initTestCase fails on both.
QString historyText()
{
    QFile file(QStringLiteral(RELEASE_HISTORY_FILE));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// Reads "v<number>", "(<date>)", an optional empty line, the change lines and the closing empty
// line of every release. Returns an empty list at the first line that breaks that shape.
QList<Release> parseReleases(const QString &text)
{
    static const QRegularExpression versionLine(QStringLiteral("^v\\d+\\.\\d+$"));
    // A text ending in "\n\n" splits into the change lines and two empty strings. The last of
    // these only marks the final line end and is taken off below; the other stays as the closing
    // empty line of the oldest release.
    QStringList lines = text.split(QLatin1Char('\n'));
    if (lines.isEmpty() || !lines.takeLast().isEmpty())
        return {};

    QList<Release> releases;
    qsizetype at = 0;
    while (at < lines.size()) {
        Release release;
        release.version = lines[at++];
        // The second condition guards the read of the date line, for a text that ends right after
        // a version.
        if (!versionLine.match(release.version).hasMatch() || at >= lines.size())
            return {};
        // The date is taken as it stands; its form is left to parseDate and the tests.
        release.date = lines[at++];
        // Only one empty line is skipped. A second one stops the loop below at once, so the
        // release has no change lines and the whole text is refused.
        if (at < lines.size() && lines[at].isEmpty()) {
            release.emptyLineAfterDate = true;
            ++at;
        }
        while (at < lines.size() && !lines[at].isEmpty())
            release.lines << lines[at++];
        // Reaching the end here means that the closing empty line is missing.
        if (at >= lines.size() || release.lines.isEmpty())
            return {};
        ++at;
        releases << release;
    }
    return releases;
}

// "(03-Oct-2025)" or "(4-jun-2018)": the month name in either case.
QDate parseDate(const QString &text)
{
    static const QRegularExpression form(
        QStringLiteral("^\\((\\d{1,2})-([A-Za-z]{3})-(\\d{4})\\)$"));
    static const QStringList months{"jan", "feb", "mar", "apr", "may", "jun",
                                    "jul", "aug", "sep", "oct", "nov", "dec"};
    const auto match = form.match(text);
    if (!match.hasMatch())
        return {};
    // An unknown month gives -1 + 1 = 0, which QDate turns into an invalid date; "Jun" is found at
    // 5 and gives 6. An impossible day such as 31-feb is invalid too.
    const int month = months.indexOf(match.captured(2).toLower()) + 1;
    return QDate(match.captured(3).toInt(), month, match.captured(1).toInt());
}

// Makes versions comparable as numbers: "v3.6" gives 306 and "v1.0" gives 100. The text must have
// passed the version pattern of parseReleases, or there may be no second part to read. The order
// holds for minor numbers up to 99, as "v1.100" would equal "v2.0".
int versionOrder(const QString &version)
{
    const QStringList parts = version.mid(1).split(QLatin1Char('.'));
    return parts[0].toInt() * 100 + parts[1].toInt();
}

// The releases at index 0 to 3 must have the newer form of date, empty line and change lines, and
// all older ones must not. A release added at the top moves the others down by one, so this count
// has to grow with it if they keep their form.
constexpr qsizetype NewestStyleCount = 4;

} // namespace

// The history is read and parsed once in initTestCase, and the other tests only read the result.
// Qt Test skips them when initTestCase fails, so they can use the first and last release without
// checking for an empty list.
class TestReleaseHistory : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void utf8WithLfLineEnds();
    void releaseAtEnd_data();
    void releaseAtEnd();
    void versionsAndDatesDescend();
    void dateFormAndEmptyLineByAge();
    void changeLinesByAge();
    void descriptionAfterFirstRelease_data();
    void descriptionAfterFirstRelease();
    void descriptionShape();
    void noClosingBlock();
    void newestReleaseAgreesWithThePackage();

private:
    QString m_text;
    // In the order of the file, newest first.
    QList<Release> m_releases;
};

void TestReleaseHistory::initTestCase()
{
    m_text = historyText();
    // Checked before parsing so that a missing file is reported by its path and not as a wrong
    // number of releases.
    QVERIFY2(!m_text.isEmpty(), RELEASE_HISTORY_FILE);
    m_releases = parseReleases(m_text);
    // Also catches a malformed text, for which the parser returns no releases. The index 26 in
    // releaseAtEnd_data depends on this number.
    QCOMPARE(m_releases.size(), 27);
}

// Works on the raw bytes, because QString::fromUtf8 replaces malformed input without reporting it.
void TestReleaseHistory::utf8WithLfLineEnds()
{
    QFile file(QStringLiteral(RELEASE_HISTORY_FILE));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    auto decoder = QStringDecoder(QStringDecoder::Utf8);
    // The decoder does its work when its result is converted to a QString, so hasError() has a
    // meaning only after this line.
    const QString decoded = decoder(bytes);
    QVERIFY(!decoder.hasError());
    QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
    QVERIFY(!bytes.contains('\r'));
    QVERIFY(decoded.endsWith(QLatin1String("\n\n")));
}

void TestReleaseHistory::releaseAtEnd_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("date");

    QTest::newRow("newest") << 0 << "v3.6"
                            << "(01-Dec-2026)";
    // Index 26 is the last of the 27 releases. The dates are compared as text, so the lower-case
    // month counts here.
    QTest::newRow("oldest") << 26 << "v1.0"
                            << "(24-jun-2011)";
}

void TestReleaseHistory::releaseAtEnd()
{
    QFETCH(int, index);
    QFETCH(QString, version);
    QFETCH(QString, date);
    QCOMPARE(m_releases.at(index).version, version);
    QCOMPARE(m_releases.at(index).date, date);
}

// Both comparisons are strict, so a repeated version or two releases on one day fail as well.
void TestReleaseHistory::versionsAndDatesDescend()
{
    for (qsizetype i = 0; i < m_releases.size(); ++i) {
        const Release &release = m_releases[i];
        const QDate date = parseDate(release.date);
        // Must come before the comparison of dates, where an invalid QDate would count as earlier
        // than a valid one. The newer date was checked in the previous pass.
        QVERIFY2(date.isValid(), qPrintable(release.version + " " + release.date));
        if (i == 0)
            continue;
        const Release &newer = m_releases[i - 1];
        QVERIFY2(versionOrder(release.version) < versionOrder(newer.version),
                 qPrintable(release.version));
        QVERIFY2(date < parseDate(newer.date), qPrintable(release.version));
    }
}

void TestReleaseHistory::dateFormAndEmptyLineByAge()
{
    // Two digits and a capital are required here, so "(04-Jun-2018)" fits this form only and
    // "(4-jun-2018)" fits the older one only.
    static const QRegularExpression recentDate(
        QStringLiteral("^\\(\\d{2}-[A-Z][a-z]{2}-\\d{4}\\)$"));
    static const QRegularExpression olderDate(QStringLiteral("^\\(\\d{1,2}-[a-z]{3}-\\d{4}\\)$"));
    for (qsizetype i = 0; i < m_releases.size(); ++i) {
        const Release &release = m_releases[i];
        const bool recent = i < NewestStyleCount;
        QCOMPARE(release.emptyLineAfterDate, recent);
        const auto &form = recent ? recentDate : olderDate;
        QVERIFY2(form.match(release.date).hasMatch(), qPrintable(release.date));
    }
}

void TestReleaseHistory::changeLinesByAge()
{
    static const QRegularExpression recentChange(QStringLiteral("^- (Fixed|Added|Changed): \\S"));
    for (qsizetype i = 0; i < m_releases.size(); ++i) {
        const Release &release = m_releases[i];
        const bool recent = i < NewestStyleCount;
        for (const QString &line : release.lines) {
            QCOMPARE(line.trimmed(), line);
            // Checks both ways: a recent line without one of the three words fails, and so does an
            // older line that has one.
            QVERIFY2(recentChange.match(line).hasMatch() == recent,
                     qPrintable(release.version + ": " + line));
        }
    }
}

void TestReleaseHistory::descriptionAfterFirstRelease_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("beginning");

    QTest::newRow("initial release") << 0 << "Initial release.";
    QTest::newRow("purpose") << 2 << "Its purpose is to:";
    QTest::newRow("front end") << 3 << "- ";
    QTest::newRow("own queue") << 4 << "- ";
    QTest::newRow("titles kept") << 5 << "- ";
    QTest::newRow("note 1") << 6 << "Note 1:";
    QTest::newRow("note 2") << 7 << "Note 2:";
    QTest::newRow("note 3") << 8 << "Note 3:";
}

void TestReleaseHistory::descriptionAfterFirstRelease()
{
    QFETCH(int, line);
    QFETCH(QString, beginning);
    const QStringList &lines = m_releases.last().lines;
    QVERIFY(line < lines.size());
    QVERIFY2(lines[line].startsWith(beginning), qPrintable(lines[line]));
}

void TestReleaseHistory::descriptionShape()
{
    const QStringList &lines = m_releases.last().lines;
    // Comes first because a failed QCOMPARE leaves the function, which keeps the indexes up to 9
    // in range.
    QCOMPARE(lines.size(), 10);
    QCOMPARE(lines[0], QStringLiteral("Initial release."));
    QVERIFY2(lines[1].contains(QLatin1String("ReelBatcher")), qPrintable(lines[1]));
    QVERIFY2(lines[3].contains(QLatin1String("HandBrakeCLI")), qPrintable(lines[3]));
    QVERIFY2(lines[4].contains(QLatin1String("queue")), qPrintable(lines[4]));
    QVERIFY2(lines[5].contains(QLatin1String("titles")), qPrintable(lines[5]));
    QVERIFY2(!lines[9].startsWith(QLatin1String("Note")) && lines[9].size() > 20,
             qPrintable(lines[9]));
}

void TestReleaseHistory::noClosingBlock()
{
    // A run of 37 or more dashes anywhere in the text fails; shorter runs pass.
    QVERIFY(!m_text.contains(QString(37, QLatin1Char('-'))));
}

// The about window dates its years (through the build) and the newest release from this file; the
// package's changelog, its metainfo and its copyright years say the same.
void TestReleaseHistory::newestReleaseAgreesWithThePackage()
{
    const QDate newest = parseDate(m_releases.constFirst().date);
    QVERIFY(newest.isValid());
    QCOMPARE(BuildSettings::releaseYear, newest.year());
    // An unreadable file gives an empty text, so the match after it fails with the path as its
    // message.
    const auto read = [](const char *path) {
        QFile file(QString::fromUtf8(path));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    };

    // Takes the first sign-off line of the changelog, so its newest entry has to be on top. A line
    // ending in "Tue, 01 Dec 2026 " and a time gives "01 Dec 2026"; the weekday is not compared.
    const QRegularExpression changelogDate(
        QStringLiteral("^ -- .*  \\w{3}, (\\d{2} \\w{3} \\d{4}) "),
        QRegularExpression::MultilineOption);
    const QRegularExpressionMatch signedOff = changelogDate.match(read(CHANGELOG_FILE));
    QVERIFY2(signedOff.hasMatch(), CHANGELOG_FILE);
    // The month name is English whatever the language of the system.
    QCOMPARE(QLocale(QLocale::English).toDate(signedOff.captured(1), QStringLiteral("dd MMM yyyy")),
             newest);

    // Reads the first release element whose date directly follows its version; the version itself
    // is not compared.
    const QRegularExpression metainfoDate(
        QStringLiteral("<release version=\"[^\"]*\" date=\"([^\"]*)\""));
    const QRegularExpressionMatch released = metainfoDate.match(read(METAINFO_FILE));
    QVERIFY2(released.hasMatch(), METAINFO_FILE);
    QCOMPARE(QDate::fromString(released.captured(1), Qt::ISODate), newest);

    const QRegularExpression years(QStringLiteral("^Copyright: 2011-(\\d{4}) "),
                                   QRegularExpression::MultilineOption);
    auto matches = years.globalMatch(read(COPYRIGHT_FILE));
    // Without this check a file with no matching line would pass, since the loop would not run.
    QVERIFY2(matches.hasNext(), COPYRIGHT_FILE);
    while (matches.hasNext())
        QCOMPARE(matches.next().captured(1).toInt(), newest.year());
}

// Needs no display, as the tests only handle texts and dates.
QTEST_GUILESS_MAIN(TestReleaseHistory)
#include "tst_releasehistory.moc"
