/*
 * Keeps copies of the files a program changes in its mounted folders, and puts them back on
 * request. The caller takes one NoteFolders before a run and one after it; TakeSnapshot compares
 * the two and hands the differences to WriteSnapshot, which adds them to the newest snapshot's
 * files. A snapshot is built in a temporary folder and gets its final name by a rename once its
 * files and manifest are written. Listing, pruning and restoring find snapshots by that name and
 * trust only manifests that parse. RestoreSnapshot first snapshots the files it will replace. On
 * Windows the functions that touch snapshots are stubs.
 */
#include "core/SaveSnapshots.h"

#include <algorithm>
#include <charconv>
#include <ctime>
#include <filesystem>
#include <map>
#include <set>
#include <system_error>
#include <tuple>
#include <utility>

#include "core/EntryFolder.h"
#include "core/GogGame.h"
#include "core/Texts.h"
#include "core/TextUtil.h"

#ifndef _WIN32
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

// A manifest larger than this is no manifest of ours (20,000 files of long names fit in 8 MB).
constexpr std::size_t kMaxManifestBytes = 8u << 20;

// The folder as a mount names it, without "." and ".." steps or a final separator.
std::string NormalFolder(const std::string& folder) {
    // Both sides of a folder comparison go through here, so "/games/./x/" and "/games/x" count as
    // one folder. The loop stops at one character so that the root "/" stays.
    std::string normal = fs::path(folder).lexically_normal().generic_string();
    while (normal.size() > 1 && normal.back() == '/') normal.pop_back();
    return normal;
}

// A host folder the manifest can hold: absolute, one line, no tab.
bool IsManifestFolder(std::string_view folder) {
    // A tab or line break in the folder would split its manifest line into other fields. The
    // explicit length 4 makes the NUL one of the characters searched for.
    return !folder.empty() && fs::path(std::string(folder)).is_absolute() &&
           folder.find_first_of(std::string_view("\t\r\n\0", 4)) == std::string_view::npos;
}

// Accepts one spelling per number: no sign, no space, no leading zero except "0" itself. At most
// 19 digits pass, and the largest such number is below 2^64, so the value cannot overflow.
bool ParseNumber(std::string_view text, std::uint64_t& value) {
    if (text.empty() || text.size() > 19 || (text.size() > 1 && text[0] == '0')) return false;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

// The result has at least one field, an empty one for an empty line, so callers may read fields[0]
// without a check. The views point into the caller's text.
std::vector<std::string_view> SplitTabs(std::string_view line) {
    std::vector<std::string_view> fields;
    for (;;) {
        const std::size_t tab = line.find('\t');
        fields.push_back(line.substr(0, tab));
        if (tab == std::string_view::npos) return fields;
        line.remove_prefix(tab + 1);
    }
}

// Parses "YYYY-MM-DD HH-MM-SS" and " <n>"; nothing for any other name.
std::optional<std::pair<std::int64_t, int>> ParseSnapshotName(std::string_view name) {
    // The date and time take exactly 19 characters; only a sequence suffix may follow.
    if (name.size() < 19) return std::nullopt;
    const auto digits = [&](std::size_t at, std::size_t count, int& value) {
        value = 0;
        for (std::size_t i = at; i < at + count; ++i) {
            if (name[i] < '0' || name[i] > '9') return false;
            value = value * 10 + (name[i] - '0');
        }
        return true;
    };
    int year, month, day, hour, minute, second;
    // Only the digits are checked here. The separators at positions 4, 7, 10, 13 and 16 and the
    // ranges of the numbers are left to the comparison at the end.
    if (!digits(0, 4, year) || !digits(5, 2, month) || !digits(8, 2, day) || !digits(11, 2, hour) ||
        !digits(14, 2, minute) || !digits(17, 2, second))
        return std::nullopt;
    // A name without a suffix is the first snapshot of its second, so " 1" is refused below and
    // numbering in names starts at " 2".
    int sequence = 1;
    if (name.size() > 19) {
        std::uint64_t n = 0;
        // 26 characters leave room for the space and six digits, so the number fits an int.
        if (name[19] != ' ' || name.size() > 26 || !ParseNumber(name.substr(20), n) || n < 2) return std::nullopt;
        sequence = static_cast<int>(n);
    }
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
#ifdef _WIN32
    // The fields are read as UTC because SnapshotFolderName writes UTC; a local time reading would
    // shift the time and make the comparison below fail.
    const std::int64_t time = _mkgmtime(&tm);
#else
    // The conversion carries excess over instead of failing: a 30th of February becomes a day in
    // March, whose name then differs from the one given.
    const std::int64_t time = ::timegm(&tm);
#endif
    // Only the name the time gives back is a snapshot's (no 13th month, no 61st second).
    if (SnapshotFolderName(time, sequence) != name) return std::nullopt;
    return std::make_pair(time, sequence);
}

}  // namespace

// ---- the mounted folders --------------------------------------------------------------------

