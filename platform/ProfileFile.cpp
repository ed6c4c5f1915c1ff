// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// ProfileFile: line-preserving INI reading and writing with Windows' matching rules. The text is held
// once; only section and key lines are indexed, so a large file of other lines costs little.
#include "platform/ProfileFile.h"

#include <algorithm>
#include <optional>

#include <QStringDecoder>
#include <QStringEncoder>

namespace {

// Turns an INI file's bytes into text and segments and back, keeping lines that were not changed
// as they were. Decode chooses the encoding, then fromBytes cuts the text into segments that hold
// offsets into text_ instead of copies. Lookups go through find, which compares names by these
// offsets. A change appends its new line to text_ and points a segment at it, so the order of
// segments_, not of text_, is the file's order. Saving walks the segments and accepts an encoding
// only when decoding its bytes gives the same text again.
constexpr char Windows1252[] = "windows-1252";
constexpr QByteArrayView Utf8ByteOrderMark = "\xEF\xBB\xBF";
constexpr QByteArrayView Utf16LEByteOrderMark = "\xFF\xFE";
constexpr QByteArrayView Utf16BEByteOrderMark = "\xFE\xFF";
// Stateless makes a sequence cut off at the end of the input an error instead of something kept
// for a next call. ConvertInitialBom keeps a leading U+FEFF as text: Decode has already taken off
// the file's own mark, so another one belongs to the contents.
constexpr auto KeepInnerMarks = QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom;

// The text of valid UTF-8, or std::nullopt.
std::optional<QString> DecodeUtf8(QByteArrayView bytes) {
    QStringDecoder utf8(QStringConverter::Utf8, KeepInnerMarks);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        return std::nullopt;
    return text;
}

// A file's text and how it was stored.
struct Decoded {
    QString text;
    ProfileFile::Encoding encoding = ProfileFile::Encoding::Utf8;
    bool byteOrderMark = false;
    // The last byte of a UTF-16 file whose body has an odd length, empty otherwise.
    QByteArray oddByte;
};

// Tries the UTF-16 marks first, then strict UTF-8, and takes what is left as Windows-1252. Plain
// ASCII thus counts as UTF-8, while a lone 0xE4 followed by a letter is invalid there and becomes
// "ä" from Windows-1252.
Decoded Decode(QByteArrayView bytes) {
    const bool littleEndian = bytes.startsWith(Utf16LEByteOrderMark);
    if (littleEndian || bytes.startsWith(Utf16BEByteOrderMark)) {
        QByteArrayView body = bytes.sliced(2);
        QByteArray odd;
        // A body of 5 bytes decodes as two code units; the fifth byte is set aside so that Encode
        // can put it back at the end.
        if (body.size() % 2 != 0) {
            odd = body.last(1).toByteArray();
            body.chop(1);
        }
        QStringDecoder utf16(littleEndian ? QStringConverter::Utf16LE : QStringConverter::Utf16BE,
                             KeepInnerMarks);
        return {utf16.decode(body),
                littleEndian ? ProfileFile::Encoding::Utf16LE : ProfileFile::Encoding::Utf16BE, true,
                std::move(odd)};
    }
    const bool mark = bytes.startsWith(Utf8ByteOrderMark);
    const QByteArrayView body = mark ? bytes.sliced(Utf8ByteOrderMark.size()) : bytes;
    if (std::optional<QString> text = DecodeUtf8(body))
        return {std::move(*text), ProfileFile::Encoding::Utf8, mark, {}};
    QStringDecoder windows1252(Windows1252);
    // Where Qt has no Windows-1252 decoder, Latin-1 gives every byte a character. Encode then
    // refuses Windows-1252 as well, so such a file is saved as UTF-8.
    return {windows1252.isValid() ? windows1252.decode(body) : QString::fromLatin1(body),
            ProfileFile::Encoding::Windows1252,
            mark,
            {}};
}

// The bytes of text in encoding, or std::nullopt where a character does not fit.
std::optional<QByteArray> Encode(const QString& text, ProfileFile::Encoding encoding, bool byteOrderMark,
                                 const QByteArray& oddByte) {
    switch (encoding) {
    case ProfileFile::Encoding::Utf8:
        return (byteOrderMark ? Utf8ByteOrderMark.toByteArray() : QByteArray()) + text.toUtf8();
    case ProfileFile::Encoding::Windows1252: {
        QStringEncoder windows1252(Windows1252);
        if (!windows1252.isValid())
            return std::nullopt;
        QByteArray bytes = windows1252.encode(text);
        // A character outside the code page must refuse the encoding here, or a substitute would
        // be written in its place; toBytes then goes on to UTF-8.
        if (windows1252.hasError())
            return std::nullopt;
        return (byteOrderMark ? Utf8ByteOrderMark.toByteArray() : QByteArray()) + bytes;
    }
    case ProfileFile::Encoding::Utf16LE:
    case ProfileFile::Encoding::Utf16BE: {
        const bool littleEndian = encoding == ProfileFile::Encoding::Utf16LE;
        QStringEncoder utf16(littleEndian ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
        QByteArray bytes = utf16.encode(text);
        // The mark is written whatever byteOrderMark says, since Decode recognises UTF-16 by its
        // mark alone.
        return (littleEndian ? Utf16LEByteOrderMark : Utf16BEByteOrderMark).toByteArray() + bytes + oddByte;
    }
    }
    return std::nullopt;
}

bool IsBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

// The result is a view into the same characters, even when it is empty; segmentOf relies on this
// to work out a name's offset by pointer subtraction.
QStringView Trimmed(QStringView text) {
    while (!text.isEmpty() && IsBlank(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && IsBlank(text.back()))
        text.chop(1);
    return text;
}

bool SameName(QStringView a, QStringView b) {
    return a.size() == b.size() && a.compare(b, Qt::CaseInsensitive) == 0; // folding keeps the length
}

// One line of the file, taken apart.
struct ParsedLine {
    ProfileFile::Kind kind = ProfileFile::Kind::Other;
    QStringView name;
    QStringView value;
};

// The last "]" closes a section and anything behind it is ignored, so "[a]b] x" names "a]b". A "["
// line without "]" can still be a key if it has "=". The first "=" divides a key, so "a=b=c" is
// "a" with the value "b=c". Only ";" starts a comment.
ParsedLine Parse(QStringView line) {
    const QStringView text = Trimmed(line);
    if (text.isEmpty() || text.front() == u';')
        return {};
    if (text.front() == u'[') {
        const qsizetype close = text.lastIndexOf(u']');
        if (close > 0)
            return {ProfileFile::Kind::Section, Trimmed(text.sliced(1, close - 1)), {}};
    }
    const qsizetype equals = text.indexOf(u'=');
    if (equals < 0)
        return {};
    return {ProfileFile::Kind::Key, Trimmed(text.first(equals)), Trimmed(text.sliced(equals + 1))};
}

bool IsQuote(QChar c) {
    return c == u'"' || c == u'\'';
}

QStringView Unquoted(QStringView value) {
    // The size test keeps a lone quote character from counting as both ends of a pair. One pair at
    // most is removed: ""a"" becomes "a" with its inner quotes kept.
    if (value.size() > 1 && IsQuote(value.front()) && value.back() == value.front())
        return value.sliced(1, value.size() - 2);
    return value;
}

// A value that reading would change (outer blanks, outer quotes) is written inside one more pair of quotes.
bool NeedsQuotes(QStringView value) {
    return !value.isEmpty() && (IsBlank(value.front()) || IsBlank(value.back()) || Unquoted(value) != value);
}

// The first max characters; a surrogate pair counts as one character and is never split.
QString FirstCharacters(QStringView text, qsizetype max) {
    qsizetype characters = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isLowSurrogate() && i > 0 && text[i - 1].isHighSurrogate())
            continue;
        // Here i stands at the start of a character, so cutting before it leaves whole pairs. With
        // max 2, a letter, a surrogate pair and a letter are cut at i = 3, which keeps three code
        // units.
        if (++characters > max)
            return text.first(i).toString();
    }
    return text.toString();
}

} // namespace

