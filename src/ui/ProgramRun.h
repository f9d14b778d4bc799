// The program's run from start to end, as main() calls it.
#pragma once

#include <memory>
#include <optional>

#include "core/CatalogPreload.h"
#include "core/FileLocations.h"

class QApplication;

// The files' places, and the catalog being read ahead while the window is built.
struct ProgramStart {
    FileLocations locations;
    std::unique_ptr<CatalogPreload> preload;
};

// Resolves the file locations and begins reading the catalog. main() calls this before it makes
// the application object where the system's folders need none (SystemFoldersKnownBeforeApplication),
// so that the read overlaps Qt's own start.
ProgramStart beginQuorvane();

// Creates the main window, runs the event loop unless the catalog was refused, and destroys the
// window (shut-down) before returning the exit code. Without `begun`, begins here.
int runQuorvane(QApplication& app, std::optional<ProgramStart> begun = std::nullopt);
