// Snapshots of an entry's saved games: the host folders a run mounts are noted before and after
// the run, and the files the run created or changed are kept in apps.d/<key>/saves/<time>/, each
// snapshot holding the entry's whole save set so far (files unchanged since the snapshot before
// are hard links into it). A snapshot can be put back over the game folders.
//
// A snapshot folder:
//   saves/2027-01-02 10-40-00/          the time of the run's end in UTC; " 2", " 3" for more in
//     snapshot.txt                      the same second
//     1/SAVES/GAME1.SAV                 the files of the first folder of the manifest, and so on
// snapshot.txt, lines ending in LF:
//   <n> TAB <host folder>               each folder, numbered from 1
//   <n> TAB <relative path> TAB <size> TAB <1 when changed by that run, else 0>
//
// POSIX only for now: on Windows the functions do nothing and say so.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/RunConfig.h"

inline constexpr const char* kSavesFolderName = "saves";
inline constexpr const char* kSnapshotManifestName = "snapshot.txt";
inline constexpr std::size_t kSnapshotsKept = 30;

// ---- the mounted folders --------------------------------------------------------------------

// The host folders a run mounts as drives that the game may write: the folders of the run
// configuration's block (MakeConfigBlock: the program's folder or the options' program folder,
// and the "mount <letter> <folder>" lines of the start lines, overlay folders included). Folders
// mounted as CD or floppy drives, images and relative paths are left out; each folder once, in
// the order of its first mount, without a final separator.
std::vector<std::string> MountedFolders(const std::string& executablePath, const RunConfigOptions& options);
// The same over DOS lines as they stand.
std::vector<std::string> MountedFoldersOfLines(const std::vector<std::string>& lines);

// ---- the note of the folders ----------------------------------------------------------------

struct NoteLimits {
    std::uint64_t maxFileBytes = 64ull << 20;  // larger files are skipped
    std::size_t maxFiles = 20000;              // a folder with more is not noted at all
};

struct NotedFile {
    std::string path;  // relative to its folder, "/" between names
    std::uint64_t size = 0;
    std::int64_t modified = 0;  // nanoseconds
    bool operator==(const NotedFile&) const = default;
};

struct NotedFolder {
    std::string folder;
    bool noted = false;    // false: missing, unreadable or too large; files is then empty
    bool tooLarge = false;  // more than maxFiles regular files
    std::vector<NotedFile> files;       // by path, byte order
    std::vector<std::string> skipped;   // over maxFileBytes, or a name a snapshot cannot hold
};

struct FolderNote {
    std::vector<NotedFolder> folders;  // in the order asked
};

// Every regular file below each folder; links are not followed (neither to files nor folders).
FolderNote NoteFolders(const std::vector<std::string>& folders, const NoteLimits& limits = {});

// True for a relative path a snapshot may hold: names separated by "/", none empty, "." or "..",
// no backslash, colon, tab, CR, LF or NUL.
bool IsSafeRelativePath(std::string_view path);

// ---- the manifest ---------------------------------------------------------------------------

struct SnapshotFile {
    std::size_t folder = 0;  // 1-based index into SnapshotManifest::folders
    std::string path;
    std::uint64_t size = 0;
    bool changed = false;
    bool operator==(const SnapshotFile&) const = default;
};

struct SnapshotManifest {
    std::vector<std::string> folders;  // absolute host folders
    std::vector<SnapshotFile> files;
    bool operator==(const SnapshotManifest&) const = default;
};

// Nothing when any line is not as written above: a number that is not 1 more than the folder
// before, a folder that is not absolute or named twice, a file of an unknown folder, an unsafe or
// repeated path, a size that is no number, a flag other than 0 or 1. A last line without LF counts.
std::optional<SnapshotManifest> ParseSnapshotManifest(std::string_view bytes);
std::string SnapshotManifestBytes(const SnapshotManifest& manifest);

// ---- snapshots ------------------------------------------------------------------------------

// The saves folder of an entry folder, with a final separator.
std::string SavesFolderPath(const std::string& entryFolder);
// "YYYY-MM-DD HH-MM-SS" in UTC of seconds since 1970; " <n>" for n > 1.
std::string SnapshotFolderName(std::int64_t time, int sequence = 1);

struct SnapshotResult {
    enum Outcome { Written, NothingChanged, Failed };
    Outcome outcome = NothingChanged;
    std::string name;       // Written: the new snapshot's folder name
    std::size_t changedFiles = 0;
    std::size_t files = 0;  // in the save set
    std::string errorText;  // Failed: why
};

// Compares the notes (a file is changed when it is new or its size or time differs; only folders
// noted both times count) and writes a new snapshot of the whole save set: the newest snapshot's
// files, linked from it when this run left them alone, plus the changed ones copied from their
// folders. Nothing is written when nothing changed. On a failure no snapshot is left half made
// and no older one is touched.
SnapshotResult TakeSnapshot(const std::string& entryFolder, const FolderNote& before, const FolderNote& after,
                            std::int64_t time);

struct SnapshotInfo {
    std::string name;  // the folder name in saves/
    std::int64_t time = 0;
    int sequence = 1;
    std::size_t files = 0;
    std::uint64_t bytes = 0;  // of the save set, as the manifest gives the sizes
};
// Newest first; folders without a readable manifest or a snapshot's name are left out.
std::vector<SnapshotInfo> ListSnapshots(const std::string& entryFolder);
// The manifest of one snapshot; nothing when the name is no snapshot's or the manifest is bad.
std::optional<SnapshotManifest> ReadSnapshotManifest(const std::string& entryFolder, const std::string& name);

struct PruneResult {
    std::size_t removed = 0;
    std::string errorText;  // the first failure, if any
};
// Removes the oldest snapshots until `keep` are left; the newest always stays.
PruneResult PruneSnapshots(const std::string& entryFolder, std::size_t keep = kSnapshotsKept);

// The bytes of every entry's snapshots beside the catalog file; a file linked into several
// snapshots counts once.
std::uint64_t SnapshotStoreBytes(const std::string& catalogFile);

struct RestoreResult {
    bool ok = false;
    std::string undoName;    // the snapshot of the files replaced; empty when none was needed
    std::size_t restored = 0;
    // Files of folders not among the mounted ones: a manifest can name any folder, so only the
    // folders the entry's run mounts are written.
    std::vector<std::string> passedOver;
    std::string errorText;  // the first failure
};
// Puts the snapshot's files back over the folders among `mountedFolders`: first a snapshot of the
// files about to be replaced as they are now (so the restore can be undone), then each file
// written to a new name beside it and renamed over it. Stops at the first failure.
RestoreResult RestoreSnapshot(const std::string& entryFolder, const std::string& name,
                              const std::vector<std::string>& mountedFolders, std::int64_t time);
