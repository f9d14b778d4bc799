// The note of a game folder before and after a run (NoteFolders) next to its floor in the same
// run: a bare walk of the same tree with the same system calls (each folder listed, each file's
// status asked without following links), keeping nothing. The tree is a game folder of 5,000
// files: 50 folders of 100 files with names of real length, one to three levels deep.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "BenchMain.h"
#include "core/SaveSnapshots.h"

namespace fs = std::filesystem;

namespace {

struct Fixture {
    fs::path root;
    Fixture() {
        root = fs::temp_directory_path() / ("qv-bench-saves-" + std::to_string(std::random_device{}()));
        for (int folder = 0; folder < 50; ++folder) {
            fs::path place = root / ("DATA" + std::to_string(folder % 5));
            if (folder % 3) place /= "LEVEL" + std::to_string(folder);
            if (folder % 3 == 2) place /= "SOUNDS";
            fs::create_directories(place);
            for (int file = 0; file < 100; ++file) {
                std::ofstream out(place / ("FILE" + std::to_string(folder * 100 + file) + ".DAT"), std::ios::binary);
                out << std::string(static_cast<std::size_t>(16 + file * 7), 'x');
            }
        }
    }
    ~Fixture() {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
};

std::unique_ptr<Fixture> sharedFixture;

Fixture& shared() {
    if (!sharedFixture) sharedFixture = std::make_unique<Fixture>();
    return *sharedFixture;
}

void BM_NoteFolders(benchmark::State& state) {
    const std::string root = shared().root.string();
    for (auto _ : state) benchmark::DoNotOptimize(NoteFolders({root}).folders.front().files.size());
}
BENCHMARK(BM_NoteFolders)->Unit(benchmark::kMillisecond)->UseRealTime();

// Counts the regular files below the open folder (taken over) and sums their sizes.
void bareWalk(int fd, std::size_t& files, std::uint64_t& bytes) {
    DIR* dir = ::fdopendir(fd);
    if (!dir) return;
    while (const dirent* item = ::readdir(dir)) {
        if (item->d_name[0] == '.') continue;
        if (item->d_type == DT_DIR) {
            const int child = ::openat(::dirfd(dir), item->d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (child >= 0) bareWalk(child, files, bytes);
            continue;
        }
        struct stat status {};
        if (::fstatat(::dirfd(dir), item->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(status.st_mode)) {
            ++files;
            bytes += static_cast<std::uint64_t>(status.st_size);
        }
    }
    ::closedir(dir);
}

void BM_BareWalk(benchmark::State& state) {
    const std::string root = shared().root.string();
    for (auto _ : state) {
        std::size_t files = 0;
        std::uint64_t bytes = 0;
        bareWalk(::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC), files, bytes);
        benchmark::DoNotOptimize(files + bytes);
    }
}
BENCHMARK(BM_BareWalk)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    return runBenchmarks<QCoreApplication>(argc, argv, [] { sharedFixture.reset(); });
}
