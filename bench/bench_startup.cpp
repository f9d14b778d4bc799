// Start-up of the real program, black-box: the time from starting the process to the main
// window's first expose, with an empty catalog and with 10,000 and 100,000 entries, and the
// resident memory a second after that expose with an empty catalog and with 100,000 entries
// (BM_SettledMemory). The program reports the expose when QUORVANE_REPORT_EXPOSE is set;
// it runs on the offscreen platform in a temporary working folder that holds the catalog and a
// settings file, and is ended once measured.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "BenchCatalog.h"
#include "BenchMain.h"
#include "BenchStartUp.h"
#include "core/CatalogFile.h"

namespace {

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

void BM_StartUp(benchmark::State& state) {
    Folder& folder = folderFor(static_cast<int>(state.range(0)));
    timeStartUps(state, benchProgramPath(), folder.path, folder.catalogBytes);
}
BENCHMARK(BM_StartUp)->Arg(0)->Arg(10000)->Arg(100000)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_SettledMemory(benchmark::State& state) {
    Folder& folder = folderFor(static_cast<int>(state.range(0)));
    measureSettledMemory(state, benchProgramPath(), folder.path, folder.catalogBytes);
}
BENCHMARK(BM_SettledMemory)->Arg(0)->Arg(100000)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // The image writer for the icon files needs an application object; no window is made here.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return runBenchmarks<QGuiApplication>(argc, argv, [] { folders.clear(); });
}
