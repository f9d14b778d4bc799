#include "ui/CatalogDocument.h"

#include <algorithm>

#include <QApplication>
#include <QScopedValueRollback>
#include <QTimer>

#include "core/CatalogFile.h"
#include "core/CatalogMerge.h"
#include "core/CatalogPreload.h"
#include "core/EntryFolder.h"
#include "core/FileIO.h"
#include "core/FileLocations.h"
#include "ui/CatalogWatcher.h"
#include "ui/DialogService.h"
#include "ui/UiText.h"

namespace {

// How often the file is looked at where the system sends no notifications, and how often a failed
// save is tried again.
constexpr int CatalogPollInterval = 2000;
constexpr int SaveRetryInterval = 5000;

}  // namespace

CatalogDocument::CatalogDocument(std::string catalogFile, QObject* parent)
    : QObject(parent), file_(std::move(catalogFile)) {
    setObjectName(QStringLiteral("catalogDocument"));
}

bool CatalogDocument::open(CatalogPreload* preload, std::optional<std::vector<std::size_t>>& firstRows) {
    catalog_.ReleaseCatalog();
    catalog_.modified = false;
    if (!FileExists(file_)) return true;
    DialogMessageSink ownerless(nullptr);
    if (!CheckCatalogVersion(file_, ownerless)) {
        refused_ = true;
        return false;
    }
    // A catalog that was not read whole must never be written over at exit.
    CatalogReadResult read = CatalogReadResult::NotOpened;
    std::optional<CatalogPreload::Result> preloaded;
    if (preload) preloaded = preload->Take(file_);
    // What the file was when read, so that a change by another program can be told. A file that
    // changed while it was read is read anew at the first look.
    std::optional<CatalogStamp> stamp;
    if (preloaded) {
        catalog_ = std::move(preloaded->catalog);
        read = preloaded->read;
        stamp = preloaded->stamp;
        firstRows = std::move(preloaded->afterRead);
    } else {
        read = ReadCatalog(file_, catalog_, stamp);
    }
    partial_ = read != CatalogReadResult::Complete;
    diskStamp_ = stamp ? *stamp : CatalogStamp{FileStamp{}, 0};
    return true;
}

void CatalogDocument::startFollowing() {
    retryTimer_ = new QTimer(this);
    retryTimer_->setObjectName(QStringLiteral("saveRetryTimer"));
    retryTimer_->setInterval(SaveRetryInterval);
    connect(retryTimer_, &QTimer::timeout, this, &CatalogDocument::retrySave);
    if (refused_) return;
    watcher_ = new CatalogWatcher(QString::fromLocal8Bit(file_), CatalogPollInterval, this);
    connect(watcher_, &CatalogWatcher::fileMayHaveChanged, this, &CatalogDocument::onFileMayHaveChanged);
}

// ---- handles ----------------------------------------------------------------------------------

CatalogDocument::EntryHandle CatalogDocument::entryHandle(std::size_t position) const {
    const CatalogEntryView e = catalog_.entries.View(position);
    return EntryHandle{position, std::string(e.name), std::string(e.pathToExecutable), generation_};
}

CatalogDocument::GroupHandle CatalogDocument::groupHandle(int index) const {
    return GroupHandle{index, catalog_.groups[std::size_t(index)], generation_};
}

std::optional<CatalogDocument::Located> CatalogDocument::locate(const EntryHandle& entry) {
    takeDiskChanges();
    if (generation_ == entry.generation) return Located{entry.position, false};
    const std::optional<std::size_t> found = FindEntryByNameAndProgram(catalog_, entry.name, entry.program);
    if (!found) {
        emit targetGone(QStringLiteral("The entry \"%1\"").arg(Local(entry.name)),
                        tr("The entry \"%1\" was removed from the catalog by another program meanwhile. Nothing "
                           "was changed.")
                            .arg(Local(entry.name)));
        return std::nullopt;
    }
    return Located{*found, true};
}

std::optional<CatalogDocument::Located> CatalogDocument::locate(const GroupHandle& group) {
    takeDiskChanges();
    if (generation_ == group.generation) return Located{std::size_t(group.index), false};
    const std::optional<std::size_t> found = catalog_.FindGroup(group.name);
    if (!found) {
        emit targetGone(QStringLiteral("The group \"%1\"").arg(Local(group.name)),
                        tr("The group \"%1\" was removed from the catalog by another program meanwhile. Nothing "
                           "was changed.")
                            .arg(Local(group.name)));
        return std::nullopt;
    }
    return Located{*found, true};
}

