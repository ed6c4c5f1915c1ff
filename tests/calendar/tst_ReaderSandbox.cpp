// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the calendar reader's sandbox, in a child process of the test's own: once shut, no path opens,
// no socket is made, no program starts, while what the reader does with its bytes still works.
#include "calendar/ReaderSandbox.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QTest>

namespace {

// Runs what in a child process with the paths shut (or not) and returns its exit code: what() must
// return 0 when the call did what was expected.
int InChild(bool shut, int (*what)()) {
    const pid_t child = fork();
    if (child == 0) {
        if (shut && !ShutEveryPath())
            _exit(100);
        _exit(what());
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 200;
}

// Each returns 0 when the call was refused with EACCES, 1 when it succeeded, 2 for another error.
int Refused(int result) {
    return result >= 0 ? 1 : errno == EACCES ? 0 : 2;
}

} // namespace

class TestReaderSandbox : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void shutCalls_data() {
        QTest::addColumn<void*>("call");
        QTest::newRow("open a file") << reinterpret_cast<void*>(
            +[] { return Refused(open("/etc/passwd", O_RDONLY | O_CLOEXEC)); });
        QTest::newRow("open a folder relative to another")
            << reinterpret_cast<void*>(+[] { return Refused(openat(AT_FDCWD, ".", O_RDONLY | O_CLOEXEC)); });
        QTest::newRow("make a file") << reinterpret_cast<void*>(
            +[] { return Refused(open("fristuhr-sandbox-test", O_WRONLY | O_CREAT | O_CLOEXEC, 0600)); });
        QTest::newRow("make a socket") << reinterpret_cast<void*>(
            +[] { return Refused(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)); });
        QTest::newRow("start a program") << reinterpret_cast<void*>(+[] {
            char* const argv[] = {const_cast<char*>("false"), nullptr}; // exits 1, as a call that succeeded
            return Refused(execv("/bin/false", argv));
        });
    }

    // Refused when shut, and (to show the call is one that works) allowed when not.
    void shutCalls() {
        QFETCH(void*, call);
        const auto what = reinterpret_cast<int (*)()>(call);
        QCOMPARE(InChild(true, what), 0);
        QCOMPARE(InChild(false, what), 1);
        unlink("fristuhr-sandbox-test");
    }

    // What the reader does after shutting: memory, writing to what is open, ending.
    void theReadersOwnWorkGoesOn() {
        QCOMPARE(InChild(true,
                         [] {
                             void* memory = std::malloc(256 << 20); // libical's tree of a large file
                             if (!memory)
                                 return 1;
                             std::memset(memory, 1, 256 << 20);
                             std::free(memory);
                             int pipeEnds[2];
                             if (pipe(pipeEnds) != 0)
                                 return 2;
                             if (write(pipeEnds[1], "x", 1) != 1)
                                 return 3;
                             char byte = 0;
                             return read(pipeEnds[0], &byte, 1) == 1 && byte == 'x' ? 0 : 4;
                         }),
                 0);
    }
};

QTEST_APPLESS_MAIN(TestReaderSandbox)
#include "tst_ReaderSandbox.moc"
