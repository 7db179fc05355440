// SPDX-License-Identifier: GPL-3.0-or-later
#include "presentation/aboutcontent.h"

#include "core/app.h"
#include "core/buildsettings.h"
#include "core/regularfile.h"

#include <QCoreApplication>

namespace {
const QChar lineBreak = QLatin1Char('\r');
constexpr int firstReleaseYear = 2011;
constexpr int ruleLength = 37;
} // namespace

namespace AboutContent {

QString headline(int lastYear)
{
    QString years = QString::number(firstReleaseYear);
    // 2011 or an earlier year gives "2011" alone; 2024 gives "2011-2024".
    if (lastYear > firstReleaseYear)
        years += QLatin1Char('-') + QString::number(lastYear);
    return QStringLiteral("ReelBatcher v") + App::versionText() + lineBreak + lineBreak + years +
           lineBreak + QString::fromUtf8(BuildSettings::makerName);
}

QString readReleaseHistory(const QString &path)
{
    const std::optional<QByteArray> bytes = readRegularFile(path, 16 * 1024 * 1024);
    // A failed read gives the same empty text as an empty file, and longText then adds no line
    // break for it.
    if (!bytes)
        return {};
    QString text = QString::fromUtf8(*bytes);
    // Pairs go first: were the lone line feeds replaced before them, "\r\n" would become two
    // carriage returns and show an empty line after each line.
    text.replace(QLatin1String("\r\n"), QString(lineBreak));
    text.replace(QLatin1Char('\n'), lineBreak);
    return text;
}

QString closingBlock()
{
    // The count and character constructor repeats the dash 37 times.
    return QString(ruleLength, QLatin1Char('-')) + lineBreak +
           QString::fromUtf8(BuildSettings::makerNotice) + lineBreak +
           QString::fromUtf8(BuildSettings::iconCredit) + lineBreak +
           QCoreApplication::translate(
               "AboutContent",
               "ReelBatcher comes without any warranty; you use it at your own risk.") +
           lineBreak + QString::fromUtf8(BuildSettings::contactLine) + lineBreak + lineBreak;
}

QString longText(const QString &osVersion, const QString &toolPath, const QString &history)
{
    QString text = QCoreApplication::translate("AboutContent", "Linux version : ") + osVersion +
                   lineBreak + QCoreApplication::translate("AboutContent", "using : ") + toolPath +
                   lineBreak + lineBreak + history;
    // The closing block begins with its rule of dashes, which needs a line of its own. An empty
    // history needs no break, as the text already ends with two.
    if (!history.isEmpty() && !history.endsWith(lineBreak))
        text += lineBreak;
    return text + closingBlock();
}

} // namespace AboutContent
