// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/subtitles/subtitlesbeside.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStringDecoder>

#include <algorithm>

#include <dirent.h>

namespace {

// Matches subtitle names against a source's stem, and judges content separately. of() takes the
// folder's sorted names from a cache, splits off the tag, turns it into a language code and orders
// the results. The two content checks share the test for a UTF-16 mark and work on bytes that the
// caller has read, so they need no instance and no earlier call to of().
struct Suffix
{
    QByteArrayView text;
    SubtitleBeside::Format format;
};

// Each suffix is a dot and three letters; of() relies on that length when it cuts the tag off.
constexpr Suffix suffixes[] = {{".srt", SubtitleBeside::Format::Srt},
                               {".ass", SubtitleBeside::Format::Ssa},
                               {".ssa", SubtitleBeside::Format::Ssa}};

std::optional<SubtitleBeside::Format> formatOf(QByteArrayView name)
{
    for (const Suffix &suffix : suffixes)
        if (name.size() > suffix.text.size() &&
            name.last(suffix.text.size()).compare(suffix.text, Qt::CaseInsensitive) == 0)
            return suffix.format;
    return std::nullopt;
}

// HandBrakeCLI reads UTF-16 by its byte order mark, in either byte order.
bool startsWithUtf16Mark(QByteArrayView bytes)
{
    return bytes.startsWith("\xff\xfe") || bytes.startsWith("\xfe\xff");
}

} // namespace

QList<SubtitleBeside> SubtitlesBeside::of(const QString &sourcePlain)
{
    const QFileInfo source(sourcePlain);
    const QByteArray folder = QFile::encodeName(source.absolutePath());
    // The stem as the output's name has it: the name without its last extension.
    const QByteArray name = QFile::encodeName(source.fileName());
    const qsizetype dot = name.lastIndexOf('.');
    // The dot belongs to the stem: "film.mkv" gives "film.", which "film2.srt" does not begin
    // with.
    const QByteArray stem = (dot < 0 ? name : name.left(dot)) + '.';

    QList<SubtitleBeside> found;
    for (const QByteArray &candidate : subtitleNamesIn(folder)) {
        if (!candidate.startsWith(stem))
            continue;
        // After the stem: the suffix's letters alone ("srt"), or a tag without a dot and the
        // suffix ("fr.srt").
        const QByteArray rest = candidate.mid(stem.size());
        // "srt" has 3 bytes and no tag; "fr.srt" has 6, and dropping the last 4 leaves "fr". The
        // next test skips ".srt" (from "film..srt"), whose tag is empty, and "en.fr.srt", whose
        // tag has a dot.
        const QByteArray tag = rest.size() > 3 ? rest.first(rest.size() - 4) : QByteArray();
        if (rest.size() > 3 && (tag.isEmpty() || tag.contains('.')))
            continue;
        // formatOf() has a value here, because subtitleNamesIn() keeps only names that it
        // recognises. Bytes of the tag beyond ASCII become characters that languageCode() turns
        // down, so such a file is kept without a language.
        found.append({folder + '/' + candidate, *formatOf(candidate),
                      languageCode(QString::fromLatin1(tag))});
    }
    // The sort must be stable: the names arrive in byte order, and files equal in both tests keep
    // it.
    std::stable_sort(found.begin(), found.end(),
                     [](const SubtitleBeside &a, const SubtitleBeside &b) {
                         if (a.format != b.format)
                             return a.format < b.format;
                         return !a.language.isEmpty() && b.language.isEmpty();
                     });
    return found;
}

QString SubtitlesBeside::languageCode(const QString &tag)
{
    const bool lettersOnly = std::all_of(tag.cbegin(), tag.cend(), [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
    });
    if (!lettersOnly || tag.size() < 2 || tag.size() > 3)
        return {};
    const QLocale::Language language = QLocale::codeToLanguage(
        tag.toLower(), QLocale::ISO639Part1 | QLocale::ISO639Part2B | QLocale::ISO639Part2T);
    if (language == QLocale::AnyLanguage || language == QLocale::C ||
        QLocale::languageToCode(language, QLocale::ISO639Part1).isEmpty())
        return {};
    // "fr", "fre" and "fra" all end as "fre"; the terminological code serves where there is no
    // bibliographic one.
    const QString bibliographic = QLocale::languageToCode(language, QLocale::ISO639Part2B);
    return bibliographic.isEmpty() ? QLocale::languageToCode(language, QLocale::ISO639Part2T)
                                   : bibliographic;
}

QString SubtitlesBeside::codesetOf(const std::optional<QByteArray> &content)
{
    if (content && startsWithUtf16Mark(*content))
        return QStringLiteral("UTF-16");
    // Stateless makes the decoder treat the bytes as complete; otherwise it could hold back a cut
    // character for a next call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // Decoding is what tells whether the bytes are UTF-8; a character cut at the end is not.
    const QString text = content ? utf8(*content) : QString();
    return content && !utf8.hasError() ? QStringLiteral("UTF-8") : QStringLiteral("ISO-8859-1");
}

bool SubtitlesBeside::isSubtitleText(SubtitleBeside::Format format,
                                     const std::optional<QByteArray> &content)
{
    if (!content)
        return false;
    if (startsWithUtf16Mark(*content)) {
        // Its byte order mark tells the decoder the order, and goes.
        QStringDecoder utf16(QStringDecoder::Utf16, QStringDecoder::Flag::Stateless);
        const QString text = utf16(*content);
        // A byte left over is half a character: the file was cut.
        return content->size() % 2 == 0 && !utf16.hasError() && !text.contains(QChar(0)) &&
               (format == SubtitleBeside::Format::Srt ||
                text.trimmed().startsWith(QStringLiteral("[Script Info]")));
    }
    // This comes after the UTF-16 branch because plain letters in UTF-16 contain zero bytes and
    // would fail here.
    if (content->contains('\0'))
        return false;
    // SubRip has no opening header to look for, so text without a NUL is enough.
    if (format == SubtitleBeside::Format::Srt)
        return true;
    QByteArrayView text(*content);
    // The UTF-8 mark is not white space: trimmed() would leave it, and the header would not be
    // found at the start.
    if (text.startsWith("\xef\xbb\xbf"))
        text = text.sliced(3);
    return text.trimmed().startsWith("[Script Info]");
}

const QList<QByteArray> &SubtitlesBeside::subtitleNamesIn(const QByteArray &folder)
{
    // The reference returned points into the hash, and a later insert may move it, so it must not
    // be kept across a call for another folder.
    const auto known = folders.constFind(folder);
    if (known != folders.cend())
        return *known;
    QList<QByteArray> names;
    // A folder that cannot be opened is remembered as an empty list and not tried again by this
    // object.
    if (DIR *entries = ::opendir(folder.constData())) {
        while (const dirent *entry = ::readdir(entries)) {
            const QByteArrayView name(entry->d_name);
            if (formatOf(name))
                names.append(name.toByteArray());
        }
        ::closedir(entries);
    }
    // readdir() promises no order, and of() builds its order by name on this sort.
    std::sort(names.begin(), names.end());
    return *folders.insert(folder, names);
}
