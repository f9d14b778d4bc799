// Finding programs on disk: the main program of a folder, its icon and manual, the candidates of
// a folder tree, and the entry filter.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "CatalogTestSupport.h"
#include "core/ProgramScan.h"

namespace {

namespace fs = std::filesystem;
using catalog_test::TempFolder;

// Files as "folder/NAME.EXT" or "folder/NAME.EXT:size"; folders end with "/".
void MakeTree(const fs::path& root, const std::vector<std::string>& files) {
    // Builds each entry on its own, making missing parent folders on the way, so a row need not
    // list "keen/" before "keen/K.EXE".
    for (const std::string& file : files) {
        // The first colon splits name from size, so an entry's own name cannot hold one.
        // "w/small.exe:10" gives "w/small.exe" and 10; without a colon, substr up to npos keeps
        // the whole entry.
        const std::size_t colon = file.find(':');
        const std::string rel = file.substr(0, colon);
        const fs::path path = root / rel;
        if (rel.ends_with('/')) {
            fs::create_directories(path);
            continue;
        }
        // An ofstream creates a file but no folders, so the parent has to exist first. Making a
        // folder that is already there is no error.
        fs::create_directories(path.parent_path());
        // A file without a size gets one byte. The text after the colon must be a number, since
        // std::stoul throws otherwise.
        const std::size_t size = colon == std::string::npos ? 1 : std::stoul(file.substr(colon + 1));
        // The stream is a temporary, closed at the end of the statement, so the bytes are on disk
        // before a scan looks. The content is only the letter x, which matters for .BAT files:
        // unless a test writes real text over it, such a batch file starts nothing.
        std::ofstream(path, std::ios::binary) << std::string(size, 'x');
    }
}

// Works on the text of the paths alone, without asking the disk, and gives forward slashes on
// every platform. An empty path, meaning no icon or manual, stays empty.
std::string Relative(const fs::path& root, const std::string& path) {
    return path.empty() ? std::string() : fs::path(path).lexically_relative(root).generic_string();
}

// "name | program | icon | manual", paths relative to the scanned folder.
std::string Summary(const fs::path& root, const ProgramCandidate& c) {
    // A missing icon and manual leave their places blank but keep the bars: K.EXE in keen gives
    // "keen | keen/K.EXE |  | ", with a space at the end that the expected texts must have too.
    return c.name + " | " + Relative(root, c.executable) + " | " + Relative(root, c.icon) + " | " +
           Relative(root, c.manual);
}

// One row of the table. Rows fill the fields by position, so a new field belongs at the end and
// needs a default, as texts has, or the rows have to change.
struct ScanCase {
    const char* what;
    std::vector<std::string> files;
    std::vector<std::string> known;  // relative paths already in the catalog
    // Compared as a whole list, so the order of the candidates is part of what a row demands.
    std::vector<std::string> expected;
    // Written after the tree and over the one-byte content from files. No folders are made for
    // these, so each file's folder must already come from files.
    std::vector<std::pair<std::string, std::string>> texts = {};  // files with their bytes
};

// Holds no state: each row builds its own temporary folder in the test body, so rows cannot see
// each other's files.
class ScanTable : public testing::TestWithParam<ScanCase> {};

// Builds the row's tree, scans it once and compares one summary line per candidate. Icon and
// manual are checked here too, while reason, ticked and the choice list are left to the tests
// below.
TEST_P(ScanTable, GivesOneCandidatePerProgramFolder) {
    const ScanCase& c = GetParam();
    TempFolder folder;
    const fs::path root = folder.Path() / "games";
    fs::create_directories(root);
    MakeTree(root, c.files);
    // Opening the stream empties the file first, so nothing of the "x" remains. Binary mode keeps
    // the "\r\n" of the batch texts as written on every platform.
    for (const auto& [file, text] : c.texts) std::ofstream(root / file, std::ios::binary) << text;
    std::set<std::string> known;
    // The scan is given full paths, joined from the same root it walks, so that a known program
    // and a found one are spelled alike.
    for (const std::string& k : c.known) known.insert((root / k).string());
    const std::atomic<bool> cancel = false;
    std::vector<std::string> got;
    for (const ProgramCandidate& candidate : ScanForPrograms({root.string()}, known, cancel))
        got.push_back(Summary(root, candidate));
    // The text of the row goes into the failure message, as the test's own name carries only the
    // row's number.
    EXPECT_EQ(got, c.expected) << c.what;
}

// Together the rows fix an order of choice: a batch file that starts the game, then a program
// named like the folder, then .EXE before .COM before .BAT, then the larger file. Losing files are
// often made large on purpose: DOS4GW.EXE has 2500 bytes and STARRAID.EXE 400, so going by size
// alone would fail the row. Helpers are passed over before any of this, which is why a one-byte
// K.EXE wins over a SETUP.EXE of 900.
const ScanCase scanCases[] = {
    {"helpers are skipped, .EXE before .COM before .BAT",
     {"keen/SETUP.EXE:900", "keen/INSTALL.EXE:900", "keen/UNINSTAL.EXE:900", "keen/SOUNDSET.EXE:900",
      "keen/CONFIG.EXE:900", "keen/PLAYIT.BAT:900", "keen/KEEN4E.COM:900", "keen/K.EXE:1"},
     {},
     {"keen | keen/K.EXE |  | "}},
    {"the name of the folder wins over type and size",
     {"Doom/DOOM.BAT:1", "Doom/BIG.EXE:500"}, {}, {"Doom | Doom/DOOM.BAT |  | "}},
    {"a long folder name matches its DOS short name",
     {"Prince of Persia/PRINCEOF.COM:1", "Prince of Persia/OTHER.EXE:99"}, {},
     {"Prince of Persia | Prince of Persia/PRINCEOF.COM |  | "}},
    {"the largest of equal kinds, in any letter case",
     {"w/small.exe:10", "w/Large.Exe:20", "w/mid.exe:15"}, {}, {"w | w/Large.Exe |  | "}},
    {"one icon is taken, two are not; manual before readme before help",
     {"a/A.EXE", "a/A.ICO", "a/HELP.TXT", "a/ReadMe.doc", "a/GAMEMANUAL.PDF", "a/notes.txt", "b/B.EXE", "b/1.ico",
      "b/2.ico", "b/HELP.HTM", "b/HELP.EXE"},
     {},
     {"a | a/A.EXE | a/A.ICO | a/GAMEMANUAL.PDF", "b | b/B.EXE |  | b/HELP.HTM"}},
    {"a folder with only helpers gives nothing, also nested in a program folder",
     {"tie/TIE.EXE", "tie/SOUND/SETSOUND.EXE", "tie/SOUND/INSTALL.BAT", "setuponly/SETUP.EXE", "empty/", "docs/README.TXT"},
     {},
     {"tie | tie/TIE.EXE |  | "}},
    {"nested program folders named like their programs give their own, in name order",
     {"z/Z.EXE", "a/A.EXE", "a/extra/EXTRA.EXE"}, {}, {"a | a/A.EXE |  | ", "extra | a/extra/EXTRA.EXE |  | ", "z | z/Z.EXE |  | "}},
    // Games as their makers shipped them.
    {"a DOS/4GW game: the extender and its kin are never the game, however large",
     {"Star Raid Demo/DOS4GW.EXE:2500", "Star Raid Demo/PMODEW.EXE:900", "Star Raid Demo/STARRAID.EXE:400",
      "Star Raid Demo/SETSOUND.EXE:600", "Star Raid Demo/ORDER.EXE:700", "Star Raid Demo/README.EXE:800"},
     {},
     {"Star Raid Demo | Star Raid Demo/STARRAID.EXE |  | "}},
    {"a game with its set-up, installer and uninstaller",
     {"tunnel/SETUP.EXE:900", "tunnel/INSTALL.EXE:900", "tunnel/UNWISE.EXE:900", "tunnel/TUNNELS.EXE:10"}, {},
     {"tunnel | tunnel/TUNNELS.EXE |  | "}},
    {"the batch file a game ships to start itself wins over a larger program named like the folder",
     {"cave/CAVE.EXE:10", "cave/CAVERUN.EXE:99", "cave/CAVE.BAT", "cave/SND.BAT"}, {},
     {"cave | cave/CAVE.BAT |  | "},
     {{"cave/CAVE.BAT", "@echo off\r\ncaverun /nosound %1\r\n"}, {"cave/SND.BAT", "setsound\r\n"}}},
    {"a batch file that starts only a helper, or nothing of the folder, is no launcher",
     {"cave/CAVERUN.EXE:99", "cave/SND.BAT", "cave/MEM.BAT"}, {},
     {"cave | cave/CAVERUN.EXE |  | "},
     {{"cave/SND.BAT", "setsound\r\n"}, {"cave/MEM.BAT", "mem /c\r\nmem\r\n"}}},
    {"a launcher that starts the game's program in its subfolder takes the subfolder in",
     {"Moon Base/GO.BAT", "Moon Base/GAME/MOONBASE.EXE", "Moon Base/GAME/GAME.EXE:99"}, {},
     {"Moon Base | Moon Base/GO.BAT |  | "},
     {{"Moon Base/GO.BAT", "@echo off\r\ncd game\r\nmoonbase\r\ncd ..\r\n"}}},
    {"a launcher written for the game's place on a DOS disk",
     {"keen/KEEN.BAT", "keen/KEEN4E.EXE:99"}, {}, {"keen | keen/KEEN.BAT |  | "},
     {{"keen/KEEN.BAT", "c:\r\ncd \\games\\keen\r\nkeen4e\r\n"}}},
    {"an extender started with the game's program is the game's start line",
     {"rally/RALLYE.EXE:10", "rally/DOS4GW.EXE:99", "rally/R.BAT"}, {}, {"rally | rally/R.BAT |  | "},
     {{"rally/R.BAT", "dos4gw rallye.exe\r\n"}}},
    {"a subfolder holding the game's second program, with no launcher or name of its own, is part of it",
     {"hocus/HOCUS.EXE", "hocus/EDITOR/LEVELED.EXE", "hocus/EDITOR/DATA/", "hocus/MUSIC/TRACKS.DAT"}, {},
     {"hocus | hocus/HOCUS.EXE |  | "}},
    {"a subfolder that the game's batch file starts is part of it, even named like its folder",
     {"duo/DUO.EXE", "duo/PLAY.BAT", "duo/PART2/PART2.EXE"}, {}, {"duo | duo/PLAY.BAT |  | "},
     {{"duo/PLAY.BAT", "duo\r\nif errorlevel 2 goto end\r\ncd part2\r\npart2\r\n:end\r\n"}}},
    {"a folder holding two games, and a program already known still owns its subfolders",
     {"shareware/alpha/ALPHA.EXE", "shareware/alpha/DOS4GW.EXE:99", "shareware/beta/BETA.COM",
      "shareware/beta/SETUP.EXE", "old/OLD.EXE", "old/TOOLS/FIX.EXE"},
     {"old/OLD.EXE"},
     {"alpha | shareware/alpha/ALPHA.EXE |  | ", "beta | shareware/beta/BETA.COM |  | "}},
    {"a file viewer alone is a program of its own", {"tools/LIST.COM", "tools/SETUP.EXE"}, {},
     {"tools | tools/LIST.COM |  | "}},
    {"a program already in the catalog is not offered again",
     {"old/OLD.EXE", "new/NEW.EXE"}, {"old/OLD.EXE"}, {"new | new/NEW.EXE |  | "}},
    {"files that are no programs; an archive is offered to be installed",
     {"x/X.TXT", "x/XEXE", "x/.exe", "x/exe.zip"}, {}, {"exe | x/exe.zip |  | "}},
    {"names with line breaks cannot be stored and are passed over",
     {"bad\nfolder/B.EXE", "ok/OK.EXE", "ok/TWO\nLINES.EXE:99", "ok/MAN\rUAL.TXT"}, {}, {"ok | ok/OK.EXE |  | "}},
    {"names in UTF-8 are taken as they are",
     {"caf\xC3\xA9/\xC3\x89T\xC3\xA9.EXE", "caf\xC3\xA9/\xF0\x9F\x8E\xAE.COM", "caf\xC3\xA9/\xE2\x82\xAC.ICO"},
     {},
     {"caf\xC3\xA9 | caf\xC3\xA9/\xC3\x89T\xC3\xA9.EXE | caf\xC3\xA9/\xE2\x82\xAC.ICO | "}},
    // Outside Windows names are bytes: a Latin-1 name, a stray byte or a cut-short sequence names
    // its file as well as any other.
    {"names that are no UTF-8 are taken with their bytes as they are",
     {"ok/KEEN.EXE:1", "ok/\xE9.EXE:9", "\xE9t\xE9/A\xC3.EXE"},
     {},
     {"ok | ok/\xE9.EXE |  | ", "\xE9t\xE9 | \xE9t\xE9/A\xC3.EXE |  | "}},
};

// Without a name generator GoogleTest numbers the rows from 0, so a row put in the middle shifts
// the test names of those after it.
INSTANTIATE_TEST_SUITE_P(Trees, ScanTable, testing::ValuesIn(scanCases));

TEST(ProgramScan, ChoiceListHoldsTheOtherProgramsButNotKnownOnes) {
    TempFolder folder;
    const fs::path root = folder.Path() / "g";
    MakeTree(root, {"G.EXE", "SETUP.EXE", "TOOL.COM", "OLD.BAT"});
    const std::atomic<bool> cancel = false;
    // OLD.BAT is passed as known, which keeps it out of the choice list without hiding the rest of
    // its folder.
    const auto found = ScanForPrograms({root.string() + "/"}, {(root / "OLD.BAT").string()}, cancel);
    // An ASSERT, since found[0] below may only be read when there is a candidate.
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].name, "g");  // a trailing separator still names the folder
    // The chosen program comes first. SETUP.EXE is a helper and would not be chosen over G.EXE,
    // yet it stays in the list for the user to pick.
    EXPECT_EQ(found[0].programs, (std::vector<std::string>{(root / "G.EXE").string(), (root / "SETUP.EXE").string(),
                                                           (root / "TOOL.COM").string()}));
}

