// SPDX-FileCopyrightText: 2026 The Fristuhr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up benchmark: the whole run of "fristuhr CHECK" with a past target (start, load, compute, show,
// self-close, save) against two floors: the smallest dialog program, and one that shows the same kinds of
// widgets with text. Fastest wall time and least peak memory of alternating runs, and the median time.
#include "bench/Median.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

struct Run {
    double milliseconds;
    long peakKilobytes;
};

Run RunOnce(const std::string& program, const std::vector<std::string>& arguments) {
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    // The programs' own messages would only clutter the figures.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0) {
        std::perror(program.c_str());
        std::exit(1);
    }
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s did not exit cleanly\n", program.c_str());
        std::exit(1);
    }
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    return {elapsed.count(), usage.ru_maxrss};
}

struct Figures {
    std::vector<double> milliseconds;
    std::vector<long> peakKilobytes;

    void add(const Run& run) {
        milliseconds.push_back(run.milliseconds);
        peakKilobytes.push_back(run.peakKilobytes);
    }
    double fastest() const { return *std::min_element(milliseconds.begin(), milliseconds.end()); }
    long leastMemory() const { return *std::min_element(peakKilobytes.begin(), peakKilobytes.end()); }
    double median() const { return Median(milliseconds); }
};

void PrintRow(const char* name, const Figures& figures) {
    std::printf("  %-22s %8.1f ms fastest %8.1f ms median %8ld KiB peak\n", name, figures.fastest(),
                figures.median(), figures.leastMemory());
}

void PrintRatio(const char* against, const Figures& program, const Figures& floor) {
    std::printf("  ratio to %-13s %8.2f x time %15s %8.2f x memory\n", against,
                program.fastest() / floor.fastest(), "",
                static_cast<double>(program.leastMemory()) / static_cast<double>(floor.leastMemory()));
}

} // namespace

// Usage: bench_startup [RUNS]. QT_QPA_PLATFORM as set (offscreen when unset): under a real display server
// the caller provides DISPLAY and a session bus.
int main(int argc, char* argv[]) {
    const int runs = argc > 1 ? std::atoi(argv[1]) : 31;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);

    // The program beside a settings file as the program itself writes it (a user's file after the first
    // close) whose target date is past, so CHECK closes at once and finds nothing to save.
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "fristuhr-bench-startup";
    std::filesystem::create_directories(dir);
    const std::filesystem::path program = dir / "fristuhr";
    std::filesystem::copy_file(FRISTUHR_PROGRAM, program, std::filesystem::copy_options::overwrite_existing);
    std::ofstream(dir / "Fristuhr.INI")
        << "[Common]\nZielDatum=01.01.2001\nZielTagBeschr=Urlaub\nNurWerktage=0\n";

    // One run of each warms the caches; the program's first run rewrites the file in its own form.
    RunOnce(BARE_FLOOR_PROGRAM, {});
    RunOnce(TEXT_FLOOR_PROGRAM, {});
    RunOnce(program.string(), {"CHECK"});
    Figures bare, text, fristuhr;
    for (int i = 0; i < runs; ++i) {
        bare.add(RunOnce(BARE_FLOOR_PROGRAM, {}));
        text.add(RunOnce(TEXT_FLOOR_PROGRAM, {}));
        fristuhr.add(RunOnce(program.string(), {"CHECK"}));
    }
    std::filesystem::remove_all(dir);

    std::printf("start-up, %d alternating runs each, QT_QPA_PLATFORM=%s\n", runs,
                std::getenv("QT_QPA_PLATFORM"));
    PrintRow("fristuhr CHECK", fristuhr);
    PrintRow("text floor", text);
    PrintRow("bare dialog floor", bare);
    PrintRatio("text floor", fristuhr, text);
    PrintRatio("bare dialog", fristuhr, bare);
    std::printf("  (goal: at most 1.05 x the text floor in time and memory, fastest run and least peak)\n");
    return 0;
}
