// Large buffers filled at once (the catalog file's bytes, its records) fault in far fewer pages
// when the system backs them with huge pages; on Linux a buffer can ask for that before it is
// first touched. Elsewhere, and for small buffers, nothing happens.
#pragma once

#include <cstddef>

void PreferHugePages(const void* data, std::size_t size);

// Brings a buffer's fresh pages into memory now, in pieces side by side on the shared threads:
// the system clears every fresh page at its first touch, and a buffer filled by one thread
// (a string or vector made its size) would have it all cleared on that thread. The buffer's
// bytes are not yet in use: each piece writes a zero to every page of its own. Elsewhere than on
// Linux nothing happens and the pages come at their first touch as before.
void PopulateSideBySide(void* data, std::size_t size);
