#include "intake/fileintake.h"

#include "core/app.h"
#include "intake/videofiletypes.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <optional>

#include <dirent.h>

namespace {

std::optional<RefusedPath::Reason> reasonFor(NameProblem problem)
{
    switch (problem) {
    case NameProblem::None:
        return std::nullopt;
    case NameProblem::LineBreak:
        return RefusedPath::Reason::LineBreak;
    case NameProblem::Separator:
        return RefusedPath::Reason::Separator;
    case NameProblem::TrailingTilde:
        return RefusedPath::Reason::TrailingTilde;
    case NameProblem::NotUnicode:
        return RefusedPath::Reason::NotUnicode;
    }
    return std::nullopt;
}

QString reasonText(RefusedPath::Reason reason)
{
    switch (reason) {
    case RefusedPath::Reason::LineBreak:
        return QCoreApplication::translate("Intake", "its name holds a line break");
    case RefusedPath::Reason::Separator:
        return QCoreApplication::translate("Intake", "its name holds \"~~~\"");
    case RefusedPath::Reason::TrailingTilde:
        return QCoreApplication::translate("Intake", "its name ends with \"~\"");
    case RefusedPath::Reason::NotUnicode:
        return QCoreApplication::translate("Intake", "its name is not valid UTF-8");
    case RefusedPath::Reason::Missing:
        return QCoreApplication::translate("Intake", "it does not exist");
    case RefusedPath::Reason::NotAFile:
        break;
    }
    return QString();
}

QString reasonText(const RefusedPath &item)
{
    if (item.reason == RefusedPath::Reason::NotAFile)
        return fileKindReason(item.kind);
    return reasonText(item.reason);
}

// A visible entry directly inside a folder, by the raw bytes of its name.
struct ListedEntry
{
    QByteArray name;
    bool mayBeLink; // the listing says it is a link, or does not say what it is
};

// Every visible entry directly inside a folder, as the file system lists them. QDir would
// silently skip names that are not UTF-8, which must be reported instead. The listing's own
// type field spares a look-up of each entry in a big folder.
QList<ListedEntry> listedEntries(const QString &folderPath)
{
    QList<ListedEntry> entries;
    DIR *folder = ::opendir(QFile::encodeName(folderPath).constData());
    if (!folder)
        return entries;
    while (const dirent *entry = ::readdir(folder)) {
        const QByteArray name(entry->d_name);
        if (!name.startsWith('.'))
            entries += ListedEntry{name, entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN};
    }
    ::closedir(folder);
    return entries;
}

} // namespace

QString shownOnOneLine(QString path)
{
    return path.replace(u'\r', QChar(0x21B5)).replace(u'\n', QChar(0x21B5));
}

QString refusalMessage(const QList<RefusedPath> &refused)
{
    QString text = QCoreApplication::translate("Intake", "These files were not added:");
    for (const RefusedPath &item : refused)
        text += u'\r' + QCoreApplication::translate("Intake", "%1 (%2)")
                            .arg(shownOnOneLine(item.path), reasonText(item));
    return text;
}

FileIntake::FileIntake(App &application, const FileTypes1 &videoTypes)
    : app(application)
    , types(videoTypes)
{}

QList<RefusedPath> FileIntake::appendFileEntry(const QString &plainPath)
{
    if (const auto reason = reasonFor(nameProblemOf(plainPath)))
        return {RefusedPath{plainPath, *reason}};
    if (const FileKind kind = fileKindOf(plainPath); isSpecialFile(kind))
        return {RefusedPath{plainPath, RefusedPath::Reason::NotAFile, kind}};
    app.theFiles += makeFileEntry(plainPath);
    return {};
}

QList<RefusedPath> FileIntake::addFolderContents(const QString &folderPath)
{
    QList<RefusedPath> refused;
    QByteArray rawFolder = QFile::encodeName(folderPath);
    if (!rawFolder.endsWith('/'))
        rawFolder += '/';
    for (const ListedEntry &entry : listedEntries(folderPath)) {
        const QByteArray rawPath = rawFolder + entry.name;
        const QString listedPath = QFile::decodeName(rawPath);
        if (QFile::encodeName(listedPath) != rawPath) {
            if (types.isVideoFile(listedPath))
                refused += RefusedPath{listedPath, RefusedPath::Reason::NotUnicode};
            continue;
        }
        QString path = listedPath;
        if (entry.mayBeLink) {
            const QFileInfo info(listedPath);
            if (info.isSymLink())
                path = info.canonicalFilePath();
        }
        if (path.isEmpty())
            continue; // a link that leads nowhere carries no file
        if (types.isVideoFile(path))
            refused += appendFileEntry(path);
    }
    return refused;
}

IntakeOutcome FileIntake::dropped(const QStringList &plainPaths)
{
    if (app.isProcessing)
        return {};
    startFreshAfterRun();
    IntakeOutcome outcome{true, {}};
    for (const QString &path : plainPaths)
        outcome.refused += takeItem(path);
    return outcome;
}

IntakeOutcome FileIntake::openDocuments(const QStringList &paths)
{
    if (app.isProcessing)
        return {};
    startFreshAfterRun();
    return takeDocuments(paths);
}

IntakeOutcome FileIntake::takeDocuments(const QStringList &paths)
{
    if (app.isProcessing || paths.isEmpty())
        return {};
    IntakeOutcome outcome{true, {}};
    for (const QString &path : paths) {
        if (QFileInfo::exists(path)) {
            outcome.refused += takeItem(path);
            continue;
        }
        const bool undecodable = nameProblemOf(path) == NameProblem::NotUnicode;
        outcome.refused += RefusedPath{path, undecodable ? RefusedPath::Reason::NotUnicode
                                                         : RefusedPath::Reason::Missing};
    }
    return outcome;
}

IntakeOutcome FileIntake::filesChosen(const QStringList &plainPaths)
{
    if (app.isProcessing)
        return {};
    IntakeOutcome outcome{true, {}};
    for (const QString &path : plainPaths)
        outcome.refused += appendFileEntry(path);
    return outcome;
}

IntakeOutcome FileIntake::folderChosen(const QString &folderPath)
{
    if (app.isProcessing)
        return {};
    return IntakeOutcome{true, addFolderContents(folderPath)};
}

QList<RefusedPath> FileIntake::takeItem(const QString &plainPath)
{
    if (plainPath.isEmpty())
        return {};
    if (QFileInfo(plainPath).isDir())
        return addFolderContents(plainPath);
    return appendFileEntry(plainPath);
}

void FileIntake::startFreshAfterRun()
{
    if (app.cleanList)
        app.initFields();
}
