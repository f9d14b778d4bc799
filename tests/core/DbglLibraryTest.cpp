// DBGL's export: a folder laid out as an unpacked GamePack (profiles.xml, the games folder, the
// captures), profiles made from the documented frame with the details at either depth, and
// damaged exports.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "CatalogTestSupport.h"
#include "core/DbglLibrary.h"
#include "core/LibraryImport.h"

namespace {

namespace fs = std::filesystem;
using catalog_test::TempFolder;
using catalog_test::Put;

const char* kHeader =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\r\n<document>\r\n  <export>\r\n"
    "    <format-version>1.0</format-version>\r\n    <generator-title><![CDATA[DOSBox Game Launcher]]></generator-title>\r\n"
    "    <generator-version>0.77</generator-version>\r\n  </export>\r\n";

TEST(DbglLibraryTest, AnExportBringsEachProfilesProgramMountsSettingsDetailsAndCaptures) {
    TempFolder temp;
    const fs::path root = temp.Path() / "pack";
    Put(root / "dosroot" / "KEEN" / "KEEN1.EXE", "MZ");
    Put(root / "dosroot" / "KEEN" / "CD" / "Keen.iso", "CD");
    Put(root / "dosroot" / "DOOM" / "DOOM.EXE", "MZ");
    Put(root / "captures" / "2" / "doom_001.png", "PNG");
    Put(root / "captures" / "2" / "doom_000.png", "PNG");
    Put(root / "captures" / "2" / "notes.txt", "text");
    Put(root / "profiles.xml",
        std::string(kHeader) +
            "  <profile>\r\n    <id>1</id>\r\n    <title><![CDATA[Commander Keen 1]]></title>\r\n"
            "    <developer><![CDATA[id Software]]></developer>\r\n    <publisher><![CDATA[Apogee]]></publisher>\r\n"
            "    <genre><![CDATA[Platform]]></genre>\r\n    <year>1990</year>\r\n    <favorite>true</favorite>\r\n"
            "    <notes><![CDATA[Line one\r\nLine two]]></notes>\r\n"
            "    <full-configuration><![CDATA[[sdl]\r\nfullscreen=false\r\n[dosbox]\r\nmachine=ega\r\nmemsize=16\r\n"
            "[cpu]\r\ncycles=auto\r\n[autoexec]\r\n@REM START\r\n@REM /START\r\nmount C \"keen\"\r\n"
            "imgmount D \"KEEN\\cd\\KEEN.ISO\" -t iso\r\nmount E \"..\\..\\etc\"\r\nC:\r\ncd \\\r\nKEEN1.EXE -nojoy\r\nexit\r\n]]>"
            "</full-configuration>\r\n  </profile>\r\n"
            "  <profile>\r\n    <id>2</id>\r\n    <title>Doom</title>\r\n    <captures>captures\\2</captures>\r\n"
            "    <meta-info>\r\n      <genre>Action</genre>\r\n      <year>1993</year>\r\n      <favorite>false</favorite>\r\n"
            "    </meta-info>\r\n"
            "    <incremental-configuration><![CDATA[[cpu]\r\ncycles=max\r\n[autoexec]\r\nmount C \"doom\"\r\nC:\r\n"
            "DOOM.EXE\r\n]]></incremental-configuration>\r\n  </profile>\r\n"
            "  <profile>\r\n    <title>Nothing to run</title>\r\n    <incremental-configuration>[cpu]\ncycles=max\n"
            "</incremental-configuration>\r\n  </profile>\r\n"
            "  <profile>\r\n    <title></title>\r\n  </profile>\r\n</document>\r\n");
    ASSERT_EQ(FindLibraries(LibraryKind::Dbgl, temp.Path().string()), std::vector<std::string>{});

    const LibraryRead read = ReadLibrary(LibraryKind::Dbgl, root.string());
    ASSERT_EQ(read.games.size(), 2u);
    const std::string games = (root / "dosroot").string();
    const ImportedGame& keen = read.games[0];
    EXPECT_EQ(keen.name, "Commander Keen 1");
    EXPECT_EQ(keen.id, "1");
    EXPECT_EQ(keen.program, games + "/KEEN/KEEN1.EXE");
    EXPECT_EQ(keen.workingFolder, games + "/KEEN");
    EXPECT_EQ(keen.info.developer, "id Software");
    EXPECT_EQ(keen.info.publisher, "Apogee");
    EXPECT_EQ(keen.info.genre, "Platform");
    EXPECT_EQ(keen.group, "Platform");
    EXPECT_EQ(keen.info.year, 1990);
    EXPECT_TRUE(keen.info.favourite);
    EXPECT_EQ(keen.info.notes, "Line one\nLine two");  // XML's own line ends
    EXPECT_TRUE(keen.options.ReplacesStartLines());
    EXPECT_EQ(keen.options.Value("dosbox", "machine"), "ega");
    EXPECT_FALSE(keen.options.HasKey("dosbox", "memsize"));  // DOSBox's default
    EXPECT_FALSE(keen.options.HasKey("sdl", "fullscreen"));
    const std::vector<std::string> lines = keen.options.AutoexecLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "mount C \"" + games + "/KEEN\""), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "imgmount D \"" + games + "/KEEN/CD/Keen.iso\" -t iso"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "KEEN1.EXE -nojoy"), lines.end());
    for (const std::string& line : lines) EXPECT_EQ(line.find("etc"), std::string::npos) << line;

    const ImportedGame& doom = read.games[1];
    EXPECT_EQ(doom.program, games + "/DOOM/DOOM.EXE");
    EXPECT_EQ(doom.info.genre, "Action");  // the details one level down
    EXPECT_EQ(doom.info.year, 1993);
    EXPECT_FALSE(doom.info.favourite);
    EXPECT_EQ(doom.options.Value("cpu", "cycles"), "max");
    EXPECT_EQ(doom.screenshots, (std::vector<std::string>{(root / "captures" / "2" / "doom_000.png").string(),
                                                          (root / "captures" / "2" / "doom_001.png").string()}));

    std::vector<std::string> texts;
    for (const LibraryProblem& problem : read.problems)
        texts.push_back(std::to_string(problem.line) + " " + problem.game + ": " + problem.text);
    EXPECT_EQ(texts, (std::vector<std::string>{
                         "8 Commander Keen 1: a mount of a place outside the library is left out: mount E \"..\\..\\etc\"",
                         "54 Nothing to run: its DOSBox configuration starts no program and is left out",
                         "60 : a profile without a title is left out",
                     }));
}