// Checks which programs a game's list holds, in what order, and the reason given for the first of
// them.
TEST(ProgramScan, PartsOfAGameJoinItsChoiceListAndEachCandidateSaysWhy) {
    TempFolder folder;
    const fs::path root = folder.Path();
    MakeTree(root, {"games/hocus/HOCUS.EXE", "games/hocus/SETUP.EXE", "games/hocus/EDITOR/LEVELED.EXE",
                    "games/hocus/EDITOR/README.EXE", "games/cave/CAVERUN.EXE", "games/cave/CAVE.BAT",
                    "games/tools/LIST.COM", "games/w/SMALL.EXE:10", "games/w/BIG.EXE:20", "games/w/W.COM"});
    // CAVE.BAT is also named like its folder, so it must really start a program for the reason to
    // be Launcher and not NamedLikeFolder. The command "caverun" has no extension and still has to
    // lead to CAVERUN.EXE.
    std::ofstream(root / "games/cave/CAVE.BAT", std::ios::binary) << "caverun\r\n";
    const std::atomic<bool> cancel = false;
    std::vector<std::string> got;
    for (const ProgramCandidate& c : ScanForPrograms({(root / "games").string()}, {}, cancel)) {
        std::string line = c.name + " " + std::to_string(static_cast<int>(c.reason)) + ":";
        for (const std::string& program : c.programs) line += " " + Relative(root / "games", program);
        got.push_back(line);
    }
    // Turns the enum value into the same number as the lines above, so renumbering ChoiceReason
    // does not break the test.
    const auto why = [](ChoiceReason r) { return std::to_string(static_cast<int>(r)); };
    // In w the one-byte W.COM comes first by its name, ahead of BIG.EXE with 20 bytes. In hocus
    // the programs of EDITOR follow those of the game's own folder, helpers such as README.EXE
    // included.
    EXPECT_EQ(got, (std::vector<std::string>{
                       "cave " + why(ChoiceReason::Launcher) + ": cave/CAVE.BAT cave/CAVERUN.EXE",
                       "hocus " + why(ChoiceReason::NamedLikeFolder) +
                           ": hocus/HOCUS.EXE hocus/SETUP.EXE hocus/EDITOR/LEVELED.EXE hocus/EDITOR/README.EXE",
                       "tools " + why(ChoiceReason::OnlyProgram) + ": tools/LIST.COM",
                       "w " + why(ChoiceReason::NamedLikeFolder) + ": w/W.COM w/BIG.EXE w/SMALL.EXE",
                   }));
    // BIG.EXE loses to W.COM when its folder is scanned; passed as a path of its own it is taken
    // as it is, with the reason Given.
    const auto dropped = ScanForPrograms({(root / "games/w/BIG.EXE").string()}, {}, cancel);
    ASSERT_EQ(dropped.size(), 1u);
    EXPECT_EQ(dropped[0].reason, ChoiceReason::Given);
}

