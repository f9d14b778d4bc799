/*
 * Unpacks a game's archive into a new folder in two passes over the same file. MakePlan reads the
 * headers, refuses what must not be unpacked and lets Placer choose a path for each entry;
 * WriteEntries then reads the archive again and writes entry number n to the path planned for
 * header number n, so both passes must count entries alike. UnpackArchive joins them: it writes
 * into a hidden folder inside the games folder and renames the finished result to its final name,
 * so a failed or cancelled unpacking does not show up as a game. Results travel as an
 * UnpackResult, where Installed stands for success in both passes.
 */
#include "core/ArchiveUnpack.h"

#include "core/ArchiveLibrary.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <system_error>

#ifndef _WIN32
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "core/EntryOptions.h"
#include "core/ProgramScan.h"
#include "core/Texts.h"
#include "core/TextUtil.h"

namespace fs = std::filesystem;

namespace {

// Changes A to Z alone, whatever the locale, so the bytes of UTF-8 characters pass through
// untouched.
char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Folds the case of `text` but not of `end`, so `end` must be given in lower case. "KEEN.ZIP" with
// ".zip" compares from index 8 - 4 = 4.
bool EndsWithNoCase(std::string_view text, std::string_view end) {
    // Without this test the index below would wrap round for a text shorter than the ending.
    if (text.size() < end.size()) return false;
    for (std::size_t i = 0; i < end.size(); ++i)
        if (LowerAscii(text[text.size() - end.size() + i]) != end[i]) return false;
    return true;
}

// Longest first, so that ".tar.gz" is cut whole.
constexpr std::array<std::string_view, 17> kArchiveEndings = {
    ".tar.gz", ".tar.bz2", ".tar.xz", ".tar.zst", ".tgz", ".tbz2", ".tbz", ".txz", ".tar",
    ".zip", ".7z", ".rar", ".lha", ".lzh", ".arj", ".cab", ".tzst"};

// Looks at the whole table and keeps the longest match, so the result does not hang on the table's
// order. "game.tar.gz" gives 7, which leaves "game". The name must be longer than the ending: a
// file called just ".zip" gives 0, so cutting the ending cannot leave an empty name.
std::size_t ArchiveEndingLength(std::string_view name) {
    std::size_t best = 0;
    for (const std::string_view end : kArchiveEndings)
        if (end.size() > best && name.size() > end.size() && EndsWithNoCase(name, end)) best = end.size();
    return best;
}

// Strict check, used to decide between UTF-8 and code page 437. The lead byte gives the number of
// following bytes; 0x80 to 0xC1 and anything above 0xF4 cannot start a character. An empty text is
// valid.
bool ValidUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        std::size_t n = 0;
        if (c < 0x80) n = 0;
        else if (c >= 0xC2 && c <= 0xDF) n = 1;
        else if (c >= 0xE0 && c <= 0xEF) n = 2;
        else if (c >= 0xF0 && c <= 0xF4) n = 3;
        else return false;
        // The character would run past the end: with 3 bytes in all, a lead byte at index 1 that
        // wants 2 more gives 1 + 2 >= 3.
        if (i + n >= s.size() && n > 0) return false;
        for (std::size_t k = 1; k <= n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        // Some second bytes are in the general range and still wrong: after 0xE0 and 0xF0 the low
        // ones are overlong forms, after 0xED the high ones are surrogates, and after 0xF4 the
        // high ones lie beyond U+10FFFF.
        if (n >= 2) {
            const auto d = static_cast<unsigned char>(s[i + 1]);
            if ((c == 0xE0 && d < 0xA0) || (c == 0xED && d >= 0xA0) || (c == 0xF0 && d < 0x90) ||
                (c == 0xF4 && d >= 0x90))
                return false;
        }
        i += n + 1;
    }
    return true;
}

// Code page 437's upper half as Unicode.
constexpr std::array<char16_t, 128> kCp437 = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC,
    0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6, 0x00DC, 0x00A2,
    0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310,
    0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C,
    0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559,
    0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580, 0x03B1, 0x00DF,
    0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248, 0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2,
    0x25A0, 0x00A0};

// Writes at most three bytes, which covers the characters of kCp437, its one source besides ASCII.
// U+00E9 becomes 0xC0 | 3 and 0x80 | 0x29, that is C3 A9.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// The parts from EntryPathParts are not empty and hold no slash, so two different lists cannot
// give the same joined text; Placer relies on that for its keys.
std::string JoinParts(const std::vector<std::string>& parts) {
    std::string joined;
    for (const std::string& part : parts) {
        if (!joined.empty()) joined += '/';
        joined += part;
    }
    return joined;
}

// A free name beside the taken ones: "NAME (2).EXT", "NAME (3).EXT"...
std::string NumberedName(const std::string& name, int number) {
    // A short ending stays last so that the file keeps its type: "GAME.EXE" with 2 gives "GAME
    // (2).EXE". The ending may have 5 characters with its dot, so "readme.markdown" becomes
    // "readme.markdown (2)", and a dot at the very start does not count as one.
    const std::size_t dot = name.rfind('.');
    const bool keepExtension = dot != std::string::npos && dot > 0 && name.size() - dot <= 5;
    const std::string stem = keepExtension ? name.substr(0, dot) : name;
    const std::string extension = keepExtension ? name.substr(dot) : std::string();
    return ReadableName(stem + " (" + std::to_string(number) + ")" + extension);
}

enum class EntryKind { Folder, File, HardLink, SymLink };

// What the second pass needs to know of one header. It keeps copies, because the reader's own
// entry does not outlast the pass that read it.
struct PlannedEntry {
    EntryKind kind = EntryKind::File;
    std::string path;    // below the game's folder, "/" separated, as it is written
    std::string target;  // SymLink: the target; HardLink: the planned path of the file it names
    // Seconds since 1970, with meaning only when hasModified is set.
    std::int64_t modified = 0;
    bool hasModified = false;
    bool executable = false;
};

