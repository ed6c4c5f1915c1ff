// ProfileFile: line-preserving INI reading and writing with Windows' matching rules.
#include "ProfileFile.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace {

constexpr char Windows1252[] = "windows-1252";
constexpr char Utf8ByteOrderMark[] = "\xEF\xBB\xBF";

// The text of valid UTF-8, or std::nullopt; a byte-order mark inside is kept as a character.
std::optional<QString> DecodeUtf8(QByteArrayView bytes) {
    QStringDecoder utf8(QStringConverter::Utf8,
                        QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        return std::nullopt;
    return text;
}

bool IsBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

QStringView Trimmed(QStringView text) {
    while (!text.isEmpty() && IsBlank(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && IsBlank(text.back()))
        text.chop(1);
    return text;
}

bool SameName(QStringView a, QStringView b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// What one line of the file is: a section header, a key with its value, or anything else.
struct ParsedLine {
    enum class Kind { Other, Section, Key } kind = Kind::Other;
    QStringView name;
    QStringView value;
};

ParsedLine Parse(QStringView line) {
    const QStringView text = Trimmed(line);
    if (text.isEmpty() || text.front() == u';')
        return {};
    if (text.front() == u'[') {
        const qsizetype close = text.lastIndexOf(u']');
        if (close > 0)
            return {ParsedLine::Kind::Section, text.sliced(1, close - 1), {}};
    }
    const qsizetype equals = text.indexOf(u'=');
    if (equals < 0)
        return {};
    return {ParsedLine::Kind::Key, Trimmed(text.first(equals)), Trimmed(text.sliced(equals + 1))};
}

bool IsQuote(QChar c) {
    return c == u'"' || c == u'\'';
}

QStringView Unquoted(QStringView value) {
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
        if (++characters > max)
            return text.first(i).toString();
    }
    return text.toString();
}

} // namespace

ProfileFile ProfileFile::FromBytes(const QByteArray& bytes) {
    ProfileFile file;
    QByteArrayView body = bytes;
    file.byteOrderMark_ = bytes.startsWith(Utf8ByteOrderMark);
    if (file.byteOrderMark_)
        body = body.sliced(3);

    QStringDecoder utf8(QStringConverter::Utf8,
                        QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    QString text = utf8.decode(body);
    if (utf8.hasError()) {
        QStringDecoder windows1252(Windows1252);
        file.encoding_ = Encoding::Windows1252;
        file.byteOrderMark_ = false;
        text = windows1252.isValid() ? windows1252.decode(bytes) : QString::fromLatin1(bytes);
    }

    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n')
            continue;
        const bool crlf = c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n';
        const QByteArray ending = crlf ? "\r\n" : c == u'\r' ? "\r" : "\n";
        file.lines_.append({text.sliced(start, i - start), ending});
        if (file.lines_.size() == 1)
            file.newline_ = ending;
        i += crlf ? 1 : 0;
        start = i + 1;
    }
    if (start < text.size())
        file.lines_.append({text.sliced(start), {}});
    return file;
}

ProfileFile::Contents ProfileFile::ReadContents(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists())
        return {};
    QFile file(path);
    if (info.isDir() || !file.open(QIODevice::ReadOnly))
        return {Contents::Status::Unreadable, {}};
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return {Contents::Status::Unreadable, {}};
    return {Contents::Status::Read, std::move(bytes)};
}

ProfileFile::Found ProfileFile::find(QStringView section, QStringView key) const {
    Found found;
    for (qsizetype i = 0; i < lines_.size(); ++i) {
        const ParsedLine line = Parse(lines_[i].text);
        if (line.kind == ParsedLine::Kind::Section) {
            if (found.sectionLine >= 0)
                break;
            if (SameName(line.name, section))
                found.sectionLine = found.lastKeyLine = i;
        } else if (line.kind == ParsedLine::Kind::Key && found.sectionLine >= 0) {
            found.lastKeyLine = i;
            if (found.keyLine < 0 && SameName(line.name, key))
                found.keyLine = i;
        }
    }
    return found;
}

QString ProfileFile::value(QStringView section, QStringView key, const QString& defaultValue) const {
    const Found found = find(section, key);
    if (found.keyLine < 0)
        return defaultValue;
    return FirstCharacters(Unquoted(Parse(lines_[found.keyLine].text).value), MaxValueLength);
}

void ProfileFile::setValue(QStringView section, QStringView key, QStringView value) {
    QString clean = value.toString();
    for (QChar& c : clean) {
        if (c == u'\r' || c == u'\n' || c == u'\0')
            c = u' ';
    }
    const QString written = NeedsQuotes(clean) ? u'"' + clean + u'"' : clean;

    const Found found = find(section, key);
    if (found.keyLine >= 0) {
        Line& line = lines_[found.keyLine];
        const ParsedLine parsed = Parse(line.text);
        if (Unquoted(parsed.value) != clean)
            line.text = parsed.name.toString() + u'=' + written;
        return;
    }
    const QString keyLine = key.toString() + u'=' + written;
    if (found.sectionLine >= 0) {
        insertLine(found.lastKeyLine + 1, keyLine);
        return;
    }
    insertLine(lines_.size(), u'[' + section.toString() + u']');
    insertLine(lines_.size(), keyLine);
}

void ProfileFile::insertLine(qsizetype at, const QString& text) {
    if (at > 0 && lines_[at - 1].ending.isEmpty())
        lines_[at - 1].ending = newline_;
    lines_.insert(at, {text, newline_});
}

QByteArray ProfileFile::toBytes() const {
    QString text;
    for (const Line& line : lines_)
        text += line.text + QLatin1StringView(line.ending);

    if (encoding_ == Encoding::Windows1252) {
        // Kept only where every character fits and the bytes cannot be taken for UTF-8 when read again.
        QStringEncoder windows1252(Windows1252);
        if (windows1252.isValid()) {
            QByteArray bytes = windows1252.encode(text);
            const std::optional<QString> misread = DecodeUtf8(bytes);
            if (!windows1252.hasError() && (!misread || *misread == text))
                return bytes;
        }
        return text.toUtf8();
    }
    return (byteOrderMark_ ? QByteArray(Utf8ByteOrderMark) : QByteArray()) + text.toUtf8();
}

bool ProfileFile::save(const QString& path) const {
    const QFileInfo info(path);
    if (info.isDir() || (info.exists() && !info.isWritable()))
        return false;
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = toBytes();
    if (out.write(bytes) != bytes.size()) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
}
