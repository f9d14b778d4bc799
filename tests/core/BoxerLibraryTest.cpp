// Boxer's gameboxes: a folder of gameboxes laid out as Boxer's help describes them (drive
// folders, CD folders, disc images, the plist or the older target link, the game's DOSBox
// settings, its documentation), and damaged property lists.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "CatalogTestSupport.h"
#include "core/BoxerLibrary.h"
#include "core/LibraryImport.h"

namespace {

namespace fs = std::filesystem;
using catalog_test::TempFolder;
using catalog_test::Put;

// The program path goes into the XML as it stands, without escaping, so a caller has to give a
// text free of & and <. The result is a plist root around one dict, the shape from which the
// damaged samples further down depart.
std::string Plist(const std::string& program) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n<plist version=\"1.0\">\n<dict>\n"
           "\t<key>BXDefaultProgramPath</key>\n\t<string>" + program + "</string>\n"
           "\t<key>BXGameIdentifier</key>\n\t<string>0123456789ABCDEF0123456789ABCDEF01234567</string>\n"
           "\t<key>BXGameIdentifierType</key>\n\t<integer>2</integer>\n</dict>\n</plist>\n";
}

// Five .boxer folders and one plain folder lie side by side. Two of them become games, three give
// problems and no game, and the plain folder with its GAME.EXE gives neither.
TEST(BoxerLibraryTest, EachGameboxBringsItsProgramDrivesSettingsAndManual) {
    TempFolder temp;
    const fs::path root = temp.Path() / "DOS Games";
    const fs::path keen = root / "Commander Keen.boxer";
    const std::string k = keen.string();
    Put(keen / "Game Info.plist", Plist("C.harddisk/KEEN/START.BAT"));
    Put(keen / "C.harddisk" / "KEEN" / "START.BAT", "KEEN1\r\n");
    // Letter and label both come from the folder's name: "D KEENCD.cdrom" has to end up as D: with
    // -label KEENCD.
    Put(keen / "D KEENCD.cdrom" / "DATA.DAT", "data");
    Put(keen / "E.cdmedia" / "tracks.cue", "FILE");
    // This name carries no drive letter, so the image gets a free one: with C:, D: and E: taken by
    // the items above, F: is expected.
    Put(keen / "floppy.img", "disk");
    // The letter may also stand right before the rest of the name, so Hcd goes to H:. The .bin
    // beside the .cue gets no mount line of its own.
    Put(keen / "Hcd.cue", "FILE");
    Put(keen / "Hcd.bin", "data");
    Put(keen / "Documentation" / "readme.txt", "text");
    Put(keen / "Documentation" / "Manual.pdf", "%PDF");
    // The lines meet different fates: cycles is kept, fullscreen is dropped, SET moves into the
    // new start lines, the mount of /etc is left out with a problem, and exit is left out without
    // one.
    Put(keen / "DOSBox Preferences.conf",
        "# Game-specific settings\n[sdl]\nfullscreen=true\n[cpu]\ncycles=max\n[autoexec]\nSET BLASTER=A220 I7 D1\nmount x /etc\nexit\n");
    const fs::path old = root / "Old Game.boxer";
    Put(old / "GAME.EXE", "MZ");
    // The link names a path that need not exist here, which create_symlink accepts. The expected
    // program is GAME.EXE inside the temporary gamebox, so the target has to be carried over to
    // where the gamebox lies now.
    fs::create_symlink("/Users/me/DOS Games/Old Game.boxer/GAME.EXE", old / "DOSBox Target");
    Put(root / "Outside.boxer" / "Game Info.plist", Plist("../../etc/passwd"));
    // One gamebox can give two problems: the list's form is not read, and therefore no program is
    // known either.
    Put(root / "Binary.boxer" / "Game Info.plist", "bplist00\xd1\x01\x02");
    // The key is closed by a string tag on the third line, hence the 3 in the expected problem,
    // which names neither game nor element.
    Put(root / "Damaged.boxer" / "Game Info.plist", "<plist>\n<dict>\n<key>BXDefaultProgramPath</string>\n</dict>\n</plist>\n");
    Put(root / "Not a gamebox" / "GAME.EXE", "MZ");
    ASSERT_EQ(FindLibraries(LibraryKind::Boxer, temp.Path().string()), std::vector<std::string>{root.string()});

    const LibraryRead read = ReadLibrary(LibraryKind::Boxer, root.string());
    ASSERT_EQ(read.games.size(), 2u);
    const ImportedGame& game = read.games[0];
    EXPECT_EQ(game.name, "Commander Keen");
    EXPECT_EQ(game.id, "Commander Keen.boxer");
    EXPECT_EQ(game.program, k + "/C.harddisk/KEEN/START.BAT");
    EXPECT_EQ(game.manual, k + "/Documentation/Manual.pdf");
    EXPECT_TRUE(game.options.ReplacesStartLines());
    // The order matters when DOSBox runs these lines: drives are mounted by letter first, then
    // come the kept settings, then the change to the program's folder. A batch file is started
    // with CALL, while the EXE of the older gamebox is started by its bare name.
    EXPECT_EQ(game.options.AutoexecLines(),
              (std::vector<std::string>{"MOUNT C \"" + k + "/C.harddisk\"",
                                        "MOUNT D \"" + k + "/D KEENCD.cdrom\" -t cdrom -label KEENCD",
                                        "IMGMOUNT E \"" + k + "/E.cdmedia/tracks.cue\" -t iso",
                                        "IMGMOUNT F \"" + k + "/floppy.img\" -t floppy",
                                        "IMGMOUNT H \"" + k + "/Hcd.cue\" -t iso", "SET BLASTER=A220 I7 D1", "C:", "CD \\KEEN",
                                        "CALL START.BAT"}));
    EXPECT_EQ(game.options.Value("cpu", "cycles"), "max");
    EXPECT_FALSE(game.options.HasKey("sdl", "fullscreen"));

    const ImportedGame& older = read.games[1];
    EXPECT_EQ(older.name, "Old Game");
    EXPECT_EQ(older.program, old.string() + "/GAME.EXE");  // by the target link, the gamebox as C:
    EXPECT_EQ(older.options.AutoexecLines(),
              (std::vector<std::string>{"MOUNT C \"" + old.string() + "\"", "C:", "CD \\", "GAME.EXE"}));
    EXPECT_EQ(older.manual, "");

    // Problems are flattened to texts so that one comparison checks their number, order and
    // content. A 0 stands where a problem has no line.
    std::vector<std::string> texts;
    for (const LibraryProblem& problem : read.problems)
        texts.push_back(problem.game + ": " + problem.element + ": " + std::to_string(problem.line) + ": " + problem.text);
    EXPECT_EQ(texts, (std::vector<std::string>{
                         "Binary: Game Info.plist: 0: a binary property list is not read",
                         "Binary: Game Info.plist: 0: the gamebox names no program and is left out",
                         "Commander Keen: [autoexec]: 0: a mount of a place outside the library is left out: mount x /etc",
                         ": : 3: the file is no XML: Start-end tags mismatch",
                         "Outside: BXDefaultProgramPath: 0: its program lies outside the gamebox: ../../etc/passwd",
                     }));
}