// Carried from the first pass to the second. An entry's index is its header's number, so nothing
// may be left out of `entries`, dropped or sorted.
struct Plan {
    std::vector<PlannedEntry> entries;  // in the archive's order, one per header
    // Sum of the sizes the headers of plain files declare. A header without a size adds nothing,
    // which is one reason why WriteEntries counts the real bytes again.
    std::uint64_t unpackedSize = 0;
    // Pairs of the name in the archive and the path it gets instead.
    std::vector<std::pair<std::string, std::string>> renamed;
};

// Gives every entry its place on the disk: parts the disk cannot hold renamed, and a name that is
// taken (a file where a folder goes, the same file twice) numbered rather than overwritten.
class Placer {
public:
    // The planned path of a folder below the game's folder, made of parts as letters; folders
    // are placed on the way.
    std::string PlaceFolder(const std::vector<std::string>& parts) {
        // The empty path stands for the game's folder itself and is what an empty list gives.
        std::string at;
        for (const std::string& part : parts) at = FolderIn(at, part);
        return at;
    }
    // `parts` must not be empty. Used for files and both kinds of links, so a hard link can in
    // turn be the target of a later one.
    std::string PlaceLeaf(const std::vector<std::string>& parts) {
        std::vector<std::string> folders(parts.begin(), parts.end() - 1);
        const std::string parent = PlaceFolder(folders);
        const std::string given = ReadableName(parts.back());
        // Numbering starts again from the given name each time: "A.TXT", "A (2).TXT", "A (3).TXT",
        // not "A (2) (3).TXT".
        std::string name = given;
        for (int n = 2; taken_.count(Child(parent, name)); ++n) name = NumberedName(given, n);
        const std::string path = Child(parent, name);
        taken_.insert(path);
        // When the archive holds the same name twice, the later place replaces the earlier one
        // here, so a hard link after both means the second file.
        files_[JoinParts(parts)] = path;
        return path;
    }
    // The planned path of the file that an earlier entry put at these parts.
    std::optional<std::string> FileAt(const std::vector<std::string>& parts) const {
        const auto found = files_.find(JoinParts(parts));
        if (found == files_.end()) return std::nullopt;
        return found->second;
    }

private:
    static std::string Child(const std::string& parent, const std::string& name) {
        return parent.empty() ? name : parent + "/" + name;
    }
    // The same name below the same parent gives the same folder again, so entries of one folder
    // stay together. If a file "DATA" came first, "DATA/X" finds that name taken and goes to "DATA
    // (2)/X", and so does the rest of that folder.
    std::string FolderIn(const std::string& parent, const std::string& name) {
        // The key holds the name as given, not the readable one. Two names that become alike once
        // unfit characters are replaced are therefore still two folders, the second one numbered.
        // A NUL cannot occur in a name from the archive, so it separates without doubt.
        const std::string key = parent + '\0' + name;
        if (const auto known = folders_.find(key); known != folders_.end()) return known->second;
        const std::string readable = ReadableName(name);
        std::string chosen = readable;
        for (int n = 2; taken_.count(Child(parent, chosen)); ++n) chosen = NumberedName(readable, n);
        const std::string path = Child(parent, chosen);
        taken_.insert(path);
        folders_[key] = path;
        return path;
    }

    // Folders and leaves share this set, which is how a clash between a file and a folder is
    // noticed.
    std::set<std::string> taken_;
    std::map<std::string, std::string> folders_;  // parent NUL name as given -> planned path
    std::map<std::string, std::string> files_;    // parts as given -> planned path
};

// archive_read_free also closes the reader, so leaving the scope is enough on each way out.
// unique_ptr does not call it for a null pointer.
struct ArchiveCloser {
    void operator()(archive* a) const { la::archive_read_free(a); }
};
using ArchivePtr = std::unique_ptr<archive, ArchiveCloser>;

// Needs a library that has been loaded. Each pass takes a fresh reader, as one that has reached
// the end is not wound back.
ArchivePtr NewReader() {
    ArchivePtr a(la::archive_read_new());
    // Filters are the compressions around an archive, such as the gzip of a .tar.gz; without them
    // only the bare formats could be recognised.
    la::archive_read_support_filter_all(a.get());
    // The formats of games' archives; not "all", which takes mtree files (that name files on the
    // disk) and plain CD images.
    la::archive_read_support_format_zip(a.get());
    la::archive_read_support_format_7zip(a.get());
    la::archive_read_support_format_rar(a.get());
    la::archive_read_support_format_rar5(a.get());
    la::archive_read_support_format_lha(a.get());
    la::archive_read_support_format_tar(a.get());
    la::archive_read_support_format_cab(a.get());
    la::archive_read_support_format_cpio(a.get());
    return a;
}

// libarchive's own words, else `fallback` (a text of Texts.h) in the user's language.
std::string ErrorOf(archive* a, const char* fallback = Texts::ArchiveUnreadable) {
    const char* text = la::archive_error_string(a);
    return text != nullptr && *text != '\0' ? std::string(text) : std::string(Texts::Tr(fallback));
}

// Asks the entry's own mark first. Where the format does not set it, the library's error text is
// searched for the words it uses when it lacks a password.
bool LooksEncrypted(archive* a, archive_entry* entry) {
    if (la::archive_entry_is_encrypted(entry)) return true;
    const char* text = la::archive_error_string(a);
    if (text == nullptr) return false;
    const std::string lower = [&] {
        std::string s(text);
        for (char& c : s) c = LowerAscii(c);
        return s;
    }();
    return lower.find("passphrase") != std::string::npos || lower.find("encrypt") != std::string::npos ||
           lower.find("password") != std::string::npos;
}

UnpackResult Outcome(UnpackOutcome outcome, std::string message) {
    UnpackResult result;
    result.outcome = outcome;
    result.message = std::move(message);
    return result;
}

