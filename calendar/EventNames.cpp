// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// EventNames: the characters found by their UTF-8 bytes.
#include "calendar/EventNames.h"

namespace {

// The length in bytes of the character at i of text that a name must not hold, or 0.
std::size_t ControlAt(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t at) {
        return at < text.size() ? static_cast<unsigned char>(text[at]) : 0;
    };
    const unsigned char first = byte(i), second = byte(i + 1), third = byte(i + 2);
    if (first < 0x20 || first == 0x7F)
        return 1; // C0, DEL
    if (first == 0xC2 && second >= 0x80 && second <= 0x9F)
        return 2; // C1
    if (first == 0xD8 && second == 0x9C)
        return 2; // U+061C ARABIC LETTER MARK
    if (first == 0xE2 && second == 0x80 &&
        (third == 0x8E || third == 0x8F || (third >= 0xA8 && third <= 0xAE)))
        return 3; // U+200E, U+200F, U+2028, U+2029, U+202A to U+202E
    if (first == 0xE2 && second == 0x81 && third >= 0xA6 && third <= 0xA9)
        return 3; // U+2066 to U+2069
    return 0;
}

} // namespace

std::string PlainName(std::string_view name) {
    std::string plain;
    plain.reserve(name.size());
    for (std::size_t i = 0; i < name.size();) {
        if (const std::size_t length = ControlAt(name, i)) {
            plain += ' ';
            i += length;
        } else {
            plain += name[i++];
        }
    }
    return plain;
}

bool IsPlainName(std::string_view name) {
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (ControlAt(name, i) != 0)
            return false;
    }
    return true;
}
