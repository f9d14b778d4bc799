// Other launchers' libraries: the paths a library writes, and LaunchBox's platform file with the
// eXoDOS layout (launcher, dosbox.conf, manuals, images), fixtures made as the collection lays
// its files out, and the collection's real configuration template.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "CatalogTestSupport.h"
#include "core/LaunchBoxLibrary.h"
#include "core/LibraryImport.h"

namespace {

namespace fs = std::filesystem;
using catalog_test::TempFolder;
using catalog_test::Put;
using catalog_test::ReadAll;

// Checks how paths, dates and image names of other launchers' libraries are read, then whole
// LaunchBox imports. The import tests lay a collection out in a temporary folder, write its
// platform XML and call ReadLibrary, comparing both the games and the list of problems; damaged
// files go as bytes straight to ParseLaunchBoxPlatform. ExoCollection writes all the files of an
// eXoDOS game except that XML, which a test must add before it reads the library. The sample
// folder lies outside the project, and the test that uses it is skipped when the sample can't be
// read.
const fs::path kSamples = fs::path(QV_SOURCE_DIR) / ".." / "shared" / "collections" / "samples";

// ---- paths ------------------------------------------------------------------------------------

TEST(LibraryPathsTest, PathsAreFoundBelowTheRootInAnyCaseAndNeverOutsideIt) {
    TempFolder temp;
    const fs::path root = temp.Path() / "D-Fend Reloaded";
    Put(root / "VirtualHD" / "Thunder" / "MAIN.EXE", "MZ");
    // Lies beside the library and really exists, so a path to it is refused for where it is and
    // not for being absent.
    Put(temp.Path() / "secret.txt", "no");
    // Three links with two outcomes: "away" and "secret.lnk" lead out of the library and must be
    // refused though their own names are inside it, while "here" stays inside and is allowed.
    fs::create_directory_symlink(temp.Path(), root / "VirtualHD" / "away");
    fs::create_symlink(temp.Path() / "secret.txt", root / "VirtualHD" / "secret.lnk");
    fs::create_directory_symlink(root / "VirtualHD" / "Thunder", root / "VirtualHD" / "here");
    const LibraryPaths paths(root.string());
    const std::string r = root.string();
    const std::string outside = (temp.Path() / "secret.txt").string();
    // An empty base means the path counts from the library's root. want is empty where Resolve
    // must give no path at all.
    struct Case {
        const char* written;
        std::string base;
        std::optional<std::string> want;
    } cases[] = {
        {".\\virtualhd\\THUNDER\\main.exe", "", r + "/VirtualHD/Thunder/MAIN.EXE"},
        {"VirtualHD/Thunder/../Thunder/MAIN.EXE", "", r + "/VirtualHD/Thunder/MAIN.EXE"},
        {"\"VirtualHD\\Thunder\\MAIN.EXE\"", "", r + "/VirtualHD/Thunder/MAIN.EXE"},
        {"MAIN.EXE", r + "/VirtualHD/Thunder", r + "/VirtualHD/Thunder/MAIN.EXE"},
        {"VirtualHD\\Thunder\\new\\GAME.EXE", "", r + "/VirtualHD/Thunder/new/GAME.EXE"},  // not on the disk yet
        // A Windows library copied here: through a folder of the root's own name.
        {"C:\\Users\\me\\d-fend reloaded\\VirtualHD\\Thunder\\MAIN.EXE", "", r + "/VirtualHD/Thunder/MAIN.EXE"},
        {"C:\\Games\\Thunder\\MAIN.EXE", "", std::nullopt},
        {"\\Games\\MAIN.EXE", "", std::nullopt},
        {"..\\secret.txt", "", std::nullopt},
        {"VirtualHD\\..\\..\\secret.txt", "", std::nullopt},
        {"VirtualHD\\away\\secret.txt", "", std::nullopt},  // a link out of the library
        {"secret.txt", r + "/VirtualHD/away", std::nullopt},   // from a folder that is a link out of it
        {"..\\secret.txt", r + "/VirtualHD/here", r + "/VirtualHD/secret.txt"},  // the path as it is used
        {"VirtualHD\\secret.lnk", "", std::nullopt},
        {"VirtualHD\\here\\MAIN.EXE", "", r + "/VirtualHD/here/MAIN.EXE"},  // a link that stays inside
        {outside.c_str(), "", std::nullopt},
        {"", "", std::nullopt},
    };
    // For the copied Windows library, the parts up to "d-fend reloaded" are dropped and the rest
    // is followed below the root. "C:\Games\Thunder\MAIN.EXE" has no such part, so it gives
    // nothing, although a Thunder folder exists. "..\secret.txt" leaves the library when it counts
    // from the root, but from VirtualHD/here it ends in VirtualHD and is allowed.
    for (const Case& c : cases) EXPECT_EQ(paths.Resolve(c.written, c.base), c.want) << c.written;
    // ExistingFile asks more than Resolve: the path must lead to a file on the disk. A folder is
    // not enough, and links out of the library are refused here too.
    EXPECT_TRUE(paths.ExistingFile("virtualhd\\thunder\\main.exe").has_value());
    EXPECT_FALSE(paths.ExistingFile("VirtualHD\\Thunder").has_value());
    EXPECT_FALSE(paths.ExistingFile("VirtualHD\\secret.lnk").has_value());
    EXPECT_FALSE(paths.ExistingFile("secret.txt", r + "/VirtualHD/away").has_value());
    const LibraryPaths copy = paths;  // with what the original found so far
    EXPECT_EQ(copy.Resolve("virtualhd\\thunder\\main.exe"), r + "/VirtualHD/Thunder/MAIN.EXE");
    // The copy must keep the boundary as well as the lookups: a link out of the library is still
    // refused.
    EXPECT_FALSE(copy.Resolve("VirtualHD\\away\\secret.txt").has_value());
}

TEST(LibraryPathsTest, YearsOfDates) {
    // A year is four digits at the start, once spaces are trimmed, with no fifth digit after them:
    // a full date gives 1998, "19931" gives 0. Partly known years such as "199x" and the too early
    // "0999" give 0 as well, which stands for no year.
    const std::pair<const char*, int> cases[] = {
        {"1993", 1993}, {"1998-12-25T09:00:00+01:00", 1998}, {" 1991 ", 1991}, {"199x", 0},
        {"198x", 0},    {"19931", 0},                        {"0999", 0},      {"", 0},
    };
    for (const auto& [text, year] : cases) EXPECT_EQ(YearOfDate(text), year) << text;
}

// ---- LaunchBox and eXoDOS -----------------------------------------------------------------------

TEST(LaunchBoxLibraryTest, ImageNamesReplaceWhatFileNamesCannotHold) {
    // A run of forbidden characters becomes a single underscore: the four in A<>:"B give "A_B". A
    // space ends a run, so "? / " gives "_ _ ". The apostrophe is replaced too, while "!" stays.
    const std::pair<const char*, const char*> cases[] = {
        {"Budo: The Art of Ninja Combat!", "Budo_ The Art of Ninja Combat!"},
        {"What? / Why?", "What_ _ Why_"},
        {"A<>:\"B", "A_B"},
        {"Rock'n'Roll", "Rock_n_Roll"},
        {"Plain", "Plain"},
    };
    for (const auto& [title, name] : cases) EXPECT_EQ(LaunchBoxImageName(title), name) << title;
}

// A collection laid out as eXoDOS lays it out, with the letter case of the files on the disk
// other than the XML and the configuration write it.
struct ExoCollection {
    // Must stay declared before root, because members are initialised in that order and root is
    // built from temp.Path(). It also keeps the folder in place for as long as the collection
    // object lives.
    TempFolder temp;
    fs::path root = temp.Path() / "eXoDOS";

