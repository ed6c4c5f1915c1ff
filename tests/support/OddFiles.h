// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// OddFiles: what a test table puts in the place of the file f.ini in an empty folder, as named functions
// for a column: nothing, a file, a folder, a FIFO, links, sparse giants, files without permissions.
#pragma once

#include "tests/support/TestFiles.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QMetaType>
#include <QTest>

inline constexpr qint64 MiB = 1024 * 1024;

// A placing puts something at file (in an empty folder) and gives the path to read (another one for a
// missing folder) and the bytes a read must find there. A step of the making that fails fails the test.
struct Placed {
    QByteArray file;
    QByteArray expected;
};
using Place = Placed (*)(const QByteArray& file);

inline void Made(bool done, const char* what) {
    QTest::qVerify(done, what, "", __FILE__, __LINE__);
}

// A sparse file of size bytes, read whole when readable.
inline Placed Sparse(const QByteArray& file, qint64 size, bool readable) {
    QFile sparse(QFile::decodeName(file));
    Made(sparse.open(QIODevice::WriteOnly) && sparse.resize(size), "a sparse file");
    return {file, readable ? QByteArray(size, '\0') : QByteArray()};
}

inline Placed NoFile(const QByteArray& file) {
    return {file, {}};
}
inline Placed NoFolder(const QByteArray& file) {
    const qsizetype slash = file.lastIndexOf('/');
    return {file.left(slash) + "/none" + file.mid(slash), {}};
}
inline Placed SmallFile(const QByteArray& file) {
    Placed placed{file, "[Common]\r\nNurWerktage=1\r\n"};
    WriteAll(placed.file, placed.expected);
    return placed;
}
inline Placed LinkToAFile(const QByteArray& file) {
    WriteAll(file.left(file.lastIndexOf('/')) + "/target", "[a]\n");
    Made(symlink("target", file.constData()) == 0, "a link");
    return {file, "[a]\n"};
}
inline Placed Sparse8MiB(const QByteArray& file) {
    return Sparse(file, 8 * MiB, true);
}
inline Placed Sparse8MiBAndAByte(const QByteArray& file) {
    return Sparse(file, 8 * MiB + 1, false);
}
inline Placed Sparse3GB(const QByteArray& file) {
    return Sparse(file, 3000 * MiB, false);
}
// Settings that grew past 3 GB: real keys at the start, the rest a hole.
inline Placed Settings3GB(const QByteArray& file) {
    WriteAll(file, "[Common]\nAnzahlUrlaubstage=9\n");
    Made(truncate(file.constData(), 3'000'000'000) == 0, "a 3 GB file");
    return {file, {}};
}
inline Placed AFolder(const QByteArray& file) {
    Made(mkdir(file.constData(), 0700) == 0, "a folder");
    return {file, {}};
}
inline Placed AFifo(const QByteArray& file) {
    Made(mkfifo(file.constData(), 0600) == 0, "a FIFO"); // no writer: a blocking open would wait for ever
    return {file, {}};
}
inline Placed LinkToDevZero(const QByteArray& file) {
    Made(symlink("/dev/zero", file.constData()) == 0, "a link");
    return {file, {}};
}
inline Placed ReadOnlyFile(const QByteArray& file) {
    WriteAll(file, "[a]\n");
    Made(chmod(file.constData(), 0444) == 0, "read-only");
    return {file, "[a]\n"};
}
inline Placed WriteOnlyFile(const QByteArray& file) {
    WriteAll(file, "[Common]\nAnzahlUrlaubstage=9\n");
    Made(chmod(file.constData(), 0200) == 0, "write-only");
    return {file, {}};
}

Q_DECLARE_METATYPE(Place)