TEST(DbglLibraryTest, AGamePackIsFoundAndAskedToBeUnpacked) {
    TempFolder temp;
    Put(temp.Path() / "DBGL" / "games.dbgl.zip", "PK");
    ASSERT_EQ(FindLibraries(LibraryKind::Dbgl, temp.Path().string()),
              std::vector<std::string>{(temp.Path() / "DBGL").string()});
    const LibraryRead read = ReadLibrary(LibraryKind::Dbgl, (temp.Path() / "DBGL").string());
    EXPECT_TRUE(read.games.empty());
    ASSERT_EQ(read.problems.size(), 1u);
    EXPECT_EQ(read.problems[0].kind, LibraryProblem::Kind::DamagedFile);
    EXPECT_NE(read.problems[0].text.find("unpack games.dbgl.zip"), std::string::npos) << read.problems[0].text;
}

TEST(DbglLibraryTest, ADamagedExportImportsNothingAndSaysWhere) {
    const LibraryPaths paths("/nonexistent-library");
    const struct {
        std::string bytes;
        int line;
        const char* element;
    } cases[] = {
        {std::string(kHeader) + "  <profile>\r\n    <title>Keen</title>\r\n  </profile\r\n</document>\r\n", 11, ""},
        {std::string(kHeader) + "  <profile><title>Keen</name></profile>\r\n</document>\r\n", 8, ""},
        {"<?xml version=\"1.0\"?>\n<LaunchBox>\n</LaunchBox>\n", 2, "LaunchBox"},
        {"", 1, ""},
    };
    for (const auto& c : cases) {
        const LibraryRead read = ParseDbglExport(c.bytes, "profiles.xml", paths);
        EXPECT_TRUE(read.games.empty());
        ASSERT_EQ(read.problems.size(), 1u) << c.bytes;
        EXPECT_EQ(read.problems[0].kind, LibraryProblem::Kind::DamagedFile);
        EXPECT_EQ(read.problems[0].file, "profiles.xml");
        EXPECT_EQ(read.problems[0].line, c.line) << c.bytes;
        EXPECT_EQ(read.problems[0].element, c.element);
    }
}

}  // namespace
