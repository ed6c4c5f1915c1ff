// ProfileFile: a Windows INI ("profile") file, read and written the way the Windows profile functions do.
#pragma once

#include <optional>

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>

class ProfileFile {
public:
    // The most characters a read value returns, as the profile functions' 2048-byte buffer allows.
    static constexpr qsizetype MaxValueLength = 2047;

    enum class Encoding { Utf8, Windows1252 };

    // What reading a file from disk found.
    struct Contents {
        enum class Status { Missing, Read, Unreadable } status = Status::Missing;
        QByteArray bytes;
        bool operator==(const Contents&) const = default;
    };

    ProfileFile() = default;
    // Valid UTF-8 (a leading byte-order mark skipped and kept) reads as UTF-8, anything else as Windows-1252.
    static ProfileFile FromBytes(const QByteArray& bytes);
    static Contents ReadContents(const QString& path);

    // The value of key in section, or defaultValue when the section or the key does not exist. Names match
    // without regard to case, the first match wins; blanks and tabs around the value and one pair of
    // matching outer quotes are dropped.
    QString value(QStringView section, QStringView key, const QString& defaultValue) const;

    // Replaces the value where the key stands, else adds the key after the last key of its section, else
    // the section at the end. Every other line stays as it was. A line break or NUL in value becomes a blank.
    void setValue(QStringView section, QStringView key, QStringView value);

    // The whole file: in the encoding it was read in where every character fits, else UTF-8.
    QByteArray toBytes() const;
    Encoding encoding() const { return encoding_; }

    // Writes the whole file at once and atomically; false, with the old file untouched, when refused.
    bool save(const QString& path) const;

private:
    struct Line {
        QString text;
        QByteArray ending; // "\r\n", "\n", "\r", or empty for a last line without one
    };
    struct Found {
        qsizetype sectionLine = -1;
        qsizetype keyLine = -1;
        qsizetype lastKeyLine = -1; // in the section; the section line itself when it has no key
    };

    Found find(QStringView section, QStringView key) const;
    void insertLine(qsizetype at, const QString& text);

    QList<Line> lines_;
    Encoding encoding_ = Encoding::Utf8;
    bool byteOrderMark_ = false;
    QByteArray newline_ = "\n"; // for added lines: the ending the file already uses
};
