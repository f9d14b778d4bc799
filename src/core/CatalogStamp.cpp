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

}  // namespace

namespace {

std::uint64_t Mixed(std::uint64_t state, std::uint64_t word) {
    state = (state ^ word) * kMultiplier;
    return state ^ (state >> 29);
}

}  // namespace

void ContentDigest::MixGroup(const unsigned char* group) {
    for (std::size_t lane = 0; lane < kLanes; ++lane) lanes_[lane] = Mixed(lanes_[lane], LoadWord(group + 8 * lane));
}

void ContentDigest::Add(std::string_view bytes) {
    length_ += bytes.size();
    auto data = reinterpret_cast<const unsigned char*>(bytes.data());
    std::size_t left = bytes.size();
    if (tailSize_ > 0) {
        const std::size_t take = std::min(left, sizeof tail_ - tailSize_);
        std::memcpy(tail_ + tailSize_, data, take);
        tailSize_ += take;
        data += take;
        left -= take;
        if (tailSize_ < sizeof tail_) return;
        MixGroup(tail_);
        tailSize_ = 0;
    }
    for (; left >= kGroup; data += kGroup, left -= kGroup) MixGroup(data);
    std::memcpy(tail_, data, left);
    tailSize_ = left;
}

std::uint64_t ContentDigest::Value() const {
    ContentDigest last = *this;
    unsigned char padded[kGroup] = {};
    std::memcpy(padded, tail_, tailSize_);
    last.MixGroup(padded);
    std::uint64_t z = last.lanes_[0];
    for (std::size_t lane = 1; lane < kLanes; ++lane) z = Mixed(z, last.lanes_[lane]);
    z = Mixed(z, length_);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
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
