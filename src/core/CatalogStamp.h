// What the catalog file was when the program last read or wrote it, and whether the file at its
// path is still that file. Other programs (file sync, an editor, a script) may change the catalog
// while the window is open; the program follows the file and never writes over a change it has not
// read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/FileIO.h"

struct XXH3_state_s;

// A digest of a file's bytes, fed in pieces: the same bytes give the same value however they are
// cut. It tells one version of a file from another; it is no guard against tampering, and it is
// kept only while the program runs (a later version may give other values). The bytes are
// digested in blocks of a fixed size, each on its own, and the blocks' digests in turn, so that
// the blocks of a large file can be digested side by side (BlockDigest, Combine); each digest is
// xxHash's XXH3 of 64 bits.
class ContentDigest {
public:
    static constexpr std::size_t kBlock = std::size_t{1} << 20;

    ContentDigest();
    ~ContentDigest();
    ContentDigest(const ContentDigest&) = delete;
    ContentDigest& operator=(const ContentDigest&) = delete;

    void Add(std::string_view bytes);
    std::uint64_t Value() const;

    // The digest of one block: kBlock bytes, or fewer for the last.
    static std::uint64_t BlockDigest(std::string_view block);
    // The value of `length` bytes whose blocks have these digests, in order.
    static std::uint64_t Combine(const std::uint64_t* blockDigests, std::size_t count, std::uint64_t length);

private:
    XXH3_state_s* block_;                // the block being fed
    std::size_t blockLength_ = 0;        // its bytes so far
    std::vector<std::uint64_t> blocks_;  // the digests of the whole blocks before it
    std::uint64_t length_ = 0;
};

std::uint64_t DigestOf(std::string_view bytes);

// The file as a read or a write of the program left it: which file, its size and time, and its bytes.
struct CatalogStamp {
    FileStamp file;
    std::uint64_t digest = 0;
    bool operator==(const CatalogStamp&) const = default;
};

enum class CatalogFileState {
    Unchanged,  // the file the stamp describes (or still no file, when there was none)
    Changed,    // another file, another size or time, or other bytes
    Missing,    // there was a file and there is none now (removed, or its folder gone)
};

// Compares the file at the path with what the program last knew of it. The file's stamp (device,
// inode, size, modification time) decides first; when it agrees and `compareBytes` is set, the
// bytes are read and their digest decides, since a sync tool may rewrite a file in place and set
// its time back. A file whose bytes cannot be read while its stamp agrees counts as unchanged.
CatalogFileState CompareCatalogFile(const std::string& path, const std::optional<CatalogStamp>& known,
                                    bool compareBytes);

// The stamp of the file as it is now, read whole; nothing when there is no regular file there,
// it cannot be read, or it changed while it was read.
std::optional<CatalogStamp> StampCatalogFile(const std::string& path);
