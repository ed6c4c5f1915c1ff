// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Utf8: the core's UTF-8 text as a QString with every character kept (QString::fromUtf8 drops a leading
// U+FEFF, which a description may well begin with).
#pragma once

#include <string_view>

#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>

inline QString FromUtf8(std::string_view text) {
    QStringDecoder utf8(QStringConverter::Utf8,
                        QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    return utf8.decode(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
}

// Bytes as text: UTF-8 where they are UTF-8, else Windows-1252 (what German Windows writes), so that every
// byte shows as a character.
inline QString FromUtf8OrWindows1252(QByteArrayView bytes) {
    QStringDecoder utf8(QStringConverter::Utf8,
                        QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    QStringDecoder windows1252("windows-1252");
    return windows1252.isValid() ? windows1252.decode(bytes) : QString::fromLatin1(bytes);
}
