#include "core/LutrisLibrary.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <system_error>

#include <sqlite3.h>
#include <yaml-cpp/yaml.h>

#include "core/FileIO.h"
#include "core/GogGame.h"
#include "core/Texts.h"
#include "core/TextUtil.h"

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kMaxGameFileBytes = std::size_t{1} << 20;
constexpr std::size_t kMaxDatabaseBytes = std::size_t{256} << 20;
constexpr std::size_t kMaxConfigBytes = std::size_t{1} << 20;

bool EqualNoCase(std::string_view a, std::string_view b) { return a.size() == b.size() && UpperAscii(a) == UpperAscii(b); }
bool EndsWithNoCase(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && EqualNoCase(text.substr(text.size() - end.size()), end);
}
std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash == 0 ? 1 : slash);
}
std::string FileNameOf(const std::string& path) { return path.substr(path.find_last_of("/\\") + 1); }
bool IsBelow(const std::string& path, const std::string& folder) {
    return path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 && path[folder.size()] == '/';
}

// One Lutris installation below the chosen folder: its game files' folders, its database and its
// cover folders, relative to the root.
struct Installation {
    std::vector<const char*> gameFolders;
    const char* database;
    std::vector<const char*> coverFolders;
};
const Installation kInstallations[] = {
    {{"games"}, "pga.db", {"coverart"}},
    {{".config/lutris/games", ".local/share/lutris/games"},
     ".local/share/lutris/pga.db",
     {".local/share/lutris/coverart", ".cache/lutris/coverart"}},
    {{".var/app/net.lutris.Lutris/config/lutris/games", ".var/app/net.lutris.Lutris/data/lutris/games"},
     ".var/app/net.lutris.Lutris/data/lutris/pga.db",
     {".var/app/net.lutris.Lutris/data/lutris/coverart", ".var/app/net.lutris.Lutris/cache/lutris/coverart"}},
};

// The .yml files of a folder by their name without extension.
std::map<std::string, std::string> GameFiles(const std::string& folder, const LibraryPaths& paths) {
    std::map<std::string, std::string> files;
    std::error_code ec;
    for (fs::directory_iterator it(*TextPath(folder), ec), end; !ec && it != end; it.increment(ec)) {
        const std::optional<std::string> path = PathText(it->path());
        std::error_code typeError;
        if (!path || !(EndsWithNoCase(*path, ".yml") || EndsWithNoCase(*path, ".yaml")) || !it->is_regular_file(typeError) ||
            !paths.Inside(*path))
            continue;
        const std::string name = FileNameOf(*path);
        files.emplace(name.substr(0, name.rfind('.')), *path);
    }
    return files;
}

// ---- the database ----------------------------------------------------------------------------

