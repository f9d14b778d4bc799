/*
 * Checks how a DOSBox configuration is turned into the one used for a run, down to the exact bytes
 * written. The first tests cover the building blocks: splitting lines, taking a path apart and
 * forming the start command. The others write a source file into a scratch folder, call
 * BuildRunConfig and compare the destination with the expected text. That text is mostly put
 * together from kBlock, kSdl and kSdlTrue, which fit the defaults of Options() and BuildCase, so a
 * changed default needs changed constants. Later tests add the options for DOSBox variants and the
 * mounts, commands and settings of a single entry.
 */
#include "core/RunConfig.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "WholeFile.h"

namespace fs = std::filesystem;

namespace {

// The block for D:\GAMES\KEEN\KEEN1.EXE /nosound, drive C, AutoClose on.
const std::string kBlock =
    "\r\n"
    "# Begin Quorvane code\r\n"
    "mount C \"D:\\GAMES\\KEEN\"\r\n"
    "C:\r\n"
    "KEEN1.EXE /nosound\r\n"
    "exit\r\n"
    "# End Quorvane code\r\n";

// CR LF counts as one break, a lone CR or LF as one each. A break ends a line and does not open
// another, so "a\r\nb\r\n" gives two lines and an empty text gives none. In "a\r\r\nb" the first
// CR stands alone and the second belongs to the LF, which leaves an empty line in the middle. A
// zero byte is ordinary text.
TEST(RunConfigLines, SplitsAtEveryKindOfLineBreak) {
    const struct {
        std::string text;
        std::vector<std::string> lines;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb\rc\r\nd", {"a", "b", "c", "d"}},
        {"\r\n\r\n", {"", ""}},
        {"\n\r", {"", ""}},      // LF then a lone CR: two breaks, not one
        {"a\r\r\nb", {"a", "", "b"}},
        {std::string("x\0y\n", 4), {std::string("x\0y", 3)}},
    };
    for (const auto& c : cases) EXPECT_EQ(SplitLines(c.text), c.lines) << "text: " << c.text;
}

// The style passed in decides what separates folders, not the system the test runs on. In Windows
// style a path with forward slashes has no folder and is a file name as a whole; in Posix style
// the same goes for backslashes, and a colon is an ordinary character. A root keeps its separator:
// "D:\" is the top of the drive, while "D:" means the current folder on it.
TEST(RunConfigPaths, FolderAndFileNameInBothStyles) {
    const struct {
        std::string path;
        PathStyle style;
        std::string folder;
        std::string fileName;
    } cases[] = {
        {"D:\\GAMES\\KEEN\\KEEN1.EXE", PathStyle::Windows, "D:\\GAMES\\KEEN", "KEEN1.EXE"},
        {"D:\\KEEN1.EXE", PathStyle::Windows, "D:\\", "KEEN1.EXE"},
        {"D:KEEN1.EXE", PathStyle::Windows, "D:", "KEEN1.EXE"},
        {"\\KEEN1.EXE", PathStyle::Windows, "\\", "KEEN1.EXE"},
        {"\\\\server\\share\\KEEN1.EXE", PathStyle::Windows, "\\\\server\\share", "KEEN1.EXE"},
        {"KEEN1.EXE", PathStyle::Windows, "", "KEEN1.EXE"},
        {"/home/u/keen/KEEN1.EXE", PathStyle::Windows, "", "/home/u/keen/KEEN1.EXE"},
        {"/home/u/keen/KEEN1.EXE", PathStyle::Posix, "/home/u/keen", "KEEN1.EXE"},
        {"/KEEN1.EXE", PathStyle::Posix, "/", "KEEN1.EXE"},
        {"keen/KEEN1.EXE", PathStyle::Posix, "keen", "KEEN1.EXE"},
        {"D:\\GAMES\\KEEN1.EXE", PathStyle::Posix, "", "D:\\GAMES\\KEEN1.EXE"},
        {"/mnt/c:/KEEN1.EXE", PathStyle::Posix, "/mnt/c:", "KEEN1.EXE"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ExecutableFolder(c.path, c.style), c.folder) << c.path;
        EXPECT_EQ(ExecutableFileName(c.path, c.style), c.fileName) << c.path;
    }
}

// A batch file started from another without CALL does not return, so the "exit" that closes DOSBox
// would not be reached; with closing off the CALL is left out. The extension of the file itself
// decides, in any letter case: GO.BATX, a file named BAT and a folder named GAMES.BAT get no CALL.
// Blanks and tabs are trimmed at both ends of the parameters, but blanks between them stay.
TEST(RunConfigStartCommand, TrimsParametersAndCallsBatchFilesWhenClosing) {
    const struct {
        std::string path;
        std::string parameters;
        bool autoClose;
        std::string command;
    } cases[] = {
        {"D:\\GAMES\\KEEN\\KEEN1.EXE", "  /nosound\t ", true, "KEEN1.EXE /nosound"},
        {"D:\\GAMES\\KEEN\\KEEN1.EXE", " \t ", true, "KEEN1.EXE"},
        {"D:\\GAMES\\KEEN\\KEEN1.EXE", "", false, "KEEN1.EXE"},
        {"D:\\GAMES\\KEEN\\KEEN1.EXE", " a  b ", false, "KEEN1.EXE a  b"},
        {"D:\\GAMES\\GO.BAT", " fast ", true, "CALL GO.BAT fast"},
        {"D:\\GAMES\\go.Bat", "", true, "CALL go.Bat"},
        {"D:\\GAMES\\GO.BAT", "fast", false, "GO.BAT fast"},
        {"D:\\GAMES\\GO.BATX", "", true, "GO.BATX"},
        {"D:\\GAMES\\BAT", "", true, "BAT"},
        {"D:\\GAMES.BAT\\RUN.COM", "", true, "RUN.COM"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StartCommand(c.path, c.parameters, c.autoClose, PathStyle::Windows), c.command)
            << c.path << " [" << c.parameters << "]";
}

// One source configuration, the options, and the bytes of the run configuration written.
struct BuildCase {
    // Also serves as the gtest name of the case, so it must be unique and made of letters and
    // digits.
    const char* name;
    std::string source;
    std::string expected;
    // Stands before the two fields with defaults, so that a row can end here and use the program
    // that kBlock was written for.
    RunConfigOptions options;
    std::string executable = "D:\\GAMES\\KEEN\\KEEN1.EXE";
    std::string parameters = "/nosound";
};

// Found by gtest through the type of its argument. Without it a failing case would be shown as a
// dump of the bytes of the struct.
void PrintTo(const BuildCase& c, std::ostream* os) { *os << c.name; }

RunConfigOptions Options(bool fullScreen = true, bool keepAspect = false, bool autoClose = true, char letter = 'C',
                         PathStyle style = PathStyle::Windows) {
    RunConfigOptions o;
    o.driveLetter = letter;
    o.autoClose = autoClose;
    o.fullScreen = fullScreen;
    o.keepFullscreenAspect = keepAspect;
    // The source of the "1920x1080" in the expected fullresolution lines.
    o.screenWidth = 1920;
    o.screenHeight = 1080;
    // Set in each case, so the expected paths do not depend on the system the tests run on.
    o.style = style;
    return o;
}

const char kBinaryBytes[] = "# \xE9t\xE9 \0 \x01\x7F\r\n";
// The length is passed because the bytes hold a zero, at which a plain conversion would stop. The
// 1 taken off is the zero that ends the literal.
const std::string kBinary(kBinaryBytes, sizeof kBinaryBytes - 1);
// The source has the key switched off and the default options switch it on, so the rows built on
// this pair also show that an existing key is changed in place.
const std::string kSdl = "[sdl]\r\nfullscreen=false\r\n";
const std::string kSdlTrue = "[sdl]\r\nfullscreen=true\r\n";

// The block goes to the end of the file when [autoexec] is the last section or is not found. If
// another header follows, it goes one line above that header, whatever that line holds, but not
// above [autoexec] itself. So with cmd1, cmd2 and a blank line it lands before the blank line,
// with cmd1 alone it lands before cmd1, and with nothing between the headers directly below
// [autoexec]. Keys are set after that, which is why a new [sdl] section follows the block. A
// missing key goes below the last line of its section that is not blank.
std::vector<BuildCase> BuildCases() {
    std::vector<BuildCase> cases = {
        {"AutoexecIsLastSection", kSdl + "\r\n[autoexec]\r\nmount d d:\\\r\n",
         kSdlTrue + "\r\n[autoexec]\r\nmount d d:\\\r\n" + kBlock, Options()},
        {"BlockGoesBeforeBlankLineInFrontOfNextHeader",
         kSdl + "[autoexec]\r\ncmd1\r\ncmd2\r\n\r\n[ipx]\r\nipx=false\r\n",
         kSdlTrue + "[autoexec]\r\ncmd1\r\ncmd2\r\n" + kBlock + "\r\n[ipx]\r\nipx=false\r\n", Options()},
        {"OneCommandThenHeaderPutsBlockBeforeCommand", kSdl + "[autoexec]\r\ncmd1\r\n[ipx]\r\n",
         kSdlTrue + "[autoexec]\r\n" + kBlock + "cmd1\r\n[ipx]\r\n", Options()},
        {"HeaderRightAfterAutoexec", kSdl + "[autoexec]\r\n[ipx]\r\n",
         kSdlTrue + "[autoexec]\r\n" + kBlock + "[ipx]\r\n", Options()},
        {"NoAutoexecAppendsWithoutHeader", kSdl + "[ipx]\r\nipx=false",
         kSdlTrue + "[ipx]\r\nipx=false\r\n" + kBlock, Options()},
        {"CapitalHeaderIsNotAutoexec", kSdl + "[AUTOEXEC]\r\ncmd1\r\n\r\n[ipx]\r\n",
         kSdlTrue + "[AUTOEXEC]\r\ncmd1\r\n\r\n[ipx]\r\n" + kBlock, Options()},
        {"HeaderWithBlanksAroundIsFound", kSdl + "  [autoexec]\t\r\ncmd1\r\n\r\n[ipx]\r\n",
         kSdlTrue + "  [autoexec]\t\r\ncmd1\r\n" + kBlock + "\r\n[ipx]\r\n", Options()},
        {"HeaderWithCommentIsNotFound", kSdl + "[autoexec] # run\r\ncmd1\r\n\r\n[ipx]\r\n",
         kSdlTrue + "[autoexec] # run\r\ncmd1\r\n\r\n[ipx]\r\n" + kBlock, Options()},
        {"BlankLineIsNoHeaderButIndentedHeaderIs", kSdl + "[autoexec]\r\n   \r\ncmd1\r\n\t\r\n [render]\r\n",
         kSdlTrue + "[autoexec]\r\n   \r\ncmd1\r\n" + kBlock + "\t\r\n [render]\r\n", Options()},
        {"FirstAutoexecHeaderWins", kSdl + "[autoexec]\r\na\r\n\r\n[x]\r\n[autoexec]\r\nb\r\n",
         kSdlTrue + "[autoexec]\r\na\r\n" + kBlock + "\r\n[x]\r\n[autoexec]\r\nb\r\n", Options()},
        {"EarlierBlockStays", kSdl + "[autoexec]" + kBlock,
         kSdlTrue + "[autoexec]" + kBlock + kBlock, Options()},
        {"MixedLineBreaksAllBecomeCrLf", "[sdl]\nfullscreen=false\r[autoexec]\r\ncmd1",
         kSdlTrue + "[autoexec]\r\ncmd1\r\n" + kBlock, Options()},
        {"NoSdlSectionAddsItAfterBlock", "[autoexec]\r\n",
         "[autoexec]\r\n" + kBlock + "[sdl]\r\nfullscreen=true\r\n", Options()},
        {"EmptySource", "", kBlock + "[sdl]\r\nfullscreen=true\r\n", Options()},
        {"SdlSectionWithoutKeyGetsItAfterLastNonBlankLine", "[sdl]\r\nfulldouble=false\r\n\r\n[autoexec]\r\n",
         "[sdl]\r\nfulldouble=false\r\nfullscreen=true\r\n\r\n[autoexec]\r\n" + kBlock, Options()},
        {"KeyNamesMatchWithoutCase", "[SDL]\r\nFullScreen=false\r\n",
         "[SDL]\r\nFullScreen=true\r\n" + kBlock, Options()},
        {"AspectKeysReplacedOrAdded",
         "[sdl]\r\nfullscreen=true\r\nfullresolution=original\r\noutput=surface\r\n\r\n[render]\r\naspect=false\r\n",
         "[sdl]\r\nfullscreen=false\r\nfullresolution=1920x1080\r\noutput=overlay\r\n\r\n[render]\r\naspect=true\r\n" +
             kBlock,
         Options(false, true)},
        {"AspectKeysAddedWithTheirSections", "[autoexec]\r\n",
         "[autoexec]\r\n" + kBlock +
             "[sdl]\r\nfullscreen=true\r\nfullresolution=1920x1080\r\noutput=overlay\r\n[render]\r\naspect=true\r\n",
         Options(true, true)},
        {"WithoutAspectOtherKeysStay",
         "[sdl]\r\nfullscreen=true\r\nfullresolution=original\r\noutput=surface\r\n[render]\r\naspect=false\r\n",
         "[sdl]\r\nfullscreen=false\r\nfullresolution=original\r\noutput=surface\r\n[render]\r\naspect=false\r\n" +
             kBlock,
         Options(false, false)},
        {"BytesCarriedOver", kSdl + kBinary + "[autoexec]\r\n", kSdlTrue + kBinary + "[autoexec]\r\n" + kBlock,
         Options()},
    };

    // The expected text is written out here because kBlock has drive C and an exit line. The
    // letter D must appear both in the mount and in the change of drive.
    BuildCase noClose{"AutoCloseOffHasNoExit", kSdl + "[autoexec]\r\n", "", Options(true, false, false, 'D')};
    noClose.expected = kSdlTrue +
                       "[autoexec]\r\n\r\n# Begin Quorvane code\r\nmount D \"D:\\GAMES\\KEEN\"\r\nD:\r\n"
                       "KEEN1.EXE /nosound\r\n# End Quorvane code\r\n";
    cases.push_back(noClose);

    // The folder of a program in the root is "D:\", and its backslash must survive inside the
    // quotes. Parameters of nothing but blanks must leave no blank behind KEEN1.EXE.
    BuildCase root{"DriveRootKeepsBackslashAndBlankParameters", kSdl + "[autoexec]\r\n", "", Options()};
    root.executable = "D:\\KEEN1.EXE";
    root.parameters = "   ";
    root.expected = kSdlTrue +
                    "[autoexec]\r\n\r\n# Begin Quorvane code\r\nmount C \"D:\\\"\r\nC:\r\nKEEN1.EXE\r\nexit\r\n"
                    "# End Quorvane code\r\n";
    cases.push_back(root);

    // The mount line takes the Posix folder as it is; the commands after it are the same as for a
    // Windows path.
    BuildCase posix{"PosixPath", kSdl + "[autoexec]\r\n", "", Options(true, false, true, 'C', PathStyle::Posix)};
    posix.executable = "/home/u/keen/KEEN1.EXE";
    posix.expected = kSdlTrue +
                     "[autoexec]\r\n\r\n# Begin Quorvane code\r\nmount C \"/home/u/keen\"\r\nC:\r\nKEEN1.EXE /nosound\r\n"
                     "exit\r\n# End Quorvane code\r\n";
    cases.push_back(posix);

    BuildCase breaks{"LineBreaksCannotAddCommands", kSdl + "[autoexec]\r\n", "", Options()};
    breaks.executable = "D:\\GAMES\\KEEN\\KEEN1.EXE";
    // Each break becomes one blank, CR LF as well as the lone CR, so the text stays a single
    // command line. Carried over as breaks, "DEL *.*" would run as a command of its own.
    breaks.parameters = "/nosound\r\nDEL *.*\rexit";
    breaks.expected = kSdlTrue +
                      "[autoexec]\r\n\r\n# Begin Quorvane code\r\nmount C \"D:\\GAMES\\KEEN\"\r\nC:\r\n"
                      "KEEN1.EXE /nosound DEL *.* exit\r\nexit\r\n# End Quorvane code\r\n";
    cases.push_back(breaks);

    BuildCase batch{"BatchFileIsCalled", kSdl + "[autoexec]\r\n", "", Options()};
    batch.executable = "D:\\GAMES\\KEEN\\START.BAT";
    // The blanks around the 1 are trimmed, and closing is on by default, so the line becomes "CALL
    // START.BAT 1".
    batch.parameters = " 1 ";
    batch.expected = kSdlTrue +
                     "[autoexec]\r\n\r\n# Begin Quorvane code\r\nmount C \"D:\\GAMES\\KEEN\"\r\nC:\r\nCALL START.BAT 1\r\n"
                     "exit\r\n# End Quorvane code\r\n";
    cases.push_back(batch);
    return cases;
}

class RunConfigBuild : public ::testing::TestWithParam<BuildCase> {};

TEST_P(RunConfigBuild, WritesExpectedBytes) {
    const BuildCase& c = GetParam();
    ScratchFolder temp;
    Spit(temp / "source.conf", c.source);
    Spit(temp / "dosbox.conf", "an older run configuration\r\n");  // replaced, never merged
    BuildRunConfig((temp / "source.conf").string(), (temp / "dosbox.conf").string(), c.executable, c.parameters,
                   c.options);
    EXPECT_EQ(Slurp(temp / "dosbox.conf"), c.expected);
    // The source must come out of the build unchanged, as it is the input for later runs too.
    EXPECT_EQ(Slurp(temp / "source.conf"), c.source);
}

// gtest takes letters, digits and underscores in these names, hence the run-together words in the
// table.
INSTANTIATE_TEST_SUITE_P(Cases, RunConfigBuild, ::testing::ValuesIn(BuildCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// The source has to be read completely before the destination is opened for writing, or the file
// would be emptied before its lines were taken. The lone LF also becomes CR LF, as in a build with
// two files.
TEST(RunConfigSameFile, SourceMayBeTheDestination) {
    ScratchFolder temp;
    const std::string path = (temp / "dosbox.conf").string();
    Spit(path, "[autoexec]\n");
    BuildRunConfig(path, path, "D:\\GAMES\\KEEN\\KEEN1.EXE", "/nosound", Options());
    EXPECT_EQ(Slurp(path), "[autoexec]\r\n" + kBlock + "[sdl]\r\nfullscreen=true\r\n");
}

TEST(RunConfigErrors, ReportTheFailingStepAndLeaveTheDestination) {
    ScratchFolder temp;
    const std::string good = (temp / "good.conf").string();
    Spit(good, kSdl + "[autoexec]\r\n");
    fs::create_directories(temp / "folder");
    const std::string readOnly = (temp / "readonly.conf").string();
    Spit(readOnly, "kept\r\n");
    // Takes the write permission from the owner as well, so that opening the file for writing is
    // refused. This expects a user bound by permission bits, which root is not.
    fs::permissions(readOnly, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read,
                    fs::perm_options::replace);
    // The destination of the rows whose source cannot be read; it must still hold its old text
    // afterwards.
    const std::string existing = (temp / "existing.conf").string();

    // Each message names the step, the path and, except in the last row, the reason given by the
    // system. The two devices reach errors that ordinary files hardly give: /dev/full opens but
    // refuses the data as if the disk were full, while /dev/null swallows the data, so that the
    // later step for the keys is the one that reports.
    const struct {
        const char* name;
        std::string source;
        std::string destination;
        std::string message;
    } cases[] = {
        {"missing source", (temp / "none.conf").string(), existing,
         "Cannot open file \"" + (temp / "none.conf").string() + "\". No such file or directory"},
        {"folder as source", (temp / "folder").string(), existing,
         "Cannot open file \"" + (temp / "folder").string() + "\". Is a directory"},
        {"missing destination folder", good, (temp / "no" / "dosbox.conf").string(),
         "Cannot create file \"" + (temp / "no" / "dosbox.conf").string() + "\". No such file or directory"},
        {"read-only destination", good, readOnly,
         "Cannot create file \"" + readOnly + "\". Permission denied"},
        {"folder as destination", good, (temp / "folder").string(),
         "Cannot create file \"" + (temp / "folder").string() + "\". Is a directory"},
#ifdef __linux__
        {"full disk", good, "/dev/full", "Cannot create file \"/dev/full\". No space left on device"},
        {"keys cannot be written", good, "/dev/null", "Unable to write to /dev/null"},
#endif
    };
    for (const auto& c : cases) {
        // Written anew for each row, so a row that spoils the file cannot make the next one fail.
        Spit(existing, "before\r\n");
        try {
            BuildRunConfig(c.source, c.destination, "D:\\KEEN1.EXE", "", Options());
            // Without this a build that throws nothing would pass unnoticed. An exception of
            // another type is not caught below and fails the test as well.
            ADD_FAILURE() << c.name << ": no error";
        } catch (const RunConfigError& e) {
            EXPECT_EQ(std::string(e.what()), c.message) << c.name;
        }
        // A source that cannot be read must be noticed before the destination is touched.
        EXPECT_EQ(Slurp(existing), "before\r\n") << c.name;
    }
    EXPECT_EQ(Slurp(readOnly), "kept\r\n");
}

}  // namespace

namespace {

// The options the launcher adds for the DOSBox variants: a missing autoexec header and the
// display keys each variant knows.
TEST(RunConfigVariantOptions, HeaderAndDisplayKeys) {
    // Has an output key but no fullresolution and no [render], so the aspect rows show one key
    // left alone, one added at the end of its section and one section added at the end of the
    // file.
    const std::string aspectSource = "[sdl]\r\nfullscreen=false\r\noutput=opengl\r\n[autoexec]\r\n";
    // The check for a missing header ignores letter case, unlike the search for the place of the
    // block. So "[AUTOEXEC]" gets no second header, and the block still lands below it because
    // that section is the last one. A header followed by a comment does not count, and a new one
    // is added. In the rows without keepAspect the switches for full resolution and overlay are
    // on, yet neither key is written: they take effect just together with keepAspect.
    const struct {
        const char* name;
        std::string source;
        bool addHeader;
        bool keepAspect;
        bool fullResolution;
        bool overlay;
        std::string expected;
    } cases[] = {
        {"no header gets one", kSdl + "[ipx]\r\nipx=false", true, false, true, true,
         kSdlTrue + "[ipx]\r\nipx=false\r\n[autoexec]\r\n" + kBlock},
        {"empty source gets one", "", true, false, true, true, "[autoexec]\r\n" + kBlock + "[sdl]\r\nfullscreen=true\r\n"},
        {"a capital header is DOSBox's own", kSdl + "[AUTOEXEC]\r\ncmd1\r\n", true, false, true, true,
         kSdlTrue + "[AUTOEXEC]\r\ncmd1\r\n" + kBlock},
        {"an indented mixed-case header too", kSdl + " [AutoExec]\t\r\n", true, false, true, true,
         kSdlTrue + " [AutoExec]\t\r\n" + kBlock},
        {"a header with a comment is none", kSdl + "[autoexec] # x\r\n", true, false, true, true,
         kSdlTrue + "[autoexec] # x\r\n[autoexec]\r\n" + kBlock},
        {"aspect only", aspectSource, false, true, false, false,
         "[sdl]\r\nfullscreen=true\r\noutput=opengl\r\n[autoexec]\r\n" + kBlock + "[render]\r\naspect=true\r\n"},
        {"full resolution and aspect", aspectSource, false, true, true, false,
         "[sdl]\r\nfullscreen=true\r\noutput=opengl\r\nfullresolution=1920x1080\r\n[autoexec]\r\n" + kBlock +
             "[render]\r\naspect=true\r\n"},
    };
    for (const auto& c : cases) {
        ScratchFolder temp;
        Spit(temp / "source.conf", c.source);
        RunConfigOptions options = Options(true, c.keepAspect);
        // These three are set on top of Options(), which leaves them at the defaults of
        // RunConfigOptions.
        options.addMissingAutoexecHeader = c.addHeader;
        options.writeFullResolution = c.fullResolution;
        options.writeOutputOverlay = c.overlay;
        BuildRunConfig((temp / "source.conf").string(), (temp / "dosbox.conf").string(), "D:\\GAMES\\KEEN\\KEEN1.EXE",
                       "/nosound", options);
        EXPECT_EQ(Slurp(temp / "dosbox.conf"), c.expected) << c.name;
    }
}

}  // namespace

namespace {

// The floppy gets A, or B if the program has A; the CD gets D, or E if the program has D. Two
// mounts on one letter would collide, so each row checks both letters against the program's.
TEST(RunConfigEntry, DriveLettersStayClearOfTheProgramDrive) {
    const struct {
        char program;
        char floppy;
        char cd;
    } cases[] = {{'C', 'A', 'D'}, {'A', 'B', 'D'}, {'B', 'A', 'D'}, {'D', 'A', 'E'}, {'E', 'A', 'D'}, {'Y', 'A', 'D'}};
    for (const auto& c : cases) {
        const EntryDriveLetters letters = DriveLettersBeside(c.program);
        EXPECT_EQ(letters.floppy, c.floppy) << c.program;
        EXPECT_EQ(letters.cd, c.cd) << c.program;
    }
}

// Gives the path from the mounted folder down to the program in DOS form, with a leading
// backslash, ready for a cd command. An empty text means the program lies in the mounted folder
// itself, and nullopt that it is not below it at all. Separators at the end of the folder do not
// count. Windows style ignores letter case and takes either slash, so "d:/games" holds
// "D:\Games\Keen"; Posix style tells "/Games" from "/games".
TEST(RunConfigEntry, FolderBelowTheProgramFolder) {
    const struct {
        std::string executable;
        std::string programFolder;
        PathStyle style;
        std::optional<std::string> below;
    } cases[] = {
        {"/games/keen/bin/KEEN1.EXE", "/games/keen", PathStyle::Posix, "\\bin"},
        {"/games/keen/bin/x/KEEN1.EXE", "/games/keen//", PathStyle::Posix, "\\bin\\x"},
        {"/games/keen/KEEN1.EXE", "/games/keen/", PathStyle::Posix, ""},
        {"/games/keen/KEEN1.EXE", "/", PathStyle::Posix, "\\games\\keen"},
        {"/games/keenplus/KEEN1.EXE", "/games/keen", PathStyle::Posix, std::nullopt},  // a name that only begins alike
        {"/games/KEEN1.EXE", "/games/keen", PathStyle::Posix, std::nullopt},
        {"/Games/keen/KEEN1.EXE", "/games", PathStyle::Posix, std::nullopt},
        {"D:\\Games\\Keen\\KEEN1.EXE", "d:/games", PathStyle::Windows, "\\Keen"},
        {"D:\\Games\\Keen\\KEEN1.EXE", "D:\\", PathStyle::Windows, "\\Games\\Keen"},
        {"D:\\KEEN1.EXE", "D:\\", PathStyle::Windows, ""},
        {"E:\\Games\\KEEN1.EXE", "D:\\Games", PathStyle::Windows, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FolderBelow(c.executable, c.programFolder, c.style), c.below) << c.executable << " in " << c.programFolder;
}

// The block and keys an entry's options add, for the classic DOSBox's line endings and paths.
TEST(RunConfigEntry, MountsLinesAndKeys) {
    const std::string source = "[sdl]\r\nfullscreen=false\r\n[cpu]\r\ncycles=auto\r\ncore=auto\r\n\r\n[autoexec]\r\nmount x /\r\n";
    // The source with fullscreen switched on and the first lines of the block. The first row alone
    // builds on it, as the others also change [cpu].
    const std::string head = "[sdl]\r\nfullscreen=true\r\n[cpu]\r\ncycles=auto\r\ncore=auto\r\n\r\n[autoexec]\r\nmount x /\r\n"
                             "\r\n# Begin Quorvane code\r\n";
    EntryRunSetup full;
    full.cdImages = {"D:\\ISO\\disc 1.cue", "D:\\ISO\\disc2.iso"};
    full.floppyImages = {"D:\\IMG\\a.img", "D:\\IMG\\b.img"};
    full.programFolder = "D:\\GAMES";
    // These lines go after the change of folder and before the start of the program, so they
    // already run in the program's folder.
    full.autoexecLines = {"SET BLASTER=A220 I7 D1", "LH MOUSE.COM"};
    // Four cases in one list: cycles replaces a value, memsize needs a new section at the end,
    // "CPU" must find the existing [cpu], and fullscreen=false must win over the option that asks
    // for true. The last one works only if the settings are applied after the display options.
    full.settings = {{"cpu", "cycles", "fixed 3000"}, {"dosbox", "memsize", "8"}, {"CPU", "cputype", "486"},
                     {"sdl", "fullscreen", "false"}};
    EntryRunSetup folderCd;
    folderCd.cdImages = {"D:\\CDROM"};
    // A folder is mounted with "mount" and "-t cdrom", whereas images need "imgmount" and "-t
    // iso".
    folderCd.cdIsFolder = true;
    folderCd.floppyImages = {"D:\\IMG\\a.img", "D:\\IMG\\b.img"};
    // Two images are listed above, but just the first may reach the imgmount line.
    folderCd.oneFloppyImage = true;
    // Since the program cannot be reached from this folder, its own folder is mounted as usual and
    // no cd line is written.
    folderCd.programFolder = "E:\\ELSEWHERE";  // the program is not below it
    // Section and key are matched without regard to letter case, so the line "cycles=auto" in
    // [cpu] goes.
    folderCd.removedKeys = {{"CPU", "Cycles", ""}};
    // The key is not in the source, so it is added below "core=auto", ahead of the blank line that
    // ends the section.
    folderCd.settings = {{"cpu", "cpu_cycles", "3000"}};
    // The first row holds an empty setup and must give the same block as a build without one. In
    // the last row the program drive is D, which moves the CD to E while the floppy stays at A.
    const struct {
        const char* name;
        EntryRunSetup setup;
        char letter;
        std::string expected;
    } cases[] = {
        {"nothing set: as without options", EntryRunSetup{}, 'C', head + "mount C \"D:\\GAMES\\KEEN\"\r\nC:\r\nKEEN1.EXE /nosound\r\nexit\r\n"
                                                      "# End Quorvane code\r\n"},
        {"everything set", full, 'C',
         "[sdl]\r\nfullscreen=false\r\n[cpu]\r\ncycles=fixed 3000\r\ncore=auto\r\ncputype=486\r\n\r\n[autoexec]\r\nmount x /\r\n"
         "\r\n# Begin Quorvane code\r\n"
         "mount C \"D:\\GAMES\"\r\n"
         "imgmount D \"D:\\ISO\\disc 1.cue\" \"D:\\ISO\\disc2.iso\" -t iso\r\n"
         "imgmount A \"D:\\IMG\\a.img\" \"D:\\IMG\\b.img\" -t floppy\r\n"
         "C:\r\ncd \\KEEN\r\nSET BLASTER=A220 I7 D1\r\nLH MOUSE.COM\r\nKEEN1.EXE /nosound\r\nexit\r\n"
         "# End Quorvane code\r\n[dosbox]\r\nmemsize=8\r\n"},
        {"a folder as CD, one floppy, drive D taken", folderCd, 'D',
         "[sdl]\r\nfullscreen=true\r\n[cpu]\r\ncore=auto\r\ncpu_cycles=3000\r\n\r\n[autoexec]\r\nmount x /\r\n"
         "\r\n# Begin Quorvane code\r\n"
         "mount D \"D:\\GAMES\\KEEN\"\r\n"
         "mount E \"D:\\CDROM\" -t cdrom\r\n"
         "imgmount A \"D:\\IMG\\a.img\" -t floppy\r\n"
         "D:\r\nKEEN1.EXE /nosound\r\nexit\r\n# End Quorvane code\r\n"},
    };
    for (const auto& c : cases) {
        ScratchFolder temp;
        Spit(temp / "source.conf", source);
        // Full screen is on and aspect off in each row, so any other change to the keys comes from
        // the setup.
        RunConfigOptions options = Options(true, false, true, c.letter);
        options.entry = c.setup;
        BuildRunConfig((temp / "source.conf").string(), (temp / "dosbox.conf").string(), "D:\\GAMES\\KEEN\\KEEN1.EXE",
                       "/nosound", options);
        EXPECT_EQ(Slurp(temp / "dosbox.conf"), c.expected) << c.name;
    }
}

}  // namespace
