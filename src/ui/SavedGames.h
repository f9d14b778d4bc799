// Keeps each entry's saved games: the folders its run mounts are noted before DOSBox starts and
// again once it ends, and what the run changed becomes a snapshot (SaveSnapshots), taken and
// pruned on a worker thread; Saved Games lists an entry's snapshots and puts one back.
//
// Runs taken over at a start have no note and leave no snapshot.
#pragma once

#include <QObject>
#include <QString>
#include <QThreadPool>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/SaveSnapshots.h"

struct DosboxSettings;
class PlayRecorder;
class ProgramRunner;
class QWidget;

class SavedGames final : public QObject {
    Q_OBJECT

public:
    SavedGames(std::string catalogFile, const DosboxSettings& settings, ProgramRunner& runner,
               PlayRecorder& recorder, QObject* parent = nullptr);
    // Waits for the snapshots being taken.
    ~SavedGames() override;

    // Before an entry's DOSBox starts: notes the folders it mounts (on this thread: it is quick).
    void runStarting(const std::string& name, const std::string& program, const std::vector<std::string>& folders);
    // The DOSBox of the last run starting was started as this process.
    void runStarted(const std::string& name, const std::string& program, std::int64_t pid);
    // The run ended: the snapshot is taken off this thread.
    void runEnded(const std::string& name, const std::string& program, std::int64_t pid);
    // Saved Games for the entry, over `owner`.
    void showDialog(QWidget* owner, const std::string& name, const std::string& program);
    // Until the snapshots being taken are written (for tests and shut-down).
    void waitForSnapshots();

signals:
    void statusMessage(const QString& text, int timeout);
    // A snapshot was written or the attempt ended (written or not).
    void snapshotDone(const QString& entryText);

private:
    struct Note {
        std::string name;
        std::string program;
        std::vector<std::string> folders;
        FolderNote before;
    };
    struct Outcome {
        std::string name;
        std::string key;
        SnapshotResult snapshot;
        PruneResult prune;
        FolderNote after;
    };
    NoteLimits limits() const;
    void finished(const Outcome& outcome, const Note& note);
    void sayPassedOver(const std::string& name, const std::string& key, const FolderNote& note);
    // Runs `work` on the pool while this thread's events go on; returns when it is done.
    void runOffThread(const std::function<void()>& work);

    std::string catalogFile_;
    const DosboxSettings& settings_;
    ProgramRunner& runner_;
    PlayRecorder& recorder_;
    std::optional<Note> starting_;
    std::map<std::int64_t, Note> running_;  // by process id
    std::set<std::string> busyKeys_;         // snapshots being taken
    std::set<std::string> said_;             // what was passed over, told once
    QThreadPool pool_;                       // one thread: an entry's snapshots are taken in turn
};
