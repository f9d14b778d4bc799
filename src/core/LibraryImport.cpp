/*
 * Sends each kind of library to its own reader, both for finding libraries in their usual folders
 * and for reading one, and gives the readers common tools for paths, file bytes, line numbers,
 * years and mount lines. The core is LibraryPaths: a written path is split into names, matched
 * name by name against cached folder listings, and returned only once it proves to lie below the
 * root, links included. Its caches share one mutex and are filled once, so an object goes on
 * seeing the disk as it first listed it. MountsInsideLibrary passes the paths of DOSBox mount
 * lines through the same resolution and turns failures into problems.
 */
#include "core/LibraryImport.h"

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <system_error>

#include "core/FileIO.h"
#include "core/BoxerLibrary.h"
#include "core/DbglLibrary.h"
#include "core/DfendLibrary.h"
#include "core/GogGame.h"
#include "core/LaunchBoxLibrary.h"
#include "core/LutrisLibrary.h"
#include "core/Texts.h"
#include "core/TextUtil.h"

namespace fs = std::filesystem;


namespace {

bool EqualNoCase(std::string_view a, std::string_view b) { return a.size() == b.size() && UpperAscii(a) == UpperAscii(b); }

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

// Empty names are dropped, so "C:\Games//doom" gives "C:", "Games", "doom". A leading separator
// leaves no trace in the result, which is why ResolveListed looks at the text's first character
// itself to tell a rooted path from a relative one.
std::vector<std::string> SplitPath(std::string_view path) {
    std::vector<std::string> names;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = start;
        while (end < path.size() && !IsSeparator(path[end])) ++end;
        if (end > start) names.emplace_back(path.substr(start, end - start));
        start = end + 1;
    }
    return names;
}

// Compares whole names, not characters: "/lib2/a" is not below "/lib", while "/lib" counts as
// below itself. Nothing is normalised here and the disk is not asked, so a ".." still in the path
// would be compared as a plain name; give it normalised paths.
bool Below(const fs::path& path, const fs::path& root) {
    auto p = path.begin();
    for (auto r = root.begin(); r != root.end(); ++r, ++p) {
        if (r->empty()) continue;  // the empty name after a final separator
        if (p == path.end() || *p != *r) return false;
    }
    return true;
}

// A single "/" is kept, since an empty text would no longer name the file system's root.
std::string WithoutFinalSeparator(std::string path) {
    while (path.size() > 1 && IsSeparator(path.back())) path.pop_back();
    return path;
}

}  // namespace

std::string DescribeProblem(const LibraryProblem& problem) {
    std::string text = problem.file;
    if (problem.line > 0) text += ":" + std::to_string(problem.line);
    if (!text.empty()) text += ": ";
    if (!problem.element.empty()) text += problem.element + ": ";
    if (!problem.game.empty()) text += problem.game + ": ";
    return text + problem.text;
}

// Without a default label the compiler can warn when a new LibraryKind has no case here; the same
// holds for the switches of FindLibraries and ReadLibrary. The empty list at the end only serves a
// value outside the enumeration.
std::vector<std::string> NotBroughtOver(LibraryKind kind) {
    switch (kind) {
    case LibraryKind::LaunchBox: return LaunchBoxNotBroughtOver();
    case LibraryKind::Dfend: return DfendNotBroughtOver();
    case LibraryKind::Dbgl: return DbglNotBroughtOver();
    case LibraryKind::Lutris: return LutrisNotBroughtOver();
    case LibraryKind::Boxer: return BoxerNotBroughtOver();
    }
    return {};
}

std::vector<std::string> TranslatedLines(std::initializer_list<const char*> sources) {
    std::vector<std::string> lines;
    for (const char* source : sources) lines.emplace_back(Texts::Tr(source));
    return lines;
}

