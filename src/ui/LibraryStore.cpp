/*
 * Keeps an in-memory map from entry key to library data, namely game details, play figures and
 * whether the folder holds options, so that lookups need no disk access. A worker thread reads the
 * whole map once and posts it back to the object's thread, where take installs it. Later changes
 * re-read or accept one entry, raise generation_ and then emit a signal. Keys changed while the
 * worker is still reading go into touched_, which take uses to merge the two.
 */
#include "ui/LibraryStore.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QSysInfo>

#include <thread>

#include "core/EntryFolder.h"
#include "core/GameInfo.h"
#include "core/PlayHistory.h"

namespace {

// A lookup that finds nothing returns this one static object, so the returned reference never
// points at a temporary.
const LibraryEntry& emptyEntry() {
    static const LibraryEntry empty;
    return empty;
}

}  // namespace

LibraryStore::LibraryStore(std::string catalogFile, QObject* parent)
    : QObject(parent), catalogFile_(std::move(catalogFile)) {
    setObjectName(QStringLiteral("libraryStore"));
}

LibraryStore::~LibraryStore() {
    // The worker uses this to post its result, so it must end first. A thread that has finished
    // but was not joined is still joinable, and destroying it would terminate the program.
    if (reader_.joinable()) reader_.join();
}

void LibraryStore::load() {
    // One load per object: a second call would assign to a std::thread that is still joinable,
    // which terminates the program.
    if (loading_ || loaded_) return;
    loading_ = true;
    // The thread posts its result to this object, which waits for it before it goes.
    reader_ = std::thread([this, file = catalogFile_] {
        Library library = ReadLibrary(file);
        QMetaObject::invokeMethod(
            this, [this, library = std::move(library)]() mutable { take(std::move(library)); }, Qt::QueuedConnection);
    });
}

// Runs through the object's event queue, so the map is not changed from the worker. For each
// touched key the map's present state wins: its entry replaces the one read, and a key it no
// longer has is removed, so an entry erased during the load does not come back.
void LibraryStore::take(Library library) {
    // What this window wrote or saw end while the worker read is newer than what it read.
    for (const std::string& key : touched_) {
        const auto ours = library_.find(key);
        if (ours != library_.end())
            library[key] = ours->second;
        else
            library.erase(key);
    }
    touched_.clear();
    // Replaces the whole map, so the merge above has to come first, and references returned by
    // entry before this are no longer valid.
    library_ = std::move(library);
    ++generation_;
    loading_ = false;
    loaded_ = true;
    emit loaded();
}

const LibraryEntry& LibraryStore::entryByKey(const std::string& key) const {
    const auto found = library_.find(key);
    return found == library_.end() ? emptyEntry() : found->second;
}

const LibraryEntry& LibraryStore::entry(std::string_view name, std::string_view program) const {
    // Spares building the key while there is nothing to find, as before the load ends.
    if (library_.empty()) return emptyEntry();
    return entryByKey(EntryFolderKey(name, program));
}

void LibraryStore::readOne(const std::string& key, const std::string& folder) {
    LibraryEntry read;
    read.plays = ReadPlayHistory(folder);
    read.holdsOtherFiles = EntryFolderHoldsOptions(folder);
    // Only the plays and the options flag come from disk here; the details are carried over from
    // the map.
    if (const auto existing = library_.find(key); existing != library_.end()) {
        read.hasInfo = existing->second.hasInfo;
        read.info = existing->second.info;
    }
    // An entry stays in the map only with details or at least one play. With no details and 0
    // plays the key is erased, even if the folder holds options.
    if (read.hasInfo || read.plays.timesPlayed > 0)
        library_[key] = std::move(read);
    else
        library_.erase(key);
    ++generation_;
    if (loading_) touched_.insert(key);
    emit changed(key);
}

// Touches no member, so the importer's worker can call it while the window's thread uses the map;
// the result is handed over later through takeEntry. No details and 0 plays give nullopt, which
// takeEntry turns into an erase.
std::optional<LibraryEntry> LibraryStore::readEntryData(const std::string& catalogFile, const std::string& name,
                                                        const std::string& program) {
    const StoredGameInfo stored = ReadGameInfo(catalogFile, name, program);
    LibraryEntry read;
    read.hasInfo = stored.state == GameInfoState::Present;
    read.info = stored.info;
    ForgetIdentity(read.info);
    read.plays = ReadPlayHistory(stored.folder);
    read.holdsOtherFiles = EntryFolderHoldsOptions(stored.folder);
    if (!read.hasInfo && read.plays.timesPlayed == 0) return std::nullopt;
    return read;
}

void LibraryStore::takeEntry(const std::string& name, const std::string& program, std::optional<LibraryEntry> entry) {
    const std::string key = EntryFolderKey(name, program);
    if (entry)
        library_[key] = std::move(*entry);
    else
        library_.erase(key);
    ++generation_;
    if (loading_) touched_.insert(key);
    emit changed(key);
}

bool LibraryStore::writeInfo(const std::string& name, const std::string& program, const GameInfo& info,
                             std::error_code& ec) {
    if (!WriteGameInfo(catalogFile_, name, program, info, ec)) return false;
    const std::string key = EntryFolderKey(name, program);
    // Reads the file back so that the map holds what was stored, not what was passed in. The
    // entry's plays are left alone.
    const StoredGameInfo stored = ReadGameInfo(catalogFile_, name, program);
    LibraryEntry& entry = library_[key];
    entry.hasInfo = stored.state == GameInfoState::Present;
    entry.info = stored.info;
    ForgetIdentity(entry.info);
    entry.holdsOtherFiles = EntryFolderHoldsOptions(stored.folder);
    ++generation_;
    if (loading_) touched_.insert(key);
    emit changed(key);
    return true;
}

std::string LibraryStore::infoFilePath(const std::string& name, const std::string& program) const {
    return GameInfoFilePath(EntryFolderFor(catalogFile_, name, program));
}

void LibraryStore::refreshPlays(const std::string& name, const std::string& program) {
    readOne(EntryFolderKey(name, program), EntryFolderFor(catalogFile_, name, program));
}

void LibraryStore::entryMoved(const std::string& oldName, const std::string& oldProgram, const std::string& newName,
                              const std::string& newProgram) {
    const std::string from = EntryFolderKey(oldName, oldProgram);
    const std::string to = EntryFolderKey(newName, newProgram);
    if (from == to) return;
    const auto found = library_.find(from);
    if (found == library_.end()) return;
    // The folder moved only when none was at the new key: read what is there now.
    library_.erase(found);
    ++generation_;
    // Marked even though the key is gone: otherwise a load in progress would bring the old entry
    // back from what it read earlier.
    if (loading_) touched_.insert(from);
    const StoredGameInfo stored = ReadGameInfo(catalogFile_, newName, newProgram);
    LibraryEntry entry;
    entry.hasInfo = stored.state == GameInfoState::Present;
    entry.info = stored.info;
    ForgetIdentity(entry.info);
    entry.plays = ReadPlayHistory(stored.folder);
    entry.holdsOtherFiles = EntryFolderHoldsOptions(stored.folder);
    if (entry.hasInfo || entry.plays.timesPlayed > 0) library_[to] = std::move(entry);
    if (loading_) touched_.insert(to);
    // Both signals wait until the two keys are settled, so a slot that looks up either one sees
    // the finished move.
    emit changed(from);
    emit changed(to);
}

std::string LibraryStore::machineName() {
    // Held in a local because the view passed on points into its bytes.
    const QByteArray host = QSysInfo::machineHostName().toUtf8();
    return MachineFileName(std::string_view(host.constData(), std::size_t(host.size())));
}
