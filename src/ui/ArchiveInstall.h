// Installs games that come as archives: each archive unpacked into the games folder on a worker
// thread behind a progress window that can be cancelled, the size guard's question, the failures
// said, then the same search as Import Folder on the new folders; what the user does not import
// is removed again.
#pragma once

#include <QObject>
#include <QString>

#include <atomic>
#include <deque>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "core/ArchiveUnpack.h"
#include "core/ProgramScan.h"

class QProgressDialog;
class QWidget;
class ProgramImport;

class ArchiveInstall final : public QObject {
    Q_OBJECT

public:
    // The windows are modal over `window`.
    explicit ArchiveInstall(QWidget* window);
    ~ArchiveInstall() override;

    // True from the first unpacking until the search's result is handed on.
    bool isBusy() const;
    // The unpacking's progress window while one runs; null otherwise.
    QProgressDialog* progress() const { return progress_; }
    // Unpacks the archives one after another into `gamesFolder`, then searches the new folders for
    // programs whose paths are not among `known`. One installation at a time.
    void install(std::vector<std::string> archives, std::string gamesFolder, std::set<std::string> known);
    // Removes the folders unpacked for an import that was cancelled or found nothing.
    static void removeUnpacked(const std::vector<std::string>& folders);
    // Stops a running unpacking and waits for its thread; what it unpacked is removed.
    void cancel();
    // The search of the unpacked folders (ScummVM is asked there as in Import Folder).
    ProgramImport& programImport() { return *import_; }

signals:
    // What the search found in the new folders (CD image games included), and those folders.
    void gamesFound(const std::vector<ProgramCandidate>& found, const std::vector<std::string>& folders);
    void statusMessage(const QString& text, int timeout);

private:
    void unpackNext();
    void unpacked(const std::string& archive, UnpackResult result);
    void finishUnpacking();

    QWidget* window_;
    ProgramImport* import_;  // the search of the new folders, as Import Folder's
    std::deque<std::string> queue_;
    std::string gamesFolder_;
    std::set<std::string> known_;
    std::vector<std::string> folders_;           // unpacked so far
    std::vector<ProgramCandidate> cdGames_;       // folders that hold one CD image
    QStringList failures_;
    bool allowLarge_ = false;                    // the current archive, asked about once
    bool searching_ = false;
    std::atomic<bool> cancel_ = false;
    std::thread thread_;
    QProgressDialog* progress_ = nullptr;
};
