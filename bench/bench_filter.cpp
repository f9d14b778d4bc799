// Typing into the filter over a 10,000-entry catalog: the work of one more typed character (match,
// fill, one sort, and apart from that the repaint) next to a plain fill of the same 10,000 entries
// and the match alone.
// Also the scan of a 2,000-folder tree next to a bare walk of the same tree, and a library word
// (genre:) over 100,000 entries, one in 50 with details, next to a fill of the same entries.
#include <benchmark/benchmark.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "BenchCatalog.h"
#include "BenchMain.h"
#include "core/CatalogFile.h"
#include "core/GameInfo.h"
#include "core/ProgramScan.h"
#include "ui/LibraryStore.h"
#include "ui/MainWindow.h"

namespace {

constexpr int EntryCount = 10000;
constexpr int FolderCount = 2000;

struct Fixture {
    QTemporaryDir dir;
    std::unique_ptr<MainWindow> window;
    QLineEdit* filterField = nullptr;  // looked up once: a search of the window's widgets is no typing

    std::string path(const std::string& name) const { return dir.path().toStdString() + "/" + name; }

    Fixture() {
        qputenv("XDG_CONFIG_HOME", dir.path().toLocal8Bit());
        std::ofstream(path("game.exe")).put('x');
        Catalog catalog;
        catalog.groups = {"Big", "Small"};
        for (int i = 0; i < EntryCount; ++i) {
            CatalogEntry e;
            e.name = "Entry " + std::to_string((i * 7919) % EntryCount);
            e.pathToExecutable = i % 3 ? path("game.exe") : path("missing" + std::to_string(i) + ".exe");
            e.description = "Description of entry " + std::to_string(i);
            catalog.entries.push_back(e);
        }
        window = std::make_unique<MainWindow>(writeBenchWindowFiles(dir.path().toStdString(), catalog));
        window->findChild<QAction*>(QStringLiteral("detailsAction"))->trigger();
        window->show();
        QApplication::processEvents();
        filterField = window->findChild<QLineEdit*>(QStringLiteral("filterEdit"));

        for (int i = 0; i < FolderCount; ++i) {
            const std::string folder = path("tree/G" + std::to_string(i));
            std::filesystem::create_directories(folder + "/SOUND");
            std::ofstream(folder + "/PLAY.EXE").put('x');
            std::ofstream(folder + "/SETUP.EXE").put('x');
            std::ofstream(folder + "/README.TXT").put('x');
        }
    }
};

std::unique_ptr<Fixture> sharedFixture;

Fixture& shared() {
    if (!sharedFixture) sharedFixture = std::make_unique<Fixture>();
    return *sharedFixture;
}

// The text as typed, then the event loop until the list is laid out and painted, once, as the
// user sees it.
void typeAndShow(Fixture& f, const char* text) {
    f.filterField->setText(QString::fromLatin1(text));
    QApplication::processEvents();
}

// Each figure comes twice: the work up to the list holding its new rows (argument 0), and with
// the event loop's layout and paint of the window that follow (argument 1). The paint of the
// visible rows, the scroll bars, the field and the count costs about the same whatever the
// change, so the first pair is what tells filtering from filling.

// The baseline: the list filled with the 10,000 entries of one group.
void BM_FillGroup(benchmark::State& state) {
    Fixture& f = shared();
    const bool shown = state.range(0) != 0;
    typeAndShow(f, "");
    for (auto _ : state) {
        f.window->fillEntryList(0);
        if (shown) {
            QApplication::processEvents();
        } else {
            state.PauseTiming();
            QApplication::processEvents();
            state.ResumeTiming();
        }
    }
    state.counters["items"] = f.window->entryList().listItemCount();
}
BENCHMARK(BM_FillGroup)->ArgName("shown")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// One more character typed: 0, the first one, "e", where all 10,000 match (the worst case: a full
// fill); 1, from "entr" to "entry", where the matches stay the same; 2, from "entry 12" to
// "entry 123", where a handful match.
void BM_FilterOneMoreCharacter(benchmark::State& state) {
    Fixture& f = shared();
    const char* const befores[] = {"", "entr", "entry 12"};
    const char* const afters[] = {"e", "entry", "entry 123"};
    const char* before = befores[state.range(0)];
    const char* after = afters[state.range(0)];
    const bool shown = state.range(1) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        typeAndShow(f, before);
        state.ResumeTiming();
        f.filterField->setText(QString::fromLatin1(after));
        if (shown) QApplication::processEvents();
    }
    state.counters["matches"] = f.window->entryList().listItemCount();
    typeAndShow(f, "");
}
// Each timed character comes after an untimed one and its paint, which take far longer: a tenth
// of a second of timed typing keeps a run within seconds.
BENCHMARK(BM_FilterOneMoreCharacter)
    ->ArgNames({"case", "shown"})
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->MinTime(0.1)
    ->Unit(benchmark::kMillisecond);