ProfileFile ProfileFile::fromBytes(QByteArrayView bytes) {
    ProfileFile file;
    Decoded decoded = Decode(bytes);
    file.text_ = std::move(decoded.text);
    file.encoding_ = decoded.encoding;
    file.byteOrderMark_ = decoded.byteOrderMark;
    file.oddByte_ = std::move(decoded.oddByte);

    const QChar* text = file.text_.constData();
    const qsizetype size = file.text_.size();
    // A break at the very end of the text starts no further line, so no empty segment follows it.
    for (qsizetype start = 0; start < size;) {
        qsizetype end = start;
        while (end < size && text[end] != u'\r' && text[end] != u'\n')
            ++end;
        Ending ending = Ending::None;
        qsizetype next = end;
        if (end < size) {
            // The pair must be recognised before a single "\r", or each CRLF would count as two
            // lines.
            const bool crlf = text[end] == u'\r' && end + 1 < size && text[end + 1] == u'\n';
            ending = crlf ? Ending::CrLf : text[end] == u'\r' ? Ending::Cr : Ending::Lf;
            next = end + (crlf ? 2 : 1);
            // The first line's ending becomes the one for inserted lines; a text without any break
            // leaves newline_ at its initial value.
            if (start == 0)
                file.newline_ = ending;
        }

        const Segment line = file.segmentOf(start, QStringView(text + start, end - start), ending);
        if (line.kind == Kind::Other && !file.segments_.isEmpty() &&
            file.segments_.back().kind == Kind::Other) {
            // Neighbouring lines that are neither section nor key share one segment. Its length
            // takes in the breaks between them, and only the last break is held in ending: ";
            // a\n\n; b\n" becomes one segment of 8 characters ending in Lf.
            Segment& run = file.segments_.back();
            run.length = static_cast<quint32>(end - run.start);
            run.ending = ending;
        } else {
            file.segments_.append(line);
        }
        start = next;
    }
    return file;
}

