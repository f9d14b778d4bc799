/*
 * Gathers the game details and play history kept in the entry folders into one map, and parses and
 * applies the filter words that test them. ReadLibrary lists the root folder, takes the names as
 * long as an entry key, and hands them out in pieces to RunSideBySide; each piece fills a list of
 * its own, and the lists are merged into the map afterwards. ParseLibraryQuery splits a filter
 * text into conditions and plain words, and Matches tests the conditions against one entry's
 * details and history. The walk is written twice, with std::filesystem on Windows and with
 * directory descriptors elsewhere.
 */
#include "core/GameLibrary.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>
#include <tuple>
#include <utility>

#include "core/FileIO.h"
#include "core/FileLocations.h"
#include "core/SaveSnapshots.h"
#include "core/SideBySide.h"
#include "core/TextUtil.h"

#ifndef _WIN32
#include <cerrno>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

// ---- the walk -------------------------------------------------------------------

// Folders read side by side, this many at least to a thread.
constexpr std::size_t kFoldersEach = 500;

// Takes one library file's bytes; false for a name that is none.
bool TakeLibraryFile(std::string_view name, std::string_view bytes, LibraryEntry& entry,
                     std::vector<PlayRecord>& records) {
    if (name == kGameInfoFileName) {
        entry.hasInfo = true;
        entry.info = GameInfoFromBytes(bytes);
        return true;
    }
    // Of the names IsLibraryFileName accepts, "running-" files and the saves folder end here: a
    // folder holding nothing else gets no place in the library.
    if (!IsPlaysFileName(name)) return false;
    // A folder may hold several plays files, so their records are joined here and summed up by
    // ReadLibraryEntry after the last file.
    const std::vector<PlayRecord> more = PlayRecordsFromBytes(bytes);
    records.insert(records.end(), more.begin(), more.end());
    return true;
}


#ifdef _WIN32

// The folder names in the root that may be keys.
std::vector<std::string> KeyFolders(const fs::path& root, std::size_t keyLength) {
    std::vector<std::string> keys;
    std::error_code ec;
    // A root that cannot be opened leaves the iterator at its end, so no keys come back; an error
    // while stepping ends the walk with the keys found so far.
    for (fs::directory_iterator it(root, fs::directory_options::skip_permission_denied, ec), end;
         !ec && it != end; it.increment(ec)) {
        std::optional<std::string> key = PathText(it->path().filename());
        std::error_code typeError;
        if (key && key->size() == keyLength && it->is_directory(typeError) && !typeError) keys.push_back(std::move(*key));
    }
    return keys;
}

// The library's files in one entry folder; false when it holds none.
bool ReadLibraryEntry(const fs::path& root, const std::string& key, LibraryEntry& entry,
                      std::vector<PlayRecord>& records, std::string& bytes) {
    // The vector is shared by all the folders of a piece; without clearing it, the previous
    // folder's plays would count for this one too.
    records.clear();
    bool any = false;
    std::error_code ec;
    for (fs::directory_iterator it(root / key, fs::directory_options::skip_permission_denied, ec), end;
         !ec && it != end; it.increment(ec)) {
        const std::optional<std::string> name = PathText(it->path().filename());
        if (!name) continue;
        if (!IsLibraryFileName(*name)) {
            entry.holdsOtherFiles = true;
            continue;
        }
        const std::optional<std::string> path = PathText(it->path());
        std::error_code typeError, readError;
        bool opened = false;
        if (!path || !it->is_regular_file(typeError) || typeError || !ReadFileBytes(*path, bytes, readError, opened))
            continue;
        // TakeLibraryFile stands on the left of the "or" on purpose: the other way round, it would
        // no longer be called once one file had been taken.
        any = TakeLibraryFile(*name, bytes, entry, records) || any;
    }
    if (any) entry.plays = SummarisePlays(records);
    return any;
}

#else

