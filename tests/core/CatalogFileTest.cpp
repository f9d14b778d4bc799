/*
 * Checks that a catalog file is read and written byte for byte as its line format demands: a
 * header line, a count, that many group names, then seven lines for each entry. Small catalogs are
 * spelled out as strings and compared with the groups, entries and result they must give, while
 * large ones are generated together with their expected entries. The large cases disturb the
 * regular step of seven lines, so that a file read in stretches has to agree with one read in
 * order. Saving is checked by reading back, by comparing bytes, and by looking at what remains in
 * the folder after success or failure.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "CatalogTestSupport.h"
#include "core/CatalogFile.h"
#include "core/CatalogStamp.h"

namespace {

using namespace catalog_test;

// After the two groups come the seven lines of Doom: name, program, parameters, three empty lines
// for icon, manual and description, and the group number 1.
const std::string kExample =
    "Quorvane-2\r\n2\r\nGames\r\nTools\r\nDoom\r\nC:\\DOS\\DOOM\\DOOM.EXE\r\n-nosound\r\n\r\n\r\n\r\n1\r\n";
const CatalogEntry kDoom{"Doom", "C:\\DOS\\DOOM\\DOOM.EXE", "-nosound", "", "", "", 1};

// Seven lines of one entry whose GroupIndex line is given as it stands in the file.
std::string EntryLines(const std::string& name, const std::string& groupIndexLine) {
    // Five line ends follow .EXE: the first closes the program line, the other four are the empty
    // parameters, icon, manual and description. One fewer would shift the number into the
    // description.
    return name + "\r\n" + name + ".EXE\r\n\r\n\r\n\r\n\r\n" + groupIndexLine + "\r\n";
}
// The counterpart of EntryLines: what reading those seven lines gives when the number line reads
// as group.
CatalogEntry EntryOf(const std::string& name, std::int32_t group) { return {name, name + ".EXE", "", "", "", "", group}; }

// The label also becomes the test's name, so it has to be unique and made of letters and digits,
// as GoogleTest demands.
struct ReadCase {
    const char* label;
    std::string bytes;
    CatalogReadResult result;
    std::vector<std::string> groups;
    std::vector<CatalogEntry> entries;
};

// GoogleTest finds this by the argument's type and prints the label in place of the whole struct
// with its raw bytes.
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.label; }

class CatalogRead : public testing::TestWithParam<ReadCase> {
protected:
    TempFolder folder;
};

// The file's bytes are compared again at the end, since reading must not change the file, not even
// one that stops halfway. A catalog just read counts as unmodified, also after a partial read.
TEST_P(CatalogRead, ReadsFieldsByTheLineAndNumberRules) {
    const ReadCase& c = GetParam();
    const std::string path = folder.File("apps.txt");
    WriteBytes(path, c.bytes);

    Catalog catalog;
    EXPECT_EQ(ReadCatalog(path, catalog), c.result);
    EXPECT_EQ(catalog.groups, c.groups);
    EXPECT_EQ(catalog.entries, c.entries);
    EXPECT_FALSE(catalog.modified);
    EXPECT_EQ(ReadBytes(path), c.bytes);
}

const std::string kOneGroup = "Quorvane-2\r\n1\r\nG\r\n";
// The value is 5 if all 33 characters are taken, but case "k" expects 0 with a complete read: the
// last digit lies beyond what is looked at, and that is no error.
const std::string kLongNumber = std::string(32, '0') + "5";

// Blank lines before a number are skipped, so an empty GroupIndex line makes the reader try the
// next name, "Doom", as a number and stop. A name is taken as it comes: with a count of 3,
// substr(29) starts at "Doom", which becomes the third group, and every later field moves up by
// one until the 1 lands in the description and the number is 0 by the file's end. Hex numbers are
// 32-bit patterns, so $FFFFFFFF is -1 and $100000000 is out of range, while decimal 2147483648
// already is.
INSTANTIATE_TEST_SUITE_P(
    Cases, CatalogRead,
    testing::Values(
        ReadCase{"WorkedExample", kExample, CatalogReadResult::Complete, {"Games", "Tools"}, {kDoom}},
        ReadCase{"LfOnly", "Quorvane-2\n2\nGames\nTools\nDoom\nC:\\DOS\\DOOM\\DOOM.EXE\n-nosound\n\n\n\n1\n",
                 CatalogReadResult::Complete, {"Games", "Tools"}, {kDoom}},
        ReadCase{"NoLineEndAtTheEnd", kExample.substr(0, kExample.size() - 2), CatalogReadResult::Complete,
                 {"Games", "Tools"}, {kDoom}},
        ReadCase{"EmptyFile", "", CatalogReadResult::Complete, {}, {}},
        ReadCase{"HeaderOnly", "Quorvane-2\r\n", CatalogReadResult::Complete, {}, {}},
        ReadCase{"TrailingBlankLinesMakeOneEmptyEntry", kExample + "\r\n\r\n\r\n", CatalogReadResult::Complete,
                 {"Games", "Tools"}, {kDoom, CatalogEntry{}}},
        ReadCase{"EndsInsideAnEntry", kOneGroup + "Doom\r\nDoom.EXE", CatalogReadResult::Complete, {"G"},
                 {EntryOf("Doom", 0)}},
        ReadCase{"GroupIndexForms",
                 kOneGroup + EntryLines("a", "   3") + EntryLines("b", "+3") + EntryLines("c", "3 and words") +
                     EntryLines("d", "$A") + EntryLines("e", "0x1F") + EntryLines("f", "\t-7\t") +
                     EntryLines("g", "$FFFFFFFF") + EntryLines("h", "-2147483648") + EntryLines("i", "-$10") +
                     EntryLines("j", "X80000000") + EntryLines("k", kLongNumber),
                 CatalogReadResult::Complete, {"G"},
                 {EntryOf("a", 3), EntryOf("b", 3), EntryOf("c", 3), EntryOf("d", 10), EntryOf("e", 31),
                  EntryOf("f", -7), EntryOf("g", -1), EntryOf("h", INT32_MIN), EntryOf("i", -16),
                  EntryOf("j", INT32_MIN), EntryOf("k", 0)}},
        ReadCase{"BadNumberStopsAndDropsTheRecord", kOneGroup + EntryLines("a", "1") + EntryLines("b", "3x") + EntryLines("c", "0"),
                 CatalogReadResult::Partial, {"G"}, {EntryOf("a", 1)}},
        ReadCase{"DecimalOutOfRange", kOneGroup + EntryLines("a", "2147483648"), CatalogReadResult::Partial, {"G"}, {}},
        ReadCase{"HexOutOfRange", kOneGroup + EntryLines("a", "$100000000"), CatalogReadResult::Partial, {"G"}, {}},
        ReadCase{"SignOnly", kOneGroup + EntryLines("a", "-"), CatalogReadResult::Partial, {"G"}, {}},
        ReadCase{"PlusBeforeHex", kOneGroup + EntryLines("a", "+$1"), CatalogReadResult::Partial, {"G"}, {}},
        ReadCase{"EmptyGroupIndexLineTakesTheNextName", kOneGroup + EntryLines("a", "") + EntryLines("Doom", "0"),
                 CatalogReadResult::Partial, {"G"}, {}},
        ReadCase{"CountAboveTheNamesReadsOutOfStep", "Quorvane-2\r\n3\r\nGames\r\nTools\r\n" + kExample.substr(29),
                 CatalogReadResult::Complete, {"Games", "Tools", "Doom"},
                 {CatalogEntry{"C:\\DOS\\DOOM\\DOOM.EXE", "-nosound", "", "", "", "1", 0}}},
        ReadCase{"NegativeCountReadsNoNames", "Quorvane-2\r\n-4\r\n" + EntryLines("a", "2"), CatalogReadResult::Complete,
                 {}, {EntryOf("a", 2)}},
        ReadCase{"CountNotANumber", "Quorvane-2\r\nabc\r\nGames\r\n" + EntryLines("a", "0"), CatalogReadResult::Partial,
                 {}, {}},
        ReadCase{"HugeCountInASmallFile", "Quorvane-2\r\n2147483647\r\nA\r\nB\r\n", CatalogReadResult::Complete,
                 {"A", "B"}, {}},
        ReadCase{"BlankLinesBeforeTheCount", "Quorvane-2\r\n\r\n \t\x01\r\n1\r\nG\r\n", CatalogReadResult::Complete, {"G"}, {}},
        ReadCase{"StrayCarriageReturnsAreDropped", "Quorvane-2\r\n1\r\nGa\rmes\r\r\n", CatalogReadResult::Complete,
                 {"Games"}, {}},
        ReadCase{"StrayCarriageReturnsInEntriesAreDropped",
                 kOneGroup + "D\roo\rm\r\r\nx\r.EXE\r\n\r\r\n\r\n\r\n\r\n0\r\n" + EntryLines("b", "0"),
                 CatalogReadResult::Complete, {"G"}, {CatalogEntry{"Doom", "x.EXE", "", "", "", "", 0}, EntryOf("b", 0)}},
        ReadCase{"BinaryBytesAreKept", std::string("Quorvane-2\r\n1\r\n\0\xff\x80 \x1a\r\n", 20),
                 CatalogReadResult::Complete, {std::string("\0\xff\x80 \x1a", 5)}, {}},
        ReadCase{"AnyHeaderIsSkipped", "\xEF\xBB\xBFwhatever\r\n1\r\nG\r\n", CatalogReadResult::Complete, {"G"}, {}}),
    [](const testing::TestParamInfo<ReadCase>& info) { return info.param.label; });

class CatalogFileTest : public testing::Test {
protected:
    TempFolder folder;
    // Initialised from folder, so it has to stay declared after it. No file is created yet; a test
    // that needs one writes it first.
    std::string path = folder.File("apps.txt");
};

TEST_F(CatalogFileTest, MissingFileIsNotOpenedAndLeavesTheCatalogAlone) {
    Catalog catalog;
    // A group is put in beforehand, so that a reader which clears the catalog before opening the
    // file would be noticed.
    catalog.groups = {"kept"};
    EXPECT_EQ(ReadCatalog(path, catalog), CatalogReadResult::NotOpened);
    EXPECT_EQ(catalog.groups, std::vector<std::string>{"kept"});
    EXPECT_TRUE(folder.Names().empty());
}

// An empty catalog still gets its header and a count of 0. The second half starts from a file
// without a last line end and expects one after saving.
TEST_F(CatalogFileTest, WritesTheVersionTwoLayoutWithCrLf) {
    Catalog empty;
    ASSERT_TRUE(WriteCatalog(path, empty));
    EXPECT_EQ(ReadBytes(path), "Quorvane-2\r\n0\r\n");

    // An LF-only file comes back with CR LF.
    WriteBytes(path, "Quorvane-2\n2\nGames\nTools\nDoom\nC:\\DOS\\DOOM\\DOOM.EXE\n-nosound\n\n\n\n1");
    Catalog catalog;
    ASSERT_EQ(ReadCatalog(path, catalog), CatalogReadResult::Complete);
    ASSERT_TRUE(WriteCatalog(path, catalog));
    EXPECT_EQ(ReadBytes(path), kExample);
    // Whatever a save uses on its way, the catalog must be the one file left in the folder.
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"apps.txt"});
}

TEST_F(CatalogFileTest, RoundTripKeepsEveryByteOfEveryField) {
    Catalog catalog;
    // Outer spaces, an empty name, a repeated name and a NUL byte each have to survive. The NUL
    // needs the explicit length, as the string would otherwise end before it.
    catalog.groups = {"  spaced  ", "", "Tools", "Tools", std::string("\0\xe9", 2)};
    catalog.entries.push_back({std::string(1000, 'N'), " C:\\A B\\X.EXE ", "\t-a  ", "i.ico", "m.pdf",
                               std::string(3 << 20, 'd'), -5});
    catalog.entries.push_back({"", "", "", "", "", "", 0});
    // The group numbers run from -1 to 5 while there are five groups, so numbers that fit no group
    // are kept as they are too.
    for (int i = 0; i < 10000; ++i)
        catalog.entries.push_back({"E" + std::to_string(i), "P", "", "", "", "desc", i % 7 - 1});

    ASSERT_TRUE(WriteCatalog(path, catalog));
    const std::string first = ReadBytes(path);
    Catalog back;
    ASSERT_EQ(ReadCatalog(path, back), CatalogReadResult::Complete);
    EXPECT_EQ(back.groups, catalog.groups);
    // Compared inside EXPECT_TRUE because a failing EXPECT_EQ would print both sides, here with a
    // description of 3 MB.
    EXPECT_TRUE(back.entries == catalog.entries);

    ASSERT_TRUE(WriteCatalog(path, back));
    EXPECT_TRUE(ReadBytes(path) == first);
}

// Fields are told apart by counting lines, so a break inside a text would push all later fields
// out of place. On saving, a CR LF pair, a lone CR and a lone LF each become one space; Keen, read
// correctly after the broken entry, shows that the count still holds.
TEST_F(CatalogFileTest, LineBreaksInTextsCannotSplitTheFile) {
    Catalog catalog;
    catalog.groups = {"Ga\r\nmes", "Tools"};
    catalog.entries.push_back({"Do\nom", "C:\\DOOM.EXE", "-a\r-b", "", "", "two\r\nlines", 1});
    catalog.entries.push_back({"Keen", "", "", "", "", "", 0});
    ASSERT_TRUE(WriteCatalog(path, catalog));
    Catalog back;
    EXPECT_EQ(ReadCatalog(path, back), CatalogReadResult::Complete);
    EXPECT_EQ(back.groups, (std::vector<std::string>{"Ga mes", "Tools"}));
    ASSERT_EQ(back.entries.size(), std::size_t(2));
    EXPECT_EQ(back.entries[0], (CatalogEntry{"Do om", "C:\\DOOM.EXE", "-a -b", "", "", "two lines", 1}));
    EXPECT_EQ(back.entries[1].name, "Keen");
}

#ifndef _WIN32
// A catalog whose size is not known ahead (a pipe) is read in steps, each keeping what came
// before it.
TEST_F(CatalogFileTest, ReadsACatalogOfUnknownSizeInSteps) {
    std::string bytes = "Quorvane-2\r\n1\r\nGames\r\n";
    std::vector<CatalogEntry> entries;
    for (int i = 0; i < 10000; ++i) {
        entries.push_back(EntryOf("Entry " + std::to_string(i), 0));
        bytes += EntryLines(entries.back().name, "0");
    }
    // Guards the test itself: the 10000 entries make about 388,000 bytes, well above the 262,144
    // asked for here, so that one step cannot be enough.
    ASSERT_GT(bytes.size(), std::size_t{4} << 16);
    const std::string pipe = folder.File("pipe");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // A thread of its own is needed because opening a pipe for writing waits for a reader, and
    // writing waits again whenever the pipe's buffer is full.
    std::thread writer([&] { WriteBytes(pipe, bytes); });
    Catalog catalog;
    const CatalogReadResult read = ReadCatalog(pipe, catalog);
    // Joined before the results are checked, since destroying a thread that is still joinable ends
    // the program.
    writer.join();
    EXPECT_EQ(read, CatalogReadResult::Complete);
    EXPECT_TRUE(catalog.entries == entries);
}
#endif

// On POSIX systems a rename over a file asks for rights to the folder and not to the file, so a
// save by replacement has to respect the file's own permissions by itself.
TEST_F(CatalogFileTest, ReadOnlyFileIsNeverReplaced) {
    WriteBytes(path, kExample);
    MakeReadOnly(path);
    Catalog catalog;
    catalog.groups = {"changed"};
    EXPECT_FALSE(WriteCatalog(path, catalog));
    EXPECT_EQ(ReadBytes(path), kExample);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"apps.txt"});
}

// Two ways to fail: the parent folder does not exist, and must not be created, or the target is
// itself a folder, which must stay there and stay empty.
TEST_F(CatalogFileTest, FailedWritesLeaveNothingBehind) {
    Catalog catalog;
    EXPECT_FALSE(WriteCatalog(folder.File("missing/apps.txt"), catalog));
    fs::create_directory(folder.Path() / "dir");
    EXPECT_FALSE(WriteCatalog(folder.File("dir"), catalog));
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"dir"});
    EXPECT_TRUE(fs::is_empty(folder.Path() / "dir"));
}

TEST_F(CatalogFileTest, ReplacementKeepsPermissionsAndLinks) {
    WriteBytes(path, kExample);
    // This mode, 0640, is set explicitly so that a replacement created with default permissions
    // would probably differ from it.
    const auto mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    fs::permissions(path, mode);
    const std::string link = folder.File("link.txt");
    fs::create_symlink(path, link);

    Catalog empty;
    // The save goes through the link. Replacing the link itself would leave the old bytes in
    // apps.txt and turn the link into a plain file, which the next checks would catch.
    ASSERT_TRUE(WriteCatalog(link, empty));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadBytes(path), "Quorvane-2\r\n0\r\n");
    EXPECT_EQ(fs::status(path).permissions(), mode);
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"apps.txt", "link.txt"}));
}

}  // namespace

// Catalogs of several megabytes are read on several threads, cut into stretches by their lines;
// they must read exactly as small ones do, whatever lies where the cuts fall.
struct LargeCatalog {
    // Starts with the header and both groups, so that MakeLargeCatalog has just the entries to
    // append.
    std::string bytes = "Quorvane-2\r\n2\r\nGames\r\nTools\r\n";
    std::vector<CatalogEntry> entries;  // what reading them gives
    CatalogReadResult result = CatalogReadResult::Complete;
};

// What an entry's lines are given in the file instead of its regular ones.
struct Twist {
    std::string beforeNumber;  // lines before its GroupIndex line, skipped with the number's blanks
    std::string numberLine;    // its GroupIndex line; empty: the regular one
    std::string nameLine;      // its name line; empty: the regular one
    std::string readName;      // the name read from nameLine
    bool badNumber = false;    // the number is invalid: the entry and all after it are not read
};

struct LargeCase {
    const char* label;
    // Asked once for each entry by its index. No value leaves that entry regular, and an empty
    // function leaves all of them regular.
    std::function<std::optional<Twist>(std::size_t entry)> twist;
    std::size_t cutAtEnd = 0;  // bytes cut off the file's end
};

void PrintTo(const LargeCase& c, std::ostream* os) { *os << c.label; }

constexpr std::size_t kLargeCount = 40000;  // about 5 MB

// Builds the file's bytes and the expected entries in one pass, so each twist changes both sides
// together. The entries differ in length and in their number, which lets a misplaced cut show up
// as a wrong field.
LargeCatalog MakeLargeCatalog(const LargeCase& c) {
    LargeCatalog large;
    bool stopped = false;
    for (std::size_t i = 0; i < kLargeCount; ++i) {
        const std::string n = std::to_string(i);
        CatalogEntry e{"Entry " + n, "C:\\GAMES\\G" + n + "\\GAME.EXE", "-p" + n, "C:\\ICONS\\" + n + ".ICO",
                       i % 3 ? "" : "C:\\MANUALS\\" + n + ".TXT", "Description of entry " + n, std::int32_t(i % 2)};
        // The function is tested first because calling an empty std::function throws.
        const std::optional<Twist> twist = c.twist ? c.twist(i) : std::nullopt;
        std::string nameLine = e.name;
        std::string numberLine = std::to_string(e.groupIndex);
        if (twist) {
            if (!twist->nameLine.empty()) {
                nameLine = twist->nameLine;
                e.name = twist->readName;
            }
            // The expected groupIndex is not changed along with this line, so a twist may give an
            // invalid number or one that reads as the regular value, but no other.
            if (!twist->numberLine.empty()) numberLine = twist->numberLine;
        }
        // The extra lines stand between description and number, the place where the reader skips
        // blanks; anywhere else they would count as fields.
        large.bytes += nameLine + "\r\n" + e.pathToExecutable + "\r\n" + e.parameters + "\r\n" + e.pathToIcon +
                       "\r\n" + e.userManual + "\r\n" + e.description + "\r\n" +
                       (twist ? twist->beforeNumber : std::string()) + numberLine + "\r\n";
        // Set before the entry would be stored, so the one with the bad number is dropped as well.
        // The bytes go on to the last entry, giving later stretches well-formed entries that must
        // still be left out of the result.
        if (twist && twist->badNumber) stopped = true;
        if (stopped) {
            large.result = CatalogReadResult::Partial;
        } else {
            large.entries.push_back(e);
        }
    }
    large.bytes.resize(large.bytes.size() - c.cutAtEnd);
    return large;
}

class LargeCatalogRead : public testing::TestWithParam<LargeCase> {
protected:
    TempFolder folder;
};

TEST_P(LargeCatalogRead, ReadsAsASmallCatalogDoes) {
    LargeCatalog large = MakeLargeCatalog(GetParam());
    // With a cut of 8, five bytes are the line end and "1" with its own line end, and three come
    // off the text: "Description of entry 39999" becomes "Description of entry 39". The
    // subtraction is unsigned, so a cut has to be 0 or at least 5.
    if (GetParam().cutAtEnd > 0) {
        // The last entry ends inside its description (its line end and number line are cut, 5
        // bytes): the number is then 0.
        CatalogEntry& last = large.entries.back();
        last.description.resize(last.description.size() - (GetParam().cutAtEnd - 5));
        last.groupIndex = 0;
    }
    const std::string path = folder.File("apps.txt");
    WriteBytes(path, large.bytes);

    Catalog catalog;
    std::optional<CatalogStamp> stamp;
    ASSERT_EQ(ReadCatalog(path, catalog, stamp), large.result);
    EXPECT_EQ(catalog.groups, (std::vector<std::string>{"Games", "Tools"}));
    // Fatal, because the loop below uses the same index for both lists.
    ASSERT_EQ(catalog.entries.size(), large.entries.size());
    for (std::size_t i = 0; i < large.entries.size(); ++i)
        ASSERT_EQ(catalog.entries.View(i), large.entries[i]) << "entry " << i;
    // The digest taken beside the read is the one of the file's bytes.
    ASSERT_TRUE(stamp.has_value());
    // The digest covers the whole file, also in the cases where reading the entries stops at a bad
    // number.
    EXPECT_EQ(stamp->digest, DigestOf(large.bytes));

    // Read again after another program's change: the same.
    Catalog again;
    std::optional<CatalogStamp> againStamp;
    EXPECT_EQ(ReadCatalogAgain(path, again, againStamp), large.result);
    EXPECT_TRUE(again.entries == catalog.entries);
    EXPECT_EQ(againStamp, stamp);
}

// Every `every`-th entry (from the first) is twisted.
std::function<std::optional<Twist>(std::size_t)> Every(std::size_t every, std::function<Twist(std::size_t)> twist) {
    return [every, twist](std::size_t i) -> std::optional<Twist> {
        // For a step of 997 the twisted entries are 996, 1993, 2990 and so on.
        if (i % every != every - 1) return std::nullopt;
        return twist(i);
    };
}

// Empty lines alternate with lines of a space and a tab, since both count as blank before a
// number. Three lines give an empty one, a spaced one and an empty one.
Twist BlankLines(std::size_t count) {
    Twist t;
    for (std::size_t i = 0; i < count; ++i) t.beforeNumber += i % 2 ? " \t\r\n" : "\r\n";
    return t;
}

// A stretch that begins in the middle of the file cannot know from its own lines which field comes
// first, and these cases make a plain count by seven go wrong. In BlankLinesBeforeNumbers entry
// 996 gets 5 blank lines and entry 1993 gets 2, so the shift keeps changing, while a single blank
// line before the number of entry 13333 moves everything after it.
INSTANTIATE_TEST_SUITE_P(
    Cases, LargeCatalogRead,
    testing::Values(
        LargeCase{"Regular", nullptr},
        // One to eight blank lines before a number put the lines after them out of the steps of
        // seven; seven keep them in step.
        LargeCase{"BlankLinesBeforeNumbers", Every(997, [](std::size_t i) { return BlankLines(1 + i % 8); })},
        LargeCase{"OneBlankLineBeforeOneNumber", [](std::size_t i) -> std::optional<Twist> {
                      if (i != kLargeCount / 3) return std::nullopt;
                      return BlankLines(1);
                  }},
        LargeCase{"SevenBlankLinesKeepTheSteps", Every(1500, [](std::size_t) { return BlankLines(7); })},
        LargeCase{"AnEntryOfThreeMegabytes", [](std::size_t i) -> std::optional<Twist> {
                      if (i != kLargeCount / 4) return std::nullopt;
                      Twist t;
                      // One line of 3,145,728 bytes, so long that a cut may well fall inside it
                      // with no line end near.
                      t.nameLine = t.readName = std::string(3 << 20, 'x');
                      return t;
                  }},
        LargeCase{"StrayCarriageReturns", Every(101, [](std::size_t) {
                      Twist t;
                      // With the regular line end added, the line closes with three carriage
                      // returns in a row; they and the one inside are dropped, leaving "Name".
                      t.nameLine = "Na\rme\r\r";
                      t.readName = "Name";
                      return t;
                  })},
        LargeCase{"BadNumberLate", [](std::size_t i) -> std::optional<Twist> {
                      if (i != kLargeCount * 9 / 10) return std::nullopt;
                      Twist t;
                      t.numberLine = "3x";
                      t.badNumber = true;
                      return t;
                  }},
        LargeCase{"BadNumberAfterBlankLines", [](std::size_t i) -> std::optional<Twist> {
                      // Two blank lines at entry 12000 shift the rest of the file, and the bad
                      // number follows at entry 24000. It must be found in spite of the shift, and
                      // reading must stop exactly there.
                      if (i == kLargeCount * 3 / 10) return BlankLines(2);
                      if (i != kLargeCount * 6 / 10) return std::nullopt;
                      Twist t;
                      t.numberLine = "-";
                      t.badNumber = true;
                      return t;
                  }},
        LargeCase{"EndsInsideTheLastEntry", nullptr, 8}),
    [](const testing::TestParamInfo<LargeCase>& info) { return info.param.label; });

// A large catalog is formatted in stretches side by side and written in order: the same bytes as
// one formatted line after line, a text with a line break made one line wherever it stands, and a
// write the file refuses ends the save (a full device) instead of leaving it waiting.
TEST(LargeCatalogWrite, WritesTheBytesOfOneFormattedInOrder) {
    const LargeCatalog large = MakeLargeCatalog(LargeCase{"Regular", nullptr});
    Catalog catalog;
    catalog.groups = {"Games", "Tools"};
    catalog.entries.reserve(large.entries.size());
    for (const CatalogEntry& e : large.entries) catalog.entries.push_back(e);
    TempFolder folder;
    const std::string path = folder.File("apps.txt");
    ASSERT_TRUE(WriteCatalog(path, catalog));
    EXPECT_TRUE(ReadBytes(path) == large.bytes);

    // Entry 20001 lies just past the middle, away from the file's start and end.
    CatalogEntry broken = large.entries[kLargeCount / 2 + 1];
    broken.name = "Line\r\nbreak";
    catalog.entries.Replace(kLargeCount / 2 + 1, broken);
    std::string expected = large.bytes;
    // The line ends on both sides make the search match a whole name line and not a part of some
    // other text. The new name is one byte shorter, so all bytes after it move up by one.
    const std::string line = "\r\nEntry " + std::to_string(kLargeCount / 2 + 1) + "\r\n";
    expected.replace(expected.find(line), line.size(), "\r\nLine break\r\n");
    ASSERT_TRUE(WriteCatalog(path, catalog));
    EXPECT_TRUE(ReadBytes(path) == expected);

    // The device exists on Linux, where each write to it fails as if the disk were full; elsewhere
    // this check is passed over.
    if (fs::exists("/dev/full")) {
        EXPECT_FALSE(WriteCatalog("/dev/full", catalog));
    }
}
