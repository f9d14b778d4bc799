// Unpacking games' archives: the formats, the folder a game gets, names as letters and renamed,
// every hostile entry refused with nothing written, damaged and encrypted archives, the size
// guard, cancel, a crash's leftovers, and an archive of one CD image.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "ArchiveMaker.h"
#include "WholeFile.h"
#include "core/ArchiveUnpack.h"
#include "core/EntryOptions.h"
#include "core/ProgramScan.h"

namespace {

namespace fs = std::filesystem;
using archive_test::Item;

// Every path below the folder, "/" separated, folders with a final "/", links as "name -> target".
std::set<std::string> Tree(const fs::path& root) {
    // Through the error code a folder that does not exist gives an empty set instead of an
    // exception.
    std::set<std::string> found;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
        std::string rel = it->path().lexically_relative(root).generic_string();
        // Links are tested first because is_directory() follows them, and a link to a folder would
        // be listed as a folder. The iterator itself does not enter linked folders, so a link to a
        // parent causes no endless walk.
        if (it->is_symlink()) rel += " -> " + fs::read_symlink(it->path()).string();
        else if (it->is_directory()) rel += "/";
        found.insert(rel);
    }
    return found;
}

// Runs an unpacking that is not cancelled and reports no progress; the test of cancelling calls
// UnpackArchive itself.
UnpackResult Unpack(const fs::path& archive, const fs::path& games, const UnpackOptions& options = {}) {
    const std::atomic<bool> cancel = false;
    return UnpackArchive(archive.string(), games.string(), options, cancel);
}

// A game packed in one top folder. The data file is big enough to fill most of an uncompressed
// archive, which the test of damaged archives relies on.
const std::vector<Item> kGame = {
    {"KEEN/", "", Item::Folder},
    {"KEEN/KEEN.EXE", "MZ keen"},
    {"KEEN/DATA/LEVEL1.DAT", std::string(70000, 'L')},
};

TEST(ArchiveUnpack, EachFormatGivesTheTopFolderContentsInAFolderNamedAfterTheArchive) {
    for (const char* format : {"zip", "7z", "tar.gz", "tar.xz"}) {
        SCOPED_TRACE(format);
        // A new scratch folder for each format, as the game's folder has the same name each time
        // and a second one would get a number.
        ScratchFolder scratch;
        const fs::path archive = scratch / (std::string("Commander Keen.") + format);
        archive_test::WriteArchive(archive, format, kGame);
        const UnpackResult result = Unpack(archive, scratch / "games");
        ASSERT_EQ(result.outcome, UnpackOutcome::Installed) << result.message;
        // Both parts of a double ending must go: "Commander Keen.tar.gz" gives "Commander Keen".
        EXPECT_EQ(result.folder, (scratch / "games" / "Commander Keen").string());
        // KEEN/ does not appear: a single top folder is dropped and its contents move up into the
        // game's folder.
        EXPECT_EQ(Tree(result.folder), (std::set<std::string>{"KEEN.EXE", "DATA/", "DATA/LEVEL1.DAT"}));
        EXPECT_EQ(Slurp(fs::path(result.folder) / "DATA/LEVEL1.DAT"), kGame[2].content);
        // The archive's times, so that a game's files keep their dates.
        EXPECT_LT(fs::last_write_time(fs::path(result.folder) / "KEEN.EXE"), fs::last_write_time(archive));
        // Only the game's folder: no hidden folder stays.
        EXPECT_EQ(Tree(scratch / "games").size(), 4u);
    }
}

