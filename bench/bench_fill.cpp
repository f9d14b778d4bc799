// Filling the entry list with a 10,000-entry group (icons, ghost check, one sort, layout and
// paint) next to reading the same catalog file, its physical floor. Also switching tabs 1,000
// times, reporting the resident memory before and after.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListView>
#include <QTemporaryDir>
#include <QTreeView>
#include <fstream>
#include <memory>
#include <string>

#include "BenchCatalog.h"
#include "BenchMain.h"
#include "core/CatalogFile.h"
#include "ui/DialogService.h"
#include "ui/GroupTabBar.h"
#include "ui/MainWindow.h"

namespace {

constexpr int EntryCount = 10000;

struct Fixture {
    QTemporaryDir dir;
    std::unique_ptr<MainWindow> window;

    std::string path(const char* name) const { return (dir.path() + QLatin1Char('/') + QLatin1String(name)).toStdString(); }

    Fixture() {
        qputenv("XDG_CONFIG_HOME", dir.path().toLocal8Bit());
        // Ten icon files and one existing executable shared by many entries, as real catalogs do;
        // every entry its own executable path, a third of them missing.
        writeBenchFiles(dir.path().toStdString());
        Catalog catalog = makeBenchCatalog(EntryCount, dir.path().toStdString(), 2);
        for (int i = 0; i < 5; ++i) {
            CatalogEntry e;
            e.name = "small " + std::to_string(i);
            e.groupIndex = 1;
            catalog.entries.push_back(e);
        }
        window = std::make_unique<MainWindow>(writeBenchWindowFiles(dir.path().toStdString(), catalog));
        window->show();
        QApplication::processEvents();
    }
};

std::unique_ptr<Fixture> sharedFixture;

Fixture& shared() {
    if (!sharedFixture) sharedFixture = std::make_unique<Fixture>();
    return *sharedFixture;
}

long residentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return 0;
}

void BM_ReadCatalog(benchmark::State& state) {
    Fixture& f = shared();
    for (auto _ : state) {
        Catalog catalog;
        benchmark::DoNotOptimize(ReadCatalog(f.path("apps.txt"), catalog));
    }
    state.SetItemsProcessed(state.iterations() * EntryCount);
}
BENCHMARK(BM_ReadCatalog)->Unit(benchmark::kMillisecond);

// One fill of the big group, then the event loop until the list is laid out and painted, once,
// as the user sees it (a forced repaint would paint it once more before the list's pending
// layout), in the given view style.
void BM_FillEntryList(benchmark::State& state) {
    Fixture& f = shared();
    QAction* const views[] = {f.window->findChild<QAction*>(QStringLiteral("largeIconsAction")), f.window->findChild<QAction*>(QStringLiteral("smallIconsAction")), f.window->findChild<QAction*>(QStringLiteral("listAction")),
                              f.window->findChild<QAction*>(QStringLiteral("detailsAction"))};
    views[state.range(0)]->trigger();
    for (auto _ : state) {
        f.window->fillEntryList(0);
        QApplication::processEvents();
    }
    state.SetItemsProcessed(state.iterations() * EntryCount);
    state.counters["items"] = f.window->entryList().listItemCount();
    state.counters["images"] = f.window->entryList().imageCount();
}
BENCHMARK(BM_FillEntryList)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

void BM_SortByColumn(benchmark::State& state) {
    Fixture& f = shared();
    f.window->findChild<QAction*>(QStringLiteral("detailsAction"))->trigger();
    f.window->fillEntryList(0);
    int column = 0;
    for (auto _ : state) {
        f.window->onHeaderClicked(column);
        column = (column + 1) % 5;
    }
    state.SetItemsProcessed(state.iterations() * EntryCount);
}
BENCHMARK(BM_SortByColumn)->Unit(benchmark::kMillisecond);

// Switching between the small group and the big one 1,000 times; memory before and after.
void BM_TabSwitchMemory(benchmark::State& state) {
    Fixture& f = shared();
    GroupTabBar* tabs = f.window->findChild<GroupTabBar*>(QStringLiteral("groupTabs"));
    tabs->setCurrentIndex(1);
    tabs->setCurrentIndex(0);
    QApplication::processEvents();
    const long before = residentKilobytes();
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) tabs->setCurrentIndex(i % 2 ? 0 : 1);
        QApplication::processEvents();
    }
    state.counters["rss_before_kb"] = static_cast<double>(before);
    state.counters["rss_after_kb"] = static_cast<double>(residentKilobytes());
    state.counters["images"] = f.window->entryList().imageCount();
}
BENCHMARK(BM_TabSwitchMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The window goes before the application.
    return runBenchmarks<QApplication>(argc, argv, [] { sharedFixture.reset(); });
}
