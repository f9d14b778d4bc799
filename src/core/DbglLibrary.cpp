#include "core/DbglLibrary.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include <pugixml.hpp>

#include "core/FileIO.h"
#include "core/GogGame.h"
#include "core/LibraryXml.h"
#include "core/Texts.h"
#include "core/TextUtil.h"

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kMaxExportBytes = std::size_t{256} << 20;
constexpr const char* kExportFile = "profiles.xml";

bool EqualNoCase(std::string_view a, std::string_view b) { return a.size() == b.size() && UpperAscii(a) == UpperAscii(b); }
bool EndsWithNoCase(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && EqualNoCase(text.substr(text.size() - end.size()), end);
}

bool IsImageFile(std::string_view name) {
    for (const char* extension : {".png", ".jpg", ".jpeg", ".gif", ".bmp"})
        if (EndsWithNoCase(name, extension)) return true;
    return false;
}

// A detail of a profile: its own element, else one of its children's (DBGL groups some of them).
pugi::xml_node Field(const pugi::xml_node& profile, const char* name) {
    if (const pugi::xml_node own = profile.child(name)) return own;
    for (const pugi::xml_node& group : profile.children())
        if (const pugi::xml_node inner = group.child(name)) return inner;
    return {};
}
std::string Text(const pugi::xml_node& profile, const char* name) { return Field(profile, name).child_value(); }
std::string Line(const pugi::xml_node& profile, const char* name) { return Trim(SingleLine(Text(profile, name))); }

bool IsTrue(std::string_view text) {
    const std::string value = Trim(text);
    return EqualNoCase(value, "true") || value == "1" || EqualNoCase(value, "yes");
}

std::vector<std::string> GamePacks(const std::string& root) {
    std::vector<std::string> packs;
    std::error_code ec;
    if (const std::optional<fs::path> folder = TextPath(root))
        for (fs::directory_iterator it(*folder, ec), end; !ec && it != end; it.increment(ec))
            if (const std::optional<std::string> name = PathText(it->path().filename()))
                if (EndsWithNoCase(*name, ".dbgl.zip")) packs.push_back(*name);
    std::sort(packs.begin(), packs.end());
    return packs;
}

struct ProfileReader {
    const std::string& file;
    const LibraryPaths& paths;
    const LibraryLineIndex& lines;
    const std::string& gamesFolder;  // what the mounts' relative paths are written against
    LibraryRead& read;

    LibraryProblem ProblemOf(const pugi::xml_node& node, const std::string& game) const {
        LibraryProblem problem;
        problem.file = file;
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

    void Read(const pugi::xml_node& node) const {
        ImportedGame game;
        game.source = file;
        game.id = Line(node, "id");
        game.name = Line(node, "title");
        if (game.name.empty()) {
            NotBrought(node, "", Texts::Tr(Texts::DbglNoTitle));
            return;
        }
        std::string config = Text(node, "full-configuration");
        if (Trim(config).empty()) config = Text(node, "incremental-configuration");
        if (Trim(config).empty()) {
            NotBrought(node, game.name, Texts::Tr(Texts::DbglNoConfiguration));
            return;
        }
        EntryOptions conf = EntryOptions::FromBytes(config);
        conf.SetAutoexecLines(
            MountsInsideLibrary(conf.AutoexecLines(), paths, gamesFolder, ProblemOf(node, game.name), read.problems));
        DosboxConfigEntry entry = OptionsFromDosboxConfigs({conf.ToBytes()}, gamesFolder);
        if (!entry.program) {
            NotBrought(node, game.name, Texts::Tr(Texts::LibraryConfigStartsNothing));
            return;
        }
        if (!paths.Inside(*entry.program) || *entry.program == paths.Root()) {
            NotBrought(node, game.name, FormatText(Texts::Tr(Texts::LibraryProgramOutside), {*entry.program}));
            return;
        }
        game.program = *entry.program;
        game.options = std::move(entry.options);
        game.workingFolder = game.program.substr(0, game.program.find_last_of('/'));

        game.info.genre = Line(node, "genre");
        game.info.developer = Line(node, "developer");
        game.info.publisher = Line(node, "publisher");
        game.info.year = YearOfDate(Text(node, "year"));
        game.info.favourite = IsTrue(Text(node, "favorite"));
        game.info.notes = Trim(Text(node, "notes"));
        game.group = game.info.genre;

        const std::string captures = Trim(Text(node, "captures"));
        if (const std::optional<std::string> folder = captures.empty() ? std::nullopt : paths.Resolve(captures)) {
            std::error_code ec;
            for (fs::directory_iterator it(*TextPath(*folder), ec), end; !ec && it != end; it.increment(ec)) {
                const std::optional<std::string> path = PathText(it->path());
                std::error_code typeError;
                if (path && IsImageFile(*path) && it->is_regular_file(typeError) && !it->is_symlink(typeError) &&
                    paths.Inside(*path))
                    game.screenshots.push_back(*path);
            }
            std::sort(game.screenshots.begin(), game.screenshots.end());
        }
        read.games.push_back(std::move(game));
    }
};

}  // namespace