TEST(ProgramScan, ArchivesMetOnTheWayAreOfferedUntickedToBeInstalled) {
    TempFolder folder;
    const fs::path root = folder.Path();
    MakeTree(root, {"keen/KEEN.EXE", "keen/Keen Extras.ZIP", "downloads/Doom v1.9.tar.gz", "downloads/notes.txt",
                    "downloads/old.zip", "downloads/cd/GAME.ISO"});
    const std::atomic<bool> cancel = false;
    std::vector<std::string> got;
    for (const ProgramCandidate& c : ScanForPrograms({root.string()}, {(root / "downloads/old.zip").string()}, cancel)) {
        std::string line = Summary(root, c) + (c.ticked ? " ticked" : " unticked");
        for (const std::string& program : c.programs) line += " " + Relative(root, program);
        if (c.kind == ProgramCandidate::Kind::Archive) line += " archive";
        got.push_back(line);
        // Compares two yes-or-no answers, so it fails both for an archive with another reason and
        // for a program with the reason Archive.
        EXPECT_EQ(c.reason == ChoiceReason::Archive, c.kind == ProgramCandidate::Kind::Archive) << line;
    }
    // Named after the archive, never a program of a game's choice list, and a folder of archives
    // alone is no game; one already in the catalog is not offered again.
    std::sort(got.begin(), got.end());
    // The sort goes by bytes, capitals first, so "Keen Extras" stands before "keen". The ending
    // ".tar.gz" is cut as one piece while the dot in "v1.9" stays. The .ISO and .txt files give
    // nothing.
    EXPECT_EQ(got, (std::vector<std::string>{
                       "Doom v1.9 | downloads/Doom v1.9.tar.gz |  |  unticked downloads/Doom v1.9.tar.gz archive",
                       "Keen Extras | keen/Keen Extras.ZIP |  |  unticked keen/Keen Extras.ZIP archive",
                       "keen | keen/KEEN.EXE |  |  ticked keen/KEEN.EXE",
                   }));
}

