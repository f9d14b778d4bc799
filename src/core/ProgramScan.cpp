#include "core/ProgramScan.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <system_error>

#include "core/ArchiveUnpack.h"
#include "core/FileIO.h"
#include "core/GogGame.h"
#include "core/ProgramRoles.h"
#include "core/TextUtil.h"

namespace fs = std::filesystem;

namespace {

// The extension without the dot, in upper case; empty when the name has none.
std::string UpperExtension(std::string_view fileName) {
    const std::size_t dot = fileName.rfind('.');
    return dot == std::string_view::npos ? std::string() : UpperAscii(fileName.substr(dot + 1));
}

std::string UpperStem(std::string_view fileName) {
    const std::size_t dot = fileName.rfind('.');
    return UpperAscii(dot == std::string_view::npos ? fileName : fileName.substr(0, dot));
}

std::string_view Stem(std::string_view fileName) {
    const std::size_t dot = fileName.rfind('.');
    return dot == std::string_view::npos || dot == 0 ? fileName : fileName.substr(0, dot);
}

int ExtensionRank(std::string_view fileName) {
    const std::string ext = UpperExtension(fileName);
    return ext == "EXE" ? 0 : ext == "COM" ? 1 : 2;
}

// The folder's name as a DOS program would be called after it: letters and digits, at most 8.
std::string DosShortName(std::string_view folderName) {
    std::string out;
    for (char c : folderName) {
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) out += UpperAsciiLetter(c);
        if (out.size() == 8) break;
    }
    return out;
}

// A manual is a .txt, .doc, .pdf or .htm file whose name says manual, readme or help; the rank
// prefers them in that order. -1 for any other file.
int ManualRank(std::string_view fileName) {
    static const std::array<std::string_view, 4> extensions = {"TXT", "DOC", "PDF", "HTM"};
    const std::string ext = UpperExtension(fileName);
    if (std::find(extensions.begin(), extensions.end(), ext) == extensions.end()) return -1;
    const std::string stem = UpperStem(fileName);
    static const std::array<std::string_view, 3> words = {"MANUAL", "README", "HELP"};
    for (std::size_t i = 0; i < words.size(); ++i)
        if (stem.find(words[i]) != std::string::npos) return static_cast<int>(i);
    return -1;
}

struct FolderListing {
    std::vector<ProgramFile> programs;  // in name order
    std::vector<std::string> icons;     // file names
    std::string manual;                 // file name, or empty
    std::vector<fs::path> subfolders;   // in name order, links to folders left out
    std::vector<std::string> gogInfos;  // goggame-<digits>.info files, in name order
    std::vector<std::string> archives;  // games' archives, in name order
};

// The name of a folder entry as the catalog and the window can hold it; nothing for a name that
// cannot be turned into the program's text. On Windows that is a character the code page lacks;
// elsewhere the window takes 8-bit text as UTF-8, so bytes that are no UTF-8 could neither be
// shown nor handed to DOSBox as they are.
std::optional<std::string> UsableName(const fs::path& fileName) {
    // Outside Windows a name is its bytes, whatever they are: an old disk's Latin-1 name is kept as
    // it is, so that the catalog names the same file.
    std::optional<std::string> name = PathText(fileName);
    // The catalog holds one text per line: a path with a line break could not be stored.
    if (name && name->find_first_of("\r\n") != std::string::npos) return std::nullopt;
    return name;
}

