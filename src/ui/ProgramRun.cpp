// The program's run from start to end: file locations, one window per catalog, the catalog read
// ahead, termination signals, the event loop and the shut-down.
#include "ui/ProgramRun.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <utility>

#include "core/CatalogPreload.h"
#include "core/DosboxSettings.h"
#include "core/FileIO.h"
#include "core/FileLocations.h"
#include "shell/LocalText.h"
#include "shell/SystemFolders.h"
#include "shell/TerminationSignals.h"
#include "ui/MainActions.h"
#include "ui/MainWindow.h"
#include "ui/ProgramEnd.h"
#include "ui/SingleInstance.h"
#include "ui/Translations.h"

namespace {

// A window not exposed at once (on another desktop, or covered) has the work done after this all
// the same, well inside the time a later start waits for an owner.
constexpr int UnexposedWindowMs = 1000;

// Does some work once the window's first expose has been handled, and with it the first paint,
// so that the work is off the way to it.
class AfterFirstPaint final : public QObject {
public:
    AfterFirstPaint(QWidget& window, std::function<void()> work) : work_(std::move(work)) {
        window.windowHandle()->installEventFilter(this);
        QTimer::singleShot(UnexposedWindowMs, this, [this] { runOnce(); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] { runOnce(); });  // after the paint
        }
        return false;
    }

private:
    void runOnce() {
        if (work_) std::exchange(work_, nullptr)();
    }

    std::function<void()> work_;
};

}  // namespace

ProgramStart beginQuorvane() {
    FileLocationInputs inputs;
    inputs.currentFolder = CurrentFolderPath();
    inputs.executablePath = ExecutableFilePath();
    inputs.appDataFolder = SpecialFolderPath(CSIDL_APPDATA);
    ProgramStart start;
    start.locations = ResolveFileLocations(inputs);
    // The catalog is read, and its first list put in order, while the window is being built;
    // the start-up checks it is still the file that was read before taking it.
    start.preload = std::make_unique<CatalogPreload>(start.locations.catalogFile, CatalogPreload::Reader(),
                                                     &MainWindow::firstListOrder);
    return start;
}

int runQuorvane(QApplication& app, std::optional<ProgramStart> begun) {
    if (!begun) begun = beginQuorvane();
    const ProgramStart start = std::move(*begun);
    const FileLocations& locations = start.locations;
    QApplication::setWindowIcon(programIcon());

    // A termination signal or the end of the session closes the window as the user would. A
    // dialog that opens after the request (one of start-up's) is closed too, until the end.
    TerminationSignals terminationSignals;
    bool endRequested = false;
    QWidget* running = nullptr;
    QTimer closeLaterDialogs;
    closeLaterDialogs.setInterval(200);
    QObject::connect(&closeLaterDialogs, &QTimer::timeout, &app, [&running] { closeAsCancelled(running); });
    const auto endRun = [&endRequested, &running, &closeLaterDialogs] {
        endRequested = true;
        closeAsCancelled(running);
        closeLaterDialogs.start();
    };
    QObject::connect(&terminationSignals, &TerminationSignals::terminationRequested, &app, endRun);
#ifndef QT_NO_SESSIONMANAGER
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &app, endRun);
#endif

    // One window per catalog: a second start hands over to the first and ends. The owner listens
    // for it once its window is up.
    SingleInstance instance(QString::fromLocal8Bit(locations.catalogFile));
    if (!instance.acquire()) {
        instance.askOwnerToShow();
        return 0;
    }
    // The window's language, before anything is made that shows a text.
    installTranslations(chooseLanguage(Local(LoadLanguageSetting(locations.settingsFile)), systemLanguages()));
    int exitCode = 0;
    {
        MainWindow window(locations, nullptr, start.preload.get());
        running = &window;
        QObject::connect(&instance, &SingleInstance::showRequested, &window, [&window] { bringToFront(&window); });
        if (!window.startupRefused() && !endRequested) {
            window.show();
            // Later starts wait for the owner to listen (SingleInstance::askOwnerToShow); the
            // program's icon gains its large sizes, read from their PNGs. Only the catalog's owner
            // may sweep what a write cut short by a crash left beside it: a look through the whole
            // folder, which may hold thousands of icon files, so it too waits for the first paint.
            // (Every write of this window has ended by then: a write ends before its command does.)
            const AfterFirstPaint afterFirstPaint(window, [&instance, &window, &locations] {
                instance.startListening();
                RemoveLeftoverReplacements(locations.catalogFile);
                QIcon icon = programIcon();
                addLargeProgramIconSizes(icon);
                QApplication::setWindowIcon(icon);
                window.setWindowIcon(icon);
                window.afterFirstPaint();
            });
            exitCode = app.exec();
        }
        running = nullptr;
    }  // the window's destruction runs the shut-down sequence
    return exitCode;
}
