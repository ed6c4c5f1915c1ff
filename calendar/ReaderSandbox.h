// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// ReaderSandbox: once the reader has the file's bytes, nothing a calendar file makes libical do can reach
// beyond the reader: no file, device or socket, no other process, no descriptor of the program's.
#pragma once

// Closes every descriptor but 0 to 2 (what the reader inherited), so that no descriptor of the program's
// is within reach; done first of all.
void CloseInheritedDescriptors();

// Shuts the reader in: every descriptor but 0 to 2 closed, the working folder "/", no environment, no new
// descriptor and no new process (resource limits), no right on any file (Landlock, where the kernel has
// it), and a seccomp filter that allows only what the reader's work needs: memory without execution,
// futexes, clocks, the reply written and examined on standard output, the end. Path look-ups that libical
// and ICU still try fail with EACCES, and ioctl with ENOTTY; any other call ends the process. false when
// the system refuses any part that it has: then nothing is to be parsed.
bool EnterReaderSandbox();