// The whole regular file `name` in the open folder into `buffer` (its room reused, grown when
// short); the bytes read, or nothing when it is no regular file or cannot be read.
std::optional<std::string_view> ReadAt(int folder, const char* name, unsigned char type, std::string& buffer) {
    if (type != DT_REG) {
        // A link or a file system that does not tell: asked, so that a pipe is never opened.
        struct stat status {};
        // The flags are 0, so a link is followed and a link to a regular file is accepted. The
        // other kinds readdir can tell, folders and pipes among them, are turned down without
        // asking the system.
        if ((type != DT_LNK && type != DT_UNKNOWN) || ::fstatat(folder, name, &status, 0) != 0 ||
            !S_ISREG(status.st_mode))
            return std::nullopt;
    }
    // O_NONBLOCK keeps the open from waiting for a writer should the name have become a pipe since
    // its type was learned.
    const int fd = ::openat(folder, name, O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) return std::nullopt;
    // The string's size serves as room, not as content. It is never shrunk, so later files of the
    // same piece seldom need new memory.
    if (buffer.size() < 4096) buffer.resize(4096);
    std::size_t had = 0;
    bool read = true;
    for (;;) {
        const ssize_t n = ::read(fd, buffer.data() + had, buffer.size() - had);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            read = n == 0;
            break;
        }
        had += static_cast<std::size_t>(n);
        // Some room must be left before the next read: a read of zero bytes returns 0 and would
        // pass for the end of the file. A file of exactly 4096 bytes fills the first buffer, which
        // grows to 8192, and the next read then finds the true end.
        if (had == buffer.size()) buffer.resize(buffer.size() * 2);
    }
    ::close(fd);
    // A file that fails halfway is dropped whole, so that half a file is never parsed.
    if (!read) return std::nullopt;
    // The view points into the buffer and holds only until the next call with the same buffer.
    return std::string_view(buffer.data(), had);
}

