// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Sounds: the plain beep and the warning sound, behind an interface that tests replace with a recorder.
#pragma once

class Sounds {
public:
    virtual ~Sounds() = default;
    virtual void plainBeep() = 0;    // the count could not be made
    virtual void warningSound() = 0; // check mode: days remain
};

// The sounds in use: the desktop's event sounds unless a test installed others.
Sounds& CurrentSounds();

// Installs sounds (not owned) in place of the desktop's; nullptr returns to them.
void SetSounds(Sounds* sounds);