// The first pass: every header read and checked, nothing written.
UnpackResult MakePlan(archive* a, std::uint64_t archiveSize, const UnpackOptions& options, const std::atomic<bool>* cancel,
                      Plan& plan) {
    // Stops at the first entry that cannot be accepted, so the caller gets either a complete plan
    // with Installed or a reason. The checks come before the entry is placed, and the size limits
    // come last, when the sum is known.
    Placer placer;
    archive_entry* entry = nullptr;
    for (;;) {
        // CheckArchiveBytes passes null here because it cannot be cancelled.
        if (cancel != nullptr && *cancel) return Outcome(UnpackOutcome::Cancelled, Texts::Tr(Texts::UnpackCancelled));
        const int r = la::archive_read_next_header(a, &entry);
        if (r == ARCHIVE_EOF) break;
        // libarchive's codes sink as things get worse: OK is 0, WARN -20, FAILED -25, FATAL -30. A
        // header with a mere warning is thus still used.
        if (r < ARCHIVE_WARN) {
            // `entry` is null until a first header has arrived, and after a fatal error it is not
            // looked at.
            if (entry != nullptr && r != ARCHIVE_FATAL && LooksEncrypted(a, entry))
                return Outcome(UnpackOutcome::Encrypted, Texts::Tr(Texts::ArchiveEncrypted));
            return Outcome(UnpackOutcome::Damaged, FormatText(Texts::Tr(Texts::ArchiveDamagedOrNone), {ErrorOf(a)}));
        }
        const char* rawName = la::archive_entry_pathname(entry);
        // A missing name becomes the empty text, which EntryPathParts turns down and the test for
        // "./" does not let through, so the entry is refused.
        const std::string letters = NameAsLetters(rawName != nullptr ? rawName : "");
        // A folder has no data to decrypt, so a mark on it alone does not stop the unpacking.
        if (LooksEncrypted(a, entry) && la::archive_entry_filetype(entry) != AE_IFDIR)
            return Outcome(UnpackOutcome::Encrypted, FormatText(Texts::Tr(Texts::ArchiveEntryEncrypted), {letters}));
        const auto parts = EntryPathParts(letters);
        if (!parts) {
            // Tells a name that means the folder itself from one that leads outside, as
            // EntryPathParts gives no parts for either. "./" holds nothing but dots and slashes
            // and no "..", so it gets an entry with an empty path, which keeps the plan in step
            // with the headers; "../" is refused.
            if (letters.find_first_not_of("/\\.") == std::string::npos && !letters.empty() &&
                letters.find("..") == std::string::npos) {
                // "./" and the like: the folder itself.
                plan.entries.push_back({EntryKind::Folder, std::string(), {}, 0, false, false});
                la::archive_read_data_skip(a);
                continue;
            }
            return Outcome(UnpackOutcome::Refused, FormatText(Texts::Tr(Texts::ArchiveEntryOutside), {letters}));
        }
        PlannedEntry planned;
        planned.hasModified = la::archive_entry_mtime_is_set(entry) != 0;
        planned.modified = la::archive_entry_mtime(entry);
        // Any of the three execute bits counts, whether for owner, group or others.
        planned.executable = (la::archive_entry_perm(entry) & 0111) != 0;
        const char* hardlink = la::archive_entry_hardlink(entry);
        const auto type = la::archive_entry_filetype(entry);
        // Asked before the type, because a hard link may carry the type of a plain file and would
        // then be planned as one.
        if (hardlink != nullptr && *hardlink != '\0') {
            const auto targetParts = EntryPathParts(NameAsLetters(hardlink));
            // The target is looked up by its name in the archive and kept as its planned path, so
            // it stays right when that file was renamed. It must belong to an earlier entry, since
            // the second pass makes the link on the spot. The lookup comes before the link is
            // placed, so a link that names itself finds nothing and is refused.
            const auto target = targetParts ? placer.FileAt(*targetParts) : std::nullopt;
            if (!target)
                return Outcome(UnpackOutcome::Refused, FormatText(Texts::Tr(Texts::ArchiveHardLinkOutside), {letters}));
            planned.kind = EntryKind::HardLink;
            planned.target = *target;
            planned.path = placer.PlaceLeaf(*parts);
        } else if (type == AE_IFDIR) {
            planned.kind = EntryKind::Folder;
            planned.path = placer.PlaceFolder(*parts);
        } else if (type == AE_IFLNK) {
            const char* target = la::archive_entry_symlink(entry);
            const std::string targetText = target != nullptr ? target : "";
            // The depth may be judged by the archive's parts, because Placer makes exactly one
            // folder of each part and renaming does not change how deep the link lies.
            if (!LinkStaysInside(*parts, targetText))
                return Outcome(UnpackOutcome::Refused, FormatText(Texts::Tr(Texts::ArchiveLinkOutside), {letters}));
            planned.kind = EntryKind::SymLink;
            planned.target = targetText;
            planned.path = placer.PlaceLeaf(*parts);
        } else if (type == AE_IFREG || type == 0) {
            planned.kind = EntryKind::File;
            planned.path = placer.PlaceLeaf(*parts);
            if (la::archive_entry_size_is_set(entry) && la::archive_entry_size(entry) > 0)
                plan.unpackedSize += static_cast<std::uint64_t>(la::archive_entry_size(entry));
        } else {
            // Devices, pipes and sockets end here, and the whole archive is refused rather than
            // the one entry left out.
            return Outcome(UnpackOutcome::Refused, FormatText(Texts::Tr(Texts::ArchiveSpecialFile), {letters}));
        }
        // Compared with the joined parts, not with the raw name, so "./A//B" or "A\B" planned as
        // "A/B" does not count as renamed.
        if (planned.path != JoinParts(*parts) && planned.kind != EntryKind::Folder)
            plan.renamed.emplace_back(letters, planned.path);
        else if (planned.kind == EntryKind::Folder && planned.path != JoinParts(*parts))
            plan.renamed.emplace_back(letters, planned.path);
        plan.entries.push_back(std::move(planned));
        const int skipped = la::archive_read_data_skip(a);
        // Skipping can fail where the header was fine, for instance when the file is cut short in
        // the middle of the data.
        if (skipped < ARCHIVE_WARN) {
            if (LooksEncrypted(a, entry)) return Outcome(UnpackOutcome::Encrypted, Texts::Tr(Texts::ArchiveEncrypted));
            return Outcome(UnpackOutcome::Damaged, FormatText(Texts::Tr(Texts::ArchiveDamaged), {ErrorOf(a)}));
        }
    }
    // Asked once the headers are through, as some formats reveal encryption late. Negative answers
    // mean unknown or not supported, hence > 0.
    if (la::archive_read_has_encrypted_entries(a) > 0)
        return Outcome(UnpackOutcome::Encrypted, Texts::Tr(Texts::ArchiveEncrypted));
    // The ratio is tested by division because a product of archive size and limit could overflow.
    // If ratioLimit were 100, an archive of 10 bytes could declare up to 1,099 bytes, since 1,099
    // / 100 is 10 and not above 10; 1,100 would be too large. ratioLimit must not be 0. For an
    // archive of size 0 no ratio exists, so any declared content is too much.
    if (!options.allowLarge &&
        (plan.unpackedSize > options.sizeLimit ||
         (archiveSize > 0 && plan.unpackedSize / options.ratioLimit > archiveSize) ||
         (archiveSize == 0 && plan.unpackedSize > 0))) {
        UnpackResult result = Outcome(UnpackOutcome::TooLarge, Texts::TrCount(Texts::ArchiveUnpacksTo, plan.unpackedSize));
        result.unpackedSize = plan.unpackedSize;
        result.archiveSize = archiveSize;
        return result;
    }
    // Installed means here that the plan holds; nothing is on the disk yet.
    UnpackResult result = Outcome(UnpackOutcome::Installed, {});
    result.unpackedSize = plan.unpackedSize;
    result.archiveSize = archiveSize;
    result.renamed = plan.renamed;
    return result;
}

