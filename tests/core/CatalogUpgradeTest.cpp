#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "CatalogTestSupport.h"
#include "core/CatalogFile.h"
#include "core/Texts.h"

namespace {

using namespace catalog_test;

const Message kInvalid{MessageKind::Error, "Invalid file format of the database."};
const Message kBadNumber{MessageKind::Error, "Error on reading the database: Invalid numeric input"};
const Message kFrom0{MessageKind::Information, "Database was successfully updated from the version 0 to 2."};
const Message kFrom1{MessageKind::Information, "Database was successfully updated from the version 1 to 2."};

const std::string kVersion2 =
    "Quorvane-2\r\n2\r\nA\r\nB\r\nDoom\r\nD.EXE\r\n-x\r\nd.ico\r\n\r\nDesc\r\n1\r\n";
const std::string kVersion2NoParameters =
    "Quorvane-2\r\n2\r\nA\r\nB\r\nDoom\r\nD.EXE\r\n\r\nd.ico\r\n\r\nDesc\r\n1\r\n";
const std::string kEmptyEntry = "\r\n\r\n\r\n\r\n\r\n\r\n0\r\n";

struct UpgradeCase {
    const char* label;
    std::string bytes;
    bool result;
    std::vector<Message> messages;
    std::optional<std::string> converted;  // the file afterwards; none: unchanged
};

void PrintTo(const UpgradeCase& c, std::ostream* os) { *os << c.label; }

class CatalogUpgrade : public testing::TestWithParam<UpgradeCase> {
protected:
    TempFolder folder;
};

TEST_P(CatalogUpgrade, ChecksAndConvertsByTheFirstLine) {
    const UpgradeCase& c = GetParam();
    const std::string path = folder.File("apps.txt");
    WriteBytes(path, c.bytes);

    RecordingSink sink;
    std::vector<std::string> onDisk;  // the file as it stood when each message came
    sink.onMessage = [&] {
        onDisk.push_back(ReadBytes(path));
        EXPECT_EQ(folder.Names(), std::vector<std::string>{"apps.txt"});
    };

    EXPECT_EQ(CheckCatalogVersion(path, sink), c.result);
    EXPECT_EQ(sink.messages, c.messages);
    EXPECT_EQ(ReadBytes(path), c.converted.value_or(c.bytes));
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"apps.txt"});
    // The conversion is reported only once the new file is complete.
    if (c.converted) {
        EXPECT_EQ(onDisk, std::vector<std::string>{*c.converted});
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CatalogUpgrade,
    testing::Values(
        // Version 2 passes untouched: even an LF-only file is not rewritten.
        UpgradeCase{"Version2", "Quorvane-2\n1\nG\n", true, {}, std::nullopt},
        UpgradeCase{"Version2WithLeadingZero", "Quorvane-02\r\n0\r\n", true, {}, std::nullopt},
        UpgradeCase{"Version2AfterSpace", "Quorvane- 2\r\n0\r\n", true, {}, std::nullopt},
        UpgradeCase{"Version2BodyIsNotExamined", "Quorvane-2\r\nnot a number\r\n", true, {}, std::nullopt},
        // A first line longer than one read is judged whole, on either path.
        UpgradeCase{"Version2LongHeader", "Quorvane-" + std::string(9000, '0') + "2\r\n0\r\n", true, {}, std::nullopt},
        UpgradeCase{"Version2LongHeaderWithTail", "Quorvane-2" + std::string(9000, ' ') + "x\r\n0\r\n", false, {kInvalid},
                    std::nullopt},
        UpgradeCase{"Version0LongFirstLine", std::string(9000, ' ') + "0\r\n", true, {kFrom0}, "Quorvane-2\r\n0\r\n"},

        UpgradeCase{"Version1", "Quorvane-1\r\n2\r\nA\r\nB\r\nDoom\r\nD.EXE\r\n-x\r\nd.ico\r\nDesc\r\n1\r\n", true,
                    {kFrom1}, kVersion2},
        UpgradeCase{"Version1LfOnly", "Quorvane-1\n2\nA\nB\nDoom\nD.EXE\n-x\nd.ico\nDesc\n1", true, {kFrom1},
                    kVersion2},
        UpgradeCase{"Version0", "2\r\nA\r\nB\r\nDoom\r\nD.EXE\r\nd.ico\r\nDesc\r\n1\r\n", true, {kFrom0},
                    kVersion2NoParameters},
        UpgradeCase{"Version0LeadingSpaceAndHexCount", " $2\r\nA\r\nB\r\nDoom\r\nD.EXE\r\nd.ico\r\nDesc\r\n1\r\n", true,
                    {kFrom0}, kVersion2NoParameters},
        UpgradeCase{"Version0TrailingBlankLine", "0\r\nX\r\nX.EXE\r\n\r\n\r\n-1\r\n\r\n", true, {kFrom0},
                    "Quorvane-2\r\n0\r\nX\r\nX.EXE\r\n\r\n\r\n\r\n\r\n-1\r\n" + kEmptyEntry},
        UpgradeCase{"Version1TrailingBlankLines", "Quorvane-1\r\n0\r\n\r\n\r\n", true, {kFrom1},
                    "Quorvane-2\r\n0\r\n" + kEmptyEntry},
        UpgradeCase{"Version0NegativeCount", "-3\r\nX\r\nX.EXE\r\n\r\n\r\n0\r\n", true, {kFrom0},
                    "Quorvane-2\r\n0\r\nX\r\nX.EXE\r\n\r\n\r\n\r\n\r\n0\r\n"},
        UpgradeCase{"Version0HugeCount", "2147483647\r\nA\r\nB\r\n", true, {kFrom0}, "Quorvane-2\r\n2\r\nA\r\nB\r\n"},

        UpgradeCase{"EmptyFile", "", false, {kInvalid}, std::nullopt},
        UpgradeCase{"Version3", "Quorvane-3\r\n0\r\n", false, {kInvalid}, std::nullopt},
        UpgradeCase{"Version0Header", "Quorvane-0\r\n0\r\n", false, {kInvalid}, std::nullopt},
        UpgradeCase{"PrefixOnly", "Quorvane-\r\n0\r\n", false, {kInvalid}, std::nullopt},
        UpgradeCase{"TrailingSpaceAfterVersion", "Quorvane-2 \r\n0\r\n", false, {kInvalid}, std::nullopt},
        UpgradeCase{"HeaderInOtherCase", "quorvane-2\r\n0\r\n", false, {kInvalid}, std::nullopt},
        UpgradeCase{"ByteOrderMark", "\xEF\xBB\xBFQuorvane-2\r\n0\r\n", false, {kInvalid}, std::nullopt},
        UpgradeCase{"Version0TrailingSpace", "2 \r\nA\r\nB\r\n", false, {kInvalid}, std::nullopt},
        UpgradeCase{"Version0LeadingTab", "\t2\r\nA\r\nB\r\n", false, {kInvalid}, std::nullopt},
        UpgradeCase{"BinaryGarbage", std::string("\0\x01\xff\r\n\x80", 6), false, {kInvalid}, std::nullopt},

        UpgradeCase{"Version1CountNotANumber", "Quorvane-1\r\nzz\r\nA\r\n", false, {kBadNumber}, std::nullopt},
        UpgradeCase{"Version1BadGroupIndex", "Quorvane-1\r\n1\r\nA\r\nX\r\nX.EXE\r\n\r\n\r\n\r\n1x\r\n", false,
                    {kBadNumber}, std::nullopt},
        UpgradeCase{"Version0BadGroupIndex", "1\r\nA\r\nX\r\nX.EXE\r\n\r\n\r\n2147483648\r\n", false, {kBadNumber},
                    std::nullopt}),
    [](const testing::TestParamInfo<UpgradeCase>& info) { return info.param.label; });

