// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// SettingsFile: loads the countdown state from the settings file (SettingsPlace.h) and saves it back.
#pragma once

#include "core/CountdownState.h"
#include "platform/FileAccess.h"
#include "platform/ProfileFile.h"
#include "settings/SettingsPlace.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include <QByteArray>
#include <QString>
#include <QStringView>

// A settings file larger than this is taken as damaged: no real one comes near it.
inline constexpr qint64 MaxSettingsFileBytes = 8 * 1024 * 1024;

// The settings file of one running program. It keeps what it last loaded or saved, to see whether another
// instance has written the file since, the holidays its saves could not store, and what runs while a save
// waits for another instance. The program's entry makes one; the main window loads and saves through it.
class SettingsFile {
public:
    // Reads the settings file (SettingsPlace.h) into state; every missing value keeps the field's value.
    // Per user, while the user has no file, the first defaults file there is is read instead. A file that
    // is there but cannot be read leaves the whole state as it was and gives the message to show; such a
    // file is never replaced by a later save.
    [[nodiscard]] std::optional<QString> LoadSettings(CountdownStateRecord& state);

    // Writes state to the settings file in one atomic step, serialised with other instances. Where the file
    // changed on disk since it was loaded, only the settings changed since then are written, the holiday
    // table as this instance's additions and deletions. Per user, the first save starts from the defaults
    // file's bytes (its comments and encoding carry over), and writes nothing while they are the bytes it
    // would write. A refused write gives the message to show: "nach <file> kann nicht geschrieben
    // werden", then a line that says why.
    [[nodiscard]] std::optional<QString> SaveSettings(const CountdownStateRecord& state);

    // Called again and again while a save waits for another instance to finish with the file (at most
    // 5 s): the windows keep being drawn meanwhile. Whatever it runs may save too; a save within the wait
    // is a save of its own, and the waiting one finds its bytes.
    void whileSavingWaits(std::function<void()> keepGoing) { whileSavingWaits_ = std::move(keepGoing); }

    // The holidays this instance added that the saves since the last call could not store, because another
    // instance had filled the file's table meanwhile; the caller tells the user.
    [[nodiscard]] std::vector<FeiertagEntry> takeUnstoredFeiertage() { return std::exchange(unstored_, {}); }

private:
    // What this instance last loaded or saved.
    struct Snapshot {
        bool taken = false;
        FileRead contents;
        CountdownStateRecord state;
        bool diverged = false; // the file once held another instance's changes: write only our own
    };

    Snapshot snapshot_;
    std::vector<FeiertagEntry> unstored_;
    std::function<void()> whileSavingWaits_;
};

// LoadSettings' reading of one parsed file into a state record.
void LoadSettingsFrom(const ProfileFile& file, CountdownStateRecord& state);

// A whole number as the settings file holds it: blanks, a sign, decimal digits or "$" / "0x" hexadecimal,
// within the signed 32-bit range; anything else is std::nullopt.
std::optional<std::int32_t> ReadWholeNumber(QStringView text);
