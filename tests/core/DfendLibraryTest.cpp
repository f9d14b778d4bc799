// D-Fend Reloaded's profiles: a data folder laid out as the program keeps it, with a profile made
// from its documented keys, the program's own shipped profile, and damaged profiles.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "CatalogTestSupport.h"
#include "core/DfendLibrary.h"
#include "core/LibraryImport.h"

namespace {

namespace fs = std::filesystem;
using catalog_test::TempFolder;
using catalog_test::Put;
using catalog_test::ReadAll;

const fs::path kSamples = fs::path(QV_SOURCE_DIR) / ".." / "shared" / "collections" / "samples";

TEST(DfendLibraryTest, ValuesUnescape) {
    const std::pair<const char*, const char*> cases[] = {
        {"PATH[61]Z:\\[13][10]", "PATH=Z:\\\r\n"}, {"a[13]b[10]c", "a\rb\nc"}, {"[12][61", "[12][61"}, {"", ""},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(UnescapeDfendValue(value), text) << value;
}

TEST(DfendLibraryTest, AProfileBringsItsDrivesProgramSettingsAndDetails) {
    TempFolder temp;
    const fs::path root = temp.Path() / "D-Fend Reloaded";
    Put(root / "VirtualHD" / "THUNDER" / "main.exe", "MZ");
    Put(root / "VirtualHD" / "THUNDER" / "Thunderscape1.cue", "FILE");
    Put(root / "Confs" / "Thunderscape.prof",
        "[Extra]\r\nNrOfMounts=4\r\nExe=.\\VirtualHD\\Thunder\\MAIN.EXE\r\nSetup=.\\VirtualHD\\Thunder\\SETSOUND.EXE\r\n"
        "GameParameters=-pD:\\thunder %1 %2 -t\r\n0=.\\VirtualHD\\;Drive;C;false\r\n"
        "1=.\\VirtualHD\\Thunder\\Thunderscape1.cue;CDROMImage;D;;;\r\n2=ASK;CDROM;E;true\r\n"
        "3=C:\\Games\\elsewhere;Drive;F;false\r\nEnvironment=BLASTER[61]A220 I7 D1[13][10]\r\n"
        "autoexec=echo ready[13][10]mount g ..\\..\\etc[13][10]\r\nCustomSettings=[cpu][13][10]cycles=max[13][10]\r\nProfileMode=DOSBox\r\n"
        "[ExtraInfo]\r\nFavorite=1\r\nName=Thunderscape\r\nGenre=Role-Playing (RPG)\r\n"
        "Developer=Strategic Simulations, Inc.\r\nPublisher=Mindscape, Inc.\r\nYear=1995\r\n"
        "Notes=Line one[13][10]Line two\r\n[sdl]\r\nfullscreen=1\r\n[dosbox]\r\nmemsize=32\r\nmachine=svga_s3\r\n"
        "[gus]\r\ngus=1\r\nirq1=5\r\n[dos]\r\nems=0\r\nkeyboardlayout=default\r\n[cpu]\r\ncycles=auto\r\n");
    Put(root / "Confs" / "Windows game.prof", "[Extra]\nExe=.\\VirtualHD\\WIN\\GAME.EXE\nProfileMode=Windows\n");
    ASSERT_EQ(FindLibraries(LibraryKind::Dfend, temp.Path().string()), std::vector<std::string>{root.string()});

    const LibraryRead read = ReadLibrary(LibraryKind::Dfend, root.string());
    ASSERT_EQ(read.games.size(), 1u);
    const ImportedGame& game = read.games[0];
    const std::string hd = (root / "VirtualHD").string();
    EXPECT_EQ(game.name, "Thunderscape");
    EXPECT_EQ(game.id, "Thunderscape.prof");
    EXPECT_EQ(game.program, hd + "/THUNDER/main.exe");
    EXPECT_EQ(game.parameters, "-pD:\\thunder %1 %2 -t");
    EXPECT_EQ(game.info.genre, "Role-Playing (RPG)");
    EXPECT_EQ(game.group, "Role-Playing (RPG)");
    EXPECT_EQ(game.info.developer, "Strategic Simulations, Inc.");
    EXPECT_EQ(game.info.publisher, "Mindscape, Inc.");
    EXPECT_EQ(game.info.year, 1995);
    EXPECT_TRUE(game.info.favourite);
    EXPECT_EQ(game.info.notes, "Line one\r\nLine two");
    EXPECT_TRUE(game.options.ReplacesStartLines());
    EXPECT_EQ(game.options.AutoexecLines(),
              (std::vector<std::string>{"MOUNT C \"" + hd + "\"", "IMGMOUNT D \"" + hd + "/THUNDER/Thunderscape1.cue\" -t iso",
                                        "SET BLASTER=A220 I7 D1", "echo ready", "C:", "CD \\THUNDER",
                                        "MAIN.EXE -pD:\\thunder %1 %2 -t"}));
    // 0 and 1 as DOSBox's booleans, the profile's own key names as DOSBox's, defaults left out.
    EXPECT_EQ(game.options.Value("dosbox", "memsize"), "32");
    EXPECT_EQ(game.options.Value("gus", "gus"), "true");
    EXPECT_FALSE(game.options.HasKey("gus", "gusirq"));
    EXPECT_EQ(game.options.Value("dos", "ems"), "false");
    EXPECT_FALSE(game.options.HasKey("dos", "keyboardlayout"));
    EXPECT_FALSE(game.options.HasKey("sdl", "fullscreen"));
    EXPECT_EQ(game.options.Value("cpu", "cycles"), "max");  // CustomSettings come last

    std::vector<std::string> texts;
    for (const LibraryProblem& problem : read.problems) texts.push_back(problem.element + ": " + problem.text);
    EXPECT_EQ(texts, (std::vector<std::string>{
                         "[Extra] 2: a real CD drive asked for at the start is not brought over",
                         "[Extra] 3: a drive of a place outside the library is left out: C:\\Games\\elsewhere",
                         "[Extra] autoexec: a mount of a place outside the library is left out: mount g ..\\..\\etc",
                         "[Extra] ProfileMode: a Windows profile is no DOSBox game and is left out",
                     }));
}

TEST(DfendLibraryTest, TheProgramsOwnProfileReads) {
    const std::string sample = ReadAll(kSamples / "dfend" / "autosetup-arctic-adventure-shareware.prof");
    if (sample.empty()) GTEST_SKIP() << "the samples are kept in ../shared/collections/samples beside the project";
    TempFolder temp;
    const fs::path root = temp.Path() / "D-Fend Reloaded";
    Put(root / "VirtualHD" / "AA1.EXE", "MZ");
    const LibraryRead read = ParseDfendProfile(sample, "Arctic Adventure.prof", LibraryPaths(root.string()));
    ASSERT_EQ(read.games.size(), 1u);
    const ImportedGame& game = read.games[0];
    EXPECT_EQ(game.name, "Arctic Adventure");
    EXPECT_EQ(game.program, (root / "VirtualHD" / "AA1.EXE").string());  // a bare name is on the C: drive
    EXPECT_EQ(game.info.genre, "Plattform");
    EXPECT_EQ(game.info.year, 1991);
    EXPECT_FALSE(game.info.favourite);
    EXPECT_EQ(game.options.AutoexecLines(),
              (std::vector<std::string>{"MOUNT C \"" + (root / "VirtualHD").string() + "\"", "SET PATH=Z:\\", "C:", "CD \\",
                                        "AA1.EXE"}));
    EXPECT_EQ(game.options.Value("gus", "gus"), "true");
    EXPECT_EQ(game.options.Value("joystick", "joysticktype"), "none");
    EXPECT_TRUE(read.problems.empty()) << DescribeProblem(read.problems[0]);
}

TEST(DfendLibraryTest, ADamagedProfileImportsNothingAndSaysWhere) {
    const LibraryPaths paths("/nonexistent-library");
    const struct {
        std::string bytes;
        int line;
        const char* element;
    } cases[] = {
        {"[Extra]\nExe=GAME.EXE\nthis is no key\n", 3, "[EXTRA]"},
        {"Exe=GAME.EXE\n[Extra]\n", 1, ""},
        {std::string("[Extra]\r\nExe=GA\0ME.EXE\r\n", 22), 2, ""},
    };
    for (const auto& c : cases) {
        const LibraryRead read = ParseDfendProfile(c.bytes, "game.prof", paths);
        EXPECT_TRUE(read.games.empty());
        ASSERT_EQ(read.problems.size(), 1u);
        EXPECT_EQ(read.problems[0].kind, LibraryProblem::Kind::DamagedFile);
        EXPECT_EQ(read.problems[0].file, "game.prof");
        EXPECT_EQ(read.problems[0].line, c.line);
        EXPECT_EQ(read.problems[0].element, c.element);
    }
}

}  // namespace
