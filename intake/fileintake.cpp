// SPDX-License-Identifier: GPL-3.0-or-later
#include "intake/fileintake.h"

#include "core/app.h"
#include "core/fileentry.h"
#include "intake/videofiletypes.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>

#include <optional>

#include <dirent.h>
#include <sys/stat.h>

namespace {

// Turns paths that come from the user, the desktop or a kept batch into entries of app.theFiles,
// and returns the refused ones with a reason that refusalMessage can put into words. Folders go
// through addFolderContents and takeListedFile, single files through takeFile, kept waiting
// entries through restoreEntry; all three routes end in appendFileEntry, which checks name and
// file kind before it appends. Folder walks read folderWalk, so setFolderWalk must come before
// them. A walk handles names as raw bytes until takeListedFile has seen that they survive
// decoding. Entries are appended one by one, so a later refusal takes none of them back.
std::optional<RefusedPath::Reason> reasonFor(NameProblem problem)
{
    switch (problem) {
    case NameProblem::None:
        return std::nullopt;
    case NameProblem::LineBreak:
        return RefusedPath::Reason::LineBreak;
    case NameProblem::Nul:
        return RefusedPath::Reason::Nul;
    case NameProblem::NotUnicode:
        return RefusedPath::Reason::NotUnicode;
    }
    return std::nullopt;
}

// Gives an empty text for NotAFile, because those words depend on the file's kind; the overload
// below handles that reason before it calls this one.
QString reasonText(RefusedPath::Reason reason)
{
    switch (reason) {
    case RefusedPath::Reason::LineBreak:
        return QCoreApplication::translate("Intake", "its name holds a line break");
    case RefusedPath::Reason::Nul:
        return QCoreApplication::translate("Intake", "its name holds a NUL character");
    case RefusedPath::Reason::NotUnicode:
        return QCoreApplication::translate("Intake", "its name is not valid UTF-8");
    case RefusedPath::Reason::Missing:
        return QCoreApplication::translate("Intake", "it does not exist");
    case RefusedPath::Reason::NotVideo:
        return QCoreApplication::translate("Intake", "it is not a video file");
    case RefusedPath::Reason::Damaged:
        return QCoreApplication::translate("Intake", "its kept entry is damaged");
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
    bool isFolder;  // the listing says it is a folder itself
};

// A folder as the file system knows it, whatever path leads there.
using FolderIdentity = std::pair<dev_t, ino_t>;

// stat follows links, so a link to a folder gives the device and inode of its target, and two
// paths to one folder compare equal. An empty path, a failed look-up and anything that is no
// folder give no identity.
std::optional<FolderIdentity> folderIdentity(const QByteArray &rawPath)
{
    struct stat status;
    if (rawPath.isEmpty() || ::stat(rawPath.constData(), &status) != 0 || !S_ISDIR(status.st_mode))
        return std::nullopt;
    return FolderIdentity{status.st_dev, status.st_ino};
}

// Every visible entry directly inside a folder, as the file system lists them. QDir would
// silently skip names that are not UTF-8, which must be reported instead. The listing's own
// type field spares a look-up of each entry in a big folder.
QList<ListedEntry> listedEntries(const QByteArray &rawFolderPath)
{
    QList<ListedEntry> entries;
    // A folder that cannot be opened gives the same empty list as one without entries, so nothing
    // is reported for it.
    DIR *folder = ::opendir(rawFolderPath.constData());
    if (!folder)
        return entries;
    while (const dirent *entry = ::readdir(folder)) {
        // The name is copied because the next readdir may overwrite the buffer it stands in.
        const QByteArray name(entry->d_name);
        // This also drops "." and "..", which would lead the walk to the folder itself and to its
        // parent.
        if (!name.startsWith('.'))
            entries += ListedEntry{name, entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN,
                                   entry->d_type == DT_DIR};
    }
    ::closedir(folder);
    return entries;
}

} // namespace

QString shownOnOneLine(QString path)
{
    // Each character is replaced by itself, so "a\r\nb" shows two signs, not one.
    return path.replace(u'\r', QChar(0x21B5)).replace(u'\n', QChar(0x21B5));
}

QString refusalMessage(const QList<RefusedPath> &refused, const QString &heading)
{
    QString text = heading.isEmpty()
                       ? QCoreApplication::translate("Intake", "These files were not added:")
                       : heading;
    // Both values go into one arg call, which fills the places in a single pass: a path that holds
    // "%2" is shown as it is and does not swallow the reason.
    for (const RefusedPath &item : refused)
        text += u'\r' + QCoreApplication::translate("Intake", "%1 (%2)")
                            .arg(shownOnOneLine(item.path), reasonText(item));
    return text;
}

FileIntake::FileIntake(App &application, const FileTypes1 &videoTypes)
    : app(application)
    , types(videoTypes)
{}

QList<RefusedPath> FileIntake::appendFileEntry(const QString &plainPath, const QString &subfolder)
{
    // Callers may have checked a name already, but the target of a link from takeListedFile
    // arrives here unchecked: a link with a plain name can lead to a file whose name holds a line
    // break.
    if (const auto reason = reasonFor(nameProblemOf(plainPath)))
        return {RefusedPath{plainPath, *reason}};
    // The kind goes into the refusal because reasonText makes its words from it.
    if (const FileKind kind = fileKindOf(plainPath); isSpecialFile(kind))
        return {RefusedPath{plainPath, RefusedPath::Reason::NotAFile, kind}};
    app.theFiles += makeFileEntry(plainPath, subfolder);
    return {};
}

QList<RefusedPath> FileIntake::addFolderContents(const QString &folderPath)
{
    QList<RefusedPath> refused;
    QByteArray root = QFile::encodeName(folderPath);
    // The size test keeps the root folder: "/v//" becomes "/v", while "/" stays and then gets no
    // second slash in the prefix.
    while (root.size() > 1 && root.endsWith('/'))
        root.chop(1);
    if (!folderWalk.includeSubfolders) {
        const QByteArray prefix = root.endsWith('/') ? root : root + '/';
        for (const ListedEntry &entry : listedEntries(root))
            refused += takeListedFile(prefix + entry.name, entry.mayBeLink, {});
        return refused;
    }

    // With no output folder set this holds no value, which equals no folder met below. Comparing
    // identities also catches a link to the output folder. The added folder itself is not
    // compared, so adding the output folder still takes its files.
    const std::optional<FolderIdentity> output =
        folderIdentity(QFile::encodeName(folderWalk.outputFolder));
    // The added folder goes in first, so that a link back up to it is passed over.
    QSet<FolderIdentity> visited;
    if (const std::optional<FolderIdentity> rootIdentity = folderIdentity(root))
        visited.insert(*rootIdentity);
    // Each folder still to walk, by its raw path and its raw path relative to the root.
    QList<std::pair<QByteArray, QByteArray>> pending{{root, {}}};
    // All files of a folder are taken before its subfolders. The last folder queued is walked
    // first: with "a" and then "b" listed in the root, "b" comes before "a" and before anything
    // below "a".
    while (!pending.isEmpty()) {
        const auto [folder, relative] = pending.takeLast();
        const QByteArray prefix = folder.endsWith('/') ? folder : folder + '/';
        const QString subfolder = QFile::decodeName(relative);
        for (const ListedEntry &entry : listedEntries(folder)) {
            const QByteArray rawPath = prefix + entry.name;
            // Only a folder, or a link that may lead to one, needs a look of its own.
            const std::optional<FolderIdentity> identity =
                entry.isFolder || entry.mayBeLink ? folderIdentity(rawPath) : std::nullopt;
            // No identity means a file, a link to one, a link that leads nowhere, or an entry that
            // can no longer be looked up; takeListedFile tells them apart.
            if (!identity) {
                refused += takeListedFile(rawPath, entry.mayBeLink, subfolder);
                continue;
            }
            if (identity == output || visited.contains(*identity))
                continue;
            // Marked when queued, not when walked, so that a second link found in the meantime
            // cannot queue the same folder again. Its files get the subfolder of the path that was
            // met first.
            visited.insert(*identity);
            pending.append(
                {rawPath, relative.isEmpty() ? entry.name : relative + '/' + entry.name});
        }
    }
    return refused;
}

// Other files are expected in a folder, so an entry that fails the video test is passed over
// without a refusal, unlike in takeFile.
QList<RefusedPath> FileIntake::takeListedFile(const QByteArray &rawPath, bool mayBeLink,
                                              const QString &subfolder)
{
    const QString listedPath = QFile::decodeName(rawPath);
    // A byte that is not valid UTF-8 decodes to U+FFFD, which encodes to three other bytes, so the
    // comparison fails and the decoded path could not open the file.
    if (QFile::encodeName(listedPath) != rawPath) {
        if (types.isVideoFile(listedPath))
            return {RefusedPath{listedPath, RefusedPath::Reason::NotUnicode}};
        return {};
    }
    QString path = listedPath;
    if (mayBeLink) {
        // mayBeLink is also set when the listing gave no type, so the link test is made here. The
        // canonical path is empty when the target does not exist; otherwise the target's own path
        // is tested and put on the list.
        const QFileInfo info(listedPath);
        if (info.isSymLink())
            path = info.canonicalFilePath();
    }
    if (path.isEmpty())
        return {}; // a link that leads nowhere carries no file
    if (!types.isVideoFile(path))
        return {};
    // The subfolder becomes part of an output path: it must be able to carry one.
    const NameProblem subfolderProblem = nameProblemOf(u'/' + subfolder);
    // NotUnicode is left out on purpose: that answer depends on whether the path exists, and a
    // relative subfolder behind a "/" names no real place. Line breaks and NUL are tested before
    // it, so it cannot hide them.
    if (subfolderProblem == NameProblem::LineBreak || subfolderProblem == NameProblem::Nul)
        return {RefusedPath{listedPath, *reasonFor(subfolderProblem)}};
    return appendFileEntry(path, subfolder);
}

QList<RefusedPath> FileIntake::restoreEntries(const BatchList &keptEntries)
{
    QList<RefusedPath> refused;
    for (const BatchEntry &kept : keptEntries) {
        // An ended entry is only shown; a run passes over it.
        if (kept.state != BatchEntry::State::Waiting) {
            // Only path, subfolder and state are carried over, and the file is not looked up, so
            // an ended entry stays listed even when its file is gone.
            BatchEntry ended;
            ended.sourcePath = kept.sourcePath;
            ended.subfolder = kept.subfolder;
            ended.state = kept.state;
            app.theFiles += ended;
        } else {
            refused += restoreEntry(kept.sourcePath, kept.subfolder, kept.sourcePath);
        }
    }
    return refused;
}

QList<RefusedPath> FileIntake::restoreEarlierEntries(const QStringList &keptEntries)
{
    QList<RefusedPath> refused;
    for (const QString &kept : keptEntries) {
        // An entry without a display path fails the first test of restoreEntry, and its whole kept
        // text then names it in the message.
        const FileEntry fields = FileEntry::parse(kept);
        if (std::optional<BatchEntry> marked = markedEntry(fields.sourceShellPath))
            app.theFiles += *std::move(marked);
        else
            refused += restoreEntry(fields.displayPath, fields.subfolder,
                                    fields.displayPath.isEmpty() ? kept : fields.displayPath);
    }
    return refused;
}

QList<RefusedPath> FileIntake::restoreEntry(const QString &plainPath, const QString &subfolder,
                                            const QString &shownIfDamaged)
{
    // An empty path fails here too.
    if (!plainPath.startsWith(u'/'))
        return {RefusedPath{shownIfDamaged, RefusedPath::Reason::Damaged}};
    // A subfolder is where the walk of an added folder found the file: a path below it.
    const QStringList steps = subfolder.split(u'/');
    // Splitting an empty text gives one empty step, so that case is allowed first. "a/b" passes;
    // "/a", "a/", "a//b" and "../a" do not, as each has an empty or a dot step.
    const bool belowTheFolder =
        subfolder.isEmpty() || std::none_of(steps.cbegin(), steps.cend(), [](const QString &step) {
            return step.isEmpty() || step == QStringLiteral(".") || step == QStringLiteral("..");
        });
    const NameProblem subfolderProblem = nameProblemOf(u'/' + subfolder);
    if (!belowTheFolder || subfolderProblem == NameProblem::LineBreak ||
        subfolderProblem == NameProblem::Nul)
        return {RefusedPath{plainPath, RefusedPath::Reason::Damaged}};
    // Tested before existence, so that a name with lost bytes is reported as NotUnicode and not as
    // Missing.
    if (const auto reason = reasonFor(nameProblemOf(plainPath)))
        return {RefusedPath{plainPath, *reason}};
    if (!QFileInfo::exists(plainPath))
        return {RefusedPath{plainPath, RefusedPath::Reason::Missing}};
    if (!types.isVideoFile(plainPath))
        return {RefusedPath{plainPath, RefusedPath::Reason::NotVideo}};
    return appendFileEntry(plainPath, subfolder);
}

IntakeOutcome FileIntake::dropped(const QStringList &plainPaths)
{
    if (app.isProcessing)
        return {};
    // Comes before the first path is taken, so that a reset cannot reach the new entries.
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
        // takeFile does not ask whether a file exists, so paths from outside are tested here.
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
        outcome.refused += takeFile(path);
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
    // isDir follows links, so a link to a folder is walked like the folder.
    if (QFileInfo(plainPath).isDir())
        return addFolderContents(plainPath);
    return takeFile(plainPath);
}

QList<RefusedPath> FileIntake::takeFile(const QString &plainPath)
{
    if (const auto reason = reasonFor(nameProblemOf(plainPath)))
        return {RefusedPath{plainPath, *reason}};
    if (!types.isVideoFile(plainPath))
        return {RefusedPath{plainPath, RefusedPath::Reason::NotVideo}};
    return appendFileEntry(plainPath);
}

// Callers turn away a run under way before they call this, so the list is not reset beneath it.
void FileIntake::startFreshAfterRun()
{
    if (app.cleanList)
        app.initFields();
}
