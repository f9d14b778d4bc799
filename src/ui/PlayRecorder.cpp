/*
 * Keeps one record in runs_ for each run being watched, from the process start to the call of
 * EndRun. A run enters either through started, with its entry's name and program, or through
 * takeOver, with only a folder and key read from a marker. Both go through watch, whose
 * ProcessWatch leads back to ended, where the length is worked out and written. The worker thread
 * of takeOverPending only reads markers and posts the result back, so runs_ is changed on the
 * object's own thread and needs no lock.
 */
#include "ui/PlayRecorder.h"

#include <algorithm>
#include <ctime>
#include <system_error>

#include "core/EntryFolder.h"
#include "core/PlayHistory.h"
#include "shell/ProcessWatch.h"
#include "ui/LibraryStore.h"
#include "ui/UiText.h"

namespace {

std::int64_t now() { return static_cast<std::int64_t>(std::time(nullptr)); }

}  // namespace

PlayRecorder::PlayRecorder(std::string catalogFile, LibraryStore& library, QObject* parent)
    : QObject(parent), catalogFile_(std::move(catalogFile)), machine_(LibraryStore::machineName()), library_(library) {
    setObjectName(QStringLiteral("playRecorder"));
}

PlayRecorder::~PlayRecorder() {
    // The worker posts its result to this object, so it must have finished before the object goes.
    if (pendingReader_.joinable()) pendingReader_.join();
}

std::string PlayRecorder::folderOf(const Run& run) const {
    // An empty folder marks a run started here. Its folder is worked out on each call, so a rename
    // made during the run is followed.
    return run.folder.empty() ? EntryFolderFor(catalogFile_, run.name, run.program) : run.folder;
}

void PlayRecorder::started(const std::string& name, const std::string& program, std::int64_t pid) {
    Run run;
    run.name = name;
    run.program = program;
    run.key = EntryFolderKey(name, program);
    // The start is wall-clock time, which a later program start can still compare; the elapsed
    // timer beside it measures the length without being upset by a change of the system clock.
    run.start = now();
    run.clock.emplace();
    run.clock->start();
    std::error_code ec;
    // A marker that cannot be written only means a run outliving the window goes unrecorded.
    BeginRun(folderOf(run), machine_, run.start, pid, ec);
    watch(std::move(run), pid);
}

void PlayRecorder::takeOverPending() {
    // The thread stays joinable after its work is done, until the destructor joins it, so a second
    // call does nothing.
    if (pendingReader_.joinable()) return;  // once a start
    pendingReader_ = std::thread([this, file = catalogFile_, machine = machine_] {
        std::vector<PendingRun> pending = PendingRuns(file, machine);
        // Queued, so that takeOver runs on this object's thread and not on the worker.
        QMetaObject::invokeMethod(this, [this, pending = std::move(pending)] { takeOver(pending); }, Qt::QueuedConnection);
    });
}

void PlayRecorder::takeOver(const std::vector<PendingRun>& found) {
    for (const PendingRun& pending : found) {
        // A run started here while the look went on left its marker already: it is watched.
        if (std::any_of(runs_.begin(), runs_.end(), [&pending](const Run& r) { return r.key == pending.key; })) continue;
        Run run;
        run.key = pending.key;
        run.folder = pending.folder;
        run.start = pending.startUtc;
        // The start time is checked along with the process id, since the system may have given the
        // id to another process since.
        if (pending.pid > 0 && SameProcessRuns(pending.pid, pending.startUtc)) {
            watch(std::move(run), pending.pid);
            continue;
        }
        std::error_code ec;
        EndRun(pending.folder, machine_, pending.startUtc, std::nullopt, ec);  // ended unseen
    }
    emit pendingTaken();
}

void PlayRecorder::watch(Run run, std::int64_t pid) {
    run.pid = pid;
    run.watch = std::make_unique<ProcessWatch>(pid);
    // The plain pointer is taken before the run is moved. It stays valid while runs_ shifts its
    // elements, which an index or a reference would not, so ended finds its run by it.
    ProcessWatch* watch = run.watch.get();
    connect(watch, &ProcessWatch::ended, this, [this, watch] { ended(watch); });
    runs_.push_back(std::move(run));
    emit runningChanged();
}

void PlayRecorder::ended(ProcessWatch* watch) {
    const auto found =
        std::find_if(runs_.begin(), runs_.end(), [watch](const Run& run) { return run.watch.get() == watch; });
    if (found == runs_.end()) return;
    // Moved out before the erase, which would otherwise destroy the watch whose signal is being
    // handled.
    Run run = std::move(*found);
    runs_.erase(found);
    // Whole seconds, rounded down: 90,700 ms gives 90. A run taken over has no timer and uses the
    // wall clock, held at 0 should that have been set back.
    const std::int64_t seconds =
        run.clock ? run.clock->elapsed() / 1000 : std::max<std::int64_t>(0, now() - run.start);
    std::error_code ec;
    EndRun(folderOf(run), machine_, run.start, seconds, ec);
    // A run taken over has neither name nor program, so there is no entry to refresh.
    if (!run.name.empty() || !run.program.empty()) library_.refreshPlays(run.name, run.program);
    run.watch.release()->deleteLater();  // it is emitting now
    emit runningChanged();
    if (run.folder.empty()) emit runEnded(run.name, run.program, run.pid);
}

void PlayRecorder::entryMoved(const std::string& oldName, const std::string& oldProgram, const std::string& newName,
                              const std::string& newProgram) {
    // Runs taken over keep the folder they were found in. For the others the key changes with the
    // name, so that runningKeys matches the renamed entry.
    for (Run& run : runs_)
        if (run.folder.empty() && run.name == oldName && run.program == oldProgram) {
            run.name = newName;
            run.program = newProgram;
            run.key = EntryFolderKey(newName, newProgram);
        }
}

std::set<std::string> PlayRecorder::runningKeys() const {
    std::set<std::string> keys;
    for (const Run& run : runs_) keys.insert(run.key);
    return keys;
}

QString PlayRecorder::runningText() const {
    std::vector<const Run*> named;
    for (const Run& run : runs_)
        if (run.folder.empty()) named.push_back(&run);
    //: The status bar while a game runs that was started before this window (its name unknown).
    if (named.empty()) return runs_.empty() ? QString() : tr("A game is running.");
    //: The status bar while a game runs: %1 is its name.
    if (named.size() == 1) return tr("%1 is running.").arg(Local(named.front()->name));
    // Only named runs are counted: two named runs and one taken over give 2.
    return tr("%n games are running.", nullptr, static_cast<int>(named.size()));
}
