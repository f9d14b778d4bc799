#include <QApplication>
#include <QMainWindow>
#include <QWindow>
#include <cstdio>
#include <optional>
#include <utility>

#include "core/Texts.h"
#include "core/UnusedMemory.h"
#include "shell/SystemFolders.h"
#include "ui/LibraryStore.h"
#include "ui/ProgramRun.h"

namespace {

void report(const char* line) {
    std::fputs(line, stdout);
    std::fflush(stdout);
}

// With QUORVANE_REPORT_EXPOSE set, prints "exposed" on standard output when the main window is
// first exposed, and "library" once its game library is read (after the first paint), so that
// the start-up benchmarks can time the program from outside.
class ExposeReporter final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && watched->isWindowType()) {
            auto* window = static_cast<QWindow*>(watched);
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (widget->windowHandle() == window && qobject_cast<QMainWindow*>(widget) && window->isExposed()) {
                    report("exposed\n");
                    if (auto* library = widget->findChild<LibraryStore*>(QString(), Qt::FindDirectChildrenOnly)) {
                        if (library->isLoaded())
                            report("library\n");
                        else
                            connect(library, &LibraryStore::loaded, this, [] { report("library\n"); });
                    }
                    QCoreApplication::instance()->removeEventFilter(this);
                    break;
                }
            }
        }
        return false;
    }
};

}  // namespace

int main(int argc, char* argv[]) {
    KeepLargeBlocksApart();
    // Where the files' places need no application object, the catalog's read begins before Qt
    // starts: a large catalog is then mostly read by the time the window wants it.
    std::optional<ProgramStart> begun;
    if (SystemFoldersKnownBeforeApplication()) begun = beginQuorvane();
    QApplication app(argc, argv);
    ExposeReporter exposeReporter;
    if (qEnvironmentVariableIsSet("QUORVANE_REPORT_EXPOSE")) app.installEventFilter(&exposeReporter);
    QApplication::setApplicationDisplayName(QString());
    QApplication::setApplicationName(QStringLiteral("Quorvane"));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(QV_APP_ID));  // the desktop gives the window its icon
    return runQuorvane(app, std::move(begun));
}
