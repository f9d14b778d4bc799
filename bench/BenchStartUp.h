// Starting a program black-box for the start-up benchmarks: the time from starting the process
// to its main window's first expose (it prints "exposed" then, asked through
// QUORVANE_REPORT_EXPOSE), and its resident memory (VmRSS) at that moment or, for the memory
// benchmarks, a second later, as a system monitor shows it once the start-up's work after the
// first paint is done; where asked, also the time until its game library is read, which comes
// after the first paint (it prints "library" then). The program runs on the offscreen platform
// in a working folder, and is ended once measured.
#pragma once

#include <benchmark/benchmark.h>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

// The program under test: build-bench/quorvane beside the benchmark, or QV_BENCH_PROGRAM.
inline std::string benchProgramPath() {
    if (const char* given = std::getenv("QV_BENCH_PROGRAM")) return given;
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "quorvane").string();
}

inline long residentKilobytesOf(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return 0;
}

struct StartUp {
    double seconds = -1;
    double librarySeconds = -1;  // until the library was read, when asked
    long residentKb = 0;
};

// Runs `program` with `arguments` in `folder` until it reports its first expose (and, with
// `untilLibrary`, until it reports its library read), and for `settle` after that before its
// resident memory is read.
inline StartUp startOnce(const std::string& program, const std::string& folder,
                         const std::vector<std::string>& arguments = {},
                         std::chrono::milliseconds settle = std::chrono::milliseconds(0), bool untilLibrary = false) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return {};
    const auto started = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        close(pipeEnds[0]);
        dup2(pipeEnds[1], STDOUT_FILENO);
        const int quiet = open("/dev/null", O_WRONLY);
        if (quiet >= 0) dup2(quiet, STDERR_FILENO);
        if (chdir(folder.c_str()) != 0) _exit(127);
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        setenv("QUORVANE_REPORT_EXPOSE", "1", 1);
        setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    close(pipeEnds[1]);
    StartUp result;
    if (pid > 0) {
        std::FILE* out = fdopen(pipeEnds[0], "r");
        char line[256];
        const auto elapsed = [&started] {
            return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        };
        while (std::fgets(line, sizeof line, out)) {
            const std::string said(line);
            if (said.rfind("exposed", 0) == 0) result.seconds = elapsed();
            if (said.rfind("library", 0) == 0) result.librarySeconds = elapsed();
            if (result.seconds >= 0 && (!untilLibrary || result.librarySeconds >= 0)) {
                std::this_thread::sleep_for(settle);
                result.residentKb = residentKilobytesOf(pid);
                break;
            }
        }
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        std::fclose(out);
    } else {
        close(pipeEnds[0]);
    }
    return result;
}

// Times the program's start-ups as the benchmark's iterations, with its resident memory `settle`
// after the last expose (with `untilLibrary`, after the library read) and the catalog file's size
// as counters; with `untilLibrary`, also the mean time from start until the library was read
// (library_ms, 0 when not asked: every run of a benchmark program reports the same counters).
inline void timeStartUps(benchmark::State& state, const std::string& program, const std::string& folder,
                         double catalogBytes, const std::vector<std::string>& arguments = {},
                         std::chrono::milliseconds settle = std::chrono::milliseconds(0), bool untilLibrary = false) {
    long resident = 0;
    double librarySeconds = 0;
    for (auto _ : state) {
        const StartUp run = startOnce(program, folder, arguments, settle, untilLibrary);
        if (run.seconds < 0 || (untilLibrary && run.librarySeconds < 0)) {
            state.SkipWithError(run.seconds < 0 ? "the program reported no expose" : "the program reported no library");
            return;
        }
        state.SetIterationTime(run.seconds);
        resident = run.residentKb;
        librarySeconds += run.librarySeconds;
    }
    state.counters["rss_kb"] = static_cast<double>(resident);
    state.counters["catalog_kb"] = catalogBytes / 1024.0;
    state.counters["library_ms"] =
        untilLibrary ? 1000.0 * librarySeconds / static_cast<double>(state.iterations()) : 0.0;
}

// The program's resident memory a second after its first expose, when the work the start-up
// leaves until after the first paint (icons, the list's layout in batches) has been done, with
// the catalog file's size: one start an iteration, its start-up time as the iteration's time.
inline void measureSettledMemory(benchmark::State& state, const std::string& program, const std::string& folder,
                                 double catalogBytes) {
    timeStartUps(state, program, folder, catalogBytes, {}, std::chrono::seconds(1));
}
