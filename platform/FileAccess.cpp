// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// FileAccess: POSIX file calls with every result checked.
#include "platform/FileAccess.h"

#include "platform/Descriptor.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <QList>

namespace {

// The file a path names once its links are followed, whether it exists or not (a link to a file not yet
// made names that file); the path itself when it is no link, or its links go round in a circle.
QByteArray LinkTarget(const QByteArray& path) {
    QByteArray current = path;
    for (int hops = 0; hops < 40; ++hops) { // the kernel's own limit
        struct stat info {};
        if (lstat(current.constData(), &info) != 0 || !S_ISLNK(info.st_mode))
            return current;
        char text[PATH_MAX];
        const ssize_t length = readlink(current.constData(), text, sizeof text);
        if (length <= 0 || length == sizeof text)
            return path;
        const QByteArray next(text, length);
        current = next.startsWith('/') ? next : FolderOf(current) + '/' + next;
    }
    return path;
}

// Copies every extended attribute of the file at from (its ACL among them, as system.posix_acl_access)
// to the open file to; false when one cannot be read or set there.
bool CopyAttributes(const QByteArray& from, int to) {
    const ssize_t size = listxattr(from.constData(), nullptr, 0);
    if (size < 0)
        return errno == ENOTSUP; // a file system without attributes has none to lose
    QByteArray names(size, Qt::Uninitialized);
    const ssize_t listed = listxattr(from.constData(), names.data(), static_cast<size_t>(names.size()));
    if (listed < 0)
        return false;
    names.truncate(listed);
    for (const QByteArray& name : names.split('\0')) {
        if (name.isEmpty())
            continue;
        const ssize_t length = getxattr(from.constData(), name.constData(), nullptr, 0);
        if (length < 0)
            return false;
        QByteArray value(length, Qt::Uninitialized);
        const ssize_t got =
            getxattr(from.constData(), name.constData(), value.data(), static_cast<size_t>(length));
        if (got < 0 || fsetxattr(to, name.constData(), value.constData(), static_cast<size_t>(got), 0) != 0)
            return false;
    }
    return true;
}

bool WriteAll(int fd, QByteArrayView bytes, off_t offset = -1) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n =
            offset < 0
                ? ::write(fd, bytes.data() + done, static_cast<size_t>(bytes.size() - done))
                : ::pwrite(fd, bytes.data() + done, static_cast<size_t>(bytes.size() - done), offset + done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            return false;
        }
        done += n;
    }
    return true;
}

using Step = FileProblem::Step;

FileProblem Problem(Step step, const QByteArray& path, int error = 0) {
    return {step, error, path, 0};
}

// Why a file is rewritten in place instead of replaced by a new one.
enum class InPlace {
    FolderRefuses, // the folder allows no new file
    Identity,      // a new file would not be the same file: a second name, attributes it cannot take
};

