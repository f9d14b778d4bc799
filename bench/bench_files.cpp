// The file operations next to what the disk and memory allow, each in the same run:
// - ReadCatalog against reading the same file into memory and splitting it into owned lines, and
//   against the lower floor of lines kept as views into the bytes read;
// - WriteCatalog against writing the same bytes to a new file, fsync and rename;
// - BuildRunConfig on DOSBox's own default configuration against reading it and writing it
//   once the same way.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "BenchCatalog.h"
#include "BenchMain.h"
#include "core/CatalogFile.h"
#include "core/FileIO.h"
#include "core/RunConfig.h"

namespace {

struct Fixture {
    QTemporaryDir dir;
    std::string folder = dir.path().toStdString();
    std::map<int, std::string> catalogs;  // by entry count
    std::string dosboxConfig;              // empty when DOSBox could not make one

    std::string catalogPath(int count) {
        auto found = catalogs.find(count);
        if (found != catalogs.end()) return found->second;
        const std::string path = folder + "/apps" + std::to_string(count) + ".txt";
        WriteCatalog(path, makeBenchCatalog(count, folder));
        return catalogs[count] = path;
    }

    Fixture() {
        // "dosbox -printconf" writes its default configuration under HOME and prints the path.
        QProcess dosbox;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), dir.path());
        env.insert(QStringLiteral("SDL_VIDEODRIVER"), QStringLiteral("dummy"));
        env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
        dosbox.setProcessEnvironment(env);
        dosbox.start(QStringLiteral("dosbox"), {QStringLiteral("-printconf")});
        if (dosbox.waitForFinished(60000)) {
            const std::string printed = QString::fromLocal8Bit(dosbox.readAllStandardOutput()).trimmed().toStdString();
            if (!printed.empty() && std::filesystem::is_regular_file(printed)) dosboxConfig = printed;
        }
    }
};

std::unique_ptr<Fixture> sharedFixture;

Fixture& shared() {
    if (!sharedFixture) sharedFixture = std::make_unique<Fixture>();
    return *sharedFixture;
}

std::string readWhole(const std::string& path) {
    std::string data;
    if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
        data.resize(std::filesystem::file_size(path));
        data.resize(std::fread(data.data(), 1, data.size(), f));
        std::fclose(f);
    }
    return data;
}

// The floor of a safe write: a new file beside the target, the bytes, fsync, rename over it.
void writeSynced(const std::string& path, const std::string& bytes) {
    const std::string temp = path + ".new";
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) return;
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fflush(f);
    fsync(fileno(f));
    std::fclose(f);
    std::rename(temp.c_str(), path.c_str());
}

void BM_ReadCatalog(benchmark::State& state) {
    const std::string path = shared().catalogPath(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        Catalog catalog;
        benchmark::DoNotOptimize(ReadCatalog(path, catalog));
    }
}
// Wall-clock time: a large catalog is read on several threads.
BENCHMARK(BM_ReadCatalog)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor of a read: the file's bytes split into lines, each an owned copy (std::string) or,
// the lower floor, a view into the bytes read (std::string_view).
template <class Line>
void readLines(benchmark::State& state) {
    const std::string path = shared().catalogPath(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const std::string data = readWhole(path);
        std::vector<Line> lines;
        lines.reserve(static_cast<std::size_t>(std::count(data.begin(), data.end(), '\n')) + 1);
        for (std::size_t pos = 0; pos < data.size();) {
            std::size_t end = data.find('\n', pos);
            if (end == std::string::npos) end = data.size();
            lines.emplace_back(data.data() + pos, end - pos);
            pos = end + 1;
        }
        benchmark::DoNotOptimize(lines.data());
    }
}

void BM_ReadLinesFloor(benchmark::State& state) { readLines<std::string>(state); }
BENCHMARK(BM_ReadLinesFloor)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReadLineViews(benchmark::State& state) { readLines<std::string_view>(state); }
BENCHMARK(BM_ReadLineViews)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_WriteCatalog(benchmark::State& state) {
    Fixture& f = shared();
    const std::string source = f.catalogPath(static_cast<int>(state.range(0)));
    Catalog catalog;
    ReadCatalog(source, catalog);
    const std::string target = f.folder + "/written.txt";
    for (auto _ : state) benchmark::DoNotOptimize(WriteCatalog(target, catalog));
}
BENCHMARK(BM_WriteCatalog)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_WriteFloor(benchmark::State& state) {
    Fixture& f = shared();
    const std::string bytes = readWhole(f.catalogPath(static_cast<int>(state.range(0))));
    const std::string target = f.folder + "/floor.txt";
    for (auto _ : state) writeSynced(target, bytes);
}
BENCHMARK(BM_WriteFloor)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same bytes through the program's own safe replacement: what WriteCatalog costs beyond
// this is the formatting.
void BM_ReplaceFileContent(benchmark::State& state) {
    Fixture& f = shared();
    const std::string bytes = readWhole(f.catalogPath(static_cast<int>(state.range(0))));
    const std::string target = f.folder + "/replaced.txt";
    std::error_code ec;
    for (auto _ : state) benchmark::DoNotOptimize(ReplaceFileContent(target, bytes, ec));
}
BENCHMARK(BM_ReplaceFileContent)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BuildRunConfig(benchmark::State& state) {
    Fixture& f = shared();
    if (f.dosboxConfig.empty()) {
        state.SkipWithError("dosbox -printconf made no configuration");
        return;
    }
    RunConfigOptions options;
    options.screenWidth = 1920;
    options.screenHeight = 1080;
    const std::string destination = f.folder + "/dosbox.conf";
    for (auto _ : state) BuildRunConfig(f.dosboxConfig, destination, "/home/user/dos/KEEN/KEEN1.EXE", "/nosound", options);
}
BENCHMARK(BM_BuildRunConfig)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_RunConfigFloor(benchmark::State& state) {
    Fixture& f = shared();
    if (f.dosboxConfig.empty()) {
        state.SkipWithError("dosbox -printconf made no configuration");
        return;
    }
    const std::string destination = f.folder + "/floor.conf";
    for (auto _ : state) writeSynced(destination, readWhole(f.dosboxConfig));
}
BENCHMARK(BM_RunConfigFloor)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    return runBenchmarks<QCoreApplication>(argc, argv, [] { sharedFixture.reset(); });
}