TEST(ProgramScan, GivenFilesGiveOneCandidateEachAndOverlapsCountOnce) {
    TempFolder folder;
    const fs::path root = folder.Path();
    MakeTree(root, {"a/GAME.EXE", "a/A.ICO", "b/B.COM", "b/NOTES.TXT"});
    const std::atomic<bool> cancel = false;
    // The names show which route gave each candidate: B.COM is called "B" after its file, where
    // the walk would have said "b" after the folder. GAME.EXE has a generic name and takes its
    // folder's. NOTES.TXT is no program and gives nothing, even when passed directly.
    const auto found = ScanForPrograms({(root / "a/GAME.EXE").string(), (root / "b/B.COM").string(),
                                        (root / "b/NOTES.TXT").string(), root.string(), (root / "a").string()},
                                       {}, cancel);
    std::vector<std::string> got;
    for (const auto& c : found) got.push_back(Summary(root, c));
    // The walk of the folders finds the given programs again and offers neither twice.
    EXPECT_EQ(got, (std::vector<std::string>{"a | a/GAME.EXE | a/A.ICO | ", "B | b/B.COM |  | "}));
}

// Each of the 50 folders would give one candidate, so a full walk would find 50.
TEST(ProgramScan, CancelStopsTheWalk) {
    TempFolder folder;
    std::vector<std::string> files;
    for (int i = 0; i < 50; ++i) files.push_back("f" + std::to_string(i) + "/P.EXE");
    MakeTree(folder.Path(), files);
    // An atomic cannot be copied, so the scan reads this very flag and sees the change the
    // callback makes during the walk.
    std::atomic<bool> cancel = false;
    std::size_t calls = 0;
    const auto found = ScanForPrograms({folder.Path().string()}, {}, cancel, [&](const ScanProgress&) {
        ++calls;
        cancel = true;
    });
    // How many candidates are found before the stop depends on when progress is first reported, so
    // only the upper bound is checked.
    EXPECT_LT(found.size(), 50u);
    EXPECT_GE(calls, 1u);
}

