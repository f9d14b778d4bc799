#include "core/CatalogPreload.h"

#include <utility>

CatalogPreload::CatalogPreload(std::string path, Reader read) : path_(std::move(path)), read_(std::move(read)) {
    reader_ = std::thread([this] {
        // Nothing may leave the thread: an exception there would end the program.
        try {
            const std::optional<FileStamp> before = StampOfFile(path_);
            if (!before) return;
            result_.read = read_(path_, result_.catalog, result_.stamp);
            // A file written while it was read may have been read half old, half new.
            if (StampOfFile(path_) == before) stamp_ = before;
        } catch (...) {
            stamp_.reset();
            result_ = Result{};
        }
    });
}

CatalogPreload::~CatalogPreload() {
    if (reader_.joinable()) reader_.join();
}

std::optional<CatalogPreload::Result> CatalogPreload::Take(const std::string& path) {
    if (reader_.joinable()) reader_.join();
    if (taken_ || path != path_ || !stamp_ || StampOfFile(path_) != stamp_) return std::nullopt;
    taken_ = true;
    return std::move(result_);
}
