#include "core/PathMap.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/PlayHistory.h"
#include "core/TextUtil.h"

namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (UpperAsciiLetter(a[i]) != UpperAsciiLetter(b[i])) return false;
    return true;
}

// The same folder written twice, with either separator and letters of either case.
bool SameFolder(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (IsSeparator(a[i]) ? !IsSeparator(b[i]) : UpperAsciiLetter(a[i]) != UpperAsciiLetter(b[i])) return false;
    return true;
}

// The names of a path, its separators of either kind taken away, and what stands before its first
// name ("C:", "/", "\\server" as written: the part that is no name of a folder).
struct SplitPath {
    std::string root;
    std::vector<std::string_view> names;
};

SplitPath Split(std::string_view path) {
    SplitPath split;
    std::size_t at = 0;
    if (path.size() >= 2 && path[1] == ':') at = 2;  // a drive
    while (at < path.size() && IsSeparator(path[at])) ++at;
    split.root = std::string(path.substr(0, at));
    while (at < path.size()) {
        std::size_t end = at;
        while (end < path.size() && !IsSeparator(path[end])) ++end;
        if (end > at) split.names.push_back(path.substr(at, end - at));
        at = end + 1;
    }
    return split;
}

// The first `count` names of a path with its root, as written, ending with a separator.
std::string Folder(std::string_view path, std::size_t count) {
    std::size_t at = 0;
    if (path.size() >= 2 && path[1] == ':') at = 2;
    while (at < path.size() && IsSeparator(path[at])) ++at;
    for (std::size_t name = 0; name < count && at < path.size(); ++name) {
        while (at < path.size() && !IsSeparator(path[at])) ++at;
        while (at < path.size() && IsSeparator(path[at])) ++at;
    }
    std::string folder(path.substr(0, at));
    if (folder.empty() || !IsSeparator(folder.back())) folder += '/';
    return folder;
}

std::string WithSeparator(std::string folder, PathStyle style) {
    if (folder.empty() || !IsSeparator(folder.back())) folder += Separator(style);
    return folder;
}

}  // namespace

std::optional<PathChange> ChangeFromPointedProgram(std::string_view oldPath, std::string_view newPath, PathStyle style) {
    const SplitPath before = Split(oldPath);
    const SplitPath after = Split(newPath);
    if (before.names.empty() || after.names.empty() || !SameIgnoringCase(before.names.back(), after.names.back()))
        return std::nullopt;
    // The common tail: names equal ignoring case, from the file's name back, leaving each path at
    // least its root.
    std::size_t tail = 1;
    while (tail < before.names.size() && tail < after.names.size() &&
           SameIgnoringCase(before.names[before.names.size() - 1 - tail], after.names[after.names.size() - 1 - tail]))
        ++tail;
    PathChange change;
    change.from = Folder(oldPath, before.names.size() - tail);
    // An old path written with `\` keeps that separator at its end, for the text shown.
    if (oldPath.find('\\') != std::string_view::npos && change.from.back() == '/') change.from.back() = '\\';
    change.to = WithSeparator(Folder(newPath, after.names.size() - tail), style);
    if (change.to.size() >= 2 && change.to.back() == '/' && style == PathStyle::Windows) change.to.back() = '\\';
    if (SameFolder(change.from, change.to)) return std::nullopt;  // pointed to where it was
    // A path relative to a drive's current folder ("C:KEEN.EXE") names no folder to change.
    if (!ApplyChange(change, oldPath, style)) return std::nullopt;
    return change;
}

std::optional<std::string> ApplyChange(const PathChange& change, std::string_view path, PathStyle style) {
    const std::string_view from = change.from;
    if (from.empty() || path.size() < from.size()) return std::nullopt;
    for (std::size_t i = 0; i < from.size(); ++i) {
        const char a = from[i];
        const char b = path[i];
        if (IsSeparator(a) ? !IsSeparator(b) : UpperAsciiLetter(a) != UpperAsciiLetter(b)) return std::nullopt;
    }
    std::string result = WithSeparator(change.to, style);
    std::size_t at = from.size();
    while (at < path.size() && IsSeparator(path[at])) ++at;
    for (; at < path.size(); ++at) result += IsSeparator(path[at]) ? Separator(style) : path[at];
    return result;
}

