// Start-up of the real program with large lists and many groups, black-box as in bench_startup,
// each case against its floor in the same run:
//   case 0  an empty catalog
//   case 1  a bare Qt Widgets window of the same kind (menu bar, tool bar, tab bar, list view,
//           nothing read): this program started again with --bare-window
//   case 2  100,000 entries, 95% of them in the first of ten groups
//   case 3  5,000 entries in one group
//   case 4  the same 5,000 entries over 1,000 groups, case 5 over 5,000 groups
//   case 6  5,000 entries in one group, each with its own icon file
//   case 7  the same entries all with one icon file
//   case 8  case 2's entries, every one with game details (game.ini) and a play history
// Every catalog but case 6's and 7's gives 80% of its entries one of ten icon files, and a third
// of them a missing executable. BM_SettledMemory reads the resident memory of cases 0 and 2 a
// second after the first expose. The start-ups of the program (all cases but the bare window's)
// also time it until its game library is read, after the first paint (library_ms).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QImageWriter>
#include <QListView>
#include <QMainWindow>
#include <QMenuBar>
#include <QStringListModel>
#include <QTabBar>
#include <QTemporaryDir>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWindow>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "BenchCatalog.h"
#include "BenchMain.h"
#include "BenchStartUp.h"
#include "core/CatalogFile.h"
#include "core/EntryFolder.h"
#include "core/GameInfo.h"
#include "core/PlayHistory.h"

namespace {

enum Case {
    Empty = 0,
    BareWindow,
    OneGroup100000,
    OneGroup5000,
    Groups1000,
    Groups5000,
    DistinctIcons,
    SharedIcon,
    Library100000,
};

// Case 2's 100,000 entries, 95% of them in the first of ten groups.
Catalog oneGroupCatalog(const std::string& folder) {
    Catalog catalog = makeBenchCatalog(100000, folder, 10);
    for (std::size_t i = 0; i < catalog.entries.size(); i += 20)
        catalog.entries.SetGroupIndex(i, static_cast<std::int32_t>(1 + (i / 20) % 9));
    return catalog;
}

// Every entry's folder with a game.ini of all the details and a play history of one to twelve
// runs, as in a collection that is used.
void writeLibrary(const std::string& catalogFile, const Catalog& catalog) {
    for (std::size_t i = 0; i < catalog.entries.size(); ++i) {
        const CatalogEntry e = catalog.entries[i];
        const std::string folder = EntryFolderFor(catalogFile, e.name, e.pathToExecutable);
        std::filesystem::create_directories(folder);
        const int n = static_cast<int>(i);
        GameInfo info;
        info.name = e.name;
        info.program = e.pathToExecutable;
        info.genre = n % 2 ? "Platform" : "Role playing";
        info.year = 1985 + n % 15;
        info.developer = "Developer " + std::to_string(n % 97);
        info.publisher = "Publisher " + std::to_string(n % 31);
        info.series = n % 3 ? std::string() : "Series " + std::to_string(n % 53);
        info.rating = 1 + n % 5;
        info.favourite = n % 7 == 0;
        info.notes = "First line of notes\nsecond line";
        std::ofstream(GameInfoFilePath(folder), std::ios::binary) << GameInfoToBytes(info);
        std::string plays;
        for (int run = 0; run <= n % 12; ++run)
            plays += PlayRecordLine({1798886400 + n * 600LL + run * 86400LL, std::optional<std::int64_t>(300 + run * 60)});
        std::ofstream(PlaysFilePath(folder, "deskpc"), std::ios::binary) << plays;
    }
}

// The 5,000 entries of cases 3 to 7 in `groupCount` groups, dealt out in turn.
Catalog spreadCatalog(const std::string& folder, int groupCount) {
    return makeBenchCatalog(5000, folder, groupCount, groupCount > 1);
}

// Icons for cases 6 and 7: one file an entry, or one for all.
Catalog iconCatalog(const std::string& folder, bool distinct) {
    Catalog catalog = makeBenchCatalog(5000, folder, 1);
    for (std::size_t i = 0; i < catalog.entries.size(); ++i) {
        CatalogEntry e = catalog.entries[i];
        e.pathToIcon = folder + "/own" + (distinct ? std::to_string(i) : std::string("0")) + ".ico";
        catalog.entries.Replace(i, e);
    }
    const int files = distinct ? 5000 : 1;
    for (int i = 0; i < files; ++i) {
        QImage image(32, 32, QImage::Format_ARGB32);
        image.fill(QColor::fromHsv(i % 360, 200, 200));
        QImageWriter(QString::fromStdString(folder + "/own" + std::to_string(i) + ".ico"), "ico").write(image);
    }
    return catalog;
}

// One working folder per case, kept for the whole run.
struct Folder {
    QTemporaryDir dir;
    std::string path = dir.path().toStdString();
    double catalogBytes = 0;

