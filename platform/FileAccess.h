// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// FileAccess: reading a small regular file without ever blocking, and replacing a file's bytes so that a
// failure at any step leaves the old file exactly as it was. Paths are the file system's own bytes.
#pragma once

#include <optional>

#include <QByteArray>
#include <QByteArrayView>

// What a file call found wrong, as data: which step failed, the system's error number and the path the
// step concerns. The sentences the user reads are made from it elsewhere (messages/Meldungen.h).
struct FileProblem {
    enum class Step {
        None,
        Read,                  // opening, examining or reading the file failed (error)
        Folder,                // a folder stands in the file's place
        NotRegular,            // a FIFO, a device or anything else that is no regular file stands there
        TooLarge,              // larger than the reader's limit (limit)
        ReadOnlyFile,          // the file may not be written (error)
        ReadOnlyFolderAndFile, // path: the folder; neither it nor the file may be written (error)
        NoNewFile,             // path: the folder, which allows no new file (error)
        OpenInPlace,           // the file could not be opened to be rewritten in place (error)
        NoRoom,                // the file has no room for the new bytes (error)
        NoRoomNoNewFile,       // path: the folder, which allows no new file, and the file has no room (error)
        WriteInPlace,          // rewriting the file in place failed (error)
        KeepMode,              // the new file could not take the old one's mode (error)
        SetMode,               // the new file's mode could not be set (error)
        WriteNew,              // path: the folder; writing the new file there failed (error)
        Rename,                // the new file could not replace the old one (error)
        MakeFolder,            // path: a folder that could not be made (error)
        FolderBlocked,         // path: where a folder was to be made stands a file or a link to nothing
    } step = Step::None;
    int error = 0; // errno, where the step has one
    QByteArray path;
    qint64 limit = 0; // TooLarge: the most bytes the reader takes

    bool operator==(const FileProblem&) const = default;
};

struct FileRead {
    enum class Status { Missing, Read, Unreadable } status = Status::Missing;
    QByteArray bytes;
    FileProblem problem; // Unreadable: why

    bool sameContents(const FileRead& other) const { return status == other.status && bytes == other.bytes; }
};

// Reads path when it is a regular file of at most maxBytes. A FIFO, device or folder, a larger file and
// every read error count as unreadable; a missing file (or folder) as missing.
FileRead ReadRegularFile(const QByteArray& path, qint64 maxBytes);

// Replaces the file's bytes: a new file beside it, written, synced and renamed over it, with the old
// file's owner, group and mode where the process may set them. Symbolic links are followed. Where the
// folder refuses a new file but the file itself is writable, the file is rewritten in place, its room
// reserved first. Every error, however late, refuses the write: std::nullopt is written.
[[nodiscard]] std::optional<FileProblem> ReplaceFile(const QByteArray& path, QByteArrayView bytes);

// Removes the new files that ReplaceFile calls of path left behind when a process was killed while
// writing them. Only for a caller that holds a lock every writer of path takes.
void RemoveLeftTemporaries(const QByteArray& path);

// Makes folder and the folders above it that are missing, each for its owner alone (mode 0700).
[[nodiscard]] std::optional<FileProblem> MakeFolders(const QByteArray& folder);

// The folder part of a path: "." for a bare name, "/" for a file in the root.
QByteArray FolderOf(const QByteArray& path);
