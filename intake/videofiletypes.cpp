// SPDX-License-Identifier: GPL-3.0-or-later
#include "intake/videofiletypes.h"

#include <QMimeDatabase>
#include <QStringList>

#include <algorithm>

namespace {

// Decides which files count as video and which extensions the open dialog offers. The constructor
// builds a fixed table and an index by extension; isVideoFile asks the MIME database by name, then
// by content if the name leaves it open, and falls back on the table last. Verdicts by name are
// cached in a hash that const methods write without a lock, so threads that share an object must
// take turns.
bool isVideoName(const QString &mimeName)
{
    return mimeName.startsWith(QStringLiteral("video/"));
}

// A video type, or one filed under another head that is also known by a video name
// ("application/vnd.ms-asf" is "video/x-ms-asf"). Sounds and playlists that were once called
// video keep their audio name.
bool isVideoType(const QMimeType &type)
{
    if (isVideoName(type.name()))
        return true;
    if (type.name().startsWith(QStringLiteral("audio/")))
        return false;
    // A type without aliases gives false here, as any_of finds nothing in an empty list.
    const QStringList aliases = type.aliases();
    return std::any_of(aliases.cbegin(), aliases.cend(), isVideoName);
}

// Content that tells nothing: unreadable, empty, or of no known kind.
bool saysNothing(const QMimeType &type)
{
    // isDefault holds for "application/octet-stream", the database's answer when it recognizes
    // nothing.
    return type.isDefault() || type.name() == QStringLiteral("application/x-zerosize");
}

// Imported and ConformsTo are the same for each type of the table, and MIMEType stays empty.
// Without a uti argument the UTI is empty too.
VideoType makeType(const char *name, const char *extensions, const char *macType,
                   const char *macCreator, const char *uti = "")
{
    VideoType type;
    type.Name = QString::fromLatin1(name);
    type.Extensions = QString::fromLatin1(extensions);
    type.MacType = QString::fromLatin1(macType);
    type.MacCreator = QString::fromLatin1(macCreator);
    type.Imported = true;
    type.ConformsTo = QStringLiteral(", public.data");
    type.UTI = QString::fromLatin1(uti);
    return type;
}

} // namespace

FileTypes1::FileTypes1()
{
    const char *asfExtensions = ".wmv;.wma;.wm;.asf;.ass;.wvx;.wmx;.wax;.asx";
    const char *mpegExtensions = ".mpeg;.mpg;.m1s;.m1v;.m1a;.m75;.m15;.mp2;.mpm;.mpv;.mpa";
    // The accessors in the header pick types by position, from 0 for Video3gpp to 20 for VideoDvd.
    // Inserting or moving a row makes them return the wrong type, so a new one belongs at the end.
    // All() spells out the same names in the same order and has to change along with it.
    types = {
        makeType("video/3gpp", ".3gp;.3gpp", "3gpp", "TVOD"),
        makeType("video/3gpp2", ".3g2;.3gp2", "3gp2", "TVOD"),
        makeType("video/avi", ".avi;.vfw;.avi", "VfW ", "TVOD"),
        makeType("video/flc", ".flc;.fli;.cel", "FLI ", "TVOD"),
        makeType("video/mp4", ".mp4", "mpg4", "TVOD"),
        makeType("video/mpeg", ".mpe;.mpeg;.mpg;.m1s;.m1v;.m1a;.m75;.m15;.mp2;.mpm;.mpv;.mpa",
                 "MPEG", "TVOD", "public.mpeg"),
        makeType("video/msvideo", ".avi;.vfw", "VfW ", "TVOD"),
        makeType("video/quicktime", ".moov;.mov;.qt;.mqv", "MooV", "TVOD",
                 "com.apple.quicktime-movie"),
        makeType("video/sd-video", ".sdv", "sdv ", "TVOD"),
        makeType("video/x-dv", ".dv;.dif", "dvc!", "TVOD"),
        makeType("video/x-m4v", ".m4v", "M4V ", "hook"),
        makeType("video/x-mpeg", mpegExtensions, "MPEG", "TVOD", "public.mpeg"),
        makeType("video/x-ms-asf", asfExtensions, "ASF_", "TVOD"),
        makeType("video/x-ms-asx", asfExtensions, "ASF_", "TVOD"),
        makeType("video/x-ms-wm", asfExtensions, "ASF_", "TVOD"),
        makeType("video/x-ms-wmv", asfExtensions, "ASF_", "TVOD"),
        makeType("video/x-ms-wmx", asfExtensions, "ASF_", "TVOD"),
        makeType("video/x-ms-wvx", asfExtensions, "ASF_", "TVOD"),
        makeType("video/x-msvideo", ".vfw;.avi", "VfW ", "TVOD"),
        makeType("video/Flash", ".flv;.swfl;.swf2", "", ""),
        makeType("video/dvd", ".vob", "", ""),
    };
    for (const VideoType &type : std::as_const(types)) {
        for (const QString &extension : type.Extensions.split(u';')) {
            const QString key = extension.toLower();
            // The first type to list an extension keeps it: ".avi" leads to "video/avi", although
            // "video/msvideo" and "video/x-msvideo" list it as well. The same test keeps repeats
            // out of extensionsInOrder, such as the second ".avi" within one row.
            if (!nameByExtension.contains(key)) {
                nameByExtension.insert(key, type.Name);
                extensionsInOrder += extension;
            }
        }
    }
}

