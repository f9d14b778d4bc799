// Games that come as archives (ZIP, 7z, RAR, LHA/LZH, tar variants, through libarchive): each is
// unpacked into a new folder of the games folder, named after the archive. Every entry is checked
// before anything is written, so a hostile archive installs nothing; the unpacking goes into a
// hidden folder beside the new one, which takes its name only at the end, so that a cancel, a
// failure or a crash leaves no half-unpacked game behind.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct ProgramCandidate;

// An archive by its name's ending, in any letter case: .zip, .7z, .rar, .lha, .lzh, .arj, .tar
// and the compressed tars (.tar.gz, .tgz, .tar.bz2, .tbz2, .tar.xz, .txz, .tar.zst).
bool IsArchiveName(std::string_view fileName);
// The archive's file name without folder and without that ending ("Doom v1.9.zip" gives
// "Doom v1.9"); the whole name when it has no such ending.
std::string ArchiveFolderName(std::string_view archivePath);

// An entry name as letters (UTF-8): a name that is valid UTF-8 as it is, else one of old DOS
// tools read as code page 437.
std::string NameAsLetters(std::string_view raw);

// The parts of an entry's path below the game's folder ("/" and "\" both separate, "." and empty
// parts dropped; the unpacking makes each one a ReadableName); nothing when the path leaves the
// folder (absolute, a drive letter, "..") or names no file at all.
std::optional<std::vector<std::string>> EntryPathParts(std::string_view letters);
// A name the file system can hold: control characters (and on Windows <>:"/\|?* and trailing
// dots and blanks) become "_", and a name longer than 255 bytes is cut, keeping its extension,
// at a whole character.
std::string ReadableName(std::string_view name);
// True when a symbolic link at `linkParts` (its own path below the game's folder) with this target
// names a place inside the folder: a relative target whose ".." parts all come first and climb no
// higher than the link's own folder.
bool LinkStaysInside(const std::vector<std::string>& linkParts, std::string_view target);

// The unpacked-size guard: over either limit, the unpacking asks first.
inline constexpr std::uint64_t kUnpackSizeLimit = 8ull * 1024 * 1024 * 1024;
inline constexpr std::uint64_t kUnpackRatioLimit = 1000;

struct UnpackProgress {
    std::uint64_t bytesDone = 0;   // unpacked so far
    std::uint64_t bytesTotal = 0;  // what the archive says it holds
    std::uint64_t entries = 0;     // entries written so far
};

enum class UnpackOutcome {
    Installed,       // the game's folder is in place
    Cancelled,       // nothing is left
    TooLarge,        // over the size guard: nothing was written; ask, then unpack with allowLarge
    Refused,         // an entry would leave the folder or is a device: nothing was written
    Damaged,         // not an archive, truncated or corrupt: nothing is left
    Encrypted,       // needs a password: nothing is left
    Failed,          // the disk refused (no room, no right to write): nothing is left
};

struct UnpackResult {
    UnpackOutcome outcome = UnpackOutcome::Failed;
    std::string folder;    // Installed: the game's new folder
    std::string message;   // what went wrong, in words (the entry named), for all but Installed
    std::uint64_t unpackedSize = 0;  // the entries' sizes as the archive gives them
    std::uint64_t archiveSize = 0;
    // Entries whose names the disk could not hold as they were: the name in the archive (as
    // letters) and the path it was written to, below the folder.
    std::vector<std::pair<std::string, std::string>> renamed;
};

struct UnpackOptions {
    bool allowLarge = false;  // the user agreed to unpack past the size guard
    std::uint64_t sizeLimit = kUnpackSizeLimit;
    std::uint64_t ratioLimit = kUnpackRatioLimit;
};

// Unpacks the archive into a new folder of `gamesFolder` (made when missing), named after the
// archive with " (2)", " (3)"... added when that name is taken. When everything in the archive
// lies in one top folder, the game's folder gets that folder's contents. Two passes: the first
// reads the entries' headers and refuses the archive for any path leaving the folder, a link
// pointing out, a hard link to no file before it, a device, FIFO or socket, an encrypted entry,
// or sizes over the guard; the second writes the entries into a hidden folder
// (".quorvane-unpack-<process>-<n>") that is renamed into place at the end, or removed on any
// failure and on cancel. Such folders left by a process that is gone are removed first.
// `progress` (may be empty) is called now and then from the unpacking thread; `cancel` is read
// as often. Never throws.
UnpackResult UnpackArchive(const std::string& archivePath, const std::string& gamesFolder,
                           const UnpackOptions& options, const std::atomic<bool>& cancel,
                           const std::function<void(const UnpackProgress&)>& progress = {});

// The first pass alone over an archive held in memory: the outcome is Installed when the archive
// would be unpacked (folder empty), and `renamed` lists the paths each entry would take. For the
// fuzz target and tests of hostile archives.
UnpackResult CheckArchiveBytes(std::string_view bytes, const UnpackOptions& options = {});

// A game folder that holds one CD image and no DOS program: an .iso, or a .cue or .ins sheet (with
// its bin or .gog tracks); the sheet's or image's path, else nothing.
std::optional<std::string> SingleCdImage(const std::string& folder);
// The entry of such a game: named `name`, its program the image, its options mounting the image
// as drive D and starting there.
ProgramCandidate CdImageCandidate(const std::string& name, const std::string& image);
