// The library's one walk of apps.d (ReadLibrary) next to its floor in the same run: the same
// folders listed and the same files read whole with the bare system calls on one thread, nothing
// parsed; and the look for a machine's markers (PendingRuns) over the same folders.
// The entry folders are those of a used collection: 30% hold details and one machine's plays,
// 20% details and two machines' plays, 20% details only, 30% DOSBox options only; a plays file
// holds 12 runs.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include "BenchMain.h"
#include "core/EntryFolder.h"
#include "core/EntryOptions.h"
#include "core/GameInfo.h"
#include "core/GameLibrary.h"
#include "core/PlayHistory.h"

namespace {

void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::string playsLines(int seed) {
    std::string lines;
    for (int run = 0; run < 12; ++run) {
        // Every fifth run of unknown length.
        const std::optional<std::int64_t> seconds =
            run % 5 ? std::optional<std::int64_t>(60 * run + seed % 60) : std::nullopt;
        lines += PlayRecordLine({1798886400 + seed * 86400LL + run * 3600LL, seconds});
    }
    return lines;
}

struct Fixture {
    QTemporaryDir dir;
    std::map<int, std::string> catalogs;  // by entry count

    std::string catalogPath(int count) {
        auto found = catalogs.find(count);
        if (found != catalogs.end()) return found->second;
        const std::string folder = dir.path().toStdString() + "/c" + std::to_string(count);
        const std::string catalog = folder + "/apps.txt";
        for (int i = 0; i < count; ++i) {
            const std::string name = "Entry " + std::to_string(i);
            const std::string program = "/games/entry" + std::to_string(i) + "/GAME.EXE";
            const std::string entry = EntryFolderFor(catalog, name, program);
            std::filesystem::create_directories(entry);
            const int kind = i % 10;
            if (kind >= 7) {
                writeFile(OptionsFilePath(entry), "[quorvane]\r\nname=" + name + "\r\nprogram=" + program +
                                                     "\r\n\r\n[cpu]\r\ncycles=fixed 6000\r\n");
                continue;
            }
            GameInfo info;
            info.name = name;
            info.program = program;
            info.genre = i % 2 ? "Platform" : "Role playing";
            info.year = 1985 + i % 15;
            info.developer = "Developer " + std::to_string(i % 97);
            info.publisher = "Publisher " + std::to_string(i % 31);
            info.rating = 1 + i % 5;
            info.favourite = i % 7 == 0;
            info.notes = "First line of notes\nsecond line";
            writeFile(GameInfoFilePath(entry), GameInfoToBytes(info));
            if (kind < 5) writeFile(PlaysFilePath(entry, "deskpc"), playsLines(i));
            if (kind >= 3 && kind < 5) writeFile(PlaysFilePath(entry, "laptop"), playsLines(i + 1));
        }
        return catalogs[count] = catalog;
    }
};

std::unique_ptr<Fixture> sharedFixture;

Fixture& shared() {
    if (!sharedFixture) sharedFixture = std::make_unique<Fixture>();
    return *sharedFixture;
}

void BM_ReadLibrary(benchmark::State& state) {
    const std::string catalog = shared().catalogPath(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(ReadLibrary(catalog).size());
}
BENCHMARK(BM_ReadLibrary)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The look for this machine's markers at start-up: one listing of apps.d and one look into each
// entry folder.
void BM_PendingRuns(benchmark::State& state) {
    const std::string catalog = shared().catalogPath(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(PendingRuns(catalog, "deskpc").size());
}
BENCHMARK(BM_PendingRuns)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor: every entry folder listed, and each game.ini and plays file in it read whole into
// one reused buffer.
void BM_LibraryWalkFloor(benchmark::State& state) {
    const std::string catalog = shared().catalogPath(static_cast<int>(state.range(0)));
    const std::string root = EntryFoldersRoot(catalog);
    std::string buffer(1 << 16, '\0');
    for (auto _ : state) {
        std::size_t bytes = 0;
        DIR* top = ::opendir(root.c_str());
        while (const dirent* folder = top ? ::readdir(top) : nullptr) {
            if (folder->d_name[0] == '.') continue;
            const std::string path = root + folder->d_name + "/";
            DIR* inside = ::opendir(path.c_str());
            while (const dirent* file = inside ? ::readdir(inside) : nullptr) {
                if (std::strcmp(file->d_name, "game.ini") != 0 && std::strncmp(file->d_name, "plays-", 6) != 0) continue;
                const int fd = ::open((path + file->d_name).c_str(), O_RDONLY | O_CLOEXEC);
                if (fd < 0) continue;
                for (ssize_t n; (n = ::read(fd, buffer.data(), buffer.size())) > 0;) bytes += static_cast<std::size_t>(n);
                ::close(fd);
            }
            if (inside) ::closedir(inside);
        }
        if (top) ::closedir(top);
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_LibraryWalkFloor)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    return runBenchmarks<QCoreApplication>(argc, argv, [] { sharedFixture.reset(); });
}
