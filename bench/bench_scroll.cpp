// Paging through the entry list from the top to the bottom (Page Down until the last item is
// current, each step painted; in the list style Right where Page Down stays at a column's foot) in each view style, over a 100,000-entry group and over a
// 1,000-entry group: the long list should cost no more per step than the short one.
#include <benchmark/benchmark.h>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <map>
#include <memory>
#include <string>

#include "BenchCatalog.h"
#include "BenchMain.h"
#include "ui/EntryListView.h"
#include "ui/MainWindow.h"

namespace {

// A window on a catalog of one group of `count` entries.
struct Fixture {
    QTemporaryDir dir;
    std::unique_ptr<MainWindow> window;

    explicit Fixture(int count) {
        qputenv("XDG_CONFIG_HOME", dir.path().toLocal8Bit());
        writeBenchFiles(dir.path().toStdString());
        const Catalog catalog = makeBenchCatalog(count, dir.path().toStdString(), 1);
        window = std::make_unique<MainWindow>(writeBenchWindowFiles(dir.path().toStdString(), catalog));
        window->show();
        QApplication::processEvents();
    }
};

std::map<int, std::unique_ptr<Fixture>> fixtures;

Fixture& fixtureFor(int count) {
    auto& fixture = fixtures[count];
    if (!fixture) fixture = std::make_unique<Fixture>(count);
    return *fixture;
}

// Lets the views finish a layout done in batches.
void settle() {
    for (int i = 0; i < 300; ++i) QApplication::processEvents();
}

void BM_PageThrough(benchmark::State& state) {
    const int style = static_cast<int>(state.range(0));
    const int count = static_cast<int>(state.range(1));
    Fixture& f = fixtureFor(count);
    const char* const actions[] = {"largeIconsAction", "smallIconsAction", "listAction", "detailsAction"};
    f.window->findChild<QAction*>(QLatin1String(actions[style]))->trigger();
    EntryListView& list = f.window->entryList();
    QAbstractItemView* view = list.currentView();
    settle();
    int steps = 0;
    for (auto _ : state) {
        state.PauseTiming();
        list.selectRow(0);
        view->scrollToTop();
        view->setFocus();
        settle();
        state.ResumeTiming();
        int current = 0;
        bool stuck = false;
        for (;;) {
            // The list style's columns go from left to right: at the foot of a column, Page Down
            // stays there and Right goes on to the next column.
            QKeyEvent press(QEvent::KeyPress, stuck ? Qt::Key_Right : Qt::Key_PageDown, Qt::NoModifier);
            QApplication::sendEvent(view, &press);
            QApplication::processEvents();  // the scroll and the paint of the step
            ++steps;
            const int now = view->currentIndex().row();
            if (now >= count - 1 || (now == current && stuck)) break;
            stuck = now == current;
            current = now;
        }
    }
    state.counters["steps"] = static_cast<double>(steps) / static_cast<double>(state.iterations());
    state.counters["last_row"] = view->currentIndex().row();
}
BENCHMARK(BM_PageThrough)
    ->ArgNames({"style", "entries"})
    ->ArgsProduct({{0, 1, 2, 3}, {1000, 100000}})
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The windows go before the application.
    return runBenchmarks<QApplication>(argc, argv, [] { fixtures.clear(); });
}