// Works in two passes: the first collects candidate folders for the kind without asking whether
// they hold anything, the second keeps those in which the kind's own reader recognises a library.
// The order of the candidates is the order of the result.
std::vector<std::string> FindLibraries(LibraryKind kind, const std::string& home) {
    std::vector<std::string> folders;
    std::vector<std::string> tried;
    auto add = [&](const std::string& folder) { tried.push_back(folder); };
    switch (kind) {
    case LibraryKind::LaunchBox:
        // A portable program: wherever the user unpacked it; the collection puts it at its root.
        for (const char* name : {"LaunchBox", "eXoDOS", "Games/eXoDOS", "Games/LaunchBox", "Games/eXo/eXoDOS"})
            add(home + "/" + name);
#ifdef _WIN32
        for (const char* name : {"C:\\LaunchBox", "C:\\eXoDOS", "D:\\eXoDOS", "C:\\Games\\eXoDOS"}) add(name);
#endif
        break;
    case LibraryKind::Dfend: {
        for (const char* name : {"D-Fend Reloaded", "DFendX", "Documents/D-Fend Reloaded"}) add(home + "/" + name);
        // Under Wine: each user's folder of the default prefix.
        std::error_code ec;
        // With the error code given, a missing Wine prefix makes the loop run zero times instead
        // of throwing. An error while stepping on ends the search and keeps the folders added so
        // far.
        for (fs::directory_iterator it(home + "/.wine/drive_c/users", ec), end; !ec && it != end; it.increment(ec))
            if (const std::optional<std::string> user = PathText(it->path()))
                for (const char* name : {"D-Fend Reloaded", "DFendX"}) add(*user + "/" + name);
        break;
    }
    case LibraryKind::Dbgl:
        // A portable program: its folder, where a profile list is exported by default, or a
        // folder of GamePacks.
        for (const char* name : {"DBGL", "dbgl", "Games/DBGL", "DBGL/export", "Downloads"}) add(home + "/" + name);
#ifdef _WIN32
        for (const char* name : {"C:\\DBGL", "C:\\Games\\DBGL"}) add(name);
#endif
        break;
    case LibraryKind::Lutris:
        // Lutris writes absolute paths below the home folder: the home folder is the library.
        add(home);
        break;
    case LibraryKind::Boxer:
        // Boxer's own folder of gameboxes, on the Mac or copied from one.
        for (const char* name : {"DOS Games", "Documents/DOS Games", "Games/DOS Games", "Applications/DOS Games"})
            add(home + "/" + name);
        break;
    }
    for (const std::string& folder : tried) {
        bool holds = false;
        switch (kind) {
        case LibraryKind::LaunchBox: holds = HoldsLaunchBoxLibrary(folder); break;
        case LibraryKind::Dfend: holds = HoldsDfendLibrary(folder); break;
        case LibraryKind::Dbgl: holds = HoldsDbglLibrary(folder); break;
        case LibraryKind::Lutris: holds = HoldsLutrisLibrary(folder); break;
        case LibraryKind::Boxer: holds = HoldsBoxerLibrary(folder); break;
        }
        if (holds) folders.push_back(folder);
    }
    return folders;
}

// The final separator goes before a reader sees the root, the same trimming LibraryPaths does, so
// "/games/DBGL/" and "/games/DBGL" reach the reader as one text.
LibraryRead ReadLibrary(LibraryKind kind, const std::string& root) {
    switch (kind) {
    case LibraryKind::LaunchBox: return ReadLaunchBoxLibrary(WithoutFinalSeparator(root));
    case LibraryKind::Dfend: return ReadDfendLibrary(WithoutFinalSeparator(root));
    case LibraryKind::Dbgl: return ReadDbglLibrary(WithoutFinalSeparator(root));
    case LibraryKind::Lutris: return ReadLutrisLibrary(WithoutFinalSeparator(root));
    case LibraryKind::Boxer: return ReadBoxerLibrary(WithoutFinalSeparator(root));
    }
    return {};
}

// ---- paths ------------------------------------------------------------------------------------

LibraryPaths::LibraryPaths(std::string root) : root_(WithoutFinalSeparator(std::move(root))) {
    // weakly_canonical also accepts a root that does not exist, following links as far as the path
    // does exist. On an error the root as given stands in. A root that TextPath cannot convert
    // leaves canonicalRoot_ empty, and then Resolve and Inside refuse every path.
    std::error_code ec;
    if (const std::optional<fs::path> path = TextPath(root_)) {
        const fs::path canonical = fs::weakly_canonical(*path, ec);
        canonicalRoot_ = ec ? root_ : PathText(canonical).value_or(root_);
    }
}

// Written out because a shared_mutex cannot be copied: the new object gets its own mutex, and the
// assignment copies the rest under the other's lock.
LibraryPaths::LibraryPaths(const LibraryPaths& other) { *this = other; }

