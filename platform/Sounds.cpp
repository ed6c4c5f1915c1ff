// Sounds: freedesktop event sounds through libcanberra, the toolkit's beep where none can be played.
#include "Sounds.h"

#include <canberra.h>

#include <QApplication>

namespace {

class DesktopSounds final : public Sounds {
public:
    ~DesktopSounds() override {
        if (context_)
            ca_context_destroy(context_);
    }
    void PlainBeep() override { Play("bell"); }
    void WarningSound() override { Play("dialog-warning"); }

private:
    // A missing sound server, device or theme is no error: the beep stands in.
    void Play(const char* eventId) {
        if (!context_ && ca_context_create(&context_) != CA_SUCCESS)
            context_ = nullptr;
        if (!context_ || ca_context_play(context_, 0, CA_PROP_EVENT_ID, eventId, nullptr) != CA_SUCCESS)
            QApplication::beep();
    }

    ca_context* context_ = nullptr;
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