std::vector<std::string> MountedFoldersOfLines(const std::vector<std::string>& lines) {
    // Keeps the order of first mention and drops repeats. For example "@mount c /games/x -t
    // overlay" yields "/games/x", while the same line with "-t cdrom" yields nothing.
    std::vector<std::string> folders;
    for (const std::string& line : lines) {
        const std::vector<std::string> words = SplitCommandLine(Trim(line));
        // A usable line needs the command, the drive and the folder.
        if (words.size() < 3) continue;
        std::string_view command = words[0];
        while (!command.empty() && command.front() == '@') command.remove_prefix(1);
        const std::string& drive = words[1];
        const bool letter = drive.size() == 1 && UpperAsciiLetter(drive[0]) >= 'A' && UpperAsciiLetter(drive[0]) <= 'Z';
        // A word starting with "-" in the folder's place is an option, so such a line names no
        // folder there.
        if (UpperAscii(command) != "MOUNT" || !letter || words[2].starts_with('-')) continue;
        std::string type;
        // Options are looked for after the folder only, and the last -T wins. The bound k + 1
        // leaves out a final -T that has no value.
        for (std::size_t k = 3; k + 1 < words.size(); ++k)
            if (UpperAscii(words[k]) == "-T") type = UpperAscii(words[k + 1]);
        // A CD or floppy drive over a folder is read-only to the game.
        if (!type.empty() && type != "DIR" && type != "OVERLAY") continue;
        // A relative folder would depend on the current folder of the process, and the manifest
        // takes absolute ones only.
        if (!fs::path(words[2]).is_absolute()) continue;
        std::string folder = NormalFolder(words[2]);
        if (std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(std::move(folder));
    }
    return folders;
}

// Asks MakeConfigBlock for the block a run would get, so the noted folders follow from the same
// mount lines. The program's parameters are left empty because only the mounts matter here.
std::vector<std::string> MountedFolders(const std::string& executablePath, const RunConfigOptions& options) {
    return MountedFoldersOfLines(MakeConfigBlock(executablePath, std::string(), options));
}

// The rule for each file path in a manifest: names joined by single slashes, none of them "." or
// "..", so that joining it to a folder cannot lead out of that folder by its spelling. Links are
// dealt with separately, when the path is opened.
bool IsSafeRelativePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.back() == '/') return false;
    // Tab and line breaks would break the manifest's lines. The length 6 includes the NUL.
    if (path.find_first_of(std::string_view("\\:\t\r\n\0", 6)) != std::string_view::npos) return false;
    // For "a//b" the second turn sees an empty name and refuses the path. After the last name,
    // start becomes size + 1, which ends the loop.
    for (std::size_t start = 0; start <= path.size();) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        const std::string_view name = path.substr(start, end - start);
        if (name.empty() || name == "." || name == "..") return false;
        start = end + 1;
    }
    return true;
}

// ---- the manifest ---------------------------------------------------------------------------

std::optional<SnapshotManifest> ParseSnapshotManifest(std::string_view bytes) {
    // Folder lines "<number> TAB <folder>" come first, then file lines "<number> TAB <path> TAB
    // <size> TAB <0 or 1>". One bad line rejects the whole manifest, while empty input gives an
    // empty manifest.
    SnapshotManifest manifest;
    // The sets hold views into the caller's bytes, which outlive the parse; remove_prefix below
    // moves only the local view.
    std::set<std::pair<std::size_t, std::string_view>> seen;
    std::set<std::string_view> folders;
    while (!bytes.empty()) {
        const std::size_t lf = bytes.find('\n');
        const std::string_view line = bytes.substr(0, lf);
        // The last line may lack its line feed; without this case the count would wrap around from
        // npos.
        bytes.remove_prefix(lf == std::string_view::npos ? bytes.size() : lf + 1);
        const std::vector<std::string_view> fields = SplitTabs(line);
        std::uint64_t number = 0;
        if (!ParseNumber(fields[0], number) || number == 0) return std::nullopt;
        if (fields.size() == 2) {
            // Folders must be numbered 1, 2, 3 in order, before any file and without repeats, so
            // that folder number n is found at index n - 1.
            if (!manifest.files.empty() || number != manifest.folders.size() + 1 || !IsManifestFolder(fields[1]) ||
                !folders.insert(fields[1]).second)
                return std::nullopt;
            manifest.folders.emplace_back(fields[1]);
        } else if (fields.size() == 4) {
            SnapshotFile file;
            file.folder = static_cast<std::size_t>(number);
            // The number is checked against the folders read so far. Other functions index
            // folders[file.folder - 1] without a check and rely on this.
            if (number > manifest.folders.size() || !IsSafeRelativePath(fields[1]) ||
                !ParseNumber(fields[2], file.size) || (fields[3] != "0" && fields[3] != "1") ||
                !seen.emplace(file.folder, fields[1]).second)
                return std::nullopt;
            file.path = fields[1];
            file.changed = fields[3] == "1";
            manifest.files.push_back(std::move(file));
        } else {
            return std::nullopt;
        }
    }
    return manifest;
}

