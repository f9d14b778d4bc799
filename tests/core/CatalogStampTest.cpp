// Telling the catalog file the program last read or wrote from one another program changed, and
// making the program's own changes again on a catalog read anew, by name.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "CatalogTestSupport.h"
#include "core/CatalogFile.h"
#include "core/CatalogMerge.h"
#include "core/CatalogStamp.h"

namespace {

using namespace catalog_test;

const std::string kCatalog = "Quorvane-2\r\n2\r\nGames\r\nTools\r\nDoom\r\nD.EXE\r\n\r\n\r\n\r\n\r\n0\r\n";

TEST(ContentDigest, SameBytesInAnyPiecesGiveOneValueAndAnyChangeAnother) {
    const std::string bytes = kCatalog + kCatalog + "tail";
    const std::uint64_t whole = DigestOf(bytes);
    for (std::size_t cut : std::initializer_list<std::size_t>{1, 3, 7, 8, 9, 31, 32, 33}) {
        ContentDigest pieces;
        for (std::size_t at = 0; at < bytes.size(); at += cut) pieces.Add(std::string_view(bytes).substr(at, cut));
        EXPECT_EQ(pieces.Value(), whole) << "pieces of " << cut;
    }
    // A byte more or less, other bytes altogether, and one bit changed in several places, the last
    // byte among them.
    std::vector<std::string> changes = {bytes + '\0', bytes.substr(0, bytes.size() - 1), "", std::string(8, '\0')};
    for (std::size_t at : {std::size_t{5}, std::size_t{13}, std::size_t{21}, std::size_t{29}, bytes.size() - 1}) {
        changes.push_back(bytes);
        changes.back()[at] ^= 1;
    }
    for (const std::string& changed : changes) EXPECT_NE(DigestOf(changed), whole) << changed.size() << " bytes";
    EXPECT_NE(DigestOf(""), DigestOf(std::string(1, '\0')));
}

// Bytes over several blocks: pieces across the blocks' edges, and the blocks digested one by one
// and then combined (as a large file is, side by side), all give the one value; also where the
// bytes end at a block's edge.
TEST(ContentDigest, BlocksGiveTheValueOfTheWhole) {
    constexpr std::size_t block = ContentDigest::kBlock;
    for (const std::size_t size : {block, block * 2, block * 2 + 12345}) {
        std::string bytes(size, '\0');
        for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7919 % 251);
        const std::uint64_t whole = DigestOf(bytes);
        ContentDigest pieces;
        for (std::size_t at = 0; at < bytes.size(); at += 1000003) pieces.Add(std::string_view(bytes).substr(at, 1000003));
        EXPECT_EQ(pieces.Value(), whole) << size << " bytes";
        std::vector<std::uint64_t> blocks;
        for (std::size_t at = 0; at < bytes.size(); at += block)
            blocks.push_back(ContentDigest::BlockDigest(std::string_view(bytes).substr(at, block)));
        EXPECT_EQ(ContentDigest::Combine(blocks.data(), blocks.size(), bytes.size()), whole) << size << " bytes";
        if (blocks.size() < 2) continue;
        std::swap(blocks[0], blocks[1]);
        EXPECT_NE(ContentDigest::Combine(blocks.data(), blocks.size(), bytes.size()), whole) << size << " bytes";
    }
}

// What another program may do to the file after the program's own last read or write.
struct ChangeCase {
    const char* label;
    std::function<void(const std::string& path)> change;
    CatalogFileState byStamp;  // compareBytes false
    CatalogFileState byBytes;  // compareBytes true
};

void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.label; }

