/*
 * Checks ReadCatalog and WriteCatalog against exact bytes on disk, each test in a temporary folder
 * of its own. A table of small files pins down how lines and numbers are read and which result
 * comes back. The other tests write catalogs and read them again, and look at what a write, done
 * or refused, leaves in the folder. The folder's listing is compared as well, so a leftover helper
 * file would fail them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CatalogTestSupport.h"
#include "core/CatalogFile.h"

namespace {

using namespace catalog_test;

// A header line, the number of groups, their names, then seven lines for an entry: name, program,
// parameters, icon, manual, description, group index. The index counts from 0, so the 1 at the end
// means Tools.
const std::string kExample =
    "Quorvane-2\r\n2\r\nGames\r\nTools\r\nDoom\r\nC:\\DOS\\DOOM\\DOOM.EXE\r\n-nosound\r\n\r\n\r\n\r\n1\r\n";
const CatalogEntry kDoom{"Doom", "C:\\DOS\\DOOM\\DOOM.EXE", "-nosound", "", "", "", 1};

// Seven lines of one entry whose GroupIndex line is given as it stands in the file.
std::string EntryLines(const std::string& name, const std::string& groupIndexLine) {
    // Two filled lines, four empty ones for parameters, icon, manual and description, then the
    // index line. EntryOf builds the entry this should be read as.
    return name + "\r\n" + name + ".EXE\r\n\r\n\r\n\r\n\r\n" + groupIndexLine + "\r\n";
}
CatalogEntry EntryOf(const std::string& name, std::int32_t group) { return {name, name + ".EXE", "", "", "", "", group}; }

struct ReadCase {
    const char* label;
    std::string bytes;
    CatalogReadResult result;
    std::vector<std::string> groups;
    std::vector<CatalogEntry> entries;
};

// GoogleTest finds this overload by the argument's type and prints the label in place of the raw
// bytes of the case.
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.label; }

class CatalogRead : public testing::TestWithParam<ReadCase> {
protected:
    TempFolder folder;
};

TEST_P(CatalogRead, ReadsFieldsByTheLineAndNumberRules) {
    const ReadCase& c = GetParam();
    const std::string path = folder.File("apps.txt");
    WriteBytes(path, c.bytes);

    Catalog catalog;
    EXPECT_EQ(ReadCatalog(path, catalog), c.result);
    EXPECT_EQ(catalog.groups, c.groups);
    EXPECT_EQ(catalog.entries, c.entries);
    // Reading must neither mark the catalog as modified nor touch the file, even when the result
    // is Partial.
    EXPECT_FALSE(catalog.modified);
    EXPECT_EQ(ReadBytes(path), c.bytes);
}

const std::string kOneGroup = "Quorvane-2\r\n1\r\nG\r\n";
// 33 digits. The case expects 0 without an error, not 5, so a digit after the first 32 must not
// count.
const std::string kLongNumber = std::string(32, '0') + "5";

// Partial keeps what was read before the bad number: with "3x" in entry b only a remains, and c is
// not reached. A blank line is passed over where a number is due, so an empty index line makes the
// next name, Doom, the number, which fails. A file that just ends is Complete, with the missing
// fields empty or 0. In the count of 3 case, substr(29) starts at "Doom": that becomes the third
// group, every field moves up by one line, the "1" lands in the description and the index stays 0.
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
    // Must stay declared before path, whose initializer uses it.
    TempFolder folder;
    std::string path = folder.File("apps.txt");
};

TEST_F(CatalogFileTest, MissingFileIsNotOpenedAndLeavesTheCatalogAlone) {
    Catalog catalog;
    // A group set beforehand shows that a failed open does not clear the catalog; the empty
    // listing shows that reading does not create the file.
    catalog.groups = {"kept"};
    EXPECT_EQ(ReadCatalog(path, catalog), CatalogReadResult::NotOpened);
    EXPECT_EQ(catalog.groups, std::vector<std::string>{"kept"});
    EXPECT_TRUE(folder.Names().empty());
}

TEST_F(CatalogFileTest, WritesTheVersionTwoLayoutWithCrLf) {
    // Without groups the count line is still written, as 0.
    Catalog empty;
    ASSERT_TRUE(WriteCatalog(path, empty));
    EXPECT_EQ(ReadBytes(path), "Quorvane-2\r\n0\r\n");

    // An LF-only file comes back with CR LF.
    WriteBytes(path, "Quorvane-2\n2\nGames\nTools\nDoom\nC:\\DOS\\DOOM\\DOOM.EXE\n-nosound\n\n\n\n1");
    Catalog catalog;
    ASSERT_EQ(ReadCatalog(path, catalog), CatalogReadResult::Complete);
    ASSERT_TRUE(WriteCatalog(path, catalog));
    // The input lacked the last line end too; the written file has it.
    EXPECT_EQ(ReadBytes(path), kExample);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"apps.txt"});
}

TEST_F(CatalogFileTest, RoundTripKeepsEveryByteOfEveryField) {
    Catalog catalog;
    // Outer blanks, an empty name, a duplicate, a NUL and a byte that is not valid UTF-8 must all
    // survive. Line breaks are left out here, since writing replaces them.
    catalog.groups = {"  spaced  ", "", "Tools", "Tools", std::string("\0\xe9", 2)};
    catalog.entries.push_back({std::string(1000, 'N'), " C:\\A B\\X.EXE ", "\t-a  ", "i.ico", "m.pdf",
                               std::string(3 << 20, 'd'), -5});
    // Six blank lines and a 0 in the middle of the file: the reader must take them as an entry,
    // not skip them, or all later entries would be out of step.
    catalog.entries.push_back({"", "", "", "", "", "", 0});
    // The indexes run from -1 to 5 over five groups, so some entries belong to no group and must
    // still keep their number.
    for (int i = 0; i < 10000; ++i)
        catalog.entries.push_back({"E" + std::to_string(i), "P", "", "", "", "desc", i % 7 - 1});

    ASSERT_TRUE(WriteCatalog(path, catalog));
    const std::string first = ReadBytes(path);
    Catalog back;
    ASSERT_EQ(ReadCatalog(path, back), CatalogReadResult::Complete);
    EXPECT_EQ(back.groups, catalog.groups);
    // A bare comparison, because EXPECT_EQ would print megabytes of text on a failure.
    EXPECT_TRUE(back.entries == catalog.entries);

    ASSERT_TRUE(WriteCatalog(path, back));
    // Writing what was read must give the same bytes again.
    EXPECT_TRUE(ReadBytes(path) == first);
}

TEST_F(CatalogFileTest, LineBreaksInTextsCannotSplitTheFile) {
    Catalog catalog;
    catalog.groups = {"Ga\r\nmes", "Tools"};
    // LF, CR and CR LF each become a single blank: "two\r\nlines" is read back as "two lines", not
    // with two blanks.
    catalog.entries.push_back({"Do\nom", "C:\\DOOM.EXE", "-a\r-b", "", "", "two\r\nlines", 1});
    catalog.entries.push_back({"Keen", "", "", "", "", "", 0});
    ASSERT_TRUE(WriteCatalog(path, catalog));
    Catalog back;
    EXPECT_EQ(ReadCatalog(path, back), CatalogReadResult::Complete);
    EXPECT_EQ(back.groups, (std::vector<std::string>{"Ga mes", "Tools"}));
    ASSERT_EQ(back.entries.size(), std::size_t(2));
    EXPECT_EQ(back.entries[0], (CatalogEntry{"Do om", "C:\\DOOM.EXE", "-a -b", "", "", "two lines", 1}));
    // The second entry is the proof that the first one still took exactly seven lines.
    EXPECT_EQ(back.entries[1].name, "Keen");
}

TEST_F(CatalogFileTest, ReadOnlyFileIsNeverReplaced) {
    WriteBytes(path, kExample);
    MakeReadOnly(path);
    Catalog catalog;
    catalog.groups = {"changed"};
    // The write must fail although the folder itself would allow a new file to be put in the old
    // one's place.
    EXPECT_FALSE(WriteCatalog(path, catalog));
    EXPECT_EQ(ReadBytes(path), kExample);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"apps.txt"});
}

TEST_F(CatalogFileTest, FailedWritesLeaveNothingBehind) {
    Catalog catalog;
    // The missing folder must not be created on the way; the listing below would show it.
    EXPECT_FALSE(WriteCatalog(folder.File("missing/apps.txt"), catalog));
    fs::create_directory(folder.Path() / "dir");
    // The target is a folder here, and it must stay one and stay empty.
    EXPECT_FALSE(WriteCatalog(folder.File("dir"), catalog));
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"dir"});
    EXPECT_TRUE(fs::is_empty(folder.Path() / "dir"));
}

TEST_F(CatalogFileTest, ReplacementKeepsPermissionsAndLinks) {
    WriteBytes(path, kExample);
    // Group read without write or access for others: a mode a newly created file would hardly have
    // by chance, so a lost mode shows.
    const auto mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    fs::permissions(path, mode);
    const std::string link = folder.File("link.txt");
    fs::create_symlink(path, link);

    Catalog empty;
    // Written through the link: the link must stay a link and the new bytes must arrive in the
    // file it points to. Renaming a new file over the link's own name would break both.
    ASSERT_TRUE(WriteCatalog(link, empty));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadBytes(path), "Quorvane-2\r\n0\r\n");
    EXPECT_EQ(fs::status(path).permissions(), mode);
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"apps.txt", "link.txt"}));
}

}  // namespace