QStringView ProfileFile::textOf(const Segment& segment) const {
    return QStringView(text_).sliced(segment.start, segment.length);
}

QStringView ProfileFile::nameOf(const Segment& segment) const {
    // Unplaced marks an offset or length too large for its field; the name is then found by
    // parsing the line again.
    if (segment.nameStart == Unplaced || segment.nameLength == Unplaced)
        return Parse(textOf(segment)).name;
    return QStringView(text_).sliced(segment.start + segment.nameStart, segment.nameLength);
}

// The line at text_[start, start + line.size()) as a segment that knows where its name stands. 16 bytes:
// an 8 MiB file of short keys has two million of them.
ProfileFile::Segment ProfileFile::segmentOf(qsizetype start, QStringView line, Ending ending) const {
    const ParsedLine parsed = Parse(line);
    // line may lie outside text_, as a new line does before it is appended, so the offset is
    // counted from the line's own start.
    const qsizetype nameStart = parsed.kind == Kind::Other ? 0 : parsed.name.data() - line.data();
    const auto placed = [](qsizetype n) { return static_cast<quint16>(std::min<qsizetype>(n, Unplaced)); };
    return {static_cast<quint32>(start),
            static_cast<quint32>(line.size()),
            placed(nameStart),
            placed(parsed.name.size()),
            parsed.kind,
            ending};
}

// Looks only in the first section of that name; keys above the first section header never match,
// and the first of several equal keys wins. The search runs on after a hit because lastKey must
// reach the section's last key. For [A], x=1, a comment, y=2, [B], a missing key in A gives
// lastKey 3.
ProfileFile::Found ProfileFile::find(QStringView section, QStringView key) const {
    Found found;
    for (qsizetype i = 0; i < segments_.size(); ++i) {
        const Segment& segment = segments_[i];
        if (segment.kind == Kind::Section) {
            if (found.section >= 0)
                break;
            if (SameName(nameOf(segment), section))
                found.section = found.lastKey = i;
        } else if (segment.kind == Kind::Key && found.section >= 0) {
            found.lastKey = i;
            if (found.key < 0 && SameName(nameOf(segment), key))
                found.key = i;
        }
    }
    return found;
}

