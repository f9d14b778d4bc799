// Records every run of an entry in its play history: a marker while DOSBox runs, a line with the
// start and the seconds it ran once it ends.
//
// A run still going when the window closes keeps its marker; the next start watches it on, or
// records it as a run of unknown length when it ended unseen.
#pragma once

#include <QObject>
#include <QString>

#include <QElapsedTimer>

#include "core/PlayHistory.h"
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

class LibraryStore;
class ProcessWatch;

class PlayRecorder final : public QObject {
    Q_OBJECT

public:
    PlayRecorder(std::string catalogFile, LibraryStore& library, QObject* parent = nullptr);
    ~PlayRecorder() override;

    // An entry's DOSBox was started as this process.
    void started(const std::string& name, const std::string& program, std::int64_t pid);
    // The runs this machine left going when the program last ended: looked for on a worker
    // thread (a look into every entry folder), then watched or recorded as ended unseen;
    // `pendingTaken` once done.
    void takeOverPending();
    // The entry was given a new name or program: its run ends in its new folder.
    void entryMoved(const std::string& oldName, const std::string& oldProgram, const std::string& newName,
                    const std::string& newProgram);

    // The folder keys of the entries running now.
    std::set<std::string> runningKeys() const;
    // What the status bar says while entries run ("Keen is running."); empty when none does.
    QString runningText() const;

signals:
    void runningChanged();
    // A run this window started ended (runs taken over at a start are not told): the entry's
    // name and program as they are now, and the process id that `started` was given.
    void runEnded(const std::string& name, const std::string& program, std::int64_t pid);
    // The runs left going were looked for and taken over.
    void pendingTaken();

private:
    struct Run {
        std::string name;
        std::string program;
        std::string key;
        std::string folder;  // the entry's folder when the run is one taken over (its entry unknown)
        std::int64_t start = 0;
        std::int64_t pid = 0;
        std::optional<QElapsedTimer> clock;  // for the runs this window started
        std::unique_ptr<ProcessWatch> watch;
    };
    void watch(Run run, std::int64_t pid);
    void ended(ProcessWatch* watch);
    void takeOver(const std::vector<PendingRun>& pending);
    std::string folderOf(const Run& run) const;

    std::string catalogFile_;
    std::string machine_;
    LibraryStore& library_;
    std::vector<Run> runs_;
    std::thread pendingReader_;
};
