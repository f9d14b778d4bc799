// Finds programs to add: the search below chosen or dropped folders on a worker thread, with its
// progress window (the paths of dropped files come from here too).
#pragma once

#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/PathMap.h"
#include "core/ProgramScan.h"
#include "core/Scummvm.h"

class QMimeData;
class QProgressDialog;
class QWidget;
class ProgramScanJob;
class ScummvmDetectCache;

class ProgramImport final : public QObject {
    Q_OBJECT

public:
    // The progress window is modal over `window`.
    explicit ProgramImport(QWidget* window);
    // This machine's places of folders a catalog from another machine names.
    void setPathMap(const PathMap* map) { pathMap_ = map; }
    ~ProgramImport() override;

    // True from the start of a search until its result is back on this thread.
    bool isScanning() const { return job_ != nullptr; }
    // The search's progress window while a search runs; null otherwise.
    QProgressDialog* progress() const { return progress_; }
    // Searches below the targets for programs whose paths are not among `known`; one search at a time.
    void start(std::vector<std::string> targets, std::set<std::string> known);
    // The same, passing over the programs the catalog holds already.
    void start(std::vector<std::string> targets, const Catalog& catalog);
    // Where each search finds ScummVM, which is then asked which games the targets hold (its
    // answers kept for the window's life by folder stamp); none: no such question.
    void setScummvmFinder(std::function<std::optional<ScummvmProgram>()> finder) { scummvmFinder_ = std::move(finder); }
    // Stops a running search and waits for its thread; its result is dropped.
    void cancel();

    // The local files of a drop, as the bytes of their paths.
    static std::vector<std::string> droppedPaths(const QMimeData* mime);
    // True when a drag of these data may be dropped: no search runs and it carries paths.
    bool acceptsDrop(const QMimeData* mime) const { return !isScanning() && !droppedPaths(mime).empty(); }

signals:
    void searchCancelled();
    void searchFailed(const QString& message);
    void programsFound(const std::vector<ProgramCandidate>& found);

private:
    // ScanForPrograms, and ScummVM's question when it is found.
    std::function<std::vector<ProgramCandidate>(const std::vector<std::string>&, const std::set<std::string>&,
                                                const std::atomic<bool>&, const std::function<void(const ScanProgress&)>&)>
    scan();

    const PathMap* pathMap_ = nullptr;
    QWidget* window_;
    ProgramScanJob* job_ = nullptr;
    QProgressDialog* progress_ = nullptr;
    std::function<std::optional<ScummvmProgram>()> scummvmFinder_;
    std::shared_ptr<ScummvmDetectCache> detectCache_;
};