    // confTail goes after the last line of dosbox.conf and so belongs to [autoexec].
    explicit ExoCollection(const std::string& confTail = {}) {
        // The launcher and its configuration have a folder of their own, apart from the game's
        // files in eXo/eXoDOS/Dott.
        const fs::path dos = root / "eXo" / "eXoDOS" / "!dos" / "dott";
        Put(dos / "Day of the Tentacle (1993).bat", "@echo off\r\ncd ..\r\ncall launch.bat\r\n");
        // The mount paths count from the eXo folder, not from the folder of dosbox.conf:
        // ".\exodos\DOTT\" is eXo/eXoDOS/Dott. From there "..\..\elsewhere" climbs above the
        // collection, so that mount has to be left out and reported.
        const std::string conf =
            "[sdl]\r\nfullscreen=true\r\n[dosbox]\r\nmachine=svga_s3\r\nmemsize=32\r\n[cpu]\r\ncycles=20000\r\n"
            "[autoexec]\r\n@echo off\r\n@mount c .\\exodos\\DOTT\\\r\nimgmount d .\\eXoDOS\\dott\\cd\\dott.cue -t cdrom\r\n"
            "mount e ..\\..\\elsewhere\r\nc:\r\ncls\r\n@call run\r\nexit\r\n" + confTail;
        Put(dos / "dosbox.conf", conf);
        // The program that "@call run" stands for, once C is mounted on this folder; the extension
        // and the upper case come from the disk.
        Put(root / "eXo" / "eXoDOS" / "Dott" / "RUN.BAT", "tentacle\r\n");
        Put(root / "eXo" / "eXoDOS" / "Dott" / "CD" / "DOTT.CUE", "FILE \"DOTT.BIN\" BINARY\r\n");
        // Named after the launcher's .bat file, while the images below are named after the game's
        // title with its colon replaced. The two names differ here, so mixing them up would find
        // nothing.
        Put(root / "Manuals" / "MS-DOS" / "Day of the Tentacle (1993).pdf", "%PDF");
        Put(root / "Images" / "MS-DOS" / "Box - Front" / "North America" / "Maniac Mansion_ Day of the Tentacle-01.jpg", "j");
        // Written before number 01, so a list in order of creation would come out wrong.
        Put(root / "Images" / "MS-DOS" / "Screenshot - Gameplay" / "Maniac Mansion_ Day of the Tentacle-02.png", "p");
        Put(root / "Images" / "MS-DOS" / "Screenshot - Gameplay" / "Maniac Mansion_ Day of the Tentacle-01.png", "p");
        // Another game's picture in the same folder, which must not be taken.
        Put(root / "Images" / "MS-DOS" / "Screenshot - Gameplay" / "Other Game-01.png", "p");
    }
    std::string R(const std::string& below) const { return (root / below).string(); }
};

const char kPlatform[] =
    "<?xml version=\"1.0\" standalone=\"yes\"?>\r\n<LaunchBox>\r\n  <Game>\r\n"
    "    <ApplicationPath>eXo\\eXoDOS\\!dos\\dott\\Day of the Tentacle (1993).bat</ApplicationPath>\r\n"
    "    <CommandLine />\r\n    <Developer>LucasArts</Developer>\r\n    <Favorite>true</Favorite>\r\n"
    "    <Genre>Adventure; Puzzle</Genre>\r\n    <ID>0b6c0000-1111-2222-3333-444455556666</ID>\r\n"
    "    <Notes>Purple tentacle\r\nwants to rule.</Notes>\r\n    <PlayCount>3</PlayCount>\r\n"
    "    <PlayTime>5400</PlayTime>\r\n    <Publisher>LucasArts</Publisher>\r\n"
    "    <ReleaseDate>1993-01-01T00:00:00-05:00</ReleaseDate>\r\n"
    "    <RootFolder>eXo\\eXoDOS\\!dos\\dott</RootFolder>\r\n"
    "    <Title>Maniac Mansion: Day of the Tentacle</Title>\r\n  </Game>\r\n"
    "  <Game>\r\n    <ApplicationPath />\r\n    <Title>Nothing to Run</Title>\r\n  </Game>\r\n"
    "  <Game>\r\n    <ApplicationPath>..\\..\\bin\\sh</ApplicationPath>\r\n    <Title>Away</Title>\r\n  </Game>\r\n"
    "  <AdditionalApplication>\r\n    <GameID>0b6c0000-1111-2222-3333-444455556666</GameID>\r\n"
    "    <Name>Extras</Name>\r\n  </AdditionalApplication>\r\n</LaunchBox>\r\n";

TEST(LaunchBoxLibraryTest, AnExoGameBringsItsConfigurationManualImagesAndDetails) {
    ExoCollection exo;
    Put(exo.root / "Data" / "Platforms" / "MS-DOS.xml", kPlatform);
    // The search starts in the folder above the collection and must give the collection's own
    // root.
    ASSERT_EQ(FindLibraries(LibraryKind::LaunchBox, exo.temp.Path().string()), std::vector<std::string>{exo.root.string()});

    const LibraryRead read = ReadLibrary(LibraryKind::LaunchBox, exo.root.string());
    // Three Game elements give one game: the second has no application path and the third leads
    // out of the library. ASSERT guards the access to games[0].
    ASSERT_EQ(read.games.size(), 1u);
    const ImportedGame& game = read.games[0];
    EXPECT_EQ(game.name, "Maniac Mansion: Day of the Tentacle");
    EXPECT_EQ(game.id, "0b6c0000-1111-2222-3333-444455556666");
    // Taken from the start lines in dosbox.conf, not from ApplicationPath, which names a Windows
    // batch file that DOSBox has no use for.
    EXPECT_EQ(game.program, exo.R("eXo/eXoDOS/Dott/RUN.BAT"));
    // The launcher's folder, not that of the program.
    EXPECT_EQ(game.workingFolder, exo.R("eXo/eXoDOS/!dos/dott"));
    EXPECT_EQ(game.manual, exo.R("Manuals/MS-DOS/Day of the Tentacle (1993).pdf"));
    // Found one level deeper, in a region's folder below the image type.
    EXPECT_EQ(game.cover, exo.R("Images/MS-DOS/Box - Front/North America/Maniac Mansion_ Day of the Tentacle-01.jpg"));
    EXPECT_EQ(game.screenshots,
              (std::vector<std::string>{exo.R("Images/MS-DOS/Screenshot - Gameplay/Maniac Mansion_ Day of the Tentacle-01.png"),
                                        exo.R("Images/MS-DOS/Screenshot - Gameplay/Maniac Mansion_ Day of the Tentacle-02.png")}));
    EXPECT_EQ(game.info.genre, "Adventure; Puzzle");
    // The group is the first of the genres, up to the semicolon, while the genre field keeps them
    // all.
    EXPECT_EQ(game.group, "Adventure");
    EXPECT_EQ(game.info.developer, "LucasArts");
    EXPECT_EQ(game.info.publisher, "LucasArts");
    EXPECT_EQ(game.info.year, 1993);
    EXPECT_TRUE(game.info.favourite);
    // The file's CR LF inside the text is read as a single LF.
    EXPECT_EQ(game.info.notes, "Purple tentacle\nwants to rule.");
    EXPECT_EQ(game.playCount, 3u);
    EXPECT_EQ(game.playSeconds, 5400u);

    // The settings that differ from DOSBox's defaults, the window keys left to Settings.
    EXPECT_TRUE(game.options.ReplacesStartLines());
    EXPECT_EQ(game.options.Value("dosbox", "memsize"), "32");
    EXPECT_EQ(game.options.Value("cpu", "cycles"), "20000");
    EXPECT_FALSE(game.options.HasKey("dosbox", "machine"));
    EXPECT_FALSE(game.options.HasKey("sdl", "fullscreen"));
    // Both kept mounts get the absolute path in the disk's spelling, in quotes, and an upper-case
    // drive letter; the "@" and "-t cdrom" survive. The mount of E and the closing "exit" are
    // gone.
    EXPECT_EQ(game.options.AutoexecLines(),
              (std::vector<std::string>{"@echo off", "@mount C \"" + exo.R("eXo/eXoDOS/Dott") + "\"",
                                        "imgmount D \"" + exo.R("eXo/eXoDOS/Dott/CD/DOTT.CUE") + "\" -t cdrom", "c:",
                                        "cls", "@call run"}));

    // What was not brought over, each with its file, line and element.
    const std::string xml = exo.R("Data/Platforms/MS-DOS.xml");
    // Fills in what the expected problems share: the kind and the platform file.
    auto problem = [&](int line, const char* element, const char* gameName, std::string text) {
        return LibraryProblem{LibraryProblem::Kind::NotBroughtOver, xml, line, element, gameName, std::move(text)};
    };
    EXPECT_EQ(read.problems,
              (std::vector<LibraryProblem>{
                  problem(3, "Game", "Maniac Mansion: Day of the Tentacle",
                          "a mount of a place outside the library is left out: mount e ..\\..\\elsewhere"),
                  problem(19, "Game", "Nothing to Run", "the game has no application path and is left out"),
                  problem(23, "Game", "Away", "its application path leads outside the library: ..\\..\\bin\\sh"),
                  problem(0, "AdditionalApplication", "",
                          "1 additional applications (extras, alternate launchers) are not brought over"),
              }));
    EXPECT_FALSE(NotBroughtOver(LibraryKind::LaunchBox).empty());
}

TEST(LaunchBoxLibraryTest, TheCollectionsOwnTemplateGivesItsSettings) {
    const std::string sample = ReadAll(kSamples / "exodos" / "staging-0.82-exodos-template.conf");
    // Relies on ReadAll giving an empty string for a file that isn't there. The test is then
    // reported as skipped, not failed.
    if (sample.empty()) GTEST_SKIP() << "the samples are kept in ../shared/collections/samples beside the project";
    ExoCollection exo;
    // Replaces the dosbox.conf the constructor wrote. The added lines start with a line break, in
    // case the template's last line has none, and mount the game and call its batch file so that
    // there is a program to find.
    Put(exo.root / "eXo" / "eXoDOS" / "!dos" / "dott" / "dosbox.conf",
        sample + "\r\n@mount c .\\eXoDOS\\dott\r\nc:\r\ncall run\r\n");
    Put(exo.root / "Data" / "Platforms" / "MS-DOS.xml", kPlatform);
    const LibraryRead read = ReadLibrary(LibraryKind::LaunchBox, exo.root.string());
    ASSERT_EQ(read.games.size(), 1u);
    const EntryOptions& options = read.games[0].options;
    EXPECT_EQ(options.Value("dosbox", "memsize"), "32");
    // The constructor's configuration has no [render] section, so this value shows that the
    // template was read. A memsize of 32 would not, as both files set it.
    EXPECT_EQ(options.Value("render", "glshader"), "sharp");
    EXPECT_FALSE(options.HasKey("sdl", "output"));
    EXPECT_EQ(read.games[0].program, exo.R("eXo/eXoDOS/Dott/RUN.BAT"));
}

TEST(LaunchBoxLibraryTest, ADosProgramGameKeepsItsCommandLineAndConfiguration) {
    TempFolder temp;
    const fs::path root = temp.Path() / "LaunchBox";
    Put(root / "Games" / "Keen" / "KEEN4E.EXE", "MZ");
    // Ends its lines with a bare LF, where the eXoDOS files use CR LF.
    Put(root / "Games" / "Keen" / "keen.conf", "[cpu]\ncycles=3000\n");
    Put(root / "Data" / "Platforms" / "MS-DOS.xml",
        "<LaunchBox><Game><Title>Keen 4</Title><ApplicationPath>games\\keen\\keen4e.exe</ApplicationPath>"
        "<CommandLine>/nojoy</CommandLine><DosBoxConfigurationPath>Games\\Keen\\KEEN.CONF</DosBoxConfigurationPath>"
        "<ReleaseDate>199x</ReleaseDate><Favorite>false</Favorite></Game></LaunchBox>");
    // Here ApplicationPath names a DOS program and not a launcher, so it becomes the program
    // itself, CommandLine gives its parameters, and the configuration adds settings only.
    const LibraryRead read = ReadLibrary(LibraryKind::LaunchBox, root.string());
    ASSERT_EQ(read.games.size(), 1u) << (read.problems.empty() ? "" : DescribeProblem(read.problems[0]));
    const ImportedGame& game = read.games[0];
    EXPECT_EQ(game.program, (root / "Games" / "Keen" / "KEEN4E.EXE").string());
    EXPECT_EQ(game.parameters, "/nojoy");
    EXPECT_EQ(game.options.Value("cpu", "cycles"), "3000");
    EXPECT_FALSE(game.options.ReplacesStartLines());  // the configuration has no start lines of its own
    // "199x" names no single year. It leaves the year at 0 and, as the empty problem list shows,
    // is not reported.
    EXPECT_EQ(game.info.year, 0);
    EXPECT_FALSE(game.info.favourite);
    EXPECT_TRUE(read.problems.empty());
}

TEST(LaunchBoxLibraryTest, ADamagedFileImportsNothingAndSaysWhere) {
    // The root doesn't exist, which is no hindrance: the text is handed over as bytes, and no game
    // gets far enough to need a file.
    LibraryPaths paths("/nonexistent-library");
    const struct {
        const char* bytes;
        int line;
        const char* element;
    } cases[] = {
        {"<LaunchBox>\r\n<Game><Title>A</Title><ApplicationPath>a.exe</ApplicationPath></Game>\r\n<Game><Title>B", 3, ""},
        {"<LaunchBox>\n<Game>\n<Title>A</Titel>\n</Game>\n</LaunchBox>\n", 3, ""},
        {"not xml at all", 1, ""},
        {"", 1, ""},
        {"<?xml version=\"1.0\"?>\n<Playlist>\n</Playlist>\n", 2, "Playlist"},
    };
    for (const auto& c : cases) {
        const LibraryRead read = ParseLaunchBoxPlatform(c.bytes, "MS-DOS.xml", paths);
        EXPECT_TRUE(read.games.empty()) << c.bytes;
        // One problem for a damaged file, however many games it holds; the entry is read below,
        // hence ASSERT.
        ASSERT_EQ(read.problems.size(), 1u) << c.bytes;
        EXPECT_EQ(read.problems[0].kind, LibraryProblem::Kind::DamagedFile);
        EXPECT_EQ(read.problems[0].file, "MS-DOS.xml");
        EXPECT_EQ(read.problems[0].line, c.line) << c.bytes;
        EXPECT_EQ(read.problems[0].element, c.element) << c.bytes;
    }
    // A library that isn't there gives the same kind of problem as a damaged file, so a caller can
    // tell it from a library without games.
    const LibraryRead missing = ReadLibrary(LibraryKind::LaunchBox, "/nonexistent-library");
    ASSERT_EQ(missing.problems.size(), 1u);
    EXPECT_EQ(missing.problems[0].kind, LibraryProblem::Kind::DamagedFile);
}

}  // namespace
