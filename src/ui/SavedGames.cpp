/*
 * Turns the start and end of an entry's run into a snapshot of what the run changed, and shows the
 * dialog that lists and restores snapshots. A run goes through runStarting, which notes the
 * folders, runStarted, which files the note under the process id, and runEnded, which has the pool
 * take and prune the snapshot; finished() then reports on this object's thread. Listing and
 * restoring use the same pool. Its tasks leave starting_, running_, busyKeys_ and said_ alone, so
 * these need no lock as long as callers stay on the object's thread.
 */
#include "ui/SavedGames.h"

#include <QEventLoop>
#include <QPointer>
#include <QRunnable>

#include <ctime>

#include "core/DosboxSettings.h"
#include "core/EntryFolder.h"
#include "ui/DialogService.h"
#include "ui/PlayRecorder.h"
#include "ui/ProgramRunner.h"
#include "ui/SavedGamesDialog.h"
#include "ui/UiText.h"

namespace {

std::int64_t now() { return static_cast<std::int64_t>(std::time(nullptr)); }

}  // namespace

SavedGames::SavedGames(std::string catalogFile, const DosboxSettings& settings, ProgramRunner& runner,
                       PlayRecorder& recorder, QObject* parent)
    : QObject(parent), catalogFile_(std::move(catalogFile)), settings_(settings), runner_(runner), recorder_(recorder) {
    setObjectName(QStringLiteral("savedGames"));
    // With one thread the tasks run in the order they were queued, so a restore or a listing never
    // overlaps a snapshot being written or pruned.
    pool_.setMaxThreadCount(1);
}

// A task that ends during this wait still posts its call to finished(), but Qt drops posted calls
// together with the object, so no message comes of it.
SavedGames::~SavedGames() { pool_.waitForDone(); }

void SavedGames::waitForSnapshots() { pool_.waitForDone(); }

NoteLimits SavedGames::limits() const {
    NoteLimits limits;
    // Megabytes to bytes: 5 becomes 5242880. The cast comes before the shift, so that 4096 and
    // more do not overflow 32 bits.
    limits.maxFileBytes = static_cast<std::uint64_t>(settings_.saveFileMegabytes) << 20;
    limits.maxFiles = settings_.saveFolderFiles;
    return limits;
}

void SavedGames::runStarting(const std::string& name, const std::string& program,
                             const std::vector<std::string>& folders) {
    // Only one start is pending at a time; a second call before runStarted replaces the first
    // note.
    starting_ = Note{name, program, folders, NoteFolders(folders, limits())};
}

void SavedGames::runStarted(const std::string& name, const std::string& program, std::int64_t pid) {
    // The note counts only for the entry it was made for. It is dropped in either case, so that
    // the note of a start that failed cannot be tied to a later run.
    if (starting_ && starting_->name == name && starting_->program == program) running_[pid] = std::move(*starting_);
    starting_.reset();
}

void SavedGames::runEnded(const std::string& name, const std::string& program, std::int64_t pid) {
    const auto found = running_.find(pid);
    // A run whose start was not noted has nothing to compare with: no snapshot, and no
    // snapshotDone either.
    if (found == running_.end()) return;
    Note note = std::move(found->second);
    running_.erase(found);
    note.name = name;  // the entry may have been given a new name or program meanwhile
    note.program = program;
    const std::string key = EntryFolderKey(name, program);
    // Set before the task is queued, so that Restore in showDialog already refuses while the
    // snapshot waits its turn; finished() takes the key out.
    busyKeys_.insert(key);
    const std::string entryFolder = EntryFolderFor(catalogFile_, name, program);
    // The limits and the count to keep are read here and copied into the task, so the worker never
    // reads settings that may change meanwhile.
    const NoteLimits noteLimits = limits();
    const std::size_t keep = settings_.savedSnapshots;
    QPointer<SavedGames> self(this);
    pool_.start([self, note = std::move(note), key, entryFolder, noteLimits, keep] {
        Outcome outcome;
        outcome.name = note.name;
        outcome.key = key;
        outcome.after = NoteFolders(note.folders, noteLimits);
        outcome.snapshot = TakeSnapshot(entryFolder, note.before, outcome.after, now());
        // A failed snapshot leaves the older ones as they are.
        if (outcome.snapshot.outcome == SnapshotResult::Written) outcome.prune = PruneSnapshots(entryFolder, keep);
        // The destructor waits for the pool, so the object outlives this task, but the queued call
        // comes later and therefore looks at `self` once more.
        if (self)
            QMetaObject::invokeMethod(
                self.data(), [self, outcome = std::move(outcome), note] { if (self) self->finished(outcome, note); },
                Qt::QueuedConnection);
    });
}

void SavedGames::finished(const Outcome& outcome, const Note& note) {
    busyKeys_.erase(outcome.key);
    const QString entry = Local(outcome.name);
    // Both notes are gone through, since a file may pass the size limit only during the run; said_
    // keeps one found in both from being told twice.
    sayPassedOver(outcome.name, outcome.key, note.before);
    sayPassedOver(outcome.name, outcome.key, outcome.after);
    // At most one of these two messages appears: after a failed snapshot nothing was pruned, and
    // `prune` holds no error.
    if (outcome.snapshot.outcome == SnapshotResult::Failed)
        emit statusMessage(tr("The saved games of %1 could not be kept: %2")
                               .arg(entry, Local(outcome.snapshot.errorText)),
                           0);
    else if (!outcome.prune.errorText.empty())
        emit statusMessage(tr("Old saved games of %1 could not be removed: %2")
                               .arg(entry, Local(outcome.prune.errorText)),
                           0);
    emit snapshotDone(entry);
}

