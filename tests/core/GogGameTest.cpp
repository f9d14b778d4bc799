// GOG game folders: the info file, the configurations written for GOG's Windows DOSBox, and the
// entries the scan makes of them.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "CatalogTestSupport.h"
#include "core/EntryOptions.h"
#include "core/GogGame.h"
#include "core/ProgramScan.h"

inline void PrintTo(const ConfigSetting& s, std::ostream* os) { *os << "[" << s.section << "] " << s.key << "=" << s.value; }

namespace {

namespace fs = std::filesystem;
using catalog_test::TempFolder;
using catalog_test::Put;

// A game as GOG's installer leaves it, with names on the disk in another letter case than the
// info file and the configurations write them.
const char kInfo[] = R"({
  "gameId": "1207658924",
  "rootGameId": "1207658924",
  "name": "Test Quest",
  "playTasks": [
    {"arguments": "-conf \"..\\dosbox_quest.conf\" -conf \"..\\dosbox_quest_single.conf\" -noconsole -c \"exit\"",
     "category": "game", "isPrimary": true, "name": "Test Quest", "path": "DOSBOX\\dosbox.exe",
     "type": "FileTask", "workingDir": "DOSBOX"},
    {"arguments": "-conf \"..\\dosbox_quest.conf\" -conf \"..\\dosbox_quest_setup.conf\" -noconsole -c \"exit\"",
     "category": "tool", "name": "Setup", "path": "DOSBOX\\dosbox.exe", "type": "FileTask", "workingDir": "DOSBOX"},
    {"category": "document", "name": "Manual", "path": "manual.pdf", "type": "FileTask"},
    {"category": "other", "link": "https://www.example.com/support/test_quest", "name": "Support", "type": "URLTask"}
  ]
})";

const char kSettingsConf[] =
    "[sdl]\r\nfullscreen=true\r\nfullresolution=desktop\r\nwindowresolution=1024x768\r\noutput=opengl\r\n"
    "autolock=true\r\n\r\n[dosbox]\r\nmachine=svga_s3\r\nmemsize=8\r\n\r\n[render]\r\naspect=true\r\n\r\n"
    "[cpu]\r\ncore=auto\r\ncycles=fixed 5000\r\n\r\n[autoexec]\r\n# Lines in this section will be run at startup.\r\n";
const char kSingleConf[] =
    "[autoexec]\r\n@echo off\r\nmount C \"..\"\r\nmount C \"..\\cloud_saves\" -t overlay\r\n"
    "imgmount d \"..\\game.ins\" -t iso -fs iso\r\nc:\r\ncd QUEST\r\ncls\r\ngame.bat\r\nexit\r\n";
const char kSetupConf[] = "[autoexec]\r\nmount C \"..\"\r\nc:\r\ncd QUEST\r\nsetup.exe\r\nexit\r\n";

void MakeGogGame(const fs::path& game) {
    Put(game / "goggame-1207658924.info", kInfo);
    Put(game / "goggame-1207658924.ico", "icon");
    Put(game / "DOSBox_Quest.conf", kSettingsConf);
    Put(game / "dosbox_quest_single.conf", kSingleConf);
    Put(game / "dosbox_quest_setup.conf", kSetupConf);
    Put(game / "GAME.INS", "FILE \"GAME.GOG\" BINARY\r\n  TRACK 01 MODE1/2048\r\n    INDEX 01 00:00:00\r\n");
    Put(game / "GAME.GOG", "iso");
    Put(game / "Manual.PDF", "%PDF");
    Put(game / "DOSBox" / "DOSBox.exe", "MZ");
    Put(game / "DOSBox" / "SDL.dll", "MZ");
    Put(game / "Quest" / "GAME.BAT", "@echo off\r\n");
    Put(game / "Quest" / "SETUP.EXE", "MZ");
}

std::vector<ProgramCandidate> Scan(const std::vector<std::string>& paths, const std::set<std::string>& known = {}) {
    const std::atomic<bool> cancel = false;
    return ScanForPrograms(paths, known, cancel);
}

