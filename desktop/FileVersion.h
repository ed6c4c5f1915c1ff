// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// FileVersion: the version an ELF file carries in its package note (".note.package", owner "FDO").
#pragma once

#include <cstdint>

#include <QByteArray>

// Sets the four numbers from the "version" of the file's package note ("1.2.3.4": up to four numbers of
// 0 to 65535, missing ones 0) and returns true; returns false, leaving them as they were, for a missing
// file, a file that is not ELF, one without the note, or a version that does not read so.
bool ReadFileVersion(const QByteArray& path, std::uint16_t& major, std::uint16_t& minor,
                     std::uint16_t& release, std::uint16_t& build);
