// A game's archive unpacked into the games folder (UnpackArchive: both passes, the hidden folder
// renamed into place) next to its floor in the same run: `bsdtar -xf` of the same archive into a
// folder of the same disk. The archive is a ZIP of 2,000 files in 40 folders, about 100 MB, made
// here with libarchive's writer: each file 48 KB of random bytes (which do not shrink, as a
// game's packed data) and 16 KB of text.
#include <benchmark/benchmark.h>

#include <archive.h>
#include <archive_entry.h>

#include <QCoreApplication>
#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "BenchMain.h"
#include "core/ArchiveUnpack.h"

// POSIX leaves this declaration to the program; posix_spawnp gets it below so that bsdtar runs
// with this process's environment.
extern char** environ;

namespace fs = std::filesystem;

namespace {

constexpr int kFiles = 2000;
// Must stay a multiple of 8: the fixture fills this part in eight-byte words, 49,152 / 8 = 6,144 a
// file, and a remainder would let the last word run into the text.
constexpr std::size_t kRandomBytes = 48 * 1024;
constexpr std::size_t kTextBytes = 16 * 1024;

// Owns a temporary folder with the archive in it; both benchmarks unpack below the same root, so
// they write to the same disk, and the destructor removes it all.
struct Fixture {
    fs::path root;
    std::string archive;
    Fixture() {
        root = fs::temp_directory_path() / ("qv-bench-unpack-" + std::to_string(std::random_device{}()));
        fs::create_directories(root);
        archive = (root / "Big Game.zip").string();
        // The fixed seed gives the same file contents in every run, so results can be compared
        // between runs.
        std::mt19937_64 random(37);
        struct archive* out = archive_write_new();
        archive_write_set_format_zip(out);
        archive_write_open_filename(out, archive.c_str());
        std::string data(kRandomBytes + kTextBytes, '\0');
        for (int file = 0; file < kFiles; ++file) {
            for (std::size_t i = 0; i < kRandomBytes; i += 8) {
                const std::uint64_t word = random();
                std::memcpy(&data[i], &word, 8);
            }
            // The phrase is 27 characters long and each file starts it one further on: at i =
            // 49,152 file 0 takes index 12, file 1 index 13.
            for (std::size_t i = kRandomBytes; i < data.size(); ++i)
                data[i] = "LEVEL DATA MAP TILE SOUND\r\n"[(i + static_cast<std::size_t>(file)) % 27];
            // File 85 becomes BIGGAME/DATA5/FILE85.DAT. Only files get entries, so the folders
            // exist in the archive just as parts of these paths.
            const std::string name = "BIGGAME/DATA" + std::to_string(file % 40) + "/FILE" + std::to_string(file) + ".DAT";
            archive_entry* entry = archive_entry_new();
            archive_entry_set_pathname(entry, name.c_str());
            archive_entry_set_filetype(entry, AE_IFREG);
            archive_entry_set_perm(entry, 0644);
            // The size has to be known before the header is written, and must match the data that
            // follows.
            archive_entry_set_size(entry, static_cast<la_int64_t>(data.size()));
            archive_entry_set_mtime(entry, 700000000, 0);
            archive_write_header(out, entry);
            archive_write_data(out, data.data(), data.size());
            archive_entry_free(entry);
        }
        archive_write_close(out);
        archive_write_free(out);
    }
    ~Fixture() {
        // The error code keeps a failed removal from throwing out of the destructor, which would
        // end the program.
        std::error_code ec;
        fs::remove_all(root, ec);
    }
};

std::unique_ptr<Fixture> sharedFixture;

Fixture& shared() {
    if (!sharedFixture) sharedFixture = std::make_unique<Fixture>();
    return *sharedFixture;
}

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Only the UnpackArchive call is timed. The games folder is removed outside the measured span, so
// each iteration starts without it.
void BM_UnpackZip(benchmark::State& state) {
    Fixture& fixture = shared();
    const std::string games = (fixture.root / "games").string();
    const std::atomic<bool> cancel{false};
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const UnpackResult result = UnpackArchive(fixture.archive, games, {}, cancel);
        state.SetIterationTime(secondsSince(start));
        if (result.outcome != UnpackOutcome::Installed) {
            state.SkipWithError(result.message.c_str());
            // SkipWithError does not leave the loop by itself.
            break;
        }
        std::error_code ec;
        fs::remove_all(games, ec);
    }
    // Counts the archive's compressed size, not the unpacked bytes; the floor counts the same, so
    // the two rates compare directly.
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(fs::file_size(fixture.archive)));
}
BENCHMARK(BM_UnpackZip)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

void BM_BsdtarFloor(benchmark::State& state) {
    Fixture& fixture = shared();
    const std::string games = (fixture.root / "bsdtar").string();
    for (auto _ : state) {
        std::error_code ec;
        // bsdtar's -C needs a folder that already exists, so it is made before the clock starts.
        fs::create_directories(games, ec);
        std::vector<std::string> args = {"bsdtar", "-xf", fixture.archive, "-C", games};
        // These pointers lead into the strings of args, which must stay unchanged until the spawn;
        // the null ends the list.
        std::vector<char*> argv;
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        const auto start = std::chrono::steady_clock::now();
        pid_t pid = 0;
        // Stays -1 if the spawn fails, so the one check below catches both a missing bsdtar and
        // one that exits with an error.
        int status = -1;
        if (posix_spawnp(&pid, "bsdtar", nullptr, nullptr, argv.data(), environ) == 0) waitpid(pid, &status, 0);
        state.SetIterationTime(secondsSince(start));
        if (status != 0) {
            state.SkipWithError("bsdtar failed (apt-get install libarchive-tools)");
            break;
        }
        fs::remove_all(games, ec);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(fs::file_size(fixture.archive)));
}
BENCHMARK(BM_BsdtarFloor)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    return runBenchmarks<QCoreApplication>(argc, argv, [] { sharedFixture.reset(); });
}