LibraryPaths& LibraryPaths::operator=(const LibraryPaths& other) {
    // Must come before the locks: assigning an object to itself would lock one mutex twice in the
    // same thread.
    if (this == &other) return *this;
    const std::shared_lock theirs(other.cacheMutex_);
    // The assignment replaces listings_, into which ListingOf hands out references, so no other
    // call on this object may still be running.
    const std::unique_lock ours(cacheMutex_);
    root_ = other.root_;
    canonicalRoot_ = other.canonicalRoot_;
    listings_ = other.listings_;
    realFolders_ = other.realFolders_;
    withoutLinks_ = other.withoutLinks_;
    return *this;
}

// The returned reference outlives the lock. That works because a stored listing is never changed
// or erased while the object is in use; keep it so. The folder is read with the mutex free, so two
// threads may list the same one, and the first to store its listing wins.
const LibraryPaths::Listing& LibraryPaths::ListingOf(const fs::path& folder) const {
    const std::string key = folder.native();
    {
        const std::shared_lock lock(cacheMutex_);
        const auto known = listings_.find(key);
        if (known != listings_.end()) return known->second;  // a map's elements stay where they are
    }
    // A folder that is missing or cannot be opened gives an empty listing, and that is cached as
    // well: names created there later stay unseen by this object.
    Listing listing;
    std::error_code ec;
    for (fs::directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end; !ec && it != end;
         it.increment(ec))
        if (const std::optional<std::string> entry = PathText(it->path().filename())) {
            // The listing's own types: no question to the disk for names that are no links.
            std::error_code typeError;
            // The link test has to be first, because is_regular_file and is_directory follow
            // links: a link to a file would be listed as a regular file and ResolveListed would
            // not notice it.
            const fs::file_type type = it->is_symlink(typeError)        ? fs::file_type::symlink
                                       : it->is_regular_file(typeError) ? fs::file_type::regular
                                       : it->is_directory(typeError)    ? fs::file_type::directory
                                                                        : fs::file_type::unknown;
            // Names that differ only in letter case share a key: "Doom.exe" and "DOOM.EXE" both
            // stand under "DOOM.EXE", and ResolveListed chooses between them.
            listing[UpperAscii(*entry)].push_back({*entry, type});
        }
    const std::unique_lock lock(cacheMutex_);
    return listings_.emplace(key, std::move(listing)).first->second;  // another thread's when it came first
}

// A failure is cached as nothing, so the disk is asked once for it too. A folder that does not
// exist yet still gets a place, made of its existing part with links followed and the remaining
// names.
std::optional<fs::path> LibraryPaths::RealFolder(const fs::path& normal) const {
    const std::string key = normal.native();
    {
        const std::shared_lock lock(cacheMutex_);
        const auto known = realFolders_.find(key);
        if (known != realFolders_.end()) return known->second;
    }
    std::error_code ec;
    const fs::path real = fs::weakly_canonical(normal, ec);
    const std::unique_lock lock(cacheMutex_);
    return realFolders_.emplace(key, ec ? std::nullopt : std::optional<fs::path>(real)).first->second;
}

bool LibraryPaths::WithoutLinks(const fs::path& folder) const {
    // "/a/b/" and "/a/b" are the same folder.
    auto withoutSeparator = [](const fs::path& p) { return p.filename().empty() && p.has_parent_path() ? p.parent_path() : p; };
    const fs::path normal = withoutSeparator(folder.lexically_normal());
    {
        const std::shared_lock lock(cacheMutex_);
        const auto known = withoutLinks_.find(normal.native());
        if (known != withoutLinks_.end()) return known->second;
    }
    // The mutex is free from here until the answer is stored: ListingOf, RealFolder and the
    // recursion each lock it themselves, and a thread must not lock a shared_mutex it already
    // holds.
    bool without = false;
    const std::optional<fs::path> root = TextPath(root_);
    // Only folders strictly below the root take this branch, so the recursion ends at the root.
    // With the root "/lib", "/lib/a/b" looks up "b" in the listing of "/lib/a" and "a" in that of
    // "/lib"; "/lib" itself is then compared with its real place.
    if (root && Below(normal, root->lexically_normal()) && normal != withoutSeparator(root->lexically_normal())) {
        // Below the root: each name by its folder's listing, up to the root.
        const std::optional<std::string> name = PathText(normal.filename());
        without = name.has_value();
        if (name) {
            const Listing& listing = ListingOf(normal.parent_path());
            const auto match = listing.find(UpperAscii(*name));
            // A name missing from the listing counts as no link, so folders not unpacked yet do
            // not force the slower check.
            if (match != listing.end())
                for (const ListedName& entry : match->second)
                    if (entry.name == *name && entry.type == fs::file_type::symlink) without = false;
        }
        without = without && WithoutLinks(normal.parent_path());
    } else {
        const std::optional<fs::path> real = RealFolder(normal);
        without = real && withoutSeparator(*real) == normal;
    }
    const std::unique_lock lock(cacheMutex_);
    withoutLinks_.emplace(normal.native(), without);
    return without;
}

