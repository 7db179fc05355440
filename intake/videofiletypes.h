// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QList>
#include <QString>

// One kind of video file the program takes.
struct VideoType
{
    QString Name;
    QString Extensions; // each with its dot, separated by ";"
    QString MacType;
    QString MacCreator;
    QString MIMEType;
    bool Imported = false;
    QString ConformsTo;
    QString UTI;
};

// Which files count as video. The shared MIME database decides by the file's name, and by its
// content where the name says nothing or names video and other kinds alike; the fixed table of
// the 21 types decides for names that the database does not know.
class FileTypes1
{
public:
    FileTypes1();

    const VideoType &Video3gpp() const { return types[0]; }
    const VideoType &Video3gpp2() const { return types[1]; }
    const VideoType &VideoAvi() const { return types[2]; }
    const VideoType &VideoFlc() const { return types[3]; }
    const VideoType &VideoMp4() const { return types[4]; }
    const VideoType &VideoMpeg() const { return types[5]; }
    const VideoType &VideoMsvideo() const { return types[6]; }
    const VideoType &VideoQuicktime() const { return types[7]; }
    const VideoType &VideoSdVideo() const { return types[8]; }
    const VideoType &VideoXDv() const { return types[9]; }
    const VideoType &VideoXM4v() const { return types[10]; }
    const VideoType &VideoXMpeg() const { return types[11]; }
    const VideoType &VideoXMsAsf() const { return types[12]; }
    const VideoType &VideoXMsAsx() const { return types[13]; }
    const VideoType &VideoXMsWm() const { return types[14]; }
    const VideoType &VideoXMsWmv() const { return types[15]; }
    const VideoType &VideoXMsWmx() const { return types[16]; }
    const VideoType &VideoXMsWvx() const { return types[17]; }
    const VideoType &VideoXMsvideo() const { return types[18]; }
    const VideoType &VideoFlash() const { return types[19]; }
    const VideoType &VideoDvd() const { return types[20]; }

    const QList<VideoType> &allTypes() const { return types; }

    // The 21 type names in table order, joined by ";".
    static QString All();

    // Every distinct extension of the table, with its dot, in table order.
    QStringList allExtensions() const;

    // The name of a type that lists the path's extension (letter case ignored), or empty.
    QString typeNameOf(const QString &plainPath) const;

    bool isVideoFile(const QString &plainPath) const;

    // The MIME types that the program offers to open: the desktop entry lists these.
    static QStringList offeredMimeTypes();
    // The extensions of the open-file dialog's filter, each with its dot: those of the offered
    // types, then those of the table that the database does not know.
    QStringList filterExtensions() const;

private:
    // What a file's name alone says.
    enum class NameVerdict
    {
        Video,
        NotVideo,
        Mixed,  // video and other kinds alike
        Unknown // no type at all
    };
    NameVerdict verdictByName(const QString &fileName) const;

    QList<VideoType> types;
    // The verdicts by the part of a name after its first dot, as a big folder repeats them.
    mutable QHash<QString, NameVerdict> verdictBySuffix;
    QHash<QString, QString> nameByExtension; // lower-case extension with its dot
    QStringList extensionsInOrder;
};
