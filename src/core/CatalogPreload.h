// Reads the catalog file on a thread of its own while the window is being built, so that a large
// catalog costs start-up little more than an empty one. Reading has no effect on the file; the
// start-up takes what was read only when the file is still the one that was read, and otherwise
// reads it again itself, in its usual place among the start-up steps.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/Catalog.h"
#include "core/CatalogFile.h"
#include "core/FileIO.h"

class CatalogPreload {
public:
    // How the file is read, and which file was read; ReadCatalog unless a test puts something
    // else in its place (an empty one is ReadCatalog too).
    using Reader =
        std::function<CatalogReadResult(const std::string& path, Catalog& catalog, std::optional<CatalogStamp>& stamp)>;

    // Work on what was read, done on the reading thread before the start-up takes it: the
    // start-up has its first list put in order there while its window is built.
    using AfterRead = std::function<std::vector<std::size_t>(const Catalog& catalog)>;

    // A reading that fails in any way, even by throwing, gives no result: start-up then reads
    // the file itself. An `afterRead` that throws leaves the catalog read, without its result.
    explicit CatalogPreload(std::string path, Reader read = StampedRead, AfterRead afterRead = {});
    ~CatalogPreload();
    CatalogPreload(const CatalogPreload&) = delete;
    CatalogPreload& operator=(const CatalogPreload&) = delete;

    struct Result {
        Catalog catalog;
        CatalogReadResult read = CatalogReadResult::NotOpened;
        std::optional<CatalogStamp> stamp;  // the file read, from the bytes read
        std::optional<std::vector<std::size_t>> afterRead;  // what afterRead gave
    };
    // Waits for the reading to end. What was read, when the file at the path has not changed
    // since (the same file, size and modification time); nothing otherwise. Only the first call
    // can give a result.
    std::optional<Result> Take(const std::string& path);

private:
    static CatalogReadResult StampedRead(const std::string& path, Catalog& catalog, std::optional<CatalogStamp>& stamp) {
        return ReadCatalog(path, catalog, stamp);
    }

    std::string path_;
    Reader read_;
    AfterRead afterRead_;
    Result result_;
    std::optional<FileStamp> stamp_;  // the file as it was before and after the reading
    bool taken_ = false;
    // Set when the reading has ended: Take waits for this rather than for the thread to end,
    // which can take the system a few milliseconds more; the thread is joined at destruction.
    std::mutex doneMutex_;
    std::condition_variable doneChanged_;
    bool done_ = false;
    std::thread reader_;
};
