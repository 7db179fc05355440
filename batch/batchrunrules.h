#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <sys/types.h>

// The rules that every place a batch runs follows, and every line of its report. Each report
// line ends with a carriage return.
namespace BatchRunRules {

// The operating-system version text's last 8 characters, trimmed, of them the first 5.
QString versionTag(const QString &osVersionText);
// Whether a failure is reported with the Full Disk Access advice: only on macOS (as
// QSysInfo::productType() names it), for an exit status above 0 and a tag at or above "10.14".
bool advisesFullDiskAccess(const QString &productType, const QString &versionTag, int exitStatus);

QString noFolderReport();
QString sameFileReport(const QString &displayPath);
QString failureReport(int exitStatus, const QString &output, bool fullDiskAccessAdvice);
QString outputCollisionReport(const QString &displayPath, const QString &outputPath);
QString outputIsSourceReport(const QString &displayPath, const QString &outputPath);
QString stoppedReport();

// Failures of GNU parallel and of the way to other computers.
QString parallelMissingReport();
QString parallelFailureReport(const QString &reason);
QString jobLostReport(const QString &displayPath, const QString &parallelOutput);
QString toolMissingReport(const QString &tool, const QString &package);
QString loginFileReport(const QString &loginFile, const QString &reason);
QString noLoginReport(const QString &loginFile);
// A computer that could not be reached, with ssh's reason.
struct UnreachableHost
{
    QString host;
    QString reason;
    bool operator==(const UnreachableHost &) const = default;
};
QString noComputerReport(const QString &loginFile, const QList<UnreachableHost> &hosts,
                         const QStringList &displayPaths);
QString someComputersDownReport(const QList<UnreachableHost> &hosts);
QString hostLine(const QString &host);

// The entries that a run would take up: not empty and without a mark.
int entriesToConvert(const QStringList &theFiles);

// What an exit status 0 left behind at the output path.
enum class OutputCheck
{
    Written,
    Missing,
    Empty
};
OutputCheck checkOutputFile(const QString &plainPath);
QString missingOutputReport(const QString &displayPath, OutputCheck check, const QString &output);

// A file as the file system knows it, whatever spelling of its path led there.
struct FileIdentity
{
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const FileIdentity &) const = default;
};
std::optional<FileIdentity> fileIdentity(const QString &plainPath);
// The source files of the entries that a run will convert (those without a mark): no output
// may overwrite one of them.
QList<FileIdentity> sourcesToConvert(const QStringList &entries);
// Whether two plain paths reach one existing file (links, "..", hard links).
bool namesSameFile(const QString &plainPathA, const QString &plainPathB);

// The count of entries still to come after entry `index`, in the language's plural form: empty
// when none.
QString remainingCountText(qsizetype lastIndex, qsizetype index);
// "Conversion has finished. N movies converted.", in the language's plural form.
QString finishedText(qsizetype entryCount);

// Whether anything is at the path; also true for a link whose target is missing, as writing
// through it would create a file.
bool pathExists(const QString &plainPath);

// Whether a file is refused because its output path names the source itself.
bool refusedAsSameFile(const QString &sourceShellPath, const QString &outputPath);

} // namespace BatchRunRules
