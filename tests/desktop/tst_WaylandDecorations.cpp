// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Tests of the question to the Wayland compositor before the start: a compositor that never answers, and a
// connection handed over for Qt, leave the start to go on. (Real compositors: the weston tests.)
#include "desktop/WaylandDecorations.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestWaylandDecorations : public QObject {
    Q_OBJECT

    QTemporaryDir runtime_;

private Q_SLOTS:
    void init() {
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime_.path()));
        qunsetenv("WAYLAND_SOCKET");
        qunsetenv("WAYLAND_DISPLAY");
    }

    void cleanup() {
        qunsetenv("WAYLAND_SOCKET");
        qunsetenv("WAYLAND_DISPLAY");
    }

    // A socket that takes the connection and never answers: no answer, and the question returns.
    void compositorThatNeverAnswers() {
        const int listening = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        QVERIFY(listening >= 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray path = QFile::encodeName(runtime_.filePath(QStringLiteral("wayland-silent")));
        qstrncpy(address.sun_path, path.constData(), sizeof address.sun_path);
        QCOMPARE(bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        QCOMPARE(listen(listening, 4), 0);
        qputenv("WAYLAND_DISPLAY", "wayland-silent");
        QCOMPARE(CompositorDrawsDecorations(), std::nullopt);
        close(listening);
    }

    // WAYLAND_SOCKET hands Qt its connection: the question leaves it alone, open and unread.
    void handedOverConnectionIsLeftToQt() {
        int pair[2];
        QCOMPARE(socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
        qputenv("WAYLAND_SOCKET", QByteArray::number(pair[0]));
        qputenv("WAYLAND_DISPLAY", "wayland-none");
        QCOMPARE(CompositorDrawsDecorations(), std::nullopt);
        QVERIFY(fcntl(pair[0], F_GETFD) != -1); // still open
        QCOMPARE(write(pair[1], "x", 1), ssize_t(1));
        char byte = 0;
        QCOMPARE(read(pair[0], &byte, 1), ssize_t(1)); // nothing was read or written on it meanwhile
        QCOMPARE(byte, 'x');
        close(pair[0]);
        close(pair[1]);
    }
};

QTEST_APPLESS_MAIN(TestWaylandDecorations)
#include "tst_WaylandDecorations.moc"