QString FileTypes1::All()
{
    return QStringLiteral(
        "video/3gpp;video/3gpp2;video/avi;video/flc;video/mp4;video/mpeg;video/msvideo;"
        "video/quicktime;video/sd-video;video/x-dv;video/x-m4v;video/x-mpeg;video/x-ms-asf;"
        "video/x-ms-asx;video/x-ms-wm;video/x-ms-wmv;video/x-ms-wmx;video/x-ms-wvx;"
        "video/x-msvideo;video/Flash;video/dvd");
}

QStringList FileTypes1::allExtensions() const
{
    return extensionsInOrder;
}

// Goes by the last dot of the last path part, so dots in folder names do not count:
// "/a.b/Film.part1.MOV" is looked up as ".mov" and gives "video/quicktime". A name without a dot
// gives an empty string.
QString FileTypes1::typeNameOf(const QString &plainPath) const
{
    const QString fileName = plainPath.section(u'/', -1);
    const qsizetype dot = fileName.lastIndexOf(u'.');
    if (dot < 0)
        return QString();
    return nameByExtension.value(fileName.mid(dot).toLower());
}

// Asks the database once for each suffix and answers from the cache afterwards. The suffix starts
// at the first dot and keeps its letter case: "a.tar.gz" and "b.tar.gz" share one entry, while
// ".MP4" and ".mp4" have one each.
FileTypes1::NameVerdict FileTypes1::verdictByName(const QString &fileName) const
{
    // Names without a dot ("README", "Makefile") are matched whole, so only suffixes are kept.
    const qsizetype dot = fileName.indexOf(u'.');
    const QString suffix = dot < 0 ? QString() : fileName.mid(dot);
    if (!suffix.isEmpty()) {
        if (const auto known = verdictBySuffix.constFind(suffix); known != verdictBySuffix.cend())
            return *known;
    }
    const QList<QMimeType> byName = QMimeDatabase().mimeTypesForFileName(fileName);
    const auto videoCount = std::count_if(byName.cbegin(), byName.cend(), isVideoType);
    NameVerdict verdict = NameVerdict::Mixed;
    // The empty list must be tested first: its count of 0 equals its size and would pass for
    // Video. Of two matching types, two videos give Video, none gives NotVideo, and one leaves
    // Mixed.
    if (byName.isEmpty())
        verdict = NameVerdict::Unknown;
    else if (videoCount == byName.size())
        verdict = NameVerdict::Video;
    else if (videoCount == 0)
        verdict = NameVerdict::NotVideo;
    if (!suffix.isEmpty())
        verdictBySuffix.insert(suffix, verdict);
    return verdict;
}

bool FileTypes1::isVideoFile(const QString &plainPath) const
{
    const NameVerdict byName = verdictByName(plainPath.section(u'/', -1));
    // A clear verdict by name ends here without the file being opened, which keeps the walk
    // through a big folder quick.
    if (byName == NameVerdict::Video || byName == NameVerdict::NotVideo)
        return byName == NameVerdict::Video;
    // The name says nothing, or names video and other kinds alike (".ts" is also a translation
    // source): the content decides. Only the first few kilobytes are read.
    const QMimeType byContent =
        QMimeDatabase().mimeTypeForFile(plainPath, QMimeDatabase::MatchContent);
    if (!saysNothing(byContent))
        return isVideoType(byContent);
    // The content told nothing. A Mixed name still counts as video, so an empty ".ts" file is
    // taken; an Unknown name counts only if the table lists its extension.
    return byName == NameVerdict::Mixed || !typeNameOf(plainPath).isEmpty();
}

// filterExtensions draws on this list, so a type added here also widens the dialog's filter.
// isVideoFile does not read it.
QStringList FileTypes1::offeredMimeTypes()
{
    return {QStringLiteral("video/3gpp"),      QStringLiteral("video/3gpp2"),
            QStringLiteral("video/x-msvideo"), QStringLiteral("video/x-flic"),
            QStringLiteral("video/mp4"),       QStringLiteral("video/mpeg"),
            QStringLiteral("video/quicktime"), QStringLiteral("video/dv"),
            QStringLiteral("video/x-ms-wmv"),  QStringLiteral("application/vnd.ms-asf"),
            QStringLiteral("video/x-flv"),     QStringLiteral("video/x-matroska"),
            QStringLiteral("video/webm"),      QStringLiteral("video/mp2t"),
            QStringLiteral("video/ogg")};
}

QStringList FileTypes1::filterExtensions() const
{
    const QMimeDatabase database;
    QStringList extensions;
    for (const QString &name : offeredMimeTypes())
        for (const QString &suffix : database.mimeTypeForName(name).suffixes())
            extensions += u'.' + suffix;
    // A made-up name such as "x.vfw" shows whether the database knows the extension. One that it
    // knows under some type that is not offered is not added here, since the table speaks only for
    // what the database lacks.
    for (const QString &extension : extensionsInOrder)
        if (database.mimeTypesForFileName(u'x' + extension).isEmpty())
            extensions += extension;
    // Offered types can share a suffix; the first occurrence stays, which keeps the order.
    extensions.removeDuplicates();
    return extensions;
}
