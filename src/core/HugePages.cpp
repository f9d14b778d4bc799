#include "core/HugePages.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "core/SideBySide.h"

#ifdef __linux__
#include <sys/mman.h>
#endif

#ifdef __linux__
namespace {

constexpr std::uintptr_t HugePage = std::uintptr_t{2} << 20;

// The whole huge pages inside a buffer, from the first to the end: advice must not reach memory of
// anything else.
std::pair<std::uintptr_t, std::uintptr_t> WholeHugePages(const void* data, std::size_t size) {
    const auto start = reinterpret_cast<std::uintptr_t>(data);
    return {(start + HugePage - 1) & ~(HugePage - 1), (start + size) & ~(HugePage - 1)};
}

}  // namespace
#endif

void PreferHugePages(const void* data, std::size_t size) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    const auto [first, end] = WholeHugePages(data, size);
    if (end > first) madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
#else
    (void)data;
    (void)size;
#endif
}

void PopulateSideBySide(void* data, std::size_t size) {
#ifdef __linux__
    // Pieces of whole huge pages, so that no two threads fault in the same one. The pages are
    // touched one by one rather than populated with madvise: that advice holds the process's map
    // of its memory for as long as it runs, and the window's thread, mapping a font or a plugin
    // meanwhile, waited for it (a start-up of 100,000 entries built its window 4 ms later). A
    // fault at a touch holds only the buffer's own part of the map. (Plain names, not a
    // structured binding: the pieces' lambda reads them, which older compilers refuse.)
    const std::pair<std::uintptr_t, std::uintptr_t> pages = WholeHugePages(data, size);
    const std::uintptr_t first = pages.first;
    const std::uintptr_t end = pages.second;
    if (end <= first) return;
    const std::size_t hugePages = (end - first) / HugePage;
    const std::size_t pieces = std::min(hugePages, ThreadsFor(end - first, HugePage));
    if (pieces < 2) return;
    constexpr std::uintptr_t page = 4096;  // the smallest page on every system this runs on
    RunSideBySide(pieces, [&](std::size_t j) {
        const auto [fromPage, toPage] = PieceOf(hugePages, pieces, j);
        const std::uintptr_t from = first + fromPage * HugePage;
        const std::uintptr_t to = first + toPage * HugePage;
        for (std::uintptr_t at = from; at < to; at += page) *reinterpret_cast<volatile char*>(at) = 0;
    });
#else
    (void)data;
    (void)size;
#endif
}
