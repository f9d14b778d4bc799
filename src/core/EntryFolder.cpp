/*
 * Derives an entry's folder path from a hash of its name and program, and makes, lists and moves
 * such folders on disk. Because the path is computed and stored nowhere, changing either string
 * changes the path. An edited entry therefore needs MoveEntryFolder with both the old and the new
 * strings, or its files stay behind under the old key. Expected failures come back as error codes
 * or outcomes.
 */
#include "core/EntryFolder.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <system_error>

#include <nettle/sha2.h>
#include <nettle/version.h>

#include "core/EntryOptions.h"
#include "core/FileIO.h"
#include "core/FileLocations.h"
#include "core/GameInfo.h"

namespace fs = std::filesystem;

namespace {

// Two digits come from each digest byte, so a key uses the first 8 bytes. StoredEntryKeys tells
// keys by this length, and a change here would leave existing folders unfound.
constexpr std::size_t kKeyDigits = 16;

bool IsFolderSeparator(char c, PathStyle style) { return c == '/' || (style == PathStyle::Windows && c == '\\'); }

}  // namespace

std::string EntryFolderKey(std::string_view name, std::string_view program) {
    // SHA-256 (Nettle's) of the name, a line feed and the program.
    sha256_ctx context;
    sha256_init(&context);
    // The line feed keeps the two strings apart: "ab" with "c" and "a" with "bc" would otherwise
    // hash the same bytes. Empty parts are skipped, as an empty view may hold a null pointer.
    for (const std::string_view bytes : {name, std::string_view("\n"), program})
        if (!bytes.empty()) sha256_update(&context, bytes.size(), reinterpret_cast<const std::uint8_t*>(bytes.data()));
    std::uint8_t digest[SHA256_DIGEST_SIZE];
#if NETTLE_VERSION_MAJOR >= 4
    sha256_digest(&context, digest);  // Nettle 4 always gives the whole digest
#else
    sha256_digest(&context, sizeof digest, digest);
#endif
    constexpr char kHexDigits[] = "0123456789abcdef";
    std::string key(kKeyDigits, '0');
    // An even index takes the high half of a byte and an odd one the low half: a first byte of
    // 0xA7 gives "a", then "7".
    for (std::size_t i = 0; i < kKeyDigits; ++i) key[i] = kHexDigits[(digest[i / 2] >> (i % 2 == 0 ? 4 : 0)) & 0xF];
    return key;
}

std::string EntryFoldersRoot(const std::string& catalogFile, PathStyle style) {
    // "/home/u/list.cat" is cut to "/home/u/". A name without a separator is cut to nothing, which
    // gives a relative "apps.d" folder.
    std::size_t end = catalogFile.size();
    while (end > 0 && !IsFolderSeparator(catalogFile[end - 1], style)) --end;
    const char separator = Separator(style);
    return catalogFile.substr(0, end) + kEntryFoldersName + separator;
}

std::string EntryFolderFor(const std::string& catalogFile, std::string_view name, std::string_view program,
                           PathStyle style) {
    return EntryFoldersRoot(catalogFile, style) + EntryFolderKey(name, program) + Separator(style);
}

bool MakeEntryFolder(const std::string& entryFolder, std::error_code& ec) {
    const std::optional<fs::path> folder = TextPath(entryFolder);
    if (!folder) {
        ec = std::make_error_code(std::errc::invalid_argument);
        return false;
    }
    // create_directories also returns false when the folder is there already, so success is judged
    // by ec alone.
    ec.clear();
    fs::create_directories(*folder, ec);
    return !ec;
}

std::set<std::string> StoredEntryKeys(const std::string& catalogFile, PathStyle style) {
    std::set<std::string> keys;
    const std::optional<fs::path> root = TextPath(EntryFoldersRoot(catalogFile, style));
    if (!root) return keys;
    std::error_code ec;
    // A missing root sets ec at once and gives an empty set; an error while advancing ends the
    // listing with the keys found so far.
    for (fs::directory_iterator it(*root, fs::directory_options::skip_permission_denied, ec), end;
         !ec && it != end; it.increment(ec)) {
        // Kept apart from ec, so that one item that cannot be examined is passed over without
        // ending the loop.
        std::error_code entryError;
        if (!it->is_directory(entryError) || entryError) continue;
        const std::optional<std::string> name = PathText(it->path().filename());
        if (name && name->size() == kKeyDigits) keys.insert(*name);
    }
    return keys;
}

EntryFolderMove MoveEntryFolder(const std::string& catalogFile, const std::string& oldName,
                                const std::string& oldProgram, const std::string& newName,
                                const std::string& newProgram, PathStyle style) {
    EntryFolderMove result;
    result.from = EntryFolderFor(catalogFile, oldName, oldProgram, style);
    result.to = EntryFolderFor(catalogFile, newName, newProgram, style);
    if (result.from == result.to) return result;
    if (!FolderExists(result.from)) {
        result.outcome = EntryFolderMove::NoFolder;
        return result;
    }
    // The final separator comes off because a POSIX path ending in one is resolved through a link,
    // which would hide a dangling link at the target.
    const std::optional<fs::path> from = TextPath(result.from.substr(0, result.from.size() - 1));
    const std::optional<fs::path> to = TextPath(result.to.substr(0, result.to.size() - 1));
    std::error_code ec;
    if (!from || !to) {
        result.outcome = EntryFolderMove::Failed;
        result.errorText = std::make_error_code(std::errc::invalid_argument).message();
        return result;
    }
    // symlink_status looks at the link itself. The test has to precede the rename, since POSIX
    // rename would silently replace an empty folder.
    if (fs::exists(fs::symlink_status(*to, ec))) {
        result.outcome = EntryFolderMove::TargetExists;
        return result;
    }
    fs::rename(*from, *to, ec);
    if (ec) {
        result.outcome = EntryFolderMove::Failed;
        result.errorText = ec.message();
        return result;
    }
    result.outcome = EntryFolderMove::Moved;
    // The moved options and details name their new entry, so that people and tools can tell
    // whose they are. Both are set even when one fails; the first failure is told.
    const std::string optionsError = RenameOptionsEntry(result.to, newName, newProgram);
    const std::string infoError = RenameGameInfoEntry(result.to, newName, newProgram);
    result.errorText = optionsError.empty() ? infoError : optionsError;
    return result;
}