// A program, the files around it and the description expected. Paths are relative to a folder made
// anew for each case.
struct DescribeCase {
    const char* file;
    std::vector<std::string> siblings;
    std::string expected;  // name | icon | manual
};

// KEEN4 says enough to be the name, while GAME, start and Play are generic and give way to the
// folder's name, in any letter case. The icon and manual follow the rules of the scan: two icons
// give none, and help.exe is a program, not a manual.
TEST(ProgramScan, DescribeProgramNamesByFileOrGenericByFolder) {
    const DescribeCase cases[] = {
        {"Keen/KEEN4.EXE", {"Keen/K.ICO", "Keen/MANUAL.TXT"}, "KEEN4 | Keen/K.ICO | Keen/MANUAL.TXT"},
        {"Duke Nukem/GAME.EXE", {}, "Duke Nukem |  | "},
        {"Wolf/start.bat", {"Wolf/a.ico", "Wolf/b.ico", "Wolf/readme.htm"}, "Wolf |  | Wolf/readme.htm"},
        {"Tool/Play.Com", {"Tool/help.exe"}, "Tool |  | "},
    };
    for (const DescribeCase& c : cases) {
        TempFolder folder;
        MakeTree(folder.Path(), c.siblings);
        MakeTree(folder.Path(), {c.file});
        const ProgramCandidate got = DescribeProgram((folder.Path() / c.file).string());
        EXPECT_EQ(got.name + " | " + Relative(folder.Path(), got.icon) + " | " + Relative(folder.Path(), got.manual),
                  c.expected)
            << c.file;
        // The path comes back exactly as it was passed, letter case included.
        EXPECT_EQ(got.executable, (folder.Path() / c.file).string());
    }
}

