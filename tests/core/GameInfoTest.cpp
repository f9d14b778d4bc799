/*
 * Checks the details file of an entry, first as plain text and then on disk. The GameInfoFile
 * tests pass strings through GameInfoFromBytes and GameInfoToBytes and pin the parsed values as
 * well as the exact bytes written. The GameInfoStore tests work on a scratch catalog, where the
 * entry's folder follows from catalog, name and program. A write takes the old content as input,
 * so that lines it does not understand or need not change survive it.
 */
#include "core/GameInfo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "WholeFile.h"

#include "core/EntryOptions.h"

namespace fs = std::filesystem;

namespace {

// A file as another program or a person may write it: LF line ends, comments, keys in other
// letter cases, a key given twice, values it cannot read, a key and a section it does not know.
const std::string kHandWritten =
    "# details kept by hand\n"
    "[Game]\n"
    "Name = Commander Keen\n"
    "program=/games/keen/KEEN1.EXE\n"
    "genre = Platform \n"
    "year=199\n"
    "developer=id Software\n"
    "tags=shareware;ega\n"
    "rating=3\n"
    "rating=4\n"
    "notes=Level 2:\\n  secret exit\\\\left\\tside\n"
    "\n"
    "[other tool]\n"
    "genre=not ours\n"
    "favourite=1\n";

// Section and key names match in any letter case, so "[Game]" and "Name" are read like "[game]"
// and "name", and blanks around the equals sign and the value fall away.
TEST(GameInfoFile, ReadsWhatPeopleWrite) {
    const GameInfo info = GameInfoFromBytes(kHandWritten);
    EXPECT_EQ(info.name, "Commander Keen");
    EXPECT_EQ(info.program, "/games/keen/KEEN1.EXE");
    EXPECT_EQ(info.genre, "Platform");
    EXPECT_EQ(info.year, 0);  // not four digits
    EXPECT_EQ(info.developer, "id Software");
    EXPECT_EQ(info.publisher, "");
    EXPECT_EQ(info.rating, 4);  // the last counts
    EXPECT_FALSE(info.favourite);  // another section's key
    // Backslash n becomes a line break and a doubled backslash a single one; backslash t is no
    // escape here and stays two characters.
    EXPECT_EQ(info.notes, "Level 2:\n  secret exit\\left\\tside");
}

// The whole output is compared, because order counts too: kept lines stay in place, and new keys
// go after the section's last line, before the blank line that parts it from the next section.
// Every line ends in CRLF although the input had LF.
TEST(GameInfoFile, RewriteChangesOnlyTheChangedKeys) {
    GameInfo info = GameInfoFromBytes(kHandWritten);
    info.genre = "Platform";           // unchanged: the line keeps its blanks
    info.developer = "";               // removed
    // The CR LF pair becomes one blank, not two; a raw line break would split the value over two
    // lines of the file.
    info.publisher = "Apogee\r\nSoftware";  // added, on one line
    info.rating = 5;                   // the first copy set, the later one removed
    // The favourite=1 under [other tool] does not count as already there, so the key is added to
    // the game section and the other one stays.
    info.favourite = true;
    info.series = " Keen ";
    EXPECT_EQ(GameInfoToBytes(info, kHandWritten),
              "# details kept by hand\r\n"
              "[Game]\r\n"
              "Name = Commander Keen\r\n"
              "program=/games/keen/KEEN1.EXE\r\n"
              "genre = Platform \r\n"
              "year=199\r\n"  // unreadable and not changed: kept as another program wrote it
              "tags=shareware;ega\r\n"
              "rating=5\r\n"
              "notes=Level 2:\\n  secret exit\\\\left\\tside\r\n"
              "publisher=Apogee Software\r\n"
              "series=Keen\r\n"
              "favourite=1\r\n"
              "\r\n"
              "[other tool]\r\n"
              "genre=not ours\r\n"
              "favourite=1\r\n");
}

// Keys at their default, here genre, rating and favourite among others, are left out of a new
// file.
TEST(GameInfoFile, NewFileAndFileWithoutTheSection) {
    GameInfo info;
    info.name = "Doom";
    info.program = "C:\\DOOM\\DOOM.EXE";
    info.year = 1993;
    info.notes = "a\nb";
    EXPECT_EQ(GameInfoToBytes(info), "[game]\r\nname=Doom\r\nprogram=C:\\DOOM\\DOOM.EXE\r\nyear=1993\r\nnotes=a\\nb\r\n");
    // Lines before any header stay outside the new section, which goes to the end.
    const std::string loose = "genre=loose\n[x]\ny=1";
    // The old text ends without a line end: "y=1" is given one, then a blank line, then the new
    // section.
    const std::string written = GameInfoToBytes(info, loose);
    EXPECT_EQ(written, "genre=loose\r\n[x]\r\ny=1\r\n\r\n[game]\r\nname=Doom\r\nprogram=C:\\DOOM\\DOOM.EXE\r\n"
                       "year=1993\r\nnotes=a\\nb\r\n");
    // The loose genre line stands before any header, so it must not come back as the genre.
    EXPECT_EQ(GameInfoFromBytes(written), info);
}

// A year needs four digits and no leading zero, a rating is a single digit from 1 to 5, and only 1
// sets the favourite. Anything else reads as 0 or false, the same as a missing key.
TEST(GameInfoFile, ValuesOutOfRange) {
    const struct {
        const char* line;
        int year;
        int rating;
        bool favourite;
    } cases[] = {
        {"year=1991", 1991, 0, false},  {"year= 2003 ", 2003, 0, false}, {"year=0999", 0, 0, false},
        {"year=19911", 0, 0, false},    {"year=199x", 0, 0, false},     {"year=-991", 0, 0, false},
        {"rating=1", 0, 1, false},      {"rating=5", 0, 5, false},      {"rating=0", 0, 0, false},
        {"rating=6", 0, 0, false},      {"rating=05", 0, 0, false},     {"rating=3.5", 0, 0, false},
        {"favourite=1", 0, 0, true},    {"FAVOURITE = 1", 0, 0, true},  {"favourite=0", 0, 0, false},
        {"favourite=yes", 0, 0, false}, {"favourite=", 0, 0, false},
    };
    for (const auto& c : cases) {
        // The tested line has no line end, so this also covers a last line that just stops.
        const GameInfo info = GameInfoFromBytes(std::string("[game]\n") + c.line);
        EXPECT_EQ(info.year, c.year) << c.line;
        EXPECT_EQ(info.rating, c.rating) << c.line;
        EXPECT_EQ(info.favourite, c.favourite) << c.line;
    }
    // What a write cannot keep is none.
    GameInfo info;
    info.year = 999;
    info.rating = 6;
    EXPECT_EQ(GameInfoFromBytes(GameInfoToBytes(info)), GameInfo());
    // With nothing left to keep, not even the section header is written.
    info.year = 10000;
    info.rating = -1;
    EXPECT_EQ(GameInfoToBytes(info), "");
}

// Each row is checked in both directions. Backslashes must be doubled, or a typed backslash
// followed by n would come back as a line break. Two backslashes and a break thus become four
// backslashes, then backslash n.
TEST(GameInfoFile, NotesWithLineBreaksAndBackslashes) {
    const struct {
        std::string notes;
        std::string escaped;
    } cases[] = {
        {"one\ntwo", "one\\ntwo"},
        {"dos\r\nline", "dos\\r\\nline"},
        {"C:\\GAMES\\NEW", "C:\\\\GAMES\\\\NEW"},
        {"a literal \\n", "a literal \\\\n"},
        {"ends with \\", "ends with \\\\"},
        {"\\\\\n", "\\\\\\\\\\n"},
        {"\ttabbed\x01", "\ttabbed\x01"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EscapeNotes(c.notes), c.escaped) << c.notes;
        EXPECT_EQ(UnescapeNotes(c.escaped), c.notes) << c.escaped;
        GameInfo info;
        info.notes = "x" + c.notes + "x";  // blanks at the ends are trimmed
        EXPECT_EQ(GameInfoFromBytes(GameInfoToBytes(info)).notes, info.notes) << c.notes;
    }
    // Any other backslash, and one at the end, stands for itself.
    EXPECT_EQ(UnescapeNotes("\\t\\x\\"), "\\t\\x\\");
    // Line breaks and blanks around the notes as a whole are trimmed, inside they stay.
    GameInfo info;
    info.notes = "\n  first\n\n  second  \r\n";
    // The break and blanks before "first" and after "second" go, while the empty line and the two
    // blanks before "second" stay.
    EXPECT_EQ(GameInfoFromBytes(GameInfoToBytes(info)).notes, "first\n\n  second");
}

// The order of the fields matters: members are initialised as declared, and catalog needs scratch,
// folder needs catalog. The name and program given here must be those the tests pass to
// ReadGameInfo and WriteGameInfo, or folder would not be the one those calls use.
class GameInfoStore : public ::testing::Test {
protected:
    ScratchFolder scratch;
    std::string catalog = (scratch / "apps.txt").string();
    std::string folder = EntryFolderFor(catalog, "Keen", "/games/keen/KEEN1.EXE", PathStyle::Posix);
};

// A missing folder and a folder without the file both count as None, not as an error.
TEST_F(GameInfoStore, ReadWriteAndWhoseItIs) {
    EXPECT_EQ(ReadGameInfo(catalog, "Keen", "/games/keen/KEEN1.EXE").state, GameInfoState::None);
    fs::create_directories(folder);
    EXPECT_EQ(ReadGameInfo(catalog, "Keen", "/games/keen/KEEN1.EXE").state, GameInfoState::None);
    GameInfo info;
    // The name in the details is ignored: whose the file is comes from the name and program
    // arguments, so the file says Keen.
    info.name = "someone else";
    info.genre = "Platform";
    info.favourite = true;
    std::error_code ec;
    ASSERT_TRUE(WriteGameInfo(catalog, "Keen", "/games/keen/KEEN1.EXE", info, ec)) << ec.message();
    EXPECT_EQ(Slurp(GameInfoFilePath(folder)),
              "[game]\r\nname=Keen\r\nprogram=/games/keen/KEEN1.EXE\r\ngenre=Platform\r\nfavourite=1\r\n");
    const StoredGameInfo stored = ReadGameInfo(catalog, "Keen", "/games/keen/KEEN1.EXE");
    EXPECT_EQ(stored.state, GameInfoState::Present);
    EXPECT_EQ(stored.folder, folder);
    EXPECT_EQ(stored.info.name, "Keen");
    EXPECT_EQ(stored.info.genre, "Platform");
}

// A rewrite would turn the line ends into CRLF, so finding the LF text again shows that equal
// details cause no change at all.
TEST_F(GameInfoStore, UnchangedDetailsLeaveTheFileAlone) {
    fs::create_directories(folder);
    const std::string lf = "[game]\nname=Keen\nprogram=/games/keen/KEEN1.EXE\ngenre=Platform\n";
    Spit(GameInfoFilePath(folder), lf);
    std::error_code ec;
    ASSERT_TRUE(WriteGameInfo(catalog, "Keen", "/games/keen/KEEN1.EXE", GameInfoFromBytes(lf), ec));
    EXPECT_EQ(Slurp(GameInfoFilePath(folder)), lf);
}

TEST_F(GameInfoStore, UnreadableFileIsNeverReplaced) {
    // A folder in the place of the details file makes it something that exists but cannot be read.
    // The folder inside it shows afterwards that nothing was cleared away.
    fs::create_directories(fs::path(GameInfoFilePath(folder)) / "inside");
    const StoredGameInfo stored = ReadGameInfo(catalog, "Keen", "/games/keen/KEEN1.EXE");
    EXPECT_EQ(stored.state, GameInfoState::Unreadable);
    EXPECT_FALSE(stored.errorText.empty());
    std::error_code ec;
    // The old lines cannot be read and so could not be kept; the write therefore fails and reports
    // through ec.
    EXPECT_FALSE(WriteGameInfo(catalog, "Keen", "/games/keen/KEEN1.EXE", GameInfo(), ec));
    EXPECT_TRUE(ec);
    EXPECT_TRUE(fs::is_directory(fs::path(GameInfoFilePath(folder)) / "inside"));
    // The result is an error text, and an empty one would mean success.
    EXPECT_FALSE(RenameGameInfoEntry(folder, "Keen 2", "/k").empty());
}

// Both files in the folder carry the name and program, so a move has to update both. The year
// "soon" reads as 0, which equals the unchanged value, and so its line is kept as written.
TEST_F(GameInfoStore, DetailsFollowTheMovedFolder) {
    fs::create_directories(folder);
    Spit(GameInfoFilePath(folder), "; by hand\n[game]\nname=Keen\nprogram=/games/keen/KEEN1.EXE\nyear=soon\n");
    Spit(OptionsFilePath(folder), "[quorvane]\nname=Keen\nprogram=/games/keen/KEEN1.EXE\n");
    const EntryFolderMove move =
        MoveEntryFolder(catalog, "Keen", "/games/keen/KEEN1.EXE", "Keen 4", "/games/keen/KEEN4.EXE", PathStyle::Posix);
    ASSERT_EQ(move.outcome, EntryFolderMove::Moved);
    EXPECT_EQ(move.errorText, "");
    // Only whose it is changes: the year the program cannot read stays.
    EXPECT_EQ(Slurp(GameInfoFilePath(move.to)),
              "; by hand\r\n[game]\r\nname=Keen 4\r\nprogram=/games/keen/KEEN4.EXE\r\nyear=soon\r\n");
    EXPECT_EQ(EntryOptions::FromBytes(Slurp(OptionsFilePath(move.to))).Name(), "Keen 4");
    // A folder without the file gets none.
    EXPECT_EQ(RenameGameInfoEntry(scratch.folder("empty"), "x", "y"), "");
    EXPECT_FALSE(fs::exists(scratch / "empty" / "game.ini"));
}

}  // namespace