TEST(ArchiveUnpack, ATakenNameGetsANumberAndSeveralTopEntriesStayAsTheyAre) {
    ScratchFolder scratch;
    const fs::path archive = scratch / "Game.tar.gz";
    archive_test::WriteArchive(archive, "tar.gz", {{"GAME.EXE", "MZ"}, {"README.TXT", "hi"}});
    fs::create_directories(scratch / "games" / "Game");  // an empty folder of that name is kept too
    // The empty folder already holds the plain name, so the first unpacking gets number 2 and the
    // second, of the same archive, number 3.
    const UnpackResult first = Unpack(archive, scratch / "games");
    const UnpackResult second = Unpack(archive, scratch / "games");
    ASSERT_EQ(first.outcome, UnpackOutcome::Installed) << first.message;
    ASSERT_EQ(second.outcome, UnpackOutcome::Installed) << second.message;
    EXPECT_EQ(first.folder, (scratch / "games" / "Game (2)").string());
    EXPECT_EQ(second.folder, (scratch / "games" / "Game (3)").string());
    // With two entries at the top there is no single folder to drop, so both files lie directly in
    // the game's folder.
    EXPECT_EQ(Tree(first.folder), (std::set<std::string>{"GAME.EXE", "README.TXT"}));
    EXPECT_TRUE(fs::is_empty(scratch / "games" / "Game"));
}

TEST(ArchiveUnpack, OldDosNamesAreShownAsLettersAndUtf8NamesStay) {
    ScratchFolder scratch;
    const fs::path archive = scratch / "dos.zip";
    // "ÄPFEL.EXE" and "Ç\\É.TXT" in code page 437, the second with DOS's backslash.
    archive_test::WriteDosZip(archive, {{"\x8E" "PFEL.EXE", "MZ"}, {"\x80\\\x90.TXT", "t"}, {"caf\xC3\xA9.txt", "u"}});
    const UnpackResult result = Unpack(archive, scratch / "games");
    ASSERT_EQ(result.outcome, UnpackOutcome::Installed) << result.message;
    // In UTF-8, byte 8E becomes C3 84 (Ä), 80 becomes C3 87 (Ç) and 90 becomes C3 89 (É). The
    // backslash parts a folder from its file.
    EXPECT_EQ(Tree(result.folder), (std::set<std::string>{"\xC3\x84PFEL.EXE", "\xC3\x87/", "\xC3\x87/\xC3\x89.TXT",
                                                          "caf\xC3\xA9.txt"}));
    // Signs beyond the accented letters are mapped as well: B0 is a shaded block, E1 is ß and FE a
    // black square.
    EXPECT_EQ(NameAsLetters("\xB0\xE1\xFE"), "\xE2\x96\x91\xC3\x9F\xE2\x96\xA0");
}

TEST(ArchiveUnpack, NamesTheDiskCannotHoldOrThatAreTakenAreRenamedNeverDropped) {
    ScratchFolder scratch;
    const fs::path archive = scratch / "odd.tar";
    // At 304 bytes the name is longer than the 255 that common file systems allow.
    const std::string longName = std::string(300, 'N') + ".DAT";
    // Three kinds of trouble: the same name twice, a name used both as a file and as a folder, and
    // names with a control character or too many bytes.
    archive_test::WriteArchive(archive, "tar",
                               {{"A.TXT", "first"}, {"A.TXT", "second"}, {"X", "a file"}, {"X/INNER.TXT", "inner"},
                                {"BELL\x07.TXT", "b"}, {longName, "long"}});
    const UnpackResult result = Unpack(archive, scratch / "games");
    ASSERT_EQ(result.outcome, UnpackOutcome::Installed) << result.message;
    const fs::path root = result.folder;
    // Whichever entry comes first keeps its name. The long name is cut in front of its ending, 251
    // + 4 = 255 bytes, so the file type still shows, and the control character becomes an
    // underscore.
    EXPECT_EQ(Tree(root), (std::set<std::string>{"A.TXT", "A (2).TXT", "X", "X (2)/", "X (2)/INNER.TXT", "BELL_.TXT",
                                                 std::string(251, 'N') + ".DAT"}));
    EXPECT_EQ(Slurp(root / "A.TXT"), "first");
    EXPECT_EQ(Slurp(root / "A (2).TXT"), "second");
    // The four are the second A.TXT, the entry below X, the name with the control character and
    // the long one.
    EXPECT_EQ(result.renamed.size(), 4u);
}

