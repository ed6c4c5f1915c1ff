// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// ProgramPath: /proc/self/exe names the running program file with its links already resolved.
#include "platform/ProgramPath.h"

#include "platform/Utf8.h"

#include <climits>
#include <unistd.h>

#include <QFile>
#include <QStringDecoder>

namespace ProgramPath {
namespace {

std::optional<QByteArray> fixedPath;

QByteArray ReadProcSelfExe() {
    char buffer[PATH_MAX + 1];
    const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (length <= 0)
        return {};
    QByteArray path(buffer, length);
    // A program file removed while it runs reads so; the folder it was started from still holds.
    constexpr QByteArrayView Deleted = " (deleted)";
    if (path.endsWith(Deleted) && access(path.constData(), F_OK) != 0)
        path.chop(Deleted.size());
    return path;
}

const QByteArray& Resolved() {
    static const QByteArray path = ReadProcSelfExe();
    return path;
}

} // namespace

void ResolveAtStart() {
    Resolved();
}

QByteArray ProgramFile() {
    return fixedPath ? *fixedPath : Resolved();
}

QString DisplayName(QByteArrayView nativePath) {
    return FromUtf8OrWindows1252(nativePath);
}

void SetFixedPath(std::optional<QString> path) {
    fixedPath = path ? std::optional(QFile::encodeName(*path)) : std::nullopt;
}

void SetFixedNativePath(std::optional<QByteArray> path) {
    fixedPath = std::move(path);
}

} // namespace ProgramPath