// The counterpart of ParseSnapshotManifest. It does not check its input: folders and paths must
// already have passed IsManifestFolder and IsSafeRelativePath, or the result will not parse again.
std::string SnapshotManifestBytes(const SnapshotManifest& manifest) {
    std::string bytes;
    for (std::size_t i = 0; i < manifest.folders.size(); ++i)
        bytes += std::to_string(i + 1) + '\t' + manifest.folders[i] + '\n';
    for (const SnapshotFile& file : manifest.files)
        bytes += std::to_string(file.folder) + '\t' + file.path + '\t' + std::to_string(file.size) + '\t' +
                 (file.changed ? "1" : "0") + '\n';
    return bytes;
}

// Ends in a slash, so callers append a snapshot's name directly.
std::string SavesFolderPath(const std::string& entryFolder) {
    std::string folder = entryFolder;
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder + kSavesFolderName + '/';
}

// ParseSnapshotName compares names with this function's output, so a change of format here makes
// existing snapshots disappear from the list.
std::string SnapshotFolderName(std::int64_t time, int sequence) {
    const std::time_t t = static_cast<std::time_t>(time);
    std::tm tm{};
#ifdef _WIN32
    gmtime_s(&tm, &t);
#else
    ::gmtime_r(&t, &tm);
#endif
    char text[80];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d-%02d-%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                  tm.tm_hour, tm.tm_min, tm.tm_sec);
    std::string name = text;
    // The third snapshot of one second ends in " 3"; the first has no suffix.
    if (sequence > 1) name += ' ' + std::to_string(sequence);
    return name;
}

#ifdef _WIN32

// Reads no folder on Windows: each one comes back with both flags false and empty lists. The stubs
// after it report that snapshots are not made, or return empty results.
FolderNote NoteFolders(const std::vector<std::string>& folders, const NoteLimits&) {
    FolderNote note;
    for (const std::string& folder : folders) note.folders.push_back({folder, false, false, {}, {}});
    return note;
}
SnapshotResult TakeSnapshot(const std::string&, const FolderNote&, const FolderNote&, std::int64_t) {
    return {SnapshotResult::Failed, {}, 0, 0, Texts::Tr(Texts::SnapshotsNotMade)};
}
std::vector<SnapshotInfo> ListSnapshots(const std::string&) { return {}; }
std::optional<SnapshotManifest> ReadSnapshotManifest(const std::string&, const std::string&) { return std::nullopt; }
PruneResult PruneSnapshots(const std::string&, std::size_t) { return {}; }
std::uint64_t SnapshotStoreBytes(const std::string&) { return 0; }
RestoreResult RestoreSnapshot(const std::string&, const std::string&, const std::vector<std::string>&, std::int64_t) {
    RestoreResult result;
    result.errorText = Texts::Tr(Texts::SnapshotsNotMade);
    return result;
}

#else

