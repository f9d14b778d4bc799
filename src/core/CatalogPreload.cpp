/*
 * A thread started by the constructor fills result_ and stamp_, and Take hands the result over at
 * most once. Both members are written without the lock; setting done_ under doneMutex_ publishes
 * them, so Take must see done_ before it looks at either. An empty stamp_ marks a reading that
 * must not be used.
 */
#include "core/CatalogPreload.h"

#include <utility>

CatalogPreload::CatalogPreload(std::string path, Reader read, AfterRead afterRead)
    : path_(std::move(path)), read_(read ? std::move(read) : StampedRead), afterRead_(std::move(afterRead)) {
    // Started in the body, when every member the thread uses has been constructed.
    reader_ = std::thread([this] {
        // Nothing may leave the thread: an exception there would end the program.
        try {
            if (const std::optional<FileStamp> before = StampOfFile(path_)) {
                result_.read = read_(path_, result_.catalog, result_.stamp);
                // A file written while it was read may have been read half old, half new.
                if (StampOfFile(path_) == before) stamp_ = before;
            }
            if (stamp_ && afterRead_) {
                try {
                    result_.afterRead = afterRead_(result_.catalog);
                } catch (...) {
                    result_.afterRead.reset();
                }
            }
        } catch (...) {
            stamp_.reset();
            result_ = Result{};
        }
        const std::lock_guard<std::mutex> lock(doneMutex_);
        done_ = true;
        doneChanged_.notify_all();
    });
}

CatalogPreload::~CatalogPreload() {
    // Destroying a joinable std::thread ends the program, and the thread uses this object's
    // members until it finishes.
    if (reader_.joinable()) reader_.join();
}

std::optional<CatalogPreload::Result> CatalogPreload::Take(const std::string& path) {
    {
        std::unique_lock<std::mutex> lock(doneMutex_);
        doneChanged_.wait(lock, [this] { return done_; });
    }
    if (taken_ || path != path_ || !stamp_ || StampOfFile(path_) != stamp_) return std::nullopt;
    taken_ = true;
    return std::move(result_);
}