// Tests twice: by the names alone against root_, then with links followed against canonicalRoot_.
// Both are needed, as a link below the root can lead elsewhere. A relative path is refused.
bool LibraryPaths::Inside(const std::string& path) const {
    const std::optional<fs::path> file = TextPath(path);
    const std::optional<fs::path> root = TextPath(root_);
    if (!file || !root || !file->is_absolute() || !Below(file->lexically_normal(), root->lexically_normal())) return false;
    const std::optional<fs::path> realRoot = TextPath(canonicalRoot_);
    if (!realRoot) return false;
    // The folder's real place is found once per folder; the last name is followed when it is a
    // link.
    const fs::path normal = file->lexically_normal();
    const std::optional<fs::path> folder = RealFolder(normal.parent_path());
    if (!folder) return false;
    // The last name: a link is followed.
    std::error_code ec;
    // symlink_status looks at the name itself without following it. A file that does not exist is
    // no link and is judged by its folder's real place; a link that cannot be followed is refused.
    if (fs::symlink_status(normal, ec).type() == fs::file_type::symlink) {
        const fs::path real = fs::weakly_canonical(normal, ec);
        return !ec && Below(real, *realRoot);
    }
    return Below(*folder / normal.filename(), *realRoot);
}

// The result need not exist on the disk; ExistingFile is the call for that.
std::optional<std::string> LibraryPaths::Resolve(std::string_view written, const std::string& base) const {
    bool listedFile = false;
    return ResolveListed(written, base, listedFile);
}

