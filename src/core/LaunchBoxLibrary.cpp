/*
 * Reads the MS-DOS platform file of a LaunchBox collection into imported games and a list of
 * problems. The file is found and loaded under a size limit, parsed, and its Game elements are
 * split into pieces that run side by side. Each piece has its own reader, which shares the path
 * resolver, the line index and an image index built beforehand, but writes to a result of its own;
 * the results are joined afterwards. A game without a title or a usable application path is left
 * out with a problem, while trouble with its configuration adds a problem and keeps the game.
 */
#include "core/LaunchBoxLibrary.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <system_error>
#include <unordered_map>

#include <pugixml.hpp>

#include "core/FileIO.h"
#include "core/FileLocations.h"
#include "core/GogGame.h"
#include "core/LibraryXml.h"
#include "core/SideBySide.h"
#include "core/Texts.h"
#include "core/TextUtil.h"

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kMaxPlatformBytes = std::size_t{512} << 20;  // eXoDOS's is about 60 MB
constexpr std::size_t kMaxConfigBytes = std::size_t{1} << 20;
constexpr std::size_t kMaxBatchBytes = std::size_t{64} << 10;
constexpr const char* kPlatformFile = "Data\\Platforms\\MS-DOS.xml";

bool EqualNoCase(std::string_view a, std::string_view b) { return a.size() == b.size() && UpperAscii(a) == UpperAscii(b); }
bool EndsWithNoCase(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && EqualNoCase(text.substr(text.size() - end.size()), end);
}

// A missing element reads as empty text, since pugixml gives a null node whose value is an empty
// string. Callers therefore test for empty and need no separate check that the element is there.
std::string Text(const pugi::xml_node& game, const char* element) { return game.child(element).child_value(); }
std::string Line(const pugi::xml_node& game, const char* element) { return Trim(SingleLine(Text(game, element))); }

bool IsTrue(std::string_view text) { return EqualNoCase(Trim(text), "true"); }

// Gives 0 for empty text, a sign, any other non-digit before the point, or a number too large for
// the type. "12.75" gives 12, and what follows the point is not looked at. Number has to be
// unsigned, because the largest value is taken as -1 cast to it.
template <typename Number>
Number WholeNumber(std::string_view text) {
    const std::string trimmed = Trim(text);
    Number value = 0;
    for (const char c : trimmed) {
        if (c == '.') break;  // a fraction is dropped
        if (c < '0' || c > '9') return 0;
        const Number digit = static_cast<Number>(c - '0');
        // Tested before multiplying, so the value cannot wrap. With 32 bits, 429496729 followed by
        // 5 passes and gives 4294967295, while a 6 lowers the bound to 429496728 and the result is
        // 0.
        if (value > (static_cast<Number>(-1) - digit) / 10) return 0;
        value = static_cast<Number>(value * 10 + digit);
    }
    return value;
}

// The first of several genres ("Action; Adventure", "Action, Adventure").
std::string FirstGenre(const std::string& genre) {
    // Without a separator the position is npos and substr takes the whole text.
    const std::size_t end = genre.find_first_of(";,/");
    return Trim(genre.substr(0, end));
}

bool IsImageFile(std::string_view name) {
    for (const char* extension : {".png", ".jpg", ".jpeg", ".gif", ".bmp"})
        if (EndsWithNoCase(name, extension)) return true;
    return false;
}

// The image files of one type folder (and its region folders) by the game name their file names
// give: the name without extension and without a "-NN" number, in upper case.
using ImagesByName = std::unordered_map<std::string, std::vector<std::string>>;