class Database {
public:
    ~Database() {
        if (db_ != nullptr) sqlite3_close(db_);
    }
    // Opens the bytes as a read-only database in memory; the error's text when that fails.
    std::string Open(std::string bytes) {
        bytes_ = std::move(bytes);
        // A database in WAL mode (header bytes 18 and 19 are 2) opens in memory only as a legacy one.
        if (bytes_.size() >= 100 && bytes_[18] == 2 && bytes_[19] == 2) bytes_[18] = bytes_[19] = 1;
        if (sqlite3_open_v2(":memory:", &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_MEMORY, nullptr) != SQLITE_OK)
            return Texts::Tr(Texts::LutrisDatabaseNotOpened);
        sqlite3_db_config(db_, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
        sqlite3_db_config(db_, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
        sqlite3_db_config(db_, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
        sqlite3_db_config(db_, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
        sqlite3_limit(db_, SQLITE_LIMIT_LENGTH, 1 << 20);
        // A damaged or hostile file may make any statement run long: each is cut off.
        sqlite3_progress_handler(db_, 1000, [](void* steps) { return ++*static_cast<int*>(steps) > 20000 ? 1 : 0; }, &steps_);
        if (sqlite3_deserialize(db_, "main", reinterpret_cast<unsigned char*>(bytes_.data()),
                                static_cast<sqlite3_int64>(bytes_.size()), static_cast<sqlite3_int64>(bytes_.size()),
                                SQLITE_DESERIALIZE_READONLY) != SQLITE_OK)
            return sqlite3_errmsg(db_);
        return {};
    }
    // Runs a statement of this program's own text; false with the error on failure.
    template <typename Row>
    bool Each(const std::string& sql, Row&& row, std::string& error) {
        steps_ = 0;
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
            error = sqlite3_errmsg(db_);
            sqlite3_finalize(statement);
            return false;
        }
        int step;
        while ((step = sqlite3_step(statement)) == SQLITE_ROW) row(statement);
        const bool done = step == SQLITE_DONE;
        if (!done) error = sqlite3_errmsg(db_);
        sqlite3_finalize(statement);
        return done;
    }

private:
    std::string bytes_;  // the database's pages, which SQLite reads in place
    sqlite3* db_ = nullptr;
    int steps_ = 0;
};

std::string ColumnText(sqlite3_stmt* statement, int column) {
    const unsigned char* text = sqlite3_column_text(statement, column);
    return text == nullptr ? std::string() : std::string(reinterpret_cast<const char*>(text),
                                                         static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
}

// ---- a game file ------------------------------------------------------------------------------

std::string Scalar(const YAML::Node& map, const char* key) {
    if (!map.IsMap()) return {};
    const YAML::Node value = map[key];
    return value && value.IsScalar() ? value.Scalar() : std::string();
}

std::string NameFromFile(const std::string& file) {
    std::string stem = FileNameOf(file);
    stem = stem.substr(0, stem.rfind('.'));
    const std::size_t dash = stem.rfind('-');
    if (dash != std::string::npos && dash > 0 && dash + 1 < stem.size() &&
        stem.find_first_not_of("0123456789", dash + 1) == std::string::npos)
        stem.erase(dash);
    std::replace(stem.begin(), stem.end(), '-', ' ');
    std::replace(stem.begin(), stem.end(), '_', ' ');
    return Trim(stem);
}

}  // namespace

std::optional<LibraryProblem> ParseLutrisDatabase(std::string_view bytes, const std::string& file,
                                                  std::vector<LutrisRecord>& records) {
    records.clear();
    LibraryProblem damaged;
    damaged.kind = LibraryProblem::Kind::DamagedFile;
    damaged.file = file;
    damaged.element = "games";
    auto fail = [&](const std::string& text) {
        records.clear();
        damaged.text = text;
        return damaged;
    };
    if (!bytes.starts_with(std::string_view("SQLite format 3\0", 16))) return fail(Texts::Tr(Texts::LutrisNoSqlite));
    Database db;
    if (std::string error = db.Open(std::string(bytes)); !error.empty())
        return fail(FormatText(Texts::Tr(Texts::LutrisDatabaseUnreadable), {error}));

    std::string error;
    bool table = false;
    if (!db.Each("SELECT type FROM sqlite_schema WHERE name = 'games'",
                 [&](sqlite3_stmt* s) { table = table || ColumnText(s, 0) == "table"; }, error))
        return fail(FormatText(Texts::Tr(Texts::LutrisDatabaseUnreadable), {error}));
    if (!table) return fail(FormatText(Texts::Tr(Texts::LutrisNoTable), {"games"}));
    std::vector<std::string> columns;
    if (!db.Each("PRAGMA table_info(games)", [&](sqlite3_stmt* s) { columns.push_back(ColumnText(s, 1)); }, error))
        return fail(FormatText(Texts::Tr(Texts::LutrisDatabaseUnreadable), {error}));
    auto has = [&](const char* column) { return std::find(columns.begin(), columns.end(), column) != columns.end(); };
    if (!has("id")) return fail(FormatText(Texts::Tr(Texts::LutrisNoColumn), {"games", "id"}));
    // Only this program's own names make the statement: a column the table lacks reads as NULL.
    const char* const wanted[] = {"id", "name", "slug", "runner", "directory", "configpath", "installed", "playtime", "year"};
    std::string sql = "SELECT";
    for (const char* column : wanted) sql += std::string(sql.size() > 6 ? ", " : " ") + (has(column) ? column : "NULL");
    sql += " FROM games ORDER BY id";
    if (!db.Each(sql,
                 [&](sqlite3_stmt* s) {
                     LutrisRecord record;
                     record.id = sqlite3_column_int64(s, 0);
                     record.name = Trim(SingleLine(ColumnText(s, 1)));
                     record.slug = ColumnText(s, 2);
                     record.runner = ColumnText(s, 3);
                     record.directory = ColumnText(s, 4);
                     record.configPath = ColumnText(s, 5);
                     record.installed = sqlite3_column_type(s, 6) == SQLITE_NULL || sqlite3_column_int(s, 6) != 0;
                     const double hours = sqlite3_column_double(s, 7);
                     record.playHours = std::isfinite(hours) && hours > 0 && hours < 1e9 ? hours : 0;
                     record.year = YearOfDate(ColumnText(s, 8));
                     records.push_back(std::move(record));
                 },
                 error))
        return fail(FormatText(Texts::Tr(Texts::LutrisTableUnreadable), {"games", error}));

    // The categories, where the database has them.
    int categoryTables = 0;
    db.Each("SELECT name FROM sqlite_schema WHERE type = 'table' AND name IN ('categories', 'games_categories')",
            [&](sqlite3_stmt*) { ++categoryTables; }, error);
    if (categoryTables == 2) {
        std::map<std::int64_t, std::vector<std::string>> byGame;
        const bool read = db.Each(
            "SELECT games_categories.game_id, categories.name FROM games_categories JOIN categories "
            "ON categories.id = games_categories.category_id ORDER BY categories.name",
            [&](sqlite3_stmt* s) { byGame[sqlite3_column_int64(s, 0)].push_back(Trim(SingleLine(ColumnText(s, 1)))); },
            error);
        if (!read) {
            damaged.element = "categories";
            return fail(FormatText(Texts::Tr(Texts::LutrisCategoriesUnreadable), {error}));
        }
        for (LutrisRecord& record : records)
            for (const std::string& category : byGame[record.id]) {
                if (EqualNoCase(category, "favorite")) record.favourite = true;
                else if (!category.empty() && !category.starts_with('.')) record.categories.push_back(category);
            }
    }
    return std::nullopt;
}

LibraryRead ParseLutrisGame(std::string_view bytes, const std::string& file, const LutrisRecord& record,
                            const LibraryPaths& paths) {
    LibraryRead read;
    LibraryProblem damaged;
    damaged.kind = LibraryProblem::Kind::DamagedFile;
    damaged.file = file;
    YAML::Node document;
    try {
        document = YAML::Load(std::string(bytes));
    } catch (const YAML::Exception& e) {
        damaged.line = e.mark.line >= 0 ? e.mark.line + 1 : 0;
        damaged.text = FormatText(Texts::Tr(Texts::LutrisNoYaml), {SingleLine(e.msg)});
        return {{}, {damaged}};
    }
    const YAML::Node section = document.IsMap() ? document["game"] : YAML::Node();
    if (!section || !section.IsMap()) {
        damaged.line = 1;
        damaged.element = "game";
        damaged.text = FormatText(Texts::Tr(Texts::LutrisNoSection), {"game"});
        return {{}, {damaged}};
    }

    ImportedGame game;
    game.source = file;
    game.id = FileNameOf(file);
    game.name = !record.name.empty() ? record.name : NameFromFile(file);
    if (game.name.empty()) game.name = game.id;
    LibraryProblem ofGame;
    ofGame.file = file;
    ofGame.game = game.name;
    auto notBrought = [&](const std::string& element, std::string why) {
        LibraryProblem problem = ofGame;
        problem.element = element;
        problem.line = static_cast<int>(section[element] ? section[element].Mark().line + 1 : 0);
        problem.text = std::move(why);
        read.problems.push_back(std::move(problem));
    };
    auto outside = [&](const std::string& element, const std::string& path) {
        notBrought(element, FormatText(Texts::Tr(Texts::LutrisPlaceOutside), {SingleLine(path)}));
    };

    // The game's folder, against which a relative main file is found.
    const std::optional<std::string> directory =
        record.directory.empty() ? std::nullopt : paths.Resolve(record.directory);
    const std::string mainFile = Trim(Scalar(section, "main_file"));
    if (mainFile.empty()) {
        notBrought("main_file", Texts::Tr(Texts::LutrisNoMainFile));
        return read;
    }
    const std::optional<std::string> main = paths.Resolve(mainFile, directory.value_or(""));
    if (!main || *main == paths.Root()) {
        outside("main_file", mainFile);
        return read;
    }
    const std::string workingText = Trim(Scalar(section, "working_dir"));
    std::optional<std::string> working = workingText.empty() ? std::nullopt : paths.Resolve(workingText);
    if (!workingText.empty() && !working) outside("working_dir", workingText);

    auto options = [&](const std::string& config, const std::string& base, const std::string& element) {
        std::string text, error;
        if (!ReadLibraryFile(config, kMaxConfigBytes, text, error)) {
            notBrought(element, FormatText(Texts::Tr(Texts::LibraryConfigUnreadable), {config, error}));
            return DosboxConfigEntry{};
        }
        LibraryProblem ofLines = ofGame;
        ofLines.element = element;
        EntryOptions conf = EntryOptions::FromBytes(text);
        conf.SetAutoexecLines(MountsInsideLibrary(conf.AutoexecLines(), paths, base, ofLines, read.problems));
        return OptionsFromDosboxConfigs({conf.ToBytes()}, base);
    };

    if (EndsWithNoCase(*main, ".conf")) {
        // DOSBox runs the configuration: its start lines say what it mounts and runs.
        DosboxConfigEntry entry = options(*main, working.value_or(FolderOf(*main)), "main_file");
        if (!entry.program) {
            notBrought("main_file", Texts::Tr(Texts::LibraryConfigStartsNothing));
            return read;
        }
        game.program = *entry.program;
        game.options = std::move(entry.options);
    } else {
        game.program = *main;
        const std::string configText = Trim(Scalar(section, "config_file"));
        if (!configText.empty()) {
            const std::optional<std::string> config = paths.ExistingFile(configText, directory.value_or(""));
            if (config) {
                DosboxConfigEntry entry = options(*config, working.value_or(FolderOf(*config)), "config_file");
                // Its start lines run before the program, as DOSBox runs a configuration's and then
                // the program it was given.
                entry.options.SetReplacesStartLines(false);
                game.options = std::move(entry.options);
            } else {
                outside("config_file", configText);
            }
        }
        game.parameters = Trim(SingleLine(Scalar(section, "args")));
    }
    if (!paths.Inside(game.program)) {
        outside("main_file", game.program);
        return read;
    }
    game.workingFolder = working.value_or(FolderOf(game.program));
    if (IsBelow(game.program, game.workingFolder) && FolderOf(game.program) != game.workingFolder)
        game.options.SetProgramFolder(game.workingFolder);
    if (section["launch_configs"]) notBrought("launch_configs", Texts::Tr(Texts::LutrisLaunchConfigs));

    game.info.year = record.year;
    game.info.favourite = record.favourite;
    game.playSeconds = static_cast<std::uint64_t>(std::llround(record.playHours * 3600.0));
    game.group = record.categories.empty() ? std::string() : record.categories.front();
    read.games.push_back(std::move(game));
    return read;
}

bool HoldsLutrisLibrary(const std::string& root) {
    const LibraryPaths paths(root);
    for (const Installation& place : kInstallations) {
        if (paths.ExistingFile(place.database)) return true;
        for (const char* folder : place.gameFolders)
            if (const std::optional<std::string> games = paths.Resolve(folder); games && !GameFiles(*games, paths).empty())
                return true;
    }
    return false;
}

std::vector<std::string> LutrisNotBroughtOver() {
    return TranslatedLines({
        QT_TRANSLATE_NOOP("Texts", "Games of other runners than DOSBox are not brought over."),
        QT_TRANSLATE_NOOP("Texts", "Genre, developer and publisher are not brought over: Lutris keeps none per game."),
        QT_TRANSLATE_NOOP("Texts", "A game's other launch configurations, its system options and the DOSBox build it names are "
                                   "not brought over."),
        QT_TRANSLATE_NOOP("Texts", "Play counts are not brought over: Lutris keeps only the play time."),
        QT_TRANSLATE_NOOP("Texts", "Files outside the chosen folder are not read: choose the folder that holds both Lutris's "
                                   "folders and the games."),
    });
}

LibraryRead ReadLutrisLibrary(const std::string& root) {
    LibraryRead read;
    const LibraryPaths paths(root);
    bool found = false;
    for (const Installation& place : kInstallations) {
        std::map<std::string, std::string> files;
        for (const char* folder : place.gameFolders)
            if (const std::optional<std::string> games = paths.Resolve(folder))
                for (auto& [stem, path] : GameFiles(*games, paths)) files.emplace(stem, path);
        std::vector<LutrisRecord> records;
        const std::optional<std::string> database = paths.ExistingFile(place.database);
        if (database) {
            std::string bytes, error;
            std::optional<LibraryProblem> problem;
            if (!ReadLibraryFile(*database, kMaxDatabaseBytes, bytes, error)) {
                problem = LibraryProblem{LibraryProblem::Kind::DamagedFile, *database, 0, "", "",
                                         FormatText(Texts::Tr(Texts::LutrisDatabaseUnreadable), {error})};
            } else {
                problem = ParseLutrisDatabase(bytes, *database, records);
            }
            if (problem) {
                read.problems.push_back(std::move(*problem));
                found = true;
                continue;
            }
        } else {
            // No database: every game file with a DOSBox section is a DOSBox game.
            for (const auto& [stem, path] : files) {
                LutrisRecord record;
                record.configPath = stem;
                record.runner = "dosbox";
                records.push_back(std::move(record));
            }
        }
        if (!database && files.empty()) continue;
        found = true;

        std::vector<std::string> coverFolders;
        for (const char* folder : place.coverFolders)
            if (const std::optional<std::string> covers = paths.Resolve(folder)) coverFolders.push_back(*covers);
        std::size_t otherRunners = 0;
        for (const LutrisRecord& record : records) {
            if (!EqualNoCase(record.runner, "dosbox")) {
                ++otherRunners;
                continue;
            }
            const std::string name = record.name.empty() ? record.configPath : record.name;
            LibraryProblem ofGame;
            ofGame.file = database.value_or("");
            ofGame.game = name;
            if (!record.installed) {
                ofGame.text = Texts::Tr(Texts::LutrisNotInstalled);
                read.problems.push_back(std::move(ofGame));
                continue;
            }
            const auto file = files.find(record.configPath);
            if (record.configPath.empty() || file == files.end()) {
                ofGame.text = FormatText(Texts::Tr(Texts::LutrisGameFileMissing), {SingleLine(record.configPath)});
                read.problems.push_back(std::move(ofGame));
                continue;
            }
            std::string bytes, error;
            if (!ReadLibraryFile(file->second, kMaxGameFileBytes, bytes, error)) {
                read.problems.push_back({LibraryProblem::Kind::DamagedFile, file->second, 0, "", name,
                                         FormatText(Texts::Tr(Texts::LutrisGameFileUnreadable), {error})});
                continue;
            }
            if (!database) {
                // Without the database only a file of DOSBox's runner counts.
                try {
                    const YAML::Node top = YAML::Load(bytes);
                    if (!top.IsMap() || !top["dosbox"]) continue;
                } catch (const YAML::Exception&) {
                    // ParseLutrisGame says where it is damaged.
                }
            }
            LibraryRead one = ParseLutrisGame(bytes, file->second, record, paths);
            const bool plainSlug = !record.slug.empty() && record.slug.find_first_of("/\\") == std::string::npos;
            for (ImportedGame& game : one.games) {
                for (const std::string& folder : plainSlug ? coverFolders : std::vector<std::string>{}) {
                    for (const char* extension : {".jpg", ".png"})
                        if (std::optional<std::string> cover = paths.ExistingFile(record.slug + extension, folder)) {
                            game.cover = *cover;
                            break;
                        }
                    if (!game.cover.empty()) break;
                }
                read.games.push_back(std::move(game));
            }
            for (LibraryProblem& problem : one.problems) read.problems.push_back(std::move(problem));
        }
        if (otherRunners > 0) {
            LibraryProblem problem;
            problem.file = database.value_or("");
            problem.element = "games";
            problem.text = Texts::TrCount(Texts::LutrisOtherRunners, otherRunners);
            read.problems.push_back(std::move(problem));
        }
    }
    if (!found) {
        LibraryProblem none;
        none.kind = LibraryProblem::Kind::DamagedFile;
        none.file = root;
        none.text = Texts::Tr(Texts::LutrisNothing);
        read.problems.push_back(std::move(none));
    }
    return read;
}
