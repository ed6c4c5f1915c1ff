// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
/* A minimal X session manager (XSMP) for the tests: it listens, prints the SESSION_MANAGER address on a
 * line of its own, accepts clients, and when a line "end" arrives on standard input it ends the session
 * as a logout does: SaveYourself (global, shutdown, any interaction) to every client, then Die once each
 * has answered. It prints "registered", "saved" and "ended" as those happen, and exits when the last
 * client has gone, or on SIGTERM; either way its listening sockets are removed. */
#define _GNU_SOURCE /* ppoll */
#include <X11/ICE/ICElib.h>
#include <X11/SM/SMlib.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

// Bounds both the clients array here and the connections array in main. When it is reached,
// NewClient refuses and main keeps no further connection.
#define MaxClients 8

// Slots 0 to clientCount - 1 are in use, in no fixed order: CloseConnection fills a gap with the
// last entry.
static SmsConn clients[MaxClients];
static int clientCount;
// Set by "end" and not reset. Until then CloseConnection lets the last client leave without ending
// the program.
static int saving;
static int listenCount;
static IceListenObj* listeners;
// Written in the signal handler and read in main's loop, hence the type C allows for that.
static volatile sig_atomic_t terminated;

static void FreeListeners(void) { IceFreeListenObjs(listenCount, listeners); }
static void OnTerminate(int signal) {
    (void)signal;
    terminated = 1;
}

static void Say(const char* what) {
    printf("%s\n", what);
    // Output into a pipe is buffered in blocks, so without the flush a test waiting for the line
    // would hang.
    fflush(stdout);
}

static Status RegisterClient(SmsConn conn, SmPointer data, char* previousId) {
    (void)data;
    free(previousId);
    // A client that names an earlier ID is treated like a new one: it gets a generated ID and is
    // not turned away.
    SmsRegisterClientReply(conn, SmsGenerateClientID(conn));
    Say("registered");
    return 1;
}

// Die goes to the client that has just answered, without waiting for the others and even when its
// save failed. With two clients "ended" is therefore printed twice.
static void SaveYourselfDone(SmsConn conn, SmPointer data, Bool success) {
    (void)data;
    Say(success ? "saved" : "save failed");
    SmsDie(conn);
    Say("ended");
}

static void InteractRequest(SmsConn conn, SmPointer data, int dialogType) {
    (void)data;
    (void)dialogType;
    SmsInteract(conn);
}

static void Ignore(SmsConn conn, SmPointer data) {
    (void)conn;
    (void)data;
}

static void IgnoreBool(SmsConn conn, SmPointer data, Bool cancel) {
    (void)conn;
    (void)data;
    (void)cancel;
}

static void SaveYourselfRequest(SmsConn conn, SmPointer data, int type, Bool shutdown, int style, Bool fast,
                                Bool global) {
    (void)conn, (void)data, (void)type, (void)shutdown, (void)style, (void)fast, (void)global;
}

static void SetProperties(SmsConn conn, SmPointer data, int count, SmProp** properties) {
    (void)conn;
    (void)data;
    // The callback owns what it receives: first the properties, then the array that holds them.
    for (int i = 0; i < count; ++i)
        SmFreeProperty(properties[i]);
    free(properties);
}

static void DeleteProperties(SmsConn conn, SmPointer data, int count, char** names) {
    (void)conn;
    (void)data;
    for (int i = 0; i < count; ++i)
        free(names[i]);
    free(names);
}

static void GetProperties(SmsConn conn, SmPointer data) {
    (void)data;
    // SetProperties keeps nothing, so the answer is an empty list.
    SmsReturnProperties(conn, 0, NULL);
}

static void CloseConnection(SmsConn conn, SmPointer data, int count, char** reasons) {
    (void)data;
    SmFreeReasons(count, reasons);
    SmsCleanUp(conn); /* the ICE connection is closed when reading it fails */
    for (int i = 0; i < clientCount; ++i) {
        if (clients[i] == conn) {
            // With A, B, C and A closing, C moves to slot 0 and the count becomes 2.
            clients[i] = clients[--clientCount];
            break;
        }
    }
    if (clientCount == 0 && saving)
        exit(0);
}

