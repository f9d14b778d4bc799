// Import Folder over a collection of GOG games next to its floor, both in the same run:
// - BM_ScanGogFolders: the scan of 500 GOG-style game folders (info file, two configurations,
//   a cue sheet and its image, GOG's DOSBox, the game's batch file), each read into an entry with
//   its options;
// - BM_ScanPlainFolders: the same scan over 500 plain folders holding one .EXE each.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "BenchMain.h"
#include "core/ProgramScan.h"

namespace {

namespace fs = std::filesystem;

constexpr int kFolders = 500;

void put(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// One game as GOG's installer leaves it, its file names in another case than its texts write them.
void makeGogGame(const fs::path& game, int number) {
    const std::string id = std::to_string(1207650000 + number);
    fs::create_directories(game / "DOSBOX");
    fs::create_directories(game / "GAME");
    put(game / ("goggame-" + id + ".info"),
        "{\n  \"gameId\": \"" + id + "\",\n  \"name\": \"Game " + std::to_string(number) +
            "\",\n  \"playTasks\": [\n    {\"arguments\": \"-conf \\\"..\\\\dosbox_game.conf\\\" -conf "
            "\\\"..\\\\dosbox_game_single.conf\\\" -noconsole -c \\\"exit\\\"\", \"category\": \"game\", "
            "\"isPrimary\": true, \"name\": \"Game\", \"path\": \"DOSBOX\\\\dosbox.exe\", \"type\": \"FileTask\", "
            "\"workingDir\": \"DOSBOX\"}\n  ]\n}\n");
    put(game / ("goggame-" + id + ".ico"), std::string(1000, 'i'));
    std::string settings = "[sdl]\r\nfullscreen=true\r\noutput=overlay\r\nautolock=true\r\n\r\n[dosbox]\r\n"
                           "machine=svga_s3\r\nmemsize=8\r\n\r\n[cpu]\r\ncore=auto\r\ncycles=fixed 8000\r\n\r\n"
                           "[sblaster]\r\nsbtype=sb16\r\nirq=5\r\n\r\n[autoexec]\r\n# run at start\r\n";
    put(game / "DOSBOX_GAME.CONF", settings);
    put(game / "dosbox_game_single.conf",
        "[autoexec]\r\n@echo off\r\nmount C \"..\"\r\nimgmount d \"..\\game.ins\" -t iso -fs iso\r\nc:\r\n"
        "cd GAME\r\ngame.bat\r\nexit\r\n");
    put(game / "GAME.INS", "FILE \"GAME.GOG\" BINARY\r\n  TRACK 01 MODE1/2048\r\n    INDEX 01 00:00:00\r\n");
    put(game / "GAME.GOG", std::string(2048, '\0'));
    put(game / "DOSBOX" / "DOSBox.exe", std::string(4096, 'x'));
    put(game / "DOSBOX" / "SDL.dll", std::string(4096, 'x'));
    put(game / "GAME" / "GAME.BAT", "@echo off\r\nQUEST.EXE\r\n");
    put(game / "GAME" / "QUEST.EXE", std::string(4096, 'x'));
}

struct Fixture {
    QTemporaryDir dir;
    fs::path gog = fs::path(dir.path().toStdString()) / "gog";
    fs::path plain = fs::path(dir.path().toStdString()) / "plain";

    Fixture() {
        for (int i = 0; i < kFolders; ++i) {
            makeGogGame(gog / ("Game " + std::to_string(i)), i);
            const fs::path folder = plain / ("game" + std::to_string(i));
            fs::create_directories(folder);
            put(folder / "GAME.EXE", std::string(4096, 'x'));
        }
    }
};

std::unique_ptr<Fixture> sharedFixture;

Fixture& shared() {
    if (!sharedFixture) sharedFixture = std::make_unique<Fixture>();
    return *sharedFixture;
}

void scan(benchmark::State& state, const fs::path& root) {
    const std::atomic<bool> cancel = false;
    std::size_t found = 0;
    for (auto _ : state) {
        const std::vector<ProgramCandidate> candidates = ScanForPrograms({root.string()}, {}, cancel);
        found = candidates.size();
        benchmark::DoNotOptimize(found);
    }
    if (found != static_cast<std::size_t>(kFolders)) state.SkipWithError("not every folder gave its entry");
    state.counters["folders"] = kFolders;
}

void BM_ScanGogFolders(benchmark::State& state) { scan(state, shared().gog); }
void BM_ScanPlainFolders(benchmark::State& state) { scan(state, shared().plain); }

BENCHMARK(BM_ScanGogFolders)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScanPlainFolders)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return runBenchmarks<QCoreApplication>(argc, argv, [] { sharedFixture.reset(); });
}