// An entry that cannot be read (gone since it was listed, a link that leads nowhere or in a
// circle, a name that cannot be converted) is passed over; so is a folder nobody may read.
FolderListing ListFolder(const fs::path& folder) {
    FolderListing listing;
    int manualRank = -1;
    std::error_code ec;
    for (fs::directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
         !ec && it != end; it.increment(ec)) {
        const fs::directory_entry& entry = *it;
        const std::optional<std::string> usable = UsableName(entry.path().filename());
        if (!usable) continue;
        const std::string& name = *usable;
        std::error_code entryError;
        if (entry.is_directory(entryError)) {
            if (!entry.is_symlink(entryError) && !entryError) listing.subfolders.push_back(entry.path());
            continue;
        }
        if (entryError || !entry.is_regular_file(entryError) || entryError) continue;
        if (IsDosProgramName(name)) {
            const std::uintmax_t size = entry.file_size(entryError);
            listing.programs.push_back({name, entryError ? 0 : size});
        } else if (IsGogInfoFileName(name)) {
            listing.gogInfos.push_back(name);
        } else if (IsArchiveName(name)) {
            listing.archives.push_back(name);
        } else if (UpperExtension(name) == "ICO") {
            listing.icons.push_back(name);
        } else if (const int rank = ManualRank(name); rank >= 0) {
            if (manualRank < 0 || rank < manualRank || (rank == manualRank && name < listing.manual)) {
                manualRank = rank;
                listing.manual = name;
            }
        }
    }
    std::sort(listing.programs.begin(), listing.programs.end(),
              [](const ProgramFile& a, const ProgramFile& b) { return a.name < b.name; });
    std::sort(listing.subfolders.begin(), listing.subfolders.end());
    std::sort(listing.gogInfos.begin(), listing.gogInfos.end());
    std::sort(listing.archives.begin(), listing.archives.end());
    return listing;
}

// A folder given as "/games/keen/" names the folder keen.
fs::path CleanFolder(const fs::path& path) {
    fs::path p = path.lexically_normal();
    if (p.filename().empty() && p.has_parent_path() && p.parent_path() != p) p = p.parent_path();
    return p;
}

// Only names that convert both ways are listed (UsableName), and folders come from text or from
// such names, so a path joined from them always converts back to text.
std::string Join(const fs::path& folder, const std::string& name) { return (folder / name).string(); }

// The candidate of a folder with its chosen program; programs already in the catalog are left
// out of the choice list.
ProgramCandidate MakeCandidate(const fs::path& folder, const FolderListing& listing, std::size_t chosen,
                               const std::string& name, const std::set<std::string>& known) {
    ProgramCandidate candidate;
    candidate.folder = folder.string();
    candidate.name = name;
    candidate.executable = Join(folder, listing.programs[chosen].name);
    if (listing.icons.size() == 1) candidate.icon = Join(folder, listing.icons.front());
    if (!listing.manual.empty()) candidate.manual = Join(folder, listing.manual);
    candidate.programs.push_back(candidate.executable);
    for (std::size_t i = 0; i < listing.programs.size(); ++i) {
        if (i == chosen) continue;
        std::string path = Join(folder, listing.programs[i].name);
        if (!known.contains(path)) candidate.programs.push_back(std::move(path));
    }
    return candidate;
}

// The entries of a GOG game folder from the first of its info files that describes a game (a
// folder may hold the info files of add-ons too); nothing when none does. `infoFile` gets the one
// used.
std::vector<ProgramCandidate> GogCandidates(const fs::path& folder, const FolderListing& listing, std::string& infoFile) {
    for (const std::string& info : listing.gogInfos) {
        std::vector<ProgramCandidate> found = ReadGogGame(folder.string(), Join(folder, info));
        if (found.empty()) continue;
        infoFile = Join(folder, info);
        // The folder's only icon, else the one GOG puts beside the info file.
        std::string icon;
        if (listing.icons.size() == 1) {
            icon = Join(folder, listing.icons.front());
        } else {
            const std::string own = UpperStem(info) + ".ICO";
            for (const std::string& name : listing.icons)
                if (UpperAscii(name) == own) icon = Join(folder, name);
        }
        for (ProgramCandidate& c : found) {
            c.icon = icon;
            c.reason = ChoiceReason::GogGame;
            if (c.manual.empty() && !listing.manual.empty()) c.manual = Join(folder, listing.manual);
        }
        return found;
    }
    return {};
}

// ---- launchers and the parts of a game ----------------------------------------------------------

// A path as ProgramsStartedByBatch gives it, cut at its '/'.
using PathParts = std::vector<std::string>;