TEST(ProgramScan, ProgramAndHelperNames) {
    for (const char* yes : {"A.EXE", "a.exe", "B.Com", "c.bat", "x.y.EXE"}) EXPECT_TRUE(IsDosProgramName(yes)) << yes;
    // The ending must be the last one and have a name before it: ".exe" has none, and "a.exe.txt"
    // ends in something else.
    for (const char* no : {"EXE", ".exe", "a.exe.txt", "a.ex", "a."}) EXPECT_FALSE(IsDosProgramName(no)) << no;
    for (const char* yes : {"setup.exe", "INSTALLER.BAT", "Uninstall.exe", "UNINST.COM", "sound.exe", "SOUNDSET.BAT",
                            "catalog.exe", "readme.com", "config.exe", "setsound.exe"})
        EXPECT_TRUE(IsHelperProgramName(yes)) << yes;
    // The whole name before the ending has to match. A helper's word with something added, as in
    // SETUP2 or MYSETUP, is not enough, though INSTALLER is a helper's name in its own right.
    for (const char* no : {"SETUP2.EXE", "MYSETUP.EXE", "CONFIGUR.EXE", "KEEN.EXE"}) EXPECT_FALSE(IsHelperProgramName(no)) << no;
}

TEST(EntryFilter, MatchesNameDescriptionAndExecutableFileNameIgnoringAsciiCase) {
    CatalogEntry e;
    e.name = "Commander Keen";
    // A single byte above ASCII, here to show that such bytes match only themselves. A hex escape
    // runs on while hex digits follow, so a letter from a to f right after it would become part of
    // it.
    e.description = "Episode \xC4pfel";
    e.pathToExecutable = "/dos/Games/KEEN4E.EXE";
    // Manual and parameters are filled only to prove that they are not searched: "manual" and
    // "nomusic" must find nothing.
    e.userManual = "/dos/manual.txt";
    e.parameters = "-nomusic";
    struct {
        const char* text;
        bool match;
    } cases[] = {{"", true},          {"keen", true},   {"MANDER k", true}, {"episode", true},
                 {"\xC4PF", true},    {"\xE4pf", false}, {"keen4e.exe", true}, {"games", false},
                 {"manual", false},   {"nomusic", false}, {"dos", false},     {"Keen!", false}};
    // "games" and "dos" fail because only the last part of the path is looked at. "\xC4PF" matches
    // since P and F are ASCII letters, but "\xE4pf" does not: the two leading bytes differ and are
    // not folded.
    for (const auto& c : cases) EXPECT_EQ(EntryMatchesFilter(e, c.text), c.match) << c.text;

    // A backslash has to end a folder name on every platform, so "games" must not match here
    // either.
    CatalogEntry windows = e;
    windows.pathToExecutable = "C:\\GAMES\\KEEN\\K.EXE";
    EXPECT_FALSE(EntryMatchesFilter(windows, "games"));
    EXPECT_TRUE(EntryMatchesFilter(windows, "k.exe"));

    Catalog catalog;
    catalog.groups = {"Games"};
    catalog.entries = {e, windows, CatalogEntry{}};
    // "K.E" is found in K.EXE, the entry at position 1. KEEN4E.EXE at position 0 has "E.E" around
    // its dot, and the default entry has nothing to match.
    EXPECT_EQ(FilterEntries(catalog, "K.E"), (std::vector<std::size_t>{1}));
    // Typing on looks only at the last matches and finds the same as a whole look.
    EXPECT_EQ(FilterEntries(catalog, "k.ex", FilterEntries(catalog, "K.")), FilterEntries(catalog, "k.ex"));
    // The entry at position 0 matches "k" as well, but it is not among the positions passed and so
    // is not returned.
    EXPECT_EQ(FilterEntries(catalog, "k", {1, 7}), (std::vector<std::size_t>{1}));  // a stale position is skipped
    // True when the new text contains the old one, ignoring case. Whatever matches the new text
    // then matches the old one too, so looking only at the last matches misses nothing.
    EXPECT_TRUE(FilterNarrows("kee", "KEEN"));
    EXPECT_TRUE(FilterNarrows("een", "keen"));
    EXPECT_FALSE(FilterNarrows("keen", "kee"));  // deleting a character can only widen
    EXPECT_FALSE(FilterNarrows("kx", "keen"));
}

