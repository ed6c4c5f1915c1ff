// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// FolderLock: flock() on the folder itself, which no rename replaces and which leaves no file behind.
#include "platform/FolderLock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <thread>

FolderLock::FolderLock(const QByteArray& folder, std::chrono::milliseconds patience,
                       const std::function<void()>& whileWaiting)
    : folder_(open(folder.isEmpty() ? "." : folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (!folder_.valid())
        return;
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (;;) {
        if (flock(folder_.get(), LOCK_EX | LOCK_NB) == 0) {
            held_ = true;
            return;
        }
        if ((errno != EWOULDBLOCK && errno != EINTR) || std::chrono::steady_clock::now() >= deadline)
            return;
        if (whileWaiting)
            whileWaiting();
        std::this_thread::sleep_for(std::chrono::milliseconds(whileWaiting ? 5 : 1));
    }
}