// The first pass reads the headers and skips each entry's data. libarchive seeks only past what
// its last block has not read already, and its file reader reads 64 KB blocks whatever it is
// asked, so a ZIP of 50 KB files was read two thirds through; a reader of small blocks of our own
// makes the skips seeks.
struct HeaderSource {
    int fd = -1;
    // libarchive gets a pointer into this block, not a copy, so the source must stay in place for
    // as long as the reader lives.
    std::array<char, 4096> block{};
    ~HeaderSource() {
#ifndef _WIN32
        if (fd >= 0) close(fd);
#endif
    }
};

#ifndef _WIN32
// Each call overwrites the block of the previous one. A result of 0 tells libarchive that the file
// has ended, and a negative one that reading failed.
la_ssize_t HeaderRead(archive*, void* data, const void** buffer) {
    auto* source = static_cast<HeaderSource*>(data);
    for (;;) {
        const ssize_t n = read(source->fd, source->block.data(), source->block.size());
        // A signal that interrupts the read is no error of the file, so the read is simply
        // repeated.
        if (n < 0 && errno == EINTR) continue;
        *buffer = source->block.data();
        return n;
    }
}

la_int64_t HeaderSkip(archive*, void* data, la_int64_t request) {
    auto* source = static_cast<HeaderSource*>(data);
    const off_t before = lseek(source->fd, 0, SEEK_CUR);
    const off_t end = lseek(source->fd, 0, SEEK_END);
    // 0 says that nothing was skipped; libarchive then reads its way through the data instead, as
    // it must for a source that cannot seek.
    if (before < 0 || end < 0) return 0;
    // lseek would go past the end without complaint, and the skip would claim bytes that do not
    // exist. At 4,096 in a file of 10,000 a request for 50,000 goes to 10,000 and reports 5,904,
    // so a shortened archive is noticed.
    const off_t to = std::min<off_t>(end, before + static_cast<off_t>(request));
    if (lseek(source->fd, to, SEEK_SET) < 0) return 0;
    return to - before;
}

// Formats with their directory at the end, such as ZIP and 7z, need this to find it. Returns the
// new position from the start of the file.
la_int64_t HeaderSeek(archive*, void* data, la_int64_t offset, int whence) {
    const off_t at = lseek(static_cast<HeaderSource*>(data)->fd, static_cast<off_t>(offset), whence);
    return at < 0 ? ARCHIVE_FATAL : at;
}
#endif

int OpenForHeaders(archive* a, const std::string& path, HeaderSource& source) {
#ifndef _WIN32
    source.fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (source.fd < 0) {
        // The failure is stored in the reader, where ErrorOf finds it just like one of
        // libarchive's own.
        la::archive_set_error(a, errno, "%s", std::strerror(errno));
        return ARCHIVE_FATAL;
    }
    // The reader keeps this address, so `source` must be declared before it and outlive it. Data
    // and callbacks have to be set before archive_read_open1, which already reads from the file to
    // find out the format.
    la::archive_read_set_callback_data(a, &source);
    la::archive_read_set_read_callback(a, HeaderRead);
    la::archive_read_set_skip_callback(a, HeaderSkip);
    la::archive_read_set_seek_callback(a, HeaderSeek);
    return la::archive_read_open1(a);
#else
    (void)source;
    return la::archive_read_open_filename(a, path.c_str(), 1 << 16);
#endif
}

#ifndef _WIN32
constexpr std::string_view kUnpackPrefix = ".quorvane-unpack-";

// Removes the hidden folders that unpackings of processes that are gone left behind.
void RemoveLeftovers(const std::string& gamesFolder) {
    std::error_code ec;
    for (fs::directory_iterator it(gamesFolder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.rfind(kUnpackPrefix, 0) != 0) continue;
        // strtol stops at the dash after the number: a name that ends in "4711-0" gives 4711.
        const long pid = std::strtol(name.c_str() + kUnpackPrefix.size(), nullptr, 10);
        // Signal 0 sends nothing and merely asks whether the process exists. ESRCH alone means
        // that it is gone; a refusal for lack of rights means that it lives, and its folder stays.
        // The test for pid <= 0 must come first, since kill treats such numbers as groups of
        // processes. A folder of this process stays too, so an unpacking running beside this one
        // is not disturbed.
        if (pid <= 0 || (kill(static_cast<pid_t>(pid), 0) == -1 && errno == ESRCH)) {
            std::error_code removeError;
            fs::remove_all(it->path(), removeError);
        }
    }
}
#else
constexpr std::string_view kUnpackPrefix = ".quorvane-unpack-";
void RemoveLeftovers(const std::string&) {}
#endif