bool HoldsDbglLibrary(const std::string& root) {
    return LibraryPaths(root).ExistingFile(kExportFile).has_value() || !GamePacks(root).empty();
}

std::vector<std::string> DbglNotBroughtOver() {
    return TranslatedLines({
        QT_TRANSLATE_NOOP("Texts", "Profiles kept only in DBGL's own database are not read: export them from DBGL first "
                                   "(a GamePack, unpacked into a folder)."),
        QT_TRANSLATE_NOOP("Texts", "Play counts and play time are not brought over: DBGL's export holds none."),
        QT_TRANSLATE_NOOP("Texts", "Status, custom fields and links are not brought over."),
        QT_TRANSLATE_NOOP("Texts", "The DOSBox build a profile names is not brought over: games run with the DOSBox of Settings."),
    });
}

LibraryRead ParseDbglExport(std::string_view bytes, const std::string& file, const LibraryPaths& paths) {
    LibraryRead read;
    const LibraryLineIndex lines(bytes);
    pugi::xml_document document;
    LibraryProblem damaged;
    const pugi::xml_node root = ReadLibraryXml(document, bytes, pugi::encoding_auto, "document", file, lines, damaged);
    if (!root) {
        read.problems.push_back(std::move(damaged));
        return read;
    }
    const std::string gamesFolder = paths.Resolve("dosroot").value_or(paths.Root());
    const ProfileReader reader{file, paths, lines, gamesFolder, read};
    for (const pugi::xml_node& node : root.children("profile")) reader.Read(node);
    return read;
}

LibraryRead ReadDbglLibrary(const std::string& root) {
    const LibraryPaths paths(root);
    const std::optional<std::string> file = paths.ExistingFile(kExportFile);
    if (!file) {
        LibraryProblem missing;
        missing.kind = LibraryProblem::Kind::DamagedFile;
        missing.file = root + "/" + kExportFile;
        const std::vector<std::string> packs = GamePacks(root);
        missing.text = packs.empty() ? std::string(Texts::Tr(Texts::LibraryFileMissing))
                                     : FormatText(Texts::Tr(Texts::DbglPackedGamePack), {packs.front()});
        return {{}, {missing}};
    }
    std::string bytes, error;
    if (!ReadLibraryFile(*file, kMaxExportBytes, bytes, error)) {
        LibraryProblem unreadable;
        unreadable.kind = LibraryProblem::Kind::DamagedFile;
        unreadable.file = *file;
        unreadable.text = FormatText(Texts::Tr(Texts::LibraryFileUnreadable), {error});
        return {{}, {unreadable}};
    }
    return ParseDbglExport(bytes, *file, paths);
}
