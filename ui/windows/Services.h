// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Services: what the program takes from the system and a test puts something else in place of, in one
// value: today's date, the program file (and with it the settings file's folder), where the settings live,
// the calendar reader, the message boxes and the sounds.
#pragma once

#include "core/CountdownState.h"
#include "settings/SettingsPlace.h"

#include <optional>

#include <QByteArray>
#include <QString>

class MessageBoxes;
class Sounds;

struct Services {
    std::optional<DateValue> today;             // else the local calendar date
    std::optional<QByteArray> programFile;      // else the running program's file
    std::optional<SettingsPlace> settingsPlace; // else the build's choice
    std::optional<QString> calendarReader;      // else the reader beside the program or where installed
    MessageBoxes* messageBoxes = nullptr;       // not owned; else real modal boxes
    Sounds* sounds = nullptr;                   // not owned; else the desktop's event sounds
};

// Puts every service in place at once: each one given replaces the system's, each one left out is the
// system's again. Services{} returns to the system's own throughout.
void UseServices(const Services& services);