// Atomic, so that two unpackings at the same time in one process get different numbers.
std::atomic<unsigned> unpackCounter{0};

// The folder lies inside the games folder so that the later move is a rename on the same disk and
// not a copy. Returns the empty text with `ec` set when none could be made.
std::string MakeHiddenFolder(const std::string& gamesFolder, std::error_code& ec) {
    for (int attempt = 0; attempt < 1000; ++attempt) {
#ifndef _WIN32
        const long pid = static_cast<long>(getpid());
#else
        // A constant is enough here, as a name left from an earlier run just leads to the next
        // number.
        const long pid = 1;
#endif
        const std::string path = gamesFolder + "/" + std::string(kUnpackPrefix) + std::to_string(pid) + "-" +
                                 std::to_string(unpackCounter++);
        // create_directory gives false without an error when the folder is already there, and the
        // loop tries the next number. A real error, such as missing rights, would be the same for
        // each number and ends it.
        if (fs::create_directory(path, ec)) return path;
        if (ec) return {};
    }
    ec = std::make_error_code(std::errc::file_exists);
    return {};
}

// Moves the unpacked folder to the first free name: <name>, <name> (2), ...
std::string MoveIntoPlace(const std::string& from, const std::string& gamesFolder, const std::string& name,
                          std::error_code& ec) {
    for (int n = 1; n < 10000; ++n) {
        // "KEEN" comes first, then "KEEN (2)", "KEEN (3)" and so on.
        const std::string to = gamesFolder + "/" + (n == 1 ? name : name + " (" + std::to_string(n) + ")");
#if defined(__linux__) && defined(RENAME_NOREPLACE)
        // A plain rename may replace an empty folder of that name. With RENAME_NOREPLACE the
        // system checks and renames in one step and reports EEXIST, which leads to the next
        // number.
        if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return to;
        if (errno == EEXIST || errno == ENOTEMPTY) continue;
        // EINVAL and ENOSYS mean that the file system or the kernel does not know the flag; the
        // plain way below is tried then. Any other error is final.
        if (errno != EINVAL && errno != ENOSYS) {
            ec = std::error_code(errno, std::generic_category());
            return {};
        }
#endif
        std::error_code probe;
        // symlink_status looks at the link itself, so a link that points nowhere also counts as a
        // taken name.
        if (fs::exists(fs::symlink_status(to, probe))) continue;
        fs::rename(from, to, ec);
        if (!ec) return to;
        return {};
    }
    ec = std::make_error_code(std::errc::file_exists);
    return {};
}

void SetModified(const std::string& path, const PlannedEntry& entry) {
#ifndef _WIN32
    if (!entry.hasModified) return;
    // The first time is that of the last access, the second that of the last change; both get the
    // archive's value, with no fraction of a second.
    const struct timespec times[2] = {{entry.modified, 0}, {entry.modified, 0}};
    // The result is not looked at: a file with the wrong date is no reason to fail the unpacking.
    utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW);
#else
    (void)path;
    (void)entry;
#endif
}

