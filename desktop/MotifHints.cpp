// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// MotifHints: the _MOTIF_WM_HINTS property written through Qt's own X connection, with libxcb's functions
// looked up by name (the header's inline helpers would link it).
#include "desktop/MotifHints.h"

#include "platform/LoadedLibrary.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWindow>

namespace {

// The Motif hints: flags, functions, decorations, input mode, status.
constexpr std::uint32_t FunctionsPart = 1, DecorationsPart = 2;
constexpr std::uint32_t MoveFunction = 4, CloseFunction = 32;
constexpr std::uint32_t BorderDecoration = 2, TitleDecoration = 8;

struct Xcb {
    LoadedLibrary library{FRISTUHR_LIBXCB};
    FRISTUHR_LOADED_FUNCTION(library, xcb_intern_atom);
    FRISTUHR_LOADED_FUNCTION(library, xcb_intern_atom_reply);
    FRISTUHR_LOADED_FUNCTION(library, xcb_change_property);
    FRISTUHR_LOADED_FUNCTION(library, xcb_flush);

    bool complete() const {
        return xcb_intern_atom && xcb_intern_atom_reply && xcb_change_property && xcb_flush;
    }
};

} // namespace

void AskForTitleAndBorderOnly(QWindow* window) {
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!window || !x11 || !x11->connection())
        return;
    static const Xcb xcb;
    if (!xcb.complete())
        return;
    xcb_connection_t* connection = x11->connection();
    constexpr char name[] = "_MOTIF_WM_HINTS";
    xcb_intern_atom_reply_t* reply = xcb.xcb_intern_atom_reply(
        connection, xcb.xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr);
    if (!reply)
        return;
    const xcb_atom_t atom = reply->atom;
    std::free(reply);
    const std::array<std::uint32_t, 5> hints{FunctionsPart | DecorationsPart, MoveFunction | CloseFunction,
                                             BorderDecoration | TitleDecoration, 0, 0};
    xcb.xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window->winId()),
                            atom, atom, 32, hints.size(), hints.data());
    xcb.xcb_flush(connection);
}
