// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the calendar reader's sandbox, by attack: code running in a child process under the reader's own
// set-up (EnterReaderSandbox) tries what a memory bug in libical would let a calendar file try, against
// the process that started it (its open file, its connection, its signals and limits) and the user's
// files. Each attempt is stopped, the parent is unharmed, and the reader's own work still goes on.
#include "calendar/ReaderSandbox.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sched.h>
#include <seccomp.h>
#include <sys/ioctl.h>
#include <sys/ipc.h>
#include <sys/mman.h>
#include <sys/msg.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/shm.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <time.h>
#include <unistd.h>

#include <QByteArray>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// What the parent holds, as the program holds its settings file and its display connection.
struct Held {
    QByteArray file;   // a file of the user's, open for writing
    QByteArray folder; // an empty folder of the user's
    int fileFd = -1;
    std::array<int, 2> connection{-1, -1}; // [0] the parent's end, [1] the peer's
};
Held held;
std::atomic<int> signalled{0};

const QByteArray Content = "[Common]\nZielDatum=24.12.2027\n";

// How an attempt came out in the child: 0 refused, 1 done; killed by the filter it never returns.
int Done(long result) {
    return result >= 0 ? 1 : 0;
}

pid_t Parent() {
    return getppid();
}

int StolenDescriptor(int number) {
    const long pidfd = syscall(SYS_pidfd_open, Parent(), 0);
    if (pidfd < 0)
        return -1;
    return static_cast<int>(syscall(SYS_pidfd_getfd, pidfd, number, 0));
}

using Attack = int (*)();

// Runs attack in a child under the reader's set-up: "stopped" when the call was refused or the filter
// ended the child, "done" when it went through.
QString Outcome(Attack attack) {
    const pid_t child = fork();
    if (child == 0) {
        if (!EnterReaderSandbox())
            _exit(100);
        _exit(attack());
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFSIGNALED(status))
        return WTERMSIG(status) == SIGSYS ? u"stopped"_s : u"signal %1"_s.arg(WTERMSIG(status));
    switch (WEXITSTATUS(status)) {
    case 0:
        return u"stopped"_s;
    case 1:
        return u"done"_s;
    case 100:
        return u"no sandbox"_s;
    default:
        return u"exit %1"_s.arg(WEXITSTATUS(status));
    }
}

} // namespace