// The second pass: the entries written below `root` as planned.
UnpackResult WriteEntries(archive* a, const Plan& plan, const std::string& root, const UnpackOptions& options,
                          std::uint64_t archiveSize, const std::atomic<bool>& cancel,
                          const std::function<void(const UnpackProgress&)>& progress) {
    // Needs a fresh reader on the same archive and an empty `root`. On a failure it returns at
    // once and leaves what it has written, which the caller removes together with the hidden
    // folder.
    UnpackProgress state;
    state.bytesTotal = plan.unpackedSize;
    std::uint64_t reported = 0;
    // Both lists wait for the end of the pass: symbolic links, so that nothing is written through
    // them, and folders, because each new file in a folder changes its date again. The pointers
    // lead into plan.entries, which does not change here.
    std::vector<const PlannedEntry*> links;
    std::vector<std::pair<std::string, const PlannedEntry*>> folders;
    std::vector<char> buffer(1 << 18);
    archive_entry* entry = nullptr;
    std::size_t index = 0;
    std::error_code ec;
    auto diskError = [&](const std::string& path, int error) {
        return Outcome(UnpackOutcome::Failed,
                       FormatText(Texts::Tr(Texts::GameNotWritten), {path, std::generic_category().message(error)}));
    };
    for (;; ++index) {
        if (cancel) return Outcome(UnpackOutcome::Cancelled, Texts::Tr(Texts::UnpackCancelled));
        const int r = la::archive_read_next_header(a, &entry);
        if (r == ARCHIVE_EOF) break;
        // More headers than planned means that the file changed between the passes. libarchive has
        // no error text for that, so ErrorOf falls back to the text given here.
        if (r < ARCHIVE_WARN || index >= plan.entries.size())
            return Outcome(UnpackOutcome::Damaged,
                           FormatText(Texts::Tr(Texts::ArchiveDamaged), {ErrorOf(a, Texts::ArchiveChanged)}));
        const PlannedEntry& planned = plan.entries[index];
        // The empty path was planned for "./" and means the root, without a trailing slash.
        const std::string path = planned.path.empty() ? root : root + "/" + planned.path;
        if (planned.kind == EntryKind::Folder) {
            fs::create_directories(path, ec);
            if (ec) return diskError(planned.path, ec.value());
            folders.emplace_back(path, &planned);
            continue;
        }
        // Archives need not list their folders, or may list them after the files, so the parent is
        // made here when it is missing.
        fs::create_directories(fs::path(path).parent_path(), ec);
        if (ec) return diskError(planned.path, ec.value());
        if (planned.kind == EntryKind::SymLink) {
            links.push_back(&planned);
            continue;
        }
        if (planned.kind == EntryKind::HardLink) {
            // The target is already written, since MakePlan accepts earlier entries alone. On a
            // disk without hard links the file is copied, which gives the same content at the cost
            // of space.
            fs::create_hard_link(root + "/" + planned.target, path, ec);
            if (ec) {
                ec.clear();
                fs::copy_file(root + "/" + planned.target, path, ec);
                if (ec) return diskError(planned.path, ec.value());
            }
            continue;
        }
#ifndef _WIN32
        // O_EXCL fails if the name already exists and O_NOFOLLOW if it is a link, so no present
        // file is overwritten. The planned paths differ from one another, so neither should happen
        // in a new folder. The user's umask still narrows the mode.
        const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                            planned.executable ? 0755 : 0644);
        if (fd < 0) return diskError(planned.path, errno);
#else
        std::FILE* file = std::fopen(path.c_str(), "wbx");
        if (file == nullptr) return diskError(planned.path, errno);
#endif
        // The position in the file that the data has reached, holes included.
        std::int64_t at = 0;
        int failure = 0;
        UnpackResult broken;
        bool readFailed = false;
        for (;;) {
            const void* block = nullptr;
            std::size_t size = 0;
            la_int64_t offset = 0;
            // Blocks come with their offset in the file, because a sparse file leaves out its runs
            // of zeros.
            const int d = la::archive_read_data_block(a, &block, &size, &offset);
            if (d == ARCHIVE_EOF) break;
            if (d < ARCHIVE_OK) {  // a warning here is a bad checksum
                readFailed = true;
                broken = LooksEncrypted(a, entry)
                             ? Outcome(UnpackOutcome::Encrypted, Texts::Tr(Texts::ArchiveEncrypted))
                             : Outcome(UnpackOutcome::Damaged,
                                       FormatText(Texts::Tr(Texts::ArchiveEntryDamaged), {planned.path, ErrorOf(a)}));
                break;
            }
#ifndef _WIN32
            // Seeks over a hole: after 4,096 bytes at 0, a block at offset 12,288 moves the
            // position there, and the gap reads as zeros.
            if (offset > at) {
                if (lseek(fd, offset, SEEK_SET) < 0) {
                    failure = errno;
                    break;
                }
                at = offset;
            }
            const char* bytes = static_cast<const char*>(block);
            std::size_t left = size;
            // write may take fewer bytes than it was given, so the rest is offered again until
            // nothing is left.
            while (left > 0) {
                const ssize_t n = write(fd, bytes, left);
                if (n < 0) {
                    if (errno == EINTR) continue;
                    failure = errno;
                    break;
                }
                bytes += n;
                left -= static_cast<std::size_t>(n);
            }
            if (failure != 0) break;
#else
            if (offset > at) std::fseek(file, static_cast<long>(offset), SEEK_SET), at = offset;
            if (std::fwrite(block, 1, size, file) != size) {
                failure = errno;
                break;
            }
#endif
            at += static_cast<std::int64_t>(size);
            // Counts the bytes written, without the holes that were skipped.
            state.bytesDone += size;
            // The plan's check trusted the declared sizes; this one goes by the bytes that really
            // come out, so an archive that declares too little is stopped as well. It runs after
            // each block, and the total can thus pass the limit by one block at most.
            if (!options.allowLarge && (state.bytesDone > options.sizeLimit ||
                                        (archiveSize > 0 && state.bytesDone / options.ratioLimit > archiveSize))) {
                readFailed = true;
                broken = Outcome(UnpackOutcome::TooLarge, Texts::Tr(Texts::ArchiveUnpacksToMore));
                broken.unpackedSize = state.bytesDone;
                broken.archiveSize = archiveSize;
                break;
            }
            if (cancel) {
                readFailed = true;
                broken = Outcome(UnpackOutcome::Cancelled, Texts::Tr(Texts::UnpackCancelled));
                break;
            }
            // At least 1 MiB lies between two reports from here, which keeps the callback from
            // being called for each small block.
            if (progress && state.bytesDone - reported >= (1u << 20)) {
                reported = state.bytesDone;
                progress(state);
            }
        }
#ifndef _WIN32
        // A file that ends in a hole gets its full length.
        if (failure == 0 && !readFailed && at > 0 && lseek(fd, 0, SEEK_CUR) < at && ftruncate(fd, at) != 0) failure = errno;
        // close may be the first to report a failed write, for example on a network disk. An
        // earlier failure is kept, as it is the cause.
        if (close(fd) != 0 && failure == 0) failure = errno;
#else
        if (std::fclose(file) != 0 && failure == 0) failure = errno;
#endif
        if (readFailed) return broken;
        if (failure != 0) return diskError(planned.path, failure);
        // Set after closing, as writing would change the date again.
        SetModified(path, planned);
        ++state.entries;
        // Archives of many small files hardly reach the 1 MiB step, so each 64th file reports too.
        if (progress && (state.entries % 64) == 0) progress(state);
    }
    // Fewer headers came than were planned. Without this test a shortened archive would pass for a
    // complete game.
    if (index != plan.entries.size())
        return Outcome(UnpackOutcome::Damaged, Texts::Tr(Texts::ArchiveChangedWhileRead));
    // Links last: no entry is ever written through one.
    for (const PlannedEntry* link : links) {
        fs::create_symlink(link->target, root + "/" + link->path, ec);
        if (ec) return diskError(link->path, ec.value());
    }
    // By now the files and links are in place, so the folders' dates are not disturbed any more.
    for (auto it = folders.rbegin(); it != folders.rend(); ++it) SetModified(it->first, *it->second);
    if (progress) progress(state);
    UnpackResult result = Outcome(UnpackOutcome::Installed, {});
    result.unpackedSize = plan.unpackedSize;
    result.archiveSize = archiveSize;
    result.renamed = plan.renamed;
    return result;
}

}  // namespace

// Judges by the name alone; whether libarchive can read the content shows when it is opened.
bool IsArchiveName(std::string_view fileName) { return ArchiveEndingLength(fileName) > 0; }

std::string ArchiveFolderName(std::string_view archivePath) {
    // Both separators count on each system, so "C:\dl\KEEN.ZIP" gives "KEEN". A path that ends in
    // a slash gives the empty name, for which UnpackArchive has a substitute.
    const std::size_t slash = archivePath.find_last_of("/\\");
    std::string_view name = slash == std::string_view::npos ? archivePath : archivePath.substr(slash + 1);
    name.remove_suffix(ArchiveEndingLength(name));
    return std::string(name);
}

