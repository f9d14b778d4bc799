#include "core/ScummvmImport.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/EntryOptions.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace fs = std::filesystem;

namespace {

// path, device, inode and modification time of one folder; false when it cannot be read.
bool StampOne(const fs::path& folder, std::string& out) {
    std::error_code ec;
    const fs::file_time_type modified = fs::last_write_time(folder, ec);
    if (ec) return false;
    out += folder.string();
    out += '\0';
#ifndef _WIN32
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0) return false;
    out += std::to_string(static_cast<unsigned long long>(info.st_dev)) + ':' +
           std::to_string(static_cast<unsigned long long>(info.st_ino)) + ':' +
           std::to_string(static_cast<long long>(info.st_mtim.tv_sec)) + '.' +
           std::to_string(static_cast<long long>(info.st_mtim.tv_nsec)) + ':';
#endif
    out += std::to_string(static_cast<long long>(modified.time_since_epoch().count()));
    out += '\n';
    return true;
}

// The folder as ScummVM prints it and as the scan gives it: no final separator, no "." parts.
std::string SameFolder(const std::string& path) {
    std::string normal = fs::path(path).lexically_normal().string();
    while (normal.size() > 1 && (normal.back() == '/' || normal.back() == '\\')) normal.pop_back();
    return normal;
}

std::string ShortName(const std::string& description) {
    std::string name = description;
    if (!name.empty() && name.back() == ')') {
        const std::size_t open = name.rfind(" (");
        if (open != std::string::npos && open > 0) name.erase(open);
    }
    return name;
}

}  // namespace

std::string FolderTreeStamp(const std::string& folder, bool recursive) {
    std::string stamp;
    if (!StampOne(fs::path(folder), stamp)) return {};
    if (!recursive) return stamp;
    std::error_code ec;
    fs::recursive_directory_iterator it(fs::path(folder), fs::directory_options::skip_permission_denied, ec);
    if (ec) return {};
    std::size_t folders = 1;
    for (const fs::recursive_directory_iterator end; it != end; it.increment(ec)) {
        if (ec) return {};
        std::error_code typeError;
        if (it->is_symlink(typeError) || !it->is_directory(typeError)) continue;
        if (++folders > kMaxStampedFolders) return {};
        if (!StampOne(it->path(), stamp)) return {};
    }
    return ec ? std::string() : stamp;
}

std::optional<std::vector<ScummvmGame>> ScummvmDetectCache::Find(const std::string& folder, bool recursive,
                                                                 const std::string& stamp) const {
    if (stamp.empty()) return std::nullopt;
    const std::lock_guard lock(mutex_);
    const auto found = answers_.find({folder, recursive});
    if (found == answers_.end() || found->second.stamp != stamp) return std::nullopt;
    return found->second.games;
}

void ScummvmDetectCache::Put(const std::string& folder, bool recursive, const std::string& stamp,
                             std::vector<ScummvmGame> games) {
    if (stamp.empty()) return;
    const std::lock_guard lock(mutex_);
    answers_[{folder, recursive}] = Answer{stamp, std::move(games)};
}

std::vector<ScummvmGame> DetectScummvmGames(const std::vector<std::string>& targets, ScummvmDetectCache& cache,
                                            const ScummvmAsk& ask, const std::atomic<bool>& cancel) {
    std::vector<ScummvmGame> games;
    std::set<std::pair<std::string, std::string>> seen;
    for (const std::string& target : targets) {
        if (cancel) break;
        std::error_code ec;
        const bool isFolder = fs::is_directory(fs::path(target), ec);
        const std::string folder = isFolder ? target : fs::path(target).parent_path().string();
        if (folder.empty()) continue;
        const bool recursive = isFolder;
        const std::string stamp = FolderTreeStamp(folder, recursive);
        std::optional<std::vector<ScummvmGame>> answer = cache.Find(folder, recursive, stamp);
        if (!answer) {
            const std::optional<std::string> output = ask(ScummvmDetectArguments(folder, recursive));
            if (!output) continue;
            answer = ParseScummvmDetect(*output, folder);
            // Stamped before the question: a change made while ScummVM looked is seen next time.
            cache.Put(folder, recursive, stamp, *answer);
        }
        for (ScummvmGame& game : *answer)
            if (seen.emplace(game.gameId, SameFolder(game.path)).second) games.push_back(std::move(game));
    }
    return games;
}