std::optional<std::string> LibraryPaths::ResolveListed(std::string_view written, const std::string& base,
                                                       bool& listedFile) const {
    listedFile = false;
    std::string text = Trim(written);
    // Quotes are removed only as a pair around the whole text, and blanks inside them are trimmed
    // afterwards.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') text = Trim(text.substr(1, text.size() - 2));
    if (text.empty() || text.find('\0') != std::string::npos) return std::nullopt;

    std::vector<std::string> names = SplitPath(text);
    std::string start = base.empty() ? root_ : WithoutFinalSeparator(base);
    const bool drivePath = text.size() >= 2 && text[1] == ':';
    if (drivePath || text.front() == '\\') {
        // Windows: only a path through a folder of the root's own name can be found here.
        if (drivePath) {
            if (names.empty()) return std::nullopt;
            // "C:\Games" begins with the name "C:", which becomes empty and is removed; "C:Games"
            // keeps "Games".
            names.front().erase(0, 2);
            if (names.front().empty()) names.erase(names.begin());
        }
        const std::optional<fs::path> rootPath = TextPath(root_);
        const std::string rootName = rootPath ? PathText(rootPath->filename()).value_or("") : "";
        std::size_t at = names.size();
        // Searches from the end, so the deepest folder of that name counts. With the root
        // "/home/me/DBGL", "C:\Old\DBGL\profiles" leaves "profiles" below the root. Without a
        // match `at` stays at names.size() and the path is given up.
        for (std::size_t i = names.size(); i-- > 0;)
            if (!rootName.empty() && EqualNoCase(names[i], rootName)) {
                at = i;
                break;
            }
        if (at == names.size()) return std::nullopt;
        names.erase(names.begin(), names.begin() + static_cast<std::ptrdiff_t>(at) + 1);
        start = root_;
    } else if (text.front() == '/') {
        // The base is ignored and the walk begins at the file system's root, so letter case is
        // matched in the folders above the library too.
        start = "/";
    }

    const std::optional<fs::path> startPath = TextPath(start);
    if (!startPath) return std::nullopt;
    fs::path path = startPath->lexically_normal();
    // parent_path() of "/lib/" is "/lib", so with the separator left on, a ".." would remove only
    // that and not the folder.
    if (path.filename().empty() && path.has_parent_path() && path != path.root_path()) path = path.parent_path();
    bool onDisk = true;  // while every name so far matched a real folder
    bool linked = false;  // a name matched on the disk is a link
    fs::file_type last = fs::file_type::unknown;
    for (const std::string& name : names) {
        // Reset for each name, so that a path ending in "." or ".." or in an unmatched name is not
        // reported as a listed file.
        last = fs::file_type::unknown;
        if (name == ".") continue;
        if (name == "..") {
            // Only the file system's root stops the climb. Leaving the library on the way is
            // allowed: from the root "/g/DBGL", "..\DBGL\a" comes back to "/g/DBGL/a". The check
            // after the loop judges where the path ends.
            if (path == path.root_path()) return std::nullopt;
            path = path.parent_path();
            continue;
        }
        if (onDisk) {
            const Listing& listing = ListingOf(path);
            const auto match = listing.find(UpperAscii(name));
            if (match != listing.end()) {
                // An exact name wins over one that differs only in letter case.
                const std::vector<ListedName>& names = match->second;
                auto chosen = std::find_if(names.begin(), names.end(), [&](const ListedName& n) { return n.name == name; });
                // With no exact match, the name the folder listed first is taken.
                if (chosen == names.end()) chosen = names.begin();
                path /= chosen->name;
                last = chosen->type;
                // Stays set even when a later ".." steps back out of the link, so such a path goes
                // through Inside.
                linked = linked || last == fs::file_type::symlink;
                continue;
            }
            // Later names are appended as written, which gives a game not yet unpacked its path.
            // Matching does not start again, not even after a "..".
            onDisk = false;
        }
        path /= name;
    }
    const std::optional<std::string> result = PathText(path);
    if (!result) return std::nullopt;
    // Without a link on the way from a folder whose place has none, the path is where it reads:
    // below the root when it is so by its names. Else the disk says where it leads.
    const std::optional<fs::path> root = TextPath(root_);
    // Saves asking the disk for each path. When a folder above the root is a link, WithoutLinks is
    // false for the root, and every path starting there goes through Inside instead.
    const bool plain = !linked && root && Below(path, root->lexically_normal()) && WithoutLinks(*startPath);
    if (!plain && !Inside(*result)) return std::nullopt;
    listedFile = last == fs::file_type::regular;
    return result;
}

// A file the listing shows as regular is accepted without asking the disk again. Links and
// unmatched names are asked for; is_regular_file follows a link, whose target ResolveListed has
// already found to be inside the root.
std::optional<std::string> LibraryPaths::ExistingFile(std::string_view written, const std::string& base) const {
    bool listedFile = false;
    std::optional<std::string> path = ResolveListed(written, base, listedFile);
    if (!path) return std::nullopt;
    if (listedFile) return path;
    std::error_code ec;
    if (!fs::is_regular_file(*TextPath(*path), ec)) return std::nullopt;
    return path;
}

bool ReadLibraryFile(const std::string& path, std::size_t limit, std::string& bytes, std::string& error) {
    std::error_code ec;
    bool opened = false;
    bytes.clear();
    std::error_code sizeError;
    const std::optional<fs::path> file = TextPath(path);
    if (file) {
        // Asked first so that a huge file is not read into memory. An error here is passed over,
        // because the read below reports its own.
        const std::uintmax_t size = fs::file_size(*file, sizeError);
        if (!sizeError && size > limit) {
            error = FormatText(Texts::Tr(Texts::LibraryFileTooLarge), {std::to_string(limit >> 20)});
            return false;
        }
    }
    if (!ReadFileBytes(path, bytes, ec, opened)) {
        error = ec.message();
        return false;
    }
    // Checked again because the size may have been unknown or the file may have grown since. A
    // file of exactly `limit` bytes passes. The message gives the limit in MiB: 67108864 >> 20 is
    // 64.
    if (bytes.size() > limit) {
        error = FormatText(Texts::Tr(Texts::LibraryFileTooLarge), {std::to_string(limit >> 20)});
        return false;
    }
    return true;
}

// Keeps only offsets, so the bytes may be freed afterwards. They are collected in rising order,
// which the binary search in LineOf relies on.
LibraryLineIndex::LibraryLineIndex(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size(); ++i)
        if (bytes[i] == '\n') feeds_.push_back(i);
}

