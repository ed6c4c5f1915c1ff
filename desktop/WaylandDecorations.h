// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// WaylandDecorations: whether the Wayland compositor draws the windows' title bars itself.
#pragma once

#include <optional>

// Asks the compositor WAYLAND_DISPLAY names whether it offers server-side decorations (the
// xdg-decoration protocol); std::nullopt where it cannot be asked: no libwayland-client, no connection, no
// answer within a second, or a connection handed over in WAYLAND_SOCKET (which is Qt's to take).
std::optional<bool> CompositorDrawsDecorations();
