// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// ReaderSandbox: an allow-list, as OpenSSH's seccomp sandbox has one. libseccomp names the calls on every
// architecture; a call an architecture does not have is left out there, and calls of other architectures
// (x32, i386) end the process.
#include "calendar/ReaderSandbox.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <seccomp.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// What the reader's work calls once it has its input, measured with strace on the tests' and the fuzzer's
// calendars (the files as the program hands them over, and the hostile ones).
constexpr const char* Allowed[] = {
    "brk",
    "munmap",
    "mremap",
    "madvise", // libical's tree and the collected days
    "futex",   // glibc's locks (stdio, the allocator, ICU's once-only setup)
    "clock_gettime",
    "clock_getres",
    "gettimeofday",
    "time", // where the vDSO has no answer
    "rt_sigprocmask",
    "rt_sigreturn",
    "restart_syscall", // abort(), and a signal's return
    "exit",
    "exit_group",
#ifdef FRISTUHR_SANITIZED
    // The sanitizers' own runtime: its allocator's spin locks, its threads' signal stacks.
    "sched_yield",
    "getpid",
    "gettid",
    "sigaltstack",
    "rt_sigaction",
#endif
};

// Path look-ups libical and ICU still make (zone.tab, /etc/localtime, ICU's data): refused with the error
// a file without rights gives, so that they go on without.
constexpr const char* LookedUp[] = {"open", "openat", "openat2", "access",   "faccessat", "faccessat2",
                                    "stat", "lstat",  "statx",   "readlink", "readlinkat"};

int Call(const char* name) {
    return seccomp_syscall_resolve_name(name);
}

bool Add(scmp_filter_ctx filter, std::uint32_t action, const char* name, unsigned count = 0,
         const scmp_arg_cmp* conditions = nullptr) {
    const int call = Call(name);
    if (call == __NR_SCMP_ERROR)
        return true; // not on this architecture
    return seccomp_rule_add_array(filter, action, call, count, conditions) == 0;
}

bool LoadFilter() {
    const std::unique_ptr<void, void (*)(scmp_filter_ctx)> filter(seccomp_init(SCMP_ACT_KILL_PROCESS),
                                                                  seccomp_release);
    if (!filter || seccomp_attr_set(filter.get(), SCMP_FLTATR_ACT_BADARCH, SCMP_ACT_KILL_PROCESS) != 0)
        return false;
    const auto fd = [](int descriptor) { return SCMP_A0(SCMP_CMP_EQ, scmp_datum_t(descriptor)); };
    // Memory that can never hold code: a mapping or a change of protection with PROT_EXEC ends it.
    const scmp_arg_cmp noExec[] = {SCMP_A2(SCMP_CMP_MASKED_EQ, PROT_EXEC, 0)};
    const scmp_arg_cmp reply[] = {fd(STDOUT_FILENO)};
    const scmp_arg_cmp notReply[] = {SCMP_A0(SCMP_CMP_NE, STDOUT_FILENO)};
    bool added = Add(filter.get(), SCMP_ACT_ALLOW, "mmap", 1, noExec) &&
                 Add(filter.get(), SCMP_ACT_ALLOW, "mprotect", 1, noExec) &&
                 Add(filter.get(), SCMP_ACT_ALLOW, "write", 1, reply) &&
                 Add(filter.get(), SCMP_ACT_ALLOW, "fstat", 1, reply) &&
                 // glibc's fstat(1): newfstatat(1, "", …, AT_EMPTY_PATH); any other is a path look-up.
                 Add(filter.get(), SCMP_ACT_ALLOW, "newfstatat", 1, reply) &&
                 Add(filter.get(), SCMP_ACT_ERRNO(EACCES), "newfstatat", 1, notReply) &&
                 // stdio asks whether its output is a terminal; nothing else goes to a device.
                 Add(filter.get(), SCMP_ACT_ERRNO(ENOTTY), "ioctl");
#ifdef FRISTUHR_SANITIZED
    const scmp_arg_cmp report[] = {fd(STDERR_FILENO)};
    added = added && Add(filter.get(), SCMP_ACT_ALLOW, "write", 1, report);
#endif
    for (const char* name : Allowed)
        added = added && Add(filter.get(), SCMP_ACT_ALLOW, name);
    for (const char* name : LookedUp)
        added = added && Add(filter.get(), SCMP_ACT_ERRNO(EACCES), name);
    return added && seccomp_load(filter.get()) == 0;
}

// Landlock's ruleset attribute as the kernel reads it; a field the kernel's version does not know is left
// out by the size given.
struct LandlockRuleset {
    std::uint64_t handledAccessFs;
    std::uint64_t handledAccessNet;
    std::uint64_t scoped;
};

// Every right on files, and (where the kernel knows them) TCP and signals to processes outside, handled
// with no rule that grants any: the reader may then open, make, remove or change no file at all, even
// one a path look-up left allowed. false only where the kernel has Landlock and refuses it.
bool DropEveryFileRight() {
#if defined(SYS_landlock_create_ruleset) && defined(SYS_landlock_restrict_self)
    constexpr std::uint32_t Version = 1; // LANDLOCK_CREATE_RULESET_VERSION
    const long abi = syscall(SYS_landlock_create_ruleset, nullptr, 0, Version);
    if (abi < 1)
        return true; // no Landlock here (ENOSYS, or disabled: EOPNOTSUPP)
    LandlockRuleset ruleset{(std::uint64_t(1) << 13) - 1, 0, 0}; // ABI 1: execute to make a symbolic link
    std::size_t size = sizeof ruleset.handledAccessFs;
    if (abi >= 2)
        ruleset.handledAccessFs |= std::uint64_t(1) << 13; // refer
    if (abi >= 3)
        ruleset.handledAccessFs |= std::uint64_t(1) << 14; // truncate
    if (abi >= 4) {
        ruleset.handledAccessNet = 0x3; // bind and connect TCP
        size += sizeof ruleset.handledAccessNet;
    }
    if (abi >= 5)
        ruleset.handledAccessFs |= std::uint64_t(1) << 15; // ioctl on devices
    if (abi >= 6) {
        ruleset.scoped = 0x3; // abstract UNIX sockets and signals outside the reader
        size += sizeof ruleset.scoped;
    }
    const long fd = syscall(SYS_landlock_create_ruleset, &ruleset, size, 0);
    if (fd < 0)
        return false;
    const bool restricted = syscall(SYS_landlock_restrict_self, fd, 0) == 0;
    close(static_cast<int>(fd));
    return restricted;
#else
    return true;
#endif
}

bool Limit(int resource) {
    const rlimit none{0, 0};
    return setrlimit(resource, &none) == 0;
}

} // namespace

void CloseInheritedDescriptors() {
    if (syscall(SYS_close_range, 3U, ~0U, 0U) == 0)
        return;
    const long most = sysconf(_SC_OPEN_MAX); // a kernel before 5.9
    for (long descriptor = 3; descriptor < (most > 0 ? most : 1024); ++descriptor)
        close(static_cast<int>(descriptor));
}

bool EnterReaderSandbox() {
    CloseInheritedDescriptors(); // what opening libical and the file may have left
    if (chdir("/") != 0 || clearenv() != 0)
        return false;
    // Neither the filter nor Landlock may be given up by a program it starts, and without this the
    // kernel refuses both to an unprivileged process.
    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0)
        return false;
    // Landlock's ruleset is a descriptor of its own: made before no new one may be opened.
    return DropEveryFileRight() && Limit(RLIMIT_NOFILE) && Limit(RLIMIT_NPROC) && LoadFilter();
}
