// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// EventNames: an event's summary as a name that shows as one plain line: no control characters (C0, C1),
// no line or paragraph separators, no marks that turn the direction of text.
#pragma once

#include <string>
#include <string_view>

// name (UTF-8) with each such character replaced by a blank.
std::string PlainName(std::string_view name);
// Whether name holds none of them.
bool IsPlainName(std::string_view name);
