#include "core/CatalogStamp.h"

#include <algorithm>
#include <cstring>
#include <system_error>

namespace {

constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15ULL;

std::uint64_t LoadWord(const unsigned char* bytes) {
    std::uint64_t word = 0;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

std::uint64_t Mixed(std::uint64_t state, std::uint64_t word) {
    state = (state ^ word) * kMultiplier;
    return state ^ (state >> 29);
}

std::uint64_t Finished(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

}  // namespace

void ContentDigest::Block::MixGroup(const unsigned char* group) {
    for (std::size_t lane = 0; lane < kLanes; ++lane) lanes[lane] = Mixed(lanes[lane], LoadWord(group + 8 * lane));
}

void ContentDigest::Block::Add(const unsigned char* data, std::size_t size) {
    length += size;
    if (tailSize > 0) {
        const std::size_t take = std::min(size, sizeof tail - tailSize);
        std::memcpy(tail + tailSize, data, take);
        tailSize += take;
        data += take;
        size -= take;
        if (tailSize < sizeof tail) return;
        MixGroup(tail);
        tailSize = 0;
    }
    for (; size >= kGroup; data += kGroup, size -= kGroup) MixGroup(data);
    std::memcpy(tail, data, size);
    tailSize = size;
}

std::uint64_t ContentDigest::Block::Value() const {
    Block last = *this;
    unsigned char padded[kGroup] = {};
    std::memcpy(padded, tail, tailSize);
    last.MixGroup(padded);
    std::uint64_t z = last.lanes[0];
    for (std::size_t lane = 1; lane < kLanes; ++lane) z = Mixed(z, last.lanes[lane]);
    return Finished(Mixed(z, length));
}

void ContentDigest::Add(std::string_view bytes) {
    length_ += bytes.size();
    auto data = reinterpret_cast<const unsigned char*>(bytes.data());
    std::size_t left = bytes.size();
    while (left > 0) {
        const std::size_t take = std::min(left, kBlock - block_.length);
        block_.Add(data, take);
        data += take;
        left -= take;
        if (block_.length == kBlock) {
            outer_ = Mixed(outer_, block_.Value());
            block_ = Block{};
        }
    }
}

std::uint64_t ContentDigest::Value() const {
    std::uint64_t outer = outer_;
    if (block_.length > 0) outer = Mixed(outer, block_.Value());
    return Finished(Mixed(outer, length_));
}

std::uint64_t ContentDigest::BlockDigest(std::string_view block) {
    Block digest;
    digest.Add(reinterpret_cast<const unsigned char*>(block.data()), block.size());
    return digest.Value();
}

std::uint64_t ContentDigest::Combine(const std::uint64_t* blockDigests, std::size_t count, std::uint64_t length) {
    std::uint64_t outer = kOuterStart;
    for (std::size_t i = 0; i < count; ++i) outer = Mixed(outer, blockDigests[i]);
    return Finished(Mixed(outer, length));
}

std::uint64_t DigestOf(std::string_view bytes) {
    ContentDigest digest;
    digest.Add(bytes);
    return digest.Value();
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
