// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// ProfileFile: a Windows INI ("profile") file, read and written the way the Windows profile functions do.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringView>

class ProfileFile {
public:
    // The most characters a read value returns, as the profile functions' 2048-byte buffer allows.
    static constexpr qsizetype MaxValueLength = 2047;

    enum class Encoding { Utf8, Windows1252, Utf16LE, Utf16BE };

    ProfileFile() = default;
    // A UTF-16 byte-order mark reads as UTF-16; otherwise valid UTF-8 (after a UTF-8 byte-order mark, which
    // is skipped and kept) reads as UTF-8, anything else as Windows-1252.
    static ProfileFile fromBytes(QByteArrayView bytes);

    // The value of key in section, or defaultValue less its trailing blanks when the section or the key
    // does not exist. Names match without regard to case, blanks and tabs around them ignored, the first
    // match wins; blanks and tabs around the value and one pair of matching outer quotes are dropped.
    QString value(QStringView section, QStringView key, QStringView defaultValue) const;

    // Whether key stands in section (with any value, an empty one too), matched as value() matches.
    bool contains(QStringView section, QStringView key) const { return find(section, key).key >= 0; }

    // Replaces the value where the key stands, else adds the key after the last key of its section, else
    // the section at the end. Every other line stays as it was. A line break or NUL in value becomes a blank.
    void setValue(QStringView section, QStringView key, QStringView value);

    // The whole file in the encoding it was read in; where that would not read back the same, UTF-8.
    QByteArray toBytes() const;
    Encoding encoding() const { return encoding_; }

    // What one line of the file is: a section header, a key with its value, or anything else.
    enum class Kind : quint8 { Other, Section, Key };

private:
    enum class Ending : quint8 { None, Lf, CrLf, Cr };
    // One section line, one key line, or a run of other lines (comments, blanks, anything else). Its text
    // is text_[start, start + length); the run's inner line ends are part of that text.
    struct Segment {
        quint32 start = 0;
        quint32 length = 0;
        // Where the section's or key's name stands in the text: text_[start + nameStart, + nameLength);
        // Unplaced in either where it lies too far in, or is too long, to be kept in 16 bits.
        quint16 nameStart = 0;
        quint16 nameLength = 0;
        Kind kind = Kind::Other;
        Ending ending = Ending::None;
    };
    struct Found {
        qsizetype section = -1;
        qsizetype key = -1;
        qsizetype lastKey = -1; // in the section; the section line itself when it has no key
    };

    static constexpr quint16 Unplaced = 0xFFFF;
    QStringView textOf(const Segment& segment) const;
    QStringView nameOf(const Segment& segment) const;
    Segment segmentOf(qsizetype start, QStringView line, Ending ending) const;
    Found find(QStringView section, QStringView key) const;
    void insertLine(qsizetype at, const QString& text);

    QString text_; // the text as read; lines written later are appended
    QList<Segment> segments_;
    Encoding encoding_ = Encoding::Utf8;
    bool byteOrderMark_ = false;
    QByteArray oddByte_;          // a UTF-16 file's odd last byte, kept as it was
    Ending newline_ = Ending::Lf; // for added lines: the ending the file already uses
};
