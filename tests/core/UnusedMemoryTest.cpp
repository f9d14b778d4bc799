#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <memory>

#include "core/UnusedMemory.h"

namespace {

constexpr std::size_t kPage = 4096;

// The bytes from `from` to `to` read as zeros, those around them as they were: the pages the
// range only partly covers are written, not given back with the neighbours' bytes.
void ExpectClearedExactly(const char* bytes, std::size_t size, std::size_t from, std::size_t to) {
    for (std::size_t i = 0; i < size; ++i) {
        const char expected = i >= from && i < to ? 0 : 'x';
        ASSERT_EQ(bytes[i], expected) << "byte " << i;
    }
}

TEST(UnusedMemory, ClearsTheRangeAndNothingAroundIt) {
    // Large enough to be a mapping of its own, with whole pages inside the range and parts of
    // pages at both of its ends.
    constexpr std::size_t kSize = 64 * kPage;
    const auto bytes = std::make_unique<char[]>(kSize);
    std::fill_n(bytes.get(), kSize, 'x');
    const std::size_t from = 3 * kPage + 100;
    const std::size_t to = 40 * kPage + 7;
    ClearUnusedBytes(bytes.get() + from, to - from);
    ExpectClearedExactly(bytes.get(), kSize, from, to);
    // The pages given back take bytes again.
    std::fill_n(bytes.get() + from, to - from, 'x');
    ExpectClearedExactly(bytes.get(), kSize, 0, 0);
}

TEST(UnusedMemory, ARangeInsideOnePageOrOfNoLength) {
    const auto bytes = std::make_unique<char[]>(2 * kPage);
    std::fill_n(bytes.get(), 2 * kPage, 'x');
    ClearUnusedBytes(bytes.get() + kPage - 10, 20);  // across a page boundary, no whole page
    ExpectClearedExactly(bytes.get(), 2 * kPage, kPage - 10, kPage + 10);
    ClearUnusedBytes(nullptr, 0);
}

}  // namespace