std::string NameAsLetters(std::string_view raw) {
    // The name is taken as a whole: one invalid sequence and all its bytes are read as code page
    // 437.
    if (ValidUtf8(raw)) return std::string(raw);
    std::string out;
    out.reserve(raw.size() * 2);
    for (const char c : raw) {
        const auto b = static_cast<unsigned char>(c);
        // "CAF" followed by byte 0x90 is not UTF-8; index 0x10 of the table is U+00C9, so the name
        // becomes "CAFÉ".
        AppendUtf8(out, b < 0x80 ? char32_t(b) : char32_t(kCp437[b - 0x80]));
    }
    return out;
}

// Makes one name, not a path, fit for the disk by putting "_" in place of what it cannot hold, so
// two different names can come out alike; Placer numbers those.
std::string ReadableName(std::string_view name) {
    std::string out;
    out.reserve(name.size());
    for (const char c : name) {
        const auto b = static_cast<unsigned char>(c);
#ifdef _WIN32
        const bool bad = b < 0x20 || b == 0x7F || std::strchr("<>:\"/\\|?*", c) != nullptr;
#else
        const bool bad = b < 0x20 || b == 0x7F || c == '/';
#endif
        out.push_back(bad ? '_' : c);
    }
#ifdef _WIN32
    while (!out.empty() && (out.back() == '.' || out.back() == ' ')) out.back() = '_';
#endif
    // Bytes, not characters: the limit of a single name on the usual file systems.
    constexpr std::size_t limit = 255;
    if (out.size() > limit) {
        const std::size_t dot = out.rfind('.');
        // An ending of up to 16 bytes survives the cut. A name of 300 bytes ending in ".dat" keeps
        // 255 - 4 = 251 bytes of its start and then the ending.
        std::string extension = dot != std::string::npos && out.size() - dot <= 16 ? out.substr(dot) : std::string();
        std::size_t keep = limit - extension.size();
        // Not inside a character of several bytes.
        while (keep > 0 && (static_cast<unsigned char>(out[keep]) & 0xC0) == 0x80) --keep;
        out = out.substr(0, keep) + extension;
    }
    return out;
}

// Splits at both kinds of slash and drops empty parts and ".", so "./GAME//A.EXE" gives "GAME" and
// "A.EXE". No value means that the name cannot be placed: it is empty or absolute, has a drive
// letter, or leaves no part. A ".." is refused wherever it stands, even in "A/../B", which would
// stay inside.
std::optional<std::vector<std::string>> EntryPathParts(std::string_view letters) {
    if (letters.empty() || letters.front() == '/' || letters.front() == '\\') return std::nullopt;
    if (letters.size() >= 2 && letters[1] == ':') return std::nullopt;  // a drive letter
    std::vector<std::string> parts;
    std::size_t start = 0;
    // With <= the text after a final slash is visited as an empty part and dropped. The loop ends
    // because the last part sets start to the size plus one.
    while (start <= letters.size()) {
        std::size_t end = letters.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = letters.size();
        const std::string_view part = letters.substr(start, end - start);
        if (part == "..") return std::nullopt;
        if (!part.empty() && part != ".") parts.emplace_back(part);
        start = end + 1;
    }
    if (parts.empty()) return std::nullopt;
    return parts;
}

// For a link at A/B/L the climb may be two folders deep: "../../X" uses both up and is accepted,
// "../../../X" finds depth 0 and is refused. "X/../Y" is refused as well, because ".." is allowed
// at the start alone.
bool LinkStaysInside(const std::vector<std::string>& linkParts, std::string_view target) {
    if (target.empty() || target.front() == '/' || target.front() == '\\') return false;
    if (target.size() >= 2 && target[1] == ':') return false;
    // EntryPathParts reads a backslash as a separator, but this loop splits at "/" alone, so a
    // target that contains one is turned down as a whole.
    if (target.find('\\') != std::string_view::npos) return false;
    // The link's folder is a real folder (links are made last, never inside one another), so the
    // leading ".." climb from it; a ".." after a name could climb out of a link met on the way.
    std::size_t depth = linkParts.empty() ? 0 : linkParts.size() - 1;
    // Set once a real name has been passed; from then on ".." is no longer accepted.
    bool named = false;
    std::size_t start = 0;
    while (start <= target.size()) {
        std::size_t end = target.find('/', start);
        if (end == std::string_view::npos) end = target.size();
        const std::string_view part = target.substr(start, end - start);
        if (part == "..") {
            if (named || depth == 0) return false;
            --depth;
        } else if (!part.empty() && part != ".") {
            named = true;
        }
        start = end + 1;
    }
    return true;
}

// The library is loaded at the first archive; an archive cannot be read without it.
std::optional<UnpackResult> LibraryMissing() {
    // No value means that the library is ready. Both public entry points ask this before
    // NewReader, whose calls go straight through the library's pointers.
    std::string error;
    if (la::Load(error)) return std::nullopt;
    return Outcome(UnpackOutcome::Failed, FormatText(Texts::Tr(Texts::ArchiveLibraryMissing), {error}));
}

// Runs the first pass on an archive in memory and writes nothing. `bytes` is read in place, so it
// must stay valid during the call.
UnpackResult CheckArchiveBytes(std::string_view bytes, const UnpackOptions& options) {
    if (const std::optional<UnpackResult> missing = LibraryMissing()) return *missing;
    ArchivePtr a = NewReader();
    if (la::archive_read_open_memory(a.get(), bytes.data(), bytes.size()) != ARCHIVE_OK)
        return Outcome(UnpackOutcome::Damaged, FormatText(Texts::Tr(Texts::ArchiveDamagedOrNone), {ErrorOf(a.get())}));
    Plan plan;
    UnpackResult result = MakePlan(a.get(), bytes.size(), options, nullptr, plan);
    if (result.outcome == UnpackOutcome::Installed) {
        // On success `renamed` is used to hand out the planned paths: one pair per entry, renamed
        // or not, with the first half empty.
        result.renamed.clear();
        for (const PlannedEntry& e : plan.entries) result.renamed.emplace_back(std::string(), e.path);
    }
    return result;
}

