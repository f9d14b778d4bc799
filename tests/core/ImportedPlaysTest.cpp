// Another launcher's play figures as play-history records: the history's figures read back the
// count and the seconds, and bringing them over twice counts them once.
#include <gtest/gtest.h>

#include "CatalogTestSupport.h"
#include "core/ImportedPlays.h"

TEST(ImportedPlaysTest, RecordsGiveTheLibrarysFigures) {
    struct Case {
        std::uint32_t count;
        std::uint64_t seconds;
        std::int64_t played;
        std::int64_t total;
        std::int64_t unknown;
    } cases[] = {
        {0, 0, 0, 0, 0},     // nothing played
        {3, 5400, 3, 5400, 0},
        {3, 100, 3, 100, 0},  // the rest goes to the first run
        {2, 0, 2, 0, 2},      // a count alone: lengths not known
        {0, 50, 1, 50, 0},    // seconds alone: one run
    };
    for (const Case& c : cases) {
        const PlayHistory h = SummarisePlays(ImportedPlayRecords(c.count, c.seconds));
        EXPECT_EQ(h.timesPlayed, c.played) << c.count << " " << c.seconds;
        EXPECT_EQ(h.totalSeconds, c.total) << c.count << " " << c.seconds;
        EXPECT_EQ(h.unknownLengths, c.unknown) << c.count << " " << c.seconds;
    }
}

TEST(ImportedPlaysTest, AddedOnceToAFolderWithoutHistory) {
    catalog_test::TempFolder temp;
    const std::string folder = (temp.Path() / "apps.d" / "k").string() + "/";
    std::error_code ec;
    ASSERT_TRUE(AddImportedPlays(folder, "here", 4, 1000, ec)) << ec.message();
    ASSERT_TRUE(AddImportedPlays(folder, "here", 4, 1000, ec)) << ec.message();
    const PlayHistory h = ReadPlayHistory(folder);
    EXPECT_EQ(h.timesPlayed, 4);
    EXPECT_EQ(h.totalSeconds, 1000);
}
