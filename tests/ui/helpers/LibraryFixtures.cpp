#include "helpers/LibraryFixtures.h"

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace {

namespace fs = std::filesystem;

void put(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

struct Game {
    const char* name;
    const char* shortName;
    const char* genre;
};
const Game kGames[] = {{"Alpha Quest", "alpha", "Adventure"}, {"Beta Race", "beta", "Racing"}, {"Gamma", "gamma", ""}};

std::string batch(const char* shortName) {
    return std::string("@echo off\r\necho ") + shortName + "> OUT.TXT\r\nmem > MEM.TXT\r\nexit\r\n";
}

std::string upperOf(const char* text) {
    std::string s = text;
    for (char& c : s) c = char(c - 'a' + 'A');
    return s;
}

// Lutris's database: its games table and its categories (the favourites one of them).
void makeLutrisDatabase(const fs::path& path, const std::string& sql) {
    fs::create_directories(path.parent_path());
    sqlite3* db = nullptr;
    char* error = nullptr;
    const bool ok = sqlite3_open(path.c_str(), &db) == SQLITE_OK &&
                    sqlite3_exec(db,
                                 ("CREATE TABLE games (id INTEGER PRIMARY KEY, name TEXT, slug TEXT, runner TEXT, "
                                  "directory TEXT, installed INTEGER, year INTEGER, configpath TEXT, playtime REAL);"
                                  "CREATE TABLE categories (id INTEGER PRIMARY KEY, name TEXT UNIQUE);"
                                  "CREATE TABLE games_categories (game_id INTEGER, category_id INTEGER);"
                                  "INSERT INTO categories VALUES (1, 'favorite'), (2, 'Adventure'), (3, 'Racing');" +
                                  sql)
                                     .c_str(),
                                 nullptr, nullptr, &error) == SQLITE_OK;
    const std::string text = error == nullptr ? "cannot open" : error;
    sqlite3_free(error);
    sqlite3_close(db);
    if (!ok) throw std::runtime_error("the Lutris database was not made: " + text);
}

}  // namespace

LibraryFixture makeLibrary(LibraryKind kind, const std::string& rootText) {
    LibraryFixture f;
    const fs::path root(rootText);
    f.root = rootText;
    std::string xml;     // LaunchBox's platform file, DBGL's export
    std::string lutris;  // the database's rows
    int number = 0;
    for (const Game& g : kGames) {
        ++number;
        const std::string upper = upperOf(g.shortName);
        const std::string id = std::to_string(number);
        f.names.push_back(g.name);
        f.groups.push_back(g.genre);
        const bool first = number == 1;
        // The program and the folder it writes to.
        const auto program = [&](const fs::path& folder) {
            put(folder / "RUN.BAT", batch(g.shortName));
            f.programs.push_back((folder / "RUN.BAT").string());
            f.folders.push_back(folder.string());
        };
        switch (kind) {
        case LibraryKind::LaunchBox: {
            const fs::path dos = root / "eXo" / "eXoDOS" / "!dos" / g.shortName;
            const std::string launcher = std::string(g.name) + " (1992).bat";
            put(dos / launcher, "@echo off\r\ncd ..\r\ncall launch.bat\r\n");
            // The letter case of the configuration is not the disk's, as in real collections.
            put(dos / "dosbox.conf", std::string("[dosbox]\r\nmemsize=8\r\n[autoexec]\r\n@mount c .\\exodos\\") +
                                         upper + "\\\r\nc:\r\ncls\r\n@call run\r\nexit\r\n");
            program(root / "eXo" / "eXoDOS" / g.shortName);
            xml += std::string("  <Game>\r\n    <ApplicationPath>eXo\\eXoDOS\\!dos\\") + g.shortName + "\\" + launcher +
                   "</ApplicationPath>\r\n    <CommandLine />\r\n    <Title>" + g.name + "</Title>\r\n" +
                   (*g.genre ? std::string("    <Genre>") + g.genre + "</Genre>\r\n" : std::string()) +
                   "    <Developer>Maker " + g.shortName + "</Developer>\r\n    <ReleaseDate>1992-05-01T00:00:00+01:00</ReleaseDate>\r\n" +
                   (first ? "    <PlayCount>3</PlayCount>\r\n    <PlayTime>5400</PlayTime>\r\n    <Favorite>true</Favorite>\r\n"
                          : "") +
                   "    <RootFolder>eXo\\eXoDOS\\!dos\\" + g.shortName + "</RootFolder>\r\n  </Game>\r\n";
            if (first) {
                put(root / "Images" / "MS-DOS" / "Box - Front" / (std::string(g.name) + "-01.jpg"), "JPEG cover");
                put(root / "Images" / "MS-DOS" / "Screenshot - Gameplay" / (std::string(g.name) + "-01.png"), "PNG shot");
            }
            break;
        }
        case LibraryKind::Dfend:
            program(root / "VirtualHD" / upper);
            put(root / "Confs" / (std::string(g.name) + ".prof"),
                std::string("[Extra]\r\nNrOfMounts=1\r\n0=.\\VirtualHD\\;Drive;C;false\r\nExe=.\\VirtualHD\\") + upper +
                    "\\RUN.BAT\r\nProfileMode=DOSBox\r\n[ExtraInfo]\r\nName=" + g.name + "\r\nGenre=" + g.genre +
                    "\r\nDeveloper=Maker " + g.shortName + "\r\nYear=1992\r\nFavorite=" + (first ? "1" : "0") +
                    "\r\n[dosbox]\r\nmemsize=8\r\n");
            break;
        case LibraryKind::Dbgl:
            // The mount's letter case is not the disk's; the [autoexec] is DBGL's own.
            program(root / "dosroot" / upper);
            xml += "  <profile>\r\n    <id>" + id + "</id>\r\n    <title><![CDATA[" + g.name + "]]></title>\r\n" +
                   "    <developer><![CDATA[Maker " + g.shortName + "]]></developer>\r\n" +
                   (*g.genre ? std::string("    <genre><![CDATA[") + g.genre + "]]></genre>\r\n" : std::string()) +
                   "    <year>1992</year>\r\n    <favorite>" + (first ? "true" : "false") + "</favorite>\r\n" +
                   "    <captures>captures\\" + id + "</captures>\r\n" +
                   "    <full-configuration><![CDATA[[sdl]\r\nfullscreen=false\r\n[dosbox]\r\nmemsize=8\r\n[autoexec]\r\n"
                   "@REM START\r\n@REM /START\r\nmount C \"" + g.shortName + "\"\r\nC:\r\ncd \\\r\nRUN.BAT\r\nexit\r\n]]>"
                   "</full-configuration>\r\n  </profile>\r\n";
            if (first) put(root / "captures" / id / "alpha_000.png", "PNG shot");
            break;
        case LibraryKind::Lutris: {
            // Lutris writes absolute paths; its game files and database where 0.5.15 keeps them.
            const fs::path game = root / "Games" / g.shortName;
            program(game);
            put(game / "dosbox.conf", "[dosbox]\nmemsize=8\n[autoexec]\n");
            const std::string file = std::string(g.shortName) + "-160000000" + id;
            put(root / ".config" / "lutris" / "games" / (file + ".yml"),
                "dosbox: {}\ngame:\n  config_file: '" + (game / "dosbox.conf").string() + "'\n  main_file: '" +
                    (game / "RUN.BAT").string() + "'\n  working_dir: '" + game.string() + "'\nsystem: {}\n");
            lutris += "INSERT INTO games VALUES (" + id + ", '" + g.name + "', '" + g.shortName + "', 'dosbox', '" +
                      game.string() + "', 1, 1992, '" + file + "', " + (first ? "1.5" : "0") + ");";
            if (first) lutris += "INSERT INTO games_categories VALUES (1, 1);";
            if (*g.genre) lutris += "INSERT INTO games_categories VALUES (" + id + ", " + id + " + 1);";
            if (first) put(root / ".local" / "share" / "lutris" / "coverart" / "alpha.jpg", "JPEG cover");
            break;
        }
        case LibraryKind::Boxer: {
            const fs::path box = root / (std::string(g.name) + ".boxer");
            program(box / "C.harddisk" / upper);
            put(box / "Game Info.plist",
                std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
                            "\t<key>BXDefaultProgramPath</key>\n\t<string>C.harddisk/") +
                    upper + "/RUN.BAT</string>\n</dict>\n</plist>\n");
            put(box / "DOSBox Preferences.conf", "# Game-specific settings\n[dosbox]\nmemsize=8\n[autoexec]\n");
            if (first) {
                put(box / "Documentation" / "Manual.pdf", "%PDF");
                f.manual = (box / "Documentation" / "Manual.pdf").string();
            }
            break;
        }
        }
    }
    const std::string& firstGenre = f.groups[0];
    const auto details = [](const std::string& genre, const std::string& developer) {
        GameInfo info;
        info.genre = genre;
        info.developer = developer;
        info.year = 1992;
        info.favourite = true;
        return info;
    };
    switch (kind) {
    case LibraryKind::LaunchBox:
        put(root / "Data" / "Platforms" / "MS-DOS.xml",
            "<?xml version=\"1.0\" standalone=\"yes\"?>\r\n<LaunchBox>\r\n" + xml + "</LaunchBox>\r\n");
        f.info = details(firstGenre, "Maker alpha");
        f.plays = 3;
        f.playSeconds = 5400;
        f.cover = "JPEG cover";
        f.screenshot = "Alpha Quest-01.png";
        break;
    case LibraryKind::Dfend:
        f.info = details(firstGenre, "Maker alpha");
        break;
    case LibraryKind::Dbgl:
        put(root / "profiles.xml",
            "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\r\n<document>\r\n  <export>\r\n"
            "    <format-version>1.0</format-version>\r\n    <generator-title><![CDATA[DOSBox Game Launcher]]>"
            "</generator-title>\r\n    <generator-version>0.77</generator-version>\r\n  </export>\r\n" +
                xml + "</document>\r\n");
        f.info = details(firstGenre, "Maker alpha");
        f.screenshot = "alpha_000.png";
        break;
    case LibraryKind::Lutris:
        makeLutrisDatabase(root / ".local" / "share" / "lutris" / "pga.db", lutris);
        f.info = details("", "");  // its categories are the groups
        f.plays = 1;  // play time without a count is one run
        f.playSeconds = 5400;
        f.cover = "JPEG cover";
        break;
    case LibraryKind::Boxer:
        std::fill(f.groups.begin(), f.groups.end(), std::string());  // gameboxes have none
        break;
    }
    return f;
}
