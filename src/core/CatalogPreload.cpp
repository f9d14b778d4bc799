#include "core/CatalogPreload.h"

#include <utility>

CatalogPreload::CatalogPreload(std::string path) : path_(std::move(path)) {
    reader_ = std::thread([this] {
        const std::optional<FileStamp> before = StampOfFile(path_);
        if (!before) return;
        result_.read = ReadCatalog(path_, result_.catalog);
        // A file written while it was read may have been read half old, half new.
        if (StampOfFile(path_) == before) stamp_ = before;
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