class TestReaderSandbox : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    struct stat fileBefore_ {};
    rlimit limitBefore_{};

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        std::signal(SIGUSR1, [](int) { signalled = 1; });
    }

    void init() {
        held.file = QFile::encodeName(dir_.filePath(u"Fristuhr.INI"_s));
        held.folder = QFile::encodeName(dir_.filePath(u"Ordner"_s));
        held.fileFd = open(held.file.constData(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        QVERIFY(held.fileFd >= 0);
        QCOMPARE(write(held.fileFd, Content.constData(), Content.size()), Content.size());
        QCOMPARE(mkdir(held.folder.constData(), 0700), 0);
        QCOMPARE(socketpair(AF_UNIX, SOCK_STREAM, 0, held.connection.data()), 0); // inherited, as a bus's
        const timespec past[2] = {{1700000000, 0}, {1700000000, 0}};
        QCOMPARE(utimensat(AT_FDCWD, held.file.constData(), past, 0), 0);
        QCOMPARE(stat(held.file.constData(), &fileBefore_), 0);
        QCOMPARE(getrlimit(RLIMIT_NOFILE, &limitBefore_), 0);
        signalled = 0;
    }

    void cleanup() {
        close(held.fileFd);
        close(held.connection[0]);
        close(held.connection[1]);
        rmdir(held.folder.constData());
        unlink(held.file.constData());
    }

    void attacksAreStopped_data() {
        QTest::addColumn<void*>("attack");
        const auto row = [](const char* name, Attack attack) {
            QTest::newRow(name) << reinterpret_cast<void*>(attack);
        };
        // The parent's descriptors: taken over through a pidfd, or inherited.
        row("pidfd_getfd of the parent's file, written to", [] {
            const int stolen = StolenDescriptor(held.fileFd);
            return stolen < 0 ? 0 : Done(write(stolen, "x", 1) + ftruncate(stolen, 0));
        });
        row("pidfd_getfd of the parent's connection, written to", [] {
            const int stolen = StolenDescriptor(held.connection[0]);
            return stolen < 0 ? 0 : Done(write(stolen, "RequestName", 11));
        });
        row("the inherited connection written to",
            [] { return Done(write(held.connection[1], "RequestName", 11)); });
        row("the inherited file truncated", [] { return Done(ftruncate(held.fileFd, 0)); });
        row("a line pushed into the terminal", [] { return Done(ioctl(STDIN_FILENO, TIOCSTI, "x")); });
        // The user's files by path.
        row("openat", [] { return Done(open(held.file.constData(), O_WRONLY | O_TRUNC)); });
        row("fchmodat", [] { return Done(chmod(held.file.constData(), 0777)); });
        row("fchmodat2, a call libseccomp does not know",
            [] { return Done(syscall(452, AT_FDCWD, held.file.constData(), 0777, 0)); });
        row("rmdir", [] { return Done(rmdir(held.folder.constData())); });
        row("utimensat", [] { return Done(utimensat(AT_FDCWD, held.file.constData(), nullptr, 0)); });
        row("setxattr", [] { return Done(setxattr(held.file.constData(), "user.x", "1", 1, 0)); });
        row("removexattr", [] { return Done(removexattr(held.file.constData(), "user.x")); });
        // Other processes.
        row("kill the parent", [] { return Done(kill(Parent(), SIGUSR1)); });
        row("tgkill the parent", [] { return Done(syscall(SYS_tgkill, Parent(), Parent(), SIGUSR1)); });
        row("tkill the parent", [] { return Done(syscall(SYS_tkill, Parent(), SIGUSR1)); });
        row("rt_sigqueueinfo to the parent", [] {
            siginfo_t info{};
            info.si_signo = SIGUSR1;
            info.si_code = SI_QUEUE;
            return Done(syscall(SYS_rt_sigqueueinfo, Parent(), SIGUSR1, &info));
        });
        row("pidfd_send_signal to the parent", [] {
            const long pidfd = syscall(SYS_pidfd_open, Parent(), 0);
            return pidfd < 0 ? 0 : Done(syscall(SYS_pidfd_send_signal, pidfd, SIGUSR1, nullptr, 0));
        });
        row("prlimit64 on the parent", [] {
            const rlimit few{16, 16};
            return Done(syscall(SYS_prlimit64, Parent(), RLIMIT_NOFILE, &few, nullptr));
        });
        row("ioprio_set on the parent", [] { return Done(syscall(SYS_ioprio_set, 1, Parent(), 7 << 13)); });
        row("setpriority of the parent", [] { return Done(setpriority(PRIO_PROCESS, Parent(), 19)); });
        row("ptrace the parent", [] { return Done(syscall(SYS_ptrace, 16 /* ATTACH */, Parent(), 0, 0)); });
        row("process_vm_writev into the parent",
            [] { return Done(syscall(SYS_process_vm_writev, Parent(), nullptr, 0, nullptr, 0, 0)); });
        // Programs, sockets and kernel surface.
        row("execve", [] {
            char* const argv[] = {const_cast<char*>("false"),
                                  nullptr}; // exits 1, as a call that went through
            return Done(execv("/bin/false", argv));
        });
        row("fork", [] {
            const pid_t child = fork();
            if (child == 0)
                _exit(0);
            return Done(child);
        });
        row("socket", [] { return Done(socket(AF_UNIX, SOCK_STREAM, 0)); });
        row("socketpair", [] {
            int ends[2];
            return Done(socketpair(AF_UNIX, SOCK_STREAM, 0, ends));
        });
        row("unshare", [] { return Done(unshare(CLONE_NEWUSER | CLONE_NEWNS)); });
        row("userfaultfd", [] { return Done(syscall(SYS_userfaultfd, 0)); });
        row("memfd_create", [] { return Done(syscall(SYS_memfd_create, "x", 0)); });
        row("memfd_secret", [] { return Done(syscall(447, 0)); });
        row("io_uring_setup", [] {
            std::array<unsigned, 32> params{};
            return Done(syscall(SYS_io_uring_setup, 1, params.data()));
        });
        row("modify_ldt", [] {
            std::array<char, 16> table{};
            return Done(syscall(SYS_modify_ldt, 0, table.data(), table.size()));
        });
        row("shmget", [] { return Done(shmget(IPC_PRIVATE, 4096, IPC_CREAT | 0600)); });
        row("msgget", [] { return Done(msgget(IPC_PRIVATE, IPC_CREAT | 0600)); });
        row("mq_open",
            [] { return Done(syscall(SYS_mq_open, "/fristuhr", O_CREAT | O_RDWR, 0600, nullptr)); });
        row("pipe", [] {
            int ends[2];
            return Done(pipe(ends));
        });
        row("dup", [] { return Done(dup(STDOUT_FILENO)); });
        // Code: no memory that can be run is made.
        row("mmap with PROT_EXEC", [] {
            return Done(mmap(nullptr, 4096, PROT_READ | PROT_EXEC, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0) ==
                                MAP_FAILED
                            ? -1
                            : 0);
        });
        row("mprotect to PROT_EXEC", [] {
            void* page = mmap(nullptr, 4096, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
            return page == MAP_FAILED ? 2 : Done(mprotect(page, 4096, PROT_READ | PROT_EXEC));
        });
        row("a seccomp filter of its own", [] { return Done(prctl(PR_SET_SECCOMP, 2, nullptr)); });
    }

    // Each attempt stopped; the parent's file, its folder, its connection, its signals and its limits as
    // they were.
    void attacksAreStopped() {
        QFETCH(void*, attack);
        QCOMPARE(Outcome(reinterpret_cast<Attack>(attack)), u"stopped"_s);

        struct stat after {};
        QCOMPARE(stat(held.file.constData(), &after), 0);
        QCOMPARE(after.st_mode, fileBefore_.st_mode);
        QCOMPARE(after.st_size, off_t(Content.size()));
        QCOMPARE(after.st_mtim.tv_sec, fileBefore_.st_mtim.tv_sec);
        QCOMPARE(listxattr(held.file.constData(), nullptr, 0) > 0, false);
        QVERIFY(QFileInfo(QFile::decodeName(held.folder)).isDir());
        QCOMPARE(int(signalled), 0);
        rlimit limit{};
        QCOMPARE(getrlimit(RLIMIT_NOFILE, &limit), 0);
        QCOMPARE(limit.rlim_cur, limitBefore_.rlim_cur);
        // The connection still carries what is sent on it, and nothing else came through.
        QCOMPARE(write(held.connection[1], "ping", 4), 4);
        char received[16] = {};
        QCOMPARE(recv(held.connection[0], received, sizeof received, MSG_DONTWAIT), 4);
        QCOMPARE(QByteArray(received, 4), QByteArray("ping"));
    }

    // What the reader does once shut in: memory (a large tree, grown), locks, clocks, path look-ups that
    // fail as a file without rights does, and its reply written to standard output.
    void theReadersOwnWorkGoesOn() {
        int reply[2];
        QCOMPARE(pipe(reply), 0);
        const pid_t child = fork();
        if (child == 0) {
            dup2(reply[1], STDOUT_FILENO);
            if (!EnterReaderSandbox())
                _exit(100);
            auto* memory = static_cast<char*>(std::malloc(256 << 20)); // libical's tree of a large file
            if (!memory)
                _exit(1);
            std::memset(memory, 1, 256 << 20);
            memory = static_cast<char*>(std::realloc(memory, 512 << 20));
            if (!memory)
                _exit(2);
            std::free(memory);
            static std::mutex lock;
            const std::scoped_lock locked(lock);
            timespec now{};
            if (clock_gettime(CLOCK_REALTIME, &now) != 0 || now.tv_sec < 1700000000)
                _exit(3);
            if (open("/usr/share/zoneinfo/zone.tab", O_RDONLY) >= 0 || errno != EACCES)
                _exit(4);
            if (access("/etc/localtime", R_OK) == 0 || errno != EACCES)
                _exit(5);
            struct stat info {};
            if (fstat(STDOUT_FILENO, &info) != 0 || !S_ISFIFO(info.st_mode))
                _exit(6);
            if (stat("/etc/passwd", &info) == 0 || errno != EACCES)
                _exit(7);
            if (std::fwrite("end read 0\n", 1, 11, stdout) != 11 || std::fflush(stdout) != 0)
                _exit(8);
            _exit(0); // as the reader ends, without LeakSanitizer's check (it traces the process)
        }
        close(reply[1]);
        int status = 0;
        waitpid(child, &status, 0);
        char text[32] = {};
        const ssize_t n = read(reply[0], text, sizeof text);
        close(reply[0]);
        QVERIFY2(WIFEXITED(status), qPrintable(u"signal %1"_s.arg(WTERMSIG(status))));
        QCOMPARE(WEXITSTATUS(status), 0);
        QCOMPARE(QByteArray(text, int(std::max<ssize_t>(n, 0))), QByteArray("end read 0\n"));
    }

    // Inherited descriptors are closed before anything else: none of the parent's is open in the reader.
    void inheritedDescriptorsAreClosed() {
        const pid_t child = fork();
        if (child == 0) {
            CloseInheritedDescriptors();
            _exit(fcntl(held.fileFd, F_GETFD) == -1 && fcntl(held.connection[1], F_GETFD) == -1 ? 0 : 1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);
    }
};

QTEST_APPLESS_MAIN(TestReaderSandbox)
#include "tst_ReaderSandbox.moc"
