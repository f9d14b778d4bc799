// Sorting a 100,000-entry list by a library column (Last Played) next to sorting it by name, on the
// offscreen platform: the list model alone over the catalog's records, every entry with game
// details and nine in ten with plays, the library entries made in an order of their own (as a
// walk of apps.d gives them). Each iteration sorts the other way, so the rows always move.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "BenchCatalog.h"
#include "BenchMain.h"
#include "core/EntryFolder.h"
#include "ui/EntryList.h"
#include "ui/LibraryColumns.h"

namespace {

constexpr int EntryCount = 100000;

struct Fixture {
    Catalog catalog = makeBenchCatalog(EntryCount, "/bench", 1);
    Library library;
    EntryIconStore icons;
    EntryListModel model{icons};

    Fixture() {
        std::vector<std::size_t> order(catalog.entries.size());
        for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
        std::mt19937 random(42);
        std::shuffle(order.begin(), order.end(), random);
        for (const std::size_t i : order) {
            const CatalogEntry entry = catalog.entries[i];
            LibraryEntry& data = library[EntryFolderKey(entry.name, entry.pathToExecutable)];
            data.hasInfo = true;
            data.info.genre = i % 3 ? "Adventure" : "Action";
            data.info.year = 1980 + static_cast<int>(i % 20);
            if (i % 10 == 0) continue;  // never played
            data.plays.timesPlayed = 1 + static_cast<std::int64_t>(i % 7);
            data.plays.lastPlayed = 1700000000 + static_cast<std::int64_t>(random() % 100000000);
            data.plays.totalSeconds = static_cast<std::int64_t>(random() % 100000);
        }
        model.setLibraryLookup([this](const std::string& key) -> const LibraryEntry& {
            static const LibraryEntry none;
            const auto found = library.find(key);
            return found == library.end() ? none : found->second;
        });
        model.resetCatalogRows(catalog.entries, catalog.EntryPositionsOfGroup(0), 0, false);
    }
};

std::unique_ptr<Fixture> sharedFixture;

Fixture& shared() {
    if (!sharedFixture) sharedFixture = std::make_unique<Fixture>();
    return *sharedFixture;
}

void BM_SortRows(benchmark::State& state) {
    Fixture& f = shared();
    const int column = static_cast<int>(state.range(0));
    bool descending = false;
    // The first sort by a library column also looks up every row's library entry (a digest each).
    f.model.libraryChanged();
    const auto start = std::chrono::steady_clock::now();
    f.model.sortRows(column, descending);
    state.counters["first_ms"] = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    for (auto _ : state) {
        descending = !descending;
        f.model.sortRows(column, descending);
    }
    state.SetItemsProcessed(state.iterations() * EntryCount);
}
BENCHMARK(BM_SortRows)->ArgName("column")->Arg(0)->Arg(LastPlayedColumn)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return runBenchmarks<QApplication>(argc, argv, [] { sharedFixture.reset(); });
}