// A folder that is missing or cannot be opened sets the error, the loop does not run and the index
// is empty. Keys are in upper case, so a lookup has to use an upper-case name too.
ImagesByName IndexImages(const std::string& folder, const LibraryPaths& paths) {
    ImagesByName images;
    const std::optional<fs::path> start = TextPath(folder);
    if (!start) return images;
    std::error_code ec;
    fs::recursive_directory_iterator it(*start, fs::directory_options::skip_permission_denied, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        // Files directly in the type folder have depth 0 and those in a region folder depth 1.
        // Entries at depth 2 are passed over, and their folders are not entered.
        if (it.depth() > 1) {
            it.disable_recursion_pending();
            continue;
        }
        // Kept apart from the walk's own error, which ends the loop: an entry whose type cannot be
        // read is skipped and the rest are still indexed.
        std::error_code typeError;
        if (!it->is_regular_file(typeError) || it->is_symlink(typeError)) continue;
        const std::optional<std::string> name = PathText(it->path().filename());
        const std::optional<std::string> path = PathText(it->path());
        if (!name || !path || !IsImageFile(*name)) continue;
        std::string stem = name->substr(0, name->rfind('.'));
        // Only a dash followed by exactly two digits at the end is cut. "Doom-01" has its dash at
        // 4 and 7 characters, 4 + 3 = 7, and becomes "Doom"; "Doom-1" and "Doom-001" stay whole.
        const std::size_t dash = stem.rfind('-');
        if (dash != std::string::npos && dash + 3 == stem.size() && std::isdigit(static_cast<unsigned char>(stem[dash + 1])) &&
            std::isdigit(static_cast<unsigned char>(stem[dash + 2])))
            stem.erase(dash);
        images[UpperAscii(stem)].push_back(*path);
    }
    // Directory order is not defined, so sorting makes the first cover and the order of
    // screenshots the same on each read.
    for (auto& [name, files] : images) std::sort(files.begin(), files.end());
    (void)paths;
    return images;
}

struct ImageFolders {
    std::vector<ImagesByName> covers;       // in the order they are tried
    std::vector<ImagesByName> screenshots;  // all of them, in order
};

// A type folder that does not resolve still adds an empty map, which lookups simply miss. The
// order of the names here is the order of preference for covers and the order in which screenshots
// are listed.
ImageFolders IndexImageFolders(const LibraryPaths& paths) {
    ImageFolders folders;
    auto index = [&](const char* type) {
        const std::optional<std::string> folder = paths.Resolve(std::string("Images\\MS-DOS\\") + type);
        return folder ? IndexImages(*folder, paths) : ImagesByName();
    };
    for (const char* type : {"Box - Front", "Box - Front - Reconstructed", "Fanart - Box - Front"})
        folders.covers.push_back(index(type));
    for (const char* type : {"Screenshot - Gameplay", "Screenshot - Game Title"})
        folders.screenshots.push_back(index(type));
    return folders;
}