PathParts SplitParts(std::string_view path) {
    PathParts parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        if (end > start) parts.emplace_back(path.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// A program as a batch line names it ("GAME" or "GAME.EXE", upper case) against a file name.
bool NamesProgram(std::string_view named, std::string_view fileName) {
    if (!IsDosProgramName(fileName)) return false;
    return named.find('.') != std::string_view::npos ? UpperAscii(fileName) == named : UpperStem(fileName) == named;
}

// Whether `folder` holds a subfolder (not a link) or a program that is no helper, named so in
// any letter case.
std::optional<fs::path> FindNoCase(const fs::path& folder, std::string_view upperName, bool wantFolder) {
    std::error_code ec;
    for (fs::directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
         !ec && it != end; it.increment(ec)) {
        const std::optional<std::string> name = UsableName(it->path().filename());
        if (!name) continue;
        std::error_code entryError;
        if (wantFolder) {
            if (UpperAscii(*name) == upperName && it->is_directory(entryError) && !it->is_symlink(entryError))
                return it->path();
        } else if (NamesProgram(upperName, *name) && !IsHelperProgramName(*name) && it->is_regular_file(entryError)) {
            return it->path();
        }
    }
    return std::nullopt;
}

// Whether a path a batch file at the folder's top starts is a program of the folder or of its
// subfolders other than the batch file itself and no helper. A path from the root is tried by
// its last parts: `cd \GAMES\KEEN` then `KEEN4E` in a folder KEEN finds its KEEN4E.EXE.
bool StartsProgramOf(const FolderListing& listing, std::string_view self,
                     const PathParts& parts) {
    for (std::size_t from = parts.size(); from-- > 0;) {
        if (from + 1 == parts.size()) {
            for (const ProgramFile& p : listing.programs)
                if (p.name != self && !IsHelperProgramName(p.name) && NamesProgram(parts.back(), p.name)) return true;
            continue;
        }
        // The first folder from the listing, without reading the disk again.
        const auto sub = std::find_if(listing.subfolders.begin(), listing.subfolders.end(), [&](const fs::path& f) {
            return UpperAscii(f.filename().string()) == parts[from];
        });
        if (sub == listing.subfolders.end()) continue;
        std::optional<fs::path> at = *sub;
        for (std::size_t k = from + 1; at && k + 1 < parts.size(); ++k) at = FindNoCase(*at, parts[k], true);
        if (at && FindNoCase(*at, parts.back(), false)) return true;
    }
    return false;
}

// The first bytes of a batch file, as many as its reader looks at.
std::string ReadBatchHead(const std::string& path) {
    std::string data;
    const std::optional<fs::path> file = TextPath(path);
    if (!file) return data;
    std::ifstream in(*file, std::ios::binary);
    if (!in) return data;
    data.resize(BatchFileReadLimit);
    in.read(data.data(), static_cast<std::streamsize>(data.size()));
    data.resize(in.gcount() > 0 ? static_cast<std::size_t>(in.gcount()) : 0);
    return data;
}

// Reads the batch files at the folder's top: marks those that start another program of the game
// as launchers, and gives every path any of them starts (the parts of the game it names).
std::vector<PathParts> ReadBatchFiles(const fs::path& folder, FolderListing& listing) {
    std::vector<PathParts> started;
    for (ProgramFile& batch : listing.programs) {
        if (UpperExtension(batch.name) != "BAT") continue;
        const bool helper = IsHelperProgramName(batch.name);
        for (const std::string& path : ProgramsStartedByBatch(ReadBatchHead(Join(folder, batch.name)))) {
            PathParts parts = SplitParts(path);
            if (!helper && !batch.launcher) batch.launcher = StartsProgramOf(listing, batch.name, parts);
            started.push_back(std::move(parts));
        }
    }
    return started;
}

// Whether one of the paths a game's batch files start names a program of its subfolder `rel`
// (its parts below the game's folder, upper case).
bool StartedByGame(const std::vector<PathParts>& started, const PathParts& rel, const FolderListing& listing) {
    for (const PathParts& path : started) {
        if (path.size() < rel.size() + 1) continue;
        if (!std::equal(rel.begin(), rel.end(), path.end() - static_cast<std::ptrdiff_t>(rel.size()) - 1)) continue;
        for (const ProgramFile& p : listing.programs)
            if (NamesProgram(path.back(), p.name)) return true;
    }
    return false;
}

// The identity of a file whatever path leads to it (links, "..", a folder given twice).
std::string SameFileKey(const std::string& path) {
    std::error_code ec;
    const fs::path canonical = fs::canonical(path, ec);
    return ec ? path : canonical.string();
}

}  // namespace

bool IsDosProgramName(std::string_view fileName) {
    if (Stem(fileName).size() == fileName.size()) return false;  // no extension, or only one
    const std::string ext = UpperExtension(fileName);
    return ext == "EXE" || ext == "COM" || ext == "BAT";
}

bool IsHelperProgramName(std::string_view fileName) { return ProgramRoleRowOf(fileName) != nullptr; }

bool IsGenericProgramName(std::string_view fileName) {
    static const std::array<std::string_view, 10> names = {"GAME", "START", "RUN",    "PLAY",   "GO",
                                                           "MAIN", "LOADER", "LAUNCH", "RUNGAME", "STARTUP"};
    const std::string stem = UpperStem(fileName);
    return std::find(names.begin(), names.end(), stem) != names.end();
}

ProgramChoice ChooseProgram(std::string_view folderName, const std::vector<ProgramFile>& programs) {
    const std::string wholeName = UpperAscii(folderName);
    const std::string shortName = DosShortName(folderName);
    auto matchesFolder = [&](const ProgramFile& p) {
        const std::string stem = UpperStem(p.name);
        return !stem.empty() && (stem == wholeName || stem == shortName);
    };
    // Helpers are passed over; the rows that may be a program of their own count only when the
    // folder has nothing else.
    auto pick = [&](bool takeLoneHelpers, int& eligible) {
        int best = -1;
        eligible = 0;
        for (std::size_t i = 0; i < programs.size(); ++i) {
            const ProgramFile& p = programs[i];
            if (const ProgramRoleRow* row = ProgramRoleRowOf(p.name); row && !(takeLoneHelpers && row->programWhenAlone))
                continue;
            ++eligible;
            if (best < 0) {
                best = static_cast<int>(i);
                continue;
            }
            const ProgramFile& b = programs[static_cast<std::size_t>(best)];
            if (p.launcher != b.launcher) {
                if (p.launcher) best = static_cast<int>(i);
                continue;
            }
            const bool pFits = matchesFolder(p), bFits = matchesFolder(b);
            if (pFits != bFits) {
                if (pFits) best = static_cast<int>(i);
                continue;
            }
            const int pRank = ExtensionRank(p.name), bRank = ExtensionRank(b.name);
            if (pRank != bRank) {
                if (pRank < bRank) best = static_cast<int>(i);
                continue;
            }
            if (p.size > b.size) best = static_cast<int>(i);
        }
        return best;
    };
    int eligible = 0;
    ProgramChoice choice;
    choice.index = pick(false, eligible);
    if (choice.index < 0) choice.index = pick(true, eligible);
    if (choice.index < 0) return choice;
    const ProgramFile& chosen = programs[static_cast<std::size_t>(choice.index)];
    choice.reason = chosen.launcher         ? ChoiceReason::Launcher
                    : matchesFolder(chosen) ? ChoiceReason::NamedLikeFolder
                    : eligible == 1         ? ChoiceReason::OnlyProgram
                                            : ChoiceReason::FirstOfKind;
    return choice;
}

ProgramCandidate DescribeProgram(const std::string& executable) {
    const std::optional<fs::path> file = TextPath(executable);
    if (!file) {  // a text no file can have: the entry as given, without the folder's extras
        const std::size_t slash = executable.find_last_of("/\\");
        const std::string fileName = slash == std::string::npos ? executable : executable.substr(slash + 1);
        ProgramCandidate candidate;
        candidate.name = std::string(Stem(fileName));
        candidate.executable = executable;
        candidate.programs = {executable};
        return candidate;
    }
    const fs::path folder = file->parent_path();
    FolderListing listing = ListFolder(folder);
    const std::string fileName = file->filename().string();
    auto own = std::find_if(listing.programs.begin(), listing.programs.end(),
                            [&](const ProgramFile& p) { return p.name == fileName; });
    if (own == listing.programs.end()) own = listing.programs.insert(listing.programs.end(), ProgramFile{fileName, 0});
    const std::string folderName = CleanFolder(folder).filename().string();
    const bool byFolder = IsGenericProgramName(fileName) && !folderName.empty() && folderName != "." && folderName != "/";
    const std::string name = byFolder ? folderName : std::string(Stem(fileName));
    ProgramCandidate candidate =
        MakeCandidate(folder, listing, static_cast<std::size_t>(own - listing.programs.begin()), name, {});
    candidate.executable = executable;  // exactly as given
    candidate.programs.front() = executable;
    return candidate;
}

std::vector<ProgramCandidate> ScanForPrograms(const std::vector<std::string>& paths, const std::set<std::string>& known,
                                              const std::atomic<bool>& cancel,
                                              const std::function<void(const ScanProgress&)>& progress) {
    std::set<std::string> knownPaths;
    for (const std::string& k : known) {  // catalog texts: any bytes at all
        const std::optional<fs::path> path = TextPath(k);
        knownPaths.insert(path ? PathText(path->lexically_normal()).value_or(k) : k);
    }
    std::set<std::string> offered;  // executables given a candidate in this scan
    std::set<std::string> visited;  // folders already walked (the given folders may overlap)
    std::set<std::string> gogGames;  // info files read, by what they are on the disk
    std::vector<ProgramCandidate> candidates;
    ScanProgress state;
    auto report = [&](bool always) {
        if (progress && (always || state.folders % 32 == 0)) progress(state);
    };
    // A GOG game folder is one game: its entries, never its programs one by one (GOG's own
    // DOSBox among them). Returns false when the folder holds no game.
    auto addGogGame = [&](const fs::path& folder, const FolderListing& listing) {
        std::string infoFile;
        std::vector<ProgramCandidate> found = GogCandidates(folder, listing, infoFile);
        if (found.empty()) return false;
        if (!gogGames.insert(SameFileKey(infoFile)).second) return true;
        for (ProgramCandidate& c : found) {
            if (knownPaths.contains(c.executable) || !offered.insert(c.executable).second) continue;
            candidates.push_back(std::move(c));
            ++state.candidates;
        }
        return true;
    };

    for (const std::string& given : paths) {
        if (cancel) break;
        std::error_code ec;
        const std::optional<fs::path> givenPath = TextPath(given);
        if (!givenPath) continue;
        const fs::path start = CleanFolder(*givenPath);
        if (fs::is_regular_file(start, ec)) {
            const std::string normal = start.string();
            if (IsGogInfoFileName(start.filename().string())) {  // the game of that folder
                FolderListing listing = ListFolder(start.parent_path());
                listing.gogInfos = {start.filename().string()};
                addGogGame(start.parent_path(), listing);
                continue;
            }
            if (!IsDosProgramName(start.filename().string()) || knownPaths.contains(normal) || offered.contains(normal))
                continue;
            ProgramCandidate candidate = DescribeProgram(normal);
            std::erase_if(candidate.programs, [&](const std::string& p) { return p != normal && knownPaths.contains(p); });
            offered.insert(normal);
            candidates.push_back(std::move(candidate));
            ++state.candidates;
            continue;
        }
        if (!fs::is_directory(start, ec)) continue;

        // A game's folder, for the subfolders below it that may be parts of it.
        struct Game {
            std::optional<std::size_t> candidate;  // its candidate, when it was offered in this scan
            std::vector<PathParts> started;         // what its batch files start
        };
        struct Pending {
            fs::path folder;
            std::shared_ptr<const Game> game;  // the game whose folder this one is below, if any
            PathParts below;                   // the folder's parts below the game's, upper case
        };
        std::vector<Pending> pending{{start, nullptr, {}}};
        while (!pending.empty() && !cancel) {
            const Pending at = std::move(pending.back());
            pending.pop_back();
            const fs::path& folder = at.folder;
            if (!visited.insert(folder.string()).second) continue;
            FolderListing listing = ListFolder(folder);
            ++state.folders;
            if (!listing.gogInfos.empty() && addGogGame(folder, listing)) {
                report(false);
                continue;
            }
            for (const std::string& archive : listing.archives) {
                const std::string path = Join(folder, archive);
                if (knownPaths.contains(path) || !offered.insert(path).second) continue;
                ProgramCandidate c;
                c.folder = folder.string();
                c.name = ArchiveFolderName(archive);
                c.executable = path;
                c.programs = {path};
                c.kind = ProgramCandidate::Kind::Archive;
                c.ticked = false;
                c.reason = ChoiceReason::Archive;
                candidates.push_back(std::move(c));
                ++state.candidates;
            }
            std::vector<PathParts> started = ReadBatchFiles(folder, listing);
            const std::string folderName = folder.filename().string();
            const ProgramChoice choice = ChooseProgram(folderName, listing.programs);
            // A part of the game above: started by its batch files, or no game of its own.
            const bool ownGame = choice.reason == ChoiceReason::Launcher || choice.reason == ChoiceReason::NamedLikeFolder;
            const bool part = at.game && choice.index >= 0 && (!ownGame || StartedByGame(at.game->started, at.below, listing));
            std::shared_ptr<const Game> gameBelow = at.game;
            PathParts below = at.below;
            if (part) {
                if (at.game->candidate) {
                    ProgramCandidate& game = candidates[*at.game->candidate];
                    const ProgramCandidate own = MakeCandidate(folder, listing, static_cast<std::size_t>(choice.index),
                                                               folderName, knownPaths);
                    for (const std::string& program : own.programs)
                        if (!knownPaths.contains(program) &&
                            std::find(game.programs.begin(), game.programs.end(), program) == game.programs.end())
                            game.programs.push_back(program);
                }
            } else if (choice.index >= 0) {
                auto game = std::make_shared<Game>();
                game->started = std::move(started);
                const auto chosen = static_cast<std::size_t>(choice.index);
                const std::string executable = Join(folder, listing.programs[chosen].name);
                if (!knownPaths.contains(executable) && offered.insert(executable).second) {
                    const std::string name = folderName.empty() ? std::string(Stem(listing.programs[chosen].name)) : folderName;
                    candidates.push_back(MakeCandidate(folder, listing, chosen, name, knownPaths));
                    candidates.back().reason = choice.reason;
                    game->candidate = candidates.size() - 1;
                    ++state.candidates;
                }
                gameBelow = std::move(game);
                below.clear();
            }
            for (auto it = listing.subfolders.rbegin(); it != listing.subfolders.rend(); ++it) {
                PathParts parts;
                if (gameBelow) {
                    parts = below;
                    parts.push_back(UpperAscii(it->filename().string()));
                }
                pending.push_back({*it, gameBelow, std::move(parts)});
            }
            report(false);
        }
    }
    report(true);
    return candidates;
}

namespace {

bool MatchesUpper(const CatalogEntryView& entry, std::string_view needle) {
    return ContainsUpperNeedle(entry.name, needle) || ContainsUpperNeedle(entry.description, needle) ||
           ContainsUpperNeedle(ExecutableFileNameOf(entry.pathToExecutable), needle);
}

}  // namespace

bool EntryMatchesFilter(const CatalogEntry& entry, std::string_view text) {
    return MatchesUpper(CatalogEntryView::Of(entry), UpperAscii(text));
}

std::vector<std::size_t> FilterEntries(const Catalog& catalog, std::string_view text) {
    const std::string needle = UpperAscii(text);
    return MatchingEntries(catalog, [&needle](std::string_view shown) { return ContainsUpperNeedle(shown, needle); });
}

std::vector<std::size_t> FilterEntries(const Catalog& catalog, std::string_view text,
                                       const std::vector<std::size_t>& among) {
    const std::string needle = UpperAscii(text);
    return MatchingEntries(catalog, [&needle](std::string_view shown) { return ContainsUpperNeedle(shown, needle); }, &among);
}

bool FilterNarrows(std::string_view shorter, std::string_view longer) {
    return UpperAscii(longer).find(UpperAscii(shorter)) != std::string::npos;
}

