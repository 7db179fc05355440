// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <optional>

// A subtitle file that lies beside a source and goes into its result.
struct SubtitleBeside
{
    enum class Format
    {
        Srt, // SubRip
        Ssa  // SubStation Alpha, also in its later form (.ass)
    };

    // As the file system names it: a name that is not UTF-8 is kept byte for byte.
    QByteArray path;
    Format format = Format::Srt;
    // The ISO 639-2 code that HandBrakeCLI takes; empty when the name tells none.
    QString language;

    bool operator==(const SubtitleBeside &) const = default;
};

// Finds the subtitle files beside a source "<stem>.<ext>": "<stem>.srt", "<stem>.ass" and
// "<stem>.ssa", and the same with a tag before the suffix ("<stem>.fr.srt"). The stem matches
// exactly; the suffix and the tag ignore letter case. A tag that is a language's ISO 639 code,
// of two letters or three, gives the subtitle its language. They are found by their names
// alone: what each one is, is checked as the conversion that takes it starts (SubtitleCopies).
//
// Each folder is read once, as the first of its sources asks, however many sources it holds.
class SubtitlesBeside
{
public:
    // The subtitle files of the source, by format, SubRip first; within each format those with a
    // language first (HandBrakeCLI gives its languages to the first files of a list), then by
    // name.
    QList<SubtitleBeside> of(const QString &sourcePlain);

    // The three-letter ISO 639-2 code (the bibliographic one where there are two, as
    // HandBrakeCLI's help shows them: "fre", "ger", "dut") of a language named by its two- or
    // three-letter code in any letter case; empty for anything else. Only languages with a
    // two-letter code count: HandBrakeCLI knows no other and would mark the track "any".
    static QString languageCode(const QString &tag);

    // The character set that HandBrakeCLI reads a SubRip file in: UTF-16 when it begins with
    // UTF-16's byte order mark (in either order), UTF-8 when its bytes are UTF-8 (ASCII too);
    // else, or when it could not be read, HandBrakeCLI's own default, Latin-1.
    static QString codesetOf(const std::optional<QByteArray> &content);

    // Whether a file's content, when it could be read, can be a subtitle of its format: text
    // (no NUL character; UTF-16 after its byte order mark, else no NUL byte), and SubStation
    // Alpha beginning with its "[Script Info]" section. Anything else (a video saved under such a
    // name) would make HandBrakeCLI fail the whole conversion.
    static bool isSubtitleText(SubtitleBeside::Format format,
                               const std::optional<QByteArray> &content);

private:
    // The subtitle files of a folder by name, read at the first call for it.
    const QList<QByteArray> &subtitleNamesIn(const QByteArray &folder);

    QHash<QByteArray, QList<QByteArray>> folders;
};