QString ProfileFile::value(QStringView section, QStringView key, QStringView defaultValue) const {
    const Found found = find(section, key);
    // Only a missing key yields the default; a key with nothing after "=" yields an empty string.
    // The default loses its trailing spaces but is not cut to MaxValueLength.
    if (found.key < 0) {
        while (!defaultValue.isEmpty() && defaultValue.back() == u' ')
            defaultValue.chop(1);
        return defaultValue.toString();
    }
    return FirstCharacters(Unquoted(Parse(textOf(segments_[found.key])).value), MaxValueLength);
}

void ProfileFile::setValue(QStringView section, QStringView key, QStringView value) {
    QString clean = value.toString();
    for (QChar& c : clean) {
        // A line break inside a value would start a new line when the file is next read. This
        // comes before the quoting, because a break at the end turns into a blank that needs
        // quotes.
        if (c == u'\r' || c == u'\n' || c == u'\0')
            c = u' ';
    }
    const QString written = NeedsQuotes(clean) ? u'"' + clean + u'"' : clean;

    const Found found = find(section, key);
    if (found.key >= 0) {
        const ParsedLine parsed = Parse(textOf(segments_[found.key]));
        // An equal value leaves the line alone, with its spacing and quotes: setting 5 does not
        // touch k = "5".
        if (Unquoted(parsed.value) == clean)
            return;
        // The name keeps the spelling found in the file, but blanks around it and "=" go: "  Key =
        // 1" becomes "Key=2". The line is a string of its own since parsed points into text_,
        // which the append may move.
        const QString line = parsed.name.toString() + u'=' + written;
        Segment& segment = segments_[found.key];
        // text_.size() is where the line is about to stand, so the segment has to be made before
        // the append. The old characters stay in text_, with no segment pointing at them.
        segment = segmentOf(text_.size(), line, segment.ending);
        text_ += line;
        return;
    }
    const QString keyLine = key.toString() + u'=' + written;
    if (found.section >= 0) {
        // The new key goes right below the section's last key, or below its header if it has none,
        // and so above comments or blank lines that lead to the next section.
        insertLine(found.lastKey + 1, keyLine);
        return;
    }
    insertLine(segments_.size(), u'[' + section.toString() + u']');
    insertLine(segments_.size(), keyLine);
}

void ProfileFile::insertLine(qsizetype at, const QString& text) {
    // A last line without a break gets one first, or the inserted line would run on from it.
    if (at > 0 && segments_[at - 1].ending == Ending::None)
        segments_[at - 1].ending = newline_;
    segments_.insert(at, segmentOf(text_.size(), text, newline_));
    text_ += text;
}

QByteArray ProfileFile::toBytes() const {
    QString text;
    text.reserve(text_.size());
    for (const Segment& segment : segments_) {
        // Characters of replaced lines are left out here, as no segment covers them.
        text += textOf(segment);
        switch (segment.ending) {
        case Ending::None:
            break;
        case Ending::Lf:
            text += u'\n';
            break;
        case Ending::CrLf:
            text += u"\r\n";
            break;
        case Ending::Cr:
            text += u'\r';
            break;
        }
    }

    // The file's own encoding where it reads back as the same text, else UTF-8, with a byte-order mark
    // where one is needed to read back so (a Windows-1252 text that starts like the mark, say).
    const struct {
        Encoding encoding;
        bool byteOrderMark;
    } choices[] = {{encoding_, byteOrderMark_}, {Encoding::Utf8, byteOrderMark_}, {Encoding::Utf8, true}};
    for (const auto& choice : choices) {
        std::optional<QByteArray> bytes = Encode(text, choice.encoding, choice.byteOrderMark, oddByte_);
        // Encoding without an error is not enough: "Ã¤" in Windows-1252 is C3 A4, which Decode
        // would read as the UTF-8 for "ä". The comparison fails and UTF-8 is tried next.
        if (bytes && Decode(*bytes).text == text)
            return *bytes;
    }
    // Reached when no choice reads back the same, as with half a surrogate pair in a UTF-8 file,
    // for which toUtf8 writes a replacement character.
    return Utf8ByteOrderMark.toByteArray() + text.toUtf8();
}
