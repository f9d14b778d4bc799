// Memory that holds nothing needed any more, such as the line ends left behind when a catalog's
// texts are packed in place, given back to the system while its buffer lives on.
#pragma once

#include <cstddef>

// Sets `size` bytes to zero: the whole pages among them are given back to the system instead of
// written, and read as zeros again, taking memory only from their next touch on (on Linux;
// elsewhere every byte is written). For the program's own buffers (from new), never for memory
// mapped from a file or shared with another process.
void ClearUnusedBytes(char* data, std::size_t size);

// Has every large block (128 KiB and more: a large catalog's texts and records, a long list's
// rows) taken from the system on its own and given back as soon as it is freed. The C library
// would otherwise raise that bound to the size of each large block freed, up to 32 MiB, and the
// blocks below it, once freed, stay with the program in its heap: after a large catalog's read
// (whose working arrays are freed), a few megabytes. Called once, first thing in main.
void KeepLargeBlocksApart();
