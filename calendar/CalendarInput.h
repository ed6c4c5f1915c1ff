// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// CalendarInput: the reader takes the calendar file's bytes itself, so that a file that hangs (a share
// that does not answer, a FIFO) holds up the reader alone, which the program can end.
#pragma once

#include "calendar/CalendarReply.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>

struct CalendarInput {
    std::unique_ptr<char[]> buffer; // not zeroed first: the read fills it
    std::size_t size = 0;
    std::optional<FileFault> fault; // the bytes could not be taken

    std::string_view bytes() const { return {buffer.get(), size}; }
};

// Reads path when it is a regular file of at most maxBytes, as the program reads its settings: a FIFO
// in its place is not waited for, a file that grows while it is read is measured as read.
CalendarInput ReadCalendarInput(const char* path, std::size_t maxBytes = MaxCalendarFileBytes);
