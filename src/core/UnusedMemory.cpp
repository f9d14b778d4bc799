#include "core/UnusedMemory.h"

#include <cstdint>
#include <cstring>

#ifdef __linux__
#include <sys/mman.h>
#include <unistd.h>
#endif
#ifdef __GLIBC__
#include <malloc.h>
#endif

void ClearUnusedBytes(char* data, std::size_t size) {
    if (size == 0) return;  // `data` may be null then
#ifdef __linux__
    static const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t first = (start + page - 1) & ~(page - 1);
    const std::uintptr_t end = (start + size) & ~(page - 1);
    // Private anonymous memory given back with MADV_DONTNEED reads as zeros at its next touch.
    if (end > first && madvise(reinterpret_cast<void*>(first), end - first, MADV_DONTNEED) == 0) {
        std::memset(data, 0, first - start);
        std::memset(reinterpret_cast<char*>(end), 0, start + size - end);
        return;
    }
#endif
    std::memset(data, 0, size);
}

void KeepLargeBlocksApart() {
#ifdef __GLIBC__
    // Setting the bound turns its adjustment off (and the trim bound's with it).
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}
