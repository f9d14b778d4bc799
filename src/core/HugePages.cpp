#include "core/HugePages.h"

#include <algorithm>
#include <cstdint>

#include "core/SideBySide.h"

#ifdef __linux__
#include <sys/mman.h>
#endif

void PreferHugePages(const void* data, std::size_t size) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    constexpr std::uintptr_t huge = std::uintptr_t{2} << 20;
    // Only whole huge pages inside the buffer: the advice must not reach memory of anything else.
    const auto start = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t first = (start + huge - 1) & ~(huge - 1);
    const std::uintptr_t end = (start + size) & ~(huge - 1);
    if (end > first) madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
#else
    (void)data;
    (void)size;
#endif
}

void PopulateSideBySide(const void* data, std::size_t size) {
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
    // Pieces of whole huge pages, so that no two threads fault in the same one.
    constexpr std::uintptr_t huge = std::uintptr_t{2} << 20;
    const auto start = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t first = (start + huge - 1) & ~(huge - 1);
    const std::uintptr_t end = (start + size) & ~(huge - 1);
    if (end <= first) return;
    const std::size_t hugePages = (end - first) / huge;
    const std::size_t pieces = std::min(hugePages, ThreadsFor(end - first, huge));
    if (pieces < 2) return;
    RunSideBySide(pieces, [&](std::size_t j) {
        const std::uintptr_t from = first + hugePages * j / pieces * huge;
        const std::uintptr_t to = first + hugePages * (j + 1) / pieces * huge;
        madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE);
    });
#else
    (void)data;
    (void)size;
#endif
}