namespace {

// A failure on a path in the user's language: a text of Texts.h with the path and the system's
// words for `error` (errno, read before the lookup runs).
std::string PathError(const char* pattern, const std::string& path, int error = errno) {
    return FormatText(Texts::Tr(pattern), {path, std::generic_category().message(error)});
}

// Owns one file descriptor, with -1 for none, and closes it on destruction. It can be moved but
// not copied, so that two objects never close the same number, which could by then belong to
// another file.
class Fd {
public:
    Fd() = default;
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() { Reset(); }
    Fd(Fd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Fd& operator=(Fd&& other) noexcept {
        // Without this check a self-assignment would close the descriptor it is meant to keep.
        if (this != &other) {
            Reset();
            fd_ = std::exchange(other.fd_, -1);
        }
        return *this;
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int Get() const { return fd_; }
    bool Ok() const { return fd_ >= 0; }
    int Release() { return std::exchange(fd_, -1); }
    void Reset() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_ = -1;
};

// Links in this path are followed, unlike in the functions below, since the folder is the starting
// point given by the caller. O_CLOEXEC keeps the descriptor out of programs started later.
Fd OpenFolder(const std::string& path) { return Fd(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)); }

// The folder holding the relative path's last name, reached from `root` one name at a time without
// following links (with `create`, missing folders are made); `leaf` is the last name. errno tells
// why when the result is not Ok.
Fd OpenParentBelow(int root, std::string_view relative, bool create, std::string& leaf) {
    // Works on a duplicate, because `current` closes its descriptor at each step and the caller's
    // root must stay open. For "1/a/b.sav" it opens "1", then "a", and returns that folder with
    // the leaf "b.sav".
    Fd current(::dup(root));
    for (;;) {
        const std::size_t slash = relative.find('/');
        if (slash == std::string_view::npos) {
            leaf = relative;
            return current;
        }
        const std::string name(relative.substr(0, slash));
        relative.remove_prefix(slash + 1);
        int next = ::openat(current.Get(), name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (next < 0 && errno == ENOENT && create) {
            // EEXIST means that someone else made the name in between; the open that follows
            // decides whether it is a real folder.
            if (::mkdirat(current.Get(), name.c_str(), 0777) != 0 && errno != EEXIST) return Fd();
            next = ::openat(current.Get(), name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        }
        if (next < 0) return Fd();
        // The child is already open here, so the assignment may close its parent.
        current = Fd(next);
    }
}

// The regular file at the relative path below `root`, opened for reading without following links.
Fd OpenFileBelow(int root, std::string_view relative) {
    std::string leaf;
    const Fd parent = OpenParentBelow(root, relative, false, leaf);
    if (!parent.Ok()) return Fd();
    // O_NONBLOCK keeps the open from waiting on a pipe without a writer, and O_NOCTTY keeps a
    // terminal from becoming the process's own. Both kinds are then refused by the check for a
    // regular file.
    Fd file(::openat(parent.Get(), leaf.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    struct stat status {};
    if (!file.Ok()) return file;
    if (::fstat(file.Get(), &status) != 0) return Fd();
    if (!S_ISREG(status.st_mode)) {
        // Nothing has failed in the system at this point, so errno is set by hand to give the
        // caller's message a reason.
        errno = EINVAL;
        return Fd();
    }
    return file;
}

// Copies the open file to `to`; the bytes written, or nothing (errno set).
std::optional<std::uint64_t> CopyFd(int from, int to) {
    // An empty file is a success that returns 0, so callers must test the optional and not the
    // number.
    char buffer[1 << 16];
    std::uint64_t total = 0;
    for (;;) {
        const ssize_t n = ::read(from, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        if (n == 0) break;
        // write may take fewer bytes than offered; the loop sends the rest.
        for (ssize_t done = 0; done < n;) {
            const ssize_t w = ::write(to, buffer + done, static_cast<std::size_t>(n - done));
            if (w < 0 && errno == EINTR) continue;
            if (w < 0) return std::nullopt;
            done += w;
        }
        total += static_cast<std::uint64_t>(n);
    }
    // The data must be on disk before the caller renames the file or its folder into place,
    // otherwise a crash could leave the final name with missing content.
    if (::fsync(to) != 0) return std::nullopt;
    return total;
}

// ---- the note ---------------------------------------------------------------------------------

// Walks the open folder (taken over); false once more than maxFiles regular files were seen.
bool WalkFolder(int fd, std::string& prefix, NotedFolder& out, const NoteLimits& limits, std::size_t& count) {
    // fdopendir takes the descriptor over on success, so closedir closes it; on failure it is
    // closed here and the folder counts as empty.
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return true;
    }
    bool within = true;
    while (const dirent* item = ::readdir(dir)) {
        const char* name = item->d_name;
        // Skips only "." and ".."; other names with a leading dot are noted like any file.
        if (name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0))) continue;
        unsigned char type = item->d_type;
        struct stat status {};
        bool stated = false;
        // Some file systems do not report a type, and a regular file needs its size and time
        // anyway. Folders with a known type are spared the call.
        if (type == DT_UNKNOWN || type == DT_REG) {
            if (::fstatat(::dirfd(dir), name, &status, AT_SYMLINK_NOFOLLOW) != 0) continue;
            stated = true;
            // Whatever is neither a file nor a folder is filed under DT_LNK, which no branch below
            // handles, so links, pipes and devices are left out.
            type = S_ISREG(status.st_mode) ? DT_REG : S_ISDIR(status.st_mode) ? DT_DIR : DT_LNK;
        }
        if (type == DT_DIR) {
            const int child = ::openat(::dirfd(dir), name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (child < 0) continue;  // a folder not to be read is passed over
            // One string serves the whole recursion: "a/" grows to "a/b/" for the child and is cut
            // back to "a/" afterwards.
            const std::size_t had = prefix.size();
            prefix += name;
            prefix += '/';
            within = WalkFolder(child, prefix, out, limits, count);
            prefix.resize(had);
            if (!within) break;
        } else if (type == DT_REG && stated) {
            // The count runs across all subfolders and includes files that are skipped below, so
            // it bounds the work of the walk and not just the length of the list.
            if (++count > limits.maxFiles) {
                within = false;
                break;
            }
            std::string path = prefix + name;
            // Such a file is reported as skipped instead of dropped silently; a name with a colon
            // or backslash, for instance, could not be read back from a manifest.
            if (static_cast<std::uint64_t>(status.st_size) > limits.maxFileBytes || !IsSafeRelativePath(path)) {
                out.skipped.push_back(std::move(path));
                continue;
            }
            // The time is kept in nanoseconds so that two writes within one second can still be
            // told apart.
            out.files.push_back({std::move(path), static_cast<std::uint64_t>(status.st_size),
                                 static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec});
        }
    }
    ::closedir(dir);
    return within;
}

// ---- writing a snapshot -----------------------------------------------------------------------

struct SavedFile {
    // False means the file comes from the previous snapshot, true that it is copied from the host,
    // in which case the size is known only after the copy.
    bool changed = false;
    std::uint64_t size = 0;
    std::size_t oldFolder = 0;  // the previous snapshot's folder number of an unchanged file
};

// A new snapshot of the save set: the newest snapshot's files plus `changes` (host folder and
// relative path) copied from their folders. `order` gives the first folder numbers.
SnapshotResult WriteSnapshot(const std::string& entryFolder, const std::vector<std::string>& order,
                             const std::vector<std::pair<std::string, std::string>>& changes, std::int64_t time) {
    SnapshotResult result;
    // Set first, so that each early return reports a failure.
    result.outcome = SnapshotResult::Failed;
    const std::string saves = SavesFolderPath(entryFolder);

    std::optional<SnapshotManifest> previous;
    std::string previousName;
    // ListSnapshots sorts the newest first, so the front is the snapshot to build on. Without any,
    // the new one holds the changes alone.
    if (const std::vector<SnapshotInfo> list = ListSnapshots(entryFolder); !list.empty()) {
        previousName = list.front().name;
        previous = ReadSnapshotManifest(entryFolder, previousName);
    }

    // Numbers are given on first use, starting at 1. With the order A, B and a previous snapshot
    // of B, C the result is A=1, B=2, C=3; B's files move from number 1 to 2, which is why
    // SavedFile remembers the old number.
    SnapshotManifest manifest;
    std::map<std::string, std::size_t> numbers;
    const auto numberOf = [&](const std::string& folder) {
        const auto [it, added] = numbers.emplace(folder, manifest.folders.size() + 1);
        if (added) manifest.folders.push_back(folder);
        return it->second;
    };
    for (const std::string& folder : order)
        if (IsManifestFolder(folder)) numberOf(folder);
    // The previous files go in first and the changes overwrite entries with the same key. A file
    // since deleted from its folder therefore stays in the save set. The map's order is also the
    // order of the manifest.
    std::map<std::pair<std::size_t, std::string>, SavedFile> files;
    if (previous)
        for (const SnapshotFile& file : previous->files)
            files[{numberOf(previous->folders[file.folder - 1]), file.path}] = {false, file.size, file.folder};
    for (const auto& [folder, path] : changes)
        if (IsManifestFolder(folder) && IsSafeRelativePath(path)) files[{numberOf(folder), path}] = {true, 0, 0};

    std::error_code ec;
    fs::create_directories(saves, ec);
    const Fd savesFd = OpenFolder(saves);
    if (!savesFd.Ok()) {
        result.errorText = PathError(Texts::CannotMakeFolder, saves);
        return result;
    }
    // This name does not parse as a snapshot's, so an unfinished folder is not listed. It lies
    // beside the snapshots so that the final rename stays within one file system. mkdtemp fills in
    // the X's in place.
    std::string temporary = saves + ".new-XXXXXX";
    if (!::mkdtemp(temporary.data())) {
        result.errorText = PathError(Texts::CannotWriteIn, saves);
        return result;
    }
    // The message is built by the caller before this body runs, so removing the folder cannot
    // disturb the errno it describes.
    const auto fail = [&](std::string why) {
        std::error_code ignored;
        fs::remove_all(temporary, ignored);
        result.errorText = std::move(why);
        return result;
    };
    const Fd newFd = OpenFolder(temporary);
    const Fd previousFd = previous ? OpenFolder(saves + previousName) : Fd();
    if (!newFd.Ok()) return fail(PathError(Texts::CannotWriteIn, temporary));
    std::map<std::size_t, Fd> hostFds;
    std::set<std::string> madeFolders;

    for (const auto& [key, saved] : files) {
        const auto& [number, path] = key;
        const std::string inSnapshot = std::to_string(number) + '/' + path;
        // Collects each folder on the way for the syncs below: "2/a/b.sav" adds "2" and "2/a".
        for (std::size_t slash = inSnapshot.find('/'); slash != std::string::npos; slash = inSnapshot.find('/', slash + 1))
            madeFolders.insert(inSnapshot.substr(0, slash));
        std::string leaf;
        const Fd parent = OpenParentBelow(newFd.Get(), inSnapshot, true, leaf);
        if (!parent.Ok()) return fail(PathError(Texts::CannotMakeFolderIn, temporary));
        SnapshotFile entry{number, path, saved.size, saved.changed};
        bool linked = false;
        Fd source;
        if (!saved.changed) {
            const std::string old = std::to_string(saved.oldFolder) + '/' + path;
            std::string oldLeaf;
            const Fd oldParent = OpenParentBelow(previousFd.Get(), old, false, oldLeaf);
            struct stat status {};
            if (!oldParent.Ok() || ::fstatat(oldParent.Get(), oldLeaf.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0 ||
                !S_ISREG(status.st_mode))
                return fail(FormatText(Texts::Tr(Texts::SnapshotLacks), {previousName, old}));
            // The size of the file itself is recorded, not the one the old manifest states.
            entry.size = static_cast<std::uint64_t>(status.st_size);
            // An unchanged file becomes a hard link and costs no further space. Snapshots thus
            // share file content, so a file in a snapshot must not be written in place: that would
            // alter the others too. Where linking fails, the file is copied.
            linked = ::linkat(oldParent.Get(), oldLeaf.c_str(), parent.Get(), leaf.c_str(), 0) == 0;
            if (!linked) source = OpenFileBelow(previousFd.Get(), old);
            if (!linked && !source.Ok()) return fail(PathError(Texts::CannotReadPath, saves + previousName + "/" + old));
        } else {
            Fd& host = hostFds[number];
            // Each host folder is opened at its first changed file and reused for the rest.
            if (!host.Ok()) host = OpenFolder(manifest.folders[number - 1]);
            if (host.Ok()) source = OpenFileBelow(host.Get(), path);
            if (!source.Ok())
                return fail(PathError(Texts::CannotReadPath, manifest.folders[number - 1] + "/" + path));
        }
        if (!linked) {
            const Fd target(::openat(parent.Get(), leaf.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
            if (!target.Ok()) return fail(PathError(Texts::CannotWritePath, temporary + "/" + inSnapshot));
            const std::optional<std::uint64_t> copied = CopyFd(source.Get(), target.Get());
            if (!copied) return fail(PathError(Texts::CannotWritePath, temporary + "/" + inSnapshot));
            // The bytes actually copied count, since the file may have changed size after it was
            // noted.
            entry.size = *copied;
        }
        if (saved.changed) ++result.changedFiles;
        manifest.files.push_back(std::move(entry));
    }

    // The manifest comes after the files because their sizes are settled only by then.
    const std::string bytes = SnapshotManifestBytes(manifest);
    {
        const Fd file(::openat(newFd.Get(), kSnapshotManifestName, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        bool written = file.Ok();
        for (std::size_t done = 0; written && done < bytes.size();) {
            const ssize_t w = ::write(file.Get(), bytes.data() + done, bytes.size() - done);
            if (w < 0 && errno == EINTR) continue;
            // A write of zero bytes counts as a failure, as retrying it could loop without end.
            written = w > 0;
            if (written) done += static_cast<std::size_t>(w);
        }
        if (!written || ::fsync(file.Get()) != 0)
            return fail(PathError(Texts::CannotWritePath, temporary + "/" + kSnapshotManifestName));
    }
    // Syncing a file does not secure its name in the folder, so each folder is synced as well
    // before the rename makes the snapshot visible.
    for (const std::string& folder : madeFolders) {
        const Fd made(::openat(newFd.Get(), folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!made.Ok() || ::fsync(made.Get()) != 0) return fail(PathError(Texts::CannotWritePath, temporary));
    }
    if (::fsync(newFd.Get()) != 0) return fail(PathError(Texts::CannotWritePath, temporary));

    // The bare folder name, because the rename works relative to savesFd.
    const std::string from = temporary.substr(saves.size());
    for (int sequence = 1;; ++sequence) {
        const std::string name = SnapshotFolderName(time, sequence);
        // RENAME_NOREPLACE makes a taken name fail with EEXIST, so an existing snapshot stays
        // untouched and the next sequence number is tried. The search ends at 1000.
        if (::renameat2(savesFd.Get(), from.c_str(), savesFd.Get(), name.c_str(), RENAME_NOREPLACE) == 0) {
            result.name = name;
            break;
        }
        if (errno == EEXIST && sequence < 1000) continue;
        return fail(PathError(Texts::CannotNameSnapshot, saves + name));
    }
    ::fsync(savesFd.Get());
    result.outcome = SnapshotResult::Written;
    result.files = manifest.files.size();
    return result;
}

// The bytes of a small regular file below the open folder, not through links.
std::optional<std::string> ReadSmallBelow(int root, std::string_view relative, std::size_t limit) {
    const Fd file = OpenFileBelow(root, relative);
    if (!file.Ok()) return std::nullopt;
    std::string bytes;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(file.Get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        if (n == 0) return bytes;
        // Checked before appending, so memory use stays within the limit even if the file grows
        // while it is read. A file of exactly the limit passes.
        if (bytes.size() + static_cast<std::size_t>(n) > limit) return std::nullopt;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
}

}  // namespace

FolderNote NoteFolders(const std::vector<std::string>& folders, const NoteLimits& limits) {
    FolderNote note;
    note.folders.reserve(folders.size());
    for (const std::string& folder : folders) {
        // Each folder gets an entry even when it cannot be opened, so the note keeps the order and
        // number of the folders given.
        NotedFolder& noted = note.folders.emplace_back();
        noted.folder = folder;
        const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) continue;
        std::string prefix;
        std::size_t count = 0;
        if (!WalkFolder(fd, prefix, noted, limits, count)) {
            noted.tooLarge = true;
            // A partial list would be misleading in a comparison, so nothing of it is kept.
            noted.files.clear();
            noted.skipped.clear();
            continue;
        }
        noted.noted = true;
        // TakeSnapshot searches this list by bisection and needs it sorted by path.
        std::sort(noted.files.begin(), noted.files.end(),
                  [](const NotedFile& a, const NotedFile& b) { return a.path < b.path; });
    }
    return note;
}

SnapshotResult TakeSnapshot(const std::string& entryFolder, const FolderNote& before, const FolderNote& after,
                            std::int64_t time) {
    std::vector<std::string> order;
    std::vector<std::pair<std::string, std::string>> changes;
    for (const NotedFolder& now : after.folders) {
        // Folders without a usable note still take part in the numbering of the snapshot.
        order.push_back(now.folder);
        // Only a completed earlier note will do; against a missing one, each file would look new.
        const auto was = std::find_if(before.folders.begin(), before.folders.end(),
                                      [&](const NotedFolder& f) { return f.folder == now.folder && f.noted; });
        if (!now.noted || was == before.folders.end() || !IsManifestFolder(now.folder)) continue;
        for (const NotedFile& file : now.files) {
            const auto old = std::lower_bound(was->files.begin(), was->files.end(), file.path,
                                              [](const NotedFile& f, const std::string& p) { return f.path < p; });
            // A file counts as changed when it is new or when its size or time differs; contents
            // are not compared. Deleted files are not looked for.
            if (old == was->files.end() || old->path != file.path || old->size != file.size ||
                old->modified != file.modified)
                changes.emplace_back(now.folder, file.path);
        }
    }
    // Without changes nothing is written, not even the saves folder.
    if (changes.empty()) return {};
    return WriteSnapshot(entryFolder, order, changes, time);
}

std::vector<SnapshotInfo> ListSnapshots(const std::string& entryFolder) {
    std::vector<SnapshotInfo> list;
    const Fd saves = OpenFolder(SavesFolderPath(entryFolder));
    if (!saves.Ok()) return list;
    // The directory stream gets a duplicate because closedir closes its descriptor, while `saves`
    // is still needed for reading the manifests.
    DIR* dir = ::fdopendir(::dup(saves.Get()));
    if (!dir) return list;
    while (const dirent* item = ::readdir(dir)) {
        // This also passes over the ".new-" and ".old-" folders of unfinished work.
        const std::optional<std::pair<std::int64_t, int>> stamp = ParseSnapshotName(item->d_name);
        if (!stamp) continue;
        const std::optional<std::string> bytes =
            ReadSmallBelow(saves.Get(), std::string(item->d_name) + '/' + kSnapshotManifestName, kMaxManifestBytes);
        const std::optional<SnapshotManifest> manifest = bytes ? ParseSnapshotManifest(*bytes) : std::nullopt;
        if (!manifest) continue;
        SnapshotInfo info{item->d_name, stamp->first, stamp->second, manifest->files.size(), 0};
        // Adds full file sizes, including content shared with other snapshots, so the sum over a
        // list can exceed what SnapshotStoreBytes finds on disk.
        for (const SnapshotFile& file : manifest->files) info.bytes += file.size;
        list.push_back(std::move(info));
    }
    ::closedir(dir);
    // Newest first, as WriteSnapshot and PruneSnapshots expect. The sequence is compared as a
    // number, so " 10" counts as newer than " 9", which sorting by name would reverse.
    std::sort(list.begin(), list.end(), [](const SnapshotInfo& a, const SnapshotInfo& b) {
        return std::tie(a.time, a.sequence) > std::tie(b.time, b.sequence);
    });
    return list;
}

std::optional<SnapshotManifest> ReadSnapshotManifest(const std::string& entryFolder, const std::string& name) {
    // Only a well-formed name gets joined to the path, which rules out names with slashes or "..".
    if (!ParseSnapshotName(name)) return std::nullopt;
    const Fd saves = OpenFolder(SavesFolderPath(entryFolder));
    if (!saves.Ok()) return std::nullopt;
    const std::optional<std::string> bytes =
        ReadSmallBelow(saves.Get(), name + '/' + kSnapshotManifestName, kMaxManifestBytes);
    return bytes ? ParseSnapshotManifest(*bytes) : std::nullopt;
}

PruneResult PruneSnapshots(const std::string& entryFolder, std::size_t keep) {
    PruneResult result;
    const std::vector<SnapshotInfo> list = ListSnapshots(entryFolder);
    const std::string saves = SavesFolderPath(entryFolder);
    // A keep of 0 is treated as 1, so the newest snapshot stays. With five snapshots and a keep of
    // 3, those at index 3 and 4 go.
    for (std::size_t i = std::max<std::size_t>(keep, 1); i < list.size(); ++i) {
        // Out of the list's sight first, so that a removal cut short leaves no half snapshot.
        const std::string gone = saves + ".old-" + list[i].name;
        std::error_code ec;
        // Clears what an earlier interrupted removal of the same snapshot left, as the rename
        // fails onto a folder that is not empty. The rename then sets ec anew.
        fs::remove_all(gone, ec);
        fs::rename(saves + list[i].name, gone, ec);
        if (!ec) fs::remove_all(gone, ec);
        if (ec) {
            // Only the first failure is reported, but the remaining snapshots are still tried.
            if (result.errorText.empty())
                result.errorText = FormatText(Texts::Tr(Texts::CannotRemovePath), {saves + list[i].name, ec.message()});
            continue;
        }
        ++result.removed;
    }
    return result;
}

std::uint64_t SnapshotStoreBytes(const std::string& catalogFile) {
    std::uint64_t bytes = 0;
    // Hard-linked files share device and inode and are counted once: a 1 MB file linked into five
    // snapshots adds 1 MB.
    std::set<std::pair<dev_t, ino_t>> seen;
    std::error_code ec;
    for (fs::directory_iterator entry(EntryFoldersRoot(catalogFile), ec), end; !ec && entry != end; entry.increment(ec)) {
        const fs::path saves = entry->path() / kSavesFolderName;
        // Has its own error code so that an entry without a saves folder does not end the outer
        // loop.
        std::error_code walkError;
        for (fs::recursive_directory_iterator it(saves, fs::directory_options::skip_permission_denied, walkError), last;
             !walkError && it != last; it.increment(walkError)) {
            struct stat status {};
            if (::lstat(it->path().c_str(), &status) != 0 || !S_ISREG(status.st_mode)) continue;
            if (seen.emplace(status.st_dev, status.st_ino).second) bytes += static_cast<std::uint64_t>(status.st_size);
        }
    }
    return bytes;
}

RestoreResult RestoreSnapshot(const std::string& entryFolder, const std::string& name,
                              const std::vector<std::string>& mountedFolders, std::int64_t time) {
    RestoreResult result;
    const std::optional<SnapshotManifest> manifest = ReadSnapshotManifest(entryFolder, name);
    if (!manifest) {
        result.errorText = FormatText(Texts::Tr(Texts::SnapshotUnreadable), {name});
        return result;
    }
    // Both sides are normalized for the comparison, but `order` keeps the manifest's own spelling,
    // which the lookups below compare against.
    std::vector<std::string> mounted;
    for (const std::string& folder : mountedFolders) mounted.push_back(NormalFolder(folder));
    std::vector<std::string> order;
    for (const std::string& folder : manifest->folders)
        if (std::find(mounted.begin(), mounted.end(), NormalFolder(folder)) != mounted.end()) order.push_back(folder);

    std::vector<const SnapshotFile*> todo;
    std::vector<std::pair<std::string, std::string>> replaced;
    std::map<std::size_t, Fd> hostFds;
    for (const SnapshotFile& file : manifest->files) {
        const std::string& folder = manifest->folders[file.folder - 1];
        if (std::find(order.begin(), order.end(), folder) == order.end()) {
            // A folder that is no longer mounted is not written to; its files are reported to the
            // caller instead.
            result.passedOver.push_back(folder + "/" + file.path);
            continue;
        }
        todo.push_back(&file);
        Fd& host = hostFds[file.folder];
        if (!host.Ok()) host = OpenFolder(folder);
        // Only files that exist now and can be read need an undo copy; for a missing one there is
        // nothing to keep.
        if (host.Ok() && OpenFileBelow(host.Get(), file.path).Ok()) replaced.emplace_back(folder, file.path);
    }
    // The undo snapshot must be complete before the first file is replaced. If it fails, the
    // restore ends with the host folders unchanged.
    if (!replaced.empty()) {
        const SnapshotResult undo = WriteSnapshot(entryFolder, order, replaced, time);
        if (undo.outcome != SnapshotResult::Written) {
            result.errorText = FormatText(Texts::Tr(Texts::RestoreNotKept), {undo.errorText});
            return result;
        }
        result.undoName = undo.name;
    }

    const std::string snapshot = SavesFolderPath(entryFolder) + name;
    const Fd snapshotFd = OpenFolder(snapshot);
    // Stops at the first failure. Files restored up to then stay restored, and undoName, when set,
    // names the snapshot that holds what they replaced.
    for (const SnapshotFile* file : todo) {
        const std::string& folder = manifest->folders[file->folder - 1];
        const std::string target = folder + "/" + file->path;
        const Fd source = snapshotFd.Ok() ? OpenFileBelow(snapshotFd.Get(), std::to_string(file->folder) + '/' + file->path) : Fd();
        if (!source.Ok()) {
            result.errorText = PathError(Texts::CannotReadPath, snapshot + "/" + std::to_string(file->folder) + "/" + file->path);
            return result;
        }
        Fd& host = hostFds[file->folder];
        // The mounted folder itself must exist; only missing folders below it are made.
        if (!host.Ok()) host = OpenFolder(folder);
        std::string leaf;
        const Fd parent = host.Ok() ? OpenParentBelow(host.Get(), file->path, true, leaf) : Fd();
        if (!parent.Ok()) {
            result.errorText = PathError(Texts::CannotWritePath, target);
            return result;
        }
        struct stat old {};
        const bool existed = ::fstatat(parent.Get(), leaf.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(old.st_mode);
        std::string temporary;
        Fd written;
        // The new content goes to a temporary file in the target's own folder. Only a taken name
        // leads to another attempt; other errors end the loop.
        for (int attempt = 0; attempt < 100 && !written.Ok(); ++attempt) {
            temporary = ".qv-restore-" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
            written = Fd(::openat(parent.Get(), temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
            if (!written.Ok() && errno != EEXIST) break;
        }
        // The steps run in this order and stop at the first failure. The old file's permission
        // bits are set before the rename, so the target changes in one step from the old file to
        // the finished new one. A copied length of 0 still counts as success.
        const bool copied = written.Ok() && CopyFd(source.Get(), written.Get()) &&
                            (!existed || ::fchmod(written.Get(), old.st_mode & 07777) == 0) &&
                            ::renameat(parent.Get(), temporary.c_str(), parent.Get(), leaf.c_str()) == 0;
        if (!copied) {
            // Saved first, because the unlinkat below may overwrite errno.
            const int error = errno;
            if (written.Ok()) ::unlinkat(parent.Get(), temporary.c_str(), 0);
            result.errorText = PathError(Texts::CannotWritePath, target, error);
            return result;
        }
        ++result.restored;
    }
    result.ok = true;
    return result;
}

#endif