class CatalogUpgradeFile : public testing::Test {
protected:
    TempFolder folder;
    std::string path = folder.File("apps.txt");
    RecordingSink sink;
};

TEST_F(CatalogUpgradeFile, ReadOnlyOldFileIsRefusedAndKept) {
    const std::string old = "Quorvane-1\r\n1\r\nA\r\nX\r\nX.EXE\r\n\r\n\r\n\r\n0\r\n";
    WriteBytes(path, old);
    MakeReadOnly(path);
    EXPECT_FALSE(CheckCatalogVersion(path, sink));
    const Message refused{MessageKind::Error, "Error on writing the updated database: File access denied"};
    EXPECT_EQ(sink.messages, std::vector<Message>{refused});
    EXPECT_EQ(ReadBytes(path), old);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"apps.txt"});
}

TEST_F(CatalogUpgradeFile, UnreadableFileNamesTheFailure) {
    EXPECT_FALSE(CheckCatalogVersion(path, sink));
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].kind, MessageKind::Error);
    const std::string prefix = "Error on reading the database: ";
    EXPECT_EQ(sink.messages[0].text.substr(0, prefix.size()), prefix);
    EXPECT_GT(sink.messages[0].text.size(), prefix.size());
    EXPECT_TRUE(folder.Names().empty());
}

TEST_F(CatalogUpgradeFile, ConvertedFileReadsBackAsTheOldContent) {
    WriteBytes(path, "Quorvane-1\r\n2\r\nA\r\n B \r\nDoom\r\nD.EXE\r\n-x\r\nd.ico\r\nDesc\r\n1\r\nZ\r\nZ.COM\r\n\r\n\r\n\r\n-2\r\n");
    ASSERT_TRUE(CheckCatalogVersion(path, sink));
    Catalog catalog;
    ASSERT_EQ(ReadCatalog(path, catalog), CatalogReadResult::Complete);
    EXPECT_EQ(catalog.groups, (std::vector<std::string>{"A", " B "}));
    EXPECT_EQ(catalog.entries, (std::vector<CatalogEntry>{{"Doom", "D.EXE", "-x", "d.ico", "", "Desc", 1},
                                                       {"Z", "Z.COM", "", "", "", "", -2}}));
    // Once converted, the check passes silently.
    sink.messages.clear();
    EXPECT_TRUE(CheckCatalogVersion(path, sink));
    EXPECT_TRUE(sink.messages.empty());
}

}  // namespace
