// ScummVM asked on import which games 200 game folders hold, next to its floor, in the same run:
// - BM_DetectOnImport: what an Import Folder of their parent adds to the scan once ScummVM is
//   there: the folder tree's stamp, Debian's scummvm asked (--detect --recursive), its answer read
//   and kept, and the scan's candidates turned into ScummVM entries (DetectScummvmGames,
//   AddScummvmGames), with an empty cache each time;
// - BM_DetectDirectly: the same --detect call made directly, its output read and dropped;
// - BM_DetectAgain: a second import of the same folders, which asks ScummVM nothing.
// The game folders hold links to the files of Debian's four freeware games, 50 folders each.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BenchMain.h"
#include "core/ProgramScan.h"
#include "core/Scummvm.h"
#include "core/ScummvmImport.h"
#include "shell/DosboxVersionQuery.h"

namespace {

namespace fs = std::filesystem;

constexpr int kFolders = 200;
const char* const kDebianGames = "/usr/share/scummvm";
const char* const kTemplates[] = {"beneath-a-steel-sky", "flight-of-the-amazon-queen", "drascula/en",
                                  "lure-of-the-temptress/en"};

struct Fixture {
    QTemporaryDir dir;
    fs::path root = fs::path(dir.path().toStdString()) / "Adventures";
    bool usable = fs::exists(kScummvmDebianProgram) && fs::is_directory(fs::path(kDebianGames) / kTemplates[0]);
    std::vector<ProgramCandidate> scanned;
    std::atomic<bool> cancel = false;

    Fixture() {
        if (!usable) return;
        // ScummVM's own configuration goes below the temporary folder.
        const std::string home = dir.path().toStdString() + "/home";
        ::setenv("HOME", home.c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (home + "/config").c_str(), 1);
        ::setenv("XDG_DATA_HOME", (home + "/data").c_str(), 1);
        for (int i = 0; i < kFolders; ++i) {
            const fs::path from = fs::path(kDebianGames) / kTemplates[i % 4];
            const fs::path folder = root / ("Game " + std::to_string(i));
            fs::create_directories(folder);
            for (const auto& file : fs::directory_iterator(from))
                if (file.is_regular_file()) fs::create_symlink(file.path(), folder / file.path().filename());
        }
        scanned = ScanForPrograms({root.string()}, {}, cancel);
    }

    std::optional<std::string> ask(const std::vector<std::string>& arguments) {
        return RunForOutput(kScummvmDebianProgram, arguments, kDetectTimeLimitMs, cancel);
    }
};

std::unique_ptr<Fixture> sharedFixture;

Fixture& shared() {
    if (!sharedFixture) sharedFixture = std::make_unique<Fixture>();
    return *sharedFixture;
}

// The import's detection over the fixture with that cache; the questions asked are counted.
std::size_t importOnce(Fixture& fixture, ScummvmDetectCache& cache, int& questions) {
    const ScummvmAsk ask = [&](const std::vector<std::string>& arguments) {
        ++questions;
        return fixture.ask(arguments);
    };
    std::vector<ProgramCandidate> candidates = fixture.scanned;
    AddScummvmGames(candidates, DetectScummvmGames({fixture.root.string()}, cache, ask, fixture.cancel), {});
    return candidates.size();
}

void BM_DetectOnImport(benchmark::State& state) {
    Fixture& fixture = shared();
    if (!fixture.usable) return state.SkipWithError("needs Debian's scummvm and its four games");
    std::size_t offered = 0;
    int questions = 0;
    for (auto _ : state) {
        ScummvmDetectCache cache;
        offered = importOnce(fixture, cache, questions);
        benchmark::DoNotOptimize(offered);
    }
    if (offered != static_cast<std::size_t>(kFolders)) state.SkipWithError("not every game folder was offered");
    state.counters["folders"] = kFolders;
}

void BM_DetectDirectly(benchmark::State& state) {
    Fixture& fixture = shared();
    if (!fixture.usable) return state.SkipWithError("needs Debian's scummvm and its four games");
    const std::vector<std::string> arguments = ScummvmDetectArguments(fixture.root.string(), true);
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::optional<std::string> output = fixture.ask(arguments);
        bytes = output ? output->size() : 0;
        benchmark::DoNotOptimize(bytes);
    }
    if (bytes == 0) state.SkipWithError("ScummVM gave no answer");
}

void BM_DetectAgain(benchmark::State& state) {
    Fixture& fixture = shared();
    if (!fixture.usable) return state.SkipWithError("needs Debian's scummvm and its four games");
    ScummvmDetectCache cache;
    int questions = 0;
    importOnce(fixture, cache, questions);
    questions = 0;
    for (auto _ : state) benchmark::DoNotOptimize(importOnce(fixture, cache, questions));
    if (questions != 0) state.SkipWithError("a second import of the same folders asked ScummVM");
}

BENCHMARK(BM_DetectOnImport)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DetectDirectly)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DetectAgain)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    return runBenchmarks<QCoreApplication>(argc, argv, [] { sharedFixture.reset(); });
}