void SavedGames::sayPassedOver(const std::string& name, const std::string& key, const FolderNote& note) {
    const QString entry = Local(name);
    for (const NotedFolder& folder : note.folders) {
        // insert().second is true only the first time, so each folder is told once for as long as
        // this object lives. It is tested after tooLarge, so that only folders really passed over
        // are remembered.
        if (folder.tooLarge && said_.insert(key + '\n' + folder.folder).second)
            //: %1 is the entry's name, %2 a folder.
            emit statusMessage(tr("Saved games of %1: %2 has more than %n files and was not kept.", nullptr,
                                  static_cast<int>(settings_.saveFolderFiles))
                                   .arg(entry, Local(folder.folder)),
                               0);
        for (const std::string& file : folder.skipped)
            if (said_.insert(key + '\n' + folder.folder + '/' + file).second)
                //: %1 is the entry's name, %2 a file.
                emit statusMessage(tr("Saved games of %1: %2 was not kept (too large, or a name a "
                                      "snapshot cannot hold).")
                                       .arg(entry, Local(file)),
                                   0);
    }
}

// `work` and `loop` are captured by reference, which holds because this function does not return
// before the task has posted quit. It also waits for snapshots queued earlier.
void SavedGames::runOffThread(const std::function<void()>& work) {
    QEventLoop loop;
    pool_.start([&work, &loop] {
        work();
        // Queued rather than called directly: work may be done before exec() starts, and a quit()
        // made then would be lost, leaving the loop to run for good.
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec();
}

void SavedGames::showDialog(QWidget* owner, const std::string& name, const std::string& program) {
    const std::string entryFolder = EntryFolderFor(catalogFile_, name, program);
    const std::string key = EntryFolderKey(name, program);
    SavedGamesDialog dialog(owner);
    // runOffThread lets events through, so the buttons are switched off around it; a click could
    // otherwise start a second task in the middle of the first.
    const auto refresh = [&] {
        std::vector<SnapshotInfo> snapshots;
        std::uint64_t storeBytes = 0;
        dialog.setBusy(true);
        runOffThread([&] {
            snapshots = ListSnapshots(entryFolder);
            storeBytes = SnapshotStoreBytes(catalogFile_);
        });
        dialog.setBusy(false);
        dialog.setSnapshots(Local(name), snapshots);
        dialog.setStoreBytes(storeBytes);
    };
    connect(&dialog, &SavedGamesDialog::openFolderRequested, &dialog, [&] {
        const std::string snapshot = dialog.selectedName();
        runner_.opener().OpenDocument(snapshot.empty() ? SavesFolderPath(entryFolder)
                                                       : SavesFolderPath(entryFolder) + snapshot);
    });
    connect(&dialog, &SavedGamesDialog::restoreRequested, &dialog, [&] {
        // Kept as a copy, since the list stays usable during the work and its selection may
        // change.
        const std::string snapshot = dialog.selectedName();
        if (snapshot.empty()) return;
        // runningKeys covers the run itself, busyKeys_ the time from its end until its snapshot is
        // dealt with. Restoring in either would mix the old files into what the run left.
        if (recorder_.runningKeys().count(key) != 0 || busyKeys_.count(key) != 0) {
            showInformation(&dialog, tr("%1 is running. Saved games can be restored once it has ended.")
                                         .arg(Local(name)));
            return;
        }
        if (!askConfirmation(&dialog, tr("Put the saved games of %1 back as they were then? The files "
                                         "they replace are kept as a snapshot of their own.")
                                          .arg(Local(name))))
            return;
        const std::optional<std::vector<std::string>> folders = runner_.mountedFolders(&dialog, name, program);
        // mountedFolders has already told the user why.
        if (!folders) return;
        RestoreResult result;
        dialog.setBusy(true);
        runOffThread([&] { result = RestoreSnapshot(entryFolder, snapshot, *folders, now()); });
        dialog.setBusy(false);
        // Done after a failure too, so that the list shows what the attempt left in the store.
        refresh();
        if (!result.ok) {
            showError(&dialog, tr("The saved games could not be restored: %1").arg(Local(result.errorText)));
            return;
        }
        const int restored = static_cast<int>(result.restored);
        // Qt picks plural forms only from a loaded translation; the bare source text would read "1
        // files were restored."
        QString text = restored == 1 ? tr("%n file was restored.", nullptr, restored)
                                     : tr("%n files were restored.", nullptr, restored);
        if (!result.undoName.empty()) text += QLatin1Char(' ') + tr("The files they replaced were kept as a snapshot.");
        if (!result.passedOver.empty())
            text += QLatin1Char(' ') + tr("%n files of folders this entry no longer mounts were left out.", nullptr,
                                          static_cast<int>(result.passedOver.size()));
        showInformation(&dialog, text);
    });
    // Filled before exec(), so the dialog opens with its list complete.
    refresh();
    dialog.exec();
}
