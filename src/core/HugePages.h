// Large buffers filled at once (the catalog file's bytes, its records) fault in far fewer pages
// when the system backs them with huge pages; on Linux a buffer can ask for that before it is
// first touched. Elsewhere, and for small buffers, nothing happens.
#pragma once

#include <cstddef>

void PreferHugePages(const void* data, std::size_t size);