// Rewrites a file in place: room first, so a full disk changes nothing.
std::optional<FileProblem> WriteInPlace(const QByteArray& target, QByteArrayView bytes, InPlace why) {
    Descriptor fd(open(target.constData(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (!fd.valid())
        return why == InPlace::FolderRefuses ? Problem(Step::ReadOnlyFolderAndFile, FolderOf(target), errno)
                                             : Problem(Step::OpenInPlace, target, errno);
    struct stat info {};
    if (fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode))
        return Problem(Step::NotRegular, target);
    const off_t oldSize = info.st_size;
    const auto newSize = static_cast<off_t>(bytes.size());
    if (newSize > oldSize) {
        if (const int error = posix_fallocate(fd.get(), 0, newSize); error != 0) {
            if (ftruncate(fd.get(), oldSize) != 0) {
                // the size is as it was or the reserved room stays: the old bytes are untouched either way
            }
            return why == InPlace::FolderRefuses ? Problem(Step::NoRoomNoNewFile, FolderOf(target), error)
                                                 : Problem(Step::NoRoom, target, error);
        }
    }
    if (!WriteAll(fd.get(), bytes, 0) || (newSize < oldSize && ftruncate(fd.get(), newSize) != 0) ||
        fsync(fd.get()) != 0 || !fd.close())
        return Problem(Step::WriteInPlace, target, errno);
    return std::nullopt;
}

// The name of ReplaceFile's new file beside target, before mkostemp fills in the six characters.
QByteArray TemporaryPattern(const QByteArray& target) {
    QByteArray temporary = target + ".XXXXXX";
    temporary.insert(target.lastIndexOf('/') + 1, '.'); // hidden: ".Fristuhr.INI.XXXXXX"
    return temporary;
}

} // namespace

QByteArray FolderOf(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return ".";
    return slash == 0 ? QByteArray("/") : path.first(slash);
}

FileRead ReadRegularFile(const QByteArray& path, qint64 maxBytes) {
    const auto unreadable = [&](Step step, int error = 0) {
        return FileRead{FileRead::Status::Unreadable, {}, {step, error, path, maxBytes}};
    };
    // O_NONBLOCK: a FIFO in the file's place must not hang the program in open().
    Descriptor fd(open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (!fd.valid()) {
        if (errno == ENOENT || errno == ENOTDIR)
            return {};
        return unreadable(Step::Read, errno);
    }
    struct stat info {};
    if (fstat(fd.get(), &info) != 0)
        return unreadable(Step::Read, errno);
    if (S_ISDIR(info.st_mode))
        return unreadable(Step::Folder);
    if (!S_ISREG(info.st_mode))
        return unreadable(Step::NotRegular);
    if (info.st_size > maxBytes)
        return unreadable(Step::TooLarge);

    // Read to the end, whatever size was reported: the file may grow while it is read.
    QByteArray bytes(static_cast<qsizetype>(info.st_size) + 1, Qt::Uninitialized);
    qsizetype done = 0;
    for (;;) {
        if (done == bytes.size()) {
            if (done > maxBytes)
                return unreadable(Step::TooLarge);
            bytes.resize(std::min<qsizetype>(bytes.size() * 2, maxBytes + 1));
        }
        const ssize_t n = read(fd.get(), bytes.data() + done, static_cast<size_t>(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return unreadable(Step::Read, errno);
        if (n == 0)
            break;
        done += n;
    }
    if (done > maxBytes)
        return unreadable(Step::TooLarge);
    bytes.truncate(done);
    return {FileRead::Status::Read, std::move(bytes), {}};
}

void RemoveLeftTemporaries(const QByteArray& path) {
    const QByteArray pattern = TemporaryPattern(LinkTarget(path));
    const QByteArray folder = FolderOf(pattern);
    const QByteArray prefix = pattern.mid(pattern.lastIndexOf('/') + 1).chopped(6);
    DIR* dir = opendir(folder.constData());
    if (!dir)
        return;
    const auto isLeft = [&](const char* name) {
        const QByteArrayView view(name);
        if (view.size() != prefix.size() + 6 || !view.startsWith(prefix))
            return false;
        return std::ranges::all_of(view.sliced(prefix.size()), [](char c) {
            return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        });
    };
    while (const dirent* entry = readdir(dir)) {
        struct stat info {};
        if (isLeft(entry->d_name) && fstatat(dirfd(dir), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(info.st_mode))
            unlinkat(dirfd(dir), entry->d_name, 0);
    }
    closedir(dir);
}

std::optional<FileProblem> ReplaceFile(const QByteArray& path, QByteArrayView bytes) {
    const QByteArray target = LinkTarget(path);
    const QByteArray folder = FolderOf(target);
    struct stat old {};
    const bool exists = stat(target.constData(), &old) == 0;
    if (exists && S_ISDIR(old.st_mode))
        return Problem(Step::Folder, target);
    if (exists && !S_ISREG(old.st_mode))
        return Problem(Step::NotRegular, target);
    if (exists && faccessat(AT_FDCWD, target.constData(), W_OK, AT_EACCESS) != 0) {
        const int error = errno;
        if (faccessat(AT_FDCWD, folder.constData(), W_OK, AT_EACCESS) != 0)
            return Problem(Step::ReadOnlyFolderAndFile, folder, error);
        return Problem(Step::ReadOnlyFile, target, error);
    }

    // Another name of the same file (a hard link) would keep the old bytes after a rename.
    if (exists && old.st_nlink > 1)
        return WriteInPlace(target, bytes, InPlace::Identity);

    QByteArray temporary = TemporaryPattern(target);
    Descriptor fd(mkostemp(temporary.data(), O_CLOEXEC));
    if (!fd.valid()) {
        const int error = errno;
        if (exists && (error == EACCES || error == EPERM))
            return WriteInPlace(target, bytes, InPlace::FolderRefuses);
        return Problem(Step::NoNewFile, folder, error);
    }
    const auto removeTemporary = [&] { unlink(temporary.constData()); };

    if (exists) {
        // Another user's file (sudo) stays theirs where we may; the mode stays as it was.
        if (fchown(fd.get(), old.st_uid, old.st_gid) != 0) {
            // not permitted: the file becomes this user's, as any new file would
        }
        if (fchmod(fd.get(), old.st_mode & 07777) != 0) {
            const int error = errno;
            removeTemporary();
            return Problem(Step::KeepMode, target, error);
        }
        // An ACL (a second user's right to write, say) and the user's attributes go with the file; where
        // the new file cannot take them, the file keeps them by being rewritten in place.
        if (!CopyAttributes(target, fd.get())) {
            removeTemporary();
            return WriteInPlace(target, bytes, InPlace::Identity);
        }
    } else {
        const mode_t mask = umask(0);
        umask(mask);
        if (fchmod(fd.get(), 0666 & ~mask) != 0) {
            const int error = errno;
            removeTemporary();
            return Problem(Step::SetMode, target, error);
        }
    }

    if (!WriteAll(fd.get(), bytes) || fsync(fd.get()) != 0 || !fd.close()) {
        const int error = errno;
        removeTemporary();
        return Problem(Step::WriteNew, folder, error);
    }
    if (rename(temporary.constData(), target.constData()) != 0) {
        const int error = errno;
        removeTemporary();
        return Problem(Step::Rename, target, error);
    }
    // The rename itself reaches the disk with the folder's sync; the data already has.
    if (Descriptor dir(open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)); dir.valid())
        fsync(dir.get());
    return std::nullopt;
}

std::optional<FileProblem> MakeFolders(const QByteArray& folder) {
    std::error_code error;
    const std::filesystem::path native(folder.toStdString());
    if (std::filesystem::is_directory(native, error))
        return std::nullopt;
    std::filesystem::path made;
    for (const auto& part : native) {
        made /= part;
        const QByteArray path = QByteArray::fromStdString(made.string());
        if (mkdir(made.c_str(), 0700) != 0 && errno != EEXIST)
            return Problem(Step::MakeFolder, path, errno);
        if (!std::filesystem::is_directory(made, error))
            return Problem(Step::FolderBlocked, path);
    }
    return std::nullopt;
}
