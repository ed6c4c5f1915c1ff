// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Sounds: freedesktop event sounds through libcanberra, the toolkit's beep where none can be played.
#include "desktop/Sounds.h"

#include "platform/LoadedLibrary.h"

#include <canberra.h>

#include <QApplication>

namespace {

// libcanberra is loaded at the first sound: most runs play none, and loading it at start costs time.
class Canberra {
public:
    Canberra() {
        if (!create_ || !play_ || !destroy_ || create_(&context_) != CA_SUCCESS)
            context_ = nullptr;
    }
    ~Canberra() {
        if (context_)
            destroy_(context_);
    }
    Canberra(const Canberra&) = delete;
    Canberra& operator=(const Canberra&) = delete;

    // False when no sound could be started: no library, server, device or theme.
    bool Play(const char* eventId) {
        return context_ && play_(context_, 0, CA_PROP_EVENT_ID, eventId, nullptr) == CA_SUCCESS;
    }

private:
    LoadedLibrary library_{FRISTUHR_LIBCANBERRA};
    decltype(&ca_context_create) create_ =
        library_.function<decltype(ca_context_create)>("ca_context_create");
    decltype(&ca_context_play) play_ = library_.function<decltype(ca_context_play)>("ca_context_play");
    decltype(&ca_context_destroy) destroy_ =
        library_.function<decltype(ca_context_destroy)>("ca_context_destroy");
    ca_context* context_ = nullptr;
};

class DesktopSounds final : public Sounds {
public:
    void plainBeep() override { Play("bell"); }
    void warningSound() override { Play("dialog-warning"); }

private:
    static void Play(const char* eventId) {
        static Canberra canberra;
        if (!canberra.Play(eventId))
            QApplication::beep();
    }
};

Sounds* installed = nullptr;

} // namespace

Sounds& CurrentSounds() {
    static DesktopSounds desktop;
    return installed ? *installed : desktop;
}

void SetSounds(Sounds* sounds) {
    installed = sounds;
}
