/*
 * Checks how the DOSBox options of one catalog entry are located, parsed, rewritten and stored.
 * Name and program are hashed to a key, which names a folder in apps.d beside the catalog;
 * dosbox.conf and the captures live there. The fragment tests stay in memory: bytes go in through
 * FromBytes, setters change them, and ToBytes gives the result. The store tests use a scratch
 * folder to read, write, list and move such folders. Because the key depends on name and program,
 * editing either one changes the folder's place, so the folder has to be moved along.
 */
#include "core/EntryOptions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "WholeFile.h"

namespace fs = std::filesystem;

namespace {

// The keys are written out as literals because they name folders on disk: a change in the hashing
// would leave existing folders unfindable. The long case is 60 + 1 + 100 = 161 bytes, so the
// program part runs over two block borders.
TEST(EntryFolderKey, NameLineFeedAndProgramBytes) {
    EXPECT_EQ(EntryFolderKey("Doom", "C:\\DOS\\DOOM\\DOOM.EXE"), "f7170ad2e019e3a7");
    EXPECT_EQ(EntryFolderKey("Commander Keen", "/games/keen/KEEN1.EXE"), "f8a3fc492e6e0486");
    EXPECT_EQ(EntryFolderKey("", ""), "01ba4719c80b6fe9");
    // Name, line feed and program across SHA-256's 64-byte blocks.
    EXPECT_EQ(EntryFolderKey(std::string(60, 'n'), std::string(100, 'p')), "b33120991b9b2074");
    // Every byte counts: blanks at the ends, letter case, which side of the LF a byte is on.
    EXPECT_NE(EntryFolderKey("Doom ", "C:\\DOS\\DOOM\\DOOM.EXE"), EntryFolderKey("Doom", "C:\\DOS\\DOOM\\DOOM.EXE"));
    EXPECT_NE(EntryFolderKey("doom", "C:\\DOS\\DOOM\\DOOM.EXE"), EntryFolderKey("Doom", "C:\\DOS\\DOOM\\DOOM.EXE"));
    // The line feed between the parts tells these apart; simply joined, both would be "abc".
    EXPECT_NE(EntryFolderKey("ab", "c"), EntryFolderKey("a", "bc"));
}

// The catalog's own part of the path is kept as written, and the style decides only what is
// recognised as a separator and which one is added. So a Windows path with forward slashes gets
// backslashes after apps.d. In the Posix style a backslash is an ordinary character, which makes
// all of D:\x\apps.txt a file name and leaves a relative apps.d.
TEST(EntryFolderKey, FolderBesideTheCatalogFile) {
    const struct {
        std::string catalog;
        PathStyle style;
        std::string folder;
    } cases[] = {
        {"D:\\Quorvane\\apps.txt", PathStyle::Windows, "D:\\Quorvane\\apps.d\\f7170ad2e019e3a7\\"},
        {"D:/Quorvane/apps.txt", PathStyle::Windows, "D:/Quorvane/apps.d\\f7170ad2e019e3a7\\"},
        {"/home/u/.config/Velmora/Quorvane/apps.txt", PathStyle::Posix,
         "/home/u/.config/Velmora/Quorvane/apps.d/f7170ad2e019e3a7/"},
        {"/apps.txt", PathStyle::Posix, "/apps.d/f7170ad2e019e3a7/"},
        {"apps.txt", PathStyle::Posix, "apps.d/f7170ad2e019e3a7/"},
        {"D:\\x\\apps.txt", PathStyle::Posix, "apps.d/f7170ad2e019e3a7/"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EntryFolderFor(c.catalog, "Doom", "C:\\DOS\\DOOM\\DOOM.EXE", c.style), c.folder) << c.catalog;
    // Both functions take the folder with its closing separator and append the name; the captures
    // path comes back without one.
    EXPECT_EQ(OptionsFilePath("/q/apps.d/k/"), "/q/apps.d/k/dosbox.conf");
    EXPECT_EQ(CapturesFolderPath("/q/apps.d/k/"), "/q/apps.d/k/captures");
}

// A fragment as a person or another tool may write it: LF line ends, comments, letter case of
// DOSBox's own, quotes, a key given twice, sections given twice, a section the program does not know.
const std::string kHandWritten =
    "# options for Keen\n"
    "[Quorvane]\n"
    "name = Commander Keen\n"
    "program=/games/keen/KEEN1.EXE\n"
    "cd = \"/isos/keen 1.cue\" ; ; /isos/keen2.iso;\n"
    "floppy=\n"
    "dosbox=\"/opt/dosbox-x/dosbox-x\"\n"
    "future=kept\n"
    "\n"
    "[CPU]\n"
    "# cycles=max\n"
    "cycles = fixed 3000\n"
    "core=normal\n"
    "\n"
    "[autoexec]\n"
    "SET BLASTER=A220 I7 D1\n"
    "\n"
    "  LH MOUSE.COM\n"
    "[dosbox]\n"
    "memsize=8\n"
    "memsize=4\n"
    "[mystery]\n"
    "x = 1\n"
    "no key here\n"
    "[autoexec]\n"
    "% not a command\n"
    "ECHO second\n";

TEST(EntryOptionsFragment, ReadsWhatPeopleWrite) {
    const EntryOptions options = EntryOptions::FromBytes(kHandWritten);
    EXPECT_EQ(options.Name(), "Commander Keen");
    EXPECT_EQ(options.Program(), "/games/keen/KEEN1.EXE");
    EXPECT_EQ(options.Dosbox(), "/opt/dosbox-x/dosbox-x");
    // Value returns the text as it stands in the file, quotes included, while Dosbox takes them
    // off.
    EXPECT_EQ(options.Value("quorvane", "dosbox"), "\"/opt/dosbox-x/dosbox-x\"");
    // The list is split at semicolons, then blanks and quotes are stripped and empty pieces
    // dropped: the four separators' worth of text here leaves two images.
    EXPECT_EQ(options.CdImages(), (std::vector<std::string>{"/isos/keen 1.cue", "/isos/keen2.iso"}));
    EXPECT_TRUE(options.FloppyImages().empty());
    EXPECT_EQ(options.ProgramFolder(), "");
    // Section and key are looked up without regard to letter case: the file has [CPU] and cycles.
    EXPECT_EQ(options.Value("cpu", "CYCLES"), "fixed 3000");
    EXPECT_EQ(options.Value("dosbox", "memsize"), "4");  // as DOSBox reads it: the last one
    // A key with an empty value still counts as present, although the image list made from it is
    // empty.
    EXPECT_TRUE(options.HasKey("quorvane", "floppy"));
    EXPECT_FALSE(options.HasKey("cpu", "# cycles"));
    // Both [autoexec] sections are joined in file order. The blank line is dropped, but leading
    // blanks stay, and a line starting with % is passed on like the others.
    EXPECT_EQ(options.AutoexecLines(),
              (std::vector<std::string>{"SET BLASTER=A220 I7 D1", "  LH MOUSE.COM", "% not a command", "ECHO second"}));
    // The list leaves out [quorvane] and [autoexec], which have accessors of their own. It keeps
    // both memsize lines in order and the section names as spelt; a line without an equals sign is
    // skipped.
    EXPECT_EQ(options.Settings(), (std::vector<ConfigSetting>{{"CPU", "cycles", "fixed 3000"},
                                                             {"CPU", "core", "normal"},
                                                             {"dosbox", "memsize", "8"},
                                                             {"dosbox", "memsize", "4"},
                                                             {"mystery", "x", "1"}}));
    // Read and written back unchanged: the same lines, each ending with CR LF.
    std::string crlf;
    for (const char c : kHandWritten) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    EXPECT_EQ(options.ToBytes(), crlf);
}

// One edit of each kind is made on the same fragment, then the whole result is compared, so a
// change to an unrelated line would show as well. Rewritten lines lose the blanks around the
// equals sign, while the untouched "x = 1" keeps them.
TEST(EntryOptionsFragment, RewriteKeepsWhatItDoesNotKnow) {
    EntryOptions options = EntryOptions::FromBytes(kHandWritten);
    EXPECT_TRUE(options.SetValue("cpu", "cycles", "max"));           // replaced where it stands
    // The key keeps the file's spelling, memsize, and not the one passed in.
    EXPECT_TRUE(options.SetValue("dosbox", "MEMSIZE", "16"));        // the first kept, the later one removed
    EXPECT_TRUE(options.SetValue("cpu", "core", ""));                // empty: as in the base configuration
    // A line break inside a value would start a new line in the file, so CR LF becomes a single
    // blank: "486 x". The new line goes before the blank line that closes the section.
    EXPECT_TRUE(options.SetValue("cpu", "cputype", "486\r\nx"));     // added at the end of its section, one line
    EXPECT_TRUE(options.SetValue("sblaster", "sbtype", "sb16"));     // a new section at the end
    EXPECT_TRUE(options.SetValue("mixer", "rate", ""));              // nothing to remove
    // The blank item is left out, giving /isos/a.iso;/isos/b.iso without an empty piece between.
    options.SetCdImages({"/isos/a.iso", " ", "/isos/b.iso"});
    options.SetFloppyImages({"/floppies/disk1.img"});
    // An empty program removes the dosbox line altogether and does not leave "dosbox=" behind.
    options.SetDosbox("");
    options.SetProgramFolder("/games");
    // The new lines replace those of the first [autoexec], and the second one disappears with its
    // header; otherwise its old commands would still be read after the new ones. Empty lines are
    // dropped and a line feed becomes a blank.
    options.SetAutoexecLines({"SET X=1", "", "ECHO hi\nthere"});
    options.SetEntry("Keen", "/games/keen/KEEN1.EXE");
    EXPECT_EQ(options.ToBytes(),
              "# options for Keen\r\n"
              "[Quorvane]\r\n"
              "name=Keen\r\n"
              "program=/games/keen/KEEN1.EXE\r\n"
              "cd=/isos/a.iso;/isos/b.iso\r\n"
              "floppy=/floppies/disk1.img\r\n"
              "future=kept\r\n"
              "programfolder=/games\r\n"
              "\r\n"
              "[CPU]\r\n"
              "# cycles=max\r\n"
              "cycles=max\r\n"
              "cputype=486 x\r\n"
              "\r\n"
              "[autoexec]\r\n"
              "SET X=1\r\n"
              "ECHO hi there\r\n"
              "\r\n"
              "[dosbox]\r\n"
              "memsize=16\r\n"
              "[mystery]\r\n"
              "x = 1\r\n"
              "no key here\r\n"
              "\r\n"
              "[sblaster]\r\n"
              "sbtype=sb16\r\n");
}

TEST(EntryOptionsFragment, NewFileStartsWithItsEntry) {
    EntryOptions options;
    options.SetAutoexecLines({});  // nothing to hold: no section
    EXPECT_TRUE(options.SetValue("dosbox", "memsize", "8"));
    options.SetAutoexecLines({"SET GAME=1"});
    // Set last but written first: the entry's section goes in front of the sections that are
    // already there.
    options.SetEntry("Doom", "C:\\DOS\\DOOM\\DOOM.EXE");
    EXPECT_EQ(options.ToBytes(),
              "[quorvane]\r\nname=Doom\r\nprogram=C:\\DOS\\DOOM\\DOOM.EXE\r\n\r\n[dosbox]\r\nmemsize=8\r\n\r\n"
              "[autoexec]\r\nSET GAME=1\r\n");
}

// Lines before the first header belong to no section. A new [quorvane] put in front of them took
// them in, and a name= among them then won over the name just set.
TEST(EntryOptionsFragment, NewEntrySectionLeavesLinesBeforeAnyHeaderOutsideIt) {
    const struct {
        const char* bytes;
        const char* written;
    } cases[] = {
        {"# pasted\r\nname=Old\r\nx=1\r\n[cpu]\r\ncycles=max\r\n",
         "# pasted\r\nname=Old\r\nx=1\r\n[quorvane]\r\nname=Keen\r\nprogram=/games/KEEN1.EXE\r\n\r\n[cpu]\r\ncycles=max\r\n"},
        {"name=Old\r\n", "name=Old\r\n\r\n[quorvane]\r\nname=Keen\r\nprogram=/games/KEEN1.EXE\r\n"},
    };
    // In the first case the new section goes after the three loose lines and before [cpu]. The
    // second has no header at all, so the section is appended after a blank line. Either way
    // name=Old stays above the header and cannot win.
    for (const auto& c : cases) {
        EntryOptions options = EntryOptions::FromBytes(c.bytes);
        options.SetEntry("Keen", "/games/KEEN1.EXE");
        EXPECT_EQ(options.Name(), "Keen") << c.bytes;
        EXPECT_EQ(options.Value("quorvane", "x"), "") << c.bytes;
        EXPECT_EQ(options.ToBytes(), c.written) << c.bytes;
    }
}

// Written out, "a=b" would read back as key a, "[a" as a header, "#a" as a comment, and a line
// break would split the line. Blank names are refused as well. Unlike a line break in a value,
// which is turned into a blank, these make SetValue return false and leave the bytes as they were.
TEST(EntryOptionsFragment, RefusesNamesThatWouldReadBackOtherwise) {
    const struct {
        const char* section;
        const char* key;
    } cases[] = {{"", "a"}, {"cpu", ""}, {" ", " "}, {"c]pu", "a"}, {"cpu", "a=b"}, {"cpu", "[a"},
                 {"cpu", "#a"}, {"cpu", "%a"}, {"cpu\n", "a"}, {"cpu", "a\rb"}};
    for (const auto& c : cases) {
        EntryOptions options = EntryOptions::FromBytes("[cpu]\r\ncore=normal\r\n");
        EXPECT_FALSE(options.SetValue(c.section, c.key, "1")) << c.section << "/" << c.key;
        EXPECT_EQ(options.ToBytes(), "[cpu]\r\ncore=normal\r\n") << c.section << "/" << c.key;
    }
}

class EntryOptionsStore : public ::testing::Test {
protected:
    // The tests use only the path of apps.txt to find apps.d beside it; the catalog file itself is
    // never created.
    std::string Catalog() const { return (temp_ / "apps.txt").string(); }
    std::string Folder(const std::string& name, const std::string& program) const {
        return EntryFolderFor(Catalog(), name, program, PathStyle::Posix);
    }
    ScratchFolder temp_;
};

TEST_F(EntryOptionsStore, ReadWhatIsThere) {
    const std::string folder = Folder("Keen", "/games/KEEN1.EXE");
    StoredOptions stored = ReadEntryOptions(Catalog(), "Keen", "/games/KEEN1.EXE", PathStyle::Posix);
    EXPECT_EQ(stored.state, OptionsState::None);
    // The folder is filled in even when there are no options.
    EXPECT_EQ(stored.folder, folder);

    fs::create_directories(folder);  // a folder alone: options with nothing in them
    stored = ReadEntryOptions(Catalog(), "Keen", "/games/KEEN1.EXE", PathStyle::Posix);
    EXPECT_EQ(stored.state, OptionsState::Present);
    EXPECT_TRUE(stored.options.Lines().empty());

    Spit(folder + "dosbox.conf", "[dosbox]\nmemsize=8\n");
    stored = ReadEntryOptions(Catalog(), "Keen", "/games/KEEN1.EXE", PathStyle::Posix);
    EXPECT_EQ(stored.state, OptionsState::Present);
    EXPECT_EQ(stored.options.Value("dosbox", "memsize"), "8");

    fs::remove(folder + "dosbox.conf");
    // A directory under the file's name makes the read fail without relying on permissions, which
    // do not bind root. The state must then be Unreadable, so that a failed read is not taken for
    // an entry without options.
    fs::create_directories(folder + "dosbox.conf");
    stored = ReadEntryOptions(Catalog(), "Keen", "/games/KEEN1.EXE", PathStyle::Posix);
    EXPECT_EQ(stored.state, OptionsState::Unreadable);
    EXPECT_EQ(stored.errorText, "Is a directory");
}

// The game library's files in the folder are no options; anything else beside them is.
TEST_F(EntryOptionsStore, LibraryFilesAloneGiveNoOptions) {
    const std::string folder = Folder("Keen", "/games/KEEN1.EXE");
    fs::create_directories(folder);
    Spit(folder + "plays-host.txt", "2027-01-02T10:40:00Z 60\n");
    Spit(folder + "game.ini", "[game]\r\ngenre=Platform\r\n");
    Spit(folder + "running-host.txt", "2027-01-02T11:00:00Z 42\n");
    EXPECT_EQ(ReadEntryOptions(Catalog(), "Keen", "/games/KEEN1.EXE", PathStyle::Posix).state, OptionsState::None);
    // One file outside the library's own is enough to turn the same folder from None to Present,
    // though it still has no dosbox.conf.
    Spit(folder + "cover.png", "png");
    EXPECT_EQ(ReadEntryOptions(Catalog(), "Keen", "/games/KEEN1.EXE", PathStyle::Posix).state, OptionsState::Present);
}

TEST_F(EntryOptionsStore, WriteMakesTheFolderAndNamesTheEntry) {
    // The name in these options belongs to another entry and the program is absent. Writing sets
    // both from the arguments, so the file agrees with the key of the folder it lies in.
    EntryOptions options = EntryOptions::FromBytes("[quorvane]\r\nname=someone else\r\n[cpu]\r\ncycles=max\r\n");
    std::error_code ec;
    ASSERT_TRUE(WriteEntryOptions(Catalog(), "Keen", "/games/KEEN1.EXE", options, ec, PathStyle::Posix)) << ec.message();
    const std::string file = Folder("Keen", "/games/KEEN1.EXE") + "dosbox.conf";
    EXPECT_EQ(Slurp(file), "[quorvane]\r\nname=Keen\r\nprogram=/games/KEEN1.EXE\r\n[cpu]\r\ncycles=max\r\n");
    EXPECT_EQ(StoredEntryKeys(Catalog(), PathStyle::Posix), std::set<std::string>{EntryFolderKey("Keen", "/games/KEEN1.EXE")});

    // A file the user made read-only is never replaced.
    fs::permissions(file, fs::perms::owner_read, fs::perm_options::replace);
    // Empty options are passed so that an overwrite would show in the comparison below.
    EXPECT_FALSE(WriteEntryOptions(Catalog(), "Keen", "/games/KEEN1.EXE", EntryOptions(), ec, PathStyle::Posix));
    EXPECT_EQ(ec, std::errc::permission_denied);
    EXPECT_EQ(Slurp(file), "[quorvane]\r\nname=Keen\r\nprogram=/games/KEEN1.EXE\r\n[cpu]\r\ncycles=max\r\n");

    // Where apps.d cannot be a folder nothing is written.
    ScratchFolder other;
    // A plain file named apps.d keeps the folder from being created. The test asks only that some
    // error is set, not which one.
    Spit(other / "apps.d", "a file");
    EXPECT_FALSE(WriteEntryOptions((other / "apps.txt").string(), "Keen", "/games/KEEN1.EXE", EntryOptions(), ec,
                                   PathStyle::Posix));
    EXPECT_TRUE(ec);
}

// A listed key must be a folder with a name of exactly 16 characters: 5 and 17 are passed over,
// and so is a plain file whose name has the right length.
TEST_F(EntryOptionsStore, OnlyKeyFoldersAreListed) {
    for (const char* name : {"0123456789abcdef", "short", "0123456789abcdef0"}) fs::create_directories(temp_ / "apps.d" / name);
    Spit(temp_ / "apps.d" / "fedcba9876543210", "a file");
    EXPECT_EQ(StoredEntryKeys(Catalog(), PathStyle::Posix), std::set<std::string>{"0123456789abcdef"});
    // Without an apps.d folder the result is an empty set, not an error.
    EXPECT_TRUE(StoredEntryKeys((temp_ / "none" / "apps.txt").string(), PathStyle::Posix).empty());
}

// The steps build on each other: one folder goes from oldFolder to renamed and at last to moved,
// and each refused move must leave it in place for the next step.
TEST_F(EntryOptionsStore, EditMovesTheFolderWithTheEntry) {
    const std::string oldFolder = Folder("Keen", "/games/KEEN1.EXE");
    const std::string renamed = Folder("Keen 1", "/games/KEEN1.EXE");
    const std::string moved = Folder("Keen 1", "/other/KEEN1.EXE");
    const std::string original = "# mine\r\n[quorvane]\r\nname=Keen\r\nprogram=/games/KEEN1.EXE\r\nx=y\r\n";

    // No folder: nothing moves; the same key: nothing to do.
    EntryFolderMove result = MoveEntryFolder(Catalog(), "Keen", "/games/KEEN1.EXE", "Keen 1", "/games/KEEN1.EXE",
                                                 PathStyle::Posix);
    EXPECT_EQ(result.outcome, EntryFolderMove::NoFolder);
    fs::create_directories(oldFolder + "captures");
    Spit(oldFolder + "dosbox.conf", original);
    Spit(oldFolder + "captures/keen_000.png", "png");
    result = MoveEntryFolder(Catalog(), "Keen", "/games/KEEN1.EXE", "Keen", "/games/KEEN1.EXE", PathStyle::Posix);
    EXPECT_EQ(result.outcome, EntryFolderMove::Unchanged);
    EXPECT_EQ(Slurp(oldFolder + "dosbox.conf"), original);

    // A new name: the folder with everything in it moves, and its file names the entry anew.
    result = MoveEntryFolder(Catalog(), "Keen", "/games/KEEN1.EXE", "Keen 1", "/games/KEEN1.EXE", PathStyle::Posix);
    EXPECT_EQ(result.outcome, EntryFolderMove::Moved);
    EXPECT_EQ(result.from, oldFolder);
    EXPECT_EQ(result.to, renamed);
    EXPECT_EQ(result.errorText, "");
    EXPECT_FALSE(fs::exists(oldFolder));
    // Only the name line differs from the original; the comment above the section and the unknown
    // key x come through.
    EXPECT_EQ(Slurp(renamed + "dosbox.conf"), "# mine\r\n[quorvane]\r\nname=Keen 1\r\nprogram=/games/KEEN1.EXE\r\nx=y\r\n");
    EXPECT_EQ(Slurp(renamed + "captures/keen_000.png"), "png");

    // A new program path, to a key that has a folder already: neither is touched.
    fs::create_directories(moved);
    Spit(moved + "dosbox.conf", "theirs\r\n");
    result = MoveEntryFolder(Catalog(), "Keen 1", "/games/KEEN1.EXE", "Keen 1", "/other/KEEN1.EXE", PathStyle::Posix);
    EXPECT_EQ(result.outcome, EntryFolderMove::TargetExists);
    EXPECT_EQ(Slurp(moved + "dosbox.conf"), "theirs\r\n");
    EXPECT_TRUE(fs::exists(renamed + "dosbox.conf"));

    // A file or a dangling link in the way counts as taken as well.
    fs::remove_all(moved);
    // The closing slash is cut off because with it the path would mean what the link points to,
    // not the link itself. As the target does not exist, a check that follows links would report
    // the place as free.
    fs::create_symlink(temp_ / "nowhere", moved.substr(0, moved.size() - 1));
    result = MoveEntryFolder(Catalog(), "Keen 1", "/games/KEEN1.EXE", "Keen 1", "/other/KEEN1.EXE", PathStyle::Posix);
    EXPECT_EQ(result.outcome, EntryFolderMove::TargetExists);
    EXPECT_TRUE(fs::exists(renamed + "dosbox.conf"));

    // A folder without a file moves as it is.
    fs::remove(moved.substr(0, moved.size() - 1));
    fs::remove(renamed + "dosbox.conf");
    result = MoveEntryFolder(Catalog(), "Keen 1", "/games/KEEN1.EXE", "Keen 1", "/other/KEEN1.EXE", PathStyle::Posix);
    EXPECT_EQ(result.outcome, EntryFolderMove::Moved);
    // The move does not create a dosbox.conf just to record the new program path.
    EXPECT_FALSE(fs::exists(moved + "dosbox.conf"));
    EXPECT_TRUE(fs::exists(moved + "captures/keen_000.png"));
}

}  // namespace