// One kind of entry that must be refused. The words in what also become the test's name, so they
// may hold just letters, digits and blanks and must differ from case to case.
struct HostileCase {
    const char* what;
    std::vector<Item> items;
};

class HostileArchive : public testing::TestWithParam<HostileCase> {};

TEST_P(HostileArchive, IsRefusedWithNothingWritten) {
    ScratchFolder scratch;
    const fs::path archive = scratch / "evil.tar";
    // A harmless file comes first, so the test also shows that entries ahead of the bad one are
    // not left on the disk.
    std::vector<Item> items = {{"GAME/GAME.EXE", "MZ"}};
    items.insert(items.end(), GetParam().items.begin(), GetParam().items.end());
    archive_test::WriteArchive(archive, "tar", items);
    const UnpackResult result = Unpack(archive, scratch / "games");
    EXPECT_EQ(result.outcome, UnpackOutcome::Refused) << result.message;
    EXPECT_NE(result.message.find("not installed"), std::string::npos);
    // Stricter than for damaged archives: the games folder must not even have been created, and
    // the scratch folder holds the archive alone.
    EXPECT_FALSE(fs::exists(scratch / "games"));
    EXPECT_EQ(Tree(scratch.path()), (std::set<std::string>{"evil.tar"}));
    // The same bytes in memory, as the fuzz target checks them.
    EXPECT_EQ(CheckArchiveBytes(Slurp(archive)).outcome, UnpackOutcome::Refused);
}

// The less plain cases: "GAME/../../evil.txt" goes one level down and two up, so it ends above the
// root. In "link through a link", here/.. reads as GAME itself, but as here points to GAME,
// following it leads to GAME's parent. The late hard link names a file that comes after it, so
// there is nothing yet to link to.
INSTANTIATE_TEST_SUITE_P(
    Entries, HostileArchive,
    testing::Values(HostileCase{"dot dot", {{"../evil.txt", "x"}}},
                    HostileCase{"dot dot inside", {{"GAME/../../evil.txt", "x"}}},
                    HostileCase{"backslash dot dot", {{"..\\evil.txt", "x"}}},
                    HostileCase{"absolute", {{"/tmp/evil.txt", "x"}}},
                    HostileCase{"drive letter", {{"C:\\EVIL.TXT", "x"}}},
                    HostileCase{"link up", {{"GAME/out", "", Item::Link, "../../.."}}},
                    HostileCase{"link absolute", {{"GAME/etc", "", Item::Link, "/etc"}}},
                    HostileCase{"link through a link", {{"GAME/here", "", Item::Link, "."}, {"GAME/up", "", Item::Link, "here/.."}}},
                    HostileCase{"hard link out", {{"GAME/passwd", "", Item::HardLink, "/etc/passwd"}}},
                    HostileCase{"hard link to nothing before", {{"GAME/copy", "", Item::HardLink, "GAME/LATER.EXE"}, {"GAME/LATER.EXE", "MZ"}}},
                    HostileCase{"device", {{"GAME/tty", "", Item::Device}}}),
    [](const testing::TestParamInfo<HostileCase>& info) {
        // GoogleTest allows no blanks in the names of parameterised tests, so "dot dot inside"
        // becomes "dot_dot_inside".
        std::string name = info.param.what;
        for (char& c : name)
            if (c == ' ') c = '_';
        return name;
    });

