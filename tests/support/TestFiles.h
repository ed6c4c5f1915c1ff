// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// TestFiles: reading and writing whole files in tests, by name or by the file system's own bytes.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QTest>

// The file's bytes, or "<missing>" when it cannot be read.
inline QByteArray ReadAll(const QByteArray& nativePath) {
    const int fd = open(nativePath.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return "<missing>";
    QByteArray bytes;
    char buffer[65536];
    ssize_t n;
    while ((n = read(fd, buffer, sizeof buffer)) > 0)
        bytes.append(buffer, n);
    close(fd);
    return n < 0 ? QByteArray("<missing>") : bytes;
}

inline QByteArray ReadAll(const QString& path) {
    return ReadAll(QFile::encodeName(path));
}

// Replaces the file's bytes; a failure fails the calling test.
inline void WriteAll(const QByteArray& nativePath, const QByteArray& bytes) {
    const int fd = open(nativePath.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    QVERIFY2(fd >= 0, nativePath.constData());
    const ssize_t written = write(fd, bytes.constData(), static_cast<size_t>(bytes.size()));
    close(fd);
    QCOMPARE(written, ssize_t(bytes.size()));
}

inline void WriteAll(const QString& path, const QByteArray& bytes) {
    WriteAll(QFile::encodeName(path), bytes);
}
