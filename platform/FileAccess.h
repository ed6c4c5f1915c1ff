// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// FileAccess: reading a small regular file without ever blocking, and replacing a file's bytes so that a
// failure at any step leaves the old file exactly as it was. Paths are the file system's own bytes.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

struct FileRead {
    enum class Status { Missing, Read, Unreadable } status = Status::Missing;
    QByteArray bytes;
    QString reason; // Unreadable: why, as a German sentence for the user

    bool sameContents(const FileRead& other) const { return status == other.status && bytes == other.bytes; }
};

// Reads path when it is a regular file of at most maxBytes. A FIFO, device or folder, a larger file and
// every read error count as unreadable; a missing file (or folder) as missing.
FileRead ReadRegularFile(const QByteArray& path, qint64 maxBytes);

struct FileWrite {
    bool written = false;
    QString reason; // not written: which of the folder or the file refused, and why, as German sentences
};

// Replaces the file's bytes: a new file beside it, written, synced and renamed over it, with the old
// file's owner, group and mode where the process may set them. Symbolic links are followed. Where the
// folder refuses a new file but the file itself is writable, the file is rewritten in place, its room
// reserved first. Every error, however late, refuses the write.
FileWrite ReplaceFile(const QByteArray& path, QByteArrayView bytes);

// Removes the new files that ReplaceFile calls of path left behind when a process was killed while
// writing them. Only for a caller that holds a lock every writer of path takes.
void RemoveLeftTemporaries(const QByteArray& path);

// The folder part of a path: "." for a bare name, "/" for a file in the root.
QByteArray FolderOf(const QByteArray& path);

// The system's error number as a German sentence.
QString SystemErrorText(int error);