TEST(ArchiveUnpack, LinksInsideTheFolderAreKept) {
    ScratchFolder scratch;
    const fs::path archive = scratch / "links.tar";
    // The two targets are read differently: that of the symbolic link starts from the link's own
    // folder, SUB, so "../GAME.EXE" climbs to the top and stays inside, while that of the hard
    // link is a path from the archive's root.
    archive_test::WriteArchive(archive, "tar",
                               {{"GAME.EXE", "MZ"}, {"SUB/START", "", Item::Link, "../GAME.EXE"},
                                {"SUB/COPY.EXE", "", Item::HardLink, "GAME.EXE"}});
    const UnpackResult result = Unpack(archive, scratch / "games");
    ASSERT_EQ(result.outcome, UnpackOutcome::Installed) << result.message;
    // The symbolic link keeps its target as written; the hard link looks like an ordinary file.
    EXPECT_EQ(Tree(result.folder), (std::set<std::string>{"GAME.EXE", "SUB/", "SUB/START -> ../GAME.EXE", "SUB/COPY.EXE"}));
    EXPECT_EQ(Slurp(fs::path(result.folder) / "SUB/COPY.EXE"), "MZ");
}

TEST(ArchiveUnpack, DamagedAndEncryptedArchivesSaySoAndLeaveNothing) {
    ScratchFolder scratch;
    // Stored without compression, so the bytes of LEVEL1.DAT lie in the archive as they are and
    // make up most of its length.
    archive_test::WriteArchive(scratch / "whole.zip", "zip", kGame, "zip:compression=store");
    const std::string whole = Slurp(scratch / "whole.zip");
    // The second half held the central directory, which a ZIP has at its end.
    Spit(scratch / "truncated.zip", whole.substr(0, whole.size() / 2));
    std::string flipped = whole;
    flipped[flipped.size() / 2] ^= 0x55;  // inside LEVEL1.DAT: its CRC no longer matches
    Spit(scratch / "corrupt.zip", flipped);
    Spit(scratch / "text.zip", "this is no archive\n");
    archive_test::WriteArchive(scratch / "locked.zip", "zip", kGame, "zip:encryption=zipcrypt", "secret");
    struct Case {
        const char* file;
        UnpackOutcome outcome;
        const char* says;
    };
    // All four files end in .zip, so the verdict has to come from what is inside. Plain text
    // counts as damaged too, but the message tells it apart from a broken archive.
    for (const Case& c : {Case{"truncated.zip", UnpackOutcome::Damaged, "damaged"},
                          Case{"corrupt.zip", UnpackOutcome::Damaged, "damaged"},
                          Case{"text.zip", UnpackOutcome::Damaged, "no archive"},
                          Case{"locked.zip", UnpackOutcome::Encrypted, "password"}}) {
        SCOPED_TRACE(c.file);
        const UnpackResult result = Unpack(scratch / c.file, scratch / "games");
        EXPECT_EQ(result.outcome, c.outcome) << result.message;
        EXPECT_NE(result.message.find(c.says), std::string::npos) << result.message;
        // Such faults may show up only once unpacking has begun, so the games folder may exist,
        // but nothing may be left in it.
        EXPECT_TRUE(!fs::exists(scratch / "games") || fs::is_empty(scratch / "games"));
    }
}

TEST(ArchiveUnpack, ABombAsksFirstAndUnpacksOnceAllowed) {
    ScratchFolder scratch;
    const fs::path archive = scratch / "bomb.tar.xz";
    // 32 MiB of zeros, which xz packs to a tiny file.
    archive_test::WriteArchive(archive, "tar.xz", {{"ZERO.BIN", std::string(32 << 20, '\0')}});
    // Makes sure the archive is what the test needs: 33554432 / 1000 is 33554, so a smaller file
    // unpacks to more than a thousand times its size.
    ASSERT_LT(fs::file_size(archive), (32u << 20) / 1000);
    const UnpackResult asked = Unpack(archive, scratch / "games");
    EXPECT_EQ(asked.outcome, UnpackOutcome::TooLarge);
    // The answer carries the unpacked size, so that the user can be told it when asked.
    EXPECT_EQ(asked.unpackedSize, 32u << 20);
    EXPECT_FALSE(fs::exists(scratch / "games"));
    // Over the size limit (made small here) as well as over the ratio.
    archive_test::WriteArchive(scratch / "big.zip", "zip", kGame, "zip:compression=store");
    // The game unpacks to 70007 bytes from an archive that is not compressed, so its ratio is
    // about one and it is the size that stops it.
    EXPECT_EQ(Unpack(scratch / "big.zip", scratch / "games", {false, 1000, 1000}).outcome, UnpackOutcome::TooLarge);
    UnpackOptions allowed;
    allowed.allowLarge = true;
    // The same archive goes through once large ones are allowed, and the whole file arrives.
    const UnpackResult unpacked = Unpack(archive, scratch / "games", allowed);
    ASSERT_EQ(unpacked.outcome, UnpackOutcome::Installed) << unpacked.message;
    EXPECT_EQ(fs::file_size(fs::path(unpacked.folder) / "ZERO.BIN"), 32u << 20);
}