std::optional<std::pair<CatalogDocument::Located, CatalogDocument::Located>> CatalogDocument::locate(
    const GroupHandle& first, const GroupHandle& second) {
    takeDiskChanges();
    if (generation_ == first.generation && generation_ == second.generation)
        return std::pair{Located{std::size_t(first.index), false}, Located{std::size_t(second.index), false}};
    const std::optional<std::size_t> a = catalog_.FindGroup(first.name);
    const std::optional<std::size_t> b = catalog_.FindGroup(second.name);
    if (!a || !b) {
        emit targetGone(QStringLiteral("The group \"%1\" or \"%2\"").arg(Local(first.name), Local(second.name)),
                        tr("The group \"%1\" or \"%2\" was removed from the catalog by another program meanwhile. "
                           "Nothing was changed.")
                            .arg(Local(first.name), Local(second.name)));
        return std::nullopt;
    }
    return std::pair{Located{*a, true}, Located{*b, true}};
}

int CatalogDocument::groupForName(const std::string& name, bool* added) {
    if (added) *added = false;
    if (const auto found = catalog_.FindGroup(name)) return static_cast<int>(*found);
    if (added) *added = true;
    return static_cast<int>(catalog_.AddGroup(name));
}

// ---- changes ----------------------------------------------------------------------------------

void CatalogDocument::putEntry(const CatalogEntry& entry, const Show& show) {
    if (const auto existing = catalog_.FindEntry(entry.name))
        catalog_.ChangeEntry(*existing, entry);  // the user agreed to overwrite it: it keeps its place
    else
        catalog_.AddEntry(entry);
    if (show) show();
    record([entry, groupName = catalog_.groups[std::size_t(entry.groupIndex)]](Catalog& c) { PutEntry(c, entry, groupName); });
}

CatalogEntry CatalogDocument::changeInPlace(std::size_t position, const CatalogEntry& changed) {
    CatalogEntry before = catalog_.entries[position];  // a copy: the change moves the texts
    catalog_.ChangeEntry(position, changed);  // no name check: two entries may now share a name
    // The entry's own files are kept under its name and program: they follow an edit of either.
    const EntryFolderMove moved =
        MoveEntryFolder(file_, before.name, before.pathToExecutable, changed.name, changed.pathToExecutable);
    if (moved.outcome == EntryFolderMove::TargetExists)
        showWarning(qobject_cast<QWidget*>(parent()),
                    tr("The DOSBox options of this entry stay in \"%1\": the folder \"%2\" for its new "
                       "name and program is there already. Both are kept.")
                        .arg(Local(moved.from), Local(moved.to)));
    else if (moved.outcome == EntryFolderMove::Failed)
        showWarning(qobject_cast<QWidget*>(parent()),
                    tr("The DOSBox options of this entry could not be moved from \"%1\" to \"%2\": %3.")
                        .arg(Local(moved.from), Local(moved.to), Local(moved.errorText)));
    if (moved.outcome != EntryFolderMove::Unchanged)
        emit entryRenamed(before.name, before.pathToExecutable, changed.name, changed.pathToExecutable);
    return before;
}

void CatalogDocument::changeEntry(std::size_t position, const CatalogEntry& changed, const Show& show) {
    const CatalogEntry before = changeInPlace(position, changed);
    if (show) show();
    record([before, changed, groupName = catalog_.groups[std::size_t(changed.groupIndex)]](Catalog& c) {
        ChangeEntryOf(c, before.name, before.pathToExecutable, changed, groupName);
    });
}

void CatalogDocument::changeEntries(const std::vector<std::pair<std::size_t, CatalogEntry>>& changes, const Show& show) {
    if (changes.empty()) return;
    struct Step {
        CatalogEntry before, changed;
        std::string groupName;
    };
    std::vector<Step> steps;
    steps.reserve(changes.size());
    for (const auto& [position, changed] : changes)
        steps.push_back(Step{changeInPlace(position, changed), changed, catalog_.groups[std::size_t(changed.groupIndex)]});
    if (show) show();
    record([steps = std::move(steps)](Catalog& c) {
        for (const Step& step : steps) ChangeEntryOf(c, step.before.name, step.before.pathToExecutable, step.changed, step.groupName);
    });
}

