// Lutris's library: a home folder laid out as Lutris keeps it (game files, the database with its
// games and category tables, cover art) and the games beside it; damaged game files and
// databases.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "CatalogTestSupport.h"
#include "core/LibraryImport.h"
#include "core/LutrisLibrary.h"

namespace {

namespace fs = std::filesystem;
using catalog_test::TempFolder;
using catalog_test::Put;
using catalog_test::ReadAll;

// A database made by running the statements on a new file.
void MakeDatabase(const fs::path& path, const std::string& sql) {
    // SQLite creates a missing file but not the folders above it, so those must exist before the
    // open.
    fs::create_directories(path.parent_path());
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    // The message is copied before sqlite3_free releases it. On success sqlite3_exec leaves the
    // pointer null, and a std::string must not be built from null, hence the choice. The check of
    // rc comes last because a failing ASSERT returns from this helper at once, which would leave
    // the database open.
    const std::string text = error == nullptr ? "" : error;
    sqlite3_free(error);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << text;
}

// The games table with the columns Lutris's issues show.
const char* kGamesTable =
    "CREATE TABLE games (id INTEGER PRIMARY KEY, name TEXT, sortname TEXT, slug TEXT, installer_slug TEXT, "
    "parent_slug TEXT, platform TEXT, runner TEXT, executable TEXT, directory TEXT, updated DATETIME, lastplayed INTEGER, "
    "installed INTEGER, installed_at INTEGER, year INTEGER, configpath TEXT, has_custom_banner INTEGER, "
    "playtime REAL, service TEXT, service_id TEXT);"
    "CREATE TABLE categories (id INTEGER PRIMARY KEY, name TEXT UNIQUE);"
    "CREATE TABLE games_categories (game_id INTEGER, category_id INTEGER);";

// Six rows of the database lead to two games; the other four end among the problems. A row's
// configpath names the .yml file under .config/lutris/games, which gives the program, its folder
// and its configuration, while the row adds the name, year, play time and categories.
TEST(LutrisLibraryTest, AHomeFolderBringsEachInstalledDosboxGame) {
    TempFolder temp;
    const fs::path home = temp.Path() / "home";
    const std::string h = home.string();
    const std::string doom = h + "/Games/doom";
    Put(home / "Games" / "doom" / "DOOM.EXE", "MZ");
    // Holds one setting that is kept (cycles), one that is dropped (fullscreen), a mount relative
    // to the game's folder and a mount of a place outside the home, which has to be reported.
    Put(home / "Games" / "doom" / "dosbox-doom.conf",
        "[sdl]\nfullscreen=true\n[cpu]\ncycles=max\n[autoexec]\nmount d \"cd\" -t cdrom\nmount e /etc\n");
    Put(home / "Games" / "keen" / "KEEN1.EXE", "MZ");
    // Here the game file names this configuration instead of a program, so the program can only be
    // learned from the last autoexec line: c: is mounted on the game's folder, which makes
    // KEEN1.EXE a file in Games/keen.
    Put(home / "Games" / "keen" / "keen.conf", "[dosbox]\nmachine=ega\n[autoexec]\nmount c .\nc:\nKEEN1.EXE\n");
    const fs::path games = home / ".config" / "lutris" / "games";
    Put(games / "doom-1485983163.yml",
        "dosbox: {}\ngame:\n  args: -nomonsters\n  config_file: " + doom + "/dosbox-doom.conf\n  main_file: " + doom +
            "/DOOM.EXE\n  working_dir: '" + doom + "'\nsystem: {}\n");
    Put(games / "keen-1600000000.yml",
        "game:\n  main_file: keen.conf\n  working_dir: \"" + h + "/Games/keen\"\n  launch_configs:\n  - exe: KEEN2.EXE\n"
        "    name: Episode 2\ndosbox:\n  version: 0.74\n");
    // The path is absolute and lies outside the home, so the game is refused with a problem even
    // though its row says it is installed.
    Put(games / "elsewhere-1.yml", "game:\n  main_file: /usr/games/GAME.EXE\n");
    Put(games / "wine-2.yml", "game:\n  exe: /x/game.exe\nwine: {}\n");
    // The cover is found by the row's slug, doom, not by its name or configpath. Keen has no such
    // picture and its cover stays empty.
    Put(home / ".local" / "share" / "lutris" / "coverart" / "doom.jpg", "JPG");
    // Row 5 is not installed and row 6 points to a .yml that was never written, so each gives its
    // own problem; row 4 has another runner and is merely counted. Doom belongs to three
    // categories and Keen to the hidden one.
    MakeDatabase(home / ".local" / "share" / "lutris" / "pga.db",
                 std::string(kGamesTable) +
                     "INSERT INTO games (id, name, slug, runner, directory, installed, year, configpath, playtime) VALUES "
                     "(1, 'Doom', 'doom', 'dosbox', '" + doom + "', 1, 1993, 'doom-1485983163', 1.5),"
                     "(2, 'Commander Keen', 'keen', 'dosbox', '" + h + "/Games/keen', 1, NULL, 'keen-1600000000', 0),"
                     "(3, 'Elsewhere', 'elsewhere', 'dosbox', '/usr/games', 1, NULL, 'elsewhere-1', 0),"
                     "(4, 'A Wine Game', 'wine', 'wine', '/x', 1, NULL, 'wine-2', 0),"
                     "(5, 'Not Installed', 'ni', 'dosbox', '', 0, NULL, '', 0),"
                     "(6, 'Lost', 'lost', 'dosbox', '', 1, NULL, 'lost-3', 0);"
                     "INSERT INTO categories VALUES (1, 'favorite'), (2, 'Shooters'), (3, '.hidden'), (4, 'Classics');"
                     "INSERT INTO games_categories VALUES (1, 1), (1, 2), (1, 4), (2, 3);");
    // The answer is the home folder itself and not .config/lutris inside it, as the games, the
    // covers and the database lie in different branches below it.
    ASSERT_EQ(FindLibraries(LibraryKind::Lutris, h), std::vector<std::string>{h});

    const LibraryRead read = ReadLibrary(LibraryKind::Lutris, h);
    ASSERT_EQ(read.games.size(), 2u);
    const ImportedGame& first = read.games[0];
    EXPECT_EQ(first.name, "Doom");
    EXPECT_EQ(first.program, doom + "/DOOM.EXE");
    EXPECT_EQ(first.parameters, "-nomonsters");
    EXPECT_EQ(first.workingFolder, doom);
    EXPECT_EQ(first.info.year, 1993);
    EXPECT_TRUE(first.info.favourite);
    EXPECT_EQ(first.group, "Classics");  // the first category by name
    // The database keeps hours: 1.5 * 3600 = 5400 seconds.
    EXPECT_EQ(first.playSeconds, 5400u);
    EXPECT_EQ(first.cover, h + "/.local/share/lutris/coverart/doom.jpg");
    EXPECT_FALSE(first.options.ReplacesStartLines());  // the configuration's lines, then the program
    EXPECT_EQ(first.options.Value("cpu", "cycles"), "max");
    EXPECT_FALSE(first.options.HasKey("sdl", "fullscreen"));
    // One line is left of the two mounts. The relative "cd" is joined to the game's folder and the
    // drive letter becomes a capital, so the line no longer depends on the folder DOSBox is
    // started from.
    EXPECT_EQ(first.options.AutoexecLines(), std::vector<std::string>{"mount D \"" + doom + "/cd\" -t cdrom"});

    const ImportedGame& keen = read.games[1];
    EXPECT_EQ(keen.name, "Commander Keen");
    EXPECT_EQ(keen.program, h + "/Games/keen/KEEN1.EXE");
    EXPECT_TRUE(keen.options.ReplacesStartLines());
    EXPECT_EQ(keen.options.Value("dosbox", "machine"), "ega");
    EXPECT_FALSE(keen.info.favourite);
    EXPECT_EQ(keen.group, "");  // a hidden category is none
    EXPECT_EQ(keen.cover, "");

    // The problems are flattened to text and compared as one list, which pins their order and
    // number too: first those of single games in the order of their rows, then the count of other
    // runners, which has no game name. An empty element shows as ": :".
    std::vector<std::string> texts;
    for (const LibraryProblem& problem : read.problems) texts.push_back(problem.game + ": " + problem.element + ": " + problem.text);
    EXPECT_EQ(texts, (std::vector<std::string>{
                         "Doom: config_file: a mount of a place outside the library is left out: mount e /etc",
                         "Commander Keen: launch_configs: the game's other launch configurations are not brought over",
                         "Elsewhere: main_file: it names a place outside the chosen folder (choose a folder that holds it): "
                         "/usr/games/GAME.EXE",
                         "Not Installed: : the game is not installed in Lutris and is left out",
                         "Lost: : its game file lost-3.yml is not in the library",
                         ": games: 1 games of other runners than DOSBox are not brought over",
                     }));
}

// With no row to ask, the name comes from the file: space-quest-1588158516 loses its trailing
// number and its hyphens become blanks. The dosbox section marks the file as a DOSBox game, and
// the wine file is passed over without a problem.
TEST(LutrisLibraryTest, WithoutTheDatabaseEachDosboxGameFileIsAGame) {
    TempFolder temp;
    const fs::path root = temp.Path() / "lutris";
    Put(root / "Games" / "GAME.EXE", "MZ");
    Put(root / "games" / "space-quest-1588158516.yml",
        "game:\n  main_file: " + (root / "Games" / "GAME.EXE").string() + "\ndosbox: {}\n");
    Put(root / "games" / "wine-2.yml", "game:\n  exe: /x/game.exe\nwine: {}\n");
    const LibraryRead read = ReadLibrary(LibraryKind::Lutris, root.string());
    ASSERT_EQ(read.games.size(), 1u);
    EXPECT_EQ(read.games[0].name, "space quest");
    EXPECT_EQ(read.games[0].program, (root / "Games" / "GAME.EXE").string());
    // The message is evaluated only when the check fails, and then the list has a first element to
    // describe.
    EXPECT_TRUE(read.problems.empty()) << DescribeProblem(read.problems[0]);
}

TEST(LutrisLibraryTest, ADamagedGameFileImportsNothingAndSaysWhere) {
    const LibraryPaths paths("/nonexistent-library");
    const std::pair<std::string, int> cases[] = {
        {"game:\n  main_file: [GAME.EXE\n  args: x\n", 3},
        {"game:\n  main_file: GAME.EXE\n args: x\n", 3},
        {"game: {main_file: GAME.EXE\n", 2},
        {"- game\n- main_file\n", 1},
        {"game: GAME.EXE\n", 1},
        {"dosbox: {}\n", 1},
        {"", 1},
    };
    for (const auto& [bytes, line] : cases) {
        const LibraryRead read = ParseLutrisGame(bytes, "game.yml", LutrisRecord{}, paths);
        EXPECT_TRUE(read.games.empty()) << bytes;
        ASSERT_EQ(read.problems.size(), 1u) << bytes;
        EXPECT_EQ(read.problems[0].kind, LibraryProblem::Kind::DamagedFile) << bytes;
        EXPECT_EQ(read.problems[0].file, "game.yml");
        EXPECT_EQ(read.problems[0].line, line) << bytes;
    }
}

TEST(LutrisLibraryTest, ADamagedDatabaseImportsNothingAndSaysWhy) {
    TempFolder temp;
    MakeDatabase(temp.Path() / "other.db", "CREATE TABLE settings (key TEXT, value TEXT);");
    // A view called games does not count as the games table, although a query could read it.
    MakeDatabase(temp.Path() / "view.db", "CREATE TABLE g (id INTEGER); CREATE VIEW games AS SELECT id FROM g;");
    MakeDatabase(temp.Path() / "good.db", std::string(kGamesTable) + "INSERT INTO games (id, name) VALUES (1, 'A');");
    std::string cut = ReadAll(temp.Path() / "good.db");
    // Keeping the first half, and 100 bytes more, leaves SQLite's header in place. The file still
    // passes for a database, and the error has to come from reading it.
    cut.resize(cut.size() / 2 + 100);
    const std::pair<std::string, const char*> cases[] = {
        {"not a database", "the file is no SQLite database"},
        {ReadAll(temp.Path() / "other.db"), "the database has no games table"},
        {ReadAll(temp.Path() / "view.db"), "the database has no games table"},
        {cut, "the database cannot be read: "},
    };
    for (const auto& [bytes, text] : cases) {
        // The list starts with one record, so finding it empty afterwards shows that a failed read
        // clears what the caller passed in.
        std::vector<LutrisRecord> records(1);
        const std::optional<LibraryProblem> problem = ParseLutrisDatabase(bytes, "pga.db", records);
        ASSERT_TRUE(problem.has_value()) << text;
        EXPECT_EQ(problem->kind, LibraryProblem::Kind::DamagedFile);
        EXPECT_EQ(problem->file, "pga.db");
        // Only the beginning is compared, since the text for the cut database goes on after its
        // colon.
        EXPECT_TRUE(problem->text.starts_with(text)) << problem->text;
        EXPECT_TRUE(records.empty());
    }
}

}  // namespace