    explicit Folder(int kind) {
        writeBenchFiles(path);
        Catalog catalog;
        switch (kind) {
        case OneGroup100000:
        case Library100000: catalog = oneGroupCatalog(path); break;
        case OneGroup5000: catalog = spreadCatalog(path, 1); break;
        case Groups1000: catalog = spreadCatalog(path, 1000); break;
        case Groups5000: catalog = spreadCatalog(path, 5000); break;
        case DistinctIcons: catalog = iconCatalog(path, true); break;
        case SharedIcon: catalog = iconCatalog(path, false); break;
        default: break;
        }
        const std::string file = path + "/apps.txt";
        WriteCatalog(file, catalog);
        if (kind == Library100000) writeLibrary(file, catalog);
        catalogBytes = static_cast<double>(std::filesystem::file_size(file));
        std::ofstream(path + "/Quorvane.ini", std::ios::binary) << "[Preferences]\r\nDOSBoxFolder=" << path << "\r\n";
        // For profiling a case by hand: the folder is kept, and named on standard error.
        if (qEnvironmentVariableIsSet("QV_BENCH_KEEP_FOLDERS")) {
            dir.setAutoRemove(false);
            std::fprintf(stderr, "case %d: %s\n", kind, path.c_str());
        }
    }
};

std::map<int, std::unique_ptr<Folder>> folders;

Folder& folderFor(int kind) {
    auto& folder = folders[kind];
    if (!folder) folder = std::make_unique<Folder>(kind);
    return *folder;
}

void BM_StartUpCase(benchmark::State& state) {
    const int kind = static_cast<int>(state.range(0));
    const Folder& folder = folderFor(kind);
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::string program = kind == BareWindow ? self : benchProgramPath();
    const std::vector<std::string> arguments =
        kind == BareWindow ? std::vector<std::string>{"--bare-window"} : std::vector<std::string>{};
    timeStartUps(state, program, folder.path, folder.catalogBytes, arguments, std::chrono::milliseconds(0),
                 kind != BareWindow);
}
BENCHMARK(BM_StartUpCase)->ArgName("case")->DenseRange(Empty, Library100000)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_SettledMemory(benchmark::State& state) {
    const int kind = static_cast<int>(state.range(0));
    measureSettledMemory(state, benchProgramPath(), folderFor(kind).path, folderFor(kind).catalogBytes);
}
BENCHMARK(BM_SettledMemory)->ArgName("case")->Arg(Empty)->Arg(OneGroup100000)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// ---- the bare window ----------------------------------------------------------------------------

class ExposeReporter final : public QObject {
public:
    explicit ExposeReporter(QMainWindow* window) : window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && watched == window_->windowHandle() && window_->windowHandle()->isExposed()) {
            std::fputs("exposed\n", stdout);
            std::fflush(stdout);
            QCoreApplication::instance()->removeEventFilter(this);
        }
        return false;
    }

private:
    QMainWindow* window_;
};

int runBareWindow(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    for (const char* title : {"&File", "&Edit", "&View", "&Help"}) {
        QMenu* menu = window.menuBar()->addMenu(QString::fromLatin1(title));
        for (int i = 0; i < 6; ++i) menu->addAction(QStringLiteral("Item %1").arg(i));
    }
    QToolBar* tools = window.addToolBar(QStringLiteral("Tools"));
    for (int i = 0; i < 8; ++i) tools->addAction(QStringLiteral("Tool %1").arg(i));
    auto* central = new QWidget(&window);
    auto* layout = new QVBoxLayout(central);
    auto* tabs = new QTabBar(central);
    tabs->addTab(QStringLiteral("Group 1"));
    layout->addWidget(tabs);
    auto* list = new QListView(central);
    list->setModel(new QStringListModel(list));
    list->setViewMode(QListView::IconMode);
    layout->addWidget(list, 1);
    window.setCentralWidget(central);
    window.resize(544, 336);
    ExposeReporter reporter(&window);
    app.installEventFilter(&reporter);
    window.show();
    return app.exec();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--bare-window") == 0) return runBareWindow(argc, argv);
    // The image writer for the icon files needs an application object; no window is made here.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return runBenchmarks<QGuiApplication>(argc, argv, [] { folders.clear(); });
}
