// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// ReaderSandbox: libseccomp names the calls on every architecture; a call an architecture does not have
// is left out there.
#include "calendar/ReaderSandbox.h"

#include <cerrno>
#include <memory>
#include <seccomp.h>

namespace {

// What the reader never needs once it has its input.
constexpr const char* Shut[] = {
    // paths
    "open", "openat", "openat2", "creat", "open_by_handle_at", "name_to_handle_at", "mknod", "mknodat",
    "mkdir", "mkdirat", "link", "linkat", "symlink", "symlinkat", "unlink", "unlinkat", "rename", "renameat",
    "renameat2", "truncate", "chmod", "fchmodat", "chown", "lchown", "fchownat", "chdir", "chroot", "mount",
    "umount2", "pivot_root", "memfd_create", "inotify_init", "inotify_init1", "fanotify_init",
    // sockets
    "socket", "socketpair", "connect", "bind", "listen", "accept", "accept4",
    // programs and other processes
    "execve", "execveat", "fork", "vfork", "clone", "clone3", "ptrace", "process_vm_readv",
    "process_vm_writev", "kill", "setpriority", "prctl", "personality", "bpf", "perf_event_open", "keyctl",
    "add_key", "request_key", "io_uring_setup"};

} // namespace

bool ShutEveryPath() {
    const std::unique_ptr<void, void (*)(scmp_filter_ctx)> filter(seccomp_init(SCMP_ACT_ALLOW),
                                                                  seccomp_release);
    if (!filter)
        return false;
    for (const char* name : Shut) {
        const int call = seccomp_syscall_resolve_name(name);
        if (call == __NR_SCMP_ERROR)
            continue; // not on this architecture
        if (seccomp_rule_add(filter.get(), SCMP_ACT_ERRNO(EACCES), call, 0) != 0)
            return false;
    }
    return seccomp_load(filter.get()) == 0;
}