TEST(ArchiveUnpack, CancelLeavesNothingAndACrashesLeftoversGoAtTheNextUnpacking) {
    ScratchFolder scratch;
    const fs::path archive = scratch / "big.zip";
    std::vector<Item> items;
    // 40 files of 1 MiB, filled with the letters a to z in turn, give the unpacking enough steps
    // to be stopped part of the way.
    for (int i = 0; i < 40; ++i) items.push_back({"F" + std::to_string(i) + ".DAT", std::string(1 << 20, char('a' + i % 26))});
    archive_test::WriteArchive(archive, "zip", items);
    std::atomic<bool> cancel = false;
    std::uint64_t seen = 0;
    const UnpackResult result = UnpackArchive(archive.string(), (scratch / "games").string(), {}, cancel,
                                              [&](const UnpackProgress& p) {
                                                  seen = p.bytesDone;
                                                  EXPECT_EQ(p.bytesTotal, 40u << 20);
                                                  // The flag is set from within the progress call
                                                  // after more than 4 of the 40 MiB, so the unpacking
                                                  // has to notice it while it runs, not just at the
                                                  // start.
                                                  if (p.bytesDone > (4u << 20)) cancel = true;
                                              });
    EXPECT_EQ(result.outcome, UnpackOutcome::Cancelled);
    // Shows that the cancel came from the callback with data already written, so that there was
    // something to clear away.
    EXPECT_GT(seen, 4u << 20);
    // is_empty() throws for a path that does not exist, so this also expects the games folder
    // itself to remain.
    EXPECT_TRUE(fs::is_empty(scratch / "games"));

    // A folder an unpacking of a process that is gone left, and one of this process's own.
    const fs::path dead = scratch / "games" / ".quorvane-unpack-999999999-0";
    // The folder inside makes the leftover a tree, so removing it takes more than deleting an
    // empty folder.
    fs::create_directories(dead / "HALF");
    archive_test::WriteArchive(scratch / "small.zip", "zip", kGame);
    ASSERT_EQ(Unpack(scratch / "small.zip", scratch / "games").outcome, UnpackOutcome::Installed);
    // The test calls no clean-up of its own: a successful unpacking into the same games folder has
    // to clear the leftover.
    EXPECT_FALSE(fs::exists(dead));
}