TEST(BoxerLibraryTest, ADamagedPlistImportsNothingAndSaysWhere) {
    const LibraryPaths paths("/nonexistent-library");
    const struct {
        std::string bytes;
        int line;
        const char* element;
    } cases[] = {
        {"<?xml version=\"1.0\"?>\n<plist>\n<dict>\n<key>BXDefaultProgramPath\n</dict>\n</plist>\n", 5, ""},
        {"<?xml version=\"1.0\"?>\n<dict>\n</dict>\n", 2, "dict"},
        {"no plist at all", 1, ""},
    };
    for (const auto& c : cases) {
        // The bytes are handed over directly and the folder does not exist, so the outcome rests
        // on the list's text.
        const LibraryRead read =
            ReadBoxerGamebox("/nonexistent-library/Game.boxer", c.bytes, "Game Info.plist", paths);
        EXPECT_TRUE(read.games.empty());
        ASSERT_EQ(read.problems.size(), 1u) << c.bytes;
        EXPECT_EQ(read.problems[0].kind, LibraryProblem::Kind::DamagedFile);
        EXPECT_EQ(read.problems[0].file, "Game Info.plist");
        EXPECT_EQ(read.problems[0].line, c.line) << c.bytes;
        EXPECT_EQ(read.problems[0].element, c.element);
    }
}

}  // namespace
