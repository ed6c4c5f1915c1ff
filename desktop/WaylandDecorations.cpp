// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// WaylandDecorations: the compositor's globals listed through libwayland-client, loaded for this question
// only (under X11 nothing is loaded). Only the library's exported functions are called: the header's
// inline helpers would link it. The answer is awaited for a moment only: a compositor that does not
// answer costs the question, not the start.
#include "desktop/WaylandDecorations.h"

#include "platform/LoadedLibrary.h"

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <wayland-client.h>

namespace {

constexpr std::chrono::milliseconds AnswerWait{1000};

struct Answers {
    bool decorationManager = false;
    bool done = false; // the compositor has answered the sync request sent after the registry's
};

void Announced(void* data, wl_registry*, std::uint32_t, const char* interface, std::uint32_t) {
    if (std::strcmp(interface, "zxdg_decoration_manager_v1") == 0)
        static_cast<Answers*>(data)->decorationManager = true;
}

void Removed(void*, wl_registry*, std::uint32_t) {}

void Done(void* data, wl_callback*, std::uint32_t) {
    static_cast<Answers*>(data)->done = true;
}

struct Wayland {
    LoadedLibrary library{FRISTUHR_LIBWAYLAND_CLIENT};
    FRISTUHR_LOADED_FUNCTION(library, wl_display_connect);
    FRISTUHR_LOADED_FUNCTION(library, wl_display_disconnect);
    FRISTUHR_LOADED_FUNCTION(library, wl_display_get_fd);
    FRISTUHR_LOADED_FUNCTION(library, wl_display_flush);
    FRISTUHR_LOADED_FUNCTION(library, wl_display_prepare_read);
    FRISTUHR_LOADED_FUNCTION(library, wl_display_read_events);
    FRISTUHR_LOADED_FUNCTION(library, wl_display_cancel_read);
    FRISTUHR_LOADED_FUNCTION(library, wl_display_dispatch_pending);
    FRISTUHR_LOADED_FUNCTION(library, wl_proxy_marshal_flags);
    FRISTUHR_LOADED_FUNCTION(library, wl_proxy_get_version);
    FRISTUHR_LOADED_FUNCTION(library, wl_proxy_add_listener);
    FRISTUHR_LOADED_FUNCTION(library, wl_proxy_destroy);
    const wl_interface* registryInterface = library.data<const wl_interface>("wl_registry_interface");
    const wl_interface* callbackInterface = library.data<const wl_interface>("wl_callback_interface");

    bool complete() const {
        return wl_display_connect && wl_display_disconnect && wl_display_get_fd && wl_display_flush &&
               wl_display_prepare_read && wl_display_read_events && wl_display_cancel_read &&
               wl_display_dispatch_pending && wl_proxy_marshal_flags && wl_proxy_get_version &&
               wl_proxy_add_listener && wl_proxy_destroy && registryInterface && callbackInterface;
    }

    // Reads and dispatches events until answers.done, for at most AnswerWait.
    bool await(wl_display* display, const Answers& answers) const {
        const auto deadline = std::chrono::steady_clock::now() + AnswerWait;
        while (!answers.done) {
            if (wl_display_prepare_read(display) != 0) {
                if (wl_display_dispatch_pending(display) < 0)
                    return false;
                continue;
            }
            wl_display_flush(display);
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            pollfd ready{wl_display_get_fd(display), POLLIN, 0};
            if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0) {
                wl_display_cancel_read(display);
                return false;
            }
            if (wl_display_read_events(display) < 0 || wl_display_dispatch_pending(display) < 0)
                return false;
        }
        return true;
    }
};

} // namespace

std::optional<bool> CompositorDrawsDecorations() {
    // A socket handed over in WAYLAND_SOCKET is for the one connection Qt makes; asking on it would take
    // (and close) it.
    if (std::getenv("WAYLAND_SOCKET"))
        return std::nullopt;
    const Wayland wayland;
    if (!wayland.complete())
        return std::nullopt;
    wl_display* display = wayland.wl_display_connect(nullptr);
    if (!display)
        return std::nullopt;
    auto* displayProxy = reinterpret_cast<wl_proxy*>(display);
    const std::uint32_t version = wayland.wl_proxy_get_version(displayProxy);
    wl_proxy* registry = wayland.wl_proxy_marshal_flags(displayProxy, WL_DISPLAY_GET_REGISTRY,
                                                        wayland.registryInterface, version, 0, nullptr);
    wl_proxy* sync = wayland.wl_proxy_marshal_flags(displayProxy, WL_DISPLAY_SYNC, wayland.callbackInterface,
                                                    version, 0, nullptr);
    Answers answers;
    static wl_registry_listener registryListener{Announced, Removed};
    static wl_callback_listener syncListener{Done};
    std::optional<bool> answer;
    if (registry && sync &&
        wayland.wl_proxy_add_listener(registry, reinterpret_cast<void (**)()>(&registryListener), &answers) ==
            0 &&
        wayland.wl_proxy_add_listener(sync, reinterpret_cast<void (**)()>(&syncListener), &answers) == 0 &&
        wayland.await(display, answers))
        answer = answers.decorationManager;
    if (sync)
        wayland.wl_proxy_destroy(sync);
    if (registry)
        wayland.wl_proxy_destroy(registry);
    wayland.wl_display_disconnect(display);
    return answer;
}