TEST(ArchiveUnpack, AnArchiveOfOneCdImageBecomesAGameThatMountsIt) {
    ScratchFolder scratch;
    archive_test::WriteArchive(scratch / "Cd Game.zip", "zip",
                               {{"CDGAME/GAME.ISO", std::string(4096, 'I')}, {"CDGAME/README.TXT", "read me"}});
    const UnpackResult result = Unpack(scratch / "Cd Game.zip", scratch / "games");
    ASSERT_EQ(result.outcome, UnpackOutcome::Installed) << result.message;
    // The text file beside the image does not keep the folder from counting as a game of one CD
    // image.
    const std::optional<std::string> image = SingleCdImage(result.folder);
    ASSERT_TRUE(image);
    EXPECT_EQ(*image, (fs::path(result.folder) / "GAME.ISO").string());
    const ProgramCandidate game = CdImageCandidate("Cd Game", *image);
    // There is no program to start, so the image itself stands as the entry's executable.
    EXPECT_EQ(game.executable, *image);
    const EntryOptions options = EntryOptions::FromBytes(game.options);
    EXPECT_TRUE(options.ReplacesStartLines());
    // The image is mounted as drive D, which then becomes the current drive. The path is quoted
    // because it holds a blank, from "Cd Game".
    EXPECT_EQ(options.AutoexecLines(), (std::vector<std::string>{"imgmount D \"" + *image + "\" -t iso", "D:"}));

    // A cue sheet with its bin is one image; a DOS program, or two images, make it no CD game.
    struct Case {
        std::vector<std::string> files;
        const char* image;
    };
    // For a sheet with its data file the sheet is the image to mount, and "disc.ins" with
    // "disc.gog" is treated like a cue with its bin. A null image means that none may be found.
    for (const Case& c : {Case{{"GAME.CUE", "GAME.BIN"}, "GAME.CUE"}, Case{{"disc.ins", "disc.gog"}, "disc.ins"},
                          Case{{"GAME.ISO", "SETUP.EXE"}, nullptr}, Case{{"ONE.ISO", "TWO.ISO"}, nullptr}}) {
        ScratchFolder folder;
        for (const std::string& f : c.files) Spit(folder / f, "x");
        const auto found = SingleCdImage(folder.path().string());
        // "-" stands for no image on both sides, so one comparison serves for found and not found.
        EXPECT_EQ(found.value_or("-"), c.image ? (folder / c.image).string() : std::string("-"));
    }
}

TEST(ArchiveNames, EndingsAndFolderNames) {
    struct Case {
        const char* path;
        bool archive;
        const char* folder;
    };
    // Endings match in either case and only the archive's own ending is cut, so "Doom v1.9.ZIP"
    // keeps its ".9" and "a.b.7z" gives "a.b". A name that is nothing but an ending is no archive,
    // and names that are none come back whole.
    for (const Case& c : {Case{"/d/Doom v1.9.ZIP", true, "Doom v1.9"}, Case{"keen.tar.gz", true, "keen"},
                          Case{"x.TGZ", true, "x"}, Case{"a.b.7z", true, "a.b"}, Case{"old.LZH", true, "old"},
                          Case{"r.rar", true, "r"}, Case{"GAME.EXE", false, "GAME.EXE"}, Case{"disc.iso", false, "disc.iso"},
                          Case{".zip", false, ".zip"}}) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(IsArchiveName(c.path), c.archive);
        EXPECT_EQ(ArchiveFolderName(c.path), c.folder);
    }
}

TEST(ArchiveNames, LinksStayInsideOnlyByLeadingClimbsWithinTheirDepth) {
    struct Case {
        std::vector<std::string> link;
        const char* target;
        bool inside;
    };
    // The link is given as the parts of its path with its own name last, so {"A", "L"} lies one
    // folder deep: "../X" still lands inside, "../../X" does not. "X/../Y" is refused although it
    // reads as staying inside, because X may itself be a link. Absolute and empty targets are
    // refused too, and a backslash parts folders just as "/" does.
    for (const Case& c : {Case{{"A", "L"}, "../X", true}, Case{{"L"}, "X/Y", true}, Case{{"L"}, "../X", false},
                          Case{{"A", "B", "L"}, "../../X", true}, Case{{"A", "L"}, "../../X", false},
                          Case{{"L"}, "X/../Y", false}, Case{{"L"}, "/X", false}, Case{{"L"}, "", false},
                          Case{{"L"}, "a\\..\\..", false}}) {
        SCOPED_TRACE(c.target);
        EXPECT_EQ(LinkStaysInside(c.link, c.target), c.inside);
    }
}

}  // namespace
