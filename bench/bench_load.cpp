// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Load benchmark: LoadSettings on settings files at the size limit (8 MiB) of ordinary lines and of
// empty lines, the program's own settings at the end, each in a fresh process; medians of time and peak
// memory.
#include "platform/ProgramPath.h"
#include "settings/SettingsFile.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr std::size_t Size = MaxSettingsFileBytes;
// LoadOnce checks that AnzahlUrlaubstage arrives as 3; change the two together.
const std::string Settings = "[Feiertage_Namen]\n1=Neujahr\n[Feiertage_Datum]\n1=01.01.2027\n[Common]\n"
                             "AnzahlUrlaubstage=3\nAnzahlFeiertage=1\nZielDatum=30.04.2027\n"
                             "ZielTagBeschr=Beginn des Urlaubs\nNurWerktage=1\n";

// Fills the file to Size with line (repeated) before the settings.
void WriteFile(const std::filesystem::path& file, const std::string& line) {
    std::string text;
    text.reserve(Size);
    // Stops when one more line would push the file past Size, so it ends up short by less than one
    // line: 0 to 3 bytes for "k=1\n". The line must not be empty, or the loop would not end.
    while (text.size() + line.size() + Settings.size() <= Size)
        text += line;
    text += Settings;
    // The temporary stream is closed at the end of this statement, so the text is handed over
    // before a child opens the file.
    std::ofstream(file, std::ios::binary) << text;
}

struct Run {
    double milliseconds;
    long peakKilobytes;
};

// One load in a child process, so that its peak memory is its own.
Run LoadOnce(const std::filesystem::path& folder) {
    // Carries the measured time from the child back to the parent as the raw bytes of one double.
    int timing[2];
    if (pipe(timing) != 0)
        std::exit(1);
    const pid_t pid = fork();
    if (pid == 0) {
        ProgramPath::SetFixedNativePath(QByteArray::fromStdString((folder / "fristuhr").string()));
        // The clock starts after the fork and the path setup, so neither is counted in the time.
        const auto start = std::chrono::steady_clock::now();
        const bool loaded =
            !SettingsFile().LoadSettings(CountdownState) && CountdownState.AnzahlUrlaubstage == 3;
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        // _exit leaves stdio buffers inherited from the parent unflushed; a normal exit could
        // print the parent's pending lines a second time.
        _exit(loaded && write(timing[1], &ms, sizeof ms) == sizeof ms ? 0 : 1);
    }
    // The parent must drop its own write end before reading: if the child ends without writing,
    // the read then returns 0 instead of waiting forever.
    close(timing[1]);
    double ms = 0;
    const bool read = ::read(timing[0], &ms, sizeof ms) == sizeof ms;
    close(timing[0]);
    int status = 0;
    rusage usage{};
    // wait4 reports the usage of this one child, so an earlier, larger run cannot raise the peak.
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || !read) {
        std::fprintf(stderr, "the load in %s failed\n", folder.c_str());
        std::exit(1);
    }
    return {ms, usage.ru_maxrss};
}

// Sorts its own copy, so the caller's order stays. An even count gives the upper middle: of 4
// values, index 2, the third smallest. The vector must not be empty.
template <typename T> T Median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char* argv[]) {
    const int runs = argc > 1 ? std::atoi(argv[1]) : 7;
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "fristuhr-bench-load";
    // A failed load exits without reaching the removal at the end, so leftovers of such a run are
    // cleared here.
    std::filesystem::remove_all(dir);
    const struct {
        const char* name;
        std::string line;
    } cases[] = {{"ordinary lines", "Schluessel=Ein gewoehnlicher Wert, wie ihn jede Zeile hat\n"},
                 {"CR LF lines", "Schluessel=Ein gewoehnlicher Wert, wie ihn jede Zeile hat\r\n"},
                 {"empty lines", "\n"},
                 {"short keys", "k=1\n"}};

    std::printf(
        "LoadSettings of an 8 MiB settings file, median of %d runs (goal: under 300 ms and 100 MiB)\n", runs);
    for (const auto& c : cases) {
        const std::filesystem::path folder = dir / c.name;
        std::filesystem::create_directories(folder);
        WriteFile(folder / "Fristuhr.INI", c.line);
        std::vector<double> ms;
        std::vector<long> kb;
        for (int i = 0; i < runs; ++i) {
            const Run run = LoadOnce(folder);
            ms.push_back(run.milliseconds);
            kb.push_back(run.peakKilobytes);
        }
        // ru_maxrss is in KiB under Linux, so 102400 prints as 100.0 MiB.
        std::printf("  %-16s %8.1f ms %8.1f MiB peak\n", c.name, Median(ms), Median(kb) / 1024.0);
    }
    std::filesystem::remove_all(dir);
    return 0;
}