void SetModifiedTime(const std::string& path, const struct stat& from) {
    const struct timespec times[2] = {from.st_atim, from.st_mtim};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

class CatalogFileChanges : public testing::TestWithParam<ChangeCase> {};

TEST_P(CatalogFileChanges, AreToldFromTheProgramsOwnFile) {
    const ChangeCase& c = GetParam();
    TempFolder folder;
    const std::string path = folder.File("apps.txt");
    Catalog catalog;
    catalog.groups = {"Games"};
    catalog.AddEntry(CatalogEntry{"Doom", "D.EXE", "", "", "", "", 0});
    std::error_code ec;
    std::optional<CatalogStamp> stamp;
    ASSERT_TRUE(WriteCatalog(path, catalog, ec, stamp)) << ec.message();
    ASSERT_TRUE(stamp.has_value());
    EXPECT_EQ(StampCatalogFile(path), stamp) << "the stamp of a write is the file's";

    if (c.change) c.change(path);
    EXPECT_EQ(CompareCatalogFile(path, stamp, false), c.byStamp);
    EXPECT_EQ(CompareCatalogFile(path, stamp, true), c.byBytes);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CatalogFileChanges,
    testing::Values(
        ChangeCase{"Untouched", nullptr, CatalogFileState::Unchanged, CatalogFileState::Unchanged},
        ChangeCase{"ReplacedByRenameWithTheSameBytes",
                   [](const std::string& path) {
                       const std::string bytes = [&] {
                           std::string data;
                           std::error_code ec;
                           bool opened = false;
                           ReadFileBytes(path, data, ec, opened);
                           return data;
                       }();
                       WriteBytes(path + ".new", bytes);
                       std::filesystem::rename(path + ".new", path);
                   },
                   CatalogFileState::Changed, CatalogFileState::Changed},
        ChangeCase{"OneMoreEntryAppended",
                   [](const std::string& path) {
                       std::string data;
                       std::error_code ec;
                       bool opened = false;
                       ReadFileBytes(path, data, ec, opened);
                       WriteBytes(path, data + "Keen\r\nK.EXE\r\n\r\n\r\n\r\n\r\n0\r\n");
                   },
                   CatalogFileState::Changed, CatalogFileState::Changed},
        // A sync tool that rewrites the file in place with as many bytes and sets the time back:
        // only the bytes tell.
        ChangeCase{"RewrittenInPlaceWithItsTimeSetBack",
                   [](const std::string& path) {
                       struct stat before {};
                       ASSERT_EQ(stat(path.c_str(), &before), 0);
                       std::string data;
                       std::error_code ec;
                       bool opened = false;
                       ReadFileBytes(path, data, ec, opened);
                       data.replace(data.find("Doom"), 4, "Dune");
                       WriteBytes(path, data);
                       SetModifiedTime(path, before);
                   },
                   CatalogFileState::Unchanged, CatalogFileState::Changed},
        ChangeCase{"Removed", [](const std::string& path) { std::filesystem::remove(path); },
                   CatalogFileState::Missing, CatalogFileState::Missing}),
    [](const testing::TestParamInfo<ChangeCase>& info) { return info.param.label; });

TEST(CatalogFileChanges, AFileWhereThereWasNoneIsAChange) {
    TempFolder folder;
    const std::string path = folder.File("apps.txt");
    EXPECT_EQ(CompareCatalogFile(path, std::nullopt, true), CatalogFileState::Unchanged);
    WriteBytes(path, kCatalog);
    EXPECT_EQ(CompareCatalogFile(path, std::nullopt, false), CatalogFileState::Changed);
}

TEST(CatalogWrite, AFailureTellsTheSystemsReasonAndLeavesTheFile) {
    TempFolder folder;
    Catalog catalog;
    catalog.groups = {"Games"};
    std::error_code ec;
    std::optional<CatalogStamp> stamp;
    EXPECT_FALSE(WriteCatalog(folder.File("gone/apps.txt"), catalog, ec, stamp));
    EXPECT_EQ(ec, std::errc::no_such_file_or_directory) << ec.message();
    EXPECT_FALSE(stamp.has_value());

    const std::string path = folder.File("apps.txt");
    WriteBytes(path, kCatalog);
    std::filesystem::permissions(path, std::filesystem::perms::owner_read);
    EXPECT_FALSE(WriteCatalog(path, catalog, ec, stamp));
    EXPECT_EQ(ec, std::errc::permission_denied) << ec.message();
    std::string data;
    bool opened = false;
    ReadFileBytes(path, data, ec, opened);
    EXPECT_EQ(data, kCatalog);
}

// Read anew while the program runs, only a whole version-2 file is taken; nothing is converted.
struct ReadAgainCase {
    const char* label;
    std::string bytes;
    CatalogReadResult result;
    std::size_t groups;
};

void PrintTo(const ReadAgainCase& c, std::ostream* os) { *os << c.label; }

class CatalogReadAgain : public testing::TestWithParam<ReadAgainCase> {};

TEST_P(CatalogReadAgain, TakesOnlyAWholeVersion2File) {
    const ReadAgainCase& c = GetParam();
    TempFolder folder;
    const std::string path = folder.File("apps.txt");
    WriteBytes(path, c.bytes);
    Catalog catalog;
    std::optional<CatalogStamp> stamp;
    EXPECT_EQ(ReadCatalogAgain(path, catalog, stamp), c.result);
    EXPECT_EQ(catalog.groups.size(), c.groups);
    EXPECT_EQ(stamp, StampCatalogFile(path)) << "the stamp names the file read";
    std::string data;
    std::error_code ec;
    bool opened = false;
    ReadFileBytes(path, data, ec, opened);
    EXPECT_EQ(data, c.bytes) << "the file is left as it is";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CatalogReadAgain,
    testing::Values(ReadAgainCase{"Whole", kCatalog, CatalogReadResult::Complete, 2},
                    ReadAgainCase{"HeaderWithLeadingZero", "Quorvane-02" + kCatalog.substr(10),
                                  CatalogReadResult::Complete, 2},
                    ReadAgainCase{"CutShortInAGroupIndex", kCatalog.substr(0, kCatalog.size() - 3) + "x\r\n",
                                  CatalogReadResult::Partial, 2},
                    ReadAgainCase{"Version1", "Quorvane-1\r\n1\r\nGames\r\nDoom\r\nD.EXE\r\n\r\n\r\n\r\n0\r\n",
                                  CatalogReadResult::Partial, 0},
                    ReadAgainCase{"NotACatalog", "hello\r\n", CatalogReadResult::Partial, 0},
                    ReadAgainCase{"Empty", "", CatalogReadResult::Partial, 0}),
    [](const testing::TestParamInfo<ReadAgainCase>& info) { return info.param.label; });

// ---- the program's own changes made again on what another program wrote ----------------------

CatalogEntry Entry(const std::string& name, const std::string& program, std::int32_t group = 0) {
    return CatalogEntry{name, program, "", "", "", "", group};
}

// What the other program wrote: the groups in another order, a group and entries of its own, and
// an entry of the same name as one of the window's with another program.
Catalog OtherProgramsCatalog() {
    Catalog catalog;
    catalog.groups = {"Tools", "Theirs", "Games"};
    catalog.entries = {Entry("Added by them", "T.EXE", 1), Entry("Doom", "OTHER.EXE", 2), Entry("Doom", "D.EXE", 2),
                       Entry("Edit", "E.EXE", 0)};
    return catalog;
}

struct MergeCase {
    const char* label;
    std::function<bool(Catalog&)> change;
    bool applied;
    std::vector<std::string> groups;   // afterwards
    std::vector<CatalogEntry> entries;  // afterwards
};

void PrintTo(const MergeCase& c, std::ostream* os) { *os << c.label; }

class CatalogMerge : public testing::TestWithParam<MergeCase> {};

TEST_P(CatalogMerge, FindsWhatItChangesByName) {
    const MergeCase& c = GetParam();
    Catalog catalog = OtherProgramsCatalog();
    EXPECT_EQ(c.change(catalog), c.applied);
    EXPECT_EQ(catalog.groups, c.groups);
    EXPECT_TRUE(catalog.entries == c.entries);
}

const std::vector<std::string> kTheirGroups = {"Tools", "Theirs", "Games"};

INSTANTIATE_TEST_SUITE_P(
    Cases, CatalogMerge,
    testing::Values(
        MergeCase{"EditFindsNameAndProgram",
                  [](Catalog& c) { return ChangeEntryOf(c, "Doom", "D.EXE", Entry("Doom II", "D2.EXE"), "Games"); },
                  true, kTheirGroups,
                  {Entry("Added by them", "T.EXE", 1), Entry("Doom", "OTHER.EXE", 2), Entry("Doom II", "D2.EXE", 2),
                   Entry("Edit", "E.EXE", 0)}},
        MergeCase{"EditToANewGroupMakesIt",
                  [](Catalog& c) { return ChangeEntryOf(c, "Edit", "E.EXE", Entry("Edit", "E.EXE"), "Editors"); },
                  true, {"Tools", "Theirs", "Games", "Editors"},
                  {Entry("Added by them", "T.EXE", 1), Entry("Doom", "OTHER.EXE", 2), Entry("Doom", "D.EXE", 2),
                   Entry("Edit", "E.EXE", 3)}},
        MergeCase{"EditOfAnEntryTheyRemovedChangesNothing",
                  [](Catalog& c) { return ChangeEntryOf(c, "Keen", "K.EXE", Entry("Keen", "K.EXE"), "Games"); },
                  false, kTheirGroups,
                  {Entry("Added by them", "T.EXE", 1), Entry("Doom", "OTHER.EXE", 2), Entry("Doom", "D.EXE", 2),
                   Entry("Edit", "E.EXE", 0)}},
        MergeCase{"DeleteFindsNameAndProgram", [](Catalog& c) { return DeleteEntryOf(c, "Doom", "D.EXE"); }, true,
                  kTheirGroups,
                  {Entry("Added by them", "T.EXE", 1), Entry("Doom", "OTHER.EXE", 2), Entry("Edit", "E.EXE", 0)}},
        MergeCase{"DeleteOfAnotherProgramsEntryOfThatNameChangesNothing",
                  [](Catalog& c) { return DeleteEntryOf(c, "Edit", "EDIT.COM"); }, false, kTheirGroups,
                  {Entry("Added by them", "T.EXE", 1), Entry("Doom", "OTHER.EXE", 2), Entry("Doom", "D.EXE", 2),
                   Entry("Edit", "E.EXE", 0)}},
        MergeCase{"AddOverwritesTheFirstOfThatNameInItsPlace",
                  [](Catalog& c) {
                      PutEntry(c, Entry("Doom", "NEW.EXE"), "Tools");
                      return true;
                  },
                  true, kTheirGroups,
                  {Entry("Added by them", "T.EXE", 1), Entry("Doom", "NEW.EXE", 0), Entry("Doom", "D.EXE", 2),
                   Entry("Edit", "E.EXE", 0)}},
        MergeCase{"AddAppendsANewNameAndItsGroup",
                  [](Catalog& c) {
                      PutEntry(c, Entry("Keen", "K.EXE"), "Platform");
                      return true;
                  },
                  true, {"Tools", "Theirs", "Games", "Platform"},
                  {Entry("Added by them", "T.EXE", 1), Entry("Doom", "OTHER.EXE", 2), Entry("Doom", "D.EXE", 2),
                   Entry("Edit", "E.EXE", 0), Entry("Keen", "K.EXE", 3)}},
        MergeCase{"ImportAppendsToTheGroupOfThatName",
                  [](Catalog& c) {
                      AddEntriesTo(c, {Entry("A", "A.EXE"), Entry("B", "B.EXE")}, "Games");
                      return true;
                  },
                  true, kTheirGroups,
                  {Entry("Added by them", "T.EXE", 1), Entry("Doom", "OTHER.EXE", 2), Entry("Doom", "D.EXE", 2),
                   Entry("Edit", "E.EXE", 0), Entry("A", "A.EXE", 2), Entry("B", "B.EXE", 2)}},
        MergeCase{"RenameFindsTheGroupWhereverItIsNow",
                  [](Catalog& c) { return RenameGroupOf(c, "Games", "Arcade"); }, true,
                  {"Tools", "Theirs", "Arcade"},
                  {Entry("Added by them", "T.EXE", 1), Entry("Doom", "OTHER.EXE", 2), Entry("Doom", "D.EXE", 2),
                   Entry("Edit", "E.EXE", 0)}},
        MergeCase{"RenameOfAGroupTheyRemovedChangesNothing",
                  [](Catalog& c) { return RenameGroupOf(c, "Demos", "Arcade"); }, false, kTheirGroups,
                  {Entry("Added by them", "T.EXE", 1), Entry("Doom", "OTHER.EXE", 2), Entry("Doom", "D.EXE", 2),
                   Entry("Edit", "E.EXE", 0)}},
        MergeCase{"DeleteGroupTakesItsEntriesOnly", [](Catalog& c) { return DeleteGroupOf(c, "Games"); }, true,
                  {"Tools", "Theirs"}, {Entry("Added by them", "T.EXE", 1), Entry("Edit", "E.EXE", 0)}},
        MergeCase{"MoveByNames", [](Catalog& c) { return MoveGroupOf(c, "Games", "Tools"); }, true,
                  {"Games", "Tools", "Theirs"},
                  {Entry("Added by them", "T.EXE", 2), Entry("Doom", "OTHER.EXE", 0), Entry("Doom", "D.EXE", 0),
                   Entry("Edit", "E.EXE", 1)}},
        MergeCase{"MoveOntoAGroupTheyRemovedChangesNothing",
                  [](Catalog& c) { return MoveGroupOf(c, "Games", "Demos"); }, false, kTheirGroups,
                  {Entry("Added by them", "T.EXE", 1), Entry("Doom", "OTHER.EXE", 2), Entry("Doom", "D.EXE", 2),
                   Entry("Edit", "E.EXE", 0)}}),
    [](const testing::TestParamInfo<MergeCase>& info) { return info.param.label; });

}  // namespace
