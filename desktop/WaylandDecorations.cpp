// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// WaylandDecorations: the compositor's globals listed through libwayland-client, loaded for this question
// only (under X11 nothing is loaded). Only the library's exported functions are called: the header's
// inline helpers would link it.
#include "desktop/WaylandDecorations.h"

#include "platform/LoadedLibrary.h"

#include <cstdint>
#include <cstring>
#include <wayland-client.h>

namespace {

struct Globals {
    bool decorationManager = false;
};

void Announced(void* data, wl_registry*, std::uint32_t, const char* interface, std::uint32_t) {
    if (std::strcmp(interface, "zxdg_decoration_manager_v1") == 0)
        static_cast<Globals*>(data)->decorationManager = true;
}

void Removed(void*, wl_registry*, std::uint32_t) {}

} // namespace

std::optional<bool> CompositorDrawsDecorations() {
    const LoadedLibrary wayland("libwayland-client.so.0");
    const auto connect = wayland.function<decltype(wl_display_connect)>("wl_display_connect");
    const auto disconnect = wayland.function<decltype(wl_display_disconnect)>("wl_display_disconnect");
    const auto marshal = wayland.function<decltype(wl_proxy_marshal_flags)>("wl_proxy_marshal_flags");
    const auto version = wayland.function<decltype(wl_proxy_get_version)>("wl_proxy_get_version");
    const auto addListener = wayland.function<decltype(wl_proxy_add_listener)>("wl_proxy_add_listener");
    const auto roundtrip = wayland.function<decltype(wl_display_roundtrip)>("wl_display_roundtrip");
    const auto destroy = wayland.function<decltype(wl_proxy_destroy)>("wl_proxy_destroy");
    const auto* registryInterface = wayland.data<const wl_interface>("wl_registry_interface");
    if (!connect || !disconnect || !marshal || !version || !addListener || !roundtrip || !destroy ||
        !registryInterface)
        return std::nullopt;

    wl_display* display = connect(nullptr);
    if (!display)
        return std::nullopt;
    auto* displayProxy = reinterpret_cast<wl_proxy*>(display);
    wl_proxy* registry =
        marshal(displayProxy, WL_DISPLAY_GET_REGISTRY, registryInterface, version(displayProxy), 0, nullptr);
    Globals globals;
    static wl_registry_listener listener{Announced, Removed};
    std::optional<bool> answer;
    if (registry && addListener(registry, reinterpret_cast<void (**)()>(&listener), &globals) == 0 &&
        roundtrip(display) >= 0)
        answer = globals.decorationManager;
    if (registry)
        destroy(registry);
    disconnect(display);
    return answer;
}
