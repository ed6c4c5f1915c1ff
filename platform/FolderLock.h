// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// FolderLock: an advisory lock on a folder that serialises the check-and-replace of the files in it
// between processes.
#pragma once

#include "platform/Descriptor.h"

#include <chrono>
#include <functional>

#include <QByteArray>

class FolderLock {
public:
    // Waits at most patience for the lock, calling whileWaiting (when given) between the tries. The
    // kernel drops the lock of a process that ended, so only a live holder can make it wait; after
    // patience, or where the folder cannot be locked at all, the work goes on without it rather than never.
    explicit FolderLock(const QByteArray& folder,
                        std::chrono::milliseconds patience = std::chrono::milliseconds(5000),
                        const std::function<void()>& whileWaiting = {});
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    bool held() const { return held_; }

private:
    Descriptor folder_; // closing it releases the lock
    bool held_ = false;
};
