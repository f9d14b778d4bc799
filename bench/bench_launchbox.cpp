// An eXoDOS-sized LaunchBox platform file read and offered, next to its floor, all in the same run:
// - BM_ReadLaunchBoxPlatform: ReadLibrary on a library that holds only the platform file of
//   7,666 games, every game read into an ImportedGame;
// - BM_ReadLaunchBoxCollection: the same file in a collection laid out as eXoDOS lays it out
//   (each game's launcher batch file and dosbox.conf, a manual, a cover and a screenshot), every
//   game read with the options of its configuration;
// - BM_ParsePlatformFile: pugixml alone loading the same platform file;
// - BM_ImportLaunchBoxGames: those games, read from the collection, imported into an empty
//   catalog by the window's importer (the catalog saved once, each game's options file, details,
//   plays, cover and screenshot), until the last file is written (a window made for each run);
// - BM_ImportFloor: the same files with the same bytes, each written to a new name, synced to the
//   disk and renamed into place as the catalog's write floor writes its one file (bench_files'
//   BM_WriteFloor); the pictures, which the import copies without a sync, only written.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "BenchCatalog.h"
#include "BenchMain.h"
#include "core/LibraryImport.h"
#include "ui/LibraryImporter.h"
#include "ui/MainWindow.h"

namespace {

namespace fs = std::filesystem;

constexpr int kGames = 7666;

void put(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

const char* const kGenres[] = {"Action", "Adventure; Puzzle", "Role-Playing (RPG)", "Simulation", "Sports", "Strategy"};

// One <Game> as the collection writes it: every field it fills and a description of about 6 KB,
// so that the file is about the collection's own size (60 MB).
std::string gameElement(int number, const std::string& title, const std::string& shortName) {
    const std::string n = std::to_string(number);
    const std::string year = std::to_string(1981 + number % 20);
    std::string notes;
    for (int i = 0; i < 60; ++i)
        notes += "In this game of " + year + " the player explores, fights and solves the puzzles of level " +
                 std::to_string(i) + " of the world. ";
    return "  <Game>\r\n    <ApplicationPath>eXo\\eXoDOS\\!dos\\" + shortName + "\\" + title + ".bat</ApplicationPath>\r\n"
           "    <CommandLine />\r\n    <Completed>false</Completed>\r\n"
           "    <DateAdded>2021-03-04T10:11:12.1234567-05:00</DateAdded>\r\n"
           "    <DateModified>2022-05-06T07:08:09.7654321-05:00</DateModified>\r\n"
           "    <Developer>Developer " + n + "</Developer>\r\n    <Emulator>7bdf5ac4-0000-4a5c-8c58-3a1b2c3d4e5f</Emulator>\r\n"
           "    <Favorite>" + (number % 17 == 0 ? "true" : "false") + "</Favorite>\r\n"
           "    <ID>" + std::string(8 - n.size(), '0') + n + "-1111-2222-3333-444455556666</ID>\r\n"
           "    <ManualPath>Manuals\\MS-DOS\\" + title + ".pdf</ManualPath>\r\n"
           "    <Notes>" + notes + "</Notes>\r\n    <Platform>MS-DOS</Platform>\r\n"
           "    <Publisher>Publisher " + std::to_string(number % 400) + "</Publisher>\r\n"
           "    <ReleaseDate>" + year + "-01-01T00:00:00-05:00</ReleaseDate>\r\n"
           "    <RootFolder>eXo\\eXoDOS\\!dos\\" + shortName + "</RootFolder>\r\n"
           "    <Source>Source " + n + "</Source>\r\n    <Title>" + title.substr(0, title.rfind(" (")) + "</Title>\r\n"
           "    <UseDosBox>false</UseDosBox>\r\n    <UseScummVm>false</UseScummVm>\r\n"
           "    <Version />\r\n    <Series>Series " + std::to_string(number % 900) + "</Series>\r\n"
           "    <PlayMode>Single Player</PlayMode>\r\n    <Region>North America</Region>\r\n"
           "    <PlayCount>" + std::to_string(number % 5) + "</PlayCount>\r\n"
           "    <Installed>" + (number % 3 == 0 ? "true" : "false") + "</Installed>\r\n"
           "    <MaxPlayers>1</MaxPlayers>\r\n    <ReleaseType>Released</ReleaseType>\r\n"
           "    <Genre>" + kGenres[number % 6] + "</Genre>\r\n  </Game>\r\n";
}

struct Fixture {
    QTemporaryDir dir;
    fs::path root = fs::path(dir.path().toStdString()) / "eXoDOS";
    fs::path platform = root / "Data" / "Platforms" / "MS-DOS.xml";
    fs::path fileOnly = fs::path(dir.path().toStdString()) / "LaunchBox";

    Fixture() {
        const fs::path dos = root / "eXo" / "eXoDOS" / "!dos";
        const fs::path covers = root / "Images" / "MS-DOS" / "Box - Front";
        const fs::path shots = root / "Images" / "MS-DOS" / "Screenshot - Gameplay";
        const fs::path manuals = root / "Manuals" / "MS-DOS";
        for (const fs::path& folder : {platform.parent_path(), covers, shots, manuals}) fs::create_directories(folder);
        std::string xml = "<?xml version=\"1.0\" standalone=\"yes\"?>\r\n<LaunchBox>\r\n";
        for (int i = 0; i < kGames; ++i) {
            const std::string shortName = "g" + std::to_string(i);
            const std::string title = "Game Number " + std::to_string(i) + " (" + std::to_string(1981 + i % 20) + ")";
            const std::string name = title.substr(0, title.rfind(" ("));
            xml += gameElement(i, title, shortName);
            fs::create_directories(dos / shortName);
            put(dos / shortName / (title + ".bat"),
                "@echo off\r\ncd ..\r\ncd ..\r\ncd ..\r\nCALL .\\util\\launch.bat \"" + shortName + "\" \"" + title + "\"\r\n");
            put(dos / shortName / "dosbox.conf",
                "[sdl]\r\nfullscreen=true\r\noutput=overlay\r\n[dosbox]\r\nmachine=svga_s3\r\nmemsize=16\r\n[cpu]\r\n"
                "core=auto\r\ncycles=fixed 20000\r\n[sblaster]\r\nsbtype=sb16\r\nirq=7\r\n[autoexec]\r\n@echo off\r\n"
                "@mount c .\\eXoDOS\\" + shortName + "\\\r\nimgmount d .\\eXoDOS\\" + shortName + "\\cd\\game.cue -t cdrom\r\n"
                "c:\r\ncls\r\n@call run\r\nexit\r\n");
            put(manuals / (title + ".pdf"), "%PDF");
            put(covers / (name + "-01.jpg"), "JPG");
            put(shots / (name + "-01.png"), "PNG");
        }
        xml += "</LaunchBox>\r\n";
        put(platform, xml);
        fs::create_directories(fileOnly / "Data" / "Platforms");
        put(fileOnly / "Data" / "Platforms" / "MS-DOS.xml", xml);
    }
};

std::unique_ptr<Fixture> sharedFixture;

Fixture& shared() {
    if (!sharedFixture) sharedFixture = std::make_unique<Fixture>();
    return *sharedFixture;
}

void readLibrary(benchmark::State& state, const fs::path& root) {
    Fixture& fixture = shared();
    std::size_t games = 0;
    for (auto _ : state) {
        const LibraryRead read = ReadLibrary(LibraryKind::LaunchBox, root.string());
        games = read.games.size();
        benchmark::DoNotOptimize(games);
    }
    if (games != static_cast<std::size_t>(kGames)) state.SkipWithError("not every game was read");
    state.counters["games"] = kGames;
    state.counters["bytes"] = static_cast<double>(fs::file_size(fixture.platform));
}

void BM_ReadLaunchBoxPlatform(benchmark::State& state) { readLibrary(state, shared().fileOnly); }
void BM_ReadLaunchBoxCollection(benchmark::State& state) { readLibrary(state, shared().root); }

void BM_ParsePlatformFile(benchmark::State& state) {
    Fixture& fixture = shared();
    for (auto _ : state) {
        pugi::xml_document document;
        const pugi::xml_parse_result parsed = document.load_file(fixture.platform.c_str());
        benchmark::DoNotOptimize(parsed.status);
        if (!parsed) state.SkipWithError("the platform file did not parse");
    }
}

// The collection's games as the import dialog hands them on, read once.
const std::vector<ImportedGame>& collectionGames() {
    static const std::vector<ImportedGame> games = ReadLibrary(LibraryKind::LaunchBox, shared().root.string()).games;
    return games;
}

// A window over an empty catalog in a folder of its own.
struct ImportTarget {
    QTemporaryDir dir;
    std::unique_ptr<MainWindow> window;
    ImportTarget() {
        qputenv("XDG_CONFIG_HOME", dir.path().toLocal8Bit());
        Catalog catalog;
        catalog.groups = {"Games"};
        window = std::make_unique<MainWindow>(writeBenchWindowFiles(dir.path().toStdString(), catalog));
        window->show();
        QApplication::processEvents();
    }
};

// Every regular file below the folder with its bytes.
std::vector<std::pair<std::string, std::string>> filesBelow(const fs::path& folder) {
    std::vector<std::pair<std::string, std::string>> files;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(folder)) {
        if (!e.is_regular_file()) continue;
        std::ifstream in(e.path(), std::ios::binary);
        files.emplace_back(fs::relative(e.path(), folder).string(),
                           std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    }
    return files;
}

// The import into the target, until its last file is written and its entries saved; the number
// of entries added (0 when the window has no importer).
std::size_t importInto(ImportTarget& target) {
    auto* importer = target.window->findChild<LibraryImporter*>();
    if (!importer) return 0;
    importer->importGames(collectionGames());
    while (importer->isWriting()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return target.window->document().catalog().entries.size();
}

// What one import writes: the catalog and apps.d, found once by an import of its own.
const std::vector<std::pair<std::string, std::string>>& importedFiles() {
    static const std::vector<std::pair<std::string, std::string>> files = [] {
        ImportTarget target;
        importInto(target);
        const fs::path folder = target.dir.path().toStdString();
        std::vector<std::pair<std::string, std::string>> all;
        for (auto& file : filesBelow(folder / "apps.d")) all.emplace_back("apps.d/" + file.first, std::move(file.second));
        std::ifstream in(folder / "apps.txt", std::ios::binary);
        all.emplace_back("apps.txt", std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
        return all;
    }();
    return files;
}

void BM_ImportLaunchBoxGames(benchmark::State& state) {
    const std::vector<ImportedGame>& games = collectionGames();
    std::size_t added = 0;
    for (auto _ : state) {
        ImportTarget target;
        const auto start = std::chrono::steady_clock::now();
        added = importInto(target);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    if (added != games.size() || games.size() != static_cast<std::size_t>(kGames)) state.SkipWithError("not every game was imported");
    state.counters["games"] = static_cast<double>(games.size());
}

bool isPicture(const std::string& name) {
    const std::string ext = name.size() > 4 ? name.substr(name.size() - 4) : name;
    return ext == ".jpg" || ext == ".png";
}

// Each file written to a new name, synced and renamed into place, its folder made first.
void BM_ImportFloor(benchmark::State& state) {
    const auto& files = importedFiles();
    for (auto _ : state) {
        QTemporaryDir dir;
        const fs::path root = dir.path().toStdString();
        const auto start = std::chrono::steady_clock::now();
        for (const auto& [name, bytes] : files) {
            const fs::path path = root / name;
            fs::create_directories(path.parent_path());
            const std::string temp = path.string() + ".new";
            std::FILE* f = std::fopen(temp.c_str(), "wb");
            if (!f) continue;
            std::fwrite(bytes.data(), 1, bytes.size(), f);
            std::fflush(f);
            if (!isPicture(name)) fsync(fileno(f));
            std::fclose(f);
            std::rename(temp.c_str(), path.c_str());
        }
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["files"] = static_cast<double>(files.size());
}

BENCHMARK(BM_ReadLaunchBoxPlatform)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReadLaunchBoxCollection)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ParsePlatformFile)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ImportLaunchBoxGames)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(BM_ImportFloor)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    return runBenchmarks<QApplication>(argc, argv, [] { sharedFixture.reset(); });
}