TEST(GogGame, ScanOffersTheGameWithItsOptionsAndItsToolUnticked) {
    TempFolder folder;
    const fs::path game = folder.Path() / "Test Quest";
    MakeGogGame(game);
    const std::string g = game.string();

    const std::vector<ProgramCandidate> found = Scan({folder.Path().string()});
    ASSERT_EQ(found.size(), 2u);  // no entry for GOG's DOSBox, none for the game's programs one by one
    const ProgramCandidate& main = found[0];
    EXPECT_EQ(main.kind, ProgramCandidate::Kind::GogGame);
    EXPECT_TRUE(main.ticked);
    EXPECT_EQ(main.name, "Test Quest");
    EXPECT_EQ(main.executable, g + "/Quest/GAME.BAT");  // as the start lines run it, in the disk's case
    EXPECT_EQ(main.programs, std::vector<std::string>{main.executable});
    EXPECT_EQ(main.icon, g + "/goggame-1207658924.ico");
    EXPECT_EQ(main.manual, g + "/Manual.PDF");
    EXPECT_EQ(main.folder, g);

    const EntryOptions options = EntryOptions::FromBytes(main.options);
    EXPECT_TRUE(options.ReplacesStartLines());
    // Only what differs from DOSBox's defaults, and none of the window keys.
    EXPECT_EQ(options.Settings(), (std::vector<ConfigSetting>{{"dosbox", "memsize", "8"},
                                                              {"render", "aspect", "true"},
                                                              {"cpu", "cycles", "fixed 5000"}}));
    EXPECT_EQ(options.AutoexecLines(), (std::vector<std::string>{
                                           "@echo off",
                                           "mount C \"" + g + "\"",
                                           "mount C \"" + g + "/cloud_saves\" -t overlay",
                                           "imgmount D \"" + g + "/GAME.INS\" -t iso -fs iso",
                                           "c:",
                                           "cd QUEST",
                                           "cls",
                                           "game.bat",
                                       }));

    const ProgramCandidate& tool = found[1];
    EXPECT_EQ(tool.kind, ProgramCandidate::Kind::GogTask);
    EXPECT_FALSE(tool.ticked);
    EXPECT_EQ(tool.name, "Test Quest - Setup");
    EXPECT_EQ(tool.executable, g + "/Quest/SETUP.EXE");
    EXPECT_EQ(EntryOptions::FromBytes(tool.options).AutoexecLines(),
              (std::vector<std::string>{"mount C \"" + g + "\"", "c:", "cd QUEST", "setup.exe"}));
}

// A task whose working folder lies outside the game's folder reads no configuration there and
// makes no entry.
TEST(GogGame, AWorkingFolderOutsideTheGameMakesNoEntry) {
    TempFolder folder;
    const fs::path game = folder.Path() / "Test Quest";
    MakeGogGame(game);
    // Beside the game's folder: configurations and a program the working folder would reach.
    Put(folder.Path() / "DOSBOX" / "DOSBox.exe", "MZ");
    Put(folder.Path() / "dosbox_quest.conf", "[dosbox]\r\nmemsize=8\r\n");
    Put(folder.Path() / "dosbox_quest_single.conf", "[autoexec]\r\nmount C \"..\"\r\nc:\r\nevil.exe\r\n");
    Put(folder.Path() / "EVIL.EXE", "MZ");
    std::string info = kInfo;
    const std::string from = "\"workingDir\": \"DOSBOX\"}";
    info.replace(info.find(from), from.size(), "\"workingDir\": \"..\\\\DOSBOX\"}");
    Put(game / "goggame-1207658924.info", info);
    for (const ProgramCandidate& c : Scan({game.string()}))
        EXPECT_NE(c.kind, ProgramCandidate::Kind::GogGame) << c.name << " " << c.executable;
}

