// The game library as the window sees it: every entry's details and play history by its folder
// key, read on a worker thread once the window is up and kept current by the window's own writes.
#pragma once

#include <QObject>

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>

#include "core/GameLibrary.h"

class LibraryStore : public QObject {
    Q_OBJECT

public:
    explicit LibraryStore(std::string catalogFile, QObject* parent = nullptr);
    ~LibraryStore() override;

    // Reads every entry folder on a worker thread; `loaded` once the library is in. The entries
    // written or played before then are read again on their own, so nothing is lost.
    void load();
    bool isLoaded() const { return loaded_; }

    // The entry's library data; empty details and no plays for an entry that has none.
    const LibraryEntry& entry(std::string_view name, std::string_view program) const;
    const LibraryEntry& entryByKey(const std::string& key) const;
    // The data of the entry with this folder key; null for one that has none.
    const LibraryEntry* find(const std::string& key) const {
        const auto found = library_.find(key);
        return found == library_.end() ? nullptr : &found->second;
    }
    // Counts the changes of the library: a pointer from find() is valid while it stays the same.
    std::uint64_t generation() const { return generation_; }
    // True while no entry has library data.
    bool isEmpty() const { return library_.empty(); }
    // Every entry folder's data read, by key.
    const Library& entries() const { return library_; }

    // Writes the entry's details (game.ini) and takes them in; false with the error when the file
    // could not be written.
    bool writeInfo(const std::string& name, const std::string& program, const GameInfo& info, std::error_code& ec);
    // The entry's game.ini, for what a failed write says.
    std::string infoFilePath(const std::string& name, const std::string& program) const;
    // Reads the entry's play history again (after a run ended).
    void refreshPlays(const std::string& name, const std::string& program);
    // The entry's details and play history as its folder holds them (nothing when it has neither),
    // read on any thread.
    static std::optional<LibraryEntry> readEntryData(const std::string& catalogFile, const std::string& name,
                                                     const std::string& program);
    // Takes in what readEntryData read for the entry (written by another thread: an import).
    void takeEntry(const std::string& name, const std::string& program, std::optional<LibraryEntry> entry);
    // The entry was given a new name or program: its data follows its folder.
    void entryMoved(const std::string& oldName, const std::string& oldProgram, const std::string& newName,
                    const std::string& newProgram);

    // This machine's name in the play history's file names.
    static std::string machineName();

signals:
    void loaded();
    // The data of the entry with this folder key changed.
    void changed(const std::string& key);

private:
    void take(Library library);
    void readOne(const std::string& key, const std::string& folder);

    std::string catalogFile_;
    Library library_;
    std::uint64_t generation_ = 0;
    std::set<std::string> touched_;  // keys read or written while the worker read the whole library
    bool loading_ = false;
    bool loaded_ = false;
    std::thread reader_;
};