static Status NewClient(SmsConn conn, SmPointer data, unsigned long* mask, SmsCallbacks* callbacks,
                        char** failure) {
    (void)data;
    (void)failure;
    if (clientCount == MaxClients)
        return 0;
    clients[clientCount++] = conn;
    // Zeroes the client data pointers too. A callback added below also needs its bit in the mask,
    // which tells the library which callbacks are set.
    memset(callbacks, 0, sizeof *callbacks);
    callbacks->register_client.callback = RegisterClient;
    callbacks->interact_request.callback = InteractRequest;
    callbacks->interact_done.callback = IgnoreBool;
    callbacks->save_yourself_request.callback = SaveYourselfRequest;
    callbacks->save_yourself_phase2_request.callback = Ignore;
    callbacks->save_yourself_done.callback = SaveYourselfDone;
    callbacks->close_connection.callback = CloseConnection;
    callbacks->set_properties.callback = SetProperties;
    callbacks->delete_properties.callback = DeleteProperties;
    callbacks->get_properties.callback = GetProperties;
    *mask = SmsRegisterClientProcMask | SmsInteractRequestProcMask | SmsInteractDoneProcMask |
            SmsSaveYourselfRequestProcMask | SmsSaveYourselfP2RequestProcMask | SmsSaveYourselfDoneProcMask |
            SmsCloseConnectionProcMask | SmsSetPropertiesProcMask | SmsDeletePropertiesProcMask |
            SmsGetPropertiesProcMask;
    return 1;
}

static Bool AnyHost(char* hostname) {
    (void)hostname;
    return True; /* the test's own clients, on this machine, without ICE authentication */
}

int main(void) {
    char error[256];
    if (!SmsInitialize("fristuhr-test", "1", NewClient, NULL, AnyHost, sizeof error, error)) {
        fprintf(stderr, "SmsInitialize: %s\n", error);
        return 1;
    }
    /* SIGTERM is taken only while waiting in ppoll, so it cannot slip in between a check and the wait. */
    sigset_t blocked, waiting;
    sigemptyset(&blocked);
    sigaddset(&blocked, SIGTERM);
    sigprocmask(SIG_BLOCK, &blocked, &waiting);
    // The saved mask may have been inherited with SIGTERM blocked; ppoll needs it open, or the
    // program could not be stopped that way.
    sigdelset(&waiting, SIGTERM);
    sigaction(SIGTERM, &(struct sigaction){.sa_handler = OnTerminate}, NULL);
    if (!IceListenForConnections(&listenCount, &listeners, sizeof error, error)) {
        fprintf(stderr, "IceListenForConnections: %s\n", error);
        return 1;
    }
    // Registered once the listeners exist, so the returns from main below and the exit in
    // CloseConnection both remove the sockets.
    atexit(FreeListeners);
    for (int i = 0; i < listenCount; ++i)
        IceSetHostBasedAuthProc(listeners[i], AnyHost);
    char* address = IceComposeNetworkIdList(listenCount, listeners);
    Say(address);

    IceConn connections[MaxClients];
    int connectionCount = 0;
    for (;;) {
        struct pollfd fds[1 + 8 + MaxClients];
        // Connections accepted later in this round have no entry in fds, so the last loop must
        // stop at the count taken here. The order in fds is stdin, listeners, connections: with 2
        // listeners, connection 1 is fds[4].
        const int polled = connectionCount, listening = listenCount < 8 ? listenCount : 8;
        int n = 0;
        fds[n++] = (struct pollfd){STDIN_FILENO, POLLIN, 0};
        for (int i = 0; i < listening; ++i)
            fds[n++] = (struct pollfd){IceGetListenConnectionNumber(listeners[i]), POLLIN, 0};
        for (int i = 0; i < connectionCount; ++i)
            fds[n++] = (struct pollfd){IceConnectionNumber(connections[i]), POLLIN, 0};
        if (ppoll(fds, (nfds_t)n, NULL, &waiting) < 0) {
            if (terminated)
                return 0;
            continue;
        }
        // A closed stdin also sets revents; fgets then returns NULL and the program ends with 0.
        if (fds[0].revents) {
            char line[64];
            if (!fgets(line, sizeof line, stdin))
                return 0;
            if (strncmp(line, "end", 3) == 0) {
                saving = 1;
                for (int i = 0; i < clientCount; ++i)
                    SmsSaveYourself(clients[i], SmSaveBoth, True, SmInteractStyleAny, False);
            }
        }
        for (int i = 0; i < listening; ++i) {
            if (!fds[1 + i].revents)
                continue;
            IceAcceptStatus status;
            IceConn connection = IceAcceptConnection(listeners[i], &status);
            if (connection && connectionCount < MaxClients)
                connections[connectionCount++] = connection;
        }
        // Runs downwards because a removal moves the last connection into slot i. With 3 polled
        // and slot 0 closing, connection 2 lands there after its own turn; upwards, slots and fds
        // entries would no longer match.
        for (int i = polled - 1; i >= 0; --i) {
            if (!fds[1 + listening + i].revents)
                continue;
            if (IceProcessMessages(connections[i], NULL, NULL) == IceProcessMessagesIOError) {
                // The other end is gone, so closing must not wait for its consent.
                IceSetShutdownNegotiation(connections[i], False);
                IceCloseConnection(connections[i]);
                connections[i] = connections[--connectionCount];
            }
        }
    }
}