TEST(GogGame, TheSameInfoFileIsOfferedOnce) {
    TempFolder folder;
    const fs::path game = folder.Path() / "games" / "Test Quest";
    MakeGogGame(game);
    fs::create_directory_symlink(game, folder.Path() / "quest-link");
    Put(folder.Path() / "games" / "keen" / "KEEN.EXE", "MZ");
    const struct {
        const char* what;
        std::vector<std::string> paths;
        std::set<std::string> known;
        std::vector<std::string> names;
    } cases[] = {
        {"a folder and the game inside it", {(folder.Path() / "games").string(), game.string()}, {},
         {"Test Quest", "Test Quest - Setup", "keen"}},
        {"the game and a link to it", {game.string(), (folder.Path() / "quest-link").string()}, {},
         {"Test Quest", "Test Quest - Setup"}},
        {"the info file itself and its folder",
         {(game / "goggame-1207658924.info").string(), game.string()}, {}, {"Test Quest", "Test Quest - Setup"}},
        {"the game already in the catalog", {game.string()}, {(game / "Quest" / "GAME.BAT").string()},
         {"Test Quest - Setup"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> names;
        for (const ProgramCandidate& candidate : Scan(c.paths, c.known)) names.push_back(candidate.name);
        EXPECT_EQ(names, c.names) << c.what;
    }
}

TEST(GogGame, AFolderWhoseInfoFileDescribesNoGameIsWalkedAsAnyOther) {
    TempFolder folder;
    const struct {
        const char* what;
        std::string info;
    } cases[] = {
        {"not JSON", "{\"name\": \"Test Quest\", "},
        {"no primary or game task", R"({"name": "Test Quest", "playTasks": [{"category": "tool"}]})"},
        {"a primary task without configurations", R"({"name": "Test Quest", "playTasks": [{"isPrimary": true,
          "category": "game", "path": "QUEST\\GAME.BAT", "type": "FileTask"}]})"},
    };
    for (const auto& c : cases) {
        const fs::path game = folder.Path() / c.what;
        Put(game / "goggame-1.info", c.info);
        Put(game / "QUEST.EXE", "MZ");
        const std::vector<ProgramCandidate> found = Scan({game.string()});
        ASSERT_EQ(found.size(), 1u) << c.what;
        EXPECT_EQ(found[0].kind, ProgramCandidate::Kind::Program) << c.what;
        EXPECT_EQ(found[0].executable, (game / "QUEST.EXE").string()) << c.what;
        EXPECT_TRUE(found[0].options.empty()) << c.what;
    }
}

TEST(GogGame, InfoFileJsonValuesAndErrors) {
    const std::optional<GogInfo> info = ParseGogInfo(
        "\xEF\xBB\xBF { \"name\": \"first\", \"playTasks\": [1, -2.5e3, true, false, null, {}, [],"
        " {\"name\": \"Setup\", \"isPrimary\": \"true\","
        "  \"arguments\": \"q\\\"b\\\\s\\/\\u00e9\\ud83d\\ude00\\n\\u0000\", \"path\": 5}],"
        " \"name\": \" Test\\nQuest \\u00e9 \" } ");
    ASSERT_TRUE(info);
    EXPECT_EQ(info->name, "Test Quest \xC3\xA9");  // the last of a name, on one line, trimmed
    ASSERT_EQ(info->playTasks.size(), 2u);  // the objects among the tasks
    EXPECT_EQ(info->playTasks[0].name, "");
    const GogTask& setup = info->playTasks[1];
    EXPECT_EQ(setup.arguments, "q\"b\\s/\xC3\xA9\xF0\x9F\x98\x80\n" + std::string(1, '\0'));
    EXPECT_FALSE(setup.primary);  // a string, not true
    EXPECT_EQ(setup.path, "");    // a number, not a string

    const std::string deep64 = std::string(63, '[') + std::string(63, ']');
    const struct {
        const char* what;
        std::string json;
        bool read;
    } cases[] = {
        {"nested 64 levels, the object counted", "{\"name\": \"Q\", \"x\": " + deep64 + "}", true},
        {"a task list of another kind", R"({"name": "Q", "playTasks": {"name": "Setup"}})", true},
        {"nested 65 levels", "{\"name\": \"Q\", \"x\": [" + deep64 + "]}", false},
        {"nested 100,000 levels", "{\"name\": \"Q\", \"x\": " + std::string(100000, '[') + std::string(100000, ']') + "}",
         false},  // and no stack overflow
        {"empty", "", false},
        {"cut short", "{\"name\": \"Q\"", false},
        {"no colon", "{\"name\" \"Q\"}", false},
        {"a trailing comma", R"({"name": "Q", "x": [1,]})", false},
        {"more after the object", "{\"name\": \"Q\"} x", false},
        {"an unknown escape", R"({"name": "Q\x"})", false},
        {"half a UTF-16 pair", R"({"name": "Q\ud83d"})", false},
        {"a line feed in a string", "{\"name\": \"Q\nQ\"}", false},
        {"a bare minus", R"({"name": "Q", "x": -})", false},
        {"a word cut short", R"({"name": "Q", "x": tru})", false},
        {"a number with a leading zero", R"({"name": "Q", "x": 01})", false},
        {"a number beyond a double", R"({"name": "Q", "x": 1e999})", false},
        {"a byte that is not UTF-8 (Windows-1252)", "{\"name\": \"Caf\xE9\"}", false},
        {"a comment", "{\"name\": \"Q\" /* */}", false},
        {"a NUL byte after the object", "{\"name\": \"Q\"}" + std::string(1, '\0') + "x", false},
        {"no object", R"(["name", "Q"])", false},
        {"a name that is no string", R"({"name": 5})", false},
        {"a blank name", R"({"name": " \t "})", false},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseGogInfo(c.json).has_value(), c.read) << c.what;
}