UnpackResult UnpackArchive(const std::string& archivePath, const std::string& gamesFolder, const UnpackOptions& options,
                           const std::atomic<bool>& cancel, const std::function<void(const UnpackProgress&)>& progress) {
    try {
        if (const std::optional<UnpackResult> missing = LibraryMissing()) return *missing;
        std::error_code ec;
        const std::uint64_t archiveSize = fs::file_size(archivePath, ec);
        if (ec) return Outcome(UnpackOutcome::Damaged, FormatText(Texts::Tr(Texts::ArchiveCannotBeRead), {ec.message()}));
        Plan plan;
        {
            // Declared before the reader, so it is destroyed after it, and the file closes when
            // libarchive no longer uses it.
            HeaderSource source;  // outlives the reader
            ArchivePtr a = NewReader();
            if (OpenForHeaders(a.get(), archivePath, source) != ARCHIVE_OK)
                return Outcome(UnpackOutcome::Damaged, FormatText(Texts::Tr(Texts::ArchiveDamagedOrNone), {ErrorOf(a.get())}));
            UnpackResult checked = MakePlan(a.get(), archiveSize, options, &cancel, plan);
            // Up to here nothing on the disk has been touched, so a refused archive does not even
            // leave a games folder behind.
            if (checked.outcome != UnpackOutcome::Installed) return checked;
        }
        fs::create_directories(gamesFolder, ec);
        if (ec) return Outcome(UnpackOutcome::Failed, FormatText(Texts::Tr(Texts::GamesFolderNotMade), {ec.message()}));
        RemoveLeftovers(gamesFolder);
        const std::string hidden = MakeHiddenFolder(gamesFolder, ec);
        if (hidden.empty())
            return Outcome(UnpackOutcome::Failed, FormatText(Texts::Tr(Texts::GamesFolderTakesNoFolder), {ec.message()}));
        auto removeHidden = [&] {
            std::error_code ignored;
            fs::remove_all(hidden, ignored);
        };
        UnpackResult result;
        {
            ArchivePtr a = NewReader();
            // This pass reads the data itself, so libarchive's file reader with blocks of 64 KB
            // serves better than the small ones of the first pass.
            if (la::archive_read_open_filename(a.get(), archivePath.c_str(), 1 << 16) != ARCHIVE_OK) {
                removeHidden();
                return Outcome(UnpackOutcome::Damaged,
                               FormatText(Texts::Tr(Texts::ArchiveCannotBeReadAgain), {ErrorOf(a.get())}));
            }
            result = WriteEntries(a.get(), plan, hidden, options, archiveSize, cancel, progress);
        }
        if (result.outcome != UnpackOutcome::Installed) {
            removeHidden();
            return result;
        }
        // One top folder: its contents are the game's.
        std::string from = hidden;
        // Two entries are enough to know that there is more than one, so the listing stops there.
        std::vector<fs::directory_entry> top;
        for (fs::directory_iterator it(hidden, ec), end; !ec && it != end && top.size() < 2; it.increment(ec))
            top.push_back(*it);
        // is_directory follows links, hence the second question: a lone link to a folder is not
        // taken for the game's folder.
        if (top.size() == 1 && top.front().is_directory(ec) && !top.front().is_symlink(ec)) from = top.front().path().string();
        std::string name = ArchiveFolderName(archivePath);
        // The name comes from the archive's file, not from its top folder. An empty name would
        // mean the games folder itself, and "." or ".." a folder that already exists.
        if (name.empty() || name == "." || name == "..") name = "Game";
        result.folder = MoveIntoPlace(from, gamesFolder, name, ec);
        // After a lone top folder was moved out, the empty hidden folder remains and goes here. If
        // the hidden folder itself was moved, its old path no longer exists and nothing happens;
        // if the move failed, this clears up. The error in `ec` survives, as the removal uses its
        // own.
        removeHidden();
        if (result.folder.empty())
            return Outcome(UnpackOutcome::Failed, FormatText(Texts::Tr(Texts::GameFolderNotPlaced), {ec.message()}));
        return result;
    } catch (const std::exception& e) {
        // File system calls without an error code and failed allocations throw; the caller gets
        // them as an ordinary failed result.
        return Outcome(UnpackOutcome::Failed, FormatText(Texts::Tr(Texts::UnpackFailed), {e.what()}));
    }
}

// Searches the whole tree for a game that consists of one CD image. A DOS program anywhere ends
// the search without a result, because there is then something to start directly.
std::optional<std::string> SingleCdImage(const std::string& folder) {
    std::vector<std::string> heads;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const std::string name = it->path().filename().string();
        if (IsDosProgramName(name)) return std::nullopt;
        // The data file beside a .cue is not counted, so a .cue with its .bin is one image, while
        // a .cue next to an .iso makes two and gives no answer.
        if (EndsWithNoCase(name, ".iso") || EndsWithNoCase(name, ".cue") || EndsWithNoCase(name, ".ins"))
            heads.push_back(it->path().string());
    }
    if (heads.size() != 1) return std::nullopt;
    return heads.front();
}

ProgramCandidate CdImageCandidate(const std::string& name, const std::string& image) {
    ProgramCandidate c;
    c.folder = fs::path(image).parent_path().string();
    c.name = name;
    // The image stands where a program's path usually does; it is the start lines below that make
    // it usable, by mounting it.
    c.executable = image;
    c.programs = {image};
    c.kind = ProgramCandidate::Kind::Program;
    c.reason = ChoiceReason::OnlyProgram;
    EntryOptions options;
    options.SetReplacesStartLines(true);
    // The quotes keep a path with blanks in one argument. The second line changes to the mounted
    // drive, so the game starts out at the root of its CD.
    options.SetAutoexecLines({"imgmount D \"" + image + "\" -t iso", "D:"});
    c.options = options.ToBytes();
    return c;
}
