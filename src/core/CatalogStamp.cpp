#include "core/CatalogStamp.h"

#include <algorithm>
#include <new>
#include <system_error>

#include <xxhash.h>

ContentDigest::ContentDigest() : block_(XXH3_createState()) {
    if (block_ == nullptr) throw std::bad_alloc();
    XXH3_64bits_reset(block_);
}

ContentDigest::~ContentDigest() { XXH3_freeState(block_); }

void ContentDigest::Add(std::string_view bytes) {
    length_ += bytes.size();
    while (!bytes.empty()) {
        const std::size_t take = std::min(bytes.size(), kBlock - blockLength_);
        XXH3_64bits_update(block_, bytes.data(), take);
        blockLength_ += take;
        bytes.remove_prefix(take);
        if (blockLength_ == kBlock) {
            blocks_.push_back(XXH3_64bits_digest(block_));
            XXH3_64bits_reset(block_);
            blockLength_ = 0;
        }
    }
}

std::uint64_t ContentDigest::Value() const {
    if (blockLength_ == 0) return Combine(blocks_.data(), blocks_.size(), length_);
    std::vector<std::uint64_t> blocks = blocks_;
    blocks.push_back(XXH3_64bits_digest(block_));
    return Combine(blocks.data(), blocks.size(), length_);
}

std::uint64_t ContentDigest::BlockDigest(std::string_view block) { return XXH3_64bits(block.data(), block.size()); }

// The blocks' digests as bytes, in this processor's order: the value never leaves the program.
std::uint64_t ContentDigest::Combine(const std::uint64_t* blockDigests, std::size_t count, std::uint64_t length) {
    return XXH3_64bits_withSeed(blockDigests, count * sizeof *blockDigests, length);
}

std::uint64_t DigestOf(std::string_view bytes) {
    // Each block in one call, without the streaming state: a catalog's read digests its bytes here.
    const std::size_t blocks = (bytes.size() + ContentDigest::kBlock - 1) / ContentDigest::kBlock;
    if (blocks <= 1) {
        const std::uint64_t digest = ContentDigest::BlockDigest(bytes);
        return ContentDigest::Combine(&digest, blocks, bytes.size());
    }
    std::vector<std::uint64_t> digests(blocks);
    for (std::size_t b = 0; b < blocks; ++b)
        digests[b] = ContentDigest::BlockDigest(bytes.substr(b * ContentDigest::kBlock, ContentDigest::kBlock));
    return ContentDigest::Combine(digests.data(), blocks, bytes.size());
}

std::optional<CatalogStamp> StampCatalogFile(const std::string& path) {
    const std::optional<FileStamp> before = StampOfFile(path);
    if (!before) return std::nullopt;
    std::string data;
    std::error_code ec;
    bool opened = false;
    if (!ReadFileBytes(path, data, ec, opened)) return std::nullopt;
    if (StampOfFile(path) != before) return std::nullopt;
    return CatalogStamp{*before, DigestOf(data)};
}

CatalogFileState CompareCatalogFile(const std::string& path, const std::optional<CatalogStamp>& known,
                                    bool compareBytes) {
    const std::optional<FileStamp> now = StampOfFile(path);
    if (!now) return known ? CatalogFileState::Missing : CatalogFileState::Unchanged;
    if (!known || *now != known->file) return CatalogFileState::Changed;
    if (!compareBytes) return CatalogFileState::Unchanged;
    const std::optional<CatalogStamp> read = StampCatalogFile(path);
    if (!read) return CatalogFileState::Unchanged;  // unreadable now: the next look decides
    return read->file != known->file || read->digest != known->digest ? CatalogFileState::Changed
                                                                       : CatalogFileState::Unchanged;
}
