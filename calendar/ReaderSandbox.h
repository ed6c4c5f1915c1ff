// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// ReaderSandbox: once the reader has the file's bytes, nothing a calendar file makes libical do can open
// a file, a device or a socket, start a program or touch another process.
#pragma once

// Installs a seccomp filter on this process (and all it would start): every call that opens, makes or
// removes a path, makes a socket or starts or traces a process fails with EACCES from now on; reading,
// writing what is open, memory and ending stay. false when the system refuses the filter.
bool ShutEveryPath();
