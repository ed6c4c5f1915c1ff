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