std::string MainDataFile(const std::string& folder) {
    std::string best;
    std::uintmax_t bestSize = 0;
    std::error_code ec;
    for (fs::directory_iterator it(fs::path(folder), ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code fileError;
        if (!it->is_regular_file(fileError)) continue;
        const std::uintmax_t size = it->file_size(fileError);
        if (fileError) continue;
        const std::string path = it->path().string();
        if (best.empty() || size > bestSize || (size == bestSize && path < best)) {
            best = path;
            bestSize = size;
        }
    }
    return best;
}

void AddScummvmGames(std::vector<ProgramCandidate>& candidates, const std::vector<ScummvmGame>& games,
                     const std::set<std::string>& known) {
    std::set<std::string> knownFolders;
    for (const std::string& program : known) knownFolders.insert(SameFolder(fs::path(program).parent_path().string()));
    std::map<std::string, int> shortNames;
    for (const ScummvmGame& game : games) ++shortNames[ShortName(game.description)];

    std::vector<ProgramCandidate> added;
    std::set<std::size_t> taken;  // candidates already made a ScummVM game
    for (const ScummvmGame& game : games) {
        if (!IsScummvmWord(game.gameId)) continue;
        const std::string folder = SameFolder(game.path);
        bool placed = false;
        for (std::size_t i = 0; i < candidates.size() && !placed; ++i) {
            ProgramCandidate& c = candidates[i];
            if (c.kind == ProgramCandidate::Kind::GogTask || SameFolder(c.folder) != folder) continue;
            if (taken.insert(i).second) {
                c.scummvmGameId = game.gameId;
                c.scummvmDescription = game.description;
                c.inScummvm = true;
            } else {
                // Another game of the same folder (a variant): offered beside it, same program.
                ProgramCandidate variant = c;
                variant.name = game.description;
                variant.scummvmGameId = game.gameId;
                variant.scummvmDescription = game.description;
                added.push_back(std::move(variant));
            }
            placed = true;
        }
        if (placed || knownFolders.count(folder) != 0) continue;
        const std::string data = MainDataFile(game.path);
        if (data.empty() || known.count(data) != 0) continue;
        ProgramCandidate c;
        c.folder = game.path;
        const std::string shortName = ShortName(game.description);
        c.name = shortNames[shortName] > 1 || shortName.empty() ? game.description : shortName;
        c.executable = data;
        c.programs = {data};
        c.reason = ChoiceReason::ScummvmGame;
        c.scummvmGameId = game.gameId;
        c.scummvmDescription = game.description;
        c.inScummvm = true;
        // A folder ScummVM sees as several games: the other ones are variants of the first.
        bool variantOfAdded = false;
        for (const ProgramCandidate& a : added)
            if (SameFolder(a.folder) == folder && a.reason == ChoiceReason::ScummvmGame) variantOfAdded = true;
        if (variantOfAdded) c.name = game.description;
        added.push_back(std::move(c));
    }
    candidates.insert(candidates.end(), std::make_move_iterator(added.begin()), std::make_move_iterator(added.end()));
}

std::string ImportedOptions(const ProgramCandidate& candidate) {
    if (!candidate.inScummvm || candidate.scummvmGameId.empty()) return candidate.options;
    EntryOptions options = EntryOptions::FromBytes(candidate.options);
    options.SetUsesScummvm(true);
    options.SetGameId(candidate.scummvmGameId);
    return options.ToBytes();
}