// Closes the directory stream on every way out. Copying is forbidden because two owners would
// close the same stream twice.
struct Folder {
    DIR* dir = nullptr;
    explicit Folder(DIR* d) : dir(d) {}
    ~Folder() {
        if (dir) ::closedir(dir);
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
};

// Reads the stream from where it stands to its end, so it gives the full list once per opened
// stream. The names are copied because readdir may overwrite its item on the next call.
std::vector<std::string> KeyFolders(DIR* root, std::size_t keyLength) {
    std::vector<std::string> keys;
    while (const dirent* item = ::readdir(root)) {
        // A folder, or a link or name of a kind not told: opening it as a folder decides.
        const bool folder = item->d_type == DT_DIR || item->d_type == DT_LNK || item->d_type == DT_UNKNOWN;
        if (folder && std::strlen(item->d_name) == keyLength) keys.emplace_back(item->d_name);
    }
    return keys;
}

bool ReadLibraryEntry(int root, const std::string& key, LibraryEntry& entry, std::vector<PlayRecord>& records,
                      std::string& buffer) {
    records.clear();
    // O_DIRECTORY makes the open fail for anything but a folder, which settles the links and
    // untold kinds that KeyFolders let through. Opening relative to the root's descriptor saves
    // building a full path for each folder.
    const int fd = ::openat(root, key.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    // On success the stream owns the descriptor and closes it; on failure it is still ours, hence
    // the close below. In between, fd may be used for opening files but must not be closed
    // separately.
    Folder folder(::fdopendir(fd));
    if (!folder.dir) {
        ::close(fd);
        return false;
    }
    bool any = false;
    while (const dirent* item = ::readdir(folder.dir)) {
        const std::string_view name = item->d_name;
        // readdir lists these two, unlike directory_iterator; without the test every folder would
        // seem to hold other files.
        if (name == "." || name == "..") continue;
        if (!IsLibraryFileName(name)) {
            entry.holdsOtherFiles = true;
            continue;
        }
        if (const std::optional<std::string_view> bytes = ReadAt(fd, item->d_name, item->d_type, buffer))
            any = TakeLibraryFile(name, *bytes, entry, records) || any;
    }
    if (any) entry.plays = SummarisePlays(records);
    return any;
}

#endif

}  // namespace

// The saves folder (SaveSnapshots) is the library's too: snapshots never give an entry options.
bool IsLibraryFileName(std::string_view name) {
    // "running-" and ".txt" make 12 characters, so at least one must stand between them:
    // "running-1.txt" is a library file, "running-.txt" is not.
    return name == kGameInfoFileName || name == kSavesFolderName || IsPlaysFileName(name) ||
           (name.size() > 12 && name.substr(0, 8) == "running-" && name.substr(name.size() - 4) == ".txt");
}

bool EntryFolderHoldsOptions(const std::string& entryFolder) {
    const std::optional<fs::path> folder = TextPath(entryFolder);
    if (!folder || !FolderExists(entryFolder)) return false;
    std::error_code ec;
    fs::directory_iterator it(*folder, fs::directory_options::skip_permission_denied, ec);
    if (ec) return true;  // there, but not to be looked into: counted as it always was
    bool library = false;
    for (const fs::directory_iterator end; it != end; it.increment(ec)) {
        if (ec) return true;
        const std::optional<std::string> name = PathText(it->path().filename());
        // One foreign name settles the answer, so the listing stops there. A name that cannot be
        // turned into text counts as foreign.
        if (!name || !IsLibraryFileName(*name)) return true;
        library = true;
    }
    return !library;  // an empty folder gives options with nothing in them, as it always did
}

namespace {

// ---- the filter -----------------------------------------------------------------

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// One word of the filter. The colon is an index into the text after the quotes are gone: "a b":c
// in a filter gives the text a b:c with the colon at 3.
struct Word {
    std::string text;                      // quotes removed
    std::size_t colon = std::string::npos;  // the first colon outside quotes
};

// A quote may open in the middle of a word, so genre:"role playing" stays one word with its colon
// at 5. A quote that is never closed runs to the end of the text.
std::vector<Word> SplitWords(std::string_view text) {
    std::vector<Word> words;
    Word word;
    bool quoted = false;
    bool started = false;
    const auto finish = [&] {
        // A bare pair of quotes starts a word without giving it text; it is dropped here.
        if (started && !word.text.empty()) words.push_back(std::move(word));
        word = Word();
        started = false;
    };
    // The cast to unsigned char in the blank test keeps bytes from 128 up, as in UTF-8 letters,
    // from counting as blanks where char is signed.
    for (const char c : text) {
        if (c == '"') {
            quoted = !quoted;
            started = true;
        } else if (!quoted && static_cast<unsigned char>(c) <= 32) {
            finish();
        } else {
            if (c == ':' && !quoted && word.colon == std::string::npos) word.colon = word.text.size();
            word.text += c;
            started = true;
        }
    }
    finish();
    return words;
}

// "a", "a-b", "a-", "-b" with each end a number of `digits` digits in [min, max]; the ends in order.
std::optional<std::pair<int, int>> Range(std::string_view text, std::size_t digits, int min, int max) {
    const auto number = [&](std::string_view part) -> std::optional<int> {
        if (part.size() != digits) return std::nullopt;
        int value = 0;
        for (const char c : part) {
            if (!IsDigit(c)) return std::nullopt;
            value = value * 10 + (c - '0');
        }
        if (value < min || value > max) return std::nullopt;
        return value;
    };
    // Only the first dash divides. A second one falls into the right-hand part and fails the digit
    // test, so "1990-1991-1992" is no range.
    const std::size_t dash = text.find('-');
    if (dash == std::string_view::npos) {
        const std::optional<int> value = number(text);
        if (!value) return std::nullopt;
        return std::pair{*value, *value};
    }
    const std::string_view first = text.substr(0, dash), second = text.substr(dash + 1);
    if (first.empty() && second.empty()) return std::nullopt;
    // An open end takes the limit: "1990-" as a year gives 1990 to 9999, and "-2" as a rating
    // gives 1 to 2.
    const std::optional<int> low = first.empty() ? std::optional<int>(min) : number(first);
    const std::optional<int> high = second.empty() ? std::optional<int>(max) : number(second);
    if (!low || !high) return std::nullopt;
    // Ends typed the wrong way round are swapped: "1993-1990" gives 1990 to 1993.
    return std::pair{std::min(*low, *high), std::max(*low, *high)};
}

// The library word's condition; nothing for a plain word. `asks` is false for a known field
// without a value.
std::optional<LibraryCondition> ConditionOf(const Word& word, bool& asks) {
    // There are three outcomes: nothing for a plain word, a condition with `asks` true, and a
    // condition with `asks` false that the caller must throw away.
    asks = true;
    if (word.colon == std::string::npos) return std::nullopt;
    const std::string field = UpperAscii(std::string_view(word.text).substr(0, word.colon));
    const std::string_view value = std::string_view(word.text).substr(word.colon + 1);
    LibraryCondition condition;
    static const std::pair<const char*, LibraryCondition::Kind> kTextFields[] = {
        {"GENRE", LibraryCondition::Genre},
        {"DEVELOPER", LibraryCondition::Developer},
        {"PUBLISHER", LibraryCondition::Publisher},
        {"SERIES", LibraryCondition::Series},
    };
    for (const auto& [name, kind] : kTextFields) {
        if (field != name) continue;
        condition.kind = kind;
        condition.text = UpperAscii(value);
        asks = !value.empty();
        return condition;
    }
    if (field != "YEAR" && field != "RATING" && field != "IS") return std::nullopt;
    if (value.empty()) {
        asks = false;
        // The kind is still the default, Genre, at this point; that does no harm because `asks` is
        // false and the condition is never used.
        return condition;
    }
    if (field == "IS") {
        const std::string flag = UpperAscii(value);
        if (flag == "FAVOURITE" || flag == "FAVORITE") {
            condition.kind = LibraryCondition::Favourite;
        } else if (flag == "PLAYED") {
            condition.kind = LibraryCondition::Played;
        } else if (flag == "UNPLAYED") {
            condition.kind = LibraryCondition::Unplayed;
        } else {
            return std::nullopt;
        }
        return condition;
    }
    const bool year = field == "YEAR";
    const std::optional<std::pair<int, int>> range = year ? Range(value, 4, 0, 9999) : Range(value, 1, 1, 5);
    // A value that does not fit makes the whole word a plain one: "year:90" lacks two digits and
    // is searched for as text.
    if (!range) return std::nullopt;
    condition.kind = year ? LibraryCondition::Year : LibraryCondition::Rating;
    std::tie(condition.low, condition.high) = *range;
    return condition;
}

bool Holds(const LibraryCondition& condition, const GameInfo& info, const PlayHistory& plays) {
    switch (condition.kind) {
        // ContainsUpperNeedle needs its needle in upper case already; ConditionOf saw to that
        // once, when the filter was parsed.
        case LibraryCondition::Genre: return ContainsUpperNeedle(info.genre, condition.text);
        case LibraryCondition::Developer: return ContainsUpperNeedle(info.developer, condition.text);
        case LibraryCondition::Publisher: return ContainsUpperNeedle(info.publisher, condition.text);
        case LibraryCondition::Series: return ContainsUpperNeedle(info.series, condition.text);
        // The test against 0 is needed because "year:-1993" gives a range from 0, which would
        // otherwise take in entries without a year.
        case LibraryCondition::Year: return info.year != 0 && info.year >= condition.low && info.year <= condition.high;
        case LibraryCondition::Rating:
            return info.rating != 0 && info.rating >= condition.low && info.rating <= condition.high;
        case LibraryCondition::Favourite: return info.favourite;
        case LibraryCondition::Played: return plays.timesPlayed > 0;
        case LibraryCondition::Unplayed: return plays.timesPlayed == 0;
    }
    return false;
}

}  // namespace

void ForgetIdentity(GameInfo& info) {
    info.name = std::string();
    info.program = std::string();
}

Library ReadLibrary(const std::string& catalogFile, PathStyle style) {
    Library library;
    const std::string rootText = EntryFoldersRoot(catalogFile, style);
    // The length is learned from the key of an empty name and program, which relies on keys having
    // the same length whatever they are made from.
    const std::size_t keyLength = EntryFolderKey({}, {}).size();
#ifdef _WIN32
    const std::optional<fs::path> rootPath = TextPath(rootText);
    if (!rootPath) return library;
    const fs::path& root = *rootPath;
    const std::vector<std::string> keys = KeyFolders(root, keyLength);
#else
    Folder rootFolder(::opendir(rootText.c_str()));
    if (!rootFolder.dir) return library;
    // The descriptor still belongs to rootFolder, which therefore has to outlive the walk below.
    const int root = ::dirfd(rootFolder.dir);
    const std::vector<std::string> keys = KeyFolders(rootFolder.dir, keyLength);
#endif
    // The folders in pieces side by side, each piece's entries gathered on its own.
    const std::size_t pieces = ThreadsFor(keys.size(), kFoldersEach);
    // There is one list per piece, sized before the work starts, so pieces write to separate
    // elements and need no lock. Entries carry the index of their key instead of a copy of it.
    std::vector<std::vector<std::pair<std::size_t, LibraryEntry>>> found(pieces);
    RunSideBySide(pieces, [&](std::size_t piece) {
        const auto [first, end] = PieceOf(keys.size(), pieces, piece);
        // Records and buffer live as long as the piece, so their memory serves one folder after
        // another and is not shared between pieces.
        std::vector<PlayRecord> records;
        std::string buffer;
        for (std::size_t k = first; k < end; ++k) {
            LibraryEntry entry;
            if (!ReadLibraryEntry(root, keys[k], entry, records, buffer)) continue;
            ForgetIdentity(entry.info);
            found[piece].emplace_back(k, std::move(entry));
        }
    });
    std::size_t count = 0;
    for (const auto& entries : found) count += entries.size();
    library.reserve(count);
    for (auto& entries : found)
        for (auto& [k, entry] : entries) library.emplace(keys[k], std::move(entry));
    return library;
}

LibraryQuery ParseLibraryQuery(std::string_view text) {
    LibraryQuery query;
    // For example, the text doom genre:rpg year: gives the plain word "doom" and one Genre
    // condition with "RPG"; "year:" has no value yet and leaves no trace.
    for (Word& word : SplitWords(text)) {
        bool asks = true;
        if (std::optional<LibraryCondition> condition = ConditionOf(word, asks)) {
            if (asks) query.conditions.push_back(std::move(*condition));
        } else {
            query.words.push_back(std::move(word.text));
        }
    }
    return query;
}

bool Matches(const LibraryQuery& query, const GameInfo& info, const PlayHistory& plays) {
    // A query without conditions matches every entry.
    for (const LibraryCondition& condition : query.conditions)
        if (!Holds(condition, info, plays)) return false;
    return true;
}