void CatalogDocument::deleteEntry(std::size_t position, const Show& show) {
    const CatalogEntryView e = catalog_.entries.View(position);
    Replay replay = [name = std::string(e.name), program = std::string(e.pathToExecutable)](Catalog& c) {
        DeleteEntryOf(c, name, program);
    };
    catalog_.DeleteEntry(position);
    replaced();
    if (show) show();
    record(std::move(replay));
}

void CatalogDocument::addEntries(const std::vector<CatalogEntry>& entries, int group, const Show& show) {
    for (CatalogEntry entry : entries) {
        entry.groupIndex = group;
        catalog_.AddEntry(entry);
    }
    if (show) show();
    record([entries, groupName = catalog_.groups[std::size_t(group)]](Catalog& c) { AddEntriesTo(c, entries, groupName); });
}

void CatalogDocument::addEntries(const std::vector<CatalogEntry>& entries, const Show& show) {
    std::vector<std::pair<std::string, std::vector<CatalogEntry>>> byGroup;  // in the order the groups come
    for (const CatalogEntry& entry : entries) {
        catalog_.AddEntry(entry);
        const std::string& name = catalog_.groups[std::size_t(entry.groupIndex)];
        auto found = std::find_if(byGroup.begin(), byGroup.end(), [&](const auto& g) { return g.first == name; });
        if (found == byGroup.end()) found = byGroup.insert(byGroup.end(), {name, {}});
        found->second.push_back(entry);
    }
    if (show) show();
    record([byGroup = std::move(byGroup)](Catalog& c) {
        for (const auto& [name, groupEntries] : byGroup) AddEntriesTo(c, groupEntries, name);
    });
}

void CatalogDocument::renameGroup(int group, const std::string& name, const Show& show) {
    const std::string original = catalog_.groups[std::size_t(group)];
    catalog_.RenameGroup(group, name);
    if (show) show();
    record([original, name](Catalog& c) { RenameGroupOf(c, original, name); });
}

void CatalogDocument::deleteGroup(int group, const Show& show) {
    const std::string name = catalog_.groups[std::size_t(group)];
    catalog_.DeleteGroup(group);
    replaced();
    if (show) show();
    record([name](Catalog& c) { DeleteGroupOf(c, name); });
}

void CatalogDocument::moveGroup(int from, int to, const Show& show) {
    const std::string fromName = catalog_.groups[std::size_t(from)];
    const std::string toName = catalog_.groups[std::size_t(to)];
    catalog_.MoveGroup(from, to);
    replaced();
    if (show) show();
    record([fromName, toName](Catalog& c) { MoveGroupOf(c, fromName, toName); });
}

void CatalogDocument::save() { record({}); }

// Every change is written when it is made, so that neither a crash nor a killed process loses it.
// A catalog read only in part at start-up is never written.
void CatalogDocument::record(Replay replay) {
    catalog_.modified = true;
    if (partial_) return;
    if (replay) unsaved_.push_back(std::move(replay));
    writeNow();
}

// ---- the file ---------------------------------------------------------------------------------

bool CatalogDocument::writeNow() {
    if (partial_ || discarded_) return false;
    // A change of another program that came after the command looked (between two looks of the
    // watcher) is read first: the file is never written over with a catalog that has not seen it.
    if (CompareCatalogFile(file_, diskStamp_, true) == CatalogFileState::Changed) reload();
    if (notTaken_ || CompareCatalogFile(file_, diskStamp_, false) == CatalogFileState::Changed) {
        // Not taken, or changed again while it was read: written once it reads whole.
        emit unsavedMarkChanged();
        return false;
    }
    std::error_code ec;
    std::optional<CatalogStamp> written;
    if (WriteCatalog(file_, catalog_, ec, written)) {
        diskStamp_ = written ? *written : CatalogStamp{FileStamp{}, 0};
        unsaved_.clear();
        saveFailed_ = false;
        retryTimer_->stop();
        emit unsavedMarkChanged();
        return true;
    }
    // A catalog file the user made read-only is left alone without a word, which may be on purpose.
    if (IsReadOnlyFile(file_)) return false;
    if (!retryTimer_->isActive()) retryTimer_->start();
    const bool reported = saveFailed_;
    saveFailed_ = true;
    emit unsavedMarkChanged();
    if (!reported) emit saveFailedFirst(QString::fromLocal8Bit(ec.message()));
    return false;
}