TEST(GogGame, InfoFileNamesAndCommandLines) {
    for (const char* name : {"goggame-1207658924.info", "GOGGAME-1.INFO"}) EXPECT_TRUE(IsGogInfoFileName(name)) << name;
    for (const char* name : {"goggame-.info", "goggame-12a.info", "goggame-1.info.bak", "goggame-1207658924.hashdb"})
        EXPECT_FALSE(IsGogInfoFileName(name)) << name;
    EXPECT_EQ(SplitCommandLine(" -conf \"..\\a b.conf\"  -c \"exit\" x\"y z\" \"\""),
              (std::vector<std::string>{"-conf", "..\\a b.conf", "-c", "exit", "xy z", ""}));
}

TEST(GogGame, PathsTakeTheDisksLetterCase) {
    TempFolder folder;
    const fs::path game = folder.Path() / "Game";
    Put(game / "Data" / "Disc.INS", "");
    Put(game / "DOSBOX" / "x", "");
    const std::string g = game.string();
    const struct {
        const char* from;
        const char* path;
        std::string expected;
    } cases[] = {
        {"DOSBOX", "..\\data\\disc.ins", g + "/Data/Disc.INS"},
        {"DOSBOX", "../DATA/./DISC.ins", g + "/Data/Disc.INS"},
        {"dosbox", "..", g},  // a working folder in another case
        {"DOSBOX", "..\\saves\\slot1", g + "/saves/slot1"},  // missing: as written
        {"", "data\\missing\\..\\disc.ins", g + "/Data/Disc.INS"},
    };
    for (const auto& c : cases) {
        const std::string working = *c.from ? ResolveGogPath(g, c.from) : g;
        EXPECT_EQ(ResolveGogPath(working, c.path), c.expected) << c.from << " " << c.path;
    }
}

TEST(GogGame, TheMainProgramIsWhatTheStartLinesRun) {
    TempFolder folder;
    const fs::path game = folder.Path() / "game";
    Put(game / "BIN" / "Quest.com", "");
    Put(game / "BIN" / "QUEST.EXE", "");
    Put(game / "GO.BAT", "");
    const std::string g = game.string();
    const std::string mount = "mount c \"" + g + "\"";
    const struct {
        const char* what;
        std::vector<std::string> lines;
        std::optional<std::string> expected;
    } cases[] = {
        {"cd into a folder, a name without extension: .COM first", {mount, "c:", "cd bin", "quest"}, g + "/BIN/Quest.com"},
        {"cd\\ and a name with extension", {mount, "C:", "cd\\bin", "@quest.exe -x"}, g + "/BIN/QUEST.EXE"},
        {"cd .. back up, after CALL", {mount, "c:", "cd bin", "cd ..", "call go.bat"}, g + "/GO.BAT"},
        {"built-in commands and labels pass", {"@echo off", mount, "c:", ":menu", "cls", "echo hi", "go"}, g + "/GO.BAT"},
        {"a program not on the disk keeps its path", {mount, "c:", "cd GAME", "GAME.EXE"}, g + "/GAME/GAME.EXE"},
        {"a program on a CD image is the image", {mount, "imgmount d \"/isos/q.cue\" -t iso", "d:", "install"},
         "/isos/q.cue"},
        {"no program", {mount, "c:", "cd bin"}, std::nullopt},
        {"nothing on an unmounted drive", {"dir", "intro"}, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(GogMainProgram(c.lines), c.expected) << c.what;
}

TEST(GogGame, SettingsThatDifferFromDosboxDefaults) {
    EXPECT_FALSE(DiffersFromDosboxDefault("DOSBox", "MemSize", " 16 "));
    EXPECT_FALSE(DiffersFromDosboxDefault("cpu", "cycles", "Auto"));
    EXPECT_TRUE(DiffersFromDosboxDefault("cpu", "cycles", "max"));
    EXPECT_TRUE(DiffersFromDosboxDefault("cpu", "cpu_cycles", "auto"));  // not a key of DOSBox 0.74
    EXPECT_FALSE(DiffersFromDosboxDefault("midi", "midiconfig", ""));
}

}  // namespace