// 100,000 entries in one group, every 50th with a game.ini, the library read.
struct LibraryFixture {
    static constexpr int Count = 100000;
    QTemporaryDir dir;
    std::unique_ptr<MainWindow> window;
    QLineEdit* filterField = nullptr;

    LibraryFixture() {
        const std::string folder = dir.path().toStdString();
        qputenv("XDG_CONFIG_HOME", dir.path().toLocal8Bit());
        Catalog catalog;
        catalog.groups = {"All"};
        for (int i = 0; i < Count; ++i) {
            CatalogEntry e;
            e.name = "Game " + std::to_string(i);
            e.pathToExecutable = folder + "/game" + std::to_string(i) + ".exe";
            catalog.entries.push_back(e);
        }
        const FileLocations locations = writeBenchWindowFiles(folder, catalog);
        for (int i = 0; i < Count; i += 50) {
            GameInfo info;
            info.genre = i % 100 ? "Shooter" : "Adventure";
            std::error_code ec;
            WriteGameInfo(locations.catalogFile, catalog.entries[std::size_t(i)].name,
                          catalog.entries[std::size_t(i)].pathToExecutable, info, ec);
        }
        window = std::make_unique<MainWindow>(locations);
        window->findChild<QAction*>(QStringLiteral("detailsAction"))->trigger();
        window->show();
        QApplication::processEvents();
        window->afterFirstPaint();
        while (!window->library().isLoaded()) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        filterField = window->findChild<QLineEdit*>(QStringLiteral("filterEdit"));
    }
};

// Made at the first use; goes with the other fixture before the application.
std::unique_ptr<LibraryFixture> sharedLibraryFixture;

LibraryFixture& sharedLibrary() {
    if (!sharedLibraryFixture) sharedLibraryFixture = std::make_unique<LibraryFixture>();
    return *sharedLibraryFixture;
}

// The baseline: the list filled with the 100,000 entries.
void BM_FillLibrary(benchmark::State& state) {
    LibraryFixture& f = sharedLibrary();
    f.filterField->setText(QString());
    QApplication::processEvents();
    for (auto _ : state) {
        f.window->fillEntryList(0);
        state.PauseTiming();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["items"] = f.window->entryList().listItemCount();
}
BENCHMARK(BM_FillLibrary)->Unit(benchmark::kMillisecond);

// A library word typed: 0, "genre:adv" into the empty field (the entries' folder keys made
// first); 1, from "genre:adventur" to "genre:adventure" (the keys made already).
void BM_FilterLibraryWord(benchmark::State& state) {
    LibraryFixture& f = sharedLibrary();
    const char* const befores[] = {"", "genre:adventur"};
    const char* const afters[] = {"genre:adv", "genre:adventure"};
    for (auto _ : state) {
        state.PauseTiming();
        f.filterField->setText(QString::fromLatin1(befores[state.range(0)]));
        QApplication::processEvents();
        state.ResumeTiming();
        f.filterField->setText(QString::fromLatin1(afters[state.range(0)]));
    }
    state.counters["matches"] = f.window->entryList().listItemCount();
    f.filterField->setText(QString());
    QApplication::processEvents();
}
BENCHMARK(BM_FilterLibraryWord)->ArgName("case")->Arg(0)->Arg(1)->MinTime(0.1)->Unit(benchmark::kMillisecond);

// The match alone, over the whole catalog.
void BM_FilterMatchOnly(benchmark::State& state) {
    Fixture& f = shared();
    for (auto _ : state) benchmark::DoNotOptimize(FilterEntries(f.window->catalog(), "entry 123"));
    state.SetItemsProcessed(state.iterations() * EntryCount);
}
BENCHMARK(BM_FilterMatchOnly)->Unit(benchmark::kMicrosecond);

// The import's scan of 2,000 game folders, each with a sound folder and three files.
void BM_ScanFolders(benchmark::State& state) {
    Fixture& f = shared();
    const std::atomic<bool> cancel = false;
    std::size_t found = 0;
    for (auto _ : state) found = ScanForPrograms({f.path("tree")}, {}, cancel).size();
    state.counters["candidates"] = static_cast<double>(found);
}
BENCHMARK(BM_ScanFolders)->Unit(benchmark::kMillisecond);

// Its floor: walking the same tree and looking at every entry's type and size.
void BM_WalkFolders(benchmark::State& state) {
    Fixture& f = shared();
    for (auto _ : state) {
        std::uintmax_t bytes = 0;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(f.path("tree")))
            if (entry.is_regular_file()) bytes += entry.file_size();
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_WalkFolders)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The window goes before the application.
    return runBenchmarks<QApplication>(argc, argv, [] {
        sharedFixture.reset();
        sharedLibraryFixture.reset();
    });
}