void CatalogDocument::retrySave() {
    if (unsaved_.empty() && !saveFailed_) {
        retryTimer_->stop();
        return;
    }
    // Not while a dialog is open: its command writes when it ends.
    if (QApplication::activeModalWidget() == nullptr) writeNow();
}

bool CatalogDocument::checkFile(bool compareBytes) {
    if (QApplication::activeModalWidget() != nullptr || checking_) {
        // Taken when the dialog has closed: by its command before it applies, else at the next look.
        checkPending_ = true;
        bytesCheckPending_ = bytesCheckPending_ || compareBytes;
        return false;
    }
    compareBytes = compareBytes || bytesCheckPending_;
    checkPending_ = false;
    bytesCheckPending_ = false;
    const bool readAnew = takeDiskChanges(compareBytes);
    if (readAnew && !unsaved_.empty()) writeNow();
    return readAnew;
}

void CatalogDocument::onFileMayHaveChanged(bool notified) { checkFile(notified || checkPending_); }

bool CatalogDocument::takeDiskChanges(bool compareBytes) {
    if (refused_ || closed_) return false;
    const CatalogFileState state = CompareCatalogFile(file_, diskStamp_, compareBytes);
    if (state != CatalogFileState::Changed) return false;
    // A file already found not to read whole is not read again until it changes once more.
    if (notTaken_ && !compareBytes && StampOfFile(file_) == notTakenFile_) return false;
    return reload();
}

bool CatalogDocument::reload() {
    const QScopedValueRollback<bool> checking(checking_, true);
    Catalog fresh;
    std::optional<CatalogStamp> stamp;
    const CatalogReadResult read = ReadCatalogAgain(file_, fresh, stamp);
    if (read == CatalogReadResult::NotOpened) return false;  // gone again: the next look decides
    if (read != CatalogReadResult::Complete) {
        // Cut short or not a catalog (a writer half way, a damaged file): what is shown stays, and
        // the file is not written over until it reads whole again.
        const std::optional<FileStamp> file = StampOfFile(file_);
        if (!notTaken_ || file != notTakenFile_) emit fileNotReadWhole();
        notTaken_ = true;
        notTakenFile_ = file;
        emit unsavedMarkChanged();
        return false;
    }
    if (!stamp) {  // changed while it was read: read again at the next look
        checkPending_ = true;
        return false;
    }
    notTaken_ = false;
    notTakenFile_.reset();
    partial_ = false;
    // The changes this window has not saved yet are made again on what the other program wrote.
    for (const Replay& replay : unsaved_) replay(fresh);
    fresh.modified = catalog_.modified;
    diskStamp_ = stamp;
    emit aboutToReload();
    catalog_ = std::move(fresh);
    replaced();
    emit reloaded();
    emit unsavedMarkChanged();
    return true;
}

bool CatalogDocument::saveCopy(const std::string& path, std::error_code& ec) {
    std::optional<CatalogStamp> ignored;
    if (!WriteCatalog(path, catalog_, ec, ignored)) return false;
    discarded_ = true;  // kept elsewhere: nothing more to write here
    return true;
}

void CatalogDocument::close() {
    if (closed_) return;
    closed_ = true;
    // Every change was written when it was made; what a failed save left is tried once more, on
    // the file as it is now (another program's change is read first), in silence.
    if (!unsaved_.empty() && !partial_ && !discarded_ && !notTaken_) {
        Catalog fresh;
        std::optional<CatalogStamp> stamp;
        if (CompareCatalogFile(file_, diskStamp_, true) != CatalogFileState::Changed)
            WriteCatalog(file_, catalog_);
        else if (ReadCatalogAgain(file_, fresh, stamp) == CatalogReadResult::Complete && stamp) {
            for (const Replay& replay : unsaved_) replay(fresh);
            WriteCatalog(file_, fresh);
        }
    }
    catalog_.ReleaseCatalog();
}