// The folder a path's last separator ends.
std::string FolderOf(const std::string& path) {
    // A path without a separator gives an empty folder, while FileNameOf gives such a path back
    // whole.
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}
std::string FileNameOf(const std::string& path) {
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
std::string StemOf(const std::string& name) {
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

// The folder that eXoDOS's configurations write their paths against: the launcher's nearest
// ancestor named "eXo", else <root>/eXo, else the launcher's folder.
std::string ExoFolder(const std::string& launcherFolder, const LibraryPaths& paths) {
    // Climbs one folder per pass and stops once the path is no longer than the root, so the root
    // itself is not tested. From "D:/x/eXo/eXoDOS/!dos/Doom" with root "D:/x" it reaches
    // "D:/x/eXo" after three steps.
    for (std::string folder = launcherFolder; folder.size() > paths.Root().size(); folder = FolderOf(folder))
        if (EqualNoCase(FileNameOf(folder), "eXo")) return folder;
    if (const std::optional<std::string> exo = paths.Resolve("eXo")) return *exo;
    return launcherFolder;
}

// The configuration a launcher batch file names with -conf, else the dosbox.conf beside it.
std::optional<std::string> LauncherConfig(const std::string& launcher, const LibraryPaths& paths) {
    const std::string folder = FolderOf(launcher);
    std::string batch, error;
    if (ReadLibraryFile(launcher, kMaxBatchBytes, batch, error)) {
        const EntryOptions lines = EntryOptions::FromBytes(batch);
        for (const std::string& line : lines.Lines()) {
            const std::vector<std::string> words = SplitCommandLine(line);
            // The bound leaves out a -conf that is the last word and has no value after it.
            for (std::size_t i = 0; i + 1 < words.size(); ++i)
                if (EqualNoCase(words[i], "-conf"))
                    for (const std::string& base : {folder, std::string()})
                        if (std::optional<std::string> conf = paths.ExistingFile(words[i + 1], base)) return conf;
        }
    }
    return paths.ExistingFile("dosbox.conf", folder);
}

// Holds references only, so everything it is built from must outlive it. Its methods are const yet
// still add to `read`, because the reference is what is constant and not the result behind it.
// Readers running side by side must each be given a different `read`, as nothing here locks it.
struct GameReader {
    const std::string& file;
    const LibraryPaths& paths;
    const LibraryLineIndex& lines;
    const ImageFolders& images;
    LibraryRead& read;

    LibraryProblem ProblemOf(const pugi::xml_node& node, const std::string& game) const {
        LibraryProblem problem;
        problem.file = file;
        // The offset counts from the start of the parsed text, so the line index has to be built
        // from the same bytes as the document.
        problem.line = lines.LineOf(node.offset_debug());
        problem.element = node.name();
        problem.game = game;
        return problem;
    }
    void NotBrought(const pugi::xml_node& node, const std::string& game, std::string text) const {
        LibraryProblem problem = ProblemOf(node, game);
        problem.text = std::move(text);
        read.problems.push_back(std::move(problem));
    }

    // The options of a DOSBox configuration of the library: its settings and its start lines with
    // their mounts made absolute against `base` (and inside the library).
    DosboxConfigEntry Options(const std::string& config, const std::string& base, const pugi::xml_node& node,
                              const std::string& name) const {
        std::string bytes, error;
        if (!ReadLibraryFile(config, kMaxConfigBytes, bytes, error)) {
            NotBrought(node, name, FormatText(Texts::Tr(Texts::LibraryConfigUnreadable), {config, error}));
            return {};
        }
        EntryOptions conf = EntryOptions::FromBytes(bytes);
        // The start lines are rewritten before the configuration is turned back into bytes, so the
        // options made from it carry the absolute mounts. Problems with mounts go straight into
        // the result, each based on this game's file, line and name.
        conf.SetAutoexecLines(MountsInsideLibrary(conf.AutoexecLines(), paths, base, ProblemOf(node, name), read.problems));
        return OptionsFromDosboxConfigs({conf.ToBytes()}, base);
    }

    // Turns one Game element into an imported game. The game is added to the result at the very
    // end, so each early return leaves a problem and no half-filled game.
    void Read(const pugi::xml_node& node) const {
        ImportedGame game;
        game.source = file;
        game.id = Line(node, "ID");
        game.name = Line(node, "Title");
        if (game.name.empty()) {
            NotBrought(node, "", Texts::Tr(Texts::LaunchBoxNoTitle));
            return;
        }
        const std::string applicationPath = Trim(Text(node, "ApplicationPath"));
        if (applicationPath.empty()) {
            NotBrought(node, game.name, Texts::Tr(Texts::LaunchBoxNoApplication));
            return;
        }
        const std::optional<std::string> application = paths.Resolve(applicationPath);
        if (!application) {
            NotBrought(node, game.name, FormatText(Texts::Tr(Texts::LaunchBoxApplicationOutside), {SingleLine(applicationPath)}));
            return;
        }
        // A path that resolves to the library's root names a folder and no program, so it is
        // refused although it lies inside.
        if (*application == paths.Root()) {
            NotBrought(node, game.name, FormatText(Texts::Tr(Texts::LaunchBoxApplicationNoFile), {SingleLine(applicationPath)}));
            return;
        }

        const std::string launcherFolder = FolderOf(*application);
        // A batch file counts as a collection launcher when the folder above its own is "!dos", as
        // in "!dos/Doom/Doom.bat", or when a dosbox.conf lies beside it. Any other batch file is
        // taken as a DOS program in the branch below.
        if (EndsWithNoCase(*application, ".bat") && FileExists(*application) &&
            (EqualNoCase(FileNameOf(FolderOf(launcherFolder)), "!dos") || paths.ExistingFile("dosbox.conf", launcherFolder))) {
            // eXoDOS: the batch file starts the collection's own launcher; its configuration says
            // what DOSBox mounts and runs.
            game.workingFolder = launcherFolder;
            if (const std::optional<std::string> config = LauncherConfig(*application, paths)) {
                // Paths in this configuration are read against the collection's eXo folder, unlike
                // the other branch, where the base is the configuration's own folder.
                DosboxConfigEntry entry = Options(*config, ExoFolder(launcherFolder, paths), node, game.name);
                game.options = std::move(entry.options);
                // When the configuration yields no program, the batch file stands in for it, so
                // the game is kept and the problem tells why. An unreadable configuration ends
                // here too, with empty options.
                game.program = entry.program.value_or(*application);
                if (!entry.program) NotBrought(node, game.name, Texts::Tr(Texts::LaunchBoxConfigNoProgram));
            } else {
                game.program = *application;
                NotBrought(node, game.name, FormatText(Texts::Tr(Texts::LaunchBoxNoConfig), {*application}));
            }
        } else {
            // A DOS program that LaunchBox runs in DOSBox.
            game.program = *application;
            game.parameters = Line(node, "CommandLine");
            const std::string root = Trim(Text(node, "RootFolder"));
            // A root folder that does not resolve is passed over without a problem, and the
            // program's own folder is used.
            const std::optional<std::string> working = root.empty() ? std::nullopt : paths.Resolve(root);
            game.workingFolder = working.value_or(launcherFolder);
            const std::string confPath = Trim(Text(node, "DosBoxConfigurationPath"));
            if (!confPath.empty()) {
                if (const std::optional<std::string> config = paths.ExistingFile(confPath)) {
                    DosboxConfigEntry entry = Options(*config, FolderOf(*config), node, game.name);
                    // Its own start lines only when the configuration has any; else the run's.
                    if (entry.options.AutoexecLines().empty()) entry.options.SetReplacesStartLines(false);
                    game.options = std::move(entry.options);
                } else {
                    NotBrought(node, game.name, FormatText(Texts::Tr(Texts::LaunchBoxConfigOutside), {SingleLine(confPath)}));
                }
            }
        }
        // Has to come after both branches, since each may replace the options as a whole and would
        // lose a folder set earlier. An empty text stands for the usual case, where the working
        // folder is the program's own.
        game.options.SetProgramFolder(game.workingFolder != FolderOf(game.program) ? game.workingFolder : "");

        const std::string manualPath = Trim(Text(node, "ManualPath"));
        std::optional<std::string> manual = manualPath.empty() ? std::nullopt : paths.ExistingFile(manualPath);
        // The fallback goes by the application's file name and not by game.program, which a
        // configuration may have replaced. "Doom.bat" looks for "Doom.pdf".
        if (!manual) manual = paths.ExistingFile("Manuals\\MS-DOS\\" + StemOf(FileNameOf(*application)) + ".pdf");
        game.manual = manual.value_or("");

        game.info.genre = Line(node, "Genre");
        game.info.developer = Line(node, "Developer");
        game.info.publisher = Line(node, "Publisher");
        game.info.series = Line(node, "Series");
        game.info.year = YearOfDate(Text(node, "ReleaseDate"));
        // A year of 0 means the release date gave none, so the separate year element is tried.
        if (game.info.year == 0) game.info.year = YearOfDate(Text(node, "ReleaseYear"));
        game.info.favourite = IsTrue(Text(node, "Favorite"));
        game.info.notes = Trim(Text(node, "Notes"));
        game.playCount = WholeNumber<std::uint32_t>(Text(node, "PlayCount"));
        game.playSeconds = WholeNumber<std::uint64_t>(Text(node, "PlayTime"));
        game.group = FirstGenre(game.info.genre);

        // The title goes through the same upper-casing as the index keys, after the characters
        // that file names replace.
        const std::string imageName = UpperAscii(LaunchBoxImageName(game.name));
        // The first folder with a matching file inside the library gives the cover. Matches that
        // all lie outside leave it empty, and the next folder is tried.
        for (const ImagesByName& folder : images.covers) {
            const auto found = folder.find(imageName);
            if (found == folder.end()) continue;
            for (const std::string& path : found->second)
                if (paths.Inside(path)) {
                    game.cover = path;
                    break;
                }
            if (!game.cover.empty()) break;
        }
        // Unlike covers, matches from all folders are kept, gameplay pictures ahead of title
        // screens.
        for (const ImagesByName& folder : images.screenshots) {
            const auto found = folder.find(imageName);
            if (found == folder.end()) continue;
            for (const std::string& path : found->second)
                if (paths.Inside(path)) game.screenshots.push_back(path);
        }
        read.games.push_back(std::move(game));
    }
};

}  // namespace

// Each run of replaced characters becomes a single underscore: "Who?: Me" gives "Who_ Me", and
// "King's Quest" gives "King_s Quest". Spaces are kept and end a run.
std::string LaunchBoxImageName(std::string_view title) {
    std::string name;
    bool inRun = false;
    for (const char c : title) {
        const bool replaced = std::string_view("<>:\"/\\|?*'").find(c) != std::string_view::npos;
        if (replaced && !inRun) name += '_';
        else if (!replaced) name += c;
        inRun = replaced;
    }
    return name;
}

bool HoldsLaunchBoxLibrary(const std::string& root) { return LibraryPaths(root).ExistingFile(kPlatformFile).has_value(); }

std::vector<std::string> LaunchBoxNotBroughtOver() {
    // QT_TRANSLATE_NOOP only marks a literal for the translation tools and leaves it as it is, so
    // the lookup has to happen at run time. The texts must stay literals for the tools to find
    // them.
    return TranslatedLines({
        QT_TRANSLATE_NOOP("Texts", "Additional applications (a game's extras and alternate launchers) are not brought over."),
        QT_TRANSLATE_NOOP("Texts", "Videos, music, box backs, discs, logos and background art are not brought over."),
        QT_TRANSLATE_NOOP("Texts", "The DOSBox build the collection picks per game is not brought over: games run with the DOSBox "
                                   "of Settings."),
        QT_TRANSLATE_NOOP("Texts", "Custom fields, alternate names, ratings, regions and the date a game was added are not "
                                   "brought over."),
    });
}

LibraryRead ParseLaunchBoxPlatform(std::string_view bytes, const std::string& file, const LibraryPaths& paths) {
    LibraryRead read;
    const LibraryLineIndex lines(bytes);
    // The nodes gathered below are only handles into this document, so it has to live until all
    // pieces are read.
    pugi::xml_document document;
    LibraryProblem damaged;
    const pugi::xml_node root = ReadLibraryXml(document, bytes, pugi::encoding_utf8, "LaunchBox", file, lines, damaged);
    if (!root) {
        read.problems.push_back(std::move(damaged));
        return read;
    }

    const ImageFolders images = IndexImageFolders(paths);
    // Sibling nodes can only be walked one after another; gathering them in a vector lets each
    // piece start at its own index.
    std::vector<pugi::xml_node> games;
    std::size_t additional = 0;
    for (const pugi::xml_node& node : root.children()) {
        if (std::string_view(node.name()) == "Game") games.push_back(node);
        else if (std::string_view(node.name()) == "AdditionalApplication") ++additional;
    }
    // Each game reads its own launcher and configuration: the games are read in stretches side by
    // side, and their results put together in the file's order.
    const std::size_t pieces = ThreadsFor(games.size(), 256);
    // Sized before the work starts and not changed until it is over, so each reader's reference to
    // its part stays valid and no two pieces write to the same one.
    std::vector<LibraryRead> parts(pieces);
    RunSideBySide(pieces, [&](std::size_t piece) {
        const GameReader reader{file, paths, lines, images, parts[piece]};
        const auto [first, end] = PieceOf(games.size(), pieces, piece);
        for (std::size_t i = first; i < end; ++i) reader.Read(games[i]);
    });
    for (LibraryRead& part : parts) {
        for (ImportedGame& game : part.games) read.games.push_back(std::move(game));
        for (LibraryProblem& problem : part.problems) read.problems.push_back(std::move(problem));
    }
    // Additional applications give one problem with their count, not one for each, so it names no
    // line or game.
    if (additional > 0) {
        LibraryProblem problem;
        problem.file = file;
        problem.element = "AdditionalApplication";
        problem.text = Texts::TrCount(Texts::LaunchBoxAdditionalApplications, additional);
        read.problems.push_back(std::move(problem));
    }
    return read;
}

// Failures come back as a result with no games and one problem of the DamagedFile kind, so a
// caller has to look at the problems to tell a missing file from an empty library.
LibraryRead ReadLaunchBoxLibrary(const std::string& root) {
    const LibraryPaths paths(root);
    const std::optional<std::string> file = paths.ExistingFile(kPlatformFile);
    if (!file) {
        LibraryProblem missing;
        missing.kind = LibraryProblem::Kind::DamagedFile;
        // There is no resolved path to report when the file was not found, so the expected place
        // is spelled out from the root.
        missing.file = root + "/Data/Platforms/MS-DOS.xml";
        missing.text = Texts::Tr(Texts::LibraryFileMissing);
        return {{}, {missing}};
    }
    std::string bytes, error;
    if (!ReadLibraryFile(*file, kMaxPlatformBytes, bytes, error)) {
        LibraryProblem unreadable;
        unreadable.kind = LibraryProblem::Kind::DamagedFile;
        unreadable.file = *file;
        unreadable.text = FormatText(Texts::Tr(Texts::LibraryFileUnreadable), {error});
        return {{}, {unreadable}};
    }
    return ParseLaunchBoxPlatform(bytes, *file, paths);
}
