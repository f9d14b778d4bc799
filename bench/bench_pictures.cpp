// The Pictures pane: the time from a change of the selected entry to the pane's first picture
// (the cover) shown, next to reading and scaling the same picture file directly.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QImageReader>
#include <QListWidget>
#include <QPixmap>
#include <QTemporaryDir>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "BenchMain.h"
#include "BenchCatalog.h"
#include "core/EntryOptions.h"
#include "ui/MainWindow.h"
#include "ui/PicturesPane.h"

namespace {

constexpr int EntryCount = 2;
constexpr int CapturesPerEntry = 10;

// A DOS screen as DOSBox saves it: 640 by 400, 256 colours, areas of colour with some detail.
void writeScreenshot(const std::string& path, unsigned seed) {
    QImage image(640, 400, QImage::Format_Indexed8);
    std::mt19937 random(seed);
    QList<QRgb> palette;
    for (int i = 0; i < 256; ++i) palette << qRgb(int(random() % 256), int(random() % 256), int(random() % 256));
    image.setColorTable(palette);
    for (int y = 0; y < image.height(); ++y) {
        uchar* line = image.scanLine(y);
        for (int x = 0; x < image.width(); ++x)
            line[x] = static_cast<uchar>((x / 40 + y / 25) * 16 % 256 + (random() % 8 == 0 ? random() % 16 : 0));
    }
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    image.save(QString::fromStdString(path), "PNG");
}

struct Fixture {
    QTemporaryDir dir;
    std::unique_ptr<MainWindow> window;
    std::string cover;  // the first entry's

    std::string path(const std::string& name) const { return dir.path().toStdString() + "/" + name; }

    Fixture() {
        qputenv("XDG_CONFIG_HOME", dir.path().toLocal8Bit());
        Catalog catalog;
        catalog.groups = {"Games"};
        for (int i = 0; i < EntryCount; ++i) {
            CatalogEntry e;
            e.name = "Game " + std::to_string(i);
            e.pathToExecutable = path("GAME" + std::to_string(i) + ".EXE");
            catalog.entries.push_back(e);
            const std::string folder = EntryFolderFor(path("apps.txt"), e.name, e.pathToExecutable);
            writeScreenshot(folder + "cover.png", unsigned(i));
            if (i == 0) cover = folder + "cover.png";
            for (int c = 0; c < CapturesPerEntry; ++c)
                writeScreenshot(folder + "captures/game_00" + std::to_string(c) + ".png", unsigned(100 * i + c));
        }
        window = std::make_unique<MainWindow>(writeBenchWindowFiles(dir.path().toStdString(), catalog));
        window->resize(900, 600);
        window->show();
        window->findChild<QAction*>(QStringLiteral("showPicturesAction"))->trigger();
        QApplication::processEvents();
    }
};

std::unique_ptr<Fixture> sharedFixture;

Fixture& shared() {
    if (!sharedFixture) sharedFixture = std::make_unique<Fixture>();
    return *sharedFixture;
}

// Runs the event loop until `done`, sleeping while nothing comes.
template <class Done>
void waitFor(Done done) {
    while (!done()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// The other entry selected, up to its cover's thumbnail in place and painted. Between two
// measurements the pane reads the rest of the entry's pictures, so that each one starts idle.
void BM_PicturesFirst(benchmark::State& state) {
    Fixture& f = shared();
    PicturesPane& pane = f.window->picturesPane();
    int row = 0;
    for (auto _ : state) {
        row = 1 - row;
        QElapsedTimer timer;
        timer.start();
        f.window->entryList().selectRow(row);
        waitFor([&] { return pane.hasThumbnail(0); });
        QApplication::processEvents();  // the paint
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        waitFor([&] { return pane.hasThumbnail(CapturesPerEntry); });
    }
}
BENCHMARK(BM_PicturesFirst)->UseManualTime()->Unit(benchmark::kMillisecond);

// The floor: the same kind of picture file read and scaled to a thumbnail directly, then made
// ready to paint.
void BM_PictureFloor(benchmark::State& state) {
    Fixture& f = shared();
    const QString file = QString::fromStdString(f.cover);
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        QImage image = QImageReader(file).read().scaled(PicturesPane::ThumbnailWidth, PicturesPane::ThumbnailHeight,
                                                        Qt::KeepAspectRatio, Qt::SmoothTransformation);
        QPixmap pixmap = QPixmap::fromImage(image);
        benchmark::DoNotOptimize(pixmap);
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
    }
}
BENCHMARK(BM_PictureFloor)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The window goes before the application.
    return runBenchmarks<QApplication>(argc, argv, [] { sharedFixture.reset(); });
}
