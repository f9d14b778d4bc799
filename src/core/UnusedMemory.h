// Memory that holds nothing needed any more, such as the line ends left behind when a catalog's
// texts are packed in place, given back to the system while its buffer lives on.
#pragma once

#include <cstddef>

// Sets `size` bytes to zero: the whole pages among them are given back to the system instead of
// written, and read as zeros again, taking memory only from their next touch on (on Linux;
// elsewhere every byte is written). For the program's own buffers (from new), never for memory
// mapped from a file or shared with another process.
void ClearUnusedBytes(char* data, std::size_t size);
