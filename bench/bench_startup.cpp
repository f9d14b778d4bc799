// Start-up of the real program, black-box: the time from starting the process to the main
// window's first expose, and the resident memory at that moment, with an empty catalog and with
// 10,000 and 100,000 entries. The program reports the expose when QUORVANE_REPORT_EXPOSE is set;
// it runs on the offscreen platform in a temporary working folder that holds the catalog and a
// settings file, and is ended once measured.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTemporaryDir>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "BenchCatalog.h"
#include "BenchMain.h"
#include "core/CatalogFile.h"

namespace {

std::string programPath() {
    if (const char* given = std::getenv("QV_BENCH_PROGRAM")) return given;
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "quorvane").string();
}

long residentKilobytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return 0;
}

// One working folder per catalog size, kept for the whole run.
struct Folder {
    QTemporaryDir dir;
    std::string path = dir.path().toStdString();
    double catalogBytes = 0;

    explicit Folder(int entries) {
        writeBenchFiles(path);
        const std::string catalog = path + "/apps.txt";
        WriteCatalog(catalog, entries > 0 ? makeBenchCatalog(entries, path, 10, true) : Catalog());
        catalogBytes = static_cast<double>(std::filesystem::file_size(catalog));
        std::ofstream(path + "/Quorvane.ini", std::ios::binary) << "[Preferences]\r\nDOSBoxFolder=" << path << "\r\n";
    }
};

std::map<int, std::unique_ptr<Folder>> folders;

Folder& folderFor(int entries) {
    auto& folder = folders[entries];
    if (!folder) folder = std::make_unique<Folder>(entries);
    return *folder;
}

struct StartUp {
    double seconds = -1;
    long residentKb = 0;
};

StartUp startOnce(const std::string& program, const std::string& folder) {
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
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipeEnds[1]);
    StartUp result;
    if (pid > 0) {
        std::FILE* out = fdopen(pipeEnds[0], "r");
        char line[256];
        while (std::fgets(line, sizeof line, out)) {
            if (std::string(line).rfind("exposed", 0) == 0) {
                result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
                result.residentKb = residentKilobytes(pid);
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

void BM_StartUp(benchmark::State& state) {
    Folder& folder = folderFor(static_cast<int>(state.range(0)));
    const std::string program = programPath();
    long resident = 0;
    for (auto _ : state) {
        const StartUp run = startOnce(program, folder.path);
        if (run.seconds < 0) {
            state.SkipWithError("the program reported no expose");
            return;
        }
        state.SetIterationTime(run.seconds);
        resident = run.residentKb;
    }
    state.counters["rss_kb"] = static_cast<double>(resident);
    state.counters["catalog_kb"] = folder.catalogBytes / 1024.0;
}
BENCHMARK(BM_StartUp)->Arg(0)->Arg(10000)->Arg(100000)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // The image writer for the icon files needs an application object; no window is made here.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return runBenchmarks<QGuiApplication>(argc, argv, [] { folders.clear(); });
}