// An entry whose group index names no group is listed by no filter, the empty one included.
TEST(EntryFilter, ListsOnlyEntriesOfAGroup) {
    Catalog catalog;
    catalog.groups = {"Games", "Tools"};
    // The entries take positions 0 to 4 in this order. Group 2 is the first index past the two
    // groups, the edge of the range.
    for (const std::int32_t group : {0, -1, 1, 2, 100})
        catalog.entries.push_back(CatalogEntry{"Keen " + std::to_string(group), "K.EXE", "", "", "", "", group});
    const std::vector<std::size_t> ofGroups{0, 2};
    // Each text matches all five entries by itself, so only the group check can leave one out.
    for (const char* text : {"", "keen", "k.exe"}) {
        EXPECT_EQ(FilterEntries(catalog, text), ofGroups) << text;
        // The search among given positions must check the group itself, as a caller may pass
        // positions whose group is gone.
        EXPECT_EQ(FilterEntries(catalog, text, {0, 1, 2, 3, 4}), ofGroups) << text;
    }
    catalog.groups.clear();  // the last group deleted
    EXPECT_TRUE(FilterEntries(catalog, "").empty());
    EXPECT_TRUE(FilterEntries(catalog, "", {0, 2}).empty());
}

// Typing on looks again only at the last matches; a few of them among many entries are fetched
// ahead of their look. Either way it finds what a whole look finds among them, stale positions
// and entries of no group left out.
TEST(EntryFilter, TypingOnFindsAmongTheLastMatchesWhatAWholeLookFinds) {
    Catalog catalog;
    catalog.groups = {"Games"};
    // Entries 3, 53, 103 and 153 get group 5, which does not exist, so no filter may list them.
    for (int i = 0; i < 200; ++i)
        catalog.entries.push_back(CatalogEntry{"Game " + std::to_string(i), "C:\\G\\G" + std::to_string(i) + ".EXE", "",
                                               "", "", "Number " + std::to_string(i * 7), i % 50 == 3 ? 5 : 0});
    const std::vector<std::vector<std::size_t>> amongs = {
        {},                                    // nothing left
        {1, 2, 3, 10, 53, 103, 150, 199, 500},  // a few, far apart, one stale, two of no group
        FilterEntries(catalog, "1"),           // most of them
    };
    for (const std::vector<std::size_t>& among : amongs) {
        // "g15.exe" can match only through the file name and "number 7" only through the
        // description, so each searched field is covered. Among the few positions "number 7"
        // leaves 1 and 10, with "Number 7" and "Number 70"; 103 has "Number 721" but no group.
        for (const char* text : {"1", "game 1", "g15.exe", "number 7", "NUMBER 70"}) {
            // The expected list comes from a whole look, keeping the order of the positions
            // passed. Position 500 drops out by itself, since a whole look never returns it.
            std::vector<std::size_t> expected;
            const std::vector<std::size_t> whole = FilterEntries(catalog, text);
            for (const std::size_t i : among)
                if (std::find(whole.begin(), whole.end(), i) != whole.end()) expected.push_back(i);
            EXPECT_EQ(FilterEntries(catalog, text, among), expected) << text << " among " << among.size();
        }
    }
}

}  // namespace
