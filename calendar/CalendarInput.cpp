// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// CalendarInput: open without blocking, look at what stands there, read to the end.
#include "calendar/CalendarInput.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// Takes a file's bytes through one descriptor, so that the type and size checks concern the very
// file that is then read, even if the path is replaced meanwhile. Descriptor owns the number and
// closes it on whichever return ReadCalendarInput takes. Failures leave through Fault with empty
// bytes; success returns the bytes with no fault set.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0)
            close(fd_);
    }
    // A copy would close the same number twice, and by then it might belong to another open file.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

CalendarInput Fault(FileFault::Step step, int error = 0) {
    CalendarInput input;
    input.fault = FileFault{step, error};
    return input;
}

} // namespace

CalendarInput ReadCalendarInput(const char* path, std::size_t maxBytes) {
    // O_NONBLOCK: a FIFO in the file's place must not hold the reader in open().
    const Descriptor fd(open(path, O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (fd.get() < 0)
        return errno == ENOENT || errno == ENOTDIR ? Fault(FileFault::Step::Missing)
                                                   : Fault(FileFault::Step::Read, errno);
    struct stat info {};
    if (fstat(fd.get(), &info) != 0)
        return Fault(FileFault::Step::Read, errno);
    if (S_ISDIR(info.st_mode))
        return Fault(FileFault::Step::Folder);
    if (!S_ISREG(info.st_mode))
        return Fault(FileFault::Step::NotRegular);
    if (static_cast<unsigned long long>(info.st_size) > maxBytes)
        return Fault(FileFault::Step::TooLarge);

    // One byte more than the file has, to see it grown; the buffer grows as a file that grows is read.
    CalendarInput input;
    std::size_t room = static_cast<std::size_t>(info.st_size) + 1;
    input.buffer.reset(new char[room]);
    std::size_t done = 0;
    for (;;) {
        if (done == room) {
            if (done > maxBytes)
                return Fault(FileFault::Step::TooLarge);
            room = std::min(room * 2, maxBytes + 1);
            std::unique_ptr<char[]> larger(new char[room]);
            std::memcpy(larger.get(), input.buffer.get(), done);
            input.buffer = std::move(larger);
        }
        const ssize_t n = read(fd.get(), input.buffer.get() + done, room - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return Fault(FileFault::Step::Read, errno);
        if (n == 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    if (done > maxBytes)
        return Fault(FileFault::Step::TooLarge);
    input.size = done;
    return input;
}