std::string FindIgnoringCase(const std::string& path, PathStyle style) {
    std::error_code ec;
    if (path.empty() || std::filesystem::exists(std::filesystem::path(path), ec)) return path;
    const SplitPath split = Split(path);
    std::string found = split.root;
    for (std::size_t i = 0; i < split.names.size(); ++i) {
        const std::string_view name = split.names[i];
        std::string next = found;
        if (!next.empty() && !IsSeparator(next.back())) next += Separator(style);
        if (!std::filesystem::exists(std::filesystem::path(next + std::string(name)), ec)) {
            // Looked for among the folder's names; the first that matches ignoring case.
            std::string match;
            const std::string folder = found.empty() ? std::string(".") : found;
            std::filesystem::directory_iterator it(std::filesystem::path(folder), ec), end;
            for (; !ec && it != end; it.increment(ec)) {
                const std::string candidate = it->path().filename().string();
                if (SameIgnoringCase(candidate, name)) {
                    match = candidate;
                    break;
                }
            }
            if (match.empty()) return path;
            next += match;
        } else {
            next += std::string(name);
        }
        found = std::move(next);
    }
    return found;
}

void PathMap::Add(PathChange change) {
    std::erase_if(changes_, [&change](const PathChange& c) { return SameIgnoringCase(c.from, change.from); });
    changes_.push_back(std::move(change));
    std::stable_sort(changes_.begin(), changes_.end(),
                     [](const PathChange& a, const PathChange& b) { return a.from.size() > b.from.size(); });
}

void PathMap::Remove(std::size_t index) {
    if (index < changes_.size()) changes_.erase(changes_.begin() + static_cast<std::ptrdiff_t>(index));
}

std::string PathMap::Apply(std::string_view path, PathStyle style) const {
    for (const PathChange& change : changes_)
        if (std::optional<std::string> mapped = ApplyChange(change, path, style)) return FindIgnoringCase(*mapped, style);
    return std::string(path);
}

std::string PathMap::ToBytes() const {
    std::string bytes = "[paths]\r\n";
    for (std::size_t i = 0; i < changes_.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        bytes += "from" + n + "=" + changes_[i].from + "\r\n";
        bytes += "to" + n + "=" + changes_[i].to + "\r\n";
    }
    return bytes;
}

PathMap PathMap::FromBytes(std::string_view bytes) {
    // Lines "key=value"; a "from<n>" waits for its "to<n>".
    PathMap map;
    std::vector<std::pair<std::string, std::string>> pending;  // number, from
    std::size_t at = 0;
    while (at < bytes.size()) {
        std::size_t end = bytes.find('\n', at);
        if (end == std::string_view::npos) end = bytes.size();
        std::string_view line = bytes.substr(at, end - at);
        at = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) continue;
        const std::string_view key = line.substr(0, equals);
        const std::string_view value = line.substr(equals + 1);
        if (value.empty()) continue;
        if (key.size() > 4 && SameIgnoringCase(key.substr(0, 4), "from")) {
            pending.emplace_back(std::string(key.substr(4)), std::string(value));
        } else if (key.size() > 2 && SameIgnoringCase(key.substr(0, 2), "to")) {
            const std::string number(key.substr(2));
            const auto from = std::find_if(pending.begin(), pending.end(), [&](const auto& p) { return p.first == number; });
            if (from == pending.end()) continue;
            map.Add(PathChange{from->second, std::string(value)});
            pending.erase(from);
        }
    }
    return map;
}

std::string PathMapFilePath(const std::string& catalogFile, const std::string& machine) {
    const std::size_t slash = catalogFile.find_last_of("/\\");
    const std::string folder = slash == std::string::npos ? std::string() : catalogFile.substr(0, slash + 1);
    return folder + "paths-" + MachineFileName(machine) + ".ini";
}

std::vector<FoundProgram> ProgramsFoundByChange(const std::vector<std::string_view>& programs, const PathChange& change,
                                                const std::function<bool(const std::string&)>& exists, PathStyle style) {
    std::vector<FoundProgram> found;
    for (std::size_t i = 0; i < programs.size(); ++i) {
        if (exists(std::string(programs[i]))) continue;
        const std::optional<std::string> mapped = ApplyChange(change, programs[i], style);
        if (!mapped) continue;
        std::string here = FindIgnoringCase(*mapped, style);
        if (exists(here)) found.push_back(FoundProgram{i, std::move(here)});
    }
    return found;
}
