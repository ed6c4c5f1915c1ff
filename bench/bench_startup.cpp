// Start-up benchmark: the whole run of "fristuhr CHECK" with a past target (start, load, compute, show,
// self-close, save) against the smallest dialog program, both offscreen; medians of wall time and peak
// memory.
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

template <typename T> T Median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char* argv[]) {
    const int runs = argc > 1 ? std::atoi(argv[1]) : 15;
    setenv("QT_QPA_PLATFORM", "offscreen", 1);

    // The program beside a settings file whose target date is past, so CHECK closes at once.
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "fristuhr-bench-startup";
    std::filesystem::create_directories(dir);
    const std::filesystem::path program = dir / "fristuhr";
    std::filesystem::copy_file(FRISTUHR_PROGRAM, program, std::filesystem::copy_options::overwrite_existing);
    const auto writeSettings = [&] {
        std::ofstream(dir / "Fristuhr.INI")
            << "[Common]\nZielDatum=01.01.2001\nZielTagBeschr=Urlaub\nNurWerktage=0\n";
    };

    std::vector<double> fristuhrMs, floorMs;
    std::vector<long> fristuhrKb, floorKb;
    RunOnce(FLOOR_PROGRAM, {}); // warm the caches for both
    writeSettings();
    RunOnce(program.string(), {"CHECK"});
    for (int i = 0; i < runs; ++i) {
        const Run floor = RunOnce(FLOOR_PROGRAM, {});
        writeSettings();
        const Run fristuhr = RunOnce(program.string(), {"CHECK"});
        floorMs.push_back(floor.milliseconds);
        floorKb.push_back(floor.peakKilobytes);
        fristuhrMs.push_back(fristuhr.milliseconds);
        fristuhrKb.push_back(fristuhr.peakKilobytes);
    }
    std::filesystem::remove_all(dir);

    const double tf = Median(fristuhrMs), t0 = Median(floorMs);
    const long mf = Median(fristuhrKb), m0 = Median(floorKb);
    std::printf("start-up, median of %d runs, QT_QPA_PLATFORM=offscreen\n", runs);
    std::printf("  %-22s %8.1f ms %8ld KiB peak\n", "fristuhr CHECK", tf, mf);
    std::printf("  %-22s %8.1f ms %8ld KiB peak\n", "smallest dialog", t0, m0);
    std::printf("  ratio                  %8.2f x  %8.2f x   (goal: at most 1.30 x each)\n", tf / t0,
                static_cast<double>(mf) / static_cast<double>(m0));
    return 0;
}
