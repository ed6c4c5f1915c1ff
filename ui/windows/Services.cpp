// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Services: each service set through the seam of the layer it belongs to.
#include "ui/windows/Services.h"

#include "core/Clock.h"
#include "desktop/CalendarFile.h"
#include "desktop/MessageBoxes.h"
#include "desktop/Sounds.h"
#include "platform/ProgramPath.h"

void UseServices(const Services& services) {
    Clock::SetFixedToday(services.today);
    ProgramPath::SetFixedNativePath(services.programFile);
    SetSettingsPlace(services.settingsPlace);
    SetCalendarReaderProgram(services.calendarReader);
    SetMessageBoxes(services.messageBoxes);
    SetSounds(services.sounds);
}
