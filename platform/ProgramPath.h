// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// ProgramPath: the full, link-resolved path of the running program file, fixed at start-up.
#pragma once

#include <optional>

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace ProgramPath {

// Reads the running program file's path once; main calls it before anything else, so that a program
// file replaced or removed later (an upgrade while the window is open) does not move the settings.
void ResolveAtStart();

// The path as the file system spells it (any bytes): the fixed path when one is set, else the one
// ResolveAtStart read (read now when it was not called).
QByteArray ProgramFile();

// A path for messages: UTF-8 where the bytes are UTF-8, else read as Windows-1252, so every byte shows.
QString DisplayName(QByteArrayView nativePath);

// Fixes ProgramFile() to path (tests); std::nullopt returns to the running program.
void SetFixedPath(std::optional<QString> path);
void SetFixedNativePath(std::optional<QByteArray> path);

} // namespace ProgramPath
