// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A second instance for the tests: loads the settings in FOLDER, adds the holiday NAME (none when empty),
// waits for the instant START (CLOCK_REALTIME nanoseconds) and saves. Exit 0 when saved.
#include "platform/ProgramPath.h"
#include "settings/SettingsFile.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

int main(int argc, char* argv[]) {
    if (argc != 4)
        return 64;
    ProgramPath::SetFixedNativePath(QByteArray(argv[1]) + "/fristuhr");
    SetSettingsPlace(SettingsPlace::BesideTheProgram);
    SettingsFile settings;
    if (const std::optional<QString> problem = settings.LoadSettings(CountdownState)) {
        std::fprintf(stderr, "%s\n", qPrintable(*problem));
        return 2;
    }
    if (argv[2][0] != '\0' && !AppendFeiertag(CountdownState, argv[2], 46000))
        return 3;
    const long long start = std::atoll(argv[3]);
    const timespec at{static_cast<time_t>(start / 1'000'000'000), static_cast<long>(start % 1'000'000'000)};
    while (clock_nanosleep(CLOCK_REALTIME, TIMER_ABSTIME, &at, nullptr) != 0) {
    }
    if (const std::optional<QString> refused = settings.SaveSettings(CountdownState)) {
        std::fprintf(stderr, "%s\n", qPrintable(*refused));
        return 4;
    }
    return 0;
}
