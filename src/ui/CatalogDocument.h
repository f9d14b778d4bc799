// The catalog as a document: the records in memory, kept at one with the catalog file on disk.
//
// It makes the first read, follows what other programs do to the file, and saves every change
// (retrying a save that failed). Every change goes through one of the change methods, which changes the catalog in place, lets
// the caller show it, records the same change in a form that finds its entries again by name
// (made again on the file when another program changed it meanwhile), and writes the file.
// Commands that start on one entry or group hold a handle to it and find it again through
// locate(): the same record, or the message that it is gone, whatever was read anew meanwhile.
#pragma once

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Catalog.h"
#include "core/CatalogStamp.h"

class CatalogPreload;
class CatalogWatcher;
class QTimer;

class CatalogDocument : public QObject {
    Q_OBJECT

public:
    // A change made again on a catalog read anew, finding what it changes by name.
    using Replay = std::function<void(Catalog&)>;
    // What a command shows of its change in the window, called after the change and before the save.
    using Show = std::function<void()>;

    // An entry or a group as a command saw it when it started.
    struct EntryHandle {
        std::size_t position = 0;
        std::string name;
        std::string program;
        std::uint64_t generation = 0;
    };
    struct GroupHandle {
        int index = -1;
        std::string name;
        std::uint64_t generation = 0;
    };
    // Where a handle's record is now; `readAnew` when the catalog was read anew since the handle
    // was taken (positions the window holds are then stale).
    struct Located {
        std::size_t position = 0;
        bool readAnew = false;
    };

    CatalogDocument(std::string catalogFile, QObject* parent = nullptr);

    // The first read: the version check (false when it refuses the file), then the file read
    // whole or in part, from `preload` when it read the same file. `firstRows` gets the
    // preload's work after its read.
    bool open(CatalogPreload* preload, std::optional<std::vector<std::size_t>>& firstRows);
    // Watches the file for other programs' changes from now on.
    void startFollowing();
    // The last write of what a failed save left, in silence; nothing is read or written after it.
    void close();

    const Catalog& catalog() const { return catalog_; }
    const std::string& file() const { return file_; }
    // True when the file was read only in part; it is then never written back.
    bool readPartially() const { return partial_; }
    bool hasUnsavedChanges() const { return !unsaved_.empty(); }
    bool saveFailed() const { return saveFailed_; }
    // True while the file on disk, changed by another program, does not read whole.
    bool fileNotTaken() const { return notTaken_; }
    // True while the window should mark that the file lacks some of its changes.
    bool showsUnsavedMark() const { return saveFailed_ || (notTaken_ && !unsaved_.empty()); }

    // Looks at the file and, when another program changed it, reads it anew (what the watcher
    // does). Deferred while a dialog is open. True when the catalog was read anew.
    bool checkFile(bool compareBytes = true);
    // Reads the file anew when another program changed it since the last read or write; commands
    // call it (or locate) once their dialog has closed, before they change the catalog.
    bool takeDiskChanges(bool compareBytes = true);

    EntryHandle entryHandle(std::size_t position) const;
    GroupHandle groupHandle(int index) const;
    // Takes what another program changed, then finds the record again: in place while the
    // catalog was not read anew, else by name and program (a group by name). Nothing, with
    // targetGone() said, when it is gone.
    std::optional<Located> locate(const EntryHandle& entry);
    std::optional<Located> locate(const GroupHandle& group);
    // Both groups, or nothing when either is gone.
    std::optional<std::pair<Located, Located>> locate(const GroupHandle& first, const GroupHandle& second);
    // Whether the catalog was read anew since `generation` (a handle's).
    std::uint64_t generation() const { return generation_; }

    // The group of that exact name; appended (with `added` set) when there is none. The change
    // that puts an entry in it carries the group along.
    int groupForName(const std::string& name, bool* added = nullptr);

    // The changes. Each changes the catalog, calls `show`, records the change and saves.
    void putEntry(const CatalogEntry& entry, const Show& show = {});  // overwrites the entry of that name
    void changeEntry(std::size_t position, const CatalogEntry& changed, const Show& show = {});
    // Several entries changed at once (their positions stay), saved once.
    void changeEntries(const std::vector<std::pair<std::size_t, CatalogEntry>>& changes, const Show& show = {});
    void deleteEntry(std::size_t position, const Show& show = {});
    void addEntries(const std::vector<CatalogEntry>& entries, int group, const Show& show = {});
    // The same, each entry into the group its groupIndex names (a valid group), saved once.
    void addEntries(const std::vector<CatalogEntry>& entries, const Show& show = {});
    void renameGroup(int group, const std::string& name, const Show& show = {});
    void deleteGroup(int group, const Show& show = {});
    void moveGroup(int from, int to, const Show& show = {});
    // Writes the catalog as it is (a command whose record was not found still saves).
    void save();

    // The close question: a failed save or a file not taken keeps changes in this window only.
    bool changesOnlyHere() const { return (saveFailed_ || notTaken_) && !unsaved_.empty() && !discarded_; }
    // Tries the save again now.
    void retrySaveNow() { writeNow(); }
    // Writes the catalog to another file; after success the changes count as kept.
    bool saveCopy(const std::string& path, std::error_code& ec);
    // The window closes without the changes.
    void discardUnsaved() { discarded_ = true; }

signals:
    // Around a reading anew: the window notes what it shows before, and shows the new catalog after.
    void aboutToReload();
    void reloaded();
    // The file changed on disk but does not read whole (said once a version of the file).
    void fileNotReadWhole();
    // A save failed: said for the first failure until a save succeeds.
    void saveFailedFirst(const QString& reason);
    void unsavedMarkChanged();
    // Edit Entry gave an entry a new name or program (its folder has followed where it could).
    void entryRenamed(const std::string& oldName, const std::string& oldProgram, const std::string& newName,
                      const std::string& newProgram);
    // A command's entry or group that another program removed meanwhile: `what` names it, in
    // English and not shown ("The entry \"Doom\""); `message` is the whole sentence the window shows.
    void targetGone(const QString& what, const QString& message);

private:
    // Changes one entry and moves its folder, not yet recorded; the entry as it was.
    CatalogEntry changeInPlace(std::size_t position, const CatalogEntry& changed);
    void record(Replay replay);
    bool writeNow();
    bool reload();
    void onFileMayHaveChanged(bool notified);
    void retrySave();
    void replaced() { ++generation_; }

    std::string file_;
    Catalog catalog_;
    std::uint64_t generation_ = 0;
    bool refused_ = false;
    bool partial_ = false;
    bool closed_ = false;

    CatalogWatcher* watcher_ = nullptr;
    std::optional<CatalogStamp> diskStamp_;  // the file as the last read or write left it
    std::optional<FileStamp> notTakenFile_;  // a changed file that did not read whole, reported once
    bool notTaken_ = false;                  // that file is never written over
    bool checkPending_ = false;              // a change came while a dialog was open
    bool bytesCheckPending_ = false;
    bool checking_ = false;
    std::vector<Replay> unsaved_;  // changes the file does not hold yet, in order
    bool saveFailed_ = false;
    bool discarded_ = false;
    QTimer* retryTimer_ = nullptr;
};