int LibraryLineIndex::LineOf(std::ptrdiff_t offset) const {
    if (offset < 0) return 0;
    return static_cast<int>(std::lower_bound(feeds_.begin(), feeds_.end(), static_cast<std::size_t>(offset)) - feeds_.begin()) +
           1;
}

int YearOfDate(std::string_view text) {
    const std::string trimmed = Trim(text);
    // A fifth digit means the text is no year with a date after it: "1993-01" gives 1993, but
    // "19930101" gives 0.
    if (trimmed.size() < 4 || (trimmed.size() > 4 && trimmed[4] >= '0' && trimmed[4] <= '9')) return 0;
    int year = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        if (trimmed[i] < '0' || trimmed[i] > '9') return 0;
        year = year * 10 + (trimmed[i] - '0');
    }
    // Four digits with a leading zero, such as "0993", count as no year.
    return year >= 1000 ? year : 0;
}

std::vector<std::string> MountsInsideLibrary(const std::vector<std::string>& lines, const LibraryPaths& paths,
                                             const std::string& base, const LibraryProblem& problemOfGame,
                                             std::vector<LibraryProblem>& problems) {
    std::vector<std::string> kept;
    for (const std::string& line : lines) {
        std::vector<std::string> words = SplitCommandLine(Trim(line));
        std::string command = words.empty() ? std::string() : words.front();
        while (!command.empty() && command.front() == '@') command.erase(0, 1);
        // The command is reduced for the comparison only: "@Z:\mount.com" becomes "Z:\MOUNT.COM",
        // then "MOUNT.COM", then "MOUNT". The rebuilt line still begins with the word as written.
        command = UpperAscii(command);
        // "Z:\MOUNT.COM" and "mount.com" are DOSBox's MOUNT as well.
        command = command.substr(command.find_last_of("\\:/") == std::string::npos ? 0 : command.find_last_of("\\:/") + 1);
        for (const char* extension : {".COM", ".EXE", ".BAT"})
            if (command.ends_with(extension)) command.erase(command.size() - 4);
        if (command != "MOUNT" && command != "IMGMOUNT") {
            kept.push_back(line);
            continue;
        }
        // DOSBox takes its switches (and their values) out of the line wherever they stand; of the
        // other words the first is the drive and every later one a path.
        bool outside = false, drive = false;
        std::vector<bool> isPath(words.size(), false);
        for (std::size_t i = 1; i < words.size(); ++i) {
            if (words[i].starts_with('-')) {
                // A switch in the list below also skips its value, so in "mount c games -t dir"
                // the word "dir" is not taken for a path. Other switches are taken to stand alone:
                // "mount -u d" has a drive and no path, and is kept.
                const std::string option = UpperAscii(words[i]);
                for (const char* withValue : {"-T", "-LABEL", "-SIZE", "-FREESIZE", "-FS", "-O"})
                    if (option == withValue) ++i;
                continue;
            }
            if (!drive) {
                drive = true;
                continue;
            }
            // Each path word is resolved by itself, as an imgmount line can name several images.
            // One that fails is enough to drop the whole line.
            const std::optional<std::string> resolved = paths.Resolve(words[i], base);
            if (!resolved) outside = true;
            else words[i] = *resolved;
            isPath[i] = true;
        }
        if (outside) {
            LibraryProblem problem = problemOfGame;
            problem.kind = LibraryProblem::Kind::NotBroughtOver;
            problem.text = FormatText(Texts::Tr(Texts::LibraryMountOutside), {SingleLine(Trim(line))});
            problems.push_back(std::move(problem));
            continue;
        }
        std::string rebuilt;
        for (std::size_t i = 0; i < words.size(); ++i) {
            if (i > 0) rebuilt += ' ';
            // Resolved paths are quoted whether or not they hold a blank, and an empty word would
            // vanish without quotes. With the base "/lib" and a folder "Games" on the disk, "mount
            // c games -t dir" becomes "mount c "/lib/Games" -t dir".
            const bool quote = isPath[i] || words[i].empty() || words[i].find_first_of(" \t") != std::string::npos;
            rebuilt += quote ? "\"" + words[i] + "\"" : words[i];
        }
        kept.push_back(rebuilt);
    }
    return kept;
}
