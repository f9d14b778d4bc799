// Whole-file reading and safe whole-file replacement, shared by the catalog, the settings file
// and the run configuration. No file stays open beyond one call.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "core/TextBytes.h"

// A path as the program holds paths: 8-bit text in the system's code page. Nothing when the path
// holds a character that text cannot (on Windows, where the system keeps names in UTF-16); never
// throws. On other systems a path is its bytes.
std::optional<std::string> PathText(const std::filesystem::path& path);
// The path a text names; nothing when the text is not valid in the system's code page. Never throws.
std::optional<std::filesystem::path> TextPath(const std::string& text);

// Reads the whole file. `opened` tells whether it could be opened at all. Returns false on an
// error (ec tells which); after a read error `data` holds what was read before it.
bool ReadFileBytes(const std::string& path, std::string& data, std::error_code& ec, bool& opened);
// The same into a buffer whose room is not cleared first (a catalog's texts are packed in place).
bool ReadFileBytes(const std::string& path, TextBytes& data, std::error_code& ec, bool& opened);

// What tells one state of a file from another without reading it: which file it is (device and
// inode, or on Windows volume serial number and file index), its size and its modification time.
struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t file = 0;
    std::uint64_t size = 0;
    std::int64_t modified = 0;  // nanoseconds, or as fine as the system keeps them
    bool operator==(const FileStamp&) const = default;
};
// The stamp of the regular file at the path; nothing when there is none.
std::optional<FileStamp> StampOfFile(const std::string& path);

// True when a file exists at the path and its owner may not write it.
bool IsReadOnlyFile(const std::string& path);

// Puts `content` in place of the file at `path` without ever leaving a half-written file there:
// a new file is written and synced beside it, takes over the old file's permissions, and is
// renamed over it. A read-only file is never replaced (permission_denied), even for a user who
// could override the permission; a link is kept and the file it names is replaced. Where the
// folder refuses a new file, an existing file is rewritten in place (truncated, written, synced).
bool ReplaceFileContent(const std::string& path, std::string_view content, std::error_code& ec);

// A file's content handed over in pieces, in order: the function calls `write` with every piece
// and stops once it returns false. A large file is then written without being built whole in
// memory first.
using ContentPieces = std::function<void(const std::function<bool(std::string_view piece)>& write)>;
bool ReplaceFileContent(const std::string& path, const ContentPieces& content, std::error_code& ec);

// Removes what replacements of the file at `path` left beside it when they were cut short (the
// process killed between creating the new file and renaming it): files named like the file plus
// ".tmp-" and one to eight upper-case hex digits. Only the file's own owner may call it. Names it
// cannot read are passed over; it never throws.
void RemoveLeftoverReplacements(const std::string& path);
